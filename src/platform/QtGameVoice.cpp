// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtGameVoice.h"

#include "text/LanguageRuns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// Names of dynamic properties set on the watched widgets themselves, so each mark goes away with
// its widget. kFollowed is shared by buttons, menus and text boxes and keeps their signals from
// being connected twice.
const char* const kOwnMoves = "lexomirTellsItsOwnMoves";
const char* const kFollowedModel = "lexomirFollowedSelectionModel";
const char* const kFollowed = "lexomirFollowedByVoice";
const char* const kTextBefore = "lexomirTextBeforeEdit";
const char* const kTextNow = "lexomirTextNow";

// Qt writes a real ampersand in a caption as "&&". It is parked as \x01 while the single marks are
// taken out: "Save && &Quit" ends as "Save & Quit".
QString WithoutAccessKey(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// What the role adds to a control's name; empty where the name and the value say enough.
QString RoleWord(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
        return QCoreApplication::translate("GameVoice", "button");
    case QAccessible::CheckBox:
        return QCoreApplication::translate("GameVoice", "check box");
    case QAccessible::RadioButton:
        return QCoreApplication::translate("GameVoice", "radio button");
    case QAccessible::EditableText:
        return QCoreApplication::translate("GameVoice", "edit");
    case QAccessible::List:
        return QCoreApplication::translate("GameVoice", "list");
    case QAccessible::Table:
        return QCoreApplication::translate("GameVoice", "table");
    case QAccessible::ComboBox:
        return QCoreApplication::translate("GameVoice", "combo box");
    case QAccessible::SpinBox:
        return QCoreApplication::translate("GameVoice", "spin box");
    case QAccessible::PageTab:
        return QCoreApplication::translate("GameVoice", "tab");
    case QAccessible::Slider:
        return QCoreApplication::translate("GameVoice", "slider");
    default:
        return {};
    }
}

// Blank parts are skipped, so callers may pass empty ones. A part that already ends a sentence is
// followed by a space alone: {"Quit?", "", "Yes"} gives "Quit? Yes", while {"Play", "button"}
// gives "Play, button".
QString Joined(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!text.isEmpty()) {
            const QChar last = text.back();
            text += (last == u'.' || last == u'!' || last == u'?' || last == u':') ? QStringLiteral(" ")
                                                                                   : QStringLiteral(", ");
        }
        text += trimmed;
    }
    return text;
}

// An entry of a list or grid as the screen reader would name it.
QString EntryName(const QModelIndex& index) {
    if (!index.isValid())
        return {};
    const QString accessible = index.data(Qt::AccessibleTextRole).toString();
    return accessible.isEmpty() ? index.data(Qt::DisplayRole).toString() : accessible;
}

// Where an entry stands in its list, as a screen reader says it: ", 3 of 4".
QString PositionOf(const QModelIndex& index) {
    // A model of several columns gets no position, since a row number alone would not place the
    // entry. The result starts with its own comma because callers append it straight to the
    // entry's name.
    if (!index.isValid() || !index.model() || index.model()->columnCount() > 1)
        return {};
    return QCoreApplication::translate("GameVoice", ", %1 of %2")
        .arg(index.row() + 1)
        .arg(index.model()->rowCount());
}

// What a window says as it opens: its title, and a box's text.
QString WindowOpening(QWidget* window) {
    QStringList parts{window->windowTitle()};
    if (auto* box = qobject_cast<QMessageBox*>(window))
        parts << box->text();
    else if (auto* input = qobject_cast<QInputDialog*>(window))
        parts << input->labelText();
    return Joined(parts);
}

} // namespace

QtGameVoice::QtGameVoice(modAPI::Speech& speech, modAPI::ScreenReaderStatus& status, SpeechMode mode,
                         const QString& interfaceLanguage, std::function<void(SpeechMode)> remember)
    : m_speech(speech)
    , m_status(status)
    , m_mode(mode)
    , m_interfaceLanguage(interfaceLanguage)
    , m_remember(std::move(remember))
    , m_pause(new QTimer(this))
    , m_heldTimer(new QTimer(this)) {
    m_heldTimer->setSingleShot(true);
    connect(m_heldTimer, &QTimer::timeout, this, [this] { sayHeldNews(); });
    m_pause->setSingleShot(true);
    connect(m_pause, &QTimer::timeout, this, [this] { say(m_afterPause.text, m_afterPause.language); });
    // Taken before the callback is set, so that the first report from m_status is compared with
    // the real state.
    m_wasSpeaking = speaking();
    m_status.onChanged = [this](bool) { statusChanged(); };
    // The filter sits on the application, so it sees the events of its widgets without being
    // installed on each; the application object has to exist by now.
    qApp->installEventFilter(this);
}

