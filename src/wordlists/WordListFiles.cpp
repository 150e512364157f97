// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/WordListFiles.h"

#include "files/RegularFile.h"
#include "files/ReplaceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace wordlists {
namespace {

// Windows-1252 at bytes 0x80 to 0x9F; the five bytes it leaves undefined keep their own code.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> toCp1252(QChar ch) {
    const char16_t code = ch.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

const QByteArray kUtf16LeBom = QByteArrayLiteral("\xFF\xFE");
const QByteArray kUtf16BeBom = QByteArrayLiteral("\xFE\xFF");
// Tested before UTF-16's: the little-endian mark begins with UTF-16's.
const QByteArray kUtf32LeBom = QByteArrayLiteral("\xFF\xFE\x00\x00");
const QByteArray kUtf32BeBom = QByteArrayLiteral("\x00\x00\xFE\xFF");

// The encoding a byte-order mark at the start of the bytes names; nothing without one of UTF-16
// or UTF-32.
std::optional<ListEncoding> markedEncoding(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf32LeBom))
        return ListEncoding::Utf32LE;
    if (bytes.startsWith(kUtf32BeBom))
        return ListEncoding::Utf32BE;
    if (bytes.startsWith(kUtf16LeBom))
        return ListEncoding::Utf16LE;
    if (bytes.startsWith(kUtf16BeBom))
        return ListEncoding::Utf16BE;
    return std::nullopt;
}

QStringDecoder::Encoding decoderFor(ListEncoding encoding) {
    switch (encoding) {
    case ListEncoding::Utf16LE:
        return QStringDecoder::Utf16LE;
    case ListEncoding::Utf16BE:
        return QStringDecoder::Utf16BE;
    case ListEncoding::Utf32LE:
        return QStringDecoder::Utf32LE;
    case ListEncoding::Utf32BE:
        return QStringDecoder::Utf32BE;
    case ListEncoding::Cp1252OrUtf8:
        break;
    }
    return QStringDecoder::Utf8;
}

// UTF-32 after its mark; a unit that is no character, and bytes short of a whole unit at the end,
// read as U+FFFD (Qt's decoder would make halves of characters of them).
QString utf32(const QByteArray& bytes, bool littleEndian) {
    QString text;
    text.reserve((bytes.size() - 4) / 4 + 1);
    for (qsizetype at = 4; at < bytes.size(); at += 4) {
        if (bytes.size() - at < 4) {
            text += QChar(QChar::ReplacementCharacter);
            break;
        }
        const char* unit = bytes.constData() + at;
        const char32_t code = littleEndian ? qFromLittleEndian<quint32>(unit) : qFromBigEndian<quint32>(unit);
        const bool character = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        text += QString::fromUcs4(character ? &code : U"\uFFFD", 1);
    }
    return text;
}

// Control characters no list of words holds, but UTF-16 without its mark and binary files do.
bool isPlainText(const QByteArray& bytes) {
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code == 0x7F)
            return false;
    }
    return true;
}

