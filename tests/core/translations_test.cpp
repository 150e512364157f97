// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BrailleFile.h"
#include "output/BrailleLines.h"
#include "output/BrailleTranslation.h"
#include "shell/CommandLine.h"
#include "shell/Translations.h"
#include "text/Scripts.h"

#include "support/PrintTo.h"
#include "support/PuzzleFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The languages the game ships, each with the count of plural forms Qt gives it.
const std::map<QString, int> kLanguages = {{"de", 2}, {"el", 2}, {"es", 2}, {"fr", 2}, {"ru", 3}};

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;
    QStringList forms; // one translation, or a numerus form each
};

std::vector<Message> ReadCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const auto type = xml.attributes().value("type");
                    message.unfinished = type == QLatin1String("unfinished") ||
                                         type == QLatin1String("vanished") ||
                                         type == QLatin1String("obsolete");
                    if (message.numerus) {
                        while (xml.readNextStartElement())
                            message.forms << xml.readElementText();
                    } else {
                        message.forms << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString CataloguePath(const QString& language) {
    return QStringLiteral(LEXOMIR_TS_DIR "/lexomir_%1.ts").arg(language);
}

// %1 to %99 and %n (with %L1, %Ln), each once however often it stands.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?([0-9]{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured(1));
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted;
}

// The ampersands that mark an access key; "&&" is a plain one.
qsizetype AccessKeys(QString text) {
    return text.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// The catalogues need the application; each test has its own.
class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { LoadTranslations(LEXOMIR_QM_DIR, "en"); }
    int m_argc = 1;
    char m_name[18] = "translations_test";
    char* m_argv[2] = {m_name, nullptr};
    QCoreApplication m_application{m_argc, m_argv};
};

// Every catalogue holds every text any of them holds, each translated (every plural form the
// language has), with the English text's placeholders and access-key count.
TEST(Catalogues, EveryTextIsTranslatedWithItsPlaceholdersAndAccessKeys) {
    std::map<QString, std::vector<Message>> catalogues;
    QSet<QString> everyText;
    for (const auto& [language, plurals] : kLanguages) {
        catalogues[language] = ReadCatalogue(CataloguePath(language));
        for (const Message& message : catalogues[language])
            everyText.insert(message.context + QLatin1Char('|') + message.source);
    }
    ASSERT_GT(everyText.size(), 100);
    // No catalogue beyond those the test knows: a new language is added here with its plural forms.
    const QStringList files = QDir(LEXOMIR_TS_DIR).entryList({"lexomir_*.ts"}, QDir::Files);
    EXPECT_EQ(files.size(), static_cast<qsizetype>(kLanguages.size())) << files.join(' ').toStdString();

    for (const auto& [language, plurals] : kLanguages) {
        QSet<QString> texts;
        for (const Message& message : catalogues[language]) {
            const std::string where = language.toStdString() + " " + message.context.toStdString() + ": " +
                                      message.source.toStdString();
            texts.insert(message.context + QLatin1Char('|') + message.source);
            EXPECT_FALSE(message.unfinished) << where;
            EXPECT_EQ(message.forms.size(), message.numerus ? plurals : 1) << where;
            for (const QString& form : message.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << where;
                EXPECT_EQ(Placeholders(form), Placeholders(message.source))
                    << where << "\n -> " << form.toStdString();
                EXPECT_EQ(AccessKeys(form), AccessKeys(message.source))
                    << where << "\n -> " << form.toStdString();
            }
        }
        for (const QString& text : everyText)
            EXPECT_TRUE(texts.contains(text)) << language.toStdString() << " lacks " << text.toStdString();
    }
}

