// SPDX-License-Identifier: GPL-3.0-or-later
// The braille command on a real braille queue of the printing system: a private CUPS server (its
// own port, configuration, spool and log folders, all in a temporary folder) with a queue on the
// virtual braille printer, which files every job as a .brf in its user's home. The job's user is
// one that only this server knows, with a home in the temporary folder: cupsd runs in a mount
// namespace of its own where a copy of the password file with that user is bound over the real
// one. Nothing of the system's own printing or files is touched.

#include "output/BrailleFile.h"
#include "output/PuzzleOutput.h"
#include "platform/QtBrailleQueue.h"
#include "platform/QtDialogs.h"
#include "platform/QtOutputDialogs.h"

#include "support/FakePlatform.h"
#include "support/ModalDialogs.h"
#include "support/PuzzleFixture.h"
#include "support/RealBoxes.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("lexomir-brf");
const QString kPlainQueue = QStringLiteral("lexomir-plain");
const QString kUser = QStringLiteral("lexomir-brf");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A port nobody listens on now.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool Listening(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

QString FindProgram(const QString& name) {
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/local/sbin"});
}

// cupsd on a private port with everything it writes under one temporary folder.
class PrivateCups {
public:
    ~PrivateCups() {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(5000);
            }
        }
    }

    // Starts the server; the empty text when it runs, else why it does not.
    QString start() {
        if (geteuid() != 0)
            return "the test must run as root: the virtual braille printer runs only as root and cupsd "
                   "needs a mount namespace of its own";
        const QString cupsd = FindProgram("cupsd");
        const QString unshare = FindProgram("unshare");
        if (cupsd.isEmpty())
            return "cupsd was not found: install cups-daemon (scripts/setup.sh)";
        if (unshare.isEmpty())
            return "unshare was not found (util-linux)";
        if (!QFile::exists("/usr/lib/cups/backend/cups-brf"))
            return "the virtual braille printer /usr/lib/cups/backend/cups-brf is missing: install "
                   "cups-filters (scripts/setup.sh)";
        if (!m_root.isValid())
            return "no temporary folder";

        const QDir root(m_root.path());
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
        for (const char* folder : {"conf", "spool/tmp", "cache", "state", "log", "home"})
            root.mkpath(folder);
        // Helpers that cupsd runs as its unprivileged user write here.
        for (const char* folder : {"spool/tmp", "cache"})
            QFile::setPermissions(root.filePath(folder), QFileDevice::Permissions(0x7777));

        m_port = FreePort();
        if (m_port == 0)
            return "no free port on 127.0.0.1";
        const auto at = [&root](const char* name) { return root.filePath(name); };
        const QString files = QString("ServerRoot %1\nRequestRoot %2\nCacheDir %3\nStateDir %4\n"
                                      "TempDir %5\nErrorLog %6\nAccessLog %7\nPageLog %8\n"
                                      "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                      "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n")
                                  .arg(at("conf"), at("spool"), at("cache"), at("state"), at("spool/tmp"),
                                       at("log/error_log"), at("log/access_log"), at("log/page_log"));
        // Anyone on this private server may do anything: no password is asked for.
        const QString conf = QString("Listen 127.0.0.1:%1\nLogLevel debug\nBrowsing No\nWebInterface No\n"
                                     "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                     "</Location>\n<Policy default>\n  JobPrivateAccess all\n"
                                     "  JobPrivateValues none\n  <Limit All>\n    Order deny,allow\n"
                                     "  </Limit>\n</Policy>\n")
                                 .arg(m_port);
        // The real password file with one more user, whose home is ours.
        QByteArray passwd = ReadAll("/etc/passwd");
        if (passwd.isEmpty())
            return "/etc/passwd could not be read";
        if (!passwd.endsWith('\n'))
            passwd += '\n';
        passwd += QString("%1:x:0:0:Lexomir braille test:%2:/usr/sbin/nologin\n").arg(kUser, home()).toUtf8();
        if (!WriteAll(at("conf/cups-files.conf"), files.toUtf8()) ||
            !WriteAll(at("conf/cupsd.conf"), conf.toUtf8()) || !WriteAll(at("passwd"), passwd))
            return "the server's configuration could not be written";

        // A copy of cupsd: the system's confinement profile for /usr/sbin/cupsd, where there is one,
        // allows only the system's own folders.
        const QString privateCupsd = at("cupsd");
        if (!QFile::copy(cupsd, privateCupsd) ||
            !QFile::setPermissions(privateCupsd, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return "cupsd could not be copied into the temporary folder";

        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // The server goes with the test even when the test is killed.
        m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start(unshare,
                      {"--mount", "--propagation", "private", "--", "/bin/sh", "-c",
                       "mount --bind \"$1\" /etc/passwd && exec \"$2\" -f -c \"$3\" -s \"$4\"", "sh",
                       at("passwd"), privateCupsd, at("conf/cupsd.conf"), at("conf/cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000))
            return "unshare could not be started: " + m_cupsd.errorString();
        const QDeadlineTimer deadline(30000);
        while (!Listening(m_port)) {
            if (m_cupsd.state() == QProcess::NotRunning || deadline.hasExpired()) {
                m_cupsd.waitForFinished(100);
                return "cupsd did not start (a mount namespace needs root with CAP_SYS_ADMIN): " +
                       QString::fromLocal8Bit(m_cupsd.readAll()) + errorLogTail();
            }
            QThread::msleep(100);
        }
        return {};
    }

    // Runs lpadmin against this server; the empty text when it worked, else its output.
    QString lpadmin(const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(FindProgram("lpadmin"), QStringList{"-h", server()} + arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return "lpadmin " + arguments.join(' ') +
                   " failed: " + QString::fromLocal8Bit(process.readAll()) + process.errorString() +
                   errorLogTail();
        return {};
    }

    QString server() const { return QString("127.0.0.1:%1").arg(m_port); }
    QString home() const { return QDir(m_root.path()).filePath("home"); }
    // Where a queue of ordinary printed pages files its jobs: a file in the server's folder.
    QString plainOutput() const { return QDir(m_root.path()).filePath("plain-output"); }

    QString errorLogTail() const {
        const QByteArray log = ReadAll(QDir(m_root.path()).filePath("log/error_log"));
        return "\n--- error_log (end) ---\n" + QString::fromLocal8Bit(log.right(4000));
    }

private:
    QTemporaryDir m_root;
    QProcess m_cupsd;
    int m_port = 0;
};

// The print dialog with the given queue chosen in it: the printer goes the way the real dialog's
// choice goes.
class QueueChosen : public modAPI::PrintDialog {
public:
    explicit QueueChosen(QString queue)
        : m_queue(std::move(queue)) {}
    std::optional<modAPI::PrinterChoice> ShowPrinter() override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(m_queue);
        return QtPrintDialog::ChoiceFor(std::move(printer));
    }

private:
    QString m_queue;
};

// One server for the whole program: the printing system's client settles on its server and the
// job's user at its first use in a process, so every test talks to the same one.
class BrailleQueue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new PrivateCups;
        failure = server->start();
        if (failure.isEmpty()) {
            qputenv("CUPS_SERVER", server->server().toUtf8());
            qputenv("CUPS_USER", kUser.toUtf8());
        }
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << failure.toStdString();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    static inline PrivateCups* server = nullptr;
    static inline QString failure;
};

TEST_F(BrailleQueue, BrailleCommandFilesTheSameBytesAsTheSavedFile) {
    // Ctrl+B's job on a braille queue reaches the virtual braille printer as the very bytes that
    // Save Braille File writes; another queue of the same server is not taken for a braille one.
    PrivateCups& cups = *server;
    ASSERT_EQ(
        cups.lpadmin({"-p", kQueue, "-E", "-v", "cups-brf:/", "-m", "drv:///generic-brf.drv/gen-brf.ppd"}),
        QString());
    ASSERT_EQ(cups.lpadmin({"-p", kPlainQueue, "-E", "-v", "file://" + cups.plainOutput(), "-m",
                            "drv:///sample.drv/generic.ppd"}),
              QString());

    modVars vars;
    SetWords(vars, {"Tiger", "zebra", "emu"});
    SetGrid(vars, {"Tigerq", "qzebra", "umeqqq", "qqqqqq", "qqqqqq"});
    vars.allowHorizontal = true;
    output::BoardHooks hooks;
    hooks.processEvents = [] {};

    FakePlatform fake;
    const QString saved = fake.path("puzzle.brf");
    fake.saveDialog.chosen = saved;
    output::SaveBrailleFile(vars, fake.platform, hooks);
    const QByteArray expected = ReadAll(saved);
    ASSERT_FALSE(expected.isEmpty());

    auto plainPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    plainPrinter->setPrinterName(kPlainQueue);
    EXPECT_FALSE(QtPrintDialog::ChoiceFor(std::move(plainPrinter)).brailleQueue);

    QueueChosen dialog(kQueue);
    Platform platform{fake.dialogs,    fake.clock, fake.systemFolder, fake.sound,        fake.random,
                      fake.saveDialog, dialog,     fake.announcer,    fake.folder.path()};
    fake.dialogs.messages.clear();
    output::BraillePuzzle(vars, platform, hooks);
    EXPECT_EQ(fake.dialogs.messages.size(), 1u) << fake.dialogs.lastMessage().toStdString(); // the question

    // The virtual printer files the job in its user's home, under BRF.
    const QDir filed(QDir(cups.home()).filePath("BRF"));
    QByteArray received;
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        const QStringList names = filed.entryList({"*.brf"}, QDir::Files);
        if (!names.isEmpty()) {
            received = ReadAll(filed.filePath(names.first()));
            if (received.size() >= expected.size())
                break;
        }
        QThread::msleep(200);
    }
    ASSERT_FALSE(received.isEmpty()) << "no .brf file came out of the queue"
                                     << cups.errorLogTail().toStdString();
    EXPECT_EQ(received, expected);
    EXPECT_EQ(filed.entryList({"*.brf"}, QDir::Files).size(), 1);
}

// A driver for a printer that takes the one document format: what a braille driver declares.
QString DriverTaking(const QString& folder, const QString& name, const QString& format) {
    const QString path = QDir(folder).filePath(name + ".ppd");
    const QString ppd = QString("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                                "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
                                "*PCFileName: \"%1.ppd\"\n*Manufacturer: \"Lexomir\"\n*Product: \"(%1)\"\n"
                                "*ModelName: \"%1\"\n*ShortNickName: \"%1\"\n*NickName: \"%1\"\n"
                                "*PSVersion: \"(3010.000) 0\"\n*cupsVersion: 2.4\n"
                                "*cupsFilter2: \"%2 %2 0 -\"\n"
                                "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n"
                                "*PageSize A4: \"\"\n*CloseUI: *PageSize\n"
                                "*DefaultImageableArea: A4\n*ImageableArea A4: \"0 0 595 842\"\n"
                                "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595 842\"\n")
                            .arg(name, format);
    return WriteAll(path, ppd.toLatin1()) ? path : QString();
}

TEST_F(BrailleQueue, AQueueTakingBrailleFilesIsABrailleQueueOnAnyDevice) {
    // Whether a queue gets the braille-ready file depends on what it takes: paged braille (the
    // generic embosser driver, or a driver of that one format) or braille-ready files, on a USB
    // embosser as on the virtual braille printer. An ordinary printer is one only on its own
    // device; on the virtual braille printer it is a braille queue too.
    PrivateCups& cups = *server;
    QTemporaryDir drivers;
    ASSERT_TRUE(drivers.isValid());
    const QString pagedOnly =
        DriverTaking(drivers.path(), "paged-brf-only", "application/vnd.cups-paged-brf");
    const QString brfOnly = DriverTaking(drivers.path(), "brf-only", "application/vnd.cups-brf");
    ASSERT_FALSE(pagedOnly.isEmpty());
    ASSERT_FALSE(brfOnly.isEmpty());

    struct Case {
        QString queue;
        QString device;
        QStringList driver; // lpadmin's arguments for the driver
        bool braille;
    } const cases[] = {
        {"usb-generic-embosser",
         "usb://Generic/Embosser",
         {"-m", "drv:///generic-brf.drv/gen-brf.ppd"},
         true},
        {"usb-paged-brf", "usb://Generic/Embosser", {"-P", pagedOnly}, true},
        {"usb-brf", "usb://Generic/Embosser", {"-P", brfOnly}, true},
        {"usb-plain", "usb://Generic/Printer", {"-m", "drv:///sample.drv/generic.ppd"}, false},
        {"virtual-generic-embosser", "cups-brf:/", {"-m", "drv:///generic-brf.drv/gen-brf.ppd"}, true},
        {"virtual-paged-brf", "cups-brf:/", {"-P", pagedOnly}, true},
        {"virtual-brf", "cups-brf:/", {"-P", brfOnly}, true},
        {"virtual-plain", "cups-brf:/", {"-m", "drv:///sample.drv/generic.ppd"}, true},
    };
    for (const Case& c : cases)
        ASSERT_EQ(cups.lpadmin(QStringList{"-p", c.queue, "-E", "-v", c.device} + c.driver), QString());

    for (const Case& c : cases) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(c.queue);
        EXPECT_EQ(QtPrintDialog::ChoiceFor(std::move(printer)).brailleQueue != nullptr, c.braille)
            << c.queue.toStdString();
    }
}

// OK on a printer queue that is no PDF file goes through Qt's own check of the printer's settings,
// which the dialog reaches by a private name: the dialog closes with that printer chosen, and
// nothing in the log says Qt has lost the name.
TEST_F(BrailleQueue, OkOnAPrinterQueueChoosesIt) {
    PrivateCups& cups = *server;
    ASSERT_EQ(cups.lpadmin({"-p", kPlainQueue, "-E", "-v", "file://" + cups.plainOutput(), "-m",
                            "drv:///sample.drv/generic.ppd"}),
              QString());
    LoggedWarnings::texts().clear();
    const LoggedWarnings warnings;
    bool chose = false;
    WhenShown<QPrintDialog>([&](QPrintDialog* shown) {
        auto* printers = shown->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        const int plain = printers->findText(kPlainQueue);
        ASSERT_GE(plain, 0);
        printers->setCurrentIndex(plain);
        QApplication::processEvents();
        chose = true;
        QTest::keyClick(shown, Qt::Key_Return);
    });
    QtPrintDialog dialog(QtBoxes(), ScreenReaderOnly());
    const auto choice = dialog.ShowPrinterFor(false);
    EXPECT_TRUE(chose);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->printer->OutputFile(), QString());
    EXPECT_FALSE(choice->brailleQueue);
    EXPECT_EQ(LoggedWarnings::texts().filter("any more"), QStringList());
}

} // namespace
