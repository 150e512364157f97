// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PuzzleOutput.h"
#include "output/SavedPuzzle.h"

#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/PuzzleFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

class SavePuzzleTest : public ::testing::Test {
protected:
    SavePuzzleTest() {
        SetWords(vars, {"cat", "dog"});
        SetGrid(vars, {"CATXY", "DOGQW", "ABCDE", "FGHIJ", "KLMNO"});
    }
    // The news the board tells once the save is done.
    QString save(modAPI::Answer separate) {
        fake.dialogs.answers = {separate};
        return output::SavePuzzle(vars, fake.platform);
    }
    QString folder() const { return QDir::toNativeSeparators(QDir(fake.folder.path()).absolutePath()); }

    modVars vars;
    FakePlatform fake;
};

const QByteArray kGridLines = "CATXY\r\nDOGQW\r\nABCDE\r\nFGHIJ\r\nKLMNO\r\n";

TEST_F(SavePuzzleTest, OneFileHoldsListThenGridByteForByte) {
    // Answering No puts the word list, three empty lines and the grid into the chosen file.
    fake.saveDialog.chosen = fake.path("animals.txt");
    EXPECT_EQ(save(modAPI::Answer::No), "Saved animals.txt in " + folder());

    EXPECT_EQ(ReadBytes(fake.path("animals.txt")),
              "***Lexomir Word List:\r\n\r\n1. cat\r\n2. dog\r\n\r\n\r\n\r\n"
              "***Lexomir Puzzle:\r\n\r\n" +
                  kGridLines + "\r\n");
    EXPECT_FALSE(QFile::exists(fake.path("animals-puzzle.txt")));
    ASSERT_EQ(fake.saveDialog.filters, QStringList{"Text Files (*.txt)|*.txt"});
    ASSERT_EQ(fake.dialogs.messages.size(), 1u); // the question; the success is news, not a box
    const ShownMessage& question = fake.dialogs.messages[0];
    EXPECT_EQ(question.text,
              "Store word list in separate file? Choose yes to store word list in a different file, "
              "or no to store the word list along with the puzzle in the same file.");
    EXPECT_EQ(question.title, "Question");
    EXPECT_EQ(question.buttons, modAPI::Buttons::YesNo);
    EXPECT_EQ(question.defaultButton, modAPI::Answer::Yes);
}

TEST_F(SavePuzzleTest, TwoFilesReplaceWhateverHeldTheirNames) {
    // Answering Yes writes the list under the chosen name and the grid beside it; both names are
    // replaced completely, the derived one without a question.
    fake.writeFile("animals.txt", QByteArray(500, 'z'));
    fake.writeFile("animals-puzzle.txt", QByteArray(500, 'z'));
    fake.saveDialog.chosen = fake.path("animals.txt");
    EXPECT_EQ(save(modAPI::Answer::Yes), "Saved animals.txt and animals-puzzle.txt in " + folder());

    EXPECT_EQ(ReadBytes(fake.path("animals.txt")), "***Lexomir Word List:\r\n\r\n1. cat\r\n2. dog\r\n\r\n");
    EXPECT_EQ(ReadBytes(fake.path("animals-puzzle.txt")), "***Lexomir Puzzle:\r\n\r\n" + kGridLines + "\r\n");
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
}

TEST_F(SavePuzzleTest, TwoFilesAreWrittenOnlyWhenBothNamesCanBe) {
    // A chosen name that fits its folder, whose grid file's name does not: nothing is written, not
    // the word list without its grid.
    const QString chosen = QString(251, 'w') + ".txt"; // 255 bytes; "-puzzle.txt" makes 262
    fake.saveDialog.chosen = fake.path(chosen);
    save(modAPI::Answer::Yes);
    EXPECT_FALSE(QFile::exists(fake.path(chosen)));
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text,
              "Error. The puzzle could not be saved to " + fake.path(QString(251, 'w') + "-puzzle.txt") +
                  ". Please choose a different file name or folder and try again.");

    // The one-file form takes the same name.
    fake.dialogs.messages.clear();
    save(modAPI::Answer::No);
    EXPECT_TRUE(QFile::exists(fake.path(chosen)));
}

TEST_F(SavePuzzleTest, EnterInTheQuestionMeansTwoFiles) {
    // Yes is the default button.
    fake.saveDialog.chosen = fake.path("zoo.txt");
    output::SavePuzzle(vars, fake.platform);
    EXPECT_TRUE(QFile::exists(fake.path("zoo-puzzle.txt")));
}

