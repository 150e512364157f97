// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the game walked by keys in each language the game ships: every text shown,
// named, asked or spoken is the catalogue's, not the English one; every access key of a window is
// its own; and every caption fits its control at the window's own size.

#include "app/Program.h"
#include "app/WindowChain.h"
#include "generation/frmOptions.h"
#include "menu/frmChoose.h"
#include "output/SavedPuzzle.h"
#include "platform/HostServices.h"
#include "platform/QtDialogs.h"
#include "platform/QtOutputDialogs.h"
#include "play/BoardKeys.h"
#include "play/frmList.h"
#include "play/frmSearch.h"
#include "shell/Translations.h"
#include "support/FakeHost.h"
#include "support/FakePlatform.h"
#include "support/FakePrinter.h"
#include "support/FakeSpeech.h"
#include "support/KeyboardPlayer.h"
#include "support/ModalDialogs.h"
#include "support/PrintTo.h"
#include "wordlists/frmCreate.h"
#include "wordlists/frmWords.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The access keys the English options dialog gives two captions each on purpose: the dialog moves
// between them (Columns and Cancel, Horizontal Words and Hide Words).
const QSet<QString> kEnglishOptionsSharedKeys = {QStringLiteral("C"), QStringLiteral("H")};

// The words of the list the walk plays, and its name: data, the same in every language.
const QStringList kListWords = {QStringLiteral("zebra"), QStringLiteral("camel"), QStringLiteral("otter"),
                                QStringLiteral("tiger"), QStringLiteral("horse"), QStringLiteral("llama")};
const QString kListName = QStringLiteral("zoo");

// A caption as it shows: "&&" is an ampersand, a lone "&" marks the access key.
QString Shown(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

qsizetype Letters(const QString& text) {
    qsizetype count = 0;
    for (const QChar ch : text)
        count += ch.isLetter() ? 1 : 0;
    return count;
}

// One language's catalogue, as the .ts file holds it: what English texts a window of that language
// must not show.
class Catalogue {
public:
    explicit Catalogue(const QString& language) {
        if (language == QLatin1String("en"))
            return;
        QFile file(QStringLiteral(LEXOMIR_TS_DIR "/lexomir_%1.ts").arg(language));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        std::map<QString, QStringList> translationsOf;
        while (!xml.atEnd() && !xml.hasError()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("message"))
                continue;
            QString source;
            QStringList forms;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    forms << translationForms(xml);
                } else {
                    xml.skipCurrentElement();
                }
            }
            translationsOf[source] << forms;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        for (const auto& [source, forms] : translationsOf) {
            for (const QString& form : forms) {
                m_translations.insert(form);
                m_translations.insert(Shown(form));
            }
            // A text the catalogue keeps as it is in English may show as it is.
            if (!forms.contains(source))
                m_english.push_back(EnglishText(source));
        }
        EXPECT_GT(m_english.size(), 100U) << "the catalogue of " << language.toStdString() << " was not read";
    }

    bool isTranslation(const QString& text) const {
        return m_translations.contains(text) || m_translations.contains(Shown(text));
    }

    // The English text of the catalogue the text shows, whole or as a part; empty when none.
    QString englishIn(const QString& text) const {
        if (text.trimmed().isEmpty() || isTranslation(text))
            return {};
        const QString shown = Shown(text);
        for (const EnglishText& english : m_english) {
            if ((english.whole && english.whole->match(shown).hasMatch()) ||
                (english.inside && english.inside->match(shown).hasMatch()))
                return english.source;
        }
        return {};
    }

