// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the chooser and editor tests share: the whole window chain on a fake platform, driven
// from the main menu the way a player reaches these windows.

#include "app/WindowChain.h"
#include "menu/frmChoose.h"
#include "support/FakePlatform.h"
#include "wordlists/frmCreate.h"
#include "wordlists/frmWords.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

enum MenuEntry { PlayAPuzzle = 0, CreateWordList = 1, EditExistingWordList = 2, CountWordLists = 3 };

class WordListWindows : public ::testing::Test {
protected:
    void SetUp() override {
        chain.onEndProgram = [this] { ended = true; };
        ASSERT_TRUE(chain.start());
    }

    // Picks an entry of the main menu and presses Enter.
    void choose(MenuEntry entry) {
        lstStyle()->setCurrentRow(entry);
        QTest::keyClick(lstStyle(), Qt::Key_Return);
        settle();
    }

    // Windows that closed are gone once their deferred deletion has run.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QListWidget* lstStyle() { return chain.choose()->findChild<QListWidget*>(QStringLiteral("lstStyle")); }
    bool menuShown() { return chain.choose()->isVisible(); }

    template <typename Widget> static Widget* child(QWidget* window, const char* name) {
        auto* widget = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QStringList entries(QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // The text of the one selected entry, or nothing.
    static std::optional<QString> selected(QListWidget* list) {
        const auto items = list->selectedItems();
        if (items.isEmpty())
            return std::nullopt;
        return items.front()->text();
    }

    QByteArray bytesOf(const QString& fileName) const {
        QFile file(fake.path(fileName));
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll();
    }
    bool exists(const QString& fileName) const { return QFile::exists(fake.path(fileName)); }

    FakePlatform fake;
    std::unique_ptr<modVars> varsOwner = std::make_unique<modVars>();
    modVars& vars = *varsOwner;
    WindowChain chain{vars, fake.platform};
    bool ended = false;
};
