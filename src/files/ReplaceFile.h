// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files the program writes are replaced whole or not at all, and only when they are files.

#include <QByteArray>
#include <QString>

namespace files {

// Writes bytes to a temporary file beside path and renames it over path only once complete, so a
// failure leaves an old file whole. A path that exists and is not a regular file (a folder, a
// device, a pipe, a socket, a link leading to none) is never replaced: false, and refusal, when
// given, says what it is ("a pipe, not a file"), or that the name is longer than its folder allows; it
// stays empty for any other failure. The new file is written under a short name of its own beside
// path, so the longest name a folder allows can be written too. A link to a regular
// file stays a link: its file is replaced. Where the process may, the replaced file keeps its owner, group
// and mode, set-id bits included. A file with more than one hard link is replaced by a new one under this
// path; its other names keep the old content.
bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* refusal = nullptr);

// Writes bytes to a new regular file that takes path's place once complete, whatever stood under
// the name but a folder: a link is replaced itself and what it leads to is never opened, nor is a
// pipe or a device that stood there. For a file of the program's own that nothing else may name.
bool ReplaceOwnFile(const QString& path, const QByteArray& bytes);

// Whether ReplaceFile(path) has what it needs, looked at before anything is written: no file of
// another kind under the name (refusal says what is there, as ReplaceFile's does), a name no longer
// than its folder allows, a folder that is there and may be written to. It cannot foresee a full
// disk.
bool CanReplaceFile(const QString& path, QString* refusal = nullptr);

} // namespace files
