// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

// What each command line asks for: help and version answer whatever else is there; a bad speech
// value or language code is refused, and so is an unknown option or a stray word, marked as possibly Qt's;
// only the game's options start a game.
TEST(CommandLine, WhatEachLineAsksFor) {
    struct Case {
        QStringList arguments;
        CommandAction action;
        std::optional<SpeechMode> speech;
        bool unknown = false;
    };
    const Case cases[] = {
        {{"lexomir"}, CommandAction::Play, std::nullopt},
        {{"lexomir", "--speech=off"}, CommandAction::Play, SpeechMode::Off},
        {{"lexomir", "--speech=on", "--speech=auto"}, CommandAction::Play, SpeechMode::Auto},
        {{"lexomir", "--help"}, CommandAction::Help, std::nullopt},
        {{"lexomir", "-h"}, CommandAction::Help, std::nullopt},
        {{"lexomir", "--version"}, CommandAction::Version, std::nullopt},
        {{"lexomir", "--version", "--help"}, CommandAction::Help, std::nullopt},
        // Before the application is made, Qt's own options are still on the line.
        {{"lexomir", "-platform", "offscreen", "--version"}, CommandAction::Version, std::nullopt},
        {{"lexomir", "--speech=loud", "--help"}, CommandAction::Help, std::nullopt},
        {{"lexomir", "-speech=off"}, CommandAction::Refuse, std::nullopt, true},
        {{"lexomir", "--speechless"}, CommandAction::Refuse, std::nullopt, true},
        {{"lexomir", "--speech=loud"}, CommandAction::Refuse, std::nullopt},
        {{"lexomir", "--speech"}, CommandAction::Refuse, std::nullopt},
        {{"lexomir", "--speech=loud", "-style", "fusion"}, CommandAction::Refuse, std::nullopt},
        {{"lexomir", "animals.wds"}, CommandAction::Refuse, std::nullopt, true},
        {{"lexomir", "--"}, CommandAction::Refuse, std::nullopt, true},
        {{"lexomir", "--lang=de"}, CommandAction::Play, std::nullopt},
        {{"lexomir", "--lang=pt_BR", "--speech=off"}, CommandAction::Play, SpeechMode::Off},
        {{"lexomir", "--lang"}, CommandAction::Refuse, std::nullopt},
        {{"lexomir", "--lang="}, CommandAction::Refuse, std::nullopt},
        {{"lexomir", "--lang=../../etc/passwd"}, CommandAction::Refuse, std::nullopt},
        {{"lexomir", "--lang=de", "--help"}, CommandAction::Help, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.speech, c.speech);
        EXPECT_EQ(line.unknownArgument, c.unknown);
        EXPECT_EQ(line.text.isEmpty(), c.action == CommandAction::Play);
    }
}

// The texts a terminal shows: the refusal names what was wrong, the help its options and the
// settings file, the version the release the build set.
TEST(CommandLine, TextsNameWhatTheyTell) {
    EXPECT_EQ(ReadCommandLine({"lexomir", "-speech=off"}).text,
              "Unknown option -speech=off. lexomir --help lists the options.");
    EXPECT_EQ(ReadCommandLine({"lexomir", "--speech=loud"}).text,
              "The option --speech=loud takes auto, on or off, as in --speech=off.");
    EXPECT_EQ(ReadCommandLine({"lexomir", "--lang=x/y"}).text,
              "The option --lang=x/y takes a language code, as in --lang=de.");
    EXPECT_EQ(ReadCommandLine({"lexomir", "--lang=de", "--lang=el"}).language, "el");
    const QString help = ReadCommandLine({"lexomir", "--help"}).text;
    for (const char* part :
         {"--speech=auto|on|off", "--lang=LANGUAGE", "--help", "--version", "Alt+P", "F12", "Lexomir.ini"})
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(
        ReadCommandLine({"lexomir", "--version"}).text.startsWith("Lexomir " LEXOMIR_TEST_VERSION "\n"));
    EXPECT_EQ(ProgramVersion(), LEXOMIR_TEST_VERSION);
}

} // namespace
