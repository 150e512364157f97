// SPDX-License-Identifier: GPL-3.0-or-later
// A short game through a real speech-dispatcher (started by run_speech_dispatcher_check.sh, whose
// output module writes each text it gets to the file LEXOMIR_SAID_FILE): the main menu, the count,
// the chooser, the options, the board, a line read, a message, a Greek and a Russian board; then the screen
// reader's status property set on the test's own session bus, and silence. And the game in each of
// its languages: the interface's texts in its language, the list's words in theirs.

#include "app/Program.h"
#include "app/WindowChain.h"
#include "generation/frmOptions.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "platform/QtDialogs.h"
#include "platform/QtGameVoice.h"
#include "platform/QtScreenReaderStatus.h"
#include "platform/QtSpeech.h"
#include "play/LineReading.h"
#include "play/frmSearch.h"
#include "shell/Translations.h"
#include "support/BoardOpening.h"
#include "support/FakePlatform.h"
#include "support/KeyboardPlayer.h"
#include "support/ModalDialogs.h"
#include "support/PrintTo.h"
#include "support/PuzzleFixture.h"
#include "text/LanguageRuns.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Everything the speech service has been given so far, a line a text: language, tab, text.
QStringList SaidLines() {
    QFile file(qEnvironmentVariable("LEXOMIR_SAID_FILE"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The catalogue of a language loaded from the build's translations as the game loads it, before the
// speech and the program are made; English again afterwards.
struct LoadedLanguage {
    explicit LoadedLanguage(const QString& wanted)
        : language(LoadTranslations(QStringLiteral(LEXOMIR_QM_DIR), wanted)) {}
    ~LoadedLanguage() { LoadTranslations(QStringLiteral(LEXOMIR_QM_DIR), QStringLiteral("en")); }
    QString language;
};

// The lines said in a language, their texts only.
QStringList Texts(const QStringList& lines, const QString& language) {
    QStringList texts;
    for (const QString& line : lines) {
        if (line.section(QLatin1Char('\t'), 0, 0) == language)
            texts << line.section(QLatin1Char('\t'), 1);
    }
    return texts;
}

class ThroughSpeechDispatcher : public ::testing::Test {
public:
    // With realBoxes, the boxes and the save and print dialogs are Qt's own, as in the game. The
    // interface is in language, the speech and the program made as main makes them.
    explicit ThroughSpeechDispatcher(bool realBoxes = false, const QString& language = QStringLiteral("en"))
        : loaded(language)
        , speech(InterfaceLanguage())
        , program{HostParts{realBoxes ? static_cast<modAPI::Dialogs&>(boxes) : fake.dialogs,
                            fake.clock,
                            fake.systemFolder,
                            fake.sound,
                            fake.random,
                            speech,
                            screenReader,
                            SpeechMode::Auto,
                            {},
                            fake.folder.path(),
                            realBoxes ? nullptr : &fake.saveDialog,
                            realBoxes ? nullptr : &fake.printDialog}} {}
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("LEXOMIR_SAID_FILE"))
            << "run through run_speech_dispatcher_check.sh";
        fake.writeFile("animals.wds", "cat\r\ndog\r\nhorse\r\n");
        fake.writeFile("greek.wds", QStringLiteral("γάτα\r\nσκύλος\r\nάλογο\r\n").toUtf8());
        fake.writeFile("russian.wds", QStringLiteral("кошка\r\nсобака\r\nлошадь\r\n").toUtf8());
        fake.random.fallback = [this] { return seeded.Rnd(); };
        chain.onEndProgram = [] {};
        // The speech service is the same for every test of the run: what an earlier one heard is past.
        m_heard = static_cast<int>(SaidLines().size());
    }
    void TearDown() override { SettleWindows(); }

    // Waits until the speech service has been given a text holding `text` (or that text alone,
    // with whole), in `language` when given, after the lines heard before.
    void hear(const QString& text, const QString& language = {}, bool whole = false) {
        const bool heard = QTest::qWaitFor(
            [&] {
                const QStringList lines = SaidLines();
                for (int i = m_heard; i < lines.size(); ++i) {
                    const QString line = lines[i];
                    const QString lineLanguage = line.section(QLatin1Char('\t'), 0, 0);
                    const QString said = line.section(QLatin1Char('\t'), 1);
                    if ((whole ? said == text : said.contains(text)) &&
                        (language.isEmpty() || lineLanguage == language)) {
                        m_heard = i + 1;
                        return true;
                    }
                }
                return false;
            },
            10000);
        ASSERT_TRUE(heard) << "not heard: " << text.toStdString() << " in " << language.toStdString()
                           << "\nheard:\n"
                           << SaidLines().mid(m_heard).join('\n').toStdString();
    }
    // Sets a status property of the accessibility bus, as the desktop does.
    static void setStatus(const char* property, bool on = true) {
        QDBusMessage set = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QString::fromLatin1(property)
            << QVariant::fromValue(QDBusVariant(on));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { press(k, modifiers); }

    LoadedLanguage loaded;
    FakePlatform fake;
    SeededRandom seeded{11};
    QtSpeech speech;
    QtScreenReaderStatus screenReader;
    QtDialogs boxes;
    Program program;
    WindowChain& chain = program.windows();
    modVars& vars = program.vars();
    int m_heard = 0;
};

// A language the speech service has no voice for is said in the player's own voice, the
// desktop's (English on the C locale), not in the language said last.
TEST_F(ThroughSpeechDispatcher, ALanguageWithNoVoiceIsSaidInThePlayersOwn) {
    const QLocale desktop = QLocale::system();
    const QString own =
        desktop.language() == QLocale::C ? QStringLiteral("en") : desktop.bcp47Name().section('-', 0, 0);
    speech.say(QStringLiteral("γάτα"), QStringLiteral("el"));
    hear(QStringLiteral("γάτα"), QStringLiteral("el"));
    speech.say(QStringLiteral("แมว"), QStringLiteral("th"));
    hear(QStringLiteral("แมว"), own);
}

TEST_F(ThroughSpeechDispatcher, AShortGameIsHeardAndAScreenReaderSilencesIt) {
    ASSERT_FALSE(screenReader.screenReaderRunning());
    ASSERT_TRUE(chain.start());
    hear("Lexomir - Select Option, Select Option, list, Play a Puzzle");
    key(Qt::Key_Down);
    hear("Create Word List");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    hear("Count Word Lists");
    key(Qt::Key_Return);
    hear("You have a total of 3 word lists. OK button");
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Up);
    hear("Play a Puzzle");
    key(Qt::Key_Return);
    hear("Lexomir - Select Word List, Word Lists, animals - 3 words");
    key(Qt::Key_Return);
    hear("Lexomir - Set Options, Rows of letters (20)... button");
    key(Qt::Key_Tab);
    hear("Columns of letters (20)... button");
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search() && chain.search()->isActiveWindow(); }, 5000));
    hear(QStringLiteral("Puzzle, table, %1, row 1, column 1").arg(vars.grid[1][1]));

    std::vector<play::HeardCell> row;
    for (int c = 1; c <= vars.puzzleCols; ++c)
        row.push_back({vars.grid[1][c]});
    key(Qt::Key_Right, Qt::ShiftModifier);
    hear(play::LineText(row));
    key(Qt::Key_T, Qt::ControlModifier);
    hear("You have as much time as necessary to complete this puzzle. OK button");
    key(Qt::Key_Escape);
    hear("Confirmation, Really exit this word search? Yes button");

    // A Greek list: its letters, which have no sound files, are spoken whole, in Greek.
    hear("Play a Puzzle");
    key(Qt::Key_Return);
    hear("animals - 3 words");
    key(Qt::Key_Down);
    hear("greek - 3 words");
    key(Qt::Key_Return);
    hear("Lexomir - Set Options");
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search() && chain.search()->isActiveWindow(); }, 5000));
    hear("Puzzle, table");
    key(Qt::Key_Right);
    hear(vars.grid[1][2], "el");
    hear("row 1, column 2");

    // And a Russian one, in Russian.
    key(Qt::Key_Escape);
    hear("Really exit this word search?");
    hear("Play a Puzzle");
    key(Qt::Key_Return);
    hear("animals - 3 words");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    hear("russian - 3 words");
    key(Qt::Key_Return);
    hear("Lexomir - Set Options");
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search() && chain.search()->isActiveWindow(); }, 5000));
    hear("Puzzle, table");
    key(Qt::Key_Right, Qt::ShiftModifier);
    hear(vars.grid[1][1], "ru");

    // The accessibility bus on, as tools other than screen readers turn it on: the game speaks on.
    setStatus("IsEnabled");
    QTest::qWait(2000);
    ASSERT_FALSE(screenReader.screenReaderRunning());
    key(Qt::Key_Down);
    hear("row 2, column 1");

    // The desktop says a screen reader runs: the game falls silent.
    setStatus("ScreenReaderEnabled");
    ASSERT_TRUE(QTest::qWaitFor([this] { return screenReader.screenReaderRunning(); }, 5000));
    const int before = static_cast<int>(SaidLines().size());
    key(Qt::Key_Down);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_T, Qt::ControlModifier);
    QTest::qWait(1500);
    EXPECT_EQ(SaidLines().mid(before), QStringList{});
}

