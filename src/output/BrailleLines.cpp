// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleLines.h"

#include "output/PageText.h"

#include <algorithm>

namespace output {

// Breaks translated text into braille lines, and centres headings on top of that. Wrap takes the
// text word by word: a word joins the current line, moves to a new one, or is cut into pieces when
// no line can hold it. Centred translates its text, has Wrap break it without margins, so that no
// indent shifts the middle, and then pads each line on the left.
std::vector<QByteArray> Wrap(const BrailleCells& text, int cellsPerLine, Margins margins, bool* continued) {
    cellsPerLine = std::max(1, cellsPerLine);
    if (cellsPerLine <= kRunoverIndent * 3)
        margins = {0, 0};
    const int runover = std::clamp(margins.runover, 0, cellsPerLine - 1);
    const auto breakable = [&text](qsizetype at) {
        return at < text.cells.size() && (at == 0 || text.source[at] != text.source[at - 1]);
    };
    std::vector<QByteArray> lines;
    QByteArray line(std::clamp(margins.first, 0, cellsPerLine - 1), kBlank);
    bool lineHasWord = false;
    qsizetype at = 0;
    while (at < text.cells.size()) {
        // Blanks are skipped here and one is put back between words, so a run of them shrinks to
        // one.
        if (text.cells[at] == kBlank) {
            ++at;
            continue;
        }
        qsizetype end = text.cells.indexOf(kBlank, at);
        if (end < 0)
            end = text.cells.size();
        qsizetype left = end - at;
        if (lineHasWord) {
            if (line.size() + 1 + left <= cellsPerLine) {
                line += kBlank;
                line += text.cells.mid(at, left);
                at = end;
                continue;
            }
            lines.push_back(line);
            line = QByteArray(runover, kBlank);
        }
        // A word that fits a whole line is never divided: it gives up its margin instead.
        if (line.size() + left > cellsPerLine && left <= cellsPerLine && line.trimmed().isEmpty())
            line.clear();
        // On a 10-cell line with a runover of 2, a word of 25 one-cell letters is cut into 9 cells
        // and a sign, then 2 blanks, 7 cells and a sign. The 9 left would not fit after the
        // margin, so they start in cell 1.
        while (line.size() + left > cellsPerLine) {
            const bool sign = cellsPerLine - line.size() >= 2;
            const qsizetype room = std::max<qsizetype>(1, cellsPerLine - line.size() - (sign ? 1 : 0));
            // When no letter ends within the room, the cut falls inside a letter, so each pass
            // still moves on.
            qsizetype cut = room;
            for (qsizetype k = room; k >= 1; --k) {
                if (breakable(at + k)) {
                    cut = k;
                    break;
                }
            }
            line += text.cells.mid(at, cut);
            if (sign)
                line += kContinuation;
            if (continued)
                *continued = true;
            lines.push_back(line);
            line = QByteArray(runover, kBlank);
            at += cut;
            left -= cut;
            if (line.size() + left > cellsPerLine && left <= cellsPerLine)
                line.clear();
        }
        line += text.cells.mid(at, left);
        lineHasWord = true;
        at = end;
    }
    // Text without words gives one empty line, so the result is never empty.
    if (lineHasWord || lines.empty())
        lines.push_back(lineHasWord ? line : QByteArray());
    return lines;
}

std::vector<QByteArray> Centred(const QString& text, int cellsPerLine) {
    cellsPerLine = std::max(1, cellsPerLine);
    std::vector<QByteArray> lines = Wrap(Translate(text, TextBraille()), cellsPerLine, {0, 0});
    for (QByteArray& line : lines) {
        const int start = std::max(0, Nearest((cellsPerLine - line.size()) / 2.0));
        line = QByteArray(start, kBlank) + line;
    }
    return lines;
}

} // namespace output
