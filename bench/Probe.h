// What a measured process can say of itself. It reports to the benchmark as numbers on standard output, one a line.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>

namespace qorn::bench {

constexpr int windowWidth = 683;
constexpr int windowHeight = 1024;

inline double SecondsOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The same in every process.
inline double MonotonicSeconds()
{
    return SecondsOn(CLOCK_MONOTONIC);
}

// Of all this process's threads, the graphics driver's included.
inline double ProcessorSeconds()
{
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

inline double ResidentMebibytes()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline void Report(double figure)
{
    std::printf("%f\n", figure);
}

} // namespace qorn::bench
