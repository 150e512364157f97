// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QApplication;

// A button's access key presses it at once, in every window (message and input boxes included).
// Qt shows the button held down for 100 ms before it acts, which the player, who does not look at
// the screen, only waits through. A key shared by several buttons still only moves the focus.
class QtAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Makes every access key of the application act at once, for as long as the application runs.
void MakeAccessKeysInstant(QApplication& application);
