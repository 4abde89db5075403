// Times the whole-home room report over homes of 500, 2,000 and 8,000 rooms (every room type,
// sector, flooring and flag in turn): laying the report out (every room analysed), painting every
// page at 100 per cent, and the HTML export (building the text alone, and the report laid out
// again into an export file). The growth exponent of each step between two sizes is
// log(t2 / t1) / log(n2 / n1): 1 for work that grows with the rooms, 2 for work per pair of rooms.
// The layout is also timed in processor time, which a busy machine distorts less.
// Other room counts may be given on the command line.

#include "BenchRoomHome.h"
#include "BenchTiming.h"
#include "home/cLocation.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/VSPrinter.h"

#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int kRuns = 3;

struct Timings {
    int rooms = 0;
    int pages = 0;
    double layout = 0, paint = 0, buildHtml = 0, exportRun = 0;
    double layoutCpu = 0; // the processor time of the layout alone
};

Timings timeReport(int count)
{
    const BenchRoomHome bench(count);
    const QDir folder(bench.folder());
    cLocation home;
    home.LocationID = 1;
    home.LoadRooms();

    Timings t;
    t.rooms = count;
    VSPrinter vp;
    t.layout = bestOf(kRuns, [&] { home.AnalyzeRooms(vp); });
    t.pages = vp.PageCount();
    t.layoutCpu = bestCpuOf(kRuns, [&] { home.AnalyzeRooms(vp); });
    t.paint = paintEveryPage(kRuns, vp);
    QString html;
    t.buildHtml = bestOf(kRuns, [&] { html = report::documentHtml(vp.document()); });
    vp.setExportFile(folder.filePath(QStringLiteral("report.html")));
    t.exportRun = bestOf(kRuns, [&] { home.AnalyzeRooms(vp); });
    vp.setExportFile(QString());
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (!BenchRoomHome(0).ok()) {
        std::fprintf(stderr, "the shipped data folder was not found\n");
        return 1;
    }
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        if (const int n = std::atoi(argv[i]); n > 0)
            counts.push_back(n);
    if (counts.empty())
        counts = {500, 2000, 8000};

    std::vector<Timings> all;
    std::printf("whole-home room report (best of %d runs; ms)\n", kRuns);
    std::printf("%7s %6s %10s %12s %10s %10s %10s %10s\n", "rooms", "pages", "lay out",
                "lay out cpu", "paint", "HTML text", "export", "whole run");
    for (const int count : counts) {
        const Timings t = timeReport(count);
        all.push_back(t);
        std::printf("%7d %6d %10.1f %12.1f %10.1f %10.1f %10.1f %10.1f\n", t.rooms, t.pages,
                    t.layout, t.layoutCpu, t.paint, t.buildHtml, t.exportRun,
                    t.layout + t.paint + t.exportRun);
        std::fflush(stdout);
    }
    const auto exponent = [](double t1, double t2, int n1, int n2) {
        return std::log(t2 / t1) / std::log(double(n2) / double(n1));
    };
    for (size_t i = 1; i < all.size(); ++i) {
        const Timings& a = all[i - 1];
        const Timings& b = all[i];
        std::printf(
            "growth %d -> %d rooms: lay out %.2f (cpu %.2f), paint %.2f, HTML text %.2f, export "
            "%.2f\n",
            a.rooms, b.rooms, exponent(a.layout, b.layout, a.rooms, b.rooms),
            exponent(a.layoutCpu, b.layoutCpu, a.rooms, b.rooms),
            exponent(a.paint, b.paint, a.rooms, b.rooms),
            exponent(a.buildHtml, b.buildHtml, a.rooms, b.rooms),
            exponent(a.exportRun, b.exportRun, a.rooms, b.rooms));
    }
    return 0;
}
