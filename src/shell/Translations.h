// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the game speaks to the player in: the game's catalogue and Qt's own for the first
// language the player asks for that has one, English (the texts as written) when none does.

#include <QString>
#include <QStringList>

// The languages asked for, most wanted first: --lang, then LANGUAGE's colon-separated list, then
// the desktop's. Each as given ("de_AT.UTF-8", "pt-BR"); empty entries are left out.
QStringList WantedLanguages(const QString& commandLineLanguage, const QString& languageVariable,
                            const QStringList& desktopLanguages);

// The first wanted language that has a catalogue among available ("de", "fr", ...), tried whole
// and then by its language alone ("de_AT" finds "de"); "en" when English comes first or none has.
QString ChooseLanguage(const QStringList& wanted, const QStringList& available);

// The languages whose catalogue lexomir_xx.qm is in the folder.
QStringList CataloguesIn(const QString& folder);

// Where the catalogues are: beside the program in a build, in the stock folder once installed.
QString TranslationsFolder();

// Puts the game's catalogue of the language from the folder and Qt's own in place of those loaded
// before, and makes QLocale's default that language's (what a screen reader is told the texts are
// in); English leaves the desktop's locale as it is. Needs the application; gives the language
// loaded: "en" for English, or when the folder has no catalogue of that language.
QString LoadTranslations(const QString& folder, const QString& language);

// LoadTranslations for the language the arguments' --lang, LANGUAGE or the desktop asks for.
QString InstallTranslations(const QStringList& arguments);

// The language of the game's texts now: "en" until InstallTranslations has loaded another.
QString InterfaceLanguage();

// Answers --help, --version or a refused line in the player's language: a small core application
// of its own, as no window is needed for it.
int AnswerCommandLineInLanguage(int& argc, char* argv[]);
