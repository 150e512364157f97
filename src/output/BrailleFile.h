#pragma once

// Braille-ready files (.brf): the braille layout of the print job written as North American braille
// ASCII, one character a cell, CR LF after every line and a form feed between pages. Braille
// readers, braille displays and embossers take these files as they are.

#include "shell/modAPI.h"
#include "shell/modVars.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace output {

inline const QString kBrailleFileFilter = QStringLiteral("Braille Files (*.brf)|*.brf");
inline const QString kBrailleFileExtension = QStringLiteral("brf");

// The text in Unified English Braille grade 1, as braille ASCII cells. A character the braille
// table has no cell for becomes one full cell ("=").
QByteArray BrailleText(const QString& text);

// A grid letter as exactly one cell: the letter itself, with no capital, number or letter sign.
char BrailleCell(const QString& letter);

// A printing service that lays the job's lines out on braille pages of the given size instead of
// paper: positions count cells and lines, every text is translated when it is printed (a heading
// keeping its centre), a line too long for the page goes on on the next line and a full page on
// the next page.
class BraillePages : public PrintingService {
public:
    BraillePages(int linesPerPage, int cellsPerLine);

    int ScaleWidth() override { return m_cellsPerLine; }
    int ScaleHeight() override { return m_linesPerPage; }
    double CurrentX() override { return m_column; }
    double CurrentY() override { return static_cast<double>(m_page.size()); }
    void SetCurrentX(double x) override;
    // Lines are counted, not placed: the page goes on from where it is.
    void SetCurrentY(double) override {}
    void SetFontName(const QString&) override {}
    // A braille cell is a cell at every size; the size is only kept.
    void SetFontSize(double points) override { m_fontSize = points; }
    double FontSize() override { return m_fontSize; }
    // One cell a character, as the grid's letters are.
    double TextWidth(const QString& text) override;
    double TextHeight(const QString&) override { return 1; }
    void Print(const QString& text, bool keepLine) override;
    void NewPage() override;
    void SetCopies(int copies) override { m_copies = copies; }
    bool EndDoc() override;
    void KillDoc() override;
    bool Failed() override { return false; }

    // The pages once the document has ended: each page its lines, without their line ends.
    const std::vector<std::vector<QByteArray>>& pages() const { return m_pages; }
    // The file: every page filled to linesPerPage lines, each line ended by CR LF, a form feed
    // between two pages.
    QByteArray Brf() const;
    int copies() const { return m_copies; }

private:
    void place(QByteArray cells);
    void put(int column, const QByteArray& cells);
    void endLine();
    void startPageIfFull();
    bool pageIsBlank() const;

    int m_linesPerPage;
    int m_cellsPerLine;
    double m_fontSize = 10;
    int m_copies = 1;
    int m_column = 0;
    bool m_columnSet = false; // the next text was placed at a column of its own
    QByteArray m_line;
    std::vector<QByteArray> m_page;
    std::vector<std::vector<QByteArray>> m_pages;
    bool m_finished = false;
};

// The puzzle in the braille layout of the print job (word list, grid, and the solution page when
// asked for), as the bytes of a .brf file. The grid must fit the braille line.
QByteArray BrailleFileBytes(modVars& vars, bool solution, const std::function<void()>& processEvents);

// Writes the bytes under the path all at once: a temporary file beside it is renamed over the old
// one, so a failure leaves the old file (or none) and nothing half-written. False when it failed.
// refusal, when given, says why a path that is not a regular file was left alone.
bool WriteBrailleFile(const QString& path, const QByteArray& bytes, QString* refusal = nullptr);

} // namespace output
