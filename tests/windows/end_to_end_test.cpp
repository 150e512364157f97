// SPDX-License-Identifier: GPL-3.0-or-later
// Every path of the main menu, played from the keyboard alone through the real windows: the keys go
// to whatever has the focus, the fakes answer the message boxes, input boxes and dialogs, and after
// each step exactly one window of the program is on the screen.

#include "app/WindowChain.h"
#include "generation/frmOptions.h"
#include "menu/frmChoose.h"
#include "platform/HostServices.h"
#include "play/frmList.h"
#include "play/frmSearch.h"
#include "support/FakeHost.h"
#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/FakeSpeech.h"
#include "support/KeyboardPlayer.h"
#include "support/PrintTo.h"
#include "wordlists/frmCreate.h"
#include "wordlists/frmWords.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using modAPI::Answer;

namespace {

enum MenuEntry { PlayAPuzzle = 0, CreateWordList = 1, EditExistingWordList = 2, CountWordLists = 3 };

const QString kAllFound = QStringLiteral(
    "You found all the words! Nice work! You may press escape to quit this puzzle, or use one of the "
    "options in the puzzle menu to save, print, or braille this puzzle. Thanks for playing!");
const QString kSeparateQuestion = QStringLiteral(
    "Store word list in separate file? Choose yes to store word list in a different file, or no to "
    "store the word list along with the puzzle in the same file.");
const QString kSolutionQuestion = QStringLiteral(
    "Do you want to print a solution page as well? The solution page specifies where in the puzzle the "
    "words can be found.");
const QString kExitQuestion = QStringLiteral("Really exit this word search?");
const QString kNoLists =
    QStringLiteral("No word lists are available. Please choose the Create Word List option first.");
const QString kSaved = QStringLiteral("Your word list has been saved");

QString Found(const QString& word) {
    return QStringLiteral("Correct! You found the word ") + word + QStringLiteral("!");
}
QString Counted(int lists) {
    return QStringLiteral("You have a total of %1 word lists.").arg(lists);
}
QString Masked(const QString& word) {
    return QStringLiteral("x ").repeated(word.size());
}

QStringList EntriesOf(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList TrimmedLines(const FakePrinter& printer) {
    QStringList lines;
    for (const QString& line : printer.lineTexts())
        lines << line.trimmed();
    return lines;
}

class EndToEnd : public ::testing::Test {
public:
    void SetUp() override {
        fake.random.fallback = [this] { return seeded.Rnd(); };
        chain.onEndProgram = [this] { ended = true; };
        ASSERT_TRUE(chain.start());
        expectAlone(chain.choose(), "at start");
        ASSERT_EQ(QApplication::focusWidget(), lstStyle());
    }
    void TearDown() override { SettleWindows(); }

    // For the steps of a table, which get the fixture.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { ::press(key, modifiers); }
    void type(const QString& text) { ASSERT_TRUE(TypeText(text)) << "nothing has the keyboard focus"; }
    // An access key whose button presses itself a moment later, as it shows the press.
    void pressAccessKey(Qt::Key key, const std::function<bool()>& done) {
        press(key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(done, 2000)) << "Alt+" << QKeySequence(key).toString().toStdString();
        SettleWindows();
    }

    // The player sees this window and no other, and it has the keyboard.
    void expectAlone(QWidget* window, const char* where) {
        ASSERT_NE(window, nullptr) << where;
        QStringList shown;
        for (const QWidget* w : ShownWindows())
            shown << w->objectName();
        EXPECT_EQ(shown, QStringList{window->objectName()}) << where;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << where;
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && focus->window() == window) << where;
    }

    // The main menu is back on its own, with the entry chosen before still selected and the focus on it.
    void expectMenuBackOn(MenuEntry entry, const char* where) {
        expectAlone(chain.choose(), where);
        EXPECT_EQ(QApplication::focusWidget(), lstStyle()) << where;
        EXPECT_EQ(lstStyle()->currentRow(), entry) << where;
        ASSERT_EQ(lstStyle()->selectedItems().size(), 1) << where;
        EXPECT_EQ(lstStyle()->row(lstStyle()->selectedItems().front()), entry) << where;
    }

    QListWidget* lstStyle() { return chain.choose()->findChild<QListWidget*>(QStringLiteral("lstStyle")); }

    // Moves to the entry with the arrow keys and presses Enter.
    void chooseEntry(MenuEntry entry) {
        ASSERT_EQ(QApplication::focusWidget(), lstStyle());
        while (lstStyle()->currentRow() < entry)
            press(Qt::Key_Down);
        while (lstStyle()->currentRow() > entry)
            press(Qt::Key_Up);
        press(Qt::Key_Return);
    }

    void countWordLists(int expected) {
        const std::size_t before = fake.dialogs.messages.size();
        chooseEntry(CountWordLists);
        ASSERT_EQ(fake.dialogs.messages.size(), before + 1);
        EXPECT_EQ(fake.dialogs.messages.back().text, Counted(expected));
        expectMenuBackOn(CountWordLists, "after counting");
    }

    template <typename Widget> static Widget* child(QWidget* window, const char* name) {
        Widget* widget = window ? window->findChild<Widget*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    QString focusedName() { return focused() ? focused()->objectName() : QString(); }

    QTableWidget* flex() { return child<QTableWidget>(chain.search(), "flex"); }
    GridCell cursor() { return {flex()->currentRow(), flex()->currentColumn()}; }
    QString letterPath(GridCell cell) const {
        return fake.path(vars.grid[cell.row][cell.col] + QStringLiteral(".wav"));
    }

    // Walks the cursor there with the arrow keys, hearing every letter on the way.
    void walkTo(GridCell cell) {
        ASSERT_EQ(focused(), flex());
        for (Qt::Key key : ArrowsBetween(cursor(), cell)) {
            press(key);
            ASSERT_FALSE(fake.sound.played.isEmpty());
            ASSERT_EQ(fake.sound.played.last(), letterPath(cursor()));
        }
        ASSERT_EQ(cursor(), cell);
    }

    // Finds every word of the puzzle: its first letter marked with the spacebar, then its last.
    void findEveryWord(const std::function<void()>& beforeTheLastWord) {
        for (int i = 1; i <= vars.wordCount; ++i) {
            const QString word = vars.words[i];
            const auto where = FindInGrid(vars, word);
            ASSERT_TRUE(where) << word.toStdString() << " is not in the grid";
            if (i == vars.wordCount && beforeTheLastWord)
                beforeTheLastWord();
            walkTo(where->first);
            press(Qt::Key_Space);
            EXPECT_EQ(fake.sound.names().last(), QStringLiteral("mark.wav"));
            walkTo(where->last);
            const std::size_t before = fake.dialogs.messages.size();
            press(Qt::Key_Space);
            ASSERT_GT(fake.dialogs.messages.size(), before) << word.toStdString();
            EXPECT_EQ(fake.dialogs.messages[before].text, Found(word));
            expectAlone(chain.search(), "after a find");
        }
    }

    QByteArray bytesOf(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll();
    }
    QStringList gridRows() const {
        QStringList rows;
        for (int r = 1; r <= vars.puzzleRows; ++r) {
            QString row;
            for (int c = 1; c <= vars.puzzleCols; ++c)
                row += vars.grid[r][c];
            rows << row;
        }
        return rows;
    }

    FakePlatform fake;
    SeededRandom seeded{7};
    FakeSpeech speech;
    // A screen reader speaks for the game, as the windows' checks here are what it is told.
    FakeScreenReaderStatus screenReader = [] {
        FakeScreenReaderStatus status;
        status.running = true;
        return status;
    }();
    // The program as main builds it.
    Program program{FakeHost(fake, speech, screenReader)};
    modVars& vars = program.vars();
    WindowChain& chain = program.windows();
    QTemporaryDir outputFolder;
    bool ended = false;
};

// The whole road of one puzzle: a list chosen, the options set with Tab and Space, every word found
// with the arrows and the spacebar, the words and time asked for, the puzzle saved, printed and
// brailled, and Escape back to the main menu.
TEST_F(EndToEnd, PlayAPuzzleFromChoosingAListToLeavingTheBoard) {
    fake.writeFile("animals.wds", "cat\r\ndog\r\n");
    fake.writeFile("birds.wds", "owl\r\nrobin\r\nheron\r\nwren\r\neagle\r\ncrow\r\nswan\r\n");

    // The chooser: the lists with their counts, the second one chosen with the arrow keys.
    chooseEntry(PlayAPuzzle);
    frmWords* chooser = chain.words();
    expectAlone(chooser, "chooser");
    auto* lstWords = child<QListWidget>(chooser, "lstWords");
    EXPECT_EQ(focused(), lstWords);
    EXPECT_EQ(EntriesOf(lstWords),
              (QStringList{"animals - 2 words", "birds - 7 words", "Choose random list"}));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(vars.wordListName, fake.path("birds.wds"));

    // The options: 12 rows, 14 columns, one minute; vertical off, diagonal on, words hidden.
    frmOptions* options = chain.options();
    expectAlone(options, "options");
    EXPECT_EQ(focusedName(), "cmdRows");
    fake.dialogs.typed = {"12", "14", "1"};
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "cmdCols");
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "cmdTimeLimit");
    press(Qt::Key_Space);
    EXPECT_EQ(child<QPushButton>(options, "cmdRows")->text(), "&Rows of letters (12)...");
    EXPECT_EQ(child<QPushButton>(options, "cmdCols")->text(), "&Columns of letters (14)...");
    EXPECT_EQ(child<QPushButton>(options, "cmdTimeLimit")->text(), "&Time Limit (1)...");
    ASSERT_EQ(fake.dialogs.inputs.size(), 3u);
    EXPECT_EQ(fake.dialogs.inputs[0].title, "Rows");
    EXPECT_EQ(fake.dialogs.inputs[1].title, "Columns");
    EXPECT_EQ(fake.dialogs.inputs[2].title, "Time Limit");
    for (const char* box : {"chkHorizontal", "chkVertical", "chkDiagonal", "chkHide"}) {
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), box);
        if (QByteArray(box) != "chkHorizontal")
            press(Qt::Key_Space);
    }
    EXPECT_TRUE(child<QCheckBox>(options, "chkHorizontal")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(options, "chkVertical")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(options, "chkDiagonal")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(options, "chkHide")->isChecked());
    press(Qt::Key_Return);
    EXPECT_TRUE(fake.dialogs.messages.empty());

    // The board: the puzzle as set, and the first letter heard at once.
    EXPECT_EQ(chain.options(), nullptr);
    frmSearch* board = chain.search();
    expectAlone(board, "board");
    ASSERT_EQ(focused(), flex());
    EXPECT_EQ(vars.puzzleRows, 12);
    EXPECT_EQ(vars.puzzleCols, 14);
    EXPECT_EQ(vars.timeLimitMinutes, 1);
    EXPECT_TRUE(vars.allowHorizontal && !vars.allowVertical && vars.allowDiagonal && vars.hideWords);
    EXPECT_EQ(vars.wordCount, 7);
    EXPECT_EQ(flex()->rowCount(), 13);
    EXPECT_EQ(flex()->columnCount(), 15);
    EXPECT_EQ(fake.sound.played, QStringList{letterPath({1, 1})});

    // The words to find, masked, in the list window alone; Escape brings the board back silently.
    press(Qt::Key_W, Qt::ControlModifier);
    frmList& list = chain.list();
    expectAlone(&list, "words to find");
    EXPECT_EQ(focused(), list.lstList);
    QStringList masked;
    for (int i = 1; i <= vars.wordCount; ++i)
        masked << Masked(vars.words[i]);
    EXPECT_EQ(EntriesOf(list.lstList), masked);
    press(Qt::Key_Escape);
    expectAlone(board, "back from the words to find");
    EXPECT_EQ(focused(), flex());
    EXPECT_EQ(fake.sound.played.size(), 1);

    // Every word found well within the minute: the cheer for finishing in time.
    QStringList cuesAtMessages;
    fake.dialogs.onMessage = [&](const ShownMessage&) {
        cuesAtMessages << fake.sound.cues().join(QLatin1Char(' '));
    };
    findEveryWord([this] { fake.clock.now += 15500; });
    fake.dialogs.onMessage = nullptr;
    ASSERT_GE(cuesAtMessages.size(), 2);
    EXPECT_FALSE(cuesAtMessages[cuesAtMessages.size() - 2].contains(QStringLiteral("cheer")));
    EXPECT_TRUE(cuesAtMessages.last().endsWith(QStringLiteral("cheer1.wav")));
    EXPECT_EQ(fake.sound.cues().last(), QStringLiteral("cheer1.wav"));
    EXPECT_EQ(fake.sound.cues().count(QStringLiteral("wrong.wav")), 0);
    EXPECT_EQ(fake.dialogs.lastMessage(), kAllFound);

    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.lastMessage(), QStringLiteral("You've found all the words!"));
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.lastMessage(), QStringLiteral("You only have 44 seconds remaining!"));
    expectAlone(board, "after asking");

    // Saved as one file: the numbered words and the grid.
    const QString saved = QDir(outputFolder.path()).filePath(QStringLiteral("birds puzzle.txt"));
    fake.saveDialog.chosen = saved;
    fake.dialogs.answers = {Answer::No};
    press(Qt::Key_S, Qt::ControlModifier);
    const QString text = QString::fromLatin1(bytesOf(saved));
    EXPECT_TRUE(text.startsWith(QStringLiteral("***Lexomir Word List:\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n1. ") + vars.words[1] + QStringLiteral("\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("***Lexomir Puzzle:\r\n\r\n") + gridRows().join("\r\n") +
                              QStringLiteral("\r\n")))
        << text.toStdString();
    EXPECT_FALSE(
        QFile::exists(QDir(outputFolder.path()).filePath(QStringLiteral("birds puzzle-puzzle.txt"))));
    expectAlone(board, "after saving");

    // Printed: the size list comes up modal over the board, and Enter takes the size it offers.
    FakePrinter printer;
    fake.printDialog.makePrinter = [&] { return printer.handle(); };
    QString sizeCaption;
    QStringList shownWithTheSizes;
    WhenModalOpens answerSizes([&](QWidget* modal) {
        sizeCaption = modal->windowTitle();
        for (const QWidget* w : ShownWindows())
            shownWithTheSizes << w->objectName();
        PressKey(Qt::Key_Return);
    });
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(answerSizes.times(), 1);
    EXPECT_EQ(sizeCaption, QStringLiteral("Select Font Size for Printing"));
    shownWithTheSizes.sort();
    EXPECT_EQ(shownWithTheSizes, (QStringList{"frmList", "frmSearch"}));
    EXPECT_TRUE(printer.ended);
    EXPECT_FALSE(printer.killed);
    const QStringList printed = TrimmedLines(printer);
    for (const QString& heading :
         {QStringLiteral("Word List"), QStringLiteral("Puzzle"), QStringLiteral("Puzzle Solution")})
        EXPECT_TRUE(printed.contains(heading)) << heading.toStdString();
    EXPECT_TRUE(printed.join(' ').contains(QStringLiteral("xxxxx")));
    for (const QString& row : gridRows())
        EXPECT_TRUE(printed.contains(row)) << row.toStdString();
    for (const FakePrinter::Line& line : printer.lines()) {
        if (gridRows().contains(line.text)) {
            EXPECT_EQ(line.fontSize, 12);
        }
    }
    expectAlone(board, "after printing");

    // Brailled with the page the input boxes offer: 23 lines of 35 cells, no size list.
    FakePrinter embosser;
    fake.printDialog.makePrinter = [&] { return embosser.handle(); };
    fake.dialogs.inputs.clear();
    WhenModalOpens noSizeList([](QWidget* modal) { modal->close(); });
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(noSizeList.times(), 0);
    ASSERT_EQ(fake.dialogs.inputs.size(), 2u);
    EXPECT_EQ(fake.dialogs.inputs[0].title, "Lines Per Page");
    EXPECT_EQ(fake.dialogs.inputs[1].title, "Line Length");
    EXPECT_EQ(vars.brailleLinesPerPage, 23);
    EXPECT_EQ(vars.brailleLineLength, 35);
    EXPECT_TRUE(embosser.ended);
    const QStringList brailled = TrimmedLines(embosser);
    for (const QString& row : gridRows())
        EXPECT_TRUE(brailled.contains(row)) << row.toStdString();
    EXPECT_TRUE(brailled.contains(QStringLiteral("Puzzle Solution")));
    expectAlone(board, "after brailling");

    // Escape, Yes: the board goes and the main menu is back as it was left.
    press(Qt::Key_Escape);
    EXPECT_EQ(chain.search(), nullptr);
    expectMenuBackOn(PlayAPuzzle, "after the puzzle");
    EXPECT_EQ(&chain.list(), &list);
    EXPECT_FALSE(list.isVisible());

    // Everything the player was told, in order.
    QStringList told;
    for (int i = 1; i <= vars.wordCount; ++i)
        told << Found(vars.words[i]);
    told << kAllFound << QStringLiteral("You've found all the words!")
         << QStringLiteral("You only have 44 seconds remaining!") << kSeparateQuestion << kSolutionQuestion
         << kSolutionQuestion << kExitQuestion;
    EXPECT_EQ(fake.dialogs.messageTexts(), told);
    EXPECT_FALSE(ended);
}