// m_status is only referenced and its callback captures this object, so the callback must go
// before the object does.
QtGameVoice::~QtGameVoice() {
    m_status.onChanged = nullptr;
}

bool QtGameVoice::speaking() const {
    return GameSpeaks(m_mode, m_status.screenReaderRunning());
}

void QtGameVoice::statusChanged() {
    // Only a change in the outcome counts: a screen reader may start or stop without altering
    // whether the game speaks in the current mode.
    const bool now = speaking();
    if (now == m_wasSpeaking)
        return;
    m_wasSpeaking = now;
    m_waiting.clear();
    if (!now) {
        m_speech.stop();
        return;
    }
    // The screen reader has gone: the player hears where they are.
    m_window = nullptr;
    // With window and control both forgotten, focusMoved() takes the present window for a new one
    // and says its title too; otherwise it would return early because nothing has moved.
    m_focus = nullptr;
    focusMovedSoon();
}

// The announcement goes straight to m_speech, not through say() and flush(), which both drop text
// while speech is off. m_wasSpeaking is brought up to date here as well, so that a later
// statusChanged() compares with the new mode.
void QtGameVoice::switchSpeech() {
    m_mode = SwitchedSpeech(m_mode, m_status.screenReaderRunning());
    if (m_remember)
        m_remember(m_mode);
    m_wasSpeaking = speaking();
    m_waiting.clear();
    m_keyStartsSpeech = true;
    // Said even as speech goes off, so the player knows the key did something.
    m_speech.say(m_wasSpeaking ? QCoreApplication::translate("GameVoice", "Speech on")
                               : QCoreApplication::translate("GameVoice", "Speech off"),
                 {});
    // Whatever is queued next follows the announcement through sayAfter() and does not cut it off,
    // until another key is pressed.
    m_keyStartsSpeech = false;
}

std::vector<modAPI::SpokenRun> QtGameVoice::runs(const QString& text) const {
    return LanguageRuns(text, m_interfaceLanguage);
}

// Nothing reaches the speech engine here. Parts gather in m_waiting, and flush() speaks them once
// control is back in the event loop, so several calls made for one event come out together and in
// order.
void QtGameVoice::say(const QString& text, const QString& language) {
    if (!speaking() || text.trimmed().isEmpty())
        return;
    if (!language.isEmpty()) {
        m_waiting.push_back({text.trimmed(), language});
    } else {
        for (const modAPI::SpokenRun& run : runs(text))
            m_waiting.push_back({run.text, run.language});
    }
    flushSoon();
}

void QtGameVoice::sayRuns(const std::vector<modAPI::SpokenRun>& runs) {
    for (const modAPI::SpokenRun& run : runs)
        say(run.text, run.language);
}

void QtGameVoice::news(QWidget* window, const std::vector<modAPI::SpokenRun>& runs) {
    if (!speaking())
        return;
    // News told as a box closes is said once its window is in use again, after the window's return.
    if (window && !window->isActiveWindow()) {
        // Held items add up, and each new one starts the second afresh and sets the window waited
        // for. They are said when focusMoved() finds the focus in that window, or when the timer
        // runs out, whichever comes first.
        m_heldNews.insert(m_heldNews.end(), runs.begin(), runs.end());
        m_heldFor = window;
        m_heldTimer->start(1000);
        return;
    }
    sayRuns(runs);
}

// Reached from the timer or from focusMoved(). Stopping the timer and emptying the list before
// speaking means that each item is handed over once.
void QtGameVoice::sayHeldNews() {
    m_heldTimer->stop();
    std::vector<modAPI::SpokenRun> held;
    held.swap(m_heldNews);
    m_heldFor = nullptr;
    sayRuns(held);
}

