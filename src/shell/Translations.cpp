// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Translations.h"

#include "shell/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

QString g_language = QStringLiteral("en");
// The catalogues in use, the game's and Qt's; owned by the application, so gone with it.
QPointer<QTranslator> g_game;
QPointer<QTranslator> g_qt;
// Whether QLocale's default was set for a catalogue: only then is it put back for English.
bool g_localeSet = false;

void Remove(QPointer<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

const QString kCataloguePrefix = QStringLiteral("lexomir_");
const QString kCatalogueSuffix = QStringLiteral(".qm");

// "de_AT.UTF-8@euro" and "de-AT" alike as "de_AT".
QString Plain(QString language) {
    language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return language.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The locale of the interface's language: the desktop's own where it speaks that language (its region
// kept), that language's otherwise. A screen reader takes it as the language of the game's texts.
void SetLocaleFor(const QString& language) {
    if (language == QLatin1String("en")) {
        // English keeps the desktop's locale as it always had it.
        if (g_localeSet)
            QLocale::setDefault(QLocale::system());
        g_localeSet = false;
        return;
    }
    const QLocale wanted(language);
    QLocale::setDefault(QLocale::system().language() == wanted.language() ? QLocale::system() : wanted);
    g_localeSet = true;
}

} // namespace

QStringList WantedLanguages(const QString& commandLineLanguage, const QString& languageVariable,
                            const QStringList& desktopLanguages) {
    QStringList wanted;
    for (const QString& language :
         QStringList{commandLineLanguage} + languageVariable.split(QLatin1Char(':')) + desktopLanguages) {
        const QString plain = Plain(language.trimmed());
        // The C locale asks for no language: the next one says.
        if (!plain.isEmpty() && plain != QLatin1String("C") && plain != QLatin1String("POSIX"))
            wanted << plain;
    }
    return wanted;
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& language : wanted) {
        const QString alone = language.section(QLatin1Char('_'), 0, 0).toLower();
        if (alone == QLatin1String("en"))
            return alone;
        for (const QString& candidate : {language, alone}) {
            if (available.contains(candidate))
                return candidate;
        }
    }
    return QStringLiteral("en");
}

QStringList CataloguesIn(const QString& folder) {
    QStringList languages;
    const QStringList files = QDir(folder).entryList({kCataloguePrefix + QLatin1Char('*') + kCatalogueSuffix},
                                                     QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(kCataloguePrefix.size(),
                              file.size() - kCataloguePrefix.size() - kCatalogueSuffix.size());
    return languages;
}

QString TranslationsFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString beside = program + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(program + QStringLiteral("/" LEXOMIR_STOCK_FOLDER_FROM_PROGRAM "/translations"));
}

QString LoadTranslations(const QString& folder, const QString& language) {
    Remove(g_game);
    Remove(g_qt);
    g_language = QStringLiteral("en");
    SetLocaleFor(g_language);
    if (language == g_language || !QCoreApplication::instance())
        return g_language;
    auto* game = new QTranslator(QCoreApplication::instance());
    if (!game->load(kCataloguePrefix + language, folder)) {
        delete game;
        return g_language;
    }
    // Qt's own texts (the buttons of its dialogs): English where the system has no catalogue of them.
    // Installed first, so that the game's catalogue, asked first, answers for the few of Qt's texts
    // it holds (the save and print dialogs', with access keys of their own in each language).
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt))
        g_qt = qt;
    else
        delete qt;
    if (!QCoreApplication::installTranslator(game)) {
        delete game;
        Remove(g_qt);
        return g_language;
    }
    g_game = game;
    g_language = language;
    SetLocaleFor(g_language);
    return g_language;
}

QString InstallTranslations(const QStringList& arguments) {
    const QString folder = TranslationsFolder();
    return LoadTranslations(
        folder, ChooseLanguage(WantedLanguages(LanguageOptionIn(arguments), qEnvironmentVariable("LANGUAGE"),
                                               QLocale::system().uiLanguages()),
                               CataloguesIn(folder)));
}

QString InterfaceLanguage() {
    return g_language;
}

int AnswerCommandLineInLanguage(int& argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    InstallTranslations(QCoreApplication::arguments());
    return AnswerCommandLine(ReadCommandLine(QCoreApplication::arguments()));
}
