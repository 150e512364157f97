// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

#include <cstdio>

namespace {

// The file the game keeps its settings in, named as QSettings names it on this system.
QString SettingsFile() {
    // The QSettings object is built only to ask for its path; no value is read or written through
    // it.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lexomir"),
                     QStringLiteral("Lexomir"))
        .fileName();
}

QString HelpText() {
    // The English text is also the key the translation is looked up by, so a changed wording shows
    // in English until it is translated again. The path goes in after the lookup.
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: lexomir [OPTION]\n"
               "Word-search puzzles played by keyboard and ear, printed or embossed in braille.\n"
               "\n"
               "  --speech=auto|on|off  the game's own speech for this run: only while no screen\n"
               "                        reader runs (auto, the default), always (on) or never (off)\n"
               "  --lang=LANGUAGE       the language of the game's texts for this run (de, el, es,\n"
               "                        fr, ru; en for English), in place of LANGUAGE or the desktop's\n"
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
    return QCoreApplication::translate(
               "CommandLine",
               "Lexomir %1\n"
               "Copyright 2026 The Lexomir developers\n"
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(ProgramVersion());
}

// Matches the bare name too, so the loop for unknown arguments passes over both forms; the value
// is left to SpeechOptionIn, which runs before it. "--speechless" matches neither.
bool IsSpeechOption(const QString& argument) {
    return argument == QLatin1String("--speech") || argument.startsWith(QLatin1String("--speech="));
}

const QString kLanguagePrefix = QStringLiteral("--lang=");

// The bare "--lang" counts, so that it is refused for its lacking code and not as an unknown
// option: cut at the prefix's length it leaves an empty code, which fails IsLanguageCode.
bool IsLanguageOption(const QString& argument) {
    return argument == QLatin1String("--lang") || argument.startsWith(kLanguagePrefix);
}

// A language as the desktop names one: "de", "pt_BR", "sr-Latn"; nothing a file name could hide in.
bool IsLanguageCode(const QString& code) {
    // Compiled on the first call and kept. Two or three letters must come first, so "C" fails, and
    // a dot or a slash fits nowhere, so "de_DE.UTF-8" fails as well.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    return pattern.match(code).hasMatch();
}

} // namespace

QString ProgramVersion() {
    // The macro has to expand to a string literal, which QStringLiteral needs at compile time.
    return QStringLiteral(LEXOMIR_VERSION);
}

// The order of the checks decides the answer, and the first that applies returns: help, version, a
// bad speech value, a bad language code, an unknown argument. "--help --bogus" therefore prints
// the help.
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
    // Each language option is checked, though only the last one is used: "--lang=1 --lang=de" is
    // refused.
    for (const QString& argument : given) {
        if (IsLanguageOption(argument) && !IsLanguageCode(argument.mid(kLanguagePrefix.size()))) {
            line.action = CommandAction::Refuse;
            line.text = QCoreApplication::translate("CommandLine",
                                                    "The option %1 takes a language code, as in --lang=de.")
                            .arg(argument);
            return line;
        }
    }
    // Help and version have returned by now, so whatever is neither speech nor language is refused
    // at its first occurrence.
    for (const QString& argument : given) {
        if (IsSpeechOption(argument) || IsLanguageOption(argument))
            continue;
        line.action = CommandAction::Refuse;
        line.unknownArgument = true;
        line.text = argument.startsWith(QLatin1Char('-'))
                        ? QCoreApplication::translate("CommandLine",
                                                      "Unknown option %1. lexomir --help lists the options.")
                              .arg(argument)
                        : QCoreApplication::translate(
                              "CommandLine",
                              "lexomir takes no file or word, only options: %1. lexomir --help lists them.")
                              .arg(argument);
        return line;
    }
    line.speech = speech.mode;
    line.language = LanguageOptionIn(arguments);
    return line;
}

// The last option wins: "--lang=de --lang=fr" gives "fr", and none gives an empty string. The code
// is not checked here; ReadCommandLine does that before it calls.
QString LanguageOptionIn(const QStringList& arguments) {
    QString language;
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(kLanguagePrefix))
            language = argument.mid(kLanguagePrefix.size());
    }
    return language;
}

// The program's name stays at index 0, because the readers above drop the first entry.
QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The result is the exit status, but Play gives 0 just as help does, so a caller has to look at
// the action to tell them apart.
int AnswerCommandLine(const CommandLine& line) {
    switch (line.action) {
    case CommandAction::Help:
    case CommandAction::Version:
        std::fputs(qPrintable(line.text), stdout);
        return 0;
    case CommandAction::Refuse:
        // A refusal's text has no line end of its own, unlike the help and version texts.
        std::fprintf(stderr, "%s\n", qPrintable(line.text));
        return 2;
    case CommandAction::Play:
        break;
    }
    return 0;
}