// The random entry, with the options set by their access keys: the drawn list is played, the last
// word found after the time limit gets the other cheer, and the puzzle is saved as two files.
TEST_F(EndToEnd, PlayARandomListWithAccessKeysAndFinishOverTime) {
    fake.writeFile("fruit.wds", "apple\r\nbanana\r\ncherry\r\ngrape\r\n");
    fake.writeFile("tools.wds", "hammer\r\nsaw\r\ndrill\r\nwrench\r\n");
    fake.writeFile("trees.wds", "oak\r\nmaple\r\nbirch\r\ncedar\r\n");
    fake.random.draws = {0.7}; // the third of three lists

    chooseEntry(PlayAPuzzle);
    expectAlone(chain.words(), "chooser");
    press(Qt::Key_End);
    press(Qt::Key_Return);
    EXPECT_EQ(vars.wordListName, fake.path("trees.wds"));
    EXPECT_EQ(QStringList({vars.words[1], vars.words[2], vars.words[3], vars.words[4]}),
              (QStringList{"maple", "birch", "cedar", "oak"}));

    frmOptions* options = chain.options();
    expectAlone(options, "options");
    auto* horizontal = child<QCheckBox>(options, "chkHorizontal");
    auto* diagonal = child<QCheckBox>(options, "chkDiagonal");
    fake.dialogs.typed = {"2"};
    pressAccessKey(Qt::Key_T, [&] { return fake.dialogs.inputs.size() == 1; });
    EXPECT_EQ(fake.dialogs.inputs.at(0).title, "Time Limit");
    pressAccessKey(Qt::Key_D, [&] { return diagonal->isChecked(); });
    // H marks both Horizontal and Hide: it only moves between them, and Space ticks the one reached.
    press(Qt::Key_H, Qt::AltModifier);
    if (focused() != horizontal)
        press(Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(focused(), horizontal);
    EXPECT_TRUE(horizontal->isChecked());
    press(Qt::Key_Space);
    EXPECT_FALSE(horizontal->isChecked());
    pressAccessKey(Qt::Key_O, [&] { return chain.search() != nullptr; });

    frmSearch* board = chain.search();
    expectAlone(board, "board");
    EXPECT_TRUE(!vars.allowHorizontal && vars.allowVertical && vars.allowDiagonal && !vars.hideWords);
    EXPECT_EQ(vars.puzzleRows, 20);
    EXPECT_EQ(vars.timeLimitMinutes, 2);
    EXPECT_EQ(fake.sound.played, QStringList{letterPath({1, 1})});

    findEveryWord([this] { fake.clock.now += 120001; });
    EXPECT_EQ(fake.sound.cues().last(), QStringLiteral("cheer2.wav"));
    EXPECT_FALSE(fake.sound.cues().contains(QStringLiteral("cheer1.wav")));
    EXPECT_EQ(fake.dialogs.lastMessage(), kAllFound);
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.lastMessage(),
              QStringLiteral("You've spent more than your allowed time on this puzzle."));

    // Yes to the question: the words in the chosen file, the grid in one named after it.
    const QString saved = QDir(outputFolder.path()).filePath(QStringLiteral("trees.txt"));
    fake.saveDialog.chosen = saved;
    press(Qt::Key_S, Qt::ControlModifier);
    const QString words = QString::fromLatin1(bytesOf(saved));
    const QString grid =
        QString::fromLatin1(bytesOf(QDir(outputFolder.path()).filePath(QStringLiteral("trees-puzzle.txt"))));
    EXPECT_TRUE(words.startsWith(QStringLiteral("***Lexomir Word List:\r\n"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("1. maple\r\n2. birch\r\n3. cedar\r\n4. oak\r\n")));
    EXPECT_FALSE(words.contains(QStringLiteral("***Lexomir Puzzle:")));
    EXPECT_TRUE(grid.startsWith(QStringLiteral("***Lexomir Puzzle:\r\n\r\n") + gridRows().join("\r\n")))
        << grid.toStdString();

    // No to the first Escape keeps the game; Yes to the second ends it.
    fake.dialogs.answers = {Answer::No};
    press(Qt::Key_Escape);
    expectAlone(board, "after No");
    press(Qt::Key_Escape);
    EXPECT_EQ(chain.search(), nullptr);
    expectMenuBackOn(PlayAPuzzle, "after the puzzle");
    EXPECT_EQ(fake.dialogs.messageTexts().count(kExitQuestion), 2);
}

// A list made, counted, edited, counted, deleted and counted, each saved file checked byte for byte.
TEST_F(EndToEnd, CreateEditAndDeleteAListCountingAfterEach) {
    countWordLists(0);

    // Create: words typed and added with Enter, saved with its access key under a name typed in.
    chooseEntry(CreateWordList);
    frmCreate* editor = chain.create();
    expectAlone(editor, "new list");
    EXPECT_EQ(focusedName(), "txtWord");
    for (const QString& word : {QStringLiteral("Cat"), QStringLiteral("  big dog "), QStringLiteral("emu")}) {
        type(word);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(EntriesOf(child<QListWidget>(editor, "lstWords")), (QStringList{"cat", "bigdog", "emu"}));
    fake.dialogs.typed = {"Pets"};
    pressAccessKey(Qt::Key_S, [&] { return chain.create() == nullptr; });
    EXPECT_EQ(fake.dialogs.inputs.back().defaultText, "");
    EXPECT_EQ(bytesOf(fake.path("pets.wds")), "cat\r\nbigdog\r\nemu\r\n");
    EXPECT_EQ(fake.dialogs.lastMessage(), kSaved);
    expectMenuBackOn(CreateWordList, "after creating");
    countWordLists(1);

    // Edit: the list chosen, a word added, the first one deleted in the list, saved under its own name.
    chooseEntry(EditExistingWordList);
    frmWords* chooser = chain.words();
    expectAlone(chooser, "chooser on the edit path");
    EXPECT_EQ(EntriesOf(child<QListWidget>(chooser, "lstWords")), QStringList{"pets - 3 words"});
    press(Qt::Key_Return);
    editor = chain.create();
    expectAlone(editor, "editing pets");
    EXPECT_EQ(focusedName(), "txtWord");
    EXPECT_EQ(EntriesOf(child<QListWidget>(editor, "lstWords")), (QStringList{"cat", "bigdog", "emu"}));
    type(QStringLiteral("yak"));
    press(Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "lstWords");
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    EXPECT_EQ(EntriesOf(child<QListWidget>(editor, "lstWords")), (QStringList{"bigdog", "emu", "yak"}));
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), "cmdSave");
    press(Qt::Key_Space); // the name prompt offers "pets"; Enter keeps it
    EXPECT_EQ(chain.create(), nullptr);
    EXPECT_EQ(fake.dialogs.inputs.back().defaultText, "pets");
    EXPECT_EQ(bytesOf(fake.path("pets.wds")), "bigdog\r\nemu\r\nyak\r\n");
    expectMenuBackOn(EditExistingWordList, "after editing");
    countWordLists(1);

    // Delete: the Delete key in the chooser, Yes, and the list is gone from the folder.
    chooseEntry(EditExistingWordList);
    chooser = chain.words();
    expectAlone(chooser, "chooser to delete");
    EXPECT_EQ(EntriesOf(child<QListWidget>(chooser, "lstWords")), QStringList{"pets - 3 words"});
    press(Qt::Key_Delete);
    EXPECT_EQ(
        fake.dialogs.messageTexts().mid(fake.dialogs.messageTexts().size() - 2),
        (QStringList{"Are you sure you want to delete the pets word list?", "The word list was deleted."}));
    EXPECT_FALSE(QFile::exists(fake.path("pets.wds")));
    EXPECT_TRUE(EntriesOf(child<QListWidget>(chooser, "lstWords")).isEmpty());
    expectAlone(chooser, "chooser after deleting");
    press(Qt::Key_Escape);
    EXPECT_EQ(chain.words(), nullptr);
    expectMenuBackOn(EditExistingWordList, "after deleting");
    countWordLists(0);
    EXPECT_FALSE(ended);
}

