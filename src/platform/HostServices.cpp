// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostServices.h"

#include "shell/ProcessorFeatures.h"

#include <QTime>

#include <algorithm>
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

std::uint64_t Tempered(std::uint64_t y) {
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71d67fffeda60000ULL;
    y ^= (y << 37) & 0xfff7eee000000000ULL;
    return y ^ (y >> 43);
}

// The conversion spelt in the arithmetic that vector units have, so a loop of them is vectorised:
// each 32-bit half goes into the low bits of a double of a known power of two, which makes
// 2^20 + high * 2^-32 and 2^-12 + low * 2^-64 exactly; taking the powers off is exact, and the one
// addition rounds the whole fraction to the nearest double, as converting the number and scaling
// it by 2^-64 does.
double Fraction(std::uint64_t number) {
    const double high = std::bit_cast<double>(0x4130000000000000ULL | (number >> 32));
    const double low = std::bit_cast<double>(0x3f30000000000000ULL | (number & 0xffffffffULL));
    const double unit = (high - (0x1p20 + 0x1p-12)) + low;
    // A number that rounds up to 2^64 would make 1, which is kept out as the standard library does;
    // every other fraction is at most the largest double below 1.
    return std::min(unit, 0x1.fffffffffffffp-1);
}

// Where the processor has AVX2 (asked once, at run time), four numbers at a time rather than two.
#if defined(__GNUC__) && defined(__x86_64__)
#define LEXOMIR_DRAW_WITH_AVX2 1
#else
#define LEXOMIR_DRAW_WITH_AVX2 0
#endif

// All 312 numbers twisted at once, in three stretches so no index wraps, each made a draw as soon
// as it is twisted; the loops have no branch, and the compiler vectorises them. Always inlined, so
// that the copy for AVX2 is compiled for it.
template <std::size_t Size>
[[gnu::always_inline]] inline void TwistAndDraw(std::array<std::uint64_t, Size>& state,
                                                std::array<double, Size>& draws) {
    constexpr int size = static_cast<int>(Size);
    std::uint64_t* const mt = state.data();
    double* const out = draws.data();
    for (int i = 0; i < size - kShift; ++i) {
        mt[i] = Twisted(mt[i], mt[i + 1], mt[i + kShift]);
        out[i] = Fraction(Tempered(mt[i]));
    }
    for (int i = size - kShift; i < size - 1; ++i) {
        mt[i] = Twisted(mt[i], mt[i + 1], mt[i + kShift - size]);
        out[i] = Fraction(Tempered(mt[i]));
    }
    mt[size - 1] = Twisted(mt[size - 1], mt[0], mt[kShift - 1]);
    out[size - 1] = Fraction(Tempered(mt[size - 1]));
}

#if LEXOMIR_DRAW_WITH_AVX2
template <std::size_t Size>
__attribute__((target("avx2"))) void TwistAndDrawWithAvx2(std::array<std::uint64_t, Size>& state,
                                                          std::array<double, Size>& draws) {
    TwistAndDraw(state, draws);
}

#endif

} // namespace

double FractionOf2To64(std::uint64_t number) {
    return Fraction(number);
}

void SeededRandom::refill() {
#if LEXOMIR_DRAW_WITH_AVX2
    if (ProcessorHasAvx2()) {
        TwistAndDrawWithAvx2(m_state, m_draws);
        m_next = 0;
        return;
    }
#endif
    TwistAndDraw(m_state, m_draws);
    m_next = 0;
}

SeededRandom SeededRandom::fromTimeOfDay() {
    const double seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    return SeededRandom(std::bit_cast<std::uint64_t>(seconds));
}

double SeededRandom::Rnd() {
    if (m_next >= kStateSize) [[unlikely]]
        return refillAndDraw();
    return m_draws[static_cast<std::size_t>(m_next++)];
}

double SeededRandom::refillAndDraw() {
    refill();
    m_next = 1;
    return m_draws[0];
}

void SeededRandom::RndInto(std::span<double> draws) {
    while (!draws.empty()) {
        if (m_next >= kStateSize)
            refill();
        const std::size_t count = std::min(draws.size(), static_cast<std::size_t>(kStateSize - m_next));
        const auto from = m_draws.begin() + m_next;
        std::copy(from, from + static_cast<std::ptrdiff_t>(count), draws.begin());
        m_next += static_cast<int>(count);
        draws = draws.subspan(count);
    }
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
