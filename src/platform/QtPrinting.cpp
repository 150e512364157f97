// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPrinting.h"

#include "files/ReplaceFile.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>

namespace {

// The size the printer holds until a job sets one, as a printer's own default font would be.
constexpr double kStartSize = 10;

// Whether the font draws the letter itself, every character of it with an outline: a font of
// coloured pictures (emoji) has none to print, and they would come out blank. Joiners and
// variation selectors only choose among the font's drawings.
bool Draws(const QRawFont& font, const QString& letter) {
    for (const char32_t code : letter.toUcs4()) {
        if (QChar::category(code) == QChar::Other_Format || (code >= 0xFE00 && code <= 0xFE0F))
            continue;
        if (!font.supportsCharacter(code))
            return false;
    }
    for (const quint32 glyph : font.glyphIndexesForString(letter)) {
        if (glyph != 0 && font.pathForGlyph(glyph).isEmpty())
            return false;
    }
    return true;
}

} // namespace

QtPrintingService::QtPrintingService(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)) {
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    m_font.setPointSizeF(kStartSize);
    m_pages.emplace_back();
}

QtPrintingService::~QtPrintingService() = default;

int QtPrintingService::ScaleWidth() {
    return m_printer->width();
}

int QtPrintingService::ScaleHeight() {
    return m_printer->height();
}

void QtPrintingService::SetFontName(const QString& name) {
    m_font.setFamily(name);
    // A system without the named font gets its fixed-pitch stand-in, never a proportional one.
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
}

void QtPrintingService::SetFontSize(double points) {
    if (points > 0)
        m_font.setPointSizeF(points);
    else
        m_failed = true;
}

double QtPrintingService::FontSize() {
    return m_font.pointSizeF();
}

double QtPrintingService::TextWidth(const QString& text) {
    return metrics().horizontalAdvance(text);
}

double QtPrintingService::TextHeight(const QString& text) {
    return metrics().lineSpacing() * (text.count(QLatin1Char('\n')) + 1);
}

void QtPrintingService::Print(const QString& text, bool keepLine) {
    const QFontMetricsF fm = metrics();
    // A line that would run below the page goes on on the next one.
    if (m_y > 0 && m_y + fm.lineSpacing() > ScaleHeight())
        startPage();
    if (!text.isEmpty() && !m_finished)
        m_pages.back().push_back({QPointF(m_x, m_y), m_font, text});
    if (keepLine) {
        m_x += fm.horizontalAdvance(text);
    } else {
        m_x = 0;
        m_y += fm.lineSpacing();
    }
}

void QtPrintingService::NewPage() {
    startPage();
}

void QtPrintingService::SetCopies(int copies) {
    m_printer->setCopyCount(copies);
}

bool QtPrintingService::EndDoc() {
    if (m_failed || m_finished || !m_printer->isValid())
        return false;
    m_finished = true;
    // A new page right before the end adds no empty sheet.
    if (m_pages.size() > 1 && m_pages.back().empty())
        m_pages.pop_back();

    if (!OutputFile().isEmpty())
        return endToFile();

    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        m_failed = true;
        return false;
    }
    drawPages(painter, [this] { return m_printer->newPage(); });
    if (m_failed)
        m_printer->abort();
    const bool ended = painter.end();
    m_pages.clear();
    return ended && !m_failed;
}

bool QtPrintingService::endToFile() {
    // Drawn in memory on the printer's own page and resolution, then put in place whole, so that
    // a full disk or a refused name leaves the old file as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(m_printer->resolution());
        writer.setPageLayout(m_printer->pageLayout());
        writer.setTitle(m_printer->docName());
        writer.setCreator(m_printer->creator());
        QPainter painter;
        if (!painter.begin(&writer)) {
            m_failed = true;
            return false;
        }
        drawPages(painter, [&writer] { return writer.newPage(); });
        painter.end();
    }
    m_pages.clear();
    if (m_failed || !files::ReplaceFile(OutputFile(), pdf.data()))
        m_failed = true;
    return !m_failed;
}

void QtPrintingService::drawPages(QPainter& painter, const std::function<bool()>& newPage) {
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        if (page > 0 && !newPage()) {
            m_failed = true;
            break;
        }
        for (const Text& item : m_pages[page]) {
            painter.setFont(item.font);
            const double ascent = QFontMetricsF(item.font, painter.device()).ascent();
            painter.drawText(item.position + QPointF(0, ascent), item.text);
        }
    }
}

QStringList QtPrintingService::SetFontFor(const QStringList& letters) {
    // The job's own font first, then the fixed-pitch ones, then every other.
    QStringList families{QFontInfo(m_font).family()};
    QStringList others;
    for (const QString& family : QFontDatabase::families()) {
        if (family == families.front())
            continue;
        (QFontDatabase::isFixedPitch(family) ? families : others) << family;
    }
    families += others;

    QString best;
    int bestCount = -1;
    std::vector<bool> drawn(static_cast<std::size_t>(letters.size()), false);
    for (const QString& family : families) {
        QFont font(m_font);
        font.setFamily(family);
        const QRawFont raw = QRawFont::fromFont(font);
        if (!raw.isValid() || raw.familyName() != family)
            continue;
        int count = 0;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (Draws(raw, letters[i])) {
                ++count;
                drawn[static_cast<std::size_t>(i)] = true;
            }
        }
        if (count > bestCount) {
            best = family;
            bestCount = count;
        }
        if (count == letters.size())
            break;
    }
    if (!best.isEmpty() && best != families.front()) {
        m_font.setFamily(best);
        m_font.setFixedPitch(QFontDatabase::isFixedPitch(best));
        m_font.setStyleHint(QFont::AnyStyle);
    }
    QStringList missing;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (!drawn[static_cast<std::size_t>(i)])
            missing << letters[i];
    }
    return missing;
}

QString QtPrintingService::PrinterName() {
    return m_printer->printerName();
}

QString QtPrintingService::OutputFile() {
    if (m_printer->outputFormat() != QPrinter::PdfFormat)
        return {};
    return QDir::toNativeSeparators(m_printer->outputFileName());
}

void QtPrintingService::KillDoc() {
    m_pages.clear();
    m_finished = true;
}

bool QtPrintingService::Failed() {
    return m_failed || !m_printer->isValid();
}

QFontMetricsF QtPrintingService::metrics() const {
    return QFontMetricsF(m_font, m_printer.get());
}

void QtPrintingService::startPage() {
    if (!m_finished)
        m_pages.emplace_back();
    m_x = 0;
    m_y = 0;
}
