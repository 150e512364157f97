#include "generation/GridFill.h"

#include "generation/CellTexts.h"
#include "generation/Draws.h"
#include "text/CyrillicLanguage.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <deque>
#include <utility>
#include <vector>

namespace generation {

namespace {

// How much more often a letter the words use is taken than a vowel they do not use.
constexpr int kUsedWeight = 20;
// Foreign letters are drawn only while at least this many letters of the alphabet are left over,
// so that the few foreign cells do not all repeat one or two letters.
constexpr int kLettersLeftForForeign = 5;

struct Alphabet {
    QString letters;
    QString vowels;
};

const Alphabet kLatin{QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("aeiou")};
const Alphabet kGreek{QStringLiteral(u"αβγδεζηθικλμνξοπρστυφχψω"), QStringLiteral(u"αεηιουω")};
const Alphabet kRussian{QStringLiteral(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"), QStringLiteral(u"аеёиоуыэюя")};
const Alphabet kUkrainian{QStringLiteral(u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"),
                          QStringLiteral(u"аеєиіїоуюя")};
const Alphabet kBelarusian{QStringLiteral(u"абвгдеёжзійклмнопрстуўфхцчшыьэюя"),
                           QStringLiteral(u"аеёіоуыэюя")};
const Alphabet kSerbian{QStringLiteral(u"абвгдђежзијклљмнњопрстћуфхцчџш"), QStringLiteral(u"аеиоу")};
const Alphabet kMacedonian{QStringLiteral(u"абвгдѓежзѕијклљмнњопрстќуфхцчџш"), QStringLiteral(u"аеиоу")};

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
// starts with a surrogate, which is neither.
bool FirstUnitIsUpper(char32_t code, const std::vector<QString>& oddTexts) {
    const char32_t first = code < kFirstOddCode ? code : oddTexts[code - kFirstOddCode][0].unicode();
    return first <= 0xffff && QChar::isUpper(first);
}
bool FirstUnitIsLower(char32_t code, const std::vector<QString>& oddTexts) {
    const char32_t first = code < kFirstOddCode ? code : oddTexts[code - kFirstOddCode][0].unicode();
    return first <= 0xffff && QChar::isLower(first);
}

bool Contains(const std::vector<char32_t>& codes, char32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::vector<char32_t> Codes(const QString& letters) {
    // The alphabets are all in the basic plane.
    std::vector<char32_t> codes;
    codes.reserve(static_cast<std::size_t>(letters.size()));
    for (const QChar letter : letters)
        codes.push_back(letter.unicode());
    return codes;
}

// The Cyrillic alphabet of the language that the words' letters point to; Russian unless a letter
// only another language has says otherwise.
const Alphabet& CyrillicAlphabet(const std::vector<char32_t>& usedLetters) {
    const QString language = CyrillicLanguageOf(usedLetters);
    if (language == QLatin1String("mk"))
        return kMacedonian;
    if (language == QLatin1String("sr"))
        return kSerbian;
    if (language == QLatin1String("be"))
        return kBelarusian;
    if (language == QLatin1String("uk"))
        return kUkrainian;
    return kRussian;
}

// The letters of one script that fill cells, with the odds of each.
struct ScriptFill {
    QChar::Script script = QChar::Script_Latin;
    // The words' letters in this script: the share of cells the script fills.
    int wordLetters = 0;
    // The distinct characters of the words that count against this script's alphabet: its own
    // letters and every character of no script, such as digits and signs.
    std::vector<char32_t> used;
    int otherUsedCount = 0;
    // Letters outside the words, for the foreign cells.
    std::vector<char32_t> unused;
    // The other cells' letters, each letter as many times as its weight.
    std::vector<char32_t> weighted;
    bool foreignAllowed = false;
};

bool IsFillScript(QChar::Script script) {
    return script != QChar::Script_Common && script != QChar::Script_Inherited &&
           script != QChar::Script_Unknown;
}

// Builds the alphabet of one script and the weights of its letters. The base alphabet of a known
// script comes first in its own order, then any further letter the words use in the fill's case;
// a script without a known alphabet has only the letters the words use.
void Weigh(ScriptFill& fill, bool capitals, const std::vector<QString>& oddTexts) {
    const Alphabet* base = nullptr;
    switch (fill.script) {
    case QChar::Script_Latin:
        base = &kLatin;
        break;
    case QChar::Script_Greek:
        base = &kGreek;
        break;
    case QChar::Script_Cyrillic:
        base = &CyrillicAlphabet(fill.used);
        break;
    default:
        break;
    }
    auto inCase = [&](const QString& text) { return Codes(capitals ? text.toUpper() : text); };
    std::vector<char32_t> alphabet = base ? inCase(base->letters) : std::vector<char32_t>();
    const std::vector<char32_t> vowels = base ? inCase(base->vowels) : std::vector<char32_t>();
    const bool knownLetters = !alphabet.empty();
    for (const char32_t used : fill.used) {
        // A script of its own letters only keeps them all, so it always has some.
        const bool wrongCase =
            knownLetters && (capitals ? FirstUnitIsLower(used, oddTexts) : FirstUnitIsUpper(used, oddTexts));
        if (!Contains(alphabet, used) && QChar::isLetter(CharacterOf(used, oddTexts)) && !wrongCase)
            alphabet.push_back(used);
    }

    const int usedCount = static_cast<int>(fill.used.size()) + fill.otherUsedCount;
    fill.foreignAllowed = usedCount <= static_cast<int>(alphabet.size()) - kLettersLeftForForeign;
    // At most every letter at the used weight: no growing while the weights go in.
    fill.weighted.reserve(alphabet.size() * kUsedWeight);
    fill.unused.reserve(alphabet.size());
    for (const char32_t letter : alphabet) {
        if (Contains(fill.used, letter))
            fill.weighted.insert(fill.weighted.end(), kUsedWeight, letter);
        else {
            fill.unused.push_back(letter);
            if (Contains(vowels, letter))
                fill.weighted.push_back(letter);
        }
    }
}

// One of the scripts, in proportion to their words' letters; a single script costs no draw.
const ScriptFill& PickScript(const std::vector<const ScriptFill*>& scripts, int totalLetters,
                             modAPI::RandomSource& random) {
    if (scripts.size() == 1)
        return *scripts.front();
    int pick = Choice(random.Rnd(), totalLetters);
    for (const ScriptFill* fill : scripts) {
        pick -= fill->wordLetters;
        if (pick <= 0)
            return *fill;
    }
    return *scripts.back();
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
    // Few: the letters of the words' scripts. A deque keeps the texts handed out where they are.
    std::deque<std::pair<char32_t, QString>> m_others;
};

} // namespace

// Every empty cell is equally likely to be among the foreign ones, and every other empty cell gets
// a used letter, all equally likely, or now and then (a twentieth of that weight) an unused vowel.
// The letters are those of the script the words are written in and in their case, so no cell
// stands out: a to z for words in lower-case Latin letters. Probing the whole grid for empty cells
// and drawing letters until one is accepted gives exactly that, but a nearly full grid costs
// thousands of draws; here each cell and each letter is one draw. The letters are worked out as
// codes, one per whole character, and the cells get their texts once, at the end.
void FillGrid(modVars& vars, modAPI::RandomSource& random) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;

    // The distinct characters of the placed words, capitals and all, in the order first met.
    std::vector<QString> oddTexts;
    std::array<bool, 128> seen{};
    std::vector<char32_t> usedLetters;
    std::vector<ScriptFill> scripts;
    auto fillOf = [&](QChar::Script script) -> ScriptFill& {
        for (ScriptFill& fill : scripts) {
            if (fill.script == script)
                return fill;
        }
        scripts.push_back(ScriptFill{});
        scripts.back().script = script;
        return scripts.back();
    };
    bool anyLower = false;
    bool anyUpper = false;
    std::vector<std::pair<int, int>> emptyCells;
    emptyCells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    // The last character met and its script, as words put runs of one script into the grid.
    char32_t lastCode = 0;
    QChar::Script lastScript = QChar::Script_Unknown;
    bool lastIsLetter = false;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString& cell = vars.grid[r][c];
            if (cell.isEmpty()) {
                emptyCells.emplace_back(r, c);
                continue;
            }
            const char32_t code = CodeOf(cell, oddTexts);
            if (code != lastCode || lastScript == QChar::Script_Unknown) {
                const char32_t character = CharacterOf(code, oddTexts);
                lastCode = code;
                lastScript = QChar::script(character);
                lastIsLetter = QChar::isLetter(character);
            }
            if (lastIsLetter && IsFillScript(lastScript))
                ++fillOf(lastScript).wordLetters;
            if (code < seen.size()) {
                if (seen[code])
                    continue;
                seen[code] = true;
            } else if (Contains(usedLetters, code)) {
                continue;
            }
            usedLetters.push_back(code);
            anyLower = anyLower || QChar::isLower(CharacterOf(code, oddTexts));
            anyUpper = anyUpper || QChar::isUpper(CharacterOf(code, oddTexts));
        }
    }
    // Words without a letter of any script (an empty list, say) get the Latin letters.
    if (scripts.empty()) {
        scripts.push_back(ScriptFill{});
        scripts.back().wordLetters = 1;
    }
    // A list written all in capitals fills in capitals; any lower-case letter gives lower case.
    const bool capitals = anyUpper && !anyLower;
    for (const char32_t used : usedLetters) {
        const char32_t character = CharacterOf(used, oddTexts);
        const QChar::Script script = QChar::script(character);
        for (ScriptFill& fill : scripts) {
            if (fill.script == script)
                fill.used.push_back(used);
            else if (!QChar::isLetter(character) || !IsFillScript(script))
                ++fill.otherUsedCount;
        }
    }
    int totalWordLetters = 0;
    std::vector<const ScriptFill*> allScripts;
    std::vector<const ScriptFill*> foreignScripts;
    int foreignWordLetters = 0;
    for (ScriptFill& fill : scripts) {
        Weigh(fill, capitals, oddTexts);
        totalWordLetters += fill.wordLetters;
        allScripts.push_back(&fill);
        if (fill.foreignAllowed) {
            foreignScripts.push_back(&fill);
            foreignWordLetters += fill.wordLetters;
        }
    }

    // free counts the empty cells themselves: with the words on cells of their own that is
    // rows x cols - totalLetters.
    const int free = static_cast<int>(emptyCells.size());

    int foreignCount = 0;
    if (!foreignScripts.empty()) {
        const int percent = Choice(random.Rnd(), 6) + 2;
        foreignCount = percent * free / 100;
    }

    // Each empty cell's code, in the order of emptyCells once the foreign ones are drawn.
    std::vector<char32_t> letters(static_cast<std::size_t>(free));
    // The foreign cells: a uniformly random choice of foreignCount empty cells, drawn one by one.
    for (int i = 0; i < foreignCount; ++i) {
        const int j = i + Choice(random.Rnd(), free - i) - 1;
        std::swap(emptyCells[i], emptyCells[j]);
        const ScriptFill& fill = PickScript(foreignScripts, foreignWordLetters, random);
        letters[i] = fill.unused[Choice(random.Rnd(), static_cast<int>(fill.unused.size())) - 1];
    }
    for (int i = foreignCount; i < free; ++i) {
        const ScriptFill& fill = PickScript(allScripts, totalWordLetters, random);
        letters[i] = fill.weighted[Choice(random.Rnd(), static_cast<int>(fill.weighted.size())) - 1];
    }
    CellTexts texts(oddTexts);
    for (int i = 0; i < free; ++i) {
        const auto [row, col] = emptyCells[i];
        vars.grid[row][col] = texts.of(letters[i]);
    }
}

} // namespace generation
