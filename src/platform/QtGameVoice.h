// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/SpeechChoice.h"
#include "shell/modAPI.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;

// The game's own speech, for a player with no screen reader: it says what a screen reader would,
// once and briefly. Each window's title as it opens, the control with the focus as the focus
// moves (its name, its role where the name does not say it, its value or checked state), a list's
// entry as it is reached, news lines as they appear; message and input boxes through
// SpokenDialogs. A key cuts off what the keys before it were saying. It watches the whole program
// from the moment it is made, and is silent while a screen reader speaks (unless switched on).
class QtGameVoice : public QObject {
public:
    // remember keeps a mode the player switched to, for the next run.
    QtGameVoice(modAPI::Speech& speech, modAPI::ScreenReaderStatus& status, SpeechMode mode,
                std::function<void(SpeechMode)> remember = {});
    ~QtGameVoice() override;
    QtGameVoice(const QtGameVoice&) = delete;
    QtGameVoice& operator=(const QtGameVoice&) = delete;

    // The program's voice while it lives; none in a program (or test) that made none.
    static QtGameVoice* instance();

    // The key that switches the game's own speech on and off, anywhere in the game.
    static constexpr int kSwitchKey = Qt::Key_F12;

    bool speaking() const;
    SpeechMode mode() const { return m_mode; }
    // Speech on when it was off, and off when it was on; says which.
    void switchSpeech();

    // Says text as part of what the latest key brought about, after what that key has said so far.
    // language as for modAPI::Speech.
    void say(const QString& text, const QString& language = {});

    // Says text after a pause of ms milliseconds (a sound of the game's own being heard meanwhile),
    // unless a key comes first.
    void sayAfterPause(int ms, const QString& text, const QString& language = {});

    // The message or input box about to open has been said: its opening is not said again.
    void boxSaid() { m_boxSaid = true; }

    // A view whose window tells its moves itself (through say): its entry is said here only as the
    // focus comes to it.
    static void tellsItsOwnMoves(QWidget* view);

    // What the control says as it gets the focus, without its window's title.
    static QString describe(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Part {
        QString text;
        QString language;
    };

    bool freshKey(QObject* watched, QEvent* event);
    void keyPressed(QObject* watched, QKeyEvent* key);
    void echo(QObject* watched, QKeyEvent* key);
    void focusMovedSoon();
    void focusMoved();
    void followCurrentEntry(QWidget* view);
    void followCheckedState(QWidget* button);
    void followMenu(QWidget* menu);
    void flushSoon();
    void flush();
    void statusChanged();

    modAPI::Speech& m_speech;
    modAPI::ScreenReaderStatus& m_status;
    SpeechMode m_mode;
    std::function<void(SpeechMode)> m_remember;
    bool m_wasSpeaking = false;

    std::vector<Part> m_waiting; // said at the end of this turn of the event loop
    bool m_flushPosted = false;
    bool m_focusPosted = false;
    bool m_keyStartsSpeech = true; // the next text starts what the latest key says
    bool m_spokenSinceKey = false;
    bool m_boxSaid = false;
    const QEvent* m_keyEvent = nullptr; // the key being offered, and to whom
    QEvent::Type m_keyType = QEvent::None;
    QPointer<QWidget> m_keyReceiver;
    bool m_keyThroughWindow = false;
    int m_overriddenKey = 0; // a key seen as a shortcut's before it is pressed
    QTimer* m_pause;         // what waits for a sound to end
    Part m_afterPause;
    QPointer<QWidget> m_window; // the window and control said last
    QPointer<QWidget> m_focus;
};

// Message and input boxes that the game's voice says as they open: the text and the button Enter
// presses, or the prompt and the text the box holds. The boxes themselves come from the dialogs
// given; the voice says nothing more about them until the focus moves on in them.
class SpokenDialogs : public modAPI::Dialogs {
public:
    explicit SpokenDialogs(modAPI::Dialogs& dialogs)
        : m_dialogs(dialogs) {}
    modAPI::Answer MsgBox(const QString& text, const QString& title, modAPI::Buttons buttons,
                          modAPI::Answer defaultButton) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    modAPI::Dialogs& m_dialogs;
};
