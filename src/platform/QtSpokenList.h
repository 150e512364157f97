// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace QtScreenReader {

// A list that tells the screen reader of its current entry only while it has the focus. A plain
// list also does so when its entry changes from elsewhere (a word added from the text box), and
// the screen reader then takes the focus to be in the list.
class SpokenList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

} // namespace QtScreenReader
