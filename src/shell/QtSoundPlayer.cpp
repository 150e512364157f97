/*
 * Answers every request with the application's beep, whatever the path.
 */
#include "shell/QtSoundPlayer.h"

#include <QApplication>

void QtSoundPlayer::sndPlaySound(const QString&) {
    QApplication::beep();
}