private:
    // A translation's text, or each of its plural forms.
    static QStringList translationForms(QXmlStreamReader& xml) {
        QString text;
        QStringList forms;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Characters)
                text += xml.text();
            else if (token == QXmlStreamReader::StartElement)
                forms << xml.readElementText();
            else if (token == QXmlStreamReader::EndElement)
                break;
        }
        return forms.isEmpty() ? QStringList{text} : forms;
    }

    struct EnglishText {
        explicit EnglishText(const QString& text)
            : source(text) {
            static const QRegularExpression placeholder(QStringLiteral("%L?([0-9]{1,2}|n)"));
            const QString shown = Shown(text).trimmed();
            QString pattern;
            QString literal;
            qsizetype from = 0;
            for (const QRegularExpressionMatch& match : placeholder.globalMatch(shown)) {
                const QString piece = shown.mid(from, match.capturedStart() - from);
                pattern += QRegularExpression::escape(piece);
                literal += piece;
                pattern += match.captured(1) == QLatin1String("n") ? QStringLiteral("[0-9][0-9.,\\s]*")
                                                                   : QStringLiteral(".+?");
                from = match.capturedEnd();
            }
            pattern += QRegularExpression::escape(shown.mid(from));
            literal += shown.mid(from);
            const bool pieces = literal.size() != shown.size();
            // A pattern of little more than its placeholders ("%1, %2") says nothing of a language.
            if (!pieces || Letters(literal) >= 4)
                whole = QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
            // A phrase of several words is English wherever it stands; a lone word only as a whole.
            static const QRegularExpression phrase(QStringLiteral("\\p{L}+\\s+\\p{L}+"));
            if (Letters(literal) >= 8 && phrase.match(literal).hasMatch())
                inside = QRegularExpression(QStringLiteral("(^|\\W)") + pattern + QStringLiteral("($|\\W)"));
        }
        QString source;
        std::optional<QRegularExpression> whole;  // the text as a whole
        std::optional<QRegularExpression> inside; // the text within a longer one
    };

    QSet<QString> m_translations;
    std::vector<EnglishText> m_english;
};

struct SeenText {
    QString where;
    QString text;
};