// The program as main builds it, Qt's own boxes and save dialog included, heard through the speech
// service: what is typed into a list name, a number and a file name; the news told as a box closes;
// a Greek board's words, marks and status in Greek, and its letters on every move; a check box's
// new state alone; Go To's cell once.
class RealBoxesThroughSpeechDispatcher : public ThroughSpeechDispatcher {
public:
    // The lines heard from now on, until the speech service has been still for a while.
    QStringList heardFromNow(const std::function<void()>& act) {
        const qsizetype before = SaidLines().size();
        act();
        QStringList lines;
        for (int still = 0; still < 8;) {
            QTest::qWait(100);
            const QStringList now = SaidLines().mid(before);
            still = now.size() == lines.size() ? still + 1 : 0;
            lines = now;
        }
        m_heard = static_cast<int>(SaidLines().size());
        return lines;
    }
    // Types into the input box that comes up, then answers with Enter.
    static void answerBox(const QString& typed, std::vector<int> keys = {}) {
        WhenShown<QInputDialog>([typed, keys](QInputDialog* box) {
            auto* field = box->findChild<QLineEdit*>();
            // The box said first: a key that cuts off a text can lose the key's own with this
            // speech service (its generic module drops a text that comes while it stops another).
            QTest::qWait(1000);
            for (int k : keys) {
                QTest::keyClick(field, static_cast<Qt::Key>(k));
                QTest::qWait(150);
            }
            for (const QChar c : typed) {
                QTest::keyClicks(field, QString(c));
                QTest::qWait(150);
            }
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    static void closeMessage() {
        WhenShown<QMessageBox>([](QMessageBox* box) {
            QTest::qWait(300);
            QTest::keyClick(box, Qt::Key_Return);
        });
    }
    static QStringList in(const QStringList& lines, const QString& language) {
        return Texts(lines, language);
    }
    // The board back in use after a box: the offscreen platform gives the focus to no window.
    void backToBoard() {
        chain.search()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(chain.search()));
    }

    RealBoxesThroughSpeechDispatcher()
        : ThroughSpeechDispatcher(true) {}
};

TEST_F(RealBoxesThroughSpeechDispatcher, EverythingIsHeardOnceInItsLanguage) {
    // An earlier test may have left the desktop saying a screen reader runs.
    setStatus("ScreenReaderEnabled", false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !screenReader.screenReaderRunning(); }, 5000));
    ASSERT_TRUE(chain.start());
    hear("Play a Puzzle");

