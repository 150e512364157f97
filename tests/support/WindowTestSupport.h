// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

// The object names of the controls that Tab visits, in order, starting at the first of them.
inline QStringList TabOrder(QWidget* window) {
    QStringList names;
    QWidget* start = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != start && w != window; w = w->nextInFocusChain()) {
        if (!start)
            start = w;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->objectName().isEmpty() &&
            w->isVisibleTo(window))
            names << w->objectName();
    }
    return names;
}
