// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SpeechChoice.h"
#include "support/PrintTo.h"
#include "text/SpokenLanguage.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The --speech option: each value it takes, a bad one told clearly, the last one counting.
TEST(SpeechChoice, OptionOnTheCommandLine) {
    struct Case {
        QStringList arguments;
        std::optional<SpeechMode> mode;
        bool error;
    };
    const Case cases[] = {
        {{"lexomir"}, std::nullopt, false},
        {{"lexomir", "--speech=auto"}, SpeechMode::Auto, false},
        {{"lexomir", "--speech=on"}, SpeechMode::On, false},
        {{"lexomir", "--speech=off"}, SpeechMode::Off, false},
        {{"lexomir", "--speech=on", "--speech=off"}, SpeechMode::Off, false},
        {{"lexomir", "--speech=loud"}, std::nullopt, true},
        {{"lexomir", "--speech"}, std::nullopt, true},
        {{"lexomir", "--speech="}, std::nullopt, true},
        {{"lexomir", "--speechless"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const SpeechOption option = SpeechOptionIn(c.arguments);
        EXPECT_EQ(option.mode, c.mode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(!option.error.isEmpty(), c.error) << c.arguments.join(' ').toStdString();
    }
    EXPECT_EQ(SpeechOptionIn({"lexomir", "--speech=loud"}).error,
              "The option --speech=loud takes auto, on or off, as in --speech=off.");
}

// Who speaks in each mode, and where the switch key leads from each.
TEST(SpeechChoice, SpeakingAndSwitching) {
    struct Case {
        SpeechMode mode;
        bool screenReader;
        bool speaks;
        SpeechMode switched;
    };
    const Case cases[] = {
        {SpeechMode::Auto, false, true, SpeechMode::Off},
        {SpeechMode::Auto, true, false, SpeechMode::On},
        {SpeechMode::On, false, true, SpeechMode::Off},
        // Under a screen reader the switch goes between on and automatic: a kept choice never
        // silences a later start without one.
        {SpeechMode::On, true, true, SpeechMode::Auto},
        // Back on without a screen reader is automatic again: a screen reader started later
        // silences the game.
        {SpeechMode::Off, false, false, SpeechMode::Auto},
        {SpeechMode::Off, true, false, SpeechMode::On},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SpeechModeName(c.mode).toStdString() + (c.screenReader ? " with" : " without"));
        EXPECT_EQ(GameSpeaks(c.mode, c.screenReader), c.speaks);
        EXPECT_EQ(SwitchedSpeech(c.mode, c.screenReader), c.switched);
        EXPECT_NE(GameSpeaks(SwitchedSpeech(c.mode, c.screenReader), c.screenReader), c.speaks);
    }
}

// The mode kept between runs; a settings file without one, or with one not understood, is automatic.
TEST(SpeechChoice, KeptInTheSettings) {
    QTemporaryDir folder;
    const QString file = folder.filePath("Lexomir.conf");
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(StoredSpeechMode(settings), SpeechMode::Auto);
        StoreSpeechMode(settings, SpeechMode::Off);
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(StoredSpeechMode(settings), SpeechMode::Off);
        settings.setValue("speech/mode", "sometimes");
        EXPECT_EQ(StoredSpeechMode(settings), SpeechMode::Auto);
    }
}

// The language a list's letters are spoken in follows the script most of them are written in.
TEST(SpokenLanguage, ScriptOfTheList) {
    struct Case {
        QStringList words;
        const char* language;
    };
    const Case cases[] = {
        {{"cat", "dog"}, ""},
        {{"café", "naïve"}, ""},
        {{"γάτα", "σκύλος"}, "el"},
        {{"кошка", "собака"}, "ru"},
        {{"кішка", "собака"}, "uk"},
        {{"воўк", "сабака"}, "be"},
        {{"ђак", "мачка"}, "sr"},
        // The same letters tell the language as for the fill: і with ё is Belarusian, ѕ Macedonian.
        {{"міска", "ёлка"}, "be"},
        {{"ЅВЕЗДА"}, "mk"},
        {{"שלום"}, "he"},
        {{"قطة"}, "ar"},
        {{"կատու"}, "hy"},
        {{"კატა"}, "ka"},
        {{"बिल्ली"}, "hi"},
        {{"แมว", "ช้าง"}, "th"},
        {{"猫", "熊猫"}, "zh"},
        {{"고양이", "호랑이"}, "ko"},
        {{"ねこ", "イヌ"}, "ja"},
        // Kanji among kana are Japanese.
        {{"猫", "犬", "熊", "ねこ"}, "ja"},
        // Mostly Greek with a Latin word among them.
        {{"γάτα", "σκύλος", "ok"}, "el"},
        {{}, ""},
        {{"123", "--"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenLanguageOf(c.words), QString::fromLatin1(c.language))
            << c.words.join(' ').toStdString();
}

} // namespace