QString cp1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += (code >= 0x80 && code < 0xA0) ? QChar(kCp1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

// The bytes as UTF-8, when they are valid UTF-8; a byte-order mark in them is a character.
std::optional<QString> utf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isAscii(const QByteArray& bytes) {
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

// Only regular files are read, and only up to the size a list can sensibly have: a pipe would
// block the game for good, and a device or a huge file would eat its memory.
std::optional<QByteArray> readAll(const QString& path, ReadProblem* problem) {
    files::FileBytes file = files::ReadRegularFile(path, kMaxListBytes);
    const ReadProblem why = file.outcome == files::ReadOutcome::Read       ? ReadProblem::None
                            : file.outcome == files::ReadOutcome::TooLarge ? ReadProblem::TooLarge
                                                                           : ReadProblem::Unreadable;
    if (problem)
        *problem = why;
    if (why != ReadProblem::None)
        return std::nullopt;
    return std::move(file.bytes);
}

} // namespace

QString WordListPath(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name + kExtension;
}

QString ListNameOf(const QString& fileName) {
    return fileName.left(fileName.size() - 4);
}

QStringList ListWordLists(const QString& folder) {
#ifdef Q_OS_UNIX
    // Listed from the folder's own bytes: a name that is not UTF-8 (a list named on an older
    // system) would be lost in Qt's decoding, neither listed nor reachable. It is listed under a
    // readable form, each line of bytes that is not UTF-8 read as Windows-1252, and reached by its
    // own bytes.
    QStringList names;
    QSet<QString> seen;
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        // Hidden files are no lists, as the folder's listing in the chooser never showed them.
        if (raw.startsWith('.') || raw.size() < 4 || raw.right(4).toLower() != ".wds")
            continue;
        const QByteArray path = native + '/' + raw;
        struct stat st {};
        // A link to a pipe or a device is no list: only what is (or leads to) a regular file.
        if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const auto asUtf8 = utf8(raw);
        QString name = asUtf8 ? *asUtf8 : cp1252(raw);
        if (!asUtf8) {
            // A readable form that is also the name of another list is told apart by its bytes.
            if (seen.contains(name.toCaseFolded()) || QFileInfo::exists(folder + QLatin1Char('/') + name))
                name = QString::fromLatin1(raw.toPercentEncoding("", "%"));
        }
        // Every name listed, so that one listed earlier under another file's name is put right.
        files::RememberNativePath(folder + QLatin1Char('/') + name, path);
        seen.insert(name.toCaseFolded());
        names << name;
    }
    ::closedir(dir);
    names.sort();
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
#else
    QDir dir(folder);
    // Without QDir::CaseSensitive the pattern ignores case, so PETS.WDS is a list too.
    QStringList names = dir.entryList({QStringLiteral("*.wds")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // QDir keeps a link to a pipe or a device; only what is (or leads to) a regular file is a list.
    names.removeIf([&dir](const QString& name) { return !QFileInfo(dir.filePath(name)).isFile(); });
    return names;
#endif
}

std::optional<std::int32_t> CountWords(const QString& folder, const QString& fileName) {
    const auto read = readAll(folder + QLatin1Char('/') + fileName, nullptr);
    if (!read)
        return std::nullopt;
    // Counted on the text, as the lines are read: a 0x0A byte of UTF-16 need not end a line.
    return static_cast<std::int32_t>(CountLines(DecodeListText(*read)));
}

QString DecodeListText(const QByteArray& fileBytes, ListEncoding* encoding) {
    // A UTF-16 or UTF-32 list (what Windows Notepad calls "Unicode") is told by its byte-order mark,
    // which the decoder takes off; a second one is a character of the first word.
    if (const auto marked = markedEncoding(fileBytes)) {
        if (encoding)
            *encoding = *marked;
        if (*marked == ListEncoding::Utf32LE || *marked == ListEncoding::Utf32BE)
            return utf32(fileBytes, *marked == ListEncoding::Utf32LE);
        QStringDecoder decoder(decoderFor(*marked), QStringDecoder::Flag::Stateless);
        return decoder.decode(fileBytes);
    }
    if (encoding)
        *encoding = ListEncoding::Cp1252OrUtf8;
    // A byte-order mark says how the file is written; it is no part of the first word.
    const QByteArray bytes = fileBytes.startsWith(kUtf8Bom) ? fileBytes.mid(kUtf8Bom.size()) : fileBytes;
    if (isAscii(bytes))
        return cp1252(bytes);
    if (const auto text = utf8(bytes))
        return *text;
    // One stray byte does not make every other line Windows-1252: each line is read as UTF-8 when it
    // is, and as Windows-1252 when it is not.
    QString text;
    text.reserve(bytes.size());
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype lineFeed = bytes.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? bytes.size() : lineFeed + 1;
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        const auto asUtf8 = utf8(line);
        text += asUtf8 ? *asUtf8 : cp1252(line);
        start = end;
    }
    return text;
}

QByteArray EncodeListText(const QString& text, ListEncoding encoding) {
    if (encoding == ListEncoding::Utf32LE || encoding == ListEncoding::Utf32BE) {
        const bool littleEndian = encoding == ListEncoding::Utf32LE;
        QByteArray bytes = littleEndian ? kUtf32LeBom : kUtf32BeBom;
        const QList<uint> codes = text.toUcs4();
        bytes.resize(4 + codes.size() * 4);
        char* at = bytes.data() + 4;
        for (const uint code : codes) {
            if (littleEndian)
                qToLittleEndian<quint32>(code, at);
            else
                qToBigEndian<quint32>(code, at);
            at += 4;
        }
        return bytes;
    }
    if (encoding == ListEncoding::Utf16LE || encoding == ListEncoding::Utf16BE) {
        const bool littleEndian = encoding == ListEncoding::Utf16LE;
        QByteArray bytes = littleEndian ? kUtf16LeBom : kUtf16BeBom;
        bytes.resize(2 + text.size() * 2);
        char* at = bytes.data() + 2;
        for (QChar ch : text) {
            if (littleEndian)
                qToLittleEndian<quint16>(ch.unicode(), at);
            else
                qToBigEndian<quint16>(ch.unicode(), at);
            at += 2;
        }
        return bytes;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    bool fits = true;
    for (QChar ch : text) {
        const auto byte = toCp1252(ch);
        if (!byte) {
            fits = false;
            break;
        }
        bytes += *byte;
    }
    // One byte a character only when reading those bytes gives the text back: "\xE2\x80\x99" in
    // Windows-1252 would read as UTF-8 and come back as a single character.
    if (fits && DecodeListText(bytes) == text)
        return bytes;
    QByteArray asUtf8 = text.toUtf8();
    // A text that itself begins with the mark's character keeps it behind a mark of its own.
    if (asUtf8.startsWith(kUtf8Bom))
        asUtf8.prepend(kUtf8Bom);
    return asUtf8;
}

qsizetype CountLines(const QString& text) {
    qsizetype lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++lines;
        } else if (text[i] == QLatin1Char('\n')) {
            ++lines;
        }
    }
    if (!text.isEmpty() && text.back() != QLatin1Char('\n') && text.back() != QLatin1Char('\r'))
        ++lines;
    return lines;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

std::optional<QStringList> ReadWordLines(const QString& path, ReadProblem* problem, ListEncoding* encoding) {
    const auto bytes = readAll(path, problem);
    if (!bytes)
        return std::nullopt;
    return SplitLines(DecodeListText(*bytes, encoding));
}

std::optional<ListFile> ReadListFile(const QString& path, ReadProblem* problem) {
    auto bytes = readAll(path, problem);
    if (!bytes)
        return std::nullopt;
    ListFile file;
    file.lines = SplitLines(DecodeListText(*bytes, &file.encoding));
    file.bytes = std::move(*bytes);
    return file;
}

QString WhyListCannotBeEdited(const QByteArray& bytes) {
    if (const auto marked = markedEncoding(bytes)) {
        const bool wide = *marked == ListEncoding::Utf32LE || *marked == ListEncoding::Utf32BE;
        // Bytes that are not all of the encoding read as replacement characters, written back whole.
        if (EncodeListText(DecodeListText(bytes), *marked) != bytes)
            return wide ? QCoreApplication::translate("WordListFiles",
                                                      "it is marked as UTF-32 but is not all UTF-32")
                        : QCoreApplication::translate("WordListFiles",
                                                      "it is marked as UTF-16 but is not all UTF-16");
        return {};
    }
    if (!isPlainText(bytes))
        return QCoreApplication::translate(
            "WordListFiles", "it holds bytes that are not text (a NUL byte, say), so it is not written in "
                             "an encoding the game knows");
    return {};
}

QByteArray WordListBytes(const QStringList& words, ListEncoding encoding) {
    QString text;
    for (const QString& word : words)
        text += word + QStringLiteral("\r\n");
    return EncodeListText(text, encoding);
}

bool WriteWordListBytes(const QString& folder, const QString& name, const QByteArray& bytes,
                        QString* refusal) {
    return files::ReplaceFile(WordListPath(folder, name), bytes, refusal);
}

std::optional<QStringList> ReadWordFields(const QString& path) {
    const auto bytes = readAll(path, nullptr);
    if (!bytes)
        return std::nullopt;
    const QString text = DecodeListText(*bytes);
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto atLineEnd = [&](qsizetype at) { return at < n && (text[at] == '\n' || text[at] == '\r'); };
    auto consumeLineEnd = [&] {
        if (i < n && text[i] == '\r')
            ++i;
        if (i < n && text[i] == '\n')
            ++i;
    };
    while (i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        QString field;
        if (i < n && text[i] == '"') {
            const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? n : close;
            field = text.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            // Whatever follows the closing quote up to the separator is dropped.
            while (i < n && text[i] != ',' && !atLineEnd(i))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != ',' && !atLineEnd(i))
                ++i;
            field = text.mid(start, i - start);
        }
        fields << field;
        if (i < n && text[i] == ',')
            ++i;
        else
            consumeLineEnd();
    }
    return fields;
}

bool WriteWordList(const QString& folder, const QString& name, const QStringList& words, QString* refusal,
                   ListEncoding encoding) {
    return WriteWordListBytes(folder, name, WordListBytes(words, encoding), refusal);
}

bool DeleteWordList(const QString& folder, const QString& name) {
    return QFile::remove(WordListPath(folder, name));
}

QString WordListFilePath(const QString& folder, const QString& fileName) {
    return folder + QLatin1Char('/') + fileName;
}

bool DeleteWordListFile(const QString& folder, const QString& fileName) {
    return files::RemoveFile(WordListFilePath(folder, fileName));
}

} // namespace wordlists
