// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeptSettings.h"

#include "files/RegularFile.h"
#include "files/ReplaceFile.h"
#include "platform/GameFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// The whole bare line is compared with this text, so a group matches only in the same letter case
// and with no blanks inside the brackets.
QByteArray GroupLine(const QString& group) {
    return '[' + group.toUtf8() + ']';
}

// The line's text without its line end or the blanks round it.
QByteArray Bare(QByteArray line) {
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line.trimmed();
}

// The key a "key=value" line sets, or nothing.
std::optional<QByteArray> KeyOf(const QByteArray& bare) {
    // Expects a line already trimmed by Bare. An equals of -1 is a line without '=', and 0 is one
    // with an empty key; neither sets anything. "size = 12" gives "size".
    const qsizetype equals = bare.indexOf('=');
    if (equals <= 0 || bare.startsWith(';') || bare.startsWith('#'))
        return std::nullopt;
    return bare.left(equals).trimmed();
}

// Each line keeps its own line end, so joining the list gives back the same bytes. "a=1\nb"
// becomes "a=1\n" and "b"; empty input gives no lines.
QList<QByteArray> LinesOf(const QByteArray& ini) {
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < ini.size();) {
        const qsizetype end = ini.indexOf('\n', start);
        const qsizetype next = end < 0 ? ini.size() : end + 1;
        lines << ini.mid(start, next - start);
        start = next;
    }
    return lines;
}

} // namespace

// The first matching line wins, even when the group appears more than once. The value runs from
// the first '=', so "x=a=b" gives "a=b", and "x=" gives an empty string rather than nothing.
std::optional<QString> IniValue(const QByteArray& ini, const QString& group, const QString& key) {
    const QByteArray wantedGroup = GroupLine(group);
    const QByteArray wantedKey = key.toUtf8();
    bool inGroup = false;
    for (const QByteArray& line : LinesOf(ini)) {
        const QByteArray bare = Bare(line);
        if (bare.startsWith('[')) {
            inGroup = bare == wantedGroup;
            continue;
        }
        if (inGroup && KeyOf(bare) == wantedKey)
            return QString::fromUtf8(bare.mid(bare.indexOf('=') + 1).trimmed());
    }
    return std::nullopt;
}

// Changes the same line IniValue would read, the first match, and keeps the other lines as they
// are, comments and unknown groups included. In "[A]\nx=1\n\n[B]\n" a new key of A goes in at
// index 2, before the blank line.
QByteArray WithIniValue(const QByteArray& ini, const QString& group, const QString& key,
                        const QString& value) {
    const QByteArray wantedGroup = GroupLine(group);
    const QByteArray wantedKey = key.toUtf8();
    const QByteArray setting = wantedKey + '=' + value.toUtf8() + '\n';
    QList<QByteArray> lines = LinesOf(ini);
    qsizetype groupEnd = -1; // where a line of the group goes: after its last setting
    bool inGroup = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray bare = Bare(lines[i]);
        if (bare.startsWith('[')) {
            inGroup = bare == wantedGroup;
            if (inGroup)
                groupEnd = i + 1;
            continue;
        }
        if (!inGroup)
            continue;
        if (KeyOf(bare) == wantedKey) {
            lines[i] = setting;
            return lines.join();
        }
        // Blank lines do not move the place on, so a new setting joins the group's text instead of
        // landing after the gap before the next group.
        if (!bare.isEmpty())
            groupEnd = i + 1;
    }
    // Without this, a setting put after an unfinished last line would run into it: "x=1" and "y=2"
    // would become "x=1y=2".
    if (!lines.isEmpty() && !lines.back().endsWith('\n'))
        lines.back() += '\n';
    if (groupEnd >= 0) {
        lines.insert(groupEnd, setting);
        return lines.join();
    }
    if (!lines.isEmpty())
        lines << QByteArray("\n");
    lines << wantedGroup + '\n' << setting;
    return lines.join();
}

// The thread that writes the file: the latest content asked for is written, each after the other.
struct KeptSettings::Writer {
    // Each job carries the whole file, not one change, which is why run may drop all but the last.
    struct Job {
        QByteArray content;
        std::function<void(const QString&)> notKept;
    };

    // Guards jobs, writing and ending. The one condition serves both ways: it wakes the thread for
    // a job or the end, and waitForWrites when a write is done.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    bool writing = false;
    bool ending = false;

