// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printer with chosen page size and font metrics that records everything printed on it:
// each text with its page, position, font and size, the new pages, and how the job ended.
// Like a real printer's, its metrics are fractions and its page is no whole number of characters
// or lines; it goes on to a new page by itself the way the real service does (a test holds the
// two side by side), and it refuses what the real service refuses.

#include "shell/modAPI.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

struct PrintedText {
    int page = 1;
    double x = 0;
    double y = 0;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool keepLine = false;
};

class FakePrinter : public PrintingService {
public:
    // Page size in units, and the font size the printer holds until the job sets one.
    int pageWidth = 8000;
    int pageHeight = 12000;
    double fontSize = 10;
    // The width of every character and the height of a line at a given size; both scale with the
    // size unless a test chooses otherwise. At 12 points a line holds 78.7 characters and the page
    // 59.9 lines.
    std::function<double(double)> charWidth = [](double points) { return points * 8.47; };
    std::function<double(double)> lineHeight = [](double points) { return points * 16.7; };

    // Faults a test can switch on; a size of 0 or less makes the printer fail, as a real one does.
    bool failed = false;    // Failed() reports true
    bool refuseEnd = false; // EndDoc() fails

    // What the job did.
    std::vector<PrintedText> printed;
    std::vector<QString> fontNames; // every name set, in order
    std::vector<double> fontSizes;  // every size set, in order
    int page = 1;
    int newPages = 0;  // asked for by the program
    int autoPages = 0; // started by the printer itself when text ran below the page
    int copies = 0;
    bool ended = false;
    bool killed = false;
    int refusedEnds = 0; // EndDoc() after the document was ended or cancelled

    // The sheets that come out: up to the last page holding any text, as empty pages at the end of
    // a document add no sheet.
    int sheets() const {
        int last = 1;
        for (const PrintedText& item : printed)
            if (!item.text.isEmpty())
                last = std::max(last, item.page);
        return last;
    }

    // A printing service for the print dialog to hand out; this object keeps the record.
    std::unique_ptr<PrintingService> handle();

    // The ended lines in order: the texts of one line joined, each placed at its column.
    struct Line {
        int page;
        double y;
        double fontSize;
        QString text;
    };
    std::vector<Line> lines() const {
        std::vector<Line> result;
        QString current;
        for (const PrintedText& item : printed) {
            const double cw = charWidth(item.fontSize);
            const int column = static_cast<int>(std::lround(item.x / cw));
            if (current.size() < column)
                current += QString(column - current.size(), QLatin1Char(' '));
            current += item.text;
            if (!item.keepLine) {
                result.push_back({item.page, item.y, item.fontSize, current});
                current.clear();
            }
        }
        return result;
    }
    QStringList lineTexts() const {
        QStringList texts;
        for (const Line& line : lines())
            texts << line.text;
        return texts;
    }
    // The texts of the lines on one page.
    QStringList pageTexts(int pageNumber) const {
        QStringList texts;
        for (const Line& line : lines())
            if (line.page == pageNumber)
                texts << line.text;
        return texts;
    }

    int ScaleWidth() override { return pageWidth; }
    int ScaleHeight() override { return pageHeight; }
    double CurrentX() override { return m_x; }
    double CurrentY() override { return m_y; }
    void SetCurrentX(double x) override { m_x = x; }
    void SetCurrentY(double y) override { m_y = y; }
    void SetFontName(const QString& name) override {
        m_name = name;
        fontNames.push_back(name);
    }
    void SetFontSize(double points) override {
        fontSizes.push_back(points);
        if (points > 0)
            fontSize = points;
        else
            failed = true;
    }
    double FontSize() override { return fontSize; }
    double TextWidth(const QString& text) override { return text.size() * charWidth(fontSize); }
    double TextHeight(const QString&) override { return lineHeight(fontSize); }
    void Print(const QString& text, bool keepLine) override {
        // Like a real printer: a line that would run below the page goes on the next one.
        if (m_y > 0 && m_y + lineHeight(fontSize) > pageHeight) {
            startPage();
            ++autoPages;
        }
        // Once the document is ended or cancelled, nothing more reaches the paper.
        if (!ended && !killed)
            printed.push_back({page, m_x, m_y, text, m_name, fontSize, keepLine});
        if (keepLine) {
            m_x += TextWidth(text);
        } else {
            m_x = 0;
            m_y += lineHeight(fontSize);
        }
    }
    void NewPage() override {
        startPage();
        ++newPages;
    }
    void SetCopies(int count) override { copies = count; }
    bool EndDoc() override {
        if (ended || killed) {
            ++refusedEnds;
            return false;
        }
        if (refuseEnd || failed)
            return false;
        ended = true;
        return true;
    }
    void KillDoc() override { killed = true; }
    bool Failed() override { return failed; }

private:
    void startPage() {
        ++page;
        m_x = 0;
        m_y = 0;
    }

    double m_x = 0;
    double m_y = 0;
    QString m_name;
};

// Forwards every call to a FakePrinter that outlives the job.
class FakePrinterHandle : public PrintingService {
public:
    explicit FakePrinterHandle(FakePrinter& printer)
        : m_printer(printer) {}
    int ScaleWidth() override { return m_printer.ScaleWidth(); }
    int ScaleHeight() override { return m_printer.ScaleHeight(); }
    double CurrentX() override { return m_printer.CurrentX(); }
    double CurrentY() override { return m_printer.CurrentY(); }
    void SetCurrentX(double x) override { m_printer.SetCurrentX(x); }
    void SetCurrentY(double y) override { m_printer.SetCurrentY(y); }
    void SetFontName(const QString& name) override { m_printer.SetFontName(name); }
    void SetFontSize(double points) override { m_printer.SetFontSize(points); }
    double FontSize() override { return m_printer.FontSize(); }
    double TextWidth(const QString& text) override { return m_printer.TextWidth(text); }
    double TextHeight(const QString& text) override { return m_printer.TextHeight(text); }
    void Print(const QString& text, bool keepLine) override { m_printer.Print(text, keepLine); }
    void NewPage() override { m_printer.NewPage(); }
    void SetCopies(int copies) override { m_printer.SetCopies(copies); }
    bool EndDoc() override { return m_printer.EndDoc(); }
    void KillDoc() override { m_printer.KillDoc(); }
    bool Failed() override { return m_printer.Failed(); }

private:
    FakePrinter& m_printer;
};

inline std::unique_ptr<PrintingService> FakePrinter::handle() {
    return std::make_unique<FakePrinterHandle>(*this);
}