// The language asked for first that has a catalogue wins: --lang, then LANGUAGE, then the
// desktop's; a region or encoding finds the language's catalogue, English or none gives English.
TEST(Catalogues, TheFirstLanguageAskedForWithACatalogueIsChosen) {
    const QStringList available = {"de", "el", "es", "fr", "ru", "pt_BR"};
    struct Case {
        QString option;
        QString variable;
        QStringList desktop;
        QString chosen;
    };
    const Case cases[] = {
        {"", "", {"de-DE", "de"}, "de"},
        {"fr", "de", {"ru-RU"}, "fr"},
        {"", "el:de", {"ru-RU"}, "el"},
        {"", "ja:es", {"ru"}, "es"},
        {"", "", {"de_AT.UTF-8@euro"}, "de"},
        {"", "en_GB:de", {"ru"}, "en"},
        {"en", "", {"de"}, "en"},
        {"", "", {"C"}, "en"},
        {"", "", {"ja-JP", "ko"}, "en"},
        {"xx", "", {}, "en"},
        {"pt-BR", "", {}, "pt_BR"},
        {"pt_PT", "", {}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("--lang=%1 LANGUAGE=%2 desktop=%3")
                         .arg(c.option, c.variable, c.desktop.join(','))
                         .toStdString());
        EXPECT_EQ(ChooseLanguage(WantedLanguages(c.option, c.variable, c.desktop), available), c.chosen);
    }
}

// The build puts a catalogue of every language beside the game.
TEST(Catalogues, TheBuildPlacesEveryCatalogue) {
    QStringList expected;
    for (const auto& [language, plurals] : kLanguages)
        expected << language;
    EXPECT_EQ(CataloguesIn(LEXOMIR_QM_DIR), expected);
}

