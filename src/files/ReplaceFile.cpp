// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReplaceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace files {
namespace {

bool refuse(QString* refusal, const QString& text) {
    if (refusal)
        *refusal = text;
    return false;
}

#ifdef Q_OS_UNIX
QString notAFile(mode_t mode) {
    return S_ISDIR(mode)    ? QCoreApplication::translate("ReplaceFile", "a folder, not a file")
           : S_ISFIFO(mode) ? QCoreApplication::translate("ReplaceFile", "a pipe, not a file")
           : S_ISSOCK(mode) ? QCoreApplication::translate("ReplaceFile", "a socket, not a file")
                            : QCoreApplication::translate("ReplaceFile", "a device, not a file");
}

// The longest file name folder allows.
long longestNameIn(const QByteArray& folder) {
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : 255;
}

QString nameTooLong(long longest) {
    const int bytes = static_cast<int>(longest);
    return QCoreApplication::translate("ReplaceFile", "a name longer than its folder allows (%n bytes)",
                                       nullptr, bytes);
}

// Writes bytes to a new file beside target, under a short name of its own (so a target of the
// longest name a folder allows can be written too), and renames it to target once it is whole. The
// new file takes old's owner, group and mode where this process may give them: the group alone
// when the owner cannot be kept, then the mode, which a change of owner would have cut the set-id
// bits from.
bool writeInPlaceOf(const QByteArray& target, const QByteArray& bytes, const struct stat* old,
                    QString* refusal) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const long longest = longestNameIn(folder);
    if (target.size() - slash - 1 > longest)
        return refuse(refusal, nameTooLong(longest));
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary =
            folder + "/.lexomir-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool written = true;
    for (qsizetype at = 0; written && at < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
        if (wrote > 0)
            at += wrote;
        else if (wrote < 0 && errno == EINTR)
            continue;
        else
            written = false;
    }
    if (written && old) {
        const bool owned = ::fchown(fd, old->st_uid, old->st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0;
        const bool moded = ::fchmod(fd, old->st_mode & 07777) == 0;
        (void)owned;
        (void)moded;
    }
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        const bool tooLong = written && errno == ENAMETOOLONG;
        ::unlink(temporary.constData());
        return tooLong ? refuse(refusal, nameTooLong(longest)) : false;
    }
    return true;
}
#endif

} // namespace

bool CanReplaceFile(const QString& path, QString* refusal) {
    if (refusal)
        refusal->clear();
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return refuse(refusal, QCoreApplication::translate("ReplaceFile", "a link that leads to no file"));
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
#ifdef Q_OS_UNIX
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0 && !S_ISREG(old.st_mode))
        return refuse(refusal, notAFile(old.st_mode));
    const QByteArray folderName = QFile::encodeName(folder);
    const long longestName = longestNameIn(folderName);
    if (QFile::encodeName(targetInfo.fileName()).size() > longestName)
        return false;
    return ::access(folderName.constData(), W_OK | X_OK) == 0;
#else
    if (targetInfo.exists() && !targetInfo.isFile())
        return refuse(refusal, targetInfo.isDir()
                                   ? QCoreApplication::translate("ReplaceFile", "a folder, not a file")
                                   : QCoreApplication::translate("ReplaceFile", "a device, not a file"));
    const QFileInfo folderInfo(folder);
    return targetInfo.fileName().size() <= 255 && folderInfo.isDir() && folderInfo.isWritable();
#endif
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* refusal) {
    if (refusal)
        refusal->clear();
    // A link is followed, so the link stays and the file it leads to is replaced; a link that
    // leads nowhere (missing, or round in a loop) has no file to replace.
    QString target = path;
#ifdef Q_OS_UNIX
    const QByteArray named = QFile::encodeName(path);
    struct stat old {};
    if (::lstat(named.constData(), &old) == 0 && S_ISLNK(old.st_mode)) {
        char* resolved = ::realpath(named.constData(), nullptr);
        if (!resolved)
            return refuse(refusal,
                          QCoreApplication::translate("ReplaceFile", "a link that leads to no file"));
        target = QFile::decodeName(resolved);
        std::free(resolved);
    }
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return refuse(refusal, notAFile(old.st_mode));
#else
    const QFileInfo named(path);
    if (named.isSymLink()) {
        target = named.canonicalFilePath();
        if (target.isEmpty())
            return refuse(refusal,
                          QCoreApplication::translate("ReplaceFile", "a link that leads to no file"));
    }
    const QFileInfo oldInfo(target);
    const bool replacing = oldInfo.exists();
    if (replacing && !oldInfo.isFile())
        return refuse(refusal, oldInfo.isDir()
                                   ? QCoreApplication::translate("ReplaceFile", "a folder, not a file")
                                   : QCoreApplication::translate("ReplaceFile", "a device, not a file"));
    // The User flags say what this user may do; set back, they would make a read-only file writable.
    const QFileDevice::Permissions permissions =
        oldInfo.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
#endif

#ifdef Q_OS_UNIX
    return writeInPlaceOf(QFile::encodeName(target), bytes, replacing ? &old : nullptr, refusal);
#else
    // Unbuffered, so a full disk shows in write() itself and the old file is never replaced.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit())
        return false;
    if (replacing)
        QFile::setPermissions(target, permissions);
    return true;
#endif
}

bool ReplaceOwnFile(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    const QByteArray named = QFile::encodeName(path);
    struct stat old {};
    if (::lstat(named.constData(), &old) == 0 && S_ISDIR(old.st_mode))
        return false;
    // rename takes the name's place itself: a link or a pipe there is replaced, not opened.
    return writeInPlaceOf(named, bytes, nullptr, nullptr);
#else
    if (QFileInfo(path).isDir())
        return false;
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
#endif
}

} // namespace files
