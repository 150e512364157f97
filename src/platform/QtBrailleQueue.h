// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QString>
#include <QStringList>

#include <memory>

// Braille queues of the printing system (CUPS): a queue that takes braille-ready files, or whose
// device is the virtual braille printer, gets the .brf bytes as a raw job, so that no filter
// re-translates or re-pages them.
class QtBrailleQueue : public modAPI::BrailleQueue {
public:
    // The braille queue behind a printer name of the print dialog ("queue" or "queue/instance"),
    // or nothing when it is another kind of printer or there is no printing system to ask.
    static std::unique_ptr<QtBrailleQueue> Find(const QString& printerName);

    // Whether a queue's attributes make it a braille queue.
    static bool IsBrailleQueue(const QStringList& documentFormats, const QString& deviceUri);

    bool Send(const QByteArray& brf, int copies) override;

private:
    explicit QtBrailleQueue(QString queue)
        : m_queue(std::move(queue)) {}
    QString m_queue;
};
