// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleTranslation.h"

#include "shell/Translations.h"
#include "text/Scripts.h"

#include <liblouis.h>

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace output {
namespace {

// North American braille ASCII, indexed by the dots of the cell (dot 1 the lowest bit).
constexpr std::array<char, 64> kBrailleAscii = {
    ' ', 'A', '1', 'B',  '\'', 'K', '2', 'L', '@', 'C', 'I', 'F', '/', 'M', 'S', 'P',
    '"', 'E', '3', 'H',  '9',  'O', '6', 'R', '^', 'D', 'J', 'G', '>', 'N', 'T', 'Q',
    ',', '*', '5', '<',  '-',  'U', '8', 'V', '.', '%', '[', '$', '+', 'X', '!', '&',
    ';', ':', '4', '\\', '0',  'Z', '7', '(', '_', '?', 'W', ']', '#', 'Y', ')', '='};

// Letters a code has no cell for come out as this 8-dot cell, which no six-dot code uses, so
// that they can be told apart and written as the full cell.
constexpr const char* kUndefinedRule = "undefined 12345678";

struct ScriptCodes {
    QChar::Script script;
    std::vector<BrailleCode> codes;
};

// For each script, the codes that write it, the usual one first, from the script table.
const std::vector<ScriptCodes>& CodesByScript() {
    static const std::vector<ScriptCodes> codes = [] {
        std::vector<ScriptCodes> all;
        for (const ScriptRow& row : ScriptTable()) {
            ScriptCodes script{row.script, {}};
            for (const BrailleTable& table : row.braille)
                script.codes.push_back({table.table, table.name});
            all.push_back(script);
        }
        return all;
    }();
    return codes;
}

// Loads the table once, with the rule for letters it lacks; false when it cannot be loaded.
bool TableReady(const char* table) {
    static std::map<std::string, bool> ready;
    const auto known = ready.find(table);
    if (known != ready.end())
        return known->second;
    lou_compileString(table, kUndefinedRule);
    const bool loaded = lou_getTable(table) != nullptr;
    ready.emplace(table, loaded);
    return loaded;
}

std::vector<widechar> ToWide(const QString& text) {
    std::vector<widechar> wide;
    if constexpr (sizeof(widechar) >= 4) {
        for (const char32_t c : text.toUcs4())
            wide.push_back(static_cast<widechar>(c));
    } else {
        for (const QChar c : text)
            wide.push_back(static_cast<widechar>(c.unicode()));
    }
    return wide;
}

// Without the table only plain letters and spaces can be written.
BrailleCells FallbackCells(const QString& text) {
    BrailleCells result;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].toLower().unicode();
        if (u >= u'a' && u <= u'z') {
            result.cells += static_cast<char>(u - u'a' + 'A');
        } else if (u == u' ') {
            result.cells += kBlank;
        } else {
            result.cells += kFullCell;
            result.standIn = true;
        }
        result.source.push_back(i);
    }
    return result;
}

} // namespace

void Append(BrailleCells& to, const BrailleCells& more, int sourceOffset) {
    to.cells += more.cells;
    for (const int s : more.source)
        to.source.push_back(s + sourceOffset);
    to.standIn = to.standIn || more.standIn;
}

BrailleCells Cells(const QByteArray& cells, int source) {
    BrailleCells result;
    result.cells = cells;
    result.source.assign(static_cast<std::size_t>(cells.size()), source);
    return result;
}

// "#" and the digits as the letters a to j: numbers in UEB and in the other codes used here.
QByteArray NumberCells(int number) {
    QByteArray cells("#");
    for (const char digit : QByteArray::number(number))
        cells += digit == '0' ? 'J' : static_cast<char>('A' + (digit - '1'));
    return cells;
}

bool IsDigit(const QString& letter) {
    const QList<uint> ucs4 = letter.toUcs4();
    return !ucs4.isEmpty() && QChar::isDigit(ucs4.front());
}

bool IsPunctuation(const QString& letter) {
    const QList<uint> ucs4 = letter.toUcs4();
    return !ucs4.isEmpty() && !QChar::isLetterOrNumber(ucs4.front()) && !QChar::isSpace(ucs4.front());
}

bool operator==(const BrailleCode& a, const BrailleCode& b) {
    return std::string(a.table) == b.table;
}

BrailleCode EnglishBraille() {
    return {"en-ueb-g1.ctb", "uncontracted UEB"};
}

BrailleCode TextBraille() {
    // The uncontracted code of each language the game's texts are in, as a reader of it learns first.
    static const std::map<QString, BrailleCode> byLanguage = {
        {QStringLiteral("de"), {"de-g0.utb", "German braille"}},
        {QStringLiteral("el"), {"el.ctb", "Greek braille"}},
        {QStringLiteral("es"), {"es-g1.ctb", "Spanish braille"}},
        {QStringLiteral("fr"), {"fr-bfu-comp6.utb", "French braille"}},
        {QStringLiteral("ru"), {"ru-litbrl.ctb", "Russian braille"}},
    };
    const auto code = byLanguage.find(InterfaceLanguage());
    return code != byLanguage.end() && TableReady(code->second.table) ? code->second : EnglishBraille();
}