// With the German catalogue loaded, the help, Qt's buttons and the braille file's headings are
// German, the headings in German braille; with a language that has no catalogue, all is English again.
TEST_F(TranslationsTest, GermanLoadedGermanOut) {
    modVars vars;
    SetWords(vars, {"cat"});
    SetGrid(vars, {"catxx", "xxxxx", "xxxxx", "xxxxx", "xxxxx"});
    vars.allowHorizontal = true;
    vars.brailleLinesPerPage = 25;
    vars.brailleLineLength = 40;

    ASSERT_EQ(LoadTranslations(LEXOMIR_QM_DIR, "de"), "de");
    EXPECT_EQ(InterfaceLanguage(), "de");
    const QString help = ReadCommandLine({"lexomir", "--help"}).text;
    EXPECT_TRUE(help.startsWith("Aufruf: lexomir [OPTION]\n")) << help.toStdString();
    EXPECT_TRUE(help.contains("--lang=SPRACHE")) << help.toStdString();
    EXPECT_STREQ(output::TextBraille().table, "de-g0.utb");
    // Qt's own catalogue comes with it, for the buttons of its dialogs.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    const QByteArray german = output::BrailleFileBytes(vars, true, {});
    for (const QString heading : {"Rätsel", "Wortliste", "Lösung des Rätsels"}) {
        const output::BrailleCells cells = output::Translate(heading, output::TextBraille());
        EXPECT_FALSE(cells.standIn) << heading.toStdString();
        EXPECT_TRUE(german.contains(cells.cells)) << heading.toStdString();
    }
    EXPECT_FALSE(german.contains(output::BrailleText("Puzzle Solution")));

    EXPECT_EQ(LoadTranslations(LEXOMIR_QM_DIR, "xx"), "en");
    EXPECT_EQ(InterfaceLanguage(), "en");
    EXPECT_TRUE(ReadCommandLine({"lexomir", "--help"}).text.startsWith("Usage: lexomir [OPTION]\n"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    EXPECT_STREQ(output::TextBraille().table, output::EnglishBraille().table);
    EXPECT_TRUE(output::BrailleFileBytes(vars, true, {}).contains(output::BrailleText("Puzzle Solution")));
}

// Qt's texts in the game's boxes and its save and print dialogs speak every language, Greek too,
// for which Qt has no catalogue of its own: the game's carries them.
TEST_F(TranslationsTest, QtsTextsInTheBoxesAndDialogsSpeakEveryLanguage) {
    const std::pair<const char*, const char*> texts[] = {
        {"QPlatformTheme", "Cancel"},   {"QPlatformTheme", "&Yes"},
        {"QGnomeTheme", "&Cancel"},     {"QFileDialog", "Save As"},
        {"QFileDialog", "File &name:"}, {"QPrintDialog", "Print"},
        {"QPrintWidget", "Printer"},    {"QPrintDialog", "Print to File (PDF)"},
    };
    for (const auto& [language, plurals] : kLanguages) {
        ASSERT_EQ(LoadTranslations(LEXOMIR_QM_DIR, language), language);
        for (const auto& [context, text] : texts)
            EXPECT_NE(QCoreApplication::translate(context, text), QString::fromUtf8(text))
                << language.toStdString() << " " << context << ": " << text;
    }
}

// A catalogue loaded makes its language the default locale, the one a screen reader is given for the
// game's texts, with that language's numbers; English leaves the desktop's locale and its numbers.
TEST_F(TranslationsTest, TheDefaultLocaleFollowsTheCatalogue) {
    const QString desktop = QLocale().name();
    const QString desktopNumber = QLocale().toString(1234.5);
    ASSERT_EQ(LoadTranslations(LEXOMIR_QM_DIR, "en"), "en");
    EXPECT_EQ(QLocale().name(), desktop);
    for (const auto& [language, plurals] : kLanguages) {
        ASSERT_EQ(LoadTranslations(LEXOMIR_QM_DIR, language), language);
        EXPECT_EQ(QLocale().name().section('_', 0, 0), language);
    }
    ASSERT_EQ(LoadTranslations(LEXOMIR_QM_DIR, "de"), "de");
    EXPECT_EQ(QLocale().toString(0.5), "0,5");
    for (const QString english : {"en", "xx"}) {
        ASSERT_EQ(LoadTranslations(LEXOMIR_QM_DIR, english), "en");
        EXPECT_EQ(QLocale().name(), desktop);
        EXPECT_EQ(QLocale().toString(1234.5), desktopNumber);
    }
}

// Every text a braille page carries comes out in the braille of its language, with a cell for
// every character: no full cell stands in for a letter that table lacks.
TEST_F(TranslationsTest, BrailleTextsHaveACellForEveryCharacter) {
    const std::map<QString, std::string> tables = {{"de", "de-g0.utb"},
                                                   {"el", "el.ctb"},
                                                   {"es", "es-g1.ctb"},
                                                   {"fr", "fr-bfu-comp6.utb"},
                                                   {"ru", "ru-litbrl.ctb"}};
    const char* onPages[] = {"Puzzle",
                             "Word List",
                             "Puzzle Solution",
                             "Rows %1 to %2",
                             "Puzzle continued: rows %1 to %2",
                             "is at row %1, col %2",
                             "down",
                             "up",
                             "right",
                             "left",
                             "down right",
                             "down left",
                             "up right",
                             "up left",
                             "Code: %1.",
                             "%1 letters in %2",
                             "Capitals are not marked.",
                             "A full cell is a letter with no braille sign.",
                             "Words are hidden: one x for each letter.",
                             "Grid letters are spaced.",
                             "Grid letters stand side by side.",
                             "Each grid row starts with its number.",
                             "Grid rows are not numbered.",
                             "Each further grid page names its rows.",
                             "The grid goes on over several pages.",
                             "A letter of several cells widens its column.",
                             "Digits keep their number sign.",
                             "A mark in the grid is its own sign.",
                             "Dots 45 before a letter mark its dialytika.",
                             "A final letter shares its plain letter's cell; only words hold final letters.",
                             "A divided word ends its line with dot 5."};
    for (const auto& [language, table] : tables) {
        ASSERT_EQ(LoadTranslations(LEXOMIR_QM_DIR, language), language);
        EXPECT_EQ(output::TextBraille().table, table);
        QStringList texts;
        for (const char* text : onPages)
            texts << QCoreApplication::translate("output", text)
                         .replace(QStringLiteral("%1"), QStringLiteral("12"))
                         .replace(QStringLiteral("%2"), QStringLiteral("15"));
        for (const ScriptRow& row : ScriptTable()) {
            texts << output::ScriptName(row.script);
            for (const BrailleTable& code : row.braille)
                texts << output::CodeName({code.table, code.name});
        }
        for (const QString& text : texts) {
            EXPECT_FALSE(output::Translate(text, output::TextBraille()).standIn)
                << language.toStdString() << ": " << text.toStdString();
        }
    }
}

} // namespace
