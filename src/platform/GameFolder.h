// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the game keeps the word lists and sounds it reads and the lists the player makes.
// A portable game (the build folder, a copied folder) keeps them beside its program. An installed
// game may not write where it is installed: it keeps them in the player's own data folder, which it
// gives the stock lists and sounds it lacks from the installed ones each time it starts.

#include "shell/modAPI.h"

#include <QString>
#include <QStringList>

struct GameFolderPlace {
    QString folder;      // the game's folder
    QString stockFolder; // the installed stock files to seed it from; empty for a portable game
};

// The portable game's folder is its program's folder, when that is writable and has no installed
// stock files beside it; otherwise the game is installed and its folder is dataHome's "lexomir",
// seeded from the installed stock files, or from the program's folder when there are none.
GameFolderPlace ChooseGameFolder(const QString& programFolder, bool programFolderWritable,
                                 const QString& stockFolder, const QString& dataHome);

// The player's data folder: xdgDataHome when it is an absolute path (a relative one is ignored, as
// the desktop's rules say), else home's ".local/share".
// Both are bytes, as the environment holds them: a folder's name need not be UTF-8.
QByteArray DataHomeFrom(const QByteArray& xdgDataHome, const QByteArray& home);

// The same for this process: $XDG_DATA_HOME and $HOME, or the user's home from the system's user
// list when HOME is empty (Qt would take the root folder), as a path that reaches that very folder
// whatever its bytes (files::FolderPathOf). On Windows, the user's AppData/Local.
QString PlayerDataHome();

// The player's settings folder, by the same rules: $XDG_CONFIG_HOME when absolute, else the home's
// ".config".
QString PlayerConfigHome();

// Whether this process may create files in folder, without writing anything to find out.
bool FolderIsWritable(const QString& folder);

// The hidden file in the game's folder naming the stock lists it has been given.
inline constexpr char kStockListsRecord[] = ".stock-lists";
// The largest record read: thousands of file names. A larger one is taken for no record.
inline constexpr qint64 kMaxStockListsRecordBytes = 1024 * 1024;

// The names a record's bytes hold, one a line, each once, in their order; empty lines are none.
QStringList StockListsIn(const QByteArray& record);

struct SeedOutcome {
    bool folderMade = false; // false: the game's folder is not there and could not be made
    QString folderError;     // why, when it could not
    QStringList notCopied;   // stock files that should have been copied and could not be
};

// Makes gameFolder when needed and copies into it what it lacks of the sounds (*.wav) and lists
// (*.wds) of stockFolder: every sound whose name is not there, and every stock list it has never been given
// (so a list the player deleted stays deleted). A stock sound still as it was copied is refreshed when
// the stock one changed (see StockSounds.h). A file of the player's, of the same name or not, is never
// replaced; every copy is written whole or not at all. Nothing is written to stockFolder. The record
// is written only when it gains a name, as a regular file of its own: whatever else stood under its
// name (a link, a pipe) is replaced, never written through, and a folder there is left alone.
SeedOutcome SeedGameFolder(const QString& stockFolder, const QString& gameFolder);

// Seeds an installed game's folder as the program starts and tells the player what could not be
// done; false when the folder cannot be had, and the program has to end. A portable game's folder
// is left as it is.
bool PrepareGameFolder(const GameFolderPlace& place, modAPI::Dialogs& dialogs);
