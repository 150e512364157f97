// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeptSettings.h"

#include "support/FileBytes.h"
#include "support/PrintTo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// A setting is put where Qt's own INI files have it, and nothing else in the file changes.
TEST(KeptSettings, AValueChangesItsOwnLineAlone) {
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"empty", "", "[speech]\nmode=off\n"},
        {"replaced", "[speech]\nmode=on\n", "[speech]\nmode=off\n"},
        {"others kept",
         "[General]\r\nzoom=150\r\n\r\n[speech]\r\nrate=3\r\nmode=on\r\n\r\n[print]\r\nsize=12",
         "[General]\r\nzoom=150\r\n\r\n[speech]\r\nrate=3\r\nmode=off\n\r\n[print]\r\nsize=12"},
        {"added to its group", "[speech]\nrate=3\n\n[print]\nsize=12\n",
         "[speech]\nrate=3\nmode=off\n\n[print]\nsize=12\n"},
        {"group added", "[print]\nsize=12", "[print]\nsize=12\n\n[speech]\nmode=off\n"},
        {"same key in another group", "[other]\nmode=on\n", "[other]\nmode=on\n\n[speech]\nmode=off\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithIniValue(c.before, "speech", "mode", "off"), c.after);
        EXPECT_EQ(IniValue(c.after, "speech", "mode"), QString("off"));
    }
    EXPECT_EQ(IniValue("[other]\nmode=on\n", "speech", "mode"), std::nullopt);
}

class KeptSettingsFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "kept_settings_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    // What the settings told as not kept, once the writes have ended.
    QStringList notKept(KeptSettings& settings, const QString& value) {
        QStringList told;
        settings.setValue("speech", "mode", value, [&told](const QString& why) { told << why; });
        EXPECT_TRUE(settings.waitForWrites(10000));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return told;
    }
    static QByteArray read(const QString& path) { return FileBytes(path); }

    QTemporaryDir root;
    QString file = root.filePath("Lexomir/Lexomir.ini");
};

// A choice is kept in the file, its folder made, and read back at the next start.
TEST_F(KeptSettingsFile, AChoiceIsKeptAndReadBack) {
    {
        KeptSettings settings(file);
        EXPECT_EQ(settings.value("speech", "mode"), std::nullopt);
        EXPECT_TRUE(notKept(settings, "on").isEmpty());
        EXPECT_TRUE(notKept(settings, "off").isEmpty());
    }
    EXPECT_EQ(read(file), "[speech]\nmode=off\n");
    KeptSettings again(file);
    EXPECT_EQ(again.value("speech", "mode"), QString("off"));
}

#ifndef _WIN32
// A choice that cannot be kept is told with why, and whatever stands under the file's name is left
// as it is: a file too large to be a settings file is neither read nor rewritten.
TEST_F(KeptSettingsFile, AChoiceThatCannotBeKeptIsToldWhy) {
    const QString shown = QDir::toNativeSeparators(file);
    ASSERT_TRUE(QDir().mkpath(root.filePath("Lexomir")));
    {
        ASSERT_TRUE(QDir().mkpath(file));
        KeptSettings settings(file);
        EXPECT_EQ(notKept(settings, "on"), QStringList{shown + " is not a file"});
        ASSERT_TRUE(QDir().rmdir(file));
    }
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        KeptSettings settings(file);
        EXPECT_EQ(notKept(settings, "on"), QStringList{shown + " is not a file"});
        ASSERT_TRUE(QFile::remove(file));
    }
    {
        QFile big(file);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write("[speech]\nmode=on\n");
        ASSERT_TRUE(big.resize(99 * 1000 * 1000));
        big.close();
        KeptSettings settings(file);
        EXPECT_EQ(settings.value("speech", "mode"), std::nullopt);
        EXPECT_EQ(notKept(settings, "off"),
                  QStringList{shown + " is larger than the 1048576 bytes a settings file may have"});
        EXPECT_EQ(QFileInfo(file).size(), 99 * 1000 * 1000);
        ASSERT_TRUE(QFile::remove(file));
    }
    {
        // A folder where the settings' folder should be.
        const QString blocked = root.filePath("blocked/Lexomir.ini");
        QFile(root.filePath("blocked")).open(QIODevice::WriteOnly);
        KeptSettings settings(blocked);
        EXPECT_EQ(notKept(settings, "off"),
                  QStringList{"the folder " + QDir::toNativeSeparators(root.filePath("blocked")) +
                              " could not be made"});
    }
}
#endif

} // namespace
