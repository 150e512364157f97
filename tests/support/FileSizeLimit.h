// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef _WIN32

#include <csignal>
#include <sys/resource.h>

// While it lives, no file this process writes may grow beyond the given size, so a write fails part
// way as on a full disk, for root too. The signal such a write raises is ignored meanwhile, so the
// write fails instead of ending the test program. The old limit and handler come back at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_saved = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_old;
        tiny.rlim_cur = bytes;
        m_holds = m_saved && setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    ~FileSizeLimit() {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the old limit was read: it is put back at the end.
    bool saved() const { return m_saved; }
    // Whether the new limit took effect.
    bool holds() const { return m_holds; }

private:
    rlimit m_old{};
    bool m_saved = false;
    bool m_holds = false;
    void (*m_oldHandler)(int) = nullptr;
};

#endif
