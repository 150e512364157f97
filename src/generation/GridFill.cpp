#include "generation/GridFill.h"

#include "generation/Draws.h"

#include <QStringList>

#include <array>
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

char32_t CodeOf(const QString& cell) {
    if (cell.size() >= 2 && cell[0].isHighSurrogate() && cell[1].isLowSurrogate())
        return QChar::surrogateToUcs4(cell[0], cell[1]);
    return cell[0].unicode();
}

// The Cyrillic alphabet of the language that the words' letters point to; Russian unless a letter
// only another language has says otherwise.
const Alphabet& CyrillicAlphabet(const QStringList& usedLetters) {
    auto usesAny = [&](const char16_t* letters) {
        for (const QString& used : usedLetters) {
            if (used.size() == 1 && QStringView(letters).contains(used.toLower()[0]))
                return true;
        }
        return false;
    };
    if (usesAny(u"ѓѕќ"))
        return kMacedonian;
    if (usesAny(u"ђћјљњџ"))
        return kSerbian;
    if (usesAny(u"ў"))
        return kBelarusian;
    if (usesAny(u"ґєї"))
        return kUkrainian;
    if (usesAny(u"і"))
        return usesAny(u"ёыэ") ? kBelarusian : kUkrainian;
    return kRussian;
}

// The letters of one script that fill cells, with the odds of each.
struct ScriptFill {
    QChar::Script script = QChar::Script_Latin;
    // The words' letters in this script: the share of cells the script fills.
    int wordLetters = 0;
    // The distinct characters of the words that count against this script's alphabet: its own
    // letters and every character of no script, such as digits and signs.
    QStringList used;
    int otherUsedCount = 0;
    // Letters outside the words, for the foreign cells.
    std::vector<QString> unused;
    // The other cells' letters, each letter as many times as its weight.
    std::vector<QString> weighted;
    bool foreignAllowed = false;
};

bool IsFillScript(QChar::Script script) {
    return script != QChar::Script_Common && script != QChar::Script_Inherited &&
           script != QChar::Script_Unknown;
}

// Builds the alphabet of one script and the weights of its letters. The base alphabet of a known
// script comes first in its own order, then any further letter the words use in the fill's case;
// a script without a known alphabet has only the letters the words use.
void Weigh(ScriptFill& fill, bool capitals) {
    QString letters;
    QString vowels;
    auto inCase = [&](const QString& text) { return capitals ? text.toUpper() : text; };
    switch (fill.script) {
    case QChar::Script_Latin:
        letters = inCase(kLatin.letters);
        vowels = inCase(kLatin.vowels);
        break;
    case QChar::Script_Greek:
        letters = inCase(kGreek.letters);
        vowels = inCase(kGreek.vowels);
        break;
    case QChar::Script_Cyrillic: {
        const Alphabet& alphabet = CyrillicAlphabet(fill.used);
        letters = inCase(alphabet.letters);
        vowels = inCase(alphabet.vowels);
        break;
    }
    default:
        break;
    }
    QStringList alphabet;
    for (int i = 0; i < letters.size(); ++i)
        alphabet << letters.mid(i, 1);
    for (const QString& used : fill.used) {
        // A script of its own letters only keeps them all, so it always has some.
        const QChar first = used[0];
        const bool wrongCase = !letters.isEmpty() && (capitals ? first.isLower() : first.isUpper());
        if (!alphabet.contains(used) && QChar::isLetter(CodeOf(used)) && !wrongCase)
            alphabet << used;
    }

    const int usedCount = static_cast<int>(fill.used.size()) + fill.otherUsedCount;
    fill.foreignAllowed = usedCount <= alphabet.size() - kLettersLeftForForeign;
    for (const QString& letter : alphabet) {
        if (fill.used.contains(letter))
            fill.weighted.insert(fill.weighted.end(), kUsedWeight, letter);
        else {
            fill.unused.push_back(letter);
            if (vowels.contains(letter))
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

} // namespace

// Every empty cell is equally likely to be among the foreign ones, and every other empty cell gets
// a used letter, all equally likely, or now and then (a twentieth of that weight) an unused vowel.
// The letters are those of the script the words are written in and in their case, so no cell
// stands out: a to z for words in lower-case Latin letters. Probing the whole grid for empty cells
// and drawing letters until one is accepted gives exactly that, but a nearly full grid costs
// thousands of draws; here each cell and each letter is one draw.
void FillGrid(modVars& vars, modAPI::RandomSource& random) {
    const int rows = vars.puzzleRows;
    const int cols = vars.puzzleCols;

    // The distinct characters of the placed words, capitals and all, in the order first met. A cell
    // holds one whole character (two units for one outside the basic plane), so characters from 128
    // up are compared as whole texts.
    std::array<bool, 128> seen{};
    QStringList usedLetters;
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
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString& cell = vars.grid[r][c];
            if (cell.isEmpty()) {
                emptyCells.emplace_back(r, c);
                continue;
            }
            const char32_t code = CodeOf(cell);
            const QChar::Script script = QChar::script(code);
            if (QChar::isLetter(code) && IsFillScript(script))
                ++fillOf(script).wordLetters;
            if (code < seen.size()) {
                if (seen[code])
                    continue;
                seen[code] = true;
            } else {
                if (usedLetters.contains(cell))
                    continue;
            }
            usedLetters << cell;
            anyLower = anyLower || QChar::isLower(code);
            anyUpper = anyUpper || QChar::isUpper(code);
        }
    }
    // Words without a letter of any script (an empty list, say) get the Latin letters.
    if (scripts.empty()) {
        scripts.push_back(ScriptFill{});
        scripts.back().wordLetters = 1;
    }
    // A list written all in capitals fills in capitals; any lower-case letter gives lower case.
    const bool capitals = anyUpper && !anyLower;
    for (const QString& used : usedLetters) {
        const char32_t code = CodeOf(used);
        const QChar::Script script = QChar::script(code);
        for (ScriptFill& fill : scripts) {
            if (fill.script == script)
                fill.used << used;
            else if (!QChar::isLetter(code) || !IsFillScript(script))
                ++fill.otherUsedCount;
        }
    }
    int totalWordLetters = 0;
    std::vector<const ScriptFill*> allScripts;
    std::vector<const ScriptFill*> foreignScripts;
    int foreignWordLetters = 0;
    for (ScriptFill& fill : scripts) {
        Weigh(fill, capitals);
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

    // The foreign cells: a uniformly random choice of foreignCount empty cells, drawn one by one.
    for (int i = 0; i < foreignCount; ++i) {
        const int j = i + Choice(random.Rnd(), free - i) - 1;
        std::swap(emptyCells[i], emptyCells[j]);
        const auto [row, col] = emptyCells[i];
        const ScriptFill& fill = PickScript(foreignScripts, foreignWordLetters, random);
        vars.grid[row][col] = fill.unused[Choice(random.Rnd(), static_cast<int>(fill.unused.size())) - 1];
    }
    for (int i = foreignCount; i < free; ++i) {
        const auto [row, col] = emptyCells[i];
        const ScriptFill& fill = PickScript(allScripts, totalWordLetters, random);
        vars.grid[row][col] = fill.weighted[Choice(random.Rnd(), static_cast<int>(fill.weighted.size())) - 1];
    }
}

} // namespace generation