// The player's walk through every window, recording what was shown, asked and said on the way,
// and what of it is cut off or shares an access key.
class Walk {
public:
    explicit Walk(const QString& language)
        : m_language(language) {
        if (language != QLatin1String("en")) {
            EXPECT_EQ(LoadTranslations(QStringLiteral(LEXOMIR_QM_DIR), language), language);
        }
        // As main does: the catalogue is in place before the program is made.
        m_program = std::make_unique<Program>(FakeHost(fake, speech, screenReader));
        fake.random.fallback = [this] { return seeded.Rnd(); };
        fake.printDialog.makePrinter = [this] { return printers.emplace_back().handle(); };
        fake.saveDialog.chosen = fake.path(QStringLiteral("saved.txt"));
    }
    ~Walk() {
        m_program.reset();
        SettleWindows();
        LoadTranslations(QStringLiteral(LEXOMIR_QM_DIR), QStringLiteral("en"));
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    void run() {
        chain().onEndProgram = [] {};
        ASSERT_TRUE(m_program->start());
        lookAround("main menu");
        // With no list yet, playing and editing tell so.
        chooseEntry(0, "no lists to play");
        chooseEntry(2, "no lists to edit");
        chooseEntry(3, "count");
        // The game's own speech switched off and on again.
        press(Qt::Key_F12);
        press(Qt::Key_F12);
        createList();
        fake.writeFile(QStringLiteral("blank.wds"), "\r\n\r\n");
        editList();
        // A list with more than a puzzle takes, one-letter words and a line too long for any word.
        QByteArray big = "a\r\n" + QByteArray(60, 'w') + "\r\n";
        for (int i = 0; i < 55; ++i)
            big += "word" + QByteArray::number(i) + "\r\n";
        fake.writeFile(QStringLiteral("big.wds"), big);
        playList(QStringLiteral("big"), "a list cut short");
        playList(QString(), "a list chosen at random");
        playPuzzle();
        realBoxes();
        recordBoxesAndSpeech();
    }

    std::vector<SeenText> texts;
    QStringList problems; // access keys shared, captions cut off

    FakePlatform fake;
    FakeSpeech speech;
    FakeScreenReaderStatus screenReader; // none running: the game speaks for itself
    std::deque<FakePrinter> printers;    // a fresh one for each job
    SeededRandom seeded{7};

private:
    WindowChain& chain() { return m_program->windows(); }
    modVars& vars() { return m_program->vars(); }

    template <typename Widget> static Widget* child(QWidget* window, const char* name) {
        Widget* widget = window ? window->findChild<Widget*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Tab to the control, then Space, as the player presses a button or ticks a box.
    void activate(QWidget* control) {
        ASSERT_NE(control, nullptr);
        for (int i = 0; i < 20 && QApplication::focusWidget() != control; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
        press(Qt::Key_Space);
    }

    void chooseEntry(int entry, const char* where) {
        auto* list = child<QListWidget>(chain().choose(), "lstStyle");
        ASSERT_TRUE(QTest::qWaitForWindowActive(chain().choose())) << where;
        list->setFocus();
        while (list->currentRow() < entry)
            press(Qt::Key_Down);
        while (list->currentRow() > entry)
            press(Qt::Key_Up);
        press(Qt::Key_Return);
        lookAround(where);
    }

    void createList() {
        chooseEntry(1, "editor");
        QWidget* editor = chain().create();
        ASSERT_NE(editor, nullptr);
        activate(child<QPushButton>(editor, "cmdSave")); // nothing entered yet
        activate(child<QPushButton>(editor, "cmdRemove"));
        activate(child<QPushButton>(editor, "cmdAdd")); // no word typed
        child<QLineEdit>(editor, "txtWord")->setFocus();
        type(QStringLiteral("abcdefghijklmnopq")); // too long
        press(Qt::Key_Return);
        child<QLineEdit>(editor, "txtWord")->clear();
        for (const QString& word : kListWords) {
            child<QLineEdit>(editor, "txtWord")->setFocus();
            type(word);
            press(Qt::Key_Return);
            lookAround("editor, a word added");
        }
        child<QListWidget>(editor, "lstWords")->setFocus();
        press(Qt::Key_Delete);
        lookAround("editor, a word removed");
        child<QLineEdit>(editor, "txtWord")->setFocus();
        type(kListWords.first());
        press(Qt::Key_Return);
        // A refused name first, then the list's name.
        fake.dialogs.typed = {QStringLiteral("Zoo!"), kListName};
        activate(child<QPushButton>(editor, "cmdSave"));
        lookAround("editor saved");
    }

    void editList() {
        chooseEntry(2, "chooser to edit");
        QWidget* chooser = chain().words();
        ASSERT_NE(chooser, nullptr);
        // Delete asks; No keeps the list.
        fake.dialogs.answers = {modAPI::Answer::No};
        pick(child<QListWidget>(chooser, "lstWords"), kListName);
        press(Qt::Key_Delete);
        press(Qt::Key_Return);
        lookAround("editing a list");
        QWidget* editor = chain().create();
        ASSERT_NE(editor, nullptr);
        activate(child<QPushButton>(editor, "cmdCancel"));
        lookAround("edit cancelled");
    }

    // Moves to the chooser's entry of the list by the arrow keys; with no name, to the random one.
    void pick(QListWidget* lists, const QString& name) {
        lists->setFocus();
        int row = lists->count() - 1;
        for (int i = 0; i < lists->count(); ++i) {
            if (!name.isEmpty() && lists->item(i)->text().startsWith(name + QStringLiteral(" ")))
                row = i;
        }
        while (lists->currentRow() < row)
            press(Qt::Key_Down);
        while (lists->currentRow() > row)
            press(Qt::Key_Up);
    }

    // The options dialog on a list chosen by its name, or at random with none, and left by Escape.
    void playList(const QString& name, const char* where) {
        chooseEntry(0, where);
        auto* lists = child<QListWidget>(chain().words(), "lstWords");
        ASSERT_NE(lists, nullptr);
        pick(lists, name);
        press(Qt::Key_Return);
        ASSERT_NE(chain().options(), nullptr) << where;
        ASSERT_TRUE(QTest::qWaitForWindowActive(chain().options())) << where;
        lookAround(QString::fromLatin1(where));
        press(Qt::Key_Escape);
        lookAround(QString::fromLatin1(where));
    }

    void playPuzzle() {
        chooseEntry(0, "chooser to play");
        QWidget* chooser = chain().words();
        ASSERT_NE(chooser, nullptr);
        auto* lists = child<QListWidget>(chooser, "lstWords");
        // The blank list first: it has nothing to play.
        pick(lists, QStringLiteral("blank"));
        press(Qt::Key_Return);
        lookAround("a list with no words");
        chooser = chain().words();
        ASSERT_NE(chooser, nullptr);
        lists = child<QListWidget>(chooser, "lstWords");
        pick(lists, kListName);
        press(Qt::Key_Return);
        QWidget* options = chain().options();
        ASSERT_NE(options, nullptr);
        lookAround("options");

        // Each number box: an answer out of range, then one that holds.
        fake.dialogs.typed = {QStringLiteral("3"), QStringLiteral("5")};
        activate(child<QPushButton>(options, "cmdRows"));
        fake.dialogs.typed = {QStringLiteral("99"), QStringLiteral("5")};
        activate(child<QPushButton>(options, "cmdCols"));
        fake.dialogs.typed = {QStringLiteral("61"), QStringLiteral("9")};
        activate(child<QPushButton>(options, "cmdTimeLimit"));
        lookAround("options set");
        activate(child<QPushButton>(options, "cmdOK")); // too big for 5 by 5
        fake.dialogs.typed = {QStringLiteral("12")};
        activate(child<QPushButton>(options, "cmdRows"));
        fake.dialogs.typed = {QStringLiteral("12")};
        activate(child<QPushButton>(options, "cmdCols"));
        for (const char* box : {"chkHorizontal", "chkVertical"})
            activate(child<QCheckBox>(options, box));
        activate(child<QPushButton>(options, "cmdOK")); // no direction
        for (const char* box : {"chkHorizontal", "chkVertical", "chkDiagonal", "chkHide"})
            activate(child<QCheckBox>(options, box));
        lookAround("options ticked");
        activate(child<QPushButton>(options, "cmdOK"));
        ASSERT_NE(chain().search(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(chain().search()));
        // The board's size is said once the window is in use.
        QTest::qWait(50);
        lookAround("board");
        playBoard();
    }

    // Every command of the board by its key, and a word found and missed.
    void playBoard() {
        frmSearch* board = chain().search();
        auto* flex = child<QTableWidget>(board, "flex");
        // The list window, the font sizes and the save and print paths each come and go.
        const WhenModalOpens fontSizes([this](QWidget* modal) {
            lookAround("font sizes");
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
        });
        for (const play::BoardCommandRow& row : play::BoardCommands()) {
            if (row.keys.empty() || row.command == play::BoardCommand::ExitPuzzle)
                continue;
            const std::string where = row.caption ? row.caption : row.menuName ? row.menuName : "key";
            flex->setFocus();
            if (row.command == play::BoardCommand::GoToCell)
                fake.dialogs.typed = {QStringLiteral("99, 99"), QString()};
            press(row.keys.front().key, row.keys.front().modifiers);
            lookAround(QString::fromStdString(where));
            if (chain().list().isVisible()) {
                press(Qt::Key_Escape);
                ASSERT_TRUE(QTest::qWaitForWindowActive(board));
            }
        }
        // A miss, then a find.
        flex->setFocus();
        const auto word = FindInGrid(vars(), vars().words[1]);
        ASSERT_TRUE(word);
        walkTo(flex, word->first);
        press(Qt::Key_Space);
        walkTo(flex, {word->first.row == 1 ? 2 : 1, word->first.col});
        press(Qt::Key_Space);
        lookAround("a miss");
        walkTo(flex, word->first);
        press(Qt::Key_Space);
        walkTo(flex, word->last);
        press(Qt::Key_Space);
        lookAround("a find");
        // Each choice of the Puzzle menu switched by its access key in the open menu.
        QMenu* menu = board->findChild<QMenu*>(QStringLiteral("mnuPuzzle"));
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (!action->isCheckable())
                continue;
            menu->popup(board->mapToGlobal(QPoint(0, 0)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            lookAround("the menu open");
            // The letter as the keyboard of the language types it, not only a Latin one.
            const int key = AccessKeyOf(action->text());
            const QString letter = QString(QChar(key)).toLower();
            QTest::sendKeyEvent(QTest::Press, menu, static_cast<Qt::Key>(key), letter, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, menu, static_cast<Qt::Key>(key), letter, Qt::NoModifier);
            EXPECT_TRUE(action->isChecked()) << action->text().toStdString();
            SettleWindows();
            QCoreApplication::processEvents();
        }
        lookAround("choices on");
        // Past the time limit, then every word found.
        fake.clock.now += 10 * 60 * 1000;
        flex->setFocus();
        press(Qt::Key_T, Qt::ControlModifier);
        for (int i = 2; i <= vars().wordCount; ++i) {
            const auto other = FindInGrid(vars(), vars().words[i]);
            ASSERT_TRUE(other);
            flex->setFocus();
            walkTo(flex, other->first);
            press(Qt::Key_Space);
            walkTo(flex, other->last);
            press(Qt::Key_Space);
        }
        lookAround("all found");
        flex->setFocus();
        press(Qt::Key_W, Qt::ControlModifier);
        // A save that cannot be written.
        fake.saveDialog.chosen = fake.path(QStringLiteral("no folder/saved.txt"));
        flex->setFocus();
        press(Qt::Key_S, Qt::ControlModifier);
        lookAround("save failed");
        // The menus, opened from the menu bar.
        board->menuBar()->setFocus();
        press(Qt::Key_F10);
        lookAround("the menu");
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        // Escape asks; No stays, Yes leaves.
        fake.dialogs.answers = {modAPI::Answer::No};
        flex->setFocus();
        press(Qt::Key_Escape);
        fake.dialogs.answers = {modAPI::Answer::Yes};
        flex->setFocus();
        press(Qt::Key_Escape);
        lookAround("board left");
    }

    // The boxes and dialogs as the game shows them, not the fakes: a message, a question, an input
    // box, and Qt's own save and print dialogs (with the print dialog's options) and the game's
    // parts in them (the folder saved in, the news, the name of the button that browses).
    void realBoxes() {
        QtDialogs boxes;
        const auto lookAndLeave = [this](const char* where, int key) {
            return [this, where, key](QDialog* shown) {
                lookAround(QString::fromLatin1(where));
                QTest::keyClick(shown, static_cast<Qt::Key>(key));
            };
        };
        WhenShown<QMessageBox>(lookAndLeave("message box", Qt::Key_Return));
        boxes.MsgBox(QStringLiteral("-"), QStringLiteral("-"), modAPI::Buttons::OK, modAPI::Answer::OK);
        WhenShown<QMessageBox>(lookAndLeave("question box", Qt::Key_Return));
        boxes.MsgBox(QStringLiteral("-"), QStringLiteral("-"), modAPI::Buttons::YesNo, modAPI::Answer::Yes);
        WhenShown<QInputDialog>(lookAndLeave("input box", Qt::Key_Escape));
        boxes.InputBoxOrCancel(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("1"));
        QtFileSaveDialog save(fake.folder.path(), fake.dialogs, m_program->platform().announcer);
        WhenShown<QFileDialog>(lookAndLeave("save dialog", Qt::Key_Escape));
        save.ShowSave(output::SaveFilter());
        QtPrintDialog print(fake.dialogs, m_program->platform().announcer);
        WhenShown<QPrintDialog>([this](QPrintDialog* shown) {
            lookAround(QStringLiteral("print dialog"));
            // Its options, opened by their button.
            for (QPushButton* button : shown->findChildren<QPushButton*>()) {
                if (button->isVisible() && button->text().endsWith(QStringLiteral(">>"))) {
                    button->setFocus();
                    press(Qt::Key_Space);
                }
            }
            lookAround(QStringLiteral("print dialog's options"));
            // Each page of them, by Ctrl+Tab.
            if (auto* pages = shown->findChild<QTabWidget*>()) {
                for (int i = 1; i < pages->count(); ++i) {
                    pages->setFocus();
                    press(Qt::Key_Tab, Qt::ControlModifier);
                    lookAround(QStringLiteral("print dialog's options, page %1").arg(pages->currentIndex()));
                }
            }
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        print.ShowPrinter();
    }

    void walkTo(QTableWidget* flex, GridCell cell) {
        for (Qt::Key key : ArrowsBetween({flex->currentRow(), flex->currentColumn()}, cell))
            press(key);
    }

    void type(const QString& text) { ASSERT_TRUE(TypeText(text)); }

    void add(const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.push_back({where, text});
    }

    // Every window on the screen: its texts, its access keys, its captions' room.
    void lookAround(const QString& where) {
        QCoreApplication::processEvents();
        for (QWidget* window : ShownWindows())
            lookAt(window, where + QStringLiteral(", ") + window->objectName());
    }

    void lookAt(QWidget* window, const QString& where) {
        // Qt lays out its own dialogs.
        const bool qts = window->inherits("QFileDialog") || window->inherits("QPrintDialog");
        add(where + QStringLiteral(" title"), window->windowTitle());
        std::map<QString, QStringList> keys;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (widget != window && !widget->isVisibleTo(window))
                continue;
            const QString name = where + QStringLiteral(" ") + widget->objectName();
            add(name + QStringLiteral(" tooltip"), widget->toolTip());
            add(name + QStringLiteral(" whatsThis"), widget->whatsThis());
            if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
                add(name + QStringLiteral(" name"), accessible->text(QAccessible::Name));
                add(name + QStringLiteral(" description"), accessible->text(QAccessible::Description));
            }
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                caption = label->text();
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                caption = group->title();
            add(name, caption);
            if (const int key = AccessKeyOf(caption))
                keys[QKeySequence(key).toString()] << caption;
            if (auto* list = qobject_cast<QListWidget*>(widget)) {
                for (int i = 0; i < list->count(); ++i) {
                    add(name + QStringLiteral(" entry"), list->item(i)->text());
                    add(name + QStringLiteral(" entry"),
                        list->item(i)->data(Qt::AccessibleTextRole).toString());
                }
            }
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                add(name + QStringLiteral(" placeholder"), line->placeholderText());
            if (!qts)
                checkFits(widget, name);
        }
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            lookAtMenu(bar->actions(), where + QStringLiteral(" menu bar"));
        const bool sharedOnPurpose =
            m_language == QLatin1String("en") && window->objectName() == QLatin1String("frmOptions");
        for (const auto& [key, captions] : keys) {
            if (captions.size() > 1 && !(sharedOnPurpose && kEnglishOptionsSharedKeys.contains(key)))
                problems << QStringLiteral("%1: Alt+%2 on %3")
                                .arg(where, key, captions.join(QStringLiteral(", ")));
        }
    }

    void lookAtMenu(const QList<QAction*>& actions, const QString& where) {
        std::map<QString, QStringList> keys;
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            add(where, action->text());
            add(where + QStringLiteral(" tooltip"),
                action->toolTip() == Shown(action->text()) ? QString() : action->toolTip());
            add(where + QStringLiteral(" status tip"), action->statusTip());
            if (const int key = AccessKeyOf(action->text()))
                keys[QKeySequence(key).toString()] << action->text();
            if (QMenu* menu = action->menu())
                lookAtMenu(menu->actions(), where + QStringLiteral(" ") + Shown(action->text()));
        }
        for (const auto& [key, captions] : keys) {
            if (captions.size() > 1)
                problems << QStringLiteral("%1: Alt+%2 on %3")
                                .arg(where, key, captions.join(QStringLiteral(", ")));
        }
    }

    // A caption holds its control: the text's width and the control's margins within the width the
    // layout gave it; a label that wraps, its lines within its height.
    void checkFits(QWidget* widget, const QString& where) {
        // A news line is read whole as it appears; the files and folders it names may run past a
        // small board's edge in any language.
        const auto* news = qobject_cast<const QLabel*>(widget);
        if (!widget->isVisible() ||
            (widget->inherits("QtScreenReader::NewsLine") && news->text().contains(QDir::separator())))
            return;
        const QFontMetrics metrics = widget->fontMetrics();
        const auto tooNarrow = [&](const QString& caption, int needed) {
            problems << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                            .arg(where, caption)
                            .arg(needed)
                            .arg(widget->width());
        };
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->text().isEmpty())
                return;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (button->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            // The style's least width for a button is no part of the margins.
            const int wide = 1000;
            const int margins =
                button->style()
                    ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(wide, metrics.height()), button)
                    .width() -
                wide;
            const int needed = metrics.size(Qt::TextShowMnemonic, button->text()).width() + margins;
            if (needed > button->width())
                tooNarrow(button->text(), needed);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            if (box->sizeHint().width() > box->width())
                tooNarrow(box->text(), box->sizeHint().width());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                return;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    problems << QStringLiteral("%1: \"%2\" needs %3 pixels of height, has %4")
                                    .arg(where, label->text())
                                    .arg(label->heightForWidth(label->width()))
                                    .arg(label->height());
            } else if (label->sizeHint().width() > label->width()) {
                tooNarrow(label->text(), label->sizeHint().width());
            }
        }
    }

    // What the fakes recorded, and what the game's own speech said, until now.
    void recordBoxesAndSpeech() {
        for (const ShownMessage& message : fake.dialogs.messages) {
            add(QStringLiteral("message"), message.text);
            add(QStringLiteral("message title"), message.title);
        }
        for (const AskedInput& input : fake.dialogs.inputs) {
            add(QStringLiteral("input box"), input.prompt);
            add(QStringLiteral("input box title"), input.title);
        }
        for (const QString& filter : fake.saveDialog.filters)
            add(QStringLiteral("save filter"), filter);
        for (const QString& said : speech.texts())
            add(QStringLiteral("spoken"), said);
    }

    QString m_language;
    std::unique_ptr<Program> m_program;
};

// What a text holds once its data is taken out (the list's words and name, the game's name, the
// grid's letters, numbers, files): what is left is language.
QString WithoutData(QString text, const QString& folder) {
    text.remove(folder);
    static const QRegularExpression path(QStringLiteral("(/[^\\s/]+)+/?"));
    text.remove(path);
    for (const QString& word :
         kListWords + QStringList{kListName, QStringLiteral("blank"), QStringLiteral("Lexomir")})
        text.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word),
                                       QRegularExpression::CaseInsensitiveOption));
    static const QRegularExpression lone(QStringLiteral("\\b\\p{L}\\b|[^\\p{L}\\s]"));
    return text.remove(lone).simplified();
}

