// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {
namespace {

FileBytes outcome(ReadOutcome why) {
    return FileBytes{why, {}};
}

// Reads in pieces up to one byte past the bound, so a file that grew since its size was taken is
// caught too; expected, the size it had, sizes the first read.
FileBytes readBounded(QFile& file, qint64 expected, qint64 maxBytes) {
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const qint64 left = expected + 1 - bytes.size();
        const qint64 want = std::min(left > 0 ? std::min(left, kPiece) : kPiece, maxBytes + 1 - bytes.size());
        const QByteArray piece = file.read(want);
        if (file.error() != QFileDevice::NoError)
            return outcome(ReadOutcome::Unreadable);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > maxBytes)
        return outcome(ReadOutcome::TooLarge);
    return FileBytes{ReadOutcome::Read, bytes};
}

QHash<QString, QByteArray>& nativePaths() {
    static QHash<QString, QByteArray> paths;
    return paths;
}

} // namespace

QByteArray NativePath(const QString& path) {
    const auto known = nativePaths().constFind(path);
    return known != nativePaths().cend() ? *known : QFile::encodeName(path);
}

void RememberNativePath(const QString& path, const QByteArray& nativePath) {
    nativePaths().insert(path, nativePath);
}

QString FolderPathOf(const QByteArray& folder) {
    const QString decoded = QFile::decodeName(folder);
#ifdef Q_OS_UNIX
    if (QFile::encodeName(decoded) == folder)
        return decoded;
    // Made a step at a time, as mkdir -p would, each step by its own bytes.
    for (qsizetype slash = folder.indexOf('/', 1); slash > 0; slash = folder.indexOf('/', slash + 1))
        ::mkdir(folder.left(slash).constData(), 0700);
    ::mkdir(folder.constData(), 0700);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    // Open for as long as the program runs, so the name below stays valid.
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
#else
    return decoded;
#endif
}

bool RemoveFile(const QString& path) {
#ifdef Q_OS_UNIX
    return ::unlink(NativePath(path).constData()) == 0;
#else
    return QFile::remove(path);
#endif
}

FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, Links links) {
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int fd =
        ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noFollow);
    if (fd < 0)
        return outcome(errno == ELOOP && noFollow ? ReadOutcome::NotAFile : ReadOutcome::Unreadable);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return outcome(ReadOutcome::Unreadable);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return outcome(ReadOutcome::NotAFile);
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return outcome(ReadOutcome::TooLarge);
    }
    // A regular file never blocks a read; the flag is cleared all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return outcome(ReadOutcome::Unreadable);
    }
    return readBounded(file, st.st_size, maxBytes);
#else
    // Windows has no pipe under an ordinary name: the file opened is looked at through its handle.
    QFile file(path);
    if (links == Links::Refuse && QFileInfo(path).isSymLink())
        return outcome(ReadOutcome::NotAFile);
    if (!QFileInfo(path).isFile())
        return outcome(QFileInfo::exists(path) ? ReadOutcome::NotAFile : ReadOutcome::Unreadable);
    if (!file.open(QIODevice::ReadOnly))
        return outcome(ReadOutcome::Unreadable);
    if (file.isSequential())
        return outcome(ReadOutcome::NotAFile);
    if (file.size() > maxBytes)
        return outcome(ReadOutcome::TooLarge);
    return readBounded(file, file.size(), maxBytes);
#endif
}

} // namespace files
