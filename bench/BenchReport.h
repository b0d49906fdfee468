#pragma once

// Timing and the printed table shared by the benchmarks: for each size, our
// path, the floor or peer it is held against, and their ratio.
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Bench {

inline const std::vector<int> kSizes = {10000, 100000, 1000000};

// Best of several runs, in nanoseconds per unit; small sizes run more often
// so that a busy machine shows less in the figure.
inline double nsPerUnit(int units, const std::function<void()>& work, int runs = 0)
{
    if (runs <= 0)
        runs = std::max(3, 1000000 / units);
    double best = 0.0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ns = double(timer.nsecsElapsed()) / units;
        best = r == 0 ? ns : std::min(best, ns);
    }
    return best;
}

inline void printHeader(const char* title, const char* unit, const char* floorName)
{
    std::printf("\n%s\n%-9s %14s %14s %8s\n", title, unit, "ours ns", floorName, "ratio");
}

inline void printRow(int units, double ours, double floor)
{
    std::printf("%-9d %14.1f %14.1f %8.2f\n", units, ours, floor, floor > 0 ? ours / floor : 0.0);
}

inline void printSkipped(int units, double ours, const char* why)
{
    std::printf("%-9d %14.1f %14s %8s  (%s)\n", units, ours, "-", "-", why);
}

} // namespace Bench
