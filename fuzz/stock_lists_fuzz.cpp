// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the data folder's record of the stock lists it was given: whatever bytes
// the record holds, each name is read once and none is empty; seeded over such a record, the
// folder holds every stock list the record does not name, and the record then names each stock
// list once.

#include "platform/GameFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "stock lists record broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray record(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList names = StockListsIn(record);
    check(QSet<QString>(names.cbegin(), names.cend()).size() == names.size(), "each name once");
    check(!names.contains(QString()), "no empty name");

    // Seeding writes and syncs files: every 16th input only.
    static int inputs = 0;
    if (++inputs % 16 != 0)
        return 0;
    static QTemporaryDir root;
    const QString stock = root.filePath(QStringLiteral("stock"));
    const QString game = root.filePath(QStringLiteral("game"));
    QDir(game).removeRecursively();
    QDir().mkpath(stock);
    QDir().mkpath(game);
    const QStringList lists = {QStringLiteral("animals.wds"), QStringLiteral("space.wds")};
    for (const QString& list : lists) {
        QFile file(stock + QLatin1Char('/') + list);
        if (file.open(QIODevice::WriteOnly))
            file.write("cat\r\n");
    }
    {
        QFile file(game + QStringLiteral("/.stock-lists"));
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(record);
    }
    check(SeedGameFolder(stock, game).notCopied.isEmpty(), "every copy made");
    QFile after(game + QStringLiteral("/.stock-lists"));
    check(after.open(QIODevice::ReadOnly), "the record is there");
    const QStringList given = StockListsIn(after.readAll());
    for (const QString& list : lists) {
        check(given.count(list) == 1, "each stock list named once");
        check(names.contains(list) || QFile::exists(game + QLatin1Char('/') + list),
              "a list not named is copied");
    }
    return 0;
}
