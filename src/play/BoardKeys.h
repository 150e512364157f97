// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's commands and their keys, in one table: the board's key handling, its Puzzle menu
// and the README's table of keys all come from it. A new board key is a command and a row here,
// its case in frmSearch::runCommand and its row in the README.

#include <QCoreApplication>
#include <QString>
#include <Qt>

#include <optional>
#include <vector>

namespace play {

enum class BoardCommand {
    WordsToFind,
    TimeRemaining,
    SavePuzzle,
    PrintPuzzle,
    BraillePuzzle,
    SaveBrailleFile,
    LargerLetters,
    SmallerLetters,
    NormalSize,
    WhereAmI,
    Repeat,
    Neighbours,
    GoToCell,
    Hint,
    ExitPuzzle,
    Mark,
    TakeBackMark,
};

struct KeyChord {
    int key;
    Qt::KeyboardModifiers modifiers;
};

struct BoardCommandRow {
    BoardCommand command;
    const char* menuName;       // the Puzzle menu item's object name; null for a key alone
    const char* caption;        // the menu item's caption, with its access key
    std::vector<KeyChord> keys; // the first is the one the menu shows
    bool menuShortcut = true;   // the menu item carries the keys (else the board takes them itself)
};

// Every command of the board, in the Puzzle menu's order, then the keys that have no menu item.
inline const std::vector<BoardCommandRow>& BoardCommands() {
    constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
    static const std::vector<BoardCommandRow> rows = {
        {BoardCommand::WordsToFind,
         "mnuFind",
         QT_TRANSLATE_NOOP("frmSearch", "&Words To Find"),
         {{Qt::Key_W, kCtrl}}},
        {BoardCommand::TimeRemaining,
         "mnuTimeRemaining",
         QT_TRANSLATE_NOOP("frmSearch", "&Time Remaining"),
         {{Qt::Key_T, kCtrl}}},
        {BoardCommand::SavePuzzle,
         "mnuSavePuzzle",
         QT_TRANSLATE_NOOP("frmSearch", "&Save Puzzle"),
         {{Qt::Key_S, kCtrl}}},
        {BoardCommand::PrintPuzzle,
         "mnuPrintPuzzle",
         QT_TRANSLATE_NOOP("frmSearch", "&Print Puzzle"),
         {{Qt::Key_P, kCtrl}}},
        {BoardCommand::BraillePuzzle,
         "mnuBraillePuzzle",
         QT_TRANSLATE_NOOP("frmSearch", "&Braille Puzzle"),
         {{Qt::Key_B, kCtrl}}},
        {BoardCommand::SaveBrailleFile,
         "mnuSaveBrailleFile",
         QT_TRANSLATE_NOOP("frmSearch", "Save Braille &File..."),
         {{Qt::Key_B, kCtrl | Qt::ShiftModifier}}},
        {BoardCommand::LargerLetters,
         "mnuLargerLetters",
         QT_TRANSLATE_NOOP("frmSearch", "&Larger Letters"),
         {{Qt::Key_Equal, kCtrl}, {Qt::Key_Plus, kCtrl}}},
        {BoardCommand::SmallerLetters,
         "mnuSmallerLetters",
         QT_TRANSLATE_NOOP("frmSearch", "S&maller Letters"),
         {{Qt::Key_Minus, kCtrl}}},
        {BoardCommand::NormalSize,
         "mnuNormalSize",
         QT_TRANSLATE_NOOP("frmSearch", "&Normal Size"),
         {{Qt::Key_0, kCtrl}}},
        {BoardCommand::WhereAmI,
         "mnuWhereAmI",
         QT_TRANSLATE_NOOP("frmSearch", "Where Am &I"),
         {{Qt::Key_I, kCtrl}}},
        {BoardCommand::Repeat, "mnuRepeat", QT_TRANSLATE_NOOP("frmSearch", "&Repeat"), {{Qt::Key_R, kCtrl}}},
        {BoardCommand::Neighbours,
         "mnuNeighbours",
         QT_TRANSLATE_NOOP("frmSearch", "N&eighbours"),
         {{Qt::Key_N, kCtrl}}},
        {BoardCommand::GoToCell,
         "mnuGoTo",
         QT_TRANSLATE_NOOP("frmSearch", "&Go To Cell..."),
         {{Qt::Key_G, kCtrl}}},
        {BoardCommand::Hint, "mnuHint", QT_TRANSLATE_NOOP("frmSearch", "&Hint"), {{Qt::Key_H, kCtrl}}},
        // Escape is the board's own key: in the menu it closes the menu.
        {BoardCommand::ExitPuzzle,
         "mnuExit",
         QT_TRANSLATE_NOOP("frmSearch", "E&xit Puzzle"),
         {{Qt::Key_Escape, kNone}},
         false},
        {BoardCommand::Mark, nullptr, "", {{Qt::Key_Space, kNone}}, false},
        {BoardCommand::TakeBackMark, nullptr, "", {{Qt::Key_Backspace, kNone}}, false},
    };
    return rows;
}

// The command a key gives on the board, of those the board takes itself (not the menu's shortcuts).
std::optional<BoardCommand> BoardKeyCommand(int key, Qt::KeyboardModifiers modifiers);

// The keys as the README names them: "Ctrl+W", "Ctrl+= (or Ctrl++)".
QString KeysText(const BoardCommandRow& row);

} // namespace play