// m_boxSaid stays set until the focus arrives in a new window that is a message or input box;
// focusMoved() then clears it and leaves that window unsaid.
void QtGameVoice::boxOpening(const QString& title, const QString& text, const QString& control) {
    if (!speaking())
        return;
    say(Joined({title, text, control}));
    m_boxSaid = true;
}

void QtGameVoice::windowOpening(const QString& text) {
    if (speaking())
        m_opening = text;
}

// There is one slot: a second call replaces the waiting text and restarts the pause. It is flush()
// that cancels it, as it speaks the first text after a key, so a key that says nothing lets the
// pause run on.
void QtGameVoice::sayAfterPause(int ms, const QString& text, const QString& language) {
    if (!speaking())
        return;
    m_afterPause = {text, language};
    m_pause->start(ms);
}

// To be called before the view is first followed: followCurrentEntry() reads the mark only when it
// connects, and a connection already made stays.
void QtGameVoice::tellsItsOwnMoves(QWidget* view) {
    view->setProperty(kOwnMoves, true);
}

QString QtGameVoice::describe(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return {};
    const QString name = WithoutAccessKey(accessible->text(QAccessible::Name));
    QString role = RoleWord(accessible->role());
    // The role is dropped where the name has it already: a list named "Word list" is not called a
    // list again. An empty role counts as contained in any name, so clearing it changes nothing.
    if (name.contains(role, Qt::CaseInsensitive))
        role.clear();
    QStringList parts{name, role};
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        // For a view, the current entry stands in for state and value: "Levels, list, Easy, 1 of
        // 3". With no current entry this part is empty and Joined() leaves it out.
        parts << EntryName(view->currentIndex()) + PositionOf(view->currentIndex());
        return Joined(parts);
    }
    const QAccessible::State state = accessible->state();
    if (state.checkable)
        parts << (state.checked ? QCoreApplication::translate("GameVoice", "checked")
                                : QCoreApplication::translate("GameVoice", "not checked"));
    const QString value = accessible->text(QAccessible::Value);
    // A value that merely repeats the name is left out. An unticked check box without a value of
    // its own gives "Sound, check box, not checked".
    if (!value.isEmpty() && value != name)
        parts << value;
    return Joined(parts);
}

bool QtGameVoice::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        if (!freshKey(watched, event))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift, Ctrl or another modifier makes it an ordinary key; only the keypad flag is
        // disregarded.
        const bool switchKey = key->key() == kSwitchKey && !(key->modifiers() & ~Qt::KeypadModifier);
        if (event->type() == QEvent::ShortcutOverride) {
            // A menu's shortcut takes the key here, before it is pressed anywhere.
            if (!switchKey) {
                // The key's press usually follows this offer. Remembering the key keeps that press
                // from calling keyPressed() again, which would clear text queued in between.
                keyPressed();
                m_overriddenKey = key->key();
            }
            break;
        }
        if (switchKey) {
            // Switching waits for the press itself, since acting on the offer too would switch
            // twice. Returning true keeps the key from the widgets; every other event is only
            // watched and passes on.
            switchSpeech();
            return true;
        }
        if (m_overriddenKey != key->key())
            keyPressed();
        m_overriddenKey = 0;
        break;
    }
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        if (speaking())
            focusMovedSoon();
        break;
    case QEvent::Show:
        if (speaking() && qobject_cast<QMenu*>(watched))
            followMenu(static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    return false;
}

