// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDialogs.h"

#include "support/KeyboardPlayer.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

struct Question {
    const char* text;
    const char* title;
};

// Every Yes/No question of the game, as the real message box shows it.
const Question kQuestions[] = {
    {"Store word list in separate file? Choose yes to store word list in a different file, or no to "
     "store the word list along with the puzzle in the same file.",
     "Question"},
    {"Do you want to print a solution page as well? The solution page specifies where in the puzzle the "
     "words can be found.",
     "Solution?"},
    {"Are you sure you want to delete the pets word list?", "Delete Word List"},
    {"Really exit this word search?", "Confirmation"},
};

// Escape leaves a question open, as the platform's own Yes/No boxes do:
// backing out of the save question must not write a one-file save. Enter then takes Yes, the
// default button.
TEST(QuestionBoxes, EscapeDoesNotAnswerAndEnterTakesTheDefault) {
    QtDialogs dialogs;
    for (const Question& question : kQuestions) {
        SCOPED_TRACE(question.title);
        bool stillOpen = false;
        WhenModalOpens keys([&](QWidget* box) {
            PressKey(Qt::Key_Escape);
            QTest::qWait(20);
            stillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
            if (!stillOpen)
                return;
            PressKey(Qt::Key_Return);
        });
        const auto answer =
            dialogs.MsgBox(QString::fromUtf8(question.text), QString::fromUtf8(question.title),
                           modAPI::Buttons::YesNo, modAPI::Answer::Yes);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(answer, modAPI::Answer::Yes);
        EXPECT_EQ(keys.times(), 1);
    }
}

TEST(QuestionBoxes, EnterTakesWhicheverButtonIsTheDefaultOrTheOneTabReached) {
    QtDialogs dialogs;
    {
        WhenModalOpens keys([](QWidget*) { PressKey(Qt::Key_Return); });
        EXPECT_EQ(dialogs.MsgBox("Really exit this word search?", "Confirmation", modAPI::Buttons::YesNo,
                                 modAPI::Answer::No),
                  modAPI::Answer::No);
    }
    WhenModalOpens keys([](QWidget*) {
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.AskYesNo("Really exit this word search?", "Confirmation"), false);
}

TEST(QuestionBoxes, EscapeStillClosesAMessage) {
    // A message with only OK is dismissed by Escape like any other.
    QtDialogs dialogs;
    WhenModalOpens keys([](QWidget*) { PressKey(Qt::Key_Escape); });
    dialogs.Message("The word list was deleted.");
    EXPECT_EQ(keys.times(), 1);
}

} // namespace
