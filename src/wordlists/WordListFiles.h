// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The word list files: one list per "<name>.wds" file in the program's own folder, one word per
// line, every line ended by CR LF. Every operation opens, works and closes before it returns,
// and tells its caller whether it worked; what the player is told is the window's business.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace wordlists {

inline const QString kExtension = QStringLiteral(".wds");

// A list file larger than this is not read: no list of words comes near it, and reading a huge
// file would hold up the chooser every time it opens.
inline constexpr qint64 kMaxListBytes = 1024 * 1024;

// How a list file is written: in Windows-1252 or UTF-8 (as its text needs), or in UTF-16 or UTF-32
// with a byte-order mark (what Windows Notepad saves as "Unicode"), little- or big-endian. A list
// read in one is saved back in it.
enum class ListEncoding { Cp1252OrUtf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// Why a list file could not be read.
enum class ReadProblem { None, Unreadable, TooLarge };

// folder + separator + name + ".wds".
QString WordListPath(const QString& folder, const QString& name);

// The list name a file name stands for: the file name less its last four characters.
QString ListNameOf(const QString& fileName);

// The file names (no folder) of the folder's "*.wds" regular files (or links to one), matched and
// ordered ignoring case.
QStringList ListWordLists(const QString& folder);

// The number of lines of folder/fileName; nothing when the file cannot be read or is too large.
std::optional<std::int32_t> CountWords(const QString& folder, const QString& fileName);

// The file's lines in order: a line ends at CR LF, a lone LF or a lone CR, a last line without an
// end is a line, nothing is trimmed or skipped. Nothing when the file is not a regular file, cannot
// be read or is larger than kMaxListBytes; problem, when given, says which; encoding, when given,
// how the file is written.
std::optional<QStringList> ReadWordLines(const QString& path, ReadProblem* problem = nullptr,
                                         ListEncoding* encoding = nullptr);

// The file's comma-separated fields in order (blanks before a field skipped, a field in double
// quotes runs to the next quote and may hold commas).
std::optional<QStringList> ReadWordFields(const QString& path);

// A list file as the editor opens it: its lines, how it is written and its very bytes, so that a
// list saved unchanged is written back byte for byte.
struct ListFile {
    QStringList lines;
    ListEncoding encoding = ListEncoding::Cp1252OrUtf8;
    QByteArray bytes;
};
std::optional<ListFile> ReadListFile(const QString& path, ReadProblem* problem = nullptr);

// Why the editor may not save a list of these bytes, for the player; empty when it may. A list whose
// bytes do not read as its encoding (UTF-16 or UTF-32 broken part way), or that has no mark and is
// not plain text (a NUL byte or another control character: UTF-16 without its mark, say), would be
// changed by a save that did not mean to change it. Such a list is still played.
QString WhyListCannotBeEdited(const QByteArray& bytes);

// The bytes of a list of these words, one line each ended by CR LF, in that encoding.
QByteArray WordListBytes(const QStringList& words, ListEncoding encoding = ListEncoding::Cp1252OrUtf8);

// Creates or replaces the list's file with these bytes, as WriteWordList does.
bool WriteWordListBytes(const QString& folder, const QString& name, const QByteArray& bytes,
                        QString* refusal = nullptr);

// Creates or replaces the list's file with one line per word. The old file is replaced only once
// the new content is completely written, so a failed save leaves it whole.
// refusal, when given, says why a path that is not a regular file was left alone.
bool WriteWordList(const QString& folder, const QString& name, const QStringList& words,
                   QString* refusal = nullptr, ListEncoding encoding = ListEncoding::Cp1252OrUtf8);

// Removes the list's file.
bool DeleteWordList(const QString& folder, const QString& name);

// The path of a file exactly as ListWordLists named it, so a list made outside the program
// (PETS.WDS, a name holding "-") is reached as the very file that was listed.
QString WordListFilePath(const QString& folder, const QString& fileName);

// Removes the file exactly as ListWordLists named it.
bool DeleteWordListFile(const QString& folder, const QString& fileName);

// The bytes a list is stored as, and the text those bytes stand for. A file beginning with a UTF-32
// byte-order mark is UTF-32 of that order, one beginning with a UTF-16 mark UTF-16 (the mark taken
// off). Any other file is UTF-8 when its
// bytes are valid UTF-8 with at least one non-ASCII byte, otherwise each line is UTF-8 when it is
// valid UTF-8 and Windows-1252 (one byte, one character) when not; a UTF-8 byte-order mark at its
// start is dropped. encoding, when given, says which it is. Writing in Cp1252OrUtf8 uses
// Windows-1252 when every character fits and those bytes read back as the same text, UTF-8
// otherwise; in UTF-16 or UTF-32, the mark and then the text. Reading a list back always gives the text that
// was written.
QString DecodeListText(const QByteArray& bytes, ListEncoding* encoding = nullptr);
QByteArray EncodeListText(const QString& text, ListEncoding encoding = ListEncoding::Cp1252OrUtf8);
// The text's lines, as ReadWordLines splits them, and their number.
QStringList SplitLines(const QString& text);
qsizetype CountLines(const QString& text);

} // namespace wordlists
