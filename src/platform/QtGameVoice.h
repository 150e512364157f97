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
// entry and its place as it is reached, each character typed into a text box; and what the game
// tells through its announcer (news, boxes). A key that says something cuts off what the keys
// before it were saying. It is silent while a screen reader speaks (unless switched on).
class QtGameVoice : public QObject {
public:
    // The interface's texts are in interfaceLanguage ("en", "de", ...); remember keeps a mode the
    // player switched to, for the next run.
    QtGameVoice(modAPI::Speech& speech, modAPI::ScreenReaderStatus& status, SpeechMode mode,
                const QString& interfaceLanguage, std::function<void(SpeechMode)> remember = {});
    ~QtGameVoice() override;
    QtGameVoice(const QtGameVoice&) = delete;
    QtGameVoice& operator=(const QtGameVoice&) = delete;

    // The key that switches the game's own speech on and off, anywhere in the game.
    static constexpr int kSwitchKey = Qt::Key_F12;

    bool speaking() const;
    SpeechMode mode() const { return m_mode; }
    // Switches as the player's key does, and says so.
    void switchSpeech();

    // A text of the interface cut into runs by the language of its words.
    std::vector<modAPI::SpokenRun> runs(const QString& text) const;
    // Says text as part of what the latest key brought about, after what that key has said so far;
    // without a language, each word in its own.
    void say(const QString& text, const QString& language = {});
    void sayRuns(const std::vector<modAPI::SpokenRun>& runs);
    // News of a window: said now, or, when a box has just closed over it, once it is in use again.
    void news(QWidget* window, const std::vector<modAPI::SpokenRun>& runs);
    // A message or input box opens; its opening is not said again as its window comes.
    void boxOpening(const QString& title, const QString& text, const QString& control);
    // Said after the next window's title and control as it opens.
    void windowOpening(const QString& text);

    // Says text after a pause of ms milliseconds (a sound of the game's own being heard meanwhile),
    // unless a key that says something comes first.
    void sayAfterPause(int ms, const QString& text, const QString& language = {});

    // A view whose window tells its moves itself: its entry is said here only as the focus comes to it.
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
    void keyPressed();
    void focusMovedSoon();
    void focusMoved();
    void followCurrentEntry(QWidget* view);
    void followCheckedState(QWidget* button);
    void followTyping(QWidget* edit);
    void followMenu(QWidget* menu);
    void flushSoon();
    void flush();
    void statusChanged();
    void sayHeldNews();

    modAPI::Speech& m_speech;
    modAPI::ScreenReaderStatus& m_status;
    SpeechMode m_mode;
    QString m_interfaceLanguage;
    std::function<void(SpeechMode)> m_remember;
    bool m_wasSpeaking = false;

    std::vector<Part> m_waiting; // said at the end of this turn of the event loop
    bool m_flushPosted = false;
    bool m_focusPosted = false;
    bool m_keyStartsSpeech = true; // the next text starts what the latest key says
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
    QString m_opening;                         // said with the next window's opening
    std::vector<modAPI::SpokenRun> m_heldNews; // news waiting for its window
    QPointer<QWidget> m_heldFor;
    QTimer* m_heldTimer; // held news is said at the latest when it runs out
};
