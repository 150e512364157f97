// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Points HOME and the XDG folders at a fresh temporary folder for as long as a test program runs,
// so that nothing a test touches (Qt's own settings, the recent folders of a file dialog) lands in
// the home of whoever runs the tests. Made before anything of Qt reads them, removed at the end.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

class TemporaryHome {
public:
    TemporaryHome() {
        if (!m_folder.isValid()) {
            std::fprintf(stderr, "cannot make a temporary home: %s\n", qPrintable(m_folder.errorString()));
            std::exit(1);
        }
        set("HOME", QString());
        set("XDG_CONFIG_HOME", QStringLiteral("config"));
        set("XDG_DATA_HOME", QStringLiteral("data"));
        set("XDG_CACHE_HOME", QStringLiteral("cache"));
        set("XDG_STATE_HOME", QStringLiteral("state"));
        // Qt accepts a runtime folder only when it is the user's alone.
        const QString runtime = set("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return m_folder.path(); }

private:
    QString set(const char* variable, const QString& name) {
        const QString folder = name.isEmpty() ? m_folder.path() : m_folder.filePath(name);
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
        return folder;
    }

    QTemporaryDir m_folder;
};
