// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/frmOptions.h"

#include "generation/GridFill.h"
#include "generation/Placement.h"
#include "generation/PuzzleSize.h"
#include "generation/WordLoading.h"
#include "shell/Navigation.h"
#include "text/NumberEntry.h"
#include "wordlists/WordListFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Translated where they are shown, once the player's language is loaded.
const char* const kTooBig =
    QT_TRANSLATE_NOOP("frmOptions", "The puzzle you have chosen is too big for these credentials. Please "
                                    "modify the settings on this screen, and try again");
// The search gave up without proving that the words cannot fit: another try draws afresh.
const char* const kNotPlacedThisTime = QT_TRANSLATE_NOOP(
    "frmOptions", "The words could not all be placed in the puzzle this time. Trying again, or a larger "
                  "grid, may work.");
const char* const kNoDirection = QT_TRANSLATE_NOOP(
    "frmOptions",
    "You must select at least one method of placing words, from horizontal, vertical, or diagonal");
const char* const kUnreadable = QT_TRANSLATE_NOOP("frmOptions", "The word list could not be read.");
const char* const kCut = QT_TRANSLATE_NOOP("frmOptions", "Only the first 50 words of this list are used.");
const char* const kTooLarge = QT_TRANSLATE_NOOP("frmOptions", "The word list is too large to be used.");
const char* const kLongLines = QT_TRANSLATE_NOOP(
    "frmOptions", "Lines longer than any word a puzzle can hold are left out of this puzzle.");
const char* const kNoWords = QT_TRANSLATE_NOOP(
    "frmOptions", "This word list has no words to find in a puzzle. Please choose another list.");
const char* const kShortWords = QT_TRANSLATE_NOOP(
    "frmOptions", "Words of one letter cannot be marked on the board, so they are left out of this puzzle.");

constexpr int kControlWidth = 1215;
constexpr int kControlHeight = 495;
constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 3090;

QString withoutAccessKey(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// The busy cursor for as long as the generator runs.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

frmOptions::frmOptions(Navigation& navigation)
    : placementWorkBudget(generation::Placement::kDefaultWorkBudget)
    , m_navigation(navigation) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Lexomir - Set Options"));
    // Left and top of each control in twips; placed once every control exists.
    std::vector<std::pair<QWidget*, QPoint>> layout;
    const auto place = [&layout](QWidget* control, int left, int top) {
        layout.push_back({control, {left, top}});
    };

    auto button = [this, &place](const char* name, int left, int top) {
        auto* control = new QPushButton(this);
        control->setObjectName(QLatin1String(name));
        place(control, left, top);
        return control;
    };
    auto checkBox = [this, &place](const char* name, const QString& caption, bool ticked, int left, int top) {
        auto* control = new QCheckBox(caption, this);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(withoutAccessKey(caption));
        control->setChecked(ticked);
        place(control, left, top);
        return control;
    };

    cmdRows = button("cmdRows", 240, 360);
    cmdCols = button("cmdCols", 1680, 240);
    cmdTimeLimit = button("cmdTimeLimit", 1800, 1680);
    chkHorizontal = checkBox("chkHorizontal", tr("&Horizontal Words"), true, 240, 960);
    chkVertical = checkBox("chkVertical", tr("&Vertical Words"), true, 1680, 960);
    chkDiagonal = checkBox("chkDiagonal", tr("&Diagonal Words"), false, 240, 1680);
    chkHide = checkBox("chkHide", tr("&Hide Words"), false, 480, 2280);
    cmdOK = button("cmdOK", 1920, 2520);
    cmdOK->setText(tr("&OK"));
    cmdOK->setAccessibleName(tr("OK"));
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", 3360, 2520);
    cmdCancel->setText(tr("&Cancel"));
    cmdCancel->setAccessibleName(tr("Cancel"));

    // The layout was drawn for a small system font. With a larger one it grows in proportion,
    // so that the longest captions the buttons can get are read in full.
    cmdRows->setText(tr("&Rows of letters (%1)...").arg(50));
    cmdCols->setText(tr("&Columns of letters (%1)...").arg(50));
    cmdTimeLimit->setText(tr("&Time Limit (%1)...").arg(60));
    int widest = Navigation::twips(kControlWidth);
    int tallest = Navigation::twips(kControlHeight);
    for (const auto& [control, position] : layout) {
        widest = std::max(widest, control->sizeHint().width());
        tallest = std::max(tallest, control->sizeHint().height());
    }
    const double scaleX = static_cast<double>(widest) / Navigation::twips(kControlWidth);
    const double scaleY = static_cast<double>(tallest) / Navigation::twips(kControlHeight);
    const auto scaled = [](int twips, double scale) {
        return static_cast<int>(Navigation::twips(twips) * scale + 0.5);
    };
    for (const auto& [control, position] : layout) {
        control->setGeometry(scaled(position.x(), scaleX), scaled(position.y(), scaleY),
                             scaled(kControlWidth, scaleX), scaled(kControlHeight, scaleY));
    }
    setFixedSize(scaled(kClientWidth, scaleX), scaled(kClientHeight, scaleY));

    m_tabOrder = {cmdRows,     cmdCols, cmdTimeLimit, chkHorizontal, chkVertical,
                  chkDiagonal, chkHide, cmdOK,        cmdCancel};
    for (qsizetype i = 0; i + 1 < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i], m_tabOrder[i + 1]);

    connect(cmdRows, &QPushButton::clicked, this, &frmOptions::cmdRows_Click);
    connect(cmdCols, &QPushButton::clicked, this, &frmOptions::cmdCols_Click);
    connect(cmdTimeLimit, &QPushButton::clicked, this, &frmOptions::cmdTimeLimit_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
}

