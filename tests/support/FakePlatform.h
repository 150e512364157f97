// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test doubles for the platform: they answer as a player would and record what was shown and heard.

#include "play/BoardState.h"
#include "shell/modAPI.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct ShownMessage {
    QString text;
    QString title;
    modAPI::Buttons buttons;
    modAPI::Answer defaultButton;
};

struct AskedInput {
    QString prompt;
    QString title;
    QString defaultText;
};

// Message boxes and input boxes answered from queues. With nothing queued the player presses Enter:
// the default button, or the input box's default text.
class FakeDialogs : public modAPI::Dialogs {
public:
    modAPI::Answer MsgBox(const QString& text, const QString& title, modAPI::Buttons buttons,
                          modAPI::Answer defaultButton) override {
        messages.push_back({text, title, buttons, defaultButton});
        if (onMessage)
            onMessage(messages.back());
        if (buttons == modAPI::Buttons::OK)
            return modAPI::Answer::OK;
        if (answers.empty())
            return defaultButton;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        inputs.push_back({prompt, title, defaultText});
        if (onInput)
            onInput(inputs.back());
        if (typed.empty())
            return defaultText;
        const QString answer = typed.front();
        typed.pop_front();
        return answer;
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : messages)
            texts << message.text;
        return texts;
    }
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    std::vector<ShownMessage> messages;
    std::vector<AskedInput> inputs;
    std::deque<modAPI::Answer> answers; // for Yes/No questions
    std::deque<QString> typed;          // for input boxes; an empty text is Cancel
    std::function<void(const ShownMessage&)> onMessage;
    std::function<void(const AskedInput&)> onInput;
};

class FakeClock : public modAPI::TickClock {
public:
    std::uint32_t GetTickCount() override { return now; }
    std::uint32_t now = 1000;
};

class FakeSystemFolder : public modAPI::SystemFolder {
public:
    QString GetSystemDirectory() override { return folder; }
    QString folder = QStringLiteral("/usr/lib");
};

class FakeSound : public modAPI::SoundPlayer {
public:
    void sndPlaySound(const QString& path) override { played << path; }
    void PrepareSounds(const QStringList& paths) override { prepared.append(paths); }
    void ReleaseSounds() override { ++released; }
    bool CanPlay() override { return canPlay; }
    // The sound output comes or goes.
    void setCanPlay(bool can) {
        canPlay = can;
        if (onCanPlayChanged)
            onCanPlayChanged(can);
    }
    // The file names played, without their folder.
    QStringList names() const {
        QStringList result;
        for (const QString& path : played)
            result << path.section(QLatin1Char('/'), -1);
        return result;
    }
    // The cue sounds played, without the letters heard on the way.
    QStringList cues() const {
        QStringList cueNames;
        for (const play::Cue cue : play::kCues)
            cueNames << play::CueFileName(cue);
        QStringList result;
        for (const QString& name : names()) {
            if (cueNames.contains(name))
                result << name;
        }
        return result;
    }
    QStringList played;
    QList<QStringList> prepared; // the sounds each opened board named
    int released = 0;            // boards that closed
    bool canPlay = true;
};

// Draws taken from a script; when it runs out, a fixed fallback (or a seeded sequence) continues.
class ScriptedRandom : public modAPI::RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values)
        : draws(values) {}
    double Rnd() override {
        ++count;
        if (draws.empty())
            return fallback ? fallback() : 0.0;
        const double x = draws.front();
        draws.pop_front();
        return x;
    }
    std::deque<double> draws;
    std::function<double()> fallback;
    int count = 0;
};

class FakeSaveDialog : public modAPI::FileSaveDialog {
public:
    std::optional<QString> ShowSave(const QString& filter) override {
        filters << filter;
        return chosen;
    }
    void ForgetLastName() override { ++forgotten; }
    std::optional<QString> chosen; // nothing: the player cancels
    QStringList filters;
    int forgotten = 0; // times a new board asked to forget the last name
};

class FakePrintDialog : public modAPI::PrintDialog {
public:
    std::optional<modAPI::PrinterChoice> ShowPrinter() override {
        ++shown;
        if (!makePrinter)
            return std::nullopt;
        modAPI::PrinterChoice choice{makePrinter(), copies, nullptr};
        if (makeBrailleQueue)
            choice.brailleQueue = makeBrailleQueue();
        return choice;
    }
    std::function<std::unique_ptr<PrintingService>()> makePrinter; // empty: the player cancels
    // Set: the printer chosen is a braille queue of the printing system.
    std::function<std::unique_ptr<modAPI::BrailleQueue>()> makeBrailleQueue;
    int copies = 1;
    int shown = 0;
};

// A whole fake platform around a fresh program folder.
struct FakePlatform {
    FakePlatform()
        : platform{dialogs,    clock,       systemFolder, sound,        random,
                   saveDialog, printDialog, announcer,    folder.path()} {}

    // Writes a file into the program folder (bytes as given).
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(QDir(folder.path()).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeSystemFolder systemFolder;
    FakeSound sound;
    ScriptedRandom random;
    FakeSaveDialog saveDialog;
    FakePrintDialog printDialog;
    modAPI::ScreenReaderAnnouncer announcer; // the screen reader's back end alone
    Platform platform;
};
