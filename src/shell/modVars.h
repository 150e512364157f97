// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The four lines along which a word may lie; each is also read in reverse.
enum class Direction : std::uint8_t { Right, Down, DownRight, DownLeft };

// The name a direction has in a candidate's text form ("3,17,downleft").
QString DirectionName(Direction direction);

// One place where a word fits on empty cells: its start cell and its direction.
struct PlacementCandidate {
    std::int16_t row = 0;
    std::int16_t col = 0;
    Direction direction = Direction::Right;

    // "row,col,direction", the form a log or a test shows.
    QString text() const;
    friend bool operator==(const PlacementCandidate&, const PlacementCandidate&) = default;
};

inline constexpr int kMaxGridSize = 50;
inline constexpr int kMaxWords = 50;

// The program-wide values through which the windows hand work to one another.
// One instance lives in main and is handed to every window; tests make their own.
// Where the word list chooser leads: to the puzzle's options, or to the editor. ListModeName gives
// the one name of each ("options", "edit").
enum class ListMode { Options, Edit };
inline QString ListModeName(ListMode mode) {
    return mode == ListMode::Edit ? QStringLiteral("edit") : QStringLiteral("options");
}

struct modVars {
    // Options of the next puzzle.
    std::int16_t puzzleRows = 0;
    std::int16_t puzzleCols = 0;
    bool allowHorizontal = false;
    bool allowVertical = false;
    bool allowDiagonal = false;
    bool hideWords = false;
    std::int32_t timeLimitMinutes = 0;

    // The loaded word list: words[1] to words[wordCount], longest first; index 0 is unused.
    std::array<QString, kMaxWords + 1> words;
    std::int32_t wordCount = 0;
    std::int32_t totalLetters = 0;

    // grid[row][col] for 1..puzzleRows and 1..puzzleCols; an empty text is a cell with no letter yet.
    std::array<std::array<QString, kMaxGridSize + 1>, kMaxGridSize + 1> grid;

    // The generator's working table: placementCandidates[n] holds word n's candidates,
    // and its size is the count. Word 0 is unused.
    std::array<std::vector<PlacementCandidate>, kMaxWords + 1> placementCandidates;

    // The path through the windows.
    ListMode listMode = ListMode::Options;
    bool editingExisting = false;
    QString wordListName;
    bool wordListChosenAtRandom = false; // the chooser's random entry gave wordListName

    // Braille page settings.
    std::int16_t brailleLinesPerPage = 0;
    std::int16_t brailleLineLength = 0;
    std::int16_t brailleLineOffset = 0;

    // Start-up.
    QString systemDirectory;

    // The board's letter size in percent of the normal size: chosen on a board, kept for every
    // later board of the run.
    std::int16_t boardZoomPercent = 100;
};
