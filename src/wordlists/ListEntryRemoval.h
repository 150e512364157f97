// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// Removes entry k and selects the one that takes its place, or else the new last entry;
// nothing stays selected once the list is empty. The chooser and the editor remove entries alike.
inline void RemoveEntryAndSelectNext(QListWidget* list, int k) {
    delete list->takeItem(k);
    const int remaining = list->count();
    if (k < remaining)
        list->setCurrentRow(k);
    else if (remaining > 0)
        list->setCurrentRow(remaining - 1);
}
