#include "platform/HostServices.h"

#include <QTime>

#include <bit>
#include <chrono>
#include <csignal>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <dlfcn.h>
#endif

std::uint32_t SteadyTickClock::GetTickCount() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

QString HostSystemFolder::GetSystemDirectory() {
#ifdef _WIN32
    char buffer[256] = {};
    const UINT length = GetSystemDirectoryA(buffer, 255);
    return QString::fromLocal8Bit(buffer, static_cast<int>(length < 255 ? length : 0));
#else
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&std::fopen), &info) == 0 || info.dli_fname == nullptr)
        return {};
    const QString library = QString::fromLocal8Bit(info.dli_fname);
    const auto slash = library.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? library.left(slash) : QString();
#endif
}

SeededRandom::SeededRandom(std::uint64_t seed) {
    m_state[0] = seed;
    for (int i = 1; i < kStateSize; ++i) {
        const std::uint64_t before = m_state[static_cast<std::size_t>(i - 1)];
        m_state[static_cast<std::size_t>(i)] =
            6364136223846793005ULL * (before ^ (before >> 62)) + static_cast<std::uint64_t>(i);
    }
}

namespace {

constexpr int kShift = 156;
constexpr std::uint64_t kUpperBits = 0xffffffff80000000ULL;
constexpr std::uint64_t kLowerBits = 0x7fffffffULL;
constexpr std::uint64_t kMatrix = 0xb5026f5aa96619e9ULL;

std::uint64_t Twisted(std::uint64_t current, std::uint64_t next, std::uint64_t shifted) {
    const std::uint64_t y = (current & kUpperBits) | (next & kLowerBits);
    // 0 - (y & 1) is all ones for an odd y: the matrix without a branch.
    return shifted ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

} // namespace

void SeededRandom::twist() {
    // All 312 numbers at once, in three stretches so no index wraps; the loops have no branch.
    std::uint64_t* const mt = m_state.data();
    for (int i = 0; i < kStateSize - kShift; ++i)
        mt[i] = Twisted(mt[i], mt[i + 1], mt[i + kShift]);
    for (int i = kStateSize - kShift; i < kStateSize - 1; ++i)
        mt[i] = Twisted(mt[i], mt[i + 1], mt[i + kShift - kStateSize]);
    mt[kStateSize - 1] = Twisted(mt[kStateSize - 1], mt[0], mt[kShift - 1]);
    m_next = 0;
}

SeededRandom SeededRandom::fromTimeOfDay() {
    const double seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    return SeededRandom(std::bit_cast<std::uint64_t>(seconds));
}

double SeededRandom::Rnd() {
    if (m_next >= kStateSize)
        twist();
    std::uint64_t y = m_state[static_cast<std::size_t>(m_next++)];
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71d67fffeda60000ULL;
    y ^= (y << 37) & 0xfff7eee000000000ULL;
    y ^= y >> 43;
    // A number that rounds up to 2^64 would make 1, which is kept out as the standard library does.
    const double unit = static_cast<double>(y) * 0x1p-64;
    return unit < 1.0 ? unit : 0x1.fffffffffffffp-1;
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