    // teller is told of a failure only while it is there: it is gone once ending is set.
    void run(QString path, QObject* teller) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return ending || !jobs.empty(); });
            // The wait ends with no jobs only when ending is set, so a job queued before the end
            // is still written.
            if (jobs.empty())
                return;
            // Only the latest content matters; a failure of one dropped is told by the latest.
            Job job = std::move(jobs.back());
            jobs.clear();
            // Set before the lock is released, so that waitForWrites does not take the emptied
            // queue for a finished write. The lock is open during the write so that setValue need
            // not wait for the disk.
            writing = true;
            lock.unlock();
            const QString why = write(path, job.content);
            lock.lock();
            writing = false;
            changed.notify_all();
            // The lock is held here and the destructor sets ending under it, so teller still
            // exists when the call is posted to its thread.
            if (!why.isEmpty() && job.notKept && !ending) {
                QMetaObject::invokeMethod(
                    teller, [notKept = std::move(job.notKept), why] { notKept(why); }, Qt::QueuedConnection);
            }
        }
    }

    // Gives an empty string on success, else the reason to show. It runs without the lock and so
    // uses only its arguments.
    static QString write(const QString& path, const QByteArray& content) {
        const QString folder = QFileInfo(path).absolutePath();
        const QString shown = QDir::toNativeSeparators(path);
        if (!QDir().mkpath(folder))
            return QCoreApplication::translate("KeptSettings", "the folder %1 could not be made")
                .arg(QDir::toNativeSeparators(folder));
        QString refusal;
        if (files::ReplaceFile(path, content, &refusal))
            return {};
        if (!refusal.isEmpty())
            return QCoreApplication::translate("KeptSettings", "%1 is %2").arg(shown, refusal);
        // Asked only after the write has failed, to tell a folder that refuses writing from other
        // failures.
        if (!files::CanReplaceFile(path, &refusal) && refusal.isEmpty())
            return QCoreApplication::translate("KeptSettings", "the folder %1 may not be written to")
                .arg(QDir::toNativeSeparators(folder));
        return QCoreApplication::translate("KeptSettings", "%1 could not be written").arg(shown);
    }
};

// A file that does not exist leaves both m_content and m_unwritable empty: the settings start out
// blank and the first setValue creates the file.
KeptSettings::KeptSettings(QString path)
    : m_path(std::move(path))
    , m_writer(std::make_shared<Writer>()) {
    const files::FileBytes file = files::ReadRegularFile(m_path, kMaxSettingsBytes);
    const QString shown = QDir::toNativeSeparators(m_path);
    if (file.outcome == files::ReadOutcome::Read)
        m_content = file.bytes;
    else if (file.outcome == files::ReadOutcome::TooLarge)
        m_unwritable = QCoreApplication::translate("KeptSettings",
                                                   "%1 is larger than the %2 bytes a settings file may have")
                           .arg(shown)
                           .arg(kMaxSettingsBytes);
    else if (file.outcome == files::ReadOutcome::NotAFile)
        m_unwritable = QCoreApplication::translate("KeptSettings", "%1 is not a file").arg(shown);
    else if (QFileInfo::exists(m_path))
        m_unwritable = QCoreApplication::translate("KeptSettings", "%1 could not be read").arg(shown);
    // The detached thread shares ownership of the Writer and has its own copy of the path, so it
    // can outlast this object.
    std::thread([writer = m_writer, path = m_path, teller = static_cast<QObject*>(this)] {
        writer->run(path, teller);
    }).detach();
}

KeptSettings::~KeptSettings() {
    // Must come before the lock below, since it takes the same mutex. A slow write holds up
    // closing for 50 ms at most; the thread then carries on alone.
    waitForWrites(50);
    std::lock_guard lock(m_writer->mutex);
    m_writer->ending = true;
    m_writer->changed.notify_all();
}

QString KeptSettings::PlayerFile() {
    return PlayerConfigHome() + QStringLiteral("/Lexomir/Lexomir.ini");
}

// Answers from memory, so a value just set is seen before it is on disk, or even if its write
// fails.
std::optional<QString> KeptSettings::value(const QString& group, const QString& key) const {
    return IniValue(m_content, group, key);
}

void KeptSettings::setValue(const QString& group, const QString& key, const QString& value,
                            std::function<void(const QString& why)> notKept) {
    if (!m_unwritable.isEmpty()) {
        // Rewriting a file that could not be read would lose what it holds.
        if (notKept)
            QMetaObject::invokeMethod(
                this, [notKept, why = m_unwritable] { notKept(why); }, Qt::QueuedConnection);
        return;
    }
    // Changed outside the lock because the thread never reads m_content, only the copy in its job.
    m_content = WithIniValue(m_content, group, key, value);
    std::lock_guard lock(m_writer->mutex);
    m_writer->jobs.push_back({m_content, std::move(notKept)});
    m_writer->changed.notify_all();
}

// False when the time ran out. True means nothing is left to write, not that the writes succeeded.
bool KeptSettings::waitForWrites(int ms) {
    std::unique_lock lock(m_writer->mutex);
    return m_writer->changed.wait_for(lock, std::chrono::milliseconds(ms),
                                      [this] { return m_writer->jobs.empty() && !m_writer->writing; });
}
