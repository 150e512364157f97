// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// The file the game keeps its settings in, named as QSettings names it on this system.
QString SettingsFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lexomir"),
                     QStringLiteral("Lexomir"))
        .fileName();
}

QString HelpText() {
    return tr("Usage: lexomir [OPTION]\n"
              "Word-search puzzles played by keyboard and ear, printed or embossed in braille.\n"
              "\n"
              "  --speech=auto|on|off  the game's own speech for this run: only while no screen\n"
              "                        reader runs (auto, the default), always (on) or never (off)\n"
              "  --help                print this help and exit\n"
              "  --version             print the version and exit\n"
              "\n"
              "On the main menu, Up and Down choose and Enter opens; Escape goes back or leaves.\n"
              "F12 switches the game's own speech off and on, in every window. On a puzzle, Alt+P\n"
              "opens the Puzzle menu, which names every command and its key. The manual page\n"
              "(man 6 lexomir) lists every key.\n"
              "\n"
              "Settings: %1\n")
        .arg(SettingsFile());
}

QString VersionText() {
    return tr("Lexomir %1\n"
              "Copyright 2026 The Lexomir developers\n"
              "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(ProgramVersion());
}

bool IsSpeechOption(const QString& argument) {
    return argument == QLatin1String("--speech") || argument.startsWith(QLatin1String("--speech="));
}

} // namespace

QString ProgramVersion() {
    return QStringLiteral(LEXOMIR_VERSION);
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    const QStringList given = arguments.mid(1);
    CommandLine line;
    if (given.contains(QLatin1String("--help")) || given.contains(QLatin1String("-h"))) {
        line.action = CommandAction::Help;
        line.text = HelpText();
        return line;
    }
    if (given.contains(QLatin1String("--version"))) {
        line.action = CommandAction::Version;
        line.text = VersionText();
        return line;
    }
    const SpeechOption speech = SpeechOptionIn(arguments);
    if (!speech.error.isEmpty()) {
        line.action = CommandAction::Refuse;
        line.text = speech.error;
        return line;
    }
    for (const QString& argument : given) {
        if (IsSpeechOption(argument))
            continue;
        line.action = CommandAction::Refuse;
        line.unknownArgument = true;
        line.text = argument.startsWith(QLatin1Char('-'))
                        ? tr("Unknown option %1. lexomir --help lists the options.").arg(argument)
                        : tr("lexomir takes no file or word, only options: %1. lexomir --help lists them.")
                              .arg(argument);
        return line;
    }
    line.speech = speech.mode;
    return line;
}

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int AnswerCommandLine(const CommandLine& line) {
    switch (line.action) {
    case CommandAction::Help:
    case CommandAction::Version:
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    case CommandAction::Refuse:
        std::fprintf(stderr, "%s\n", qPrintable(line.text));
        return 2;
    case CommandAction::Play:
        break;
    }
    return 0;
}