bool frmOptions::Form_Load() {
    auto& vars = m_navigation.vars();
    vars.puzzleRows = 20;
    vars.puzzleCols = 20;
    vars.timeLimitMinutes = 0;
    SetCaptions();
    // A list picked at random is named where the player hears it first: in the window's title.
    if (vars.wordListChosenAtRandom)
        setWindowTitle(tr("Lexomir - Set Options - random list %1")
                           .arg(wordlists::ListNameOf(QFileInfo(vars.wordListName).fileName())));

    auto& dialogs = m_navigation.platform().dialogs;
    bool shortWordsLeftOut = false;
    bool longLinesLeftOut = false;
    const generation::WordListLoad load =
        generation::LoadWordList(vars, &shortWordsLeftOut, &longLinesLeftOut);
    switch (load) {
    case generation::WordListLoad::Unreadable:
    case generation::WordListLoad::TooLarge:
        // The file went away (or became unreadable) since it was chosen, or is no list at all.
        dialogs.Message(tr(load == generation::WordListLoad::TooLarge ? kTooLarge : kUnreadable));
        m_leaving = true;
        m_navigation.showChoose();
        return false;
    case generation::WordListLoad::NoWords:
        // A board with nothing to find could never be finished: the player picks another list.
        dialogs.Message(longLinesLeftOut ? tr(kLongLines) + QLatin1Char(' ') + tr(kNoWords) : tr(kNoWords));
        m_leaving = true;
        m_navigation.showWords();
        return false;
    case generation::WordListLoad::Cut:
    case generation::WordListLoad::Loaded: {
        // One box for everything left out.
        QStringList leftOut;
        if (shortWordsLeftOut)
            leftOut << tr(kShortWords);
        if (longLinesLeftOut)
            leftOut << tr(kLongLines);
        if (load == generation::WordListLoad::Cut)
            leftOut << tr(kCut);
        if (!leftOut.isEmpty())
            dialogs.Message(leftOut.join(QLatin1Char(' ')));
        break;
    }
    }
    cmdRows->setFocus();
    return true;
}

void frmOptions::SetCaptions() {
    const auto& vars = m_navigation.vars();
    const auto caption = [](QPushButton* button, const QString& text) {
        button->setText(text);
        button->setAccessibleName(withoutAccessKey(text));
    };
    caption(cmdRows, tr("&Rows of letters (%1)...").arg(vars.puzzleRows));
    caption(cmdCols, tr("&Columns of letters (%1)...").arg(vars.puzzleCols));
    caption(cmdTimeLimit, tr("&Time Limit (%1)...").arg(vars.timeLimitMinutes));
}

std::optional<int> frmOptions::AskNumber(const QString& prompt, const QString& title,
                                         const QString& defaultText, int low, int high,
                                         const QString& outOfRange) {
    // Cancel leaves the number as it was. An answer out of range brings the box back, its reason
    // said before the prompt, so that it does not sound like the same question asked again.
    QString asked = prompt;
    for (;;) {
        const std::optional<QString> answer =
            m_navigation.platform().dialogs.InputBoxOrCancel(asked, title, defaultText);
        if (!answer)
            return std::nullopt;
        if (const auto value = WholeNumberInRange(*answer, low, high))
            return *value;
        asked = outOfRange + QLatin1Char(' ') + prompt;
    }
}

void frmOptions::cmdRows_Click() {
    const auto rows =
        AskNumber(tr("How many rows of letters would you like in the puzzle? The default is 20, "
                     "minimum is 5, and maximum is 50"),
                  tr("Rows"), QStringLiteral("20"), 5, 50, tr("Rows must be 5 to 50."));
    if (rows)
        m_navigation.vars().puzzleRows = static_cast<std::int16_t>(*rows);
    SetCaptions();
    ShowValue(cmdRows);
}