TEST_F(SavePuzzleTest, CancelAsksNothingAndWritesNothing) {
    // A cancelled dialog ends the command: no question, no file.
    fake.saveDialog.chosen.reset();
    EXPECT_EQ(output::SavePuzzle(vars, fake.platform), QString());
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_TRUE(QDir(fake.folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(SavePuzzleTest, WordsAreNumberedPlainAndShownEvenWhenHidden) {
    // The tenth word's line starts "10. "; the board hiding words changes nothing in the file, and
    // words an earlier, longer list left beyond wordCount stay out.
    QStringList words;
    for (int i = 1; i <= 12; ++i)
        words << QStringLiteral("word%1").arg(i);
    SetWords(vars, words);
    vars.words[13] = "stale";
    vars.hideWords = true;
    QString expected;
    for (int i = 1; i <= 12; ++i)
        expected += QStringLiteral("%1. word%1\r\n").arg(i);
    EXPECT_EQ(output::WordListText(vars), expected);
    vars.wordCount = 0;
    EXPECT_EQ(output::WordListText(vars), "");
}

TEST(DerivedPuzzleName, DropsOnlyATxtEnding) {
    // The puzzle file goes beside the word list: ".txt" in any case makes way for "-puzzle.txt",
    // any other name keeps every character.
    const struct {
        QString chosen;
        QString derived;
    } cases[] = {
        {"C:\\games\\animals.txt", "C:\\games\\animals-puzzle.txt"},
        {"/home/p/list.TXT", "/home/p/list-puzzle.txt"},
        {"/home/p/list.Txt", "/home/p/list-puzzle.txt"},
        {"C:\\work\\zoo", "C:\\work\\zoo-puzzle.txt"},
        {"/home/p/puz2", "/home/p/puz2-puzzle.txt"},
        {"/home/p/notes.text", "/home/p/notes.text-puzzle.txt"},
        {"/home/p/list.txt.bak", "/home/p/list.txt.bak-puzzle.txt"},
        {"/home/p/stxt", "/home/p/stxt-puzzle.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(output::DerivedPuzzleName(c.chosen), c.derived) << c.chosen.toStdString();
}

TEST_F(SavePuzzleTest, ANameWithoutTxtKeepsBothFilesInItsFolder) {
    // "zoo" holds the word list as typed and "zoo-puzzle.txt" the grid, side by side.
    fake.saveDialog.chosen = fake.path("zoo");
    save(modAPI::Answer::Yes);
    EXPECT_EQ(ReadBytes(fake.path("zoo")), "***Lexomir Word List:\r\n\r\n1. cat\r\n2. dog\r\n\r\n");
    EXPECT_EQ(ReadBytes(fake.path("zoo-puzzle.txt")), "***Lexomir Puzzle:\r\n\r\n" + kGridLines + "\r\n");
    EXPECT_EQ(QDir(fake.folder.path()).entryList(QDir::Files), (QStringList{"zoo", "zoo-puzzle.txt"}));
}

TEST_F(SavePuzzleTest, APipeOrALinkLeadingNowhereIsRefusedAndKept) {
    // Neither is replaced by a file: the message names the chosen path and says what it is.
    ASSERT_EQ(mkfifo(QFile::encodeName(fake.path("pipe.txt")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(fake.path("loop.txt"), fake.path("loop.txt")));
    const struct {
        const char* name;
        const char* what;
    } cases[] = {{"pipe.txt", "a pipe, not a file"}, {"loop.txt", "a link that leads to no file"}};
    for (const auto& c : cases) {
        fake.dialogs.messages.clear();
        fake.saveDialog.chosen = fake.path(c.name);
        save(modAPI::Answer::No);
        ASSERT_EQ(fake.dialogs.messages.size(), 2u);
        EXPECT_EQ(fake.dialogs.lastMessage(), "Error. The puzzle could not be saved to " + fake.path(c.name) +
                                                  ": it is " + c.what +
                                                  ", and it was left as it is. Please choose a different "
                                                  "file name or folder and try again.");
    }
    EXPECT_TRUE(QFileInfo(fake.path("pipe.txt")).isReadable());
    EXPECT_EQ(QFileInfo(fake.path("loop.txt")).symLinkTarget(), fake.path("loop.txt"));
    EXPECT_EQ(QDir(fake.folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(SavePuzzleTest, AFailedWordListFileStopsTheSaveWithOneMessage) {
    // The word list cannot be written (a folder holds its name): no puzzle file is written, and
    // one message says which file failed.
    QDir(fake.folder.path()).mkdir("zoo.txt");
    fake.saveDialog.chosen = fake.path("zoo.txt");
    EXPECT_EQ(save(modAPI::Answer::Yes), QString());
    EXPECT_FALSE(QFile::exists(fake.path("zoo-puzzle.txt")));
    ASSERT_EQ(fake.dialogs.messages.size(), 2u); // the question, then the failure
    EXPECT_EQ(fake.dialogs.messages[1].text,
              "Error. The puzzle could not be saved to " + fake.path("zoo.txt") +
                  ": it is a folder, not a file, and it was left as it is. Please choose a different file "
                  "name or folder and try again.");
    EXPECT_EQ(fake.dialogs.messages[1].title, "Lexomir");
    EXPECT_EQ(fake.dialogs.messages[1].buttons, modAPI::Buttons::OK);
}

TEST_F(SavePuzzleTest, AFailedWriteIsToldAndKeepsWhatWasWritten) {
    // A name that cannot be created is reported with its path; in the two-file form, before the word
    // list file is written.
    fake.saveDialog.chosen = fake.path("missing/animals.txt");
    EXPECT_EQ(save(modAPI::Answer::No), QString());
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_TRUE(fake.dialogs.lastMessage().contains(fake.path("missing/animals.txt")));
    EXPECT_EQ(fake.dialogs.messages[1].title, "Lexomir");

    QDir(fake.folder.path()).mkdir("zoo-puzzle.txt"); // a folder where the puzzle file should go
    fake.dialogs.messages.clear();
    fake.saveDialog.chosen = fake.path("zoo.txt");
    EXPECT_EQ(save(modAPI::Answer::Yes), QString()); // nothing saved, nothing told
    EXPECT_FALSE(QFile::exists(fake.path("zoo.txt")));
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_TRUE(fake.dialogs.lastMessage().startsWith("Error. The puzzle could not be saved to "));
    EXPECT_TRUE(fake.dialogs.lastMessage().contains(fake.path("zoo-puzzle.txt")));
}

#ifndef _WIN32
TEST_F(SavePuzzleTest, ADiskThatFillsUpLeavesTheOldFileWholeAndIsTold) {
    // The puzzle goes to a file beside the old one and replaces it only once it is complete.
    QFile old(fake.path("animals.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("my notes\r\n");
    old.close();
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(fake.path("animals.txt"), shared));

    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.saved());
        ASSERT_TRUE(limit.holds());
        fake.saveDialog.chosen = fake.path("animals.txt");
        save(modAPI::Answer::No);
    }

    EXPECT_EQ(ReadBytes(fake.path("animals.txt")), "my notes\r\n");
    EXPECT_EQ(QDir(fake.folder.path()).entryList(QDir::Files), QStringList{"animals.txt"});
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_TRUE(fake.dialogs.lastMessage().startsWith("Error. The puzzle could not be saved to "));

    // With room on the disk the save replaces it, and the file keeps its permissions.
    fake.dialogs.messages.clear();
    save(modAPI::Answer::No);
    EXPECT_TRUE(ReadBytes(fake.path("animals.txt")).startsWith("***Lexomir Word List:"));
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(QFile::permissions(fake.path("animals.txt")) &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              shared);
}
#endif

} // namespace

TEST(PuzzleText, LettersAnEditorWouldReorderOrJoinStandApart) {
    // A grid holding a right-to-left, joining or combining letter anywhere puts a left-to-right
    // mark before every cell and a space between cells, in every row; any other grid is written
    // letter after letter as before.
    struct Case {
        QStringList rows;
        QString text;
    } const cases[] = {
        {{"cat", "dog"}, "cat\r\ndog\r\n"},
        {{u"αβγ"_qs, u"жзи"_qs}, u"αβγ\r\nжзи\r\n"_qs},
        {{u"שלו"_qs, "abc"}, u"\u200eש \u200eל \u200eו\r\n\u200ea \u200eb \u200ec\r\n"_qs},
        {{u"قطة"_qs}, u"\u200eق \u200eط \u200eة\r\n"_qs},
    };
    for (const Case& c : cases) {
        modVars vars;
        SetGrid(vars, c.rows);
        EXPECT_EQ(output::PuzzleText(vars), c.text);
    }
    // A Devanagari letter with its vowel sign is one cell.
    modVars vars;
    vars.puzzleRows = 1;
    vars.puzzleCols = 2;
    vars.grid[1][1] = u"बि"_qs;
    vars.grid[1][2] = u"ल"_qs;
    EXPECT_EQ(output::PuzzleText(vars), u"\u200eबि \u200eल\r\n"_qs);
}
