// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test writes only inside its own temporary folder, whatever the code under test does. Should a
// slip ever reach the machine's own device files anyway, this says so loudly after the very test
// that did it, and the test program fails.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifdef __unix__
#include <sys/stat.h>
#endif

// The device files every program relies on; empty when they are all still character devices.
inline std::string BrokenDeviceFiles() {
    std::string broken;
#ifdef __unix__
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/full", "/dev/random", "/dev/urandom"}) {
        struct stat st {};
        if (::lstat(device, &st) != 0 || !S_ISCHR(st.st_mode))
            broken += std::string(broken.empty() ? "" : ", ") + device;
    }
#endif
    return broken;
}

class MachineIntact : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (m_reported)
            return;
        const std::string broken = BrokenDeviceFiles();
        if (broken.empty())
            return;
        m_reported = true;
        std::fprintf(
            stderr,
            "\n*** THE MACHINE WAS CHANGED: %s is no longer a character device, found after %s.%s ***\n"
            "*** Restore it (as root: rm -f /dev/null && mknod -m 666 /dev/null c 1 3) ***\n\n",
            broken.c_str(), test.test_suite_name(), test.name());
    }
    bool broken() const { return m_reported; }

private:
    bool m_reported = false;
};

// Runs the tests, watching the machine's device files; a changed device fails the run.
inline int RunAllTestsWatchingTheMachine() {
    auto* watch = new MachineIntact; // owned by the listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(watch);
    const int result = RUN_ALL_TESTS();
    return watch->broken() ? 1 : result;
}
