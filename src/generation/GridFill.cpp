// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/GridFill.h"

#include "generation/CellTexts.h"
#include "generation/Draws.h"
#include "text/Scripts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <list>
#include <span>
#include <utility>
#include <vector>

namespace generation {

namespace {

// How much more often a letter the words use is taken than a vowel they do not use.
constexpr int kUsedWeight = 20;
// Foreign letters are drawn only while at least this many letters of the alphabet are left over,
// so that the few foreign cells do not all repeat one or two letters.
constexpr int kLettersLeftForForeign = 5;

// A cell's character as one code. A cell holds one whole character; any other text (a grid set by
// hand) gets a code of its own beyond every character's, kept in oddTexts, so equal texts still
// share a code and different ones never do.
constexpr char32_t kFirstOddCode = 0x110000;

bool IsSurrogatePair(const QString& cell) {
    return cell.size() == 2 && cell[0].isHighSurrogate() && cell[1].isLowSurrogate();
}

char32_t CodeOf(const QString& cell, std::vector<QString>& oddTexts) {
    if (cell.size() == 1)
        return cell[0].unicode();
    if (IsSurrogatePair(cell))
        return QChar::surrogateToUcs4(cell[0], cell[1]);
    for (std::size_t i = 0; i < oddTexts.size(); ++i) {
        if (oddTexts[i] == cell)
            return kFirstOddCode + static_cast<char32_t>(i);
    }
    oddTexts.push_back(cell);
    return kFirstOddCode + static_cast<char32_t>(oddTexts.size() - 1);
}

// The character a letter's script and kind are told by: the first whole character of its text.
char32_t CharacterOf(char32_t code, const std::vector<QString>& oddTexts) {
    if (code < kFirstOddCode)
        return code;
    const QString& text = oddTexts[code - kFirstOddCode];
    return IsSurrogatePair(text.left(2)) ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
}

// Whether the text's first unit is a capital or a small letter: a character outside the basic plane
// starts with a surrogate, which is neither. A letter whose other case is not one letter (ß) is
// neither too.
bool FirstUnitIsUpper(char32_t code, const std::vector<QString>& oddTexts) {
    const char32_t first = code < kFirstOddCode ? code : oddTexts[code - kFirstOddCode][0].unicode();
    return first <= 0xffff && IsCasedUpper(first);
}
bool FirstUnitIsLower(char32_t code, const std::vector<QString>& oddTexts) {
    const char32_t first = code < kFirstOddCode ? code : oddTexts[code - kFirstOddCode][0].unicode();
    return first <= 0xffff && IsCasedLower(first);
}

// A character's script; those of ASCII from a table made once, as most lists are written in it.
QChar::Script ScriptOf(char32_t character) {
    static const std::array<QChar::Script, 128> ascii = [] {
        std::array<QChar::Script, 128> all{};
        for (char32_t k = 0; k < all.size(); ++k)
            all[k] = QChar::script(k);
        return all;
    }();
    return character < ascii.size() ? ascii[character] : QChar::script(character);
}

// The distinct characters of the placed words in the order first met, capitals and all, and how
// many cells hold each. A cell of one ASCII character, the common case, costs a table entry.
class WordCharacters {
public:
    // Room for the ASCII characters at least: most lists need no more.
    WordCharacters() { m_codes.reserve(m_asciiCells.size()); }
    void add(const QString& cell) {
        if (cell.size() == 1 && cell[0].unicode() < m_asciiCells.size()) {
            const char16_t ascii = cell[0].unicode();
            if (m_asciiCells[ascii]++ == 0)
                m_codes.push_back(ascii);
            return;
        }
        addOther(cell);
    }
    const std::vector<char32_t>& codes() const { return m_codes; }
    const std::vector<QString>& oddTexts() const { return m_oddTexts; }
    int cellsOf(char32_t code) const {
        if (code < m_asciiCells.size())
            return m_asciiCells[code];
        return std::find_if(m_others.begin(), m_others.end(),
                            [&](const auto& known) { return known.first == code; })
            ->second;
    }

private:
    // Out of the scan's loop, which then keeps its counts in registers.
    Q_NEVER_INLINE void addOther(const QString& cell) {
        const char32_t code = CodeOf(cell, m_oddTexts);
        const auto other = std::find_if(m_others.begin(), m_others.end(),
                                        [&](const auto& known) { return known.first == code; });
        if (other != m_others.end()) {
            ++other->second;
            return;
        }
        m_others.emplace_back(code, 1);
        m_codes.push_back(code);
    }

