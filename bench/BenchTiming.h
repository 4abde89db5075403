#pragma once
// Timing for the benchmarks: the best of several runs of one piece of work, and of painting
// every page of a report document as a screen shows it.

#include "platform/report/VSPrinter.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <ctime>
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

// The best of `runs` timings of the calling thread's processor time, in milliseconds: on a busy
// machine it shows the work itself, where the wall clock also counts the waits for a processor.
inline double bestCpuOf(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        work();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        best = std::min(best, double(end.tv_sec - start.tv_sec) * 1e3 +
                                  double(end.tv_nsec - start.tv_nsec) / 1e6);
    }
    return best;
}

// The best of `runs` paintings of every page of the document at 100 per cent (a page of
// 816 x 1056 pixels, as on a 96-dpi screen), in milliseconds.
inline double paintEveryPage(int runs, VSPrinter& vp)
{
    QImage screen(816, 1056, QImage::Format_RGB32);
    const int pages = vp.PageCount();
    return bestOf(runs, [&] {
        for (int page = 1; page <= pages; ++page) {
            screen.fill(Qt::white);
            QPainter painter(&screen);
            vp.paintPage(painter, page, QRectF(screen.rect()));
        }
    });
}