// With no list in the folder, Play and Edit both say so and leave the main menu shown as it was.
TEST_F(EndToEnd, NoListsFromPlayAndFromEdit) {
    fake.writeFile("notes.txt", "cat\r\n");
    for (MenuEntry entry : {PlayAPuzzle, EditExistingWordList}) {
        SCOPED_TRACE(entry);
        const std::size_t before = fake.dialogs.messages.size();
        chooseEntry(entry);
        ASSERT_EQ(fake.dialogs.messages.size(), before + 1);
        EXPECT_EQ(fake.dialogs.messages.back().text, kNoLists);
        EXPECT_EQ(chain.words(), nullptr);
        expectMenuBackOn(entry, "no lists");
    }
}

struct Retreat {
    const char* name;
    MenuEntry entry;
    std::function<void(EndToEnd&)> goThere; // from the window the entry opened
    const char* window;                     // where that left the player
};

void PrintTo(const Retreat& retreat, std::ostream* out) {
    *out << retreat.name;
}

class EndToEndRetreat : public EndToEnd, public ::testing::WithParamInterface<Retreat> {};

// Escape out of any window along a path brings the main menu back on its own, entry still selected.
TEST_P(EndToEndRetreat, EscapeGoesBackToTheMainMenu) {
    fake.writeFile("pets.wds", "cat\r\ndog\r\n");
    const Retreat& retreat = GetParam();
    chooseEntry(retreat.entry);
    retreat.goThere(*this);
    const QWidget* left = KeyboardFocus() ? KeyboardFocus()->window() : nullptr;
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->objectName(), retreat.window);
    EXPECT_EQ(ShownWindows().size(), 1);
    fake.dialogs.answers = {Answer::Yes};
    press(Qt::Key_Escape);
    expectMenuBackOn(retreat.entry, retreat.name);
    EXPECT_EQ(chain.words(), nullptr);
    EXPECT_EQ(chain.options(), nullptr);
    EXPECT_EQ(chain.create(), nullptr);
    EXPECT_EQ(chain.search(), nullptr);
    EXPECT_FALSE(QFile::exists(fake.path("dog.wds")));
    EXPECT_EQ(bytesOf(fake.path("pets.wds")), "cat\r\ndog\r\n");
    EXPECT_FALSE(ended);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EndToEndRetreat,
    ::testing::Values(Retreat{"playChooser", PlayAPuzzle, [](EndToEnd&) {}, "frmWords"},
                      Retreat{"playOptions", PlayAPuzzle,
                              [](EndToEnd& t) {
                                  t.press(Qt::Key_Return);
                                  t.press(Qt::Key_Tab);
                              },
                              "frmOptions"},
                      Retreat{"playBoard", PlayAPuzzle,
                              [](EndToEnd& t) {
                                  t.press(Qt::Key_Return);
                                  t.press(Qt::Key_Tab);
                                  t.press(Qt::Key_Tab);
                                  t.press(Qt::Key_Tab);
                                  t.press(Qt::Key_Return); // on a check box: OK
                                  t.press(Qt::Key_Right);
                                  t.press(Qt::Key_Space);
                              },
                              "frmSearch"},
                      Retreat{"create", CreateWordList,
                              [](EndToEnd& t) {
                                  TypeText(QStringLiteral("dog"));
                                  t.press(Qt::Key_Return);
                              },
                              "frmCreate"},
                      Retreat{"editChooser", EditExistingWordList, [](EndToEnd&) {}, "frmWords"},
                      Retreat{"editEditor", EditExistingWordList,
                              [](EndToEnd& t) {
                                  t.press(Qt::Key_Return);
                                  TypeText(QStringLiteral("emu"));
                                  t.press(Qt::Key_Return);
                              },
                              "frmCreate"}),
    [](const ::testing::TestParamInfo<Retreat>& info) { return std::string(info.param.name); });

} // namespace
