// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <array>
#include <cstdint>
#include <span>

// The tick count of a monotonic clock, wrapping at 2^32 milliseconds.
class SteadyTickClock : public modAPI::TickClock {
public:
    std::uint32_t GetTickCount() override;
};

// GetSystemDirectoryA on Windows; elsewhere the folder that holds the system's C library.
class HostSystemFolder : public modAPI::SystemFolder {
public:
    QString GetSystemDirectory() override;
};

// One generator for the whole run, seeded once.
class SeededRandom : public modAPI::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    // The seed taken at start-up: the seconds since midnight, with their fraction.
    static SeededRandom fromTimeOfDay();
    // The 64-bit Mersenne Twister's next number as a fraction of 2^64, just below 1 at most: the
    // same numbers as std::uniform_real_distribution<double>(0, 1) on std::mt19937_64 gives with
    // GCC's library, for the same seed, on every platform and a good deal faster.
    double Rnd() override;
    void RndInto(std::span<double> draws) override;

private:
    static constexpr int kStateSize = 312;
    // Twists the state and makes the next 312 draws from it, all in one go, so that a draw is
    // read, not worked out.
    void refill();
    // Rnd() at the end of a block: a call of its own keeps the common way through Rnd() short.
    double refillAndDraw();

    std::array<std::uint64_t, kStateSize> m_state{};
    std::array<double, kStateSize> m_draws{};
    int m_next = kStateSize;
};

// A number as a fraction of 2^64, rounded to the nearest double as a conversion rounds it, and kept
// below 1 as the standard unit distribution keeps it.
double FractionOf2To64(std::uint64_t number);

// A write past the process's file-size limit (ulimit -f) fails as on a full disk, which every save
// already tells, instead of ending the game with SIGXFSZ and the board in play with it.
void IgnoreFileSizeSignal();
