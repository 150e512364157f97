// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSpokenList.h"

#include "platform/QtScreenReader.h"

namespace QtScreenReader {

// Skips QListView's override, which would send its own accessible focus event, and leaves telling
// the screen reader to announceCurrentEntry.
void SpokenList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    announceCurrentEntry(this);
}

} // namespace QtScreenReader
