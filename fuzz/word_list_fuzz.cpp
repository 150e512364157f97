// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the word list reader: whatever bytes a .wds file holds are read by lines
// and by fields without a crash, counted as many lines as they read, and a list saved from those
// lines reads back as exactly the same lines.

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
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The text the bytes stand for is the text its own encoding reads back as.
    wordlists::ListEncoding encoding{};
    const QString text = wordlists::DecodeListText(bytes, &encoding);
    check(wordlists::DecodeListText(wordlists::EncodeListText(text, encoding)) == text,
          "decode(encode(text))");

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
