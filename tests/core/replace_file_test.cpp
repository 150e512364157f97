// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReplaceFile.h"
#include "platform/HostServices.h"

#include "support/DeviceNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ReplaceFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QByteArray encoded(const QString& name) const { return QFile::encodeName(path(name)); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    struct stat statOf(const QString& name) const {
        struct stat st {};
        EXPECT_EQ(::lstat(encoded(name).constData(), &st), 0) << name.toStdString();
        return st;
    }

    QTemporaryDir folder;
};

// What is not a regular file is never replaced, and the refusal says what it is; a pipe is not
// even opened (which would block), a folder is not emptied, a link leading nowhere is kept.
TEST_F(ReplaceFileTest, RefusesWhatIsNotARegularFile) {
    ASSERT_EQ(::mkfifo(encoded("pipe").constData(), 0644), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::link(path("loop-b"), path("loop-a")));
    ASSERT_TRUE(QFile::link(path("loop-a"), path("loop-b")));
    ASSERT_TRUE(QFile::link(path("nothing"), path("dangling")));
    ASSERT_TRUE(QFile::link(path("pipe"), path("to-pipe")));
    // The device is one of this test's own: a slip that replaced it harms nothing of the machine.
    const bool device = MakeDeviceNode(path("device"));
    if (device)
        ASSERT_TRUE(QFile::link(path("device"), path("to-device")));
    else
        std::puts("not root: no device of its own can be made, so the pipe and the socket stand for it");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = encoded("socket");
    ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case {
        const char* name;
        const char* refusal;
        mode_t type; // what stays at the name
    } const cases[] = {
        {"pipe", "a pipe, not a file", S_IFIFO},
        {"folder", "a folder, not a file", S_IFDIR},
        {"socket", "a socket, not a file", S_IFSOCK},
        {"loop-a", "a link that leads to no file", S_IFLNK},
        {"dangling", "a link that leads to no file", S_IFLNK},
        {"to-pipe", "a pipe, not a file", S_IFLNK},
        {"device", "a device, not a file", S_IFCHR},
        {"to-device", "a device, not a file", S_IFLNK},
    };
    for (const auto& c : cases) {
        if (!device && QByteArray(c.name).endsWith("device"))
            continue;
        SCOPED_TRACE(c.name);
        QString refusal;
        EXPECT_FALSE(files::ReplaceFile(path(c.name), "new", &refusal));
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(statOf(c.name).st_mode & S_IFMT, c.type);
    }
    ::close(sock);
    EXPECT_FALSE(QFile::exists(path("nothing")));
    EXPECT_TRUE(QDir(path("folder")).isEmpty());
    if (device) {
        EXPECT_TRUE(S_ISCHR(statOf("device").st_mode));
    }
    // Nothing was left beside them either.
    QStringList expected{"dangling", "folder", "loop-a", "loop-b", "pipe", "socket", "to-pipe"};
    if (device)
        expected << "device"
                 << "to-device";
    expected.sort();
    EXPECT_EQ(
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        expected);

    // An ordinary failure is no refusal.
    QString refusal = "stale";
    EXPECT_FALSE(files::ReplaceFile(path("missing/file"), "new", &refusal));
    EXPECT_TRUE(refusal.isEmpty());
}

// A link to a file stays a link, and the file it leads to gets the new bytes.
TEST_F(ReplaceFileTest, FollowsALinkToAFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("real"));
    write("real/notes.txt", "old");
    ASSERT_TRUE(QFile::link(path("real/notes.txt"), path("first")));
    ASSERT_TRUE(QFile::link(path("first"), path("second")));
    ASSERT_TRUE(files::ReplaceFile(path("second"), "new"));
    EXPECT_EQ(read("real/notes.txt"), "new");
    EXPECT_TRUE(S_ISLNK(statOf("second").st_mode));
    EXPECT_TRUE(S_ISLNK(statOf("first").st_mode));
    EXPECT_EQ(QFileInfo(path("second")).symLinkTarget(), path("first"));
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files), QStringList{"notes.txt"});
}

// The replaced file keeps its owner, group and whole mode, set-id and sticky bits included; a file
// of another owner only where the process may give it (as root). A file its owner may not write
// is replaced only by root; anyone else's save fails and leaves it as it was.
TEST_F(ReplaceFileTest, KeepsOwnerGroupAndMode) {
    const bool root = ::geteuid() == 0;
    for (const mode_t mode : {mode_t(0640), mode_t(0444), mode_t(04755), mode_t(02750), mode_t(01600)}) {
        SCOPED_TRACE(mode);
        write("file", "old");
        ASSERT_EQ(::chmod(encoded("file").constData(), mode), 0);
        const bool writable = root || (mode & S_IWUSR);
        EXPECT_EQ(files::ReplaceFile(path("file"), "new"), writable);
        EXPECT_EQ(read("file"), writable ? "new" : "old");
        EXPECT_EQ(statOf("file").st_mode & 07777, mode);
        QFile::remove(path("file"));
    }
    if (!root)
        GTEST_SKIP() << "giving a file to another owner needs root";
    write("theirs", "old");
    ASSERT_EQ(::chown(encoded("theirs").constData(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(encoded("theirs").constData(), 06750), 0);
    ASSERT_TRUE(files::ReplaceFile(path("theirs"), "new"));
    const struct stat after = statOf("theirs");
    EXPECT_EQ(after.st_uid, 4321u);
    EXPECT_EQ(after.st_gid, 8765u);
    EXPECT_EQ(after.st_mode & 07777, 06750u);
}

// A save is a new file under the name: another hard link to the old one keeps the old bytes (the
// README says so), and the saved name holds the new ones.
TEST_F(ReplaceFileTest, AHardLinkKeepsTheOldContent) {
    write("file", "old");
    ASSERT_EQ(::link(encoded("file").constData(), encoded("other").constData()), 0);
    ASSERT_TRUE(files::ReplaceFile(path("file"), "new"));
    EXPECT_EQ(read("file"), "new");
    EXPECT_EQ(read("other"), "old");
    EXPECT_EQ(statOf("other").st_nlink, 1u);
}

} // namespace

// Past a file-size limit (ulimit -f) a save fails as on a full disk: the game lives on to say so.
TEST_F(ReplaceFileTest, AFileSizeLimitFailsTheWriteAndEndsNothing) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("limited.txt"));
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        IgnoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(3);
        _exit(files::ReplaceFile(path, QByteArray(4096, 'x')) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write failed, and said so";
    EXPECT_FALSE(QFileInfo::exists(path));
}