// A key is offered to the window first, then to the widget with the focus, then to the widgets
// above it while none takes it: it counts once.
bool QtGameVoice::freshKey(QObject* watched, QEvent* event) {
    // The pointer is only compared, not followed, as the event may be gone by the next call. A
    // later event can lie at the same address, so the type and the receivers below help to tell
    // them apart.
    const bool same = event == m_keyEvent && event->type() == m_keyType;
    m_keyEvent = event;
    m_keyType = event->type();
    // The window's own object comes first and counts the key. Widgets that then get the same event
    // find m_keyThroughWindow set and do not count it again.
    if (!watched->isWidgetType()) {
        m_keyReceiver = nullptr;
        m_keyThroughWindow = true;
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    bool fresh = !same;
    // An event sent straight to a widget has no window step. Seen again at an ancestor of the last
    // receiver, it is the same key travelling upwards; seen again at the same widget, it is a new
    // key at a reused address.
    if (same && !m_keyThroughWindow)
        fresh = !(m_keyReceiver && widget != m_keyReceiver && widget->isAncestorOf(m_keyReceiver));
    if (fresh)
        m_keyThroughWindow = false;
    m_keyReceiver = widget;
    return fresh;
}

// What a key says cuts off what was being said; a key that says nothing (a lone Ctrl, an arrow at
// an edge) leaves it be.
void QtGameVoice::keyPressed() {
    // This drops only what has not been spoken yet. Speech already under way is cut off later,
    // when flush() has a first text for this key.
    m_waiting.clear();
    m_keyStartsSpeech = true;
}

namespace {

// A character as the speech engine is given it: a space would be said as nothing.
QString CharacterSaid(const QString& character) {
    return character == QStringLiteral(" ") ? QCoreApplication::translate("GameVoice", "space") : character;
}

// What an edit of a box says: the one character typed (in place of a selection, too), or the one
// taken out; nothing when the edit was more (a paste, a word deleted).
QString EditedCharacter(const QString& before, const QString& after) {
    // The common start and end are stripped, and what is left is the edit: "cat" to "cart" leaves
    // "r". The suffix may not reach into the prefix, so "aa" to "aaa" leaves one "a".
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    const QString typed = after.mid(prefix, after.size() - prefix - suffix);
    const QString removed = before.mid(prefix, before.size() - prefix - suffix);
    // Counted in code points, so a character stored as two UTF-16 units still counts as one.
    if (typed.toUcs4().size() == 1)
        return typed;
    if (typed.isEmpty() && removed.toUcs4().size() == 1)
        return removed;
    return {};
}

} // namespace

// A text box says each character typed into it, and the one Backspace or Delete took out.
void QtGameVoice::followTyping(QWidget* control) {
    auto* edit = static_cast<QLineEdit*>(control);
    if (edit->property(kFollowed).toBool())
        return;
    edit->setProperty(kFollowed, true);
    // The starting text is stored so that the first edit has something to be compared with.
    edit->setProperty(kTextNow, edit->text());
    connect(edit, &QLineEdit::textChanged, this, [edit](const QString& text) {
        edit->setProperty(kTextBefore, edit->property(kTextNow));
        edit->setProperty(kTextNow, text);
    });
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit = QPointer<QLineEdit>(edit)](const QString& text) {
                // A box that hides its text, such as a password box, says nothing of what is
                // typed.
                if (!edit || edit->echoMode() != QLineEdit::Normal)
                    return;
                // Qt tells the edit before or after the change, depending on its version.
                QString before = edit->property(kTextNow).toString();
                // If textChanged came first, kTextNow already holds the new text: going from "ca"
                // to "cat", it equals "cat", and the old "ca" is in kTextBefore. If textEdited
                // came first, kTextNow still holds "ca".
                if (before == text)
                    before = edit->property(kTextBefore).toString();
                edit->setProperty(kTextNow, text);
                const QString character = EditedCharacter(before, text);
                if (!character.isEmpty())
                    say(CharacterSaid(character));
            });
}

void QtGameVoice::focusMovedSoon() {
    if (m_focusPosted)
        return;
    m_focusPosted = true;
    // After the window's activation and its control's focus, which come one after the other.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the call, so a focus change that focusMoved() itself brings about can be
        // posted anew.
        m_focusPosted = false;
        focusMoved();
    });
}

void QtGameVoice::focusMoved() {
    if (!speaking())
        return;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    QWidget* window = focus->window();
    // The followers are attached before the early return below, so a view whose selection model
    // was replaced is followed again even when the focus has not moved.
    if (qobject_cast<QAbstractItemView*>(focus))
        followCurrentEntry(focus);
    if (qobject_cast<QAbstractButton*>(focus))
        followCheckedState(focus);
    if (qobject_cast<QLineEdit*>(focus))
        followTyping(focus);
    const bool newWindow = window != m_window;
    if (!newWindow && focus == m_focus)
        return;
    m_window = window;
    m_focus = focus;
    // window and focus are already recorded here, so the box's first control is not said on a
    // later call either. A waiting m_opening is kept for the next new window.
    if (newWindow && m_boxSaid &&
        (qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window))) {
        m_boxSaid = false;
        return;
    }
    QString control = describe(focus);
    if (newWindow) {
        // A list named after its window is not named twice.
        const QString opening = WindowOpening(window);
        // In a window titled "Levels", the control "Levels, list, Easy" is cut to "list, Easy";
        // the 2 is the length of the comma and space.
        if (control.startsWith(opening + QStringLiteral(", ")))
            control = control.mid(opening.size() + 2);
        say(opening);
    }
    say(control);
    if (newWindow && !m_opening.isEmpty()) {
        say(m_opening);
        m_opening.clear();
    }
    if (!m_heldNews.empty() && window == m_heldFor)
        sayHeldNews();
}

