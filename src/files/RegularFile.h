// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a file the player may have put anything under: the file is opened once, and what is
// checked (a regular file, its size) is the very file that is then read, never a name looked up
// again; a pipe or a device put there in between is refused, not waited on.

#include <QByteArray>
#include <QString>

namespace files {

enum class ReadOutcome { Read, NotAFile, TooLarge, Unreadable };

// Whether a link at the path is followed to its file, or is refused as not being the file itself.
enum class Links { Follow, Refuse };

struct FileBytes {
    ReadOutcome outcome = ReadOutcome::Unreadable;
    QByteArray bytes; // the whole file, when read
};

// The bytes of path when it is (or a link leads to) a regular file of at most maxBytes. A pipe,
// a device or a folder is NotAFile without a read that could block; a file that grows past
// maxBytes while it is read is TooLarge. With Links::Refuse, a link is NotAFile too.
FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, Links links = Links::Follow);

// The bytes the system names path by. A file whose name is not valid UTF-8 is listed under a
// readable form of its name (RememberNativePath); it is still opened and removed under its own
// bytes. Any other path is encoded as usual.
QByteArray NativePath(const QString& path);
void RememberNativePath(const QString& path, const QByteArray& nativePath);

// A path for the folder the system names by these bytes, that every file operation reaches it by.
// Bytes that are not UTF-8 (a folder named on an older system) would be lost in decoding and lead
// to another folder: that folder is made when it is not there, kept open for the program's life and
// reached through the system's name for the open folder. Empty when it cannot be had.
QString FolderPathOf(const QByteArray& folder);

// Removes the file at path (reached as NativePath gives it).
bool RemoveFile(const QString& path);

} // namespace files
