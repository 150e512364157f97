// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/NumberEntry.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

TEST(NumberEntry, ReadsTheNumberAtTheStartOfTheAnswer) {
    // Blanks, then an optional sign, digits and one point, up to the first character that cannot go on.
    struct Case {
        const char* answer;
        double value;
    };
    const Case cases[] = {
        {"20", 20}, {"  7", 7}, {"4.6", 4.6}, {"12abc", 12},  {"abc", 0},
        {"", 0},    {"-3", -3}, {"+8", 8},    {"1.2.3", 1.2}, {".5", 0.5},
        {"-", 0},   {"1 2", 1}, {"\t9", 9},   {"3e5", 3},     {"0x10", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.answer)), c.value) << c.answer;
}

TEST(NumberEntry, RoundsHalvesToTheEvenNeighbour) {
    const double cases[][2] = {{4.5, 4},   {4.6, 5}, {50.5, 50}, {12.5, 12},
                               {13.5, 14}, {2.5, 2}, {-2.5, -2}, {0.4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(NumberEntry, AcceptsOnlyWholeNumbersInRangeAfterRounding) {
    EXPECT_EQ(WholeNumberInRange("4.6", 5, 50), 5);
    EXPECT_EQ(WholeNumberInRange("4.5", 5, 50), std::nullopt);
    EXPECT_EQ(WholeNumberInRange("50.5", 5, 50), 50);
    EXPECT_EQ(WholeNumberInRange("", 0, 60), 0);
    EXPECT_EQ(WholeNumberInRange("61", 0, 60), std::nullopt);
    // Far beyond every integer type: out of range, not wrapped around into it.
    EXPECT_EQ(WholeNumberInRange(QString(400, '9'), 5, 50), std::nullopt);
    EXPECT_EQ(WholeNumberInRange("4294967316", 5, 50), std::nullopt);
    EXPECT_EQ(WholeNumberInRange("-4294967276", 5, 50), std::nullopt);
}

#ifndef _WIN32
// The decimal point is "." whatever the system's locale: under a German locale "20.7" is not 20.
TEST(NumberEntry, ReadsThePointTheSameUnderAGermanLocale) {
    // The locale is built into a temporary folder, so the test needs nothing installed.
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    const QString target = locales.filePath(QStringLiteral("de_DE.UTF-8"));
    QProcess build;
    build.start(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", target});
    if (!build.waitForFinished(60000) || build.exitCode() != 0)
        GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
    const QByteArray savedPath = qgetenv("LOCPATH");
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (german) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
        EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("20.7")), 20.7);
        EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("-0.25x")), -0.25);
        EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("3,5")), 3);
        EXPECT_EQ(WholeNumberInRange(QStringLiteral("4.6"), 5, 50), 5);
        EXPECT_EQ(WholeNumberInRange(QStringLiteral("50.5"), 5, 50), 50);
    }
    std::setlocale(LC_ALL, "C");
    if (savedPath.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", savedPath);
    ASSERT_TRUE(german);
}
#endif
