#include "files/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace files {
namespace {

bool refuse(QString* refusal, const QString& text) {
    if (refusal)
        *refusal = text;
    return false;
}

} // namespace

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
            return refuse(refusal, QStringLiteral("a link that leads to no file"));
        target = QFile::decodeName(resolved);
        std::free(resolved);
    }
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        const QString what = S_ISDIR(old.st_mode)    ? QStringLiteral("a folder, not a file")
                             : S_ISFIFO(old.st_mode) ? QStringLiteral("a pipe, not a file")
                             : S_ISSOCK(old.st_mode) ? QStringLiteral("a socket, not a file")
                                                     : QStringLiteral("a device, not a file");
        return refuse(refusal, what);
    }
#else
    const QFileInfo named(path);
    if (named.isSymLink()) {
        target = named.canonicalFilePath();
        if (target.isEmpty())
            return refuse(refusal, QStringLiteral("a link that leads to no file"));
    }
    const QFileInfo oldInfo(target);
    const bool replacing = oldInfo.exists();
    if (replacing && !oldInfo.isFile())
        return refuse(refusal, oldInfo.isDir() ? QStringLiteral("a folder, not a file")
                                               : QStringLiteral("a device, not a file"));
    // The User flags say what this user may do; set back, they would make a read-only file writable.
    const QFileDevice::Permissions permissions =
        oldInfo.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
#endif

    // Unbuffered, so a full disk shows in write() itself and the old file is never replaced.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
#ifdef Q_OS_UNIX
    // The new file is a new inode: it takes the old one's owner and group where this process may
    // give them (the group alone when the owner cannot be kept), then its mode, which a change of
    // owner would have cut the set-id bits from.
    if (replacing) {
        const int fd = file.handle();
        const bool owned = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        const bool moded = ::fchmod(fd, old.st_mode & 07777) == 0;
        (void)owned;
        (void)moded;
    }
    return file.commit();
#else
    if (!file.commit())
        return false;
    if (replacing)
        QFile::setPermissions(target, permissions);
    return true;
#endif
}

} // namespace files
