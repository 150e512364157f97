#pragma once

#include <QLabel>
#include <QListWidget>

#include <functional>

class QAccessibleEvent;
class QMenu;
class QString;
class QWidget;

// What the screen reader is told beyond what the widgets tell it themselves.
namespace QtScreenReader {

// From now on, a list or grid that gets the keyboard focus also says its current entry, so the
// player hears where they are when a window opens or comes back after a message, and a text box
// is read with its whole text.
void install();

// Tells the screen reader that the current entry of this list or grid has the focus (when the
// view has it).
void announceCurrentEntry(QWidget* view);

// Sends a notice of the game's own to the screen reader, and shows it to the observer if one is
// set. Without a screen reader the accessibility layer drops every notice, so a window test
// watches them here.
void notify(QAccessibleEvent* event);
using NoticeObserver = std::function<void(QAccessibleEvent* event)>;
void setNoticeObserver(NoticeObserver observer);

// While it lives, the widgets' notices that holdBack picks are not told to the screen reader; the
// rest go on to it as before. They nest, the innermost ending first.
class HeldBackNotices {
public:
    explicit HeldBackNotices(std::function<bool(const QAccessibleEvent* event)> holdBack);
    ~HeldBackNotices();
    HeldBackNotices(const HeldBackNotices&) = delete;
    HeldBackNotices& operator=(const HeldBackNotices&) = delete;
};

// With a screen reader on, each key reaches the game only once the screen reader has looked at
// it, while a menu's shortcut acts at once. So Alt+P opens the menu before the Alt pressed for it
// arrives, and the menu takes that Alt for a new one, which closes it. This menu passes an Alt
// press on only after the Alt held as it opened has been let go.
void keepOpenThroughItsAlt(QMenu* menu);

// A list that tells the screen reader of its current entry only while it has the focus. A plain
// list also does so when its entry changes from elsewhere (a word added from the text box), and
// the screen reader then takes the focus to be in the list.
class SpokenList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

// A line of news in a window: the screen reader reads out what it shows as it appears, and the
// focus stays where it is.
class NewsLine : public QLabel {
    Q_OBJECT
public:
    explicit NewsLine(QWidget* parent);
    void tell(const QString& news);
};

} // namespace QtScreenReader
