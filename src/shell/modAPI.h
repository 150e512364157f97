// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the program needs from the operating system goes through these small interfaces.
// Windows receive them through Platform; the real implementations live in platform/ (the Qt*
// files for dialogs, sound, printing and braille queues, HostServices for the clock, the system
// folder and the random source), and tests hand in fakes that answer questions and record what
// the player saw and heard.

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class PrintingService;

namespace modAPI {

enum class Buttons { OK, YesNo };
enum class Answer { OK, Yes, No };

inline const QString kProgramTitle = QStringLiteral("Lexomir");

// Modal message boxes (never with an icon) and input boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows text under title with the given buttons; defaultButton is the one Enter presses.
    virtual Answer MsgBox(const QString& text, const QString& title, Buttons buttons,
                          Answer defaultButton) = 0;
    // Asks for a line of text; Cancel gives the empty text.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // As InputBox, but nothing when the player cancels (Escape, Cancel or the close box), so that a
    // box can be left without an answer. Where the two cannot be told apart, the empty text is Cancel.
    virtual std::optional<QString> InputBoxOrCancel(const QString& prompt, const QString& title,
                                                    const QString& defaultText) {
        QString answer = InputBox(prompt, title, defaultText);
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }

    // The common case: one OK button under the program's own title.
    void Message(const QString& text) { MsgBox(text, kProgramTitle, Buttons::OK, Answer::OK); }
    // A question with Yes and No under a title of its own.
    bool AskYesNo(const QString& text, const QString& title, Answer defaultButton = Answer::Yes) {
        return MsgBox(text, title, Buttons::YesNo, defaultButton) == Answer::Yes;
    }
};

// GetTickCount: milliseconds from a monotonic clock, as a 32-bit count that wraps.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint32_t GetTickCount() = 0;
};

// GetSystemDirectoryA: the system folder, or the empty text when it cannot be found.
class SystemFolder {
public:
    virtual ~SystemFolder() = default;
    virtual QString GetSystemDirectory() = 0;
};

// sndPlaySoundA with the asynchronous flag: returns at once, a new sound cuts off the one playing,
// and a file that cannot be played gives the system's default sound instead.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void sndPlaySound(const QString& path) = 0;
    // A board opens that plays only these files: they may load now, and what was looked up for an
    // earlier board is looked up anew.
    virtual void PrepareSounds(const QStringList& paths) { (void)paths; }
    // The board closed: what it kept open for its sounds may go.
    virtual void ReleaseSounds() {}
    // False while no sound can be heard (no sound device or server, or its stream failed).
    virtual bool CanPlay() { return true; }
    // Called with the new answer whenever CanPlay changes.
    std::function<void(bool canPlay)> onCanPlayChanged;
};

// A speech engine, for the game's own speech when no screen reader speaks for it. Texts are said
// in the voice, rate and language the player chose for the desktop's speech, unless a language is
// given ("el", "ru"): then in a voice of that language.
class Speech {
public:
    virtual ~Speech() = default;
    // A language is a code ("el", "ru"); none for a text of the interface, said in its language.
    // Says text at once, cutting off whatever was being said and what waited to be said.
    virtual void say(const QString& text, const QString& language) = 0;
    // Says text once what is being said (and what waits before it) has been said.
    virtual void sayAfter(const QString& text, const QString& language) = 0;
    // Silences what is being said and what waits.
    virtual void stop() = 0;
};

// A stretch of text in one language ("el", "ru"; empty for the interface's): a text in several
// languages is said as one utterance of such runs.
struct SpokenRun {
    QString text;
    QString language;
    bool operator==(const SpokenRun&) const = default;
};

// Where a window shows the screen reader its news: a news line, or a grid that tells on itself.
class NewsPlace {
public:
    virtual ~NewsPlace() = default;
    virtual void showNews(const QString& text) = 0;
};

// The one way windows and presenters tell the player something, each thing once. Behind it stand
// two back ends: the screen reader's (the news shown where it reads it; Qt's own boxes, names and
// events tell the rest) and the game's own speech, for a player without a screen reader.
class Announcer {
public:
    virtual ~Announcer() = default;
    // News of what the player's key brought about, shown at place (none: the screen reader hears it
    // from the control itself) and spoken, its words each in their language.
    virtual void news(NewsPlace* place, const QString& text) = 0;
    // The same, spoken as the runs given (a list's letters in its language).
    virtual void news(NewsPlace* place, const QString& text, const std::vector<SpokenRun>& spoken) = 0;
    // A message or input box opens: its title, its text and the control Enter answers with.
    virtual void boxOpening(const QString& title, const QString& text, const QString& control) = 0;
    // What a window says as it opens, after its title and its control (a board's size).
    virtual void windowOpening(const QString& text) = 0;
    // A sound of the game's own plays for ms milliseconds; then text is spoken, unless a key that
    // says something comes first.
    virtual void afterSound(int ms, const QString& text) = 0;
    // Whether the game speaks for itself now (no screen reader, or switched on).
    virtual bool speaksItself() const = 0;
};

