// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// An access key presses its button before the key press returns, as the test's main sets up the
// application as the game does: nothing waits for Qt's 100 ms press.
TEST(AccessKeys, PressTheirButtonAtOnce) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    auto* hide = new QCheckBox(QStringLiteral("&Hide Words"), &dialog);
    auto* cat = new QPushButton(QStringLiteral("&Cat"), &dialog);
    auto* cow = new QPushButton(QStringLiteral("&Cow"), &dialog);
    for (QWidget* widget : {static_cast<QWidget*>(ok), static_cast<QWidget*>(hide),
                            static_cast<QWidget*>(cat), static_cast<QWidget*>(cow)})
        layout->addWidget(widget);
    int okClicks = 0;
    int cowClicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    QObject::connect(cat, &QPushButton::clicked, [&] { ADD_FAILURE() << "a shared key pressed Cat"; });
    QObject::connect(cow, &QPushButton::clicked, [&] { ++cowClicks; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ok->setFocus();

    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(ok->isDown());
    // A check box ticks and takes the focus.
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(hide->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), hide);
    // A shared key only moves the focus to the next button holding it.
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), cat);
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), cow);
    EXPECT_EQ(cowClicks, 0);
    // A disabled button is not pressed.
    ok->setEnabled(false);
    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_EQ(okClicks, 1);
}

// A message box's buttons answer their keys at once too.
TEST(AccessKeys, AnswerAMessageBoxAtOnce) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Exit"), QStringLiteral("Really exit?"),
                    QMessageBox::NoButton);
    box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(box.clickedButton(), no);
    EXPECT_FALSE(box.isVisible());
}

} // namespace
