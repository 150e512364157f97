// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the word list reader: whatever bytes a .wds file holds are read by lines
// and by fields without a crash, counted as many lines as they read, and a list saved from those
// lines reads back as exactly the same lines. The first byte puts a byte-order mark before the
// rest (none, UTF-16 or UTF-32 of either order), so every encoding the reader knows is reached; a
// list the editor may open is one whose bytes its encoding gives back whole.

#include "wordlists/WordListFiles.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "word list round trip broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    static const QByteArray marks[] = {{},
                                       QByteArray("\xFF\xFE", 2),
                                       QByteArray("\xFE\xFF", 2),
                                       QByteArray("\xFF\xFE\x00\x00", 4),
                                       QByteArray("\x00\x00\xFE\xFF", 4)};
    if (size == 0)
        return 0;
    const QByteArray bytes = marks[data[0] % 5] + QByteArray(reinterpret_cast<const char*>(data + 1),
                                                             static_cast<qsizetype>(size - 1));

    // The text the bytes stand for is the text its own encoding reads back as.
    wordlists::ListEncoding encoding{};
    const QString text = wordlists::DecodeListText(bytes, &encoding);
    check(wordlists::DecodeListText(wordlists::EncodeListText(text, encoding)) == text,
          "decode(encode(text))");
    // A marked list the editor opens is saved as the very bytes it came in.
    if (encoding != wordlists::ListEncoding::Cp1252OrUtf8 &&
        wordlists::WhyListCannotBeEdited(bytes).isEmpty())
        check(wordlists::EncodeListText(text, encoding) == bytes, "an editable marked list's bytes");

    const QString path = folder.filePath(QStringLiteral("list.wds"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(bytes);
    }
    const auto lines = wordlists::ReadWordLines(path);
    check(lines.has_value(), "a small regular file reads");
    check(wordlists::CountWords(folder.path(), QStringLiteral("list.wds")) == lines->size(), "count");
    check(wordlists::ReadWordFields(path).has_value(), "fields read");

    // Saved by the editor and read again: the same lines. The save's bytes are checked in memory
    // every time; a real save syncs to disk and is slow, so only every 32nd input makes one.
    QString saved;
    for (const QString& line : *lines)
        saved += line + QStringLiteral("\r\n");
    check(wordlists::SplitLines(wordlists::DecodeListText(wordlists::EncodeListText(saved, encoding))) ==
              *lines,
          "lines encoded and decoded");
    check(wordlists::CountLines(saved) == lines->size(), "lines counted");
    static int inputs = 0;
    if (++inputs % 32 == 0) {
        check(wordlists::WriteWordList(folder.path(), QStringLiteral("copy"), *lines, nullptr, encoding),
              "write");
        check(wordlists::ReadWordLines(wordlists::WordListPath(folder.path(), QStringLiteral("copy"))) ==
                  lines,
              "lines read back");
    }
    return 0;
}