    std::array<int, 128> m_asciiCells{};
    std::vector<std::pair<char32_t, int>> m_others;
    std::vector<char32_t> m_codes;
    std::vector<QString> m_oddTexts;
};

bool Contains(const std::vector<char32_t>& codes, char32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A set of codes: ASCII ones in a table, any other in a short list.
class CodeSet {
public:
    explicit CodeSet(const std::vector<char32_t>& codes) {
        for (const char32_t code : codes)
            insert(code);
    }
    void insert(char32_t code) {
        if (code < m_ascii.size())
            m_ascii[code] = true;
        else
            m_others.push_back(code);
    }
    bool contains(char32_t code) const {
        return code < m_ascii.size() ? m_ascii[code] : Contains(m_others, code);
    }

private:
    std::array<bool, 128> m_ascii{};
    std::vector<char32_t> m_others;
};

std::vector<char32_t> Codes(const QString& letters) {
    // The alphabets are all in the basic plane.
    std::vector<char32_t> codes;
    codes.reserve(static_cast<std::size_t>(letters.size()));
    for (const QChar letter : letters)
        codes.push_back(letter.unicode());
    return codes;
}

// The text of each code a fill puts into cells, made once per code: the cells share them. The
// texts of the 128 ASCII characters are made once for the whole run and shared by every puzzle.
class CellTexts {
public:
    explicit CellTexts(const std::vector<QString>& oddTexts)
        : m_oddTexts(oddTexts) {}
    const QString& of(char32_t code) {
        if (code < 128)
            return AsciiCellText(static_cast<char16_t>(code));
        if (code >= kFirstOddCode)
            return m_oddTexts[code - kFirstOddCode];
        for (const auto& [known, text] : m_others) {
            if (known == code)
                return text;
        }
        m_others.emplace_back(code, QString::fromUcs4(&code, 1));
        return m_others.back().second;
    }

private:
    const std::vector<QString>& m_oddTexts;
    // Few: the letters of the words' scripts. A list keeps the texts handed out where they are,
    // and costs nothing until a text goes in.
    std::list<std::pair<char32_t, QString>> m_others;
};

// The letters of one script that fill cells, with the odds of each. A script whose words hold
// both capitals and small letters fills in two parts, one a case; the characters of no script
// (digits, signs, emoji) are a part of their own, under Script_Common.
struct ScriptFill {
    QChar::Script script = QChar::Script_Latin;
    // Whether the fill is in capitals, and whether it is one case of a script that has both.
    bool capitals = false;
    bool oneCaseOfTwo = false;
    // The words' letters in this script (and case): the share of cells it fills.
    int wordLetters = 0;
    // The distinct characters of the words that count against this script's alphabet: its own
    // letters and every character of no script, such as digits and signs.
    std::vector<char32_t> used;
    int otherUsedCount = 0;
    // Every letter of the script in the words, in both cases: they tell its language.
    std::vector<char32_t> scriptLetters;
    // The texts of the letters outside the words, for the foreign cells.
    std::vector<const QString*> unused;
    // The texts of the other cells' letters, each letter as many times as its weight.
    std::vector<const QString*> weighted;
    bool foreignAllowed = false;
};

bool IsFillScript(QChar::Script script) {
    return script != QChar::Script_Common && script != QChar::Script_Inherited &&
           script != QChar::Script_Unknown;
}

// The part of the fill a character belongs to: its script when it is a letter of one, the
// characters of no script otherwise.
QChar::Script FillScriptOf(char32_t character) {
    const QChar::Script script = ScriptOf(character);
    return QChar::isLetter(character) && IsFillScript(script) ? script : QChar::Script_Common;
}

// A Hebrew final form fills as its plain letter: in braille the two are one cell, so a final form
// in the fill would spell words there that the board refuses.
char32_t FillFormOf(QChar::Script script, char32_t code) {
    return script == QChar::Script_Hebrew && code < kFirstOddCode ? HebrewPlainForm(code) : code;
}

// Builds the alphabet of one script and the weights of its letters. The base alphabet of a known
// script comes first in its own order, then any further letter the words use in the fill's case;
// a script without a known alphabet has only the letters the words use, and the characters of no
// script only themselves.
void Weigh(ScriptFill& fill, const std::vector<QString>& oddTexts, CellTexts& texts) {
    const bool capitals = fill.capitals;
    const ScriptLanguage* language =
        fill.script == QChar::Script_Common ? nullptr : LanguageOfLetters(fill.script, fill.scriptLetters);
    const bool hasBase = language && language->letters;
    auto inCase = [&](const char16_t* text) {
        const QString letters = QString::fromUtf16(text);
        return Codes(capitals ? letters.toUpper() : letters);
    };
    std::vector<char32_t> alphabet = hasBase ? inCase(language->letters) : std::vector<char32_t>();
    const std::vector<char32_t> vowels = hasBase ? inCase(language->vowels) : std::vector<char32_t>();
    const bool knownLetters = !alphabet.empty();
    std::vector<char32_t> used;
    used.reserve(fill.used.size());
    for (const char32_t code : fill.used) {
        const char32_t form = FillFormOf(fill.script, code);
        if (!Contains(used, form))
            used.push_back(form);
    }
    CodeSet inAlphabet(alphabet);
    for (const char32_t code : used) {
        // A script of its own letters only keeps them all, so it always has some.
        const bool wrongCase =
            knownLetters && (capitals ? FirstUnitIsLower(code, oddTexts) : FirstUnitIsUpper(code, oddTexts));
        const bool fills =
            fill.script == QChar::Script_Common || QChar::isLetter(CharacterOf(code, oddTexts));
        if (!inAlphabet.contains(code) && fills && !wrongCase) {
            alphabet.push_back(code);
            inAlphabet.insert(code);
        }
    }

    // A case of a script that has both counts the other case's letters too: the foreign letters
    // are left out by the same count of the words' letters as in a list of one case.
    const std::size_t ownUsed = fill.oneCaseOfTwo ? fill.scriptLetters.size() : used.size();
    const int usedCount = static_cast<int>(ownUsed) + fill.otherUsedCount;
    fill.foreignAllowed = usedCount <= static_cast<int>(alphabet.size()) - kLettersLeftForForeign;
    // At most every letter at the used weight: no growing while the weights go in.
    fill.weighted.reserve(alphabet.size() * kUsedWeight);
    fill.unused.reserve(alphabet.size());
    const CodeSet usedSet(used);
    for (const char32_t letter : alphabet) {
        const QString* text = &texts.of(letter);
        if (usedSet.contains(letter))
            fill.weighted.insert(fill.weighted.end(), kUsedWeight, text);
        else {
            fill.unused.push_back(text);
            if (Contains(vowels, letter))
                fill.weighted.push_back(text);
        }
    }
}

// Scripts to fill from, each in proportion to its words' letters; a single script costs no draw.
struct ScriptChoice {
    std::vector<const ScriptFill*> scripts;
    int wordLetters = 0;

    int draws() const { return scripts.size() == 1 ? 0 : 1; }
    const ScriptFill& pick(const double*& draw) const {
        if (scripts.size() == 1)
            return *scripts.front();
        int pick = Choice(*draw++, wordLetters);
        for (const ScriptFill* fill : scripts) {
            pick -= fill->wordLetters;
            if (pick <= 0)
                return *fill;
        }
        return *scripts.back();
    }
};

// Texts to pick from, all equally likely. The table's start and size are held by value: copying a
// text into a cell may change a reference count, which the compiler takes for a change of any
// memory, so a vector's own would be read again for every cell.
struct TextTable {
    explicit TextTable(const std::vector<const QString*>& texts)
        : texts(texts.data())
        , count(static_cast<int>(texts.size())) {}
    const QString& pick(double draw) const { return *texts[Choice(draw, count) - 1]; }

    const QString* const* texts;
    int count;
};

constexpr std::size_t kRunDraws = 240;

// Hands the cells first to last - 1 to fillRun a run at a time, as fillRun(first cell of the run,
// the run's draws), drawsPerCell draws for each cell in turn. The draws come from the source in one
// call a run, and never one more than the cells need.
template <typename FillRun>
void InRuns(modAPI::RandomSource& random, int first, int last, int drawsPerCell, FillRun fillRun) {
    std::array<double, kRunDraws> run;
    const int cellsPerRun = static_cast<int>(run.size()) / drawsPerCell;
    for (int cell = first; cell < last; cell += cellsPerRun) {
        const int cells = std::min(last - cell, cellsPerRun);
        const auto draws = std::span(run).first(static_cast<std::size_t>(cells * drawsPerCell));
        random.RndInto(draws);
        fillRun(cell, std::span<const double>(draws));
    }
}

// The copy and the swap are inline, where assigning a QString is a call into the library; the
// cell's old text, empty as it is, is still given up.
void Put(QString& cell, const QString& text) {
    cell = QString(text);
}

using EmptyCells = std::array<QString*, kMaxGridSize * kMaxGridSize>;

// Lists the puzzle's empty cells in reading order and takes in the characters of the others;
// returns how many are empty.
int ScanGrid(modVars& vars, EmptyCells& emptyCells, WordCharacters& words) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;
    std::size_t free = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            QString& cell = vars.grid[r][c];
            if (cell.isEmpty())
                emptyCells[free++] = &cell;
            else
                words.add(cell);
        }
    }
    return static_cast<int>(free);
}

} // namespace

