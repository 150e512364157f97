// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtGameVoice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

QtGameVoice* g_voice = nullptr;

const char* const kOwnMoves = "lexomirTellsItsOwnMoves";
const char* const kFollowedModel = "lexomirFollowedSelectionModel";
const char* const kFollowed = "lexomirFollowedByVoice";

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
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::EditableText:
        return QStringLiteral("edit");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::SpinBox:
        return QStringLiteral("spin box");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    default:
        return {};
    }
}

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
                         std::function<void(SpeechMode)> remember)
    : m_speech(speech)
    , m_status(status)
    , m_mode(mode)
    , m_remember(std::move(remember))
    , m_pause(new QTimer(this)) {
    g_voice = this;
    m_pause->setSingleShot(true);
    connect(m_pause, &QTimer::timeout, this, [this] { say(m_afterPause.text, m_afterPause.language); });
    m_wasSpeaking = speaking();
    m_status.onChanged = [this](bool) { statusChanged(); };
    qApp->installEventFilter(this);
}

QtGameVoice::~QtGameVoice() {
    m_status.onChanged = nullptr;
    if (g_voice == this)
        g_voice = nullptr;
}

QtGameVoice* QtGameVoice::instance() {
    return g_voice;
}

bool QtGameVoice::speaking() const {
    return GameSpeaks(m_mode, m_status.screenReaderRunning());
}

void QtGameVoice::statusChanged() {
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
    m_focus = nullptr;
    focusMovedSoon();
}

void QtGameVoice::switchSpeech() {
    m_mode = SwitchedSpeech(m_mode, m_status.screenReaderRunning());
    if (m_remember)
        m_remember(m_mode);
    m_wasSpeaking = speaking();
    m_waiting.clear();
    m_keyStartsSpeech = true;
    // Said even as speech goes off, so the player knows the key did something.
    m_speech.say(m_wasSpeaking ? QStringLiteral("Speech on") : QStringLiteral("Speech off"), {});
    m_keyStartsSpeech = false;
}

void QtGameVoice::say(const QString& text, const QString& language) {
    if (!speaking() || text.trimmed().isEmpty())
        return;
    m_waiting.push_back({text.trimmed(), language});
    flushSoon();
}

void QtGameVoice::sayAfterPause(int ms, const QString& text, const QString& language) {
    if (!speaking())
        return;
    m_afterPause = {text, language};
    m_pause->start(ms);
}

void QtGameVoice::tellsItsOwnMoves(QWidget* view) {
    view->setProperty(kOwnMoves, true);
}

QString QtGameVoice::describe(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return {};
    const QString name = WithoutAccessKey(accessible->text(QAccessible::Name));
    QString role = RoleWord(accessible->role());
    if (name.contains(role, Qt::CaseInsensitive))
        role.clear();
    QStringList parts{name, role};
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        parts << EntryName(view->currentIndex());
        return Joined(parts);
    }
    const QAccessible::State state = accessible->state();
    if (state.checkable)
        parts << (state.checked ? QStringLiteral("checked") : QStringLiteral("not checked"));
    const QString value = accessible->text(QAccessible::Value);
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
        const bool switchKey = key->key() == kSwitchKey && !(key->modifiers() & ~Qt::KeypadModifier);
        if (event->type() == QEvent::ShortcutOverride) {
            // A menu's shortcut takes the key here, before it is pressed anywhere.
            if (!switchKey) {
                keyPressed(watched, key);
                m_overriddenKey = key->key();
            }
            break;
        }
        if (switchKey) {
            switchSpeech();
            return true;
        }
        if (m_overriddenKey != key->key())
            keyPressed(watched, key);
        m_overriddenKey = 0;
        echo(watched, key);
        break;
    }
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        if (speaking())
            focusMovedSoon();
        break;
    case QEvent::Show:
        if (!speaking() || !watched->isWidgetType())
            break;
        if (watched->inherits("QtScreenReader::NewsLine")) {
            // News appears while its window is in use; a line shown with its window is old news.
            auto* line = static_cast<QLabel*>(watched);
            if (line->window()->isActiveWindow())
                say(line->text());
        } else if (qobject_cast<QMenu*>(watched)) {
            followMenu(static_cast<QWidget*>(watched));
        }
        break;
    default:
        break;
    }
    return false;
}