    // The options: a number typed and taken back, a check box's new state alone.
    key(Qt::Key_Return);
    hear("animals - 3 words");
    key(Qt::Key_Return);
    hear("Rows of letters (20)... button");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    hear("Time Limit (0)... button");
    answerBox("5", {Qt::Key_Backspace});
    const QStringList number = heardFromNow([this] { key(Qt::Key_Return); });
    // Backspace takes out the 0 the box held, then 5 is typed.
    EXPECT_EQ(in(number, "en").mid(1), QStringList({"0", "5"})) << number.join('\n').toStdString();
    EXPECT_EQ(vars.timeLimitMinutes, 5);
    chain.options()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chain.options()));
    key(Qt::Key_Tab);
    hear("Horizontal Words, check box, checked");
    const QStringList toggled = heardFromNow([this] { key(Qt::Key_Space); });
    EXPECT_EQ(toggled, QStringList{"en\tnot checked"});
    key(Qt::Key_Escape);
    hear("Play a Puzzle");

    // A Greek board of known letters, none with a sound file.
    SetGrid(vars, {QStringLiteral("γάτα"), QStringLiteral("σκύλ")});
    SetWords(vars, {QStringLiteral("γάτα"), QStringLiteral("σκύλ")});
    AllowAll(vars);
    const QStringList opening = heardFromNow([this] { ASSERT_NE(OpenBoard(chain), nullptr); });
    EXPECT_TRUE(opening.join('\n').contains("2 by 4, 2 words")) << opening.join('\n').toStdString();

    // Every move says its letter in Greek, then its place.
    int heardLetters = 0;
    for (int i = 0; i < 100; ++i) {
        const bool right = i % 2 == 0;
        const QString letter = vars.grid[1][right ? 2 : 1];
        const QString place = right ? QStringLiteral("row 1, column 2") : QStringLiteral("row 1, column 1");
        const int before = m_heard;
        key(right ? Qt::Key_Right : Qt::Key_Left);
        hear(place);
        // The letter is said before its place.
        if (in(SaidLines().mid(before, m_heard - before), "el").contains(letter))
            ++heardLetters;
    }
    EXPECT_EQ(heardLetters, 100);

    // The words to find, a mark and the status, the Greek in Greek.
    const QStringList words = heardFromNow([this] { key(Qt::Key_W, Qt::ControlModifier); });
    EXPECT_TRUE(in(words, "el").join(' ').contains(QStringLiteral("γάτα"))) << words.join('\n').toStdString();
    key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.search()->isVisible(); }, 5000));
    heardFromNow([this] { backToBoard(); });
    const QStringList mark = heardFromNow([this] { key(Qt::Key_Space); });
    EXPECT_EQ(in(mark, "el"), QStringList{QStringLiteral("γ,")}) << mark.join('\n').toStdString();
    EXPECT_EQ(in(mark, "en"), QStringList{"row 1, column 1, marked"}) << mark.join('\n').toStdString();
    const QStringList status = heardFromNow([this] { key(Qt::Key_I, Qt::ControlModifier); });
    EXPECT_EQ(in(status, "el"), QStringList{QStringLiteral("γ,")}) << status.join('\n').toStdString();

    // A find: the message, then, once it is closed, the words left.
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    closeMessage();
    const QStringList found = heardFromNow([this] {
        key(Qt::Key_Space);
        backToBoard();
    });
    EXPECT_TRUE(found.join('\n').contains("OK button")) << found.join('\n').toStdString();
    EXPECT_EQ(found.filter("1 word left").size(), 1) << found.join('\n').toStdString();

    // Go To: the cell reached said once.
    answerBox("2, 3");
    const QStringList goTo = heardFromNow([this] {
        key(Qt::Key_G, Qt::ControlModifier);
        backToBoard();
    });
    EXPECT_EQ(goTo.filter("row 2, column 3").size(), 1) << goTo.join('\n').toStdString();

    // A file name typed into the save dialog, which says its folder as it opens.
    WhenShown<QFileDialog>([](QFileDialog* dialog) {
        QTest::qWait(300);
        QWidget* field = QApplication::focusWidget();
        for (const char* c : {"z", "o"}) {
            QTest::keyClicks(field, QString::fromLatin1(c));
            QTest::qWait(150);
        }
        QTest::qWait(300);
        dialog->reject();
    });
    const QStringList saving = heardFromNow([this] {
        key(Qt::Key_S, Qt::ControlModifier);
        backToBoard();
    });
    EXPECT_TRUE(saving.join('\n').contains("Saving in the folder")) << saving.join('\n').toStdString();
    EXPECT_TRUE(saving.contains("en\tz")) << saving.join('\n').toStdString();
    EXPECT_TRUE(saving.contains("en\to")) << saving.join('\n').toStdString();

    // Leaving the board, and a new list's name typed as the editor saves it.
    closeMessage(); // the board's question, Yes
    key(Qt::Key_Escape);
    hear("Play a Puzzle");
    key(Qt::Key_Down);
    hear("Create Word List");
    key(Qt::Key_Return);
    hear("Lexomir - Enter Words");
    const QStringList word = heardFromNow([] {
        for (const char* c : {"o", "x"}) {
            TypeText(QString::fromLatin1(c));
            QTest::qWait(150);
        }
    });
    EXPECT_EQ(word, QStringList({"en\to", "en\tx"}));
    key(Qt::Key_Return);
    hear("ox added");
    answerBox("pets");
    closeMessage(); // the list saved
    const QStringList name = heardFromNow([this] { key(Qt::Key_S, Qt::AltModifier); });
    const QString typed = name.join('\n') + QLatin1Char('\n');
    for (const char* c : {"en\tp\n", "en\te\n", "en\tt\n", "en\ts\n"})
        EXPECT_TRUE(typed.contains(QString::fromLatin1(c))) << c << typed.toStdString();
}