// The screen reader's back end alone: news is shown where the screen reader reads it.
class ScreenReaderAnnouncer : public Announcer {
public:
    void news(NewsPlace* place, const QString& text) override {
        if (place)
            place->showNews(text);
    }
    void news(NewsPlace* place, const QString& text, const std::vector<SpokenRun>&) override {
        news(place, text);
    }
    void boxOpening(const QString&, const QString&, const QString&) override {}
    void windowOpening(const QString&) override {}
    void afterSound(int, const QString&) override {}
    bool speaksItself() const override { return false; }
};

// Whether a screen reader speaks for the programs on the desktop, followed as it changes.
class ScreenReaderStatus {
public:
    virtual ~ScreenReaderStatus() = default;
    virtual bool screenReaderRunning() = 0;
    // Called with the new answer whenever it changes.
    std::function<void(bool running)> onChanged;
};

// The program's one random generator: each draw is a number x with 0 <= x < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Rnd() = 0;
    // The next draws.size() draws in order, the very numbers as many calls of Rnd() would give: for
    // a caller that needs a run of them, at the cost of one call.
    virtual void RndInto(std::span<double> draws) {
        for (double& draw : draws)
            draw = Rnd();
    }
};

// The file-save dialog: one filter, asks before overwriting, accepts only existing folders.
class FileSaveDialog {
public:
    virtual ~FileSaveDialog() = default;
    // filter is of the form "Text Files (*.txt)|*.txt"; gives the chosen full path, or nothing on cancel.
    virtual std::optional<QString> ShowSave(const QString& filter) = 0;
    // A new board is open: the name chosen for the last one is not offered again.
    virtual void ForgetLastName() = 0;
    // As ShowSave, but a name typed without an extension gets "." and the extension.
    virtual std::optional<QString> ShowSaveWithExtension(const QString& filter, const QString& extension) {
        std::optional<QString> chosen = ShowSave(filter);
        if (chosen && QFileInfo(*chosen).suffix().isEmpty())
            *chosen += QLatin1Char('.') + extension;
        return chosen;
    }
};

// A braille queue of the printing system: it takes a braille-ready file as it is.
class BrailleQueue {
public:
    virtual ~BrailleQueue() = default;
    // Sends the .brf bytes unchanged; false when the queue refused them.
    virtual bool Send(const QByteArray& brf, int copies) = 0;
};

// The print dialog: gives the chosen printer, ready for a job, and the copies asked for.
struct PrinterChoice {
    std::unique_ptr<PrintingService> printer;
    int copies = 1;
    // Set when the printer chosen is a braille queue.
    std::unique_ptr<BrailleQueue> brailleQueue;
};

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Nothing when the player cancels or the dialog fails.
    virtual std::optional<PrinterChoice> ShowPrinter() = 0;
    // As ShowPrinter, for a job that lays the puzzle out for braille or prints it, so the dialog can
    // tell the player what the chosen printer will get.
    virtual std::optional<PrinterChoice> ShowPrinterFor(bool braille) {
        (void)braille;
        return ShowPrinter();
    }
};

} // namespace modAPI

// A printer page being drawn: measurements and positions are in the printer's own units.
class PrintingService {
public:
    virtual ~PrintingService() = default;

    virtual int ScaleWidth() = 0;  // printable page width
    virtual int ScaleHeight() = 0; // printable page height
    virtual double CurrentX() = 0;
    virtual double CurrentY() = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() = 0;
    virtual double TextWidth(const QString& text) = 0;
    virtual double TextHeight(const QString& text) = 0;
    // Prints at the current position; ends the line unless keepLine, which moves x past the text.
    // Text running below the bottom of the page goes on on a new page.
    virtual void Print(const QString& text, bool keepLine) = 0;
    virtual void NewPage() = 0;
    virtual void SetCopies(int copies) = 0;
    // Sends the job to the printer; false when the printer refused it.
    virtual bool EndDoc() = 0;
    // Throws away everything sent since the job began.
    virtual void KillDoc() = 0;
    // True once the printer has failed (no printer, a driver or spooler error).
    virtual bool Failed() = 0;
    // The file the job is written to when the printer is a file (a PDF), else the empty text.
    virtual QString OutputFile() { return {}; }
    // The printer's name as the print dialog lists it, or the empty text when it has none.
    virtual QString PrinterName() { return {}; }
    // Makes the font of what follows one that draws every one of the letters, where the system has
    // one; returns the letters that no font of the system draws (none by default).
    virtual QStringList SetFontFor(const QStringList& letters) {
        (void)letters;
        return {};
    }
};

// Everything the windows reach the system through, plus the game's folder.
struct Platform {
    modAPI::Dialogs& dialogs;
    modAPI::TickClock& clock;
    modAPI::SystemFolder& systemFolder;
    modAPI::SoundPlayer& sound;
    modAPI::RandomSource& random;
    modAPI::FileSaveDialog& saveDialog;
    modAPI::PrintDialog& printDialog;
    modAPI::Announcer& announcer; // everything the game tells, to the screen reader or its own speech
    QString programFolder; // the game's folder: its word lists and sounds (beside the program when portable)
};
