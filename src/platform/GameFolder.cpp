// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameFolder.h"

#include "files/RegularFile.h"
#include "files/ReplaceFile.h"
#include "platform/StockSounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

bool IsStockList(const QString& name) {
    return name.endsWith(QStringLiteral(".wds"), Qt::CaseInsensitive);
}

bool IsStockSound(const QString& name) {
    return name.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive);
}

// No stock file the game reads is larger: neither a list nor a sound is read past 1 MiB.
constexpr qint64 kMaxStockFileBytes = 1024 * 1024;

// The names in the record, each once. Only a regular file of the record's own name is read, not a
// link nor a pipe, and only up to a size no record of file names comes near; anything else is no
// record, and the start goes on without it.
QStringList ReadRecord(const QString& path) {
    const files::FileBytes record =
        files::ReadRegularFile(path, kMaxStockListsRecordBytes, files::Links::Refuse);
    if (record.outcome != files::ReadOutcome::Read)
        return {};
    return StockListsIn(record.bytes);
}

bool WriteRecord(const QString& path, const QStringList& names) {
    QByteArray bytes;
    for (const QString& name : names)
        bytes += name.toUtf8() + '\n';
    return files::ReplaceOwnFile(path, bytes);
}

bool CopyWhole(const QString& from, const QString& to) {
    const files::FileBytes source = files::ReadRegularFile(from, kMaxStockFileBytes);
    if (source.outcome != files::ReadOutcome::Read)
        return false;
    return files::ReplaceFile(to, source.bytes);
}

} // namespace

QStringList StockListsIn(const QByteArray& record) {
    QStringList names;
    QSet<QString> seen;
    for (const QByteArray& line : record.split('\n')) {
        const QString name = QString::fromUtf8(line);
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

GameFolderPlace ChooseGameFolder(const QString& programFolder, bool programFolderWritable,
                                 const QString& stockFolder, const QString& dataHome) {
    const bool stockInstalled = QFileInfo(stockFolder).isDir();
    if (programFolderWritable && !stockInstalled)
        return {programFolder, QString()};
    // A portable game in a folder it may not write (another user's build, a read-only copy) takes
    // the lists and sounds beside it as its stock.
    return {QDir(dataHome).filePath(QStringLiteral("lexomir")), stockInstalled ? stockFolder : programFolder};
}

namespace {

// The path less its redundant separators and dots, its bytes otherwise as they are.
QByteArray CleanPath(const QByteArray& path) {
    return QDir::cleanPath(QString::fromLatin1(path)).toLatin1();
}

QByteArray XdgHomeFrom(const QByteArray& xdgHome, const QByteArray& home, const char* underHome) {
    if (!xdgHome.isEmpty() && xdgHome.startsWith('/'))
        return CleanPath(xdgHome);
#ifdef Q_OS_WIN
    if (!xdgHome.isEmpty() && QDir::isAbsolutePath(QString::fromLatin1(xdgHome)))
        return CleanPath(xdgHome);
#endif
    return CleanPath(home + underHome);
}

#ifndef Q_OS_WIN
// $HOME, or the user's home from the system's user list when HOME is empty (Qt would take the
// root folder).
QByteArray PlayerHome() {
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        const passwd* user = ::getpwuid(::getuid());
        if (user && user->pw_dir && *user->pw_dir)
            home = user->pw_dir;
    }
    if (home.isEmpty())
        home = QFile::encodeName(QDir::homePath());
    return home;
}
#endif

} // namespace

QByteArray DataHomeFrom(const QByteArray& xdgDataHome, const QByteArray& home) {
    return XdgHomeFrom(xdgDataHome, home, "/.local/share");
}

QString PlayerDataHome() {
#ifdef Q_OS_WIN
    // The user's own application data folder (AppData/Local).
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    return files::FolderPathOf(DataHomeFrom(qgetenv("XDG_DATA_HOME"), PlayerHome()));
#endif
}

QString PlayerConfigHome() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#else
    return files::FolderPathOf(XdgHomeFrom(qgetenv("XDG_CONFIG_HOME"), PlayerHome(), "/.config"));
#endif
}

bool FolderIsWritable(const QString& folder) {
#ifdef Q_OS_UNIX
    // access() also knows a read-only mount, which the permission bits do not show.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
#else
    return QFileInfo(folder).isWritable();
#endif
}

SeedOutcome SeedGameFolder(const QString& stockFolder, const QString& gameFolder) {
    SeedOutcome outcome;
    QDir game(gameFolder);
    if (!QDir().mkpath(gameFolder) || !QFileInfo(gameFolder).isDir()) {
        outcome.folderError = QFileInfo::exists(gameFolder)
                                  ? QCoreApplication::translate("GameFolder", "it is not a folder")
                                  : QCoreApplication::translate("GameFolder", "it could not be created");
        return outcome;
    }
    outcome.folderMade = true;

    const QString recordPath = game.filePath(QString::fromLatin1(kStockListsRecord));
    QStringList given = ReadRecord(recordPath);
    const QSet<QString> givenBefore(given.cbegin(), given.cend());

    StockSoundRecord sounds(gameFolder);
    // Hidden files too: the full stop's sound is "..wav".
    const QDir stock(stockFolder);
    const QStringList names = stock.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString from = stock.filePath(name);
        const bool list = IsStockList(name);
        if ((!list && !IsStockSound(name)) || !QFileInfo(from).isFile())
            continue;
        if (!list) {
            if (!sounds.bring(from, game.filePath(name)))
                outcome.notCopied << name;
            continue;
        }
        if (givenBefore.contains(name))
            continue;
        const QFileInfo to(game.filePath(name));
        const bool held = to.exists() || to.isSymLink();
        if (!held && !CopyWhole(from, to.filePath())) {
            outcome.notCopied << name;
            continue;
        }
        given << name;
    }
    sounds.save();
    // Should the record not be written, the lists are there all the same; a list the player then
    // deletes comes back once, at a later start.
    if (given.size() != givenBefore.size())
        WriteRecord(recordPath, given);
    return outcome;
}

bool PrepareGameFolder(const GameFolderPlace& place, modAPI::Dialogs& dialogs) {
    if (place.stockFolder.isEmpty())
        return true;
    const SeedOutcome outcome = SeedGameFolder(place.stockFolder, place.folder);
    const QString folder = QDir::toNativeSeparators(place.folder);
    if (!outcome.folderMade) {
        dialogs.MsgBox(
            QCoreApplication::translate(
                "GameFolder", "There was an error starting the program: the folder for your word "
                              "lists and sounds, %1, cannot be used (%2). The program will now exit.")
                .arg(folder, outcome.folderError),
            QCoreApplication::translate("GameFolder", "Error"), modAPI::Buttons::OK, modAPI::Answer::OK);
        return false;
    }
    if (!outcome.notCopied.isEmpty())
        dialogs.Message(QCoreApplication::translate(
                            "GameFolder",
                            "These stock files could not be copied into your folder for word lists "
                            "and sounds, %1: %2.")
                            .arg(folder, outcome.notCopied.join(QStringLiteral(", "))));
    return true;
}
