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

SeededRandom::SeededRandom(std::uint64_t seed)
    : m_engine(seed) {}

SeededRandom SeededRandom::fromTimeOfDay() {
    const double seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    return SeededRandom(std::bit_cast<std::uint64_t>(seconds));
}

double SeededRandom::Rnd() {
    return m_unit(m_engine);
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