QString CodeName(const BrailleCode& code) {
    return QCoreApplication::translate("Scripts", code.name);
}

BrailleCode CodeFor(const QStringList& texts) {
    return CodesFor(texts).main;
}

BrailleCodes CodesFor(const QStringList& texts) {
    // The distinct lower-case letters of each script, and how many letters each script has.
    QHash<int, int> letters;
    QHash<int, QSet<uint>> distinct;
    for (const QString& text : texts) {
        for (const uint c : text.normalized(QString::NormalizationForm_C).toLower().toUcs4()) {
            if (!QChar::isLetter(c))
                continue;
            ++letters[QChar::script(c)];
            distinct[QChar::script(c)].insert(c);
        }
    }
    BrailleCodes codes;
    codes.main = EnglishBraille();
    int mainLetters = 0;
    for (const ScriptCodes& script : CodesByScript()) {
        if (!letters.contains(script.script))
            continue;
        // Latin letters are told apart from every letter of a to z, not only from each other.
        QSet<uint> checked = distinct.value(script.script);
        if (script.script == QChar::Script_Latin) {
            for (uint c = 'a'; c <= 'z'; ++c)
                checked.insert(c);
        }
        // The code that writes the most letters one cell each, the usual one when several do: a
        // letter it has no cell for, or two letters it writes alike, count far more than a letter
        // it writes in several cells.
        std::optional<BrailleCode> best;
        int bestCost = 0;
        for (const BrailleCode& code : script.codes) {
            if (!TableReady(code.table))
                continue;
            int cost = 0;
            QSet<QByteArray> seen;
            for (const uint c : checked) {
                const char32_t letter = c;
                const BrailleCells cells = Translate(QString::fromUcs4(&letter, 1), code);
                cost += cells.standIn ? 1000 : (cells.cells.size() > 1 ? 1 : 0);
                if (seen.contains(cells.cells))
                    cost += 1000;
                seen.insert(cells.cells);
            }
            if (!best || cost < bestCost) {
                best = code;
                bestCost = cost;
            }
        }
        if (!best)
            continue;
        codes.byScript.emplace_back(script.script, *best);
        // The main code is that of the script most letters are in, Latin on a tie.
        if (letters.value(script.script) > mainLetters) {
            codes.main = *best;
            mainLetters = letters.value(script.script);
        }
    }
    return codes;
}

BrailleCode BrailleCodes::forLetter(const QString& letter) const {
    const QList<uint> ucs4 = letter.toUcs4();
    if (ucs4.isEmpty() || !QChar::isLetter(ucs4.front()))
        return main;
    const QChar::Script script = QChar::script(ucs4.front());
    for (const auto& [known, code] : byScript) {
        if (known == script)
            return code;
    }
    // Letters of a script without a table come out as the full cell.
    return EnglishBraille();
}

QString ScriptName(QChar::Script script) {
    const ScriptRow* row = ScriptRowOf(script);
    return QCoreApplication::translate("Scripts", row ? row->name : "other");
}

bool HasDialytika(const QString& letter, const BrailleCode& code) {
    return std::string(code.table) == "el.ctb" &&
           letter.normalized(QString::NormalizationForm_D).contains(QChar(0x0308));
}

BrailleCells LetterCells(const QString& letter, const BrailleCode& code) {
    const QString lower = letter.normalized(QString::NormalizationForm_C).toLower();
    BrailleCells cells = Translate(lower, code);
    // Greek braille writes a letter with a dialytika as the letter without it; the list and the
    // grid keep it apart from the plain letter with dots 4-5 before it, as the note says.
    if (HasDialytika(lower, code)) {
        cells.cells.prepend(kDialytika);
        cells.source.insert(cells.source.begin(), 0);
    }
    return cells;
}

BrailleCells Translate(const QString& text, const BrailleCode& code) {
    if (text.isEmpty())
        return {};
    const QString composed = text.normalized(QString::NormalizationForm_C);
    if (!TableReady(code.table))
        return FallbackCells(composed);
    std::vector<widechar> in = ToWide(composed);
    const std::size_t room = in.size() * 16 + 64;
    std::vector<widechar> out(room);
    std::vector<int> inputPos(room);
    int inLength = static_cast<int>(in.size());
    int outLength = static_cast<int>(room);
    if (!lou_translate(code.table, in.data(), &inLength, out.data(), &outLength, nullptr, nullptr, nullptr,
                       inputPos.data(), nullptr, dotsIO))
        return FallbackCells(composed);
    BrailleCells result;
    result.cells.reserve(outLength);
    for (int i = 0; i < outLength; ++i) {
        const widechar c = out[i];
        // Six dots only: a cell with dot 7 or 8 is a letter the code lacks. Some tables mark
        // their cells with virtual dots beyond 8, which no paper shows.
        if ((c & 0x8000) && !(c & 0xC0)) {
            result.cells += kBrailleAscii[c & 0x3F];
        } else {
            result.cells += kFullCell;
            result.standIn = true;
        }
        result.source.push_back(inputPos[i]);
    }
    return result;
}

QByteArray BrailleText(const QString& text) {
    return Translate(text, EnglishBraille()).cells;
}

} // namespace output
