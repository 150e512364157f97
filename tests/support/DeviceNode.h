// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A device of a test's own, in its temporary folder, for the cases where code meets a device: a
// character device with the numbers of the null device, so reading it gives nothing and writing
// to it goes nowhere, and replacing or deleting it touches only the test's folder. Only root may
// make one; elsewhere the test keeps its pipe and socket cases.

#include <QFile>
#include <QString>

#ifdef __unix__
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

inline bool MakeDeviceNode(const QString& path) {
#ifdef __unix__
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
#else
    (void)path;
    return false;
#endif
}
