// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtBrailleQueue.h"

#ifdef LEXOMIR_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {

// The job's name, which the virtual braille printer also uses for its file.
const char* const kJobTitle = "Lexomir puzzle";

} // namespace

// Any one of the three signs is enough. The formats must match exactly, while the device address
// need only begin with the scheme.
bool QtBrailleQueue::IsBrailleQueue(const QStringList& documentFormats, const QString& deviceUri) {
    // Every braille driver of the printing system takes braille-ready text, paged or not; no other
    // printer does.
    return documentFormats.contains(QStringLiteral("application/vnd.cups-brf")) ||
           documentFormats.contains(QStringLiteral("application/vnd.cups-paged-brf")) ||
           deviceUri.startsWith(QStringLiteral("cups-brf:"));
}

#ifdef LEXOMIR_HAVE_CUPS

std::unique_ptr<QtBrailleQueue> QtBrailleQueue::Find(const QString& printerName) {
    // "Embosser/draft" gives "Embosser": an instance is a set of saved options, not a queue the
    // server knows by that name.
    const QString queue = printerName.section(QLatin1Char('/'), 0, 0);
    if (queue.isEmpty())
        return nullptr;

    char uri[HTTP_MAX_URI];
    // The queue name is percent-encoded here, so one with a space or an accent still makes a valid
    // URI.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"document-format-supported", "device-uri"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
    // cupsDoRequest() frees the request, even when it fails; only the response is left to delete.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return nullptr;

    QStringList formats;
    if (ipp_attribute_t* attr = ippFindAttribute(response, "document-format-supported", IPP_TAG_MIMETYPE)) {
        for (int i = 0; i < ippGetCount(attr); ++i)
            formats << QString::fromUtf8(ippGetString(attr, i, nullptr));
    }
    QString deviceUri;
    if (ipp_attribute_t* attr = ippFindAttribute(response, "device-uri", IPP_TAG_URI))
        deviceUri = QString::fromUtf8(ippGetString(attr, 0, nullptr));
    // The successful status codes run from 0 to this one, and errors lie above. The strings were
    // copied into Qt's own, as those of the response go with it.
    const bool ok = ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
    ippDelete(response);

    if (!ok || !IsBrailleQueue(formats, deviceUri))
        return nullptr;
    return std::unique_ptr<QtBrailleQueue>(new QtBrailleQueue(queue));
}

bool QtBrailleQueue::Send(const QByteArray& brf, int copies) {
    const QByteArray queue = m_queue.toUtf8();
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // cupsAddOption() copies the name and value, so the temporary number text may go at once.
    if (copies > 1)
        optionCount = cupsAddOption("copies", QByteArray::number(copies).constData(), optionCount, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), kJobTitle, optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job <= 0)
        return false;

    // Raw: the bytes reach the device as they are, pages and all.
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, kJobTitle, CUPS_FORMAT_RAW, 1) ==
                HTTP_STATUS_CONTINUE;
    if (sent)
        sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, brf.constData(), static_cast<size_t>(brf.size())) ==
               HTTP_STATUS_CONTINUE;
    // Asked even after a failed write, since it ends the document's request and reads the server's
    // answer. Bytes written without error can still be refused here.
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
    if (!sent || !finished) {
        // The job already exists on the server by now; cancelling keeps an incomplete one from
        // staying in the queue.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return false;
    }
    return true;
}

#else

// No printing system to ask: every printer is drawn on as before.
std::unique_ptr<QtBrailleQueue> QtBrailleQueue::Find(const QString&) {
    return nullptr;
}

// Find() hands out no object in this build and the constructor is private; the body is there
// because the base class's method is overridden.
bool QtBrailleQueue::Send(const QByteArray&, int) {
    return false;
}

#endif
