#include "files/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo old(path);
    const bool replacing = old.exists();
    // The User flags say what this user may do; set back, they would make a read-only file writable.
    const QFileDevice::Permissions permissions =
        old.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // Unbuffered, so a full disk shows in write() itself and the old file is never replaced.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit())
        return false;
    // The new file is a new inode: a read-only list would otherwise come back writable.
    if (replacing)
        QFile::setPermissions(path, permissions);
    return true;
}

} // namespace files