// One game in each of the game's languages.
struct InterfaceCase {
    const char* language;      // the interface's, as --lang or LANGUAGE gives it
    const char* board[2];      // the board's two rows, its words
    const char* wordLanguage;  // what the list's words are said in
    const char* latinLanguage; // what Latin letters are said in
};

void PrintTo(const InterfaceCase& c, std::ostream* out) {
    *out << c.language << " " << c.board[0];
}

class InEachLanguage : public ThroughSpeechDispatcher, public ::testing::WithParamInterface<InterfaceCase> {
public:
    InEachLanguage()
        : ThroughSpeechDispatcher(false, QString::fromLatin1(GetParam().language)) {}

    // Waits until the speech service has been still for half a second: what a key said is whole
    // before the next key cuts it off.
    void quiet() {
        qsizetype lines = SaidLines().size();
        for (int still = 0; still < 5;) {
            QTest::qWait(100);
            const qsizetype now = SaidLines().size();
            still = now == lines ? still + 1 : 0;
            lines = now;
        }
    }
    // What the speech service was given from line `from` to the last heard.
    QStringList heardSince(int from) const { return SaidLines().mid(from, m_heard - from); }
    std::string shownSince(int from) const { return heardSince(from).join('\n').toStdString(); }
    void step(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        key(k, modifiers);
        quiet();
    }
    // The catalogue's text, which is not the English one in another language.
    QString catalogued(const char* context, const char* text, int n = -1) const {
        const QString translated = QCoreApplication::translate(context, text, nullptr, n);
        if (loaded.language != QLatin1String("en")) {
            EXPECT_NE(translated, QString::fromUtf8(text)) << context << ": " << text;
        }
        return translated;
    }
};