// A key is offered to the window first, then to the widget with the focus, then to the widgets
// above it while none takes it: it counts once.
bool QtGameVoice::freshKey(QObject* watched, QEvent* event) {
    const bool same = event == m_keyEvent && event->type() == m_keyType;
    m_keyEvent = event;
    m_keyType = event->type();
    if (!watched->isWidgetType()) {
        m_keyReceiver = nullptr;
        m_keyThroughWindow = true;
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    bool fresh = !same;
    if (same && !m_keyThroughWindow)
        fresh = !(m_keyReceiver && widget != m_keyReceiver && widget->isAncestorOf(m_keyReceiver));
    if (fresh)
        m_keyThroughWindow = false;
    m_keyReceiver = widget;
    return fresh;
}

void QtGameVoice::keyPressed(QObject*, QKeyEvent*) {
    m_pause->stop();
    m_waiting.clear();
    m_keyStartsSpeech = true;
    if (m_spokenSinceKey) {
        m_speech.stop();
        m_spokenSinceKey = false;
    }
}

// Typing into a text box is echoed, a character at a time.
void QtGameVoice::echo(QObject* watched, QKeyEvent* key) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !speaking() || edit->isReadOnly() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    const QString typed = key->text();
    if (typed.size() == 1 && typed.at(0).isPrint())
        say(typed == QStringLiteral(" ") ? QStringLiteral("space") : typed);
}

void QtGameVoice::focusMovedSoon() {
    if (m_focusPosted)
        return;
    m_focusPosted = true;
    // After the window's activation and its control's focus, which come one after the other.
    QTimer::singleShot(0, this, [this] {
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
    if (qobject_cast<QAbstractItemView*>(focus))
        followCurrentEntry(focus);
    if (qobject_cast<QAbstractButton*>(focus))
        followCheckedState(focus);
    const bool newWindow = window != m_window;
    if (!newWindow && focus == m_focus)
        return;
    m_window = window;
    m_focus = focus;
    if (newWindow && m_boxSaid &&
        (qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window))) {
        m_boxSaid = false;
        return;
    }
    QString control = describe(focus);
    if (newWindow) {
        // A list named after its window is not named twice.
        const QString opening = WindowOpening(window);
        if (control.startsWith(opening + QStringLiteral(", ")))
            control = control.mid(opening.size() + 2);
        say(opening);
    }
    say(control);
}

void QtGameVoice::followCurrentEntry(QWidget* control) {
    auto* view = static_cast<QAbstractItemView*>(control);
    QItemSelectionModel* model = view->selectionModel();
    if (!model || view->property(kOwnMoves).toBool() ||
        view->property(kFollowedModel).value<QObject*>() == model)
        return;
    view->setProperty(kFollowedModel, QVariant::fromValue<QObject*>(model));
    connect(model, &QItemSelectionModel::currentChanged, this,
            [this, view = QPointer<QAbstractItemView>(view)](const QModelIndex& current) {
                if (view && view->hasFocus() && m_focus == view)
                    say(EntryName(current));
            });
}

void QtGameVoice::followCheckedState(QWidget* control) {
    auto* button = static_cast<QAbstractButton*>(control);
    if (!button->isCheckable() || button->property(kFollowed).toBool())
        return;
    button->setProperty(kFollowed, true);
    connect(button, &QAbstractButton::toggled, this,
            [this, button = QPointer<QAbstractButton>(button)](bool checked) {
                if (button && button->hasFocus() && m_focus == button)
                    say(checked ? QStringLiteral("checked") : QStringLiteral("not checked"));
            });
}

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
    if (!speaking())
        return;
    // Parts in one language go together.
    std::vector<Part> texts;
    for (const Part& part : waiting) {
        if (!texts.empty() && texts.back().language == part.language)
            texts.back().text = Joined({texts.back().text, part.text});
        else
            texts.push_back(part);
    }
    for (const Part& text : texts) {
        if (m_keyStartsSpeech)
            m_speech.say(text.text, text.language);
        else
            m_speech.sayAfter(text.text, text.language);
        m_keyStartsSpeech = false;
        m_spokenSinceKey = true;
    }
}

modAPI::Answer SpokenDialogs::MsgBox(const QString& text, const QString& title, modAPI::Buttons buttons,
                                     modAPI::Answer defaultButton) {
    if (QtGameVoice* voice = QtGameVoice::instance(); voice && voice->speaking()) {
        const QString button = buttons == modAPI::Buttons::OK        ? QStringLiteral("OK")
                               : defaultButton == modAPI::Answer::No ? QStringLiteral("No")
                                                                     : QStringLiteral("Yes");
        voice->say(Joined({title, text, button + QStringLiteral(" button")}));
        voice->boxSaid();
    }
    return m_dialogs.MsgBox(text, title, buttons, defaultButton);
}

QString SpokenDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    if (QtGameVoice* voice = QtGameVoice::instance(); voice && voice->speaking()) {
        voice->say(Joined({title, prompt, QStringLiteral("edit"), defaultText}));
        voice->boxSaid();
    }
    return m_dialogs.InputBox(prompt, title, defaultText);
}
