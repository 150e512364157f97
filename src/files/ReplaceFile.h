#pragma once

// Files the program writes are replaced whole or not at all.

#include <QByteArray>
#include <QString>

namespace files {

// Writes bytes to a temporary file beside path and renames it over path only once complete, so a
// failure leaves an old file whole; a replaced file keeps its permissions.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

} // namespace files