// What is said as the menu and the board open, a miss's news, a find's message and the news after
// it, a typed letter and a space: the catalogue's texts in the interface's language code as the
// speech service gets it, the list's words in theirs.
TEST_P(InEachLanguage, TheInterfaceIsHeardInItsLanguageAndTheListsWordsInTheirs) {
    const InterfaceCase& c = GetParam();
    const QString language = QString::fromLatin1(c.language);
    const QString latin = QString::fromLatin1(c.latinLanguage);
    const QString wordLanguage = QString::fromLatin1(c.wordLanguage);
    ASSERT_EQ(InterfaceLanguage(), language);
    setStatus("ScreenReaderEnabled", false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !screenReader.screenReaderRunning(); }, 5000));

    // The menu, the game's name in Latin letters.
    ASSERT_TRUE(chain.start());
    int before = m_heard;
    hear(catalogued("frmChoose", "Select Option"), language);
    EXPECT_TRUE(Texts(heardSince(before), latin).join(' ').contains("Lexomir")) << shownSince(before);
    quiet();

    const QStringList rows{QString::fromUtf8(c.board[0]), QString::fromUtf8(c.board[1])};
    SetGrid(vars, rows);
    SetWords(vars, rows);
    AllowAll(vars);
    before = m_heard;
    ASSERT_NE(OpenBoard(chain), nullptr);
    hear(catalogued("frmSearch", "%1 by %2, %n words", 2).arg(2).arg(4), language);
    EXPECT_TRUE(Texts(heardSince(before), language)
                    .join(' ')
                    .contains(QCoreApplication::translate("frmSearch", "Puzzle")))
        << shownSince(before);
    EXPECT_TRUE(Texts(heardSince(before), wordLanguage).join(' ').contains(vars.grid[1][1]))
        << shownSince(before);
    quiet();

    // A miss, from the first letter to the second of the next row.
    step(Qt::Key_Space);
    step(Qt::Key_Down);
    step(Qt::Key_Right);
    step(Qt::Key_Space);
    hear(catalogued("Board", "No word found there."), language, true);

    // The first row's word, named in the message in its list's language.
    step(Qt::Key_Up);
    step(Qt::Key_Left);
    step(Qt::Key_Space);
    for (int i = 0; i < 3; ++i)
        step(Qt::Key_Right);
    before = m_heard;
    key(Qt::Key_Space);
    hear(catalogued("Board", "1 word left"), language);
    const QString found = catalogued("Board", "Correct! You found the word %1!");
    EXPECT_EQ(fake.dialogs.lastMessage(), found.arg(rows[0]));
    const QString said = Texts(heardSince(before), language).join(' ');
    EXPECT_TRUE(said.contains(found.section(QStringLiteral("%1"), 0, 0).trimmed())) << shownSince(before);
    // Greek says "κουμπί OK": the Latin letters of its text in English.
    for (const modAPI::SpokenRun& run : LanguageRuns(catalogued("TellingDialogs", "OK button"), language)) {
        EXPECT_TRUE(Texts(heardSince(before), run.language.isEmpty() ? language : run.language)
                        .join(' ')
                        .contains(run.text))
            << run.text.toStdString() << "\n"
            << shownSince(before);
    }
    EXPECT_TRUE(Texts(heardSince(before), wordLanguage).join(' ').contains(rows[0])) << shownSince(before);
    quiet();

    // Typed into the new list's word: a Latin letter, and a space in words.
    step(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chain.choose()->isActiveWindow(); }, 5000));
    quiet();
    step(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }, 5000));
    quiet();
    TypeText(QStringLiteral("o"));
    hear(QStringLiteral("o"), latin, true);
    quiet();
    TypeText(QStringLiteral(" "));
    hear(catalogued("GameVoice", "space"), language, true);
}

// Greek words in each Latin-script interface and in Russian; Latin ones, which have no language of
// their own, in English among Greek and Russian texts.
const InterfaceCase kInterfaceCases[] = {
    {"en", {"γάτα", "σκύλ"}, "el", "en"}, {"de", {"γάτα", "σκύλ"}, "el", "de"},
    {"fr", {"γάτα", "σκύλ"}, "el", "fr"}, {"es", {"γάτα", "σκύλ"}, "el", "es"},
    {"ru", {"γάτα", "σκύλ"}, "el", "en"}, {"ru", {"cats", "dogs"}, "en", "en"},
    {"el", {"cats", "dogs"}, "en", "en"}, {"el", {"кошк", "соба"}, "ru", "en"},
};

INSTANTIATE_TEST_SUITE_P(Languages, InEachLanguage, ::testing::ValuesIn(kInterfaceCases),
                         [](const ::testing::TestParamInfo<InterfaceCase>& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.index);
                         });

} // namespace