// The English walk's texts as shown, and as left once their data is taken out.
struct EnglishTexts {
    QStringList shown;
    QSet<QString> language;
};

const EnglishTexts& EnglishWalk() {
    static EnglishTexts texts;
    static bool walked = false;
    if (!walked) {
        walked = true;
        Walk walk(QStringLiteral("en"));
        walk.run();
        for (const SeenText& seen : walk.texts) {
            texts.shown << seen.text;
            if (const QString language = WithoutData(seen.text, walk.fake.folder.path()); !language.isEmpty())
                texts.language.insert(language);
        }
        EXPECT_TRUE(walk.problems.isEmpty()) << "en:\n" << walk.problems.join('\n').toStdString();
    }
    return texts;
}

class TranslatedWindows : public ::testing::TestWithParam<const char*> {};

// In each language every text the walk meets is the catalogue's: none is an English text of the
// catalogue, none is the same as in the English walk (where the catalogue does not say so), no two
// controls of a window or items of a menu share an access key, and every caption fits its control.
TEST_P(TranslatedWindows, EveryWindowIsInTheLanguage) {
    const QString language = QString::fromLatin1(GetParam());
    const QSet<QString>& english = EnglishWalk().language;
    ASSERT_GT(english.size(), 100);
    const Catalogue catalogue(language);
    // The check knows English when it meets it: most of what the English walk shows is flagged.
    qsizetype known = 0;
    for (const QString& text : EnglishWalk().shown)
        known += catalogue.englishIn(text).isEmpty() ? 0 : 1;
    EXPECT_GT(known, EnglishWalk().shown.size() / 2);
    Walk walk(language);
    walk.run();
    EXPECT_TRUE(walk.problems.isEmpty()) << language.toStdString() << ":\n"
                                         << walk.problems.join('\n').toStdString();
    QStringList untranslated;
    for (const SeenText& seen : walk.texts) {
        if (const QString source = catalogue.englishIn(seen.text); !source.isEmpty()) {
            untranslated << QStringLiteral("%1: \"%2\" is English \"%3\"").arg(seen.where, seen.text, source);
            continue;
        }
        const QString language = WithoutData(seen.text, walk.fake.folder.path());
        if (!language.isEmpty() && english.contains(language) && !catalogue.isTranslation(seen.text) &&
            !catalogue.isTranslation(language))
            untranslated << QStringLiteral("%1: \"%2\" is as in English").arg(seen.where, seen.text);
    }
    untranslated.removeDuplicates();
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();
    EXPECT_GT(walk.texts.size(), 200U);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::Values("de", "fr", "es", "ru", "el"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

} // namespace
