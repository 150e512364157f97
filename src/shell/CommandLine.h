// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program is asked on its command line: to play (with a speech choice for the run), to
// print its help or its version, or nothing it knows, which is refused as a command's is.

#include "shell/SpeechChoice.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class CommandAction { Play, Help, Version, Refuse };

struct CommandLine {
    CommandAction action = CommandAction::Play;
    std::optional<SpeechMode> speech; // --speech for this run; nothing when not given
    QString language;                 // --lang for this run ("de"); empty when not given
    QString text;                     // the help, the version, or why the line is refused
    bool unknownArgument = false;     // refused for an argument the game does not know (Qt may)
};

// The release, as the build sets it once for the program, its manual page and its package.
QString ProgramVersion();

// arguments[0] is the program. --help and --version win over anything else on the line, so they
// answer even beside an option Qt would take; then a bad --speech or --lang is refused, and an unknown option
// or any other word, which is for the caller to hold once Qt has taken its own options off the line.
CommandLine ReadCommandLine(const QStringList& arguments);

// The language the last --lang=xx on the line asks for, empty when none does.
QString LanguageOptionIn(const QStringList& arguments);

// The arguments as main receives them, before the application is made.
QStringList ArgumentList(int argc, char* argv[]);

// Prints the help or version on standard output, a refusal on standard error, and gives the
// program's exit status: 0, or 2 for a refused line.
int AnswerCommandLine(const CommandLine& line);