// Every empty cell is equally likely to be among the foreign ones, and every other empty cell gets
// a used letter, all equally likely, or now and then (a twentieth of that weight) an unused vowel.
// The letters are those of the script the words are written in and in their case, so no cell
// stands out: a to z for words in lower-case Latin letters. Probing the whole grid for empty cells
// and drawing letters until one is accepted gives exactly that, but a nearly full grid costs
// thousands of draws; here each cell and each letter is one draw. The letters are worked out as
// codes, one per whole character, and each cell gets its text from a table of shared texts.
void FillGrid(modVars& vars, modAPI::RandomSource& random) {
    WordCharacters words;
    EmptyCells emptyCells;
    const int free = ScanGrid(vars, emptyCells, words);
    const std::vector<QString>& oddTexts = words.oddTexts();

    // The scripts in the order their first characters were met, each with its words' letters and
    // how many of them are capitals and small letters.
    struct ScriptCount {
        QChar::Script script;
        int cells = 0;
        int upper = 0;
        int lower = 0;
    };
    std::vector<ScriptCount> counts;
    for (const char32_t code : words.codes()) {
        const char32_t character = CharacterOf(code, oddTexts);
        const QChar::Script script = FillScriptOf(character);
        auto count = std::find_if(counts.begin(), counts.end(),
                                  [&](const ScriptCount& known) { return known.script == script; });
        if (count == counts.end())
            count = counts.insert(counts.end(), ScriptCount{script});
        const int cells = words.cellsOf(code);
        count->cells += cells;
        count->upper += IsCasedUpper(character) ? cells : 0;
        count->lower += IsCasedLower(character) ? cells : 0;
    }
    // A script written all in capitals fills in capitals, one in small letters in small letters;
    // one that has both fills each case at the words' own share of it, so that no capital stands
    // only in a word.
    std::vector<ScriptFill> scripts;
    scripts.reserve(2 * counts.size() + 1);
    for (const ScriptCount& count : counts) {
        ScriptFill fill;
        fill.script = count.script;
        if (count.upper > 0 && count.lower > 0) {
            fill.oneCaseOfTwo = true;
            fill.wordLetters = count.cells - count.upper;
            scripts.push_back(fill);
            fill.capitals = true;
            fill.wordLetters = count.upper;
        } else {
            fill.capitals = count.upper > 0;
            fill.wordLetters = count.cells;
        }
        scripts.push_back(fill);
    }
    // Words without any character (an empty list, say) get the Latin letters.
    if (scripts.empty()) {
        scripts.push_back(ScriptFill{});
        scripts.back().wordLetters = 1;
    }
    for (ScriptFill& fill : scripts)
        fill.used.reserve(words.codes().size());
    for (const char32_t used : words.codes()) {
        const char32_t character = CharacterOf(used, oddTexts);
        const QChar::Script script = FillScriptOf(character);
        for (ScriptFill& fill : scripts) {
            if (fill.script == script) {
                if (script != QChar::Script_Common)
                    fill.scriptLetters.push_back(used);
                if (!fill.oneCaseOfTwo || fill.capitals == IsCasedUpper(character))
                    fill.used.push_back(used);
            } else if (script == QChar::Script_Common) {
                ++fill.otherUsedCount;
            }
        }
    }
    CellTexts texts(oddTexts);
    ScriptChoice allScripts;
    ScriptChoice foreignScripts;
    for (ScriptFill& fill : scripts) {
        Weigh(fill, oddTexts, texts);
        allScripts.scripts.push_back(&fill);
        allScripts.wordLetters += fill.wordLetters;
        if (fill.foreignAllowed) {
            foreignScripts.scripts.push_back(&fill);
            foreignScripts.wordLetters += fill.wordLetters;
        }
    }

    // free counts the empty cells themselves: with the words on cells of their own that is
    // rows x cols - totalLetters.
    int foreignCount = 0;
    if (!foreignScripts.scripts.empty()) {
        const int percent = Choice(random.Rnd(), 6) + 2;
        foreignCount = percent * free / 100;
    }

    // The foreign cells: a uniformly random choice of foreignCount empty cells, drawn one by one
    // into the front of the list, each followed by its letter among the unused ones.
    InRuns(random, 0, foreignCount, 2 + foreignScripts.draws(), [&](int first, std::span<const double> run) {
        const double* draw = run.data();
        for (int i = first; draw != run.data() + run.size(); ++i) {
            const int j = i + Choice(*draw++, free - i) - 1;
            std::swap(emptyCells[static_cast<std::size_t>(i)], emptyCells[static_cast<std::size_t>(j)]);
            const ScriptFill& fill = foreignScripts.pick(draw);
            Put(*emptyCells[static_cast<std::size_t>(i)], TextTable(fill.unused).pick(*draw++));
        }
    });
    // Then the other cells, in the order the list is left in.
    if (allScripts.scripts.size() == 1) {
        // The common case: one draw a cell, from one table.
        const TextTable letters(allScripts.scripts.front()->weighted);
        InRuns(random, foreignCount, free, 1, [&emptyCells, letters](int first, std::span<const double> run) {
            std::array<int, kRunDraws> picks;
            ChoiceIndexes(run, letters.count, picks);
            for (std::size_t k = 0; k < run.size(); ++k)
                Put(*emptyCells[static_cast<std::size_t>(first) + k], *letters.texts[picks[k]]);
        });
    } else {
        InRuns(random, foreignCount, free, 2, [&](int first, std::span<const double> run) {
            const double* draw = run.data();
            for (int i = first; draw != run.data() + run.size(); ++i) {
                const ScriptFill& fill = allScripts.pick(draw);
                Put(*emptyCells[static_cast<std::size_t>(i)], TextTable(fill.weighted).pick(*draw++));
            }
        });
    }
}

} // namespace generation