void QtGameVoice::followCurrentEntry(QWidget* control) {
    auto* view = static_cast<QAbstractItemView*>(control);
    QItemSelectionModel* model = view->selectionModel();
    // A view given another model gets another selection model, so the mark holds the model
    // connected to and not a plain yes or no.
    if (!model || view->property(kOwnMoves).toBool() ||
        view->property(kFollowedModel).value<QObject*>() == model)
        return;
    view->setProperty(kFollowedModel, QVariant::fromValue<QObject*>(model));
    connect(model, &QItemSelectionModel::currentChanged, this,
            [this, view = QPointer<QAbstractItemView>(view)](const QModelIndex& current) {
                // m_focus is set only once focusMoved() has described the view. A move made before
                // that is left to the description, which names the current entry itself.
                if (view && view->hasFocus() && m_focus == view)
                    say(EntryName(current) + PositionOf(current));
            });
}

void QtGameVoice::followCheckedState(QWidget* control) {
    auto* button = static_cast<QAbstractButton*>(control);
    if (!button->isCheckable() || button->property(kFollowed).toBool())
        return;
    button->setProperty(kFollowed, true);
    connect(button, &QAbstractButton::toggled, this,
            [this, button = QPointer<QAbstractButton>(button)](bool checked) {
                // A toggle without the focus stays silent, as when choosing one radio button
                // switches another off.
                if (button && button->hasFocus() && m_focus == button)
                    say(checked ? QCoreApplication::translate("GameVoice", "checked")
                                : QCoreApplication::translate("GameVoice", "not checked"));
            });
}

// A menu's entries are actions, not widgets that take the focus, so they are said as they are
// highlighted: "&Save" with a shortcut gives "Save, Ctrl+S". The connection outlasts a switch-off,
// as say() then drops the text.
void QtGameVoice::followMenu(QWidget* widget) {
    auto* menu = static_cast<QMenu*>(widget);
    if (menu->property(kFollowed).toBool())
        return;
    menu->setProperty(kFollowed, true);
    connect(menu, &QMenu::hovered, this, [this](QAction* item) {
        QStringList parts{WithoutAccessKey(item->text())};
        if (!item->shortcut().isEmpty())
            parts << item->shortcut().toString(QKeySequence::NativeText);
        say(Joined(parts));
    });
}

void QtGameVoice::flushSoon() {
    if (m_flushPosted)
        return;
    m_flushPosted = true;
    // What one event brings about is said as one text: a window's title with its control.
    QTimer::singleShot(0, this, [this] {
        m_flushPosted = false;
        flush();
    });
}

void QtGameVoice::flush() {
    std::vector<Part> waiting;
    waiting.swap(m_waiting);
    // Asked again because speech may have gone off since the parts were queued; they are dropped
    // then.
    if (!speaking())
        return;
    // Parts in one language go together.
    std::vector<Part> texts;
    // Only neighbours are merged, to keep the order: parts in en, en, de, en become three texts.
    for (const Part& part : waiting) {
        if (!texts.empty() && texts.back().language == part.language)
            texts.back().text = Joined({texts.back().text, part.text});
        else
            texts.push_back(part);
    }
    for (const Part& text : texts) {
        // The first text after a key interrupts and cancels the paused text; the flag then falls,
        // so the remaining texts, and later ones up to the next key, line up behind it.
        if (m_keyStartsSpeech) {
            m_pause->stop();
            m_speech.say(text.text, text.language);
        } else
            m_speech.sayAfter(text.text, text.language);
        m_keyStartsSpeech = false;
    }
}
