#pragma once

#include "shell/modAPI.h"

#include <random>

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
    double Rnd() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
};

// A write past the process's file-size limit (ulimit -f) fails as on a full disk, which every save
// already tells, instead of ending the game with SIGXFSZ and the board in play with it.
void IgnoreFileSizeSignal();
