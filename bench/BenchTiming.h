#pragma once
// Timing for the benchmarks: the best of several runs of one piece of work.

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

// The best of `runs` timings, in milliseconds.
inline double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}
