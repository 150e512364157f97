// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QFont>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPrinter;

// The printing service on a printer chosen in the print dialog (a PDF file included). Every text
// is measured in the printer's own font metrics and kept until the end of the document, so that
// cancelling the document really sends nothing: the printer sees the job only when it ends.
class QtPrintingService : public PrintingService {
public:
    explicit QtPrintingService(std::unique_ptr<QPrinter> printer);
    ~QtPrintingService() override;

    int ScaleWidth() override;
    int ScaleHeight() override;
    double CurrentX() override { return m_x; }
    double CurrentY() override { return m_y; }
    void SetCurrentX(double x) override { m_x = x; }
    void SetCurrentY(double y) override { m_y = y; }
    void SetFontName(const QString& name) override;
    void SetFontSize(double points) override;
    double FontSize() override;
    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    void Print(const QString& text, bool keepLine) override;
    void NewPage() override;
    void SetCopies(int copies) override;
    bool EndDoc() override;
    void KillDoc() override;
    bool Failed() override;
    QString OutputFile() override;
    QString PrinterName() override;
    QStringList SetFontFor(const QStringList& letters) override;

private:
    struct Text {
        QPointF position; // top left of the text
        QFont font;
        QString text;
    };

    QFontMetricsF metrics() const;
    void startPage();
    bool endToFile();
    void drawPages(QPainter& painter, const std::function<bool()>& newPage);

    std::unique_ptr<QPrinter> m_printer;
    QFont m_font;
    std::vector<std::vector<Text>> m_pages;
    double m_x = 0;
    double m_y = 0;
    bool m_failed = false;
    bool m_finished = false; // ended or cancelled: nothing more goes to the printer
};