void frmOptions::cmdCols_Click() {
    const auto cols =
        AskNumber(tr("How many columns of letters would you like in the puzzle? The default is 20, "
                     "minimum is 5, and maximum is 50"),
                  tr("Columns"), QStringLiteral("20"), 5, 50, tr("Columns must be 5 to 50."));
    if (cols)
        m_navigation.vars().puzzleCols = static_cast<std::int16_t>(*cols);
    SetCaptions();
    ShowValue(cmdCols);
}

void frmOptions::cmdTimeLimit_Click() {
    const auto minutes = AskNumber(
        tr("How many minutes would you like to have to complete the puzzle? The default "
           "is 0, meaning that you have as much time as you want. The minimum you can "
           "set is 1, and maximum is 60."),
        tr("Time Limit"), QStringLiteral("0"), 0, 60, tr("The time limit must be 0 to 60 minutes."));
    if (minutes)
        m_navigation.vars().timeLimitMinutes = *minutes;
    SetCaptions();
    ShowValue(cmdTimeLimit);
}

void frmOptions::ShowValue(QPushButton* button) {
    // The focus goes to the button just answered (its access key leaves it elsewhere), so the
    // player hears its caption with the new value as the window comes back from the box.
    button->setFocus(Qt::OtherFocusReason);
}

void frmOptions::cmdOK_Click() {
    auto& vars = m_navigation.vars();
    auto& platform = m_navigation.platform();

    if (!generation::PassesSizeTest(vars)) {
        platform.dialogs.Message(tr(kTooBig));
        return;
    }

    vars.hideWords = chkHide->isChecked();
    vars.allowDiagonal = chkDiagonal->isChecked();
    vars.allowHorizontal = chkHorizontal->isChecked();
    vars.allowVertical = chkVertical->isChecked();
    if (!vars.allowHorizontal && !vars.allowVertical && !vars.allowDiagonal) {
        platform.dialogs.Message(tr(kNoDirection));
        return;
    }

    bool gaveUp = false;
    {
        BusyCursor busy;
        generation::Placement placement(vars, platform.random);
        placement.setWorkBudget(placementWorkBudget);
        placement.ClearPuzzle();
        placement.PlaceFrom(1);
        placementState = placement.placementState;
        gaveUp = placement.budgetExhausted();
        if (placementState == generation::kPlacementDone)
            generation::FillGrid(vars, platform.random);
    }
    if (placementState == generation::kPlacementFailed) {
        platform.dialogs.Message(tr(gaveUp ? kNotPlacedThisTime : kTooBig));
        return;
    }
    m_leaving = true;
    m_navigation.showSearch();
    close();
}

void frmOptions::cmdCancel_Click() {
    m_leaving = true;
    m_navigation.showChoose();
    close();
}

void frmOptions::reject() {
    cmdCancel_Click();
}

// An access key that more than one caption carries (C: Columns and Cancel, H: Horizontal and Hide)
// moves the focus to the next of those controls in tab order after the one in focus, wrapping,
// and presses none of them. Keys of one control only keep their usual meaning.
QWidget* frmOptions::SharedAccessKeyTarget(const QKeyEvent& key) const {
    if (key.modifiers() != Qt::AltModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        return nullptr;
    const QKeySequence pressed(Qt::ALT | Qt::Key(key.key()));
    QList<QAbstractButton*> carrying;
    for (QAbstractButton* control : m_tabOrder) {
        if (control->isEnabled() && control->isVisible() &&
            QKeySequence::mnemonic(control->text()) == pressed)
            carrying << control;
    }
    if (carrying.size() < 2)
        return nullptr;
    const qsizetype focused = m_tabOrder.indexOf(focusWidget());
    for (qsizetype step = 1; step <= m_tabOrder.size(); ++step) {
        QAbstractButton* control = m_tabOrder[(focused + step + m_tabOrder.size()) % m_tabOrder.size()];
        if (carrying.contains(control))
            return control;
    }
    return nullptr;
}

bool frmOptions::event(QEvent* event) {
    // Taken before the shortcuts see it, which would press one of the controls in turn.
    if (event->type() == QEvent::ShortcutOverride && SharedAccessKeyTarget(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
    if (QWidget* target = SharedAccessKeyTarget(*event)) {
        target->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::closeEvent(QCloseEvent* event) {
    // Closed from its title bar: the same as Cancel, so the main menu comes back.
    if (!m_leaving) {
        m_leaving = true;
        m_navigation.showChoose();
    }
    event->accept();
}
