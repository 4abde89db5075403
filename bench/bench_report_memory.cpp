// Memory of a report's recorded document: the whole-home room report over a home of 2,000 rooms
// (every room type, sector, flooring and flag in turn), built once. Prints the heap the document
// holds per page (the heap in use with a second copy of the document minus without it), what a
// page holds, and the process's peak resident memory (VmHWM) before and after the first report.
//
// Usage: bench_report_memory [rooms]   (2000 when not given)

#include "BenchRoomHome.h"
#include "home/cLocation.h"
#include "platform/report/VSPrinter.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{

// The heap in use, in bytes.
double heapInUse()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks);
}

// A line of /proc/self/status in kB ("VmHWM", "VmRSS").
long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return std::atol(line.mid(int(qstrlen(key)) + 1).trimmed().constData());
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int rooms = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    BenchRoomHome folder(rooms);
    if (!folder.ok()) {
        std::fprintf(stderr, "the shipped data folder was not found\n");
        return 1;
    }

    cLocation home;
    home.LocationID = 1;
    home.LoadRooms();

    // The peak as the program reaches it: the rooms loaded, then the report built once.
    const long hwmStart = statusKb("VmHWM");
    VSPrinter first;
    home.AnalyzeRooms(first);
    const long hwmReport = statusKb("VmHWM");
    // The document's own heap: a second report, built once the tables and fonts are loaded.
    const double heapBefore = heapInUse();
    VSPrinter vp;
    home.AnalyzeRooms(vp);
    const double heapWith = heapInUse();
    const int pages = vp.PageCount();

    qsizetype items = 0, lines = 0, chars = 0;
    for (const report::Page& page : vp.document().pages) {
        items += page.items.size();
        for (const report::PageItem& item : page.items)
            if (const auto* t = std::get_if<report::TextItem>(&item)) {
                lines += t->lines.size();
                for (const report::TextLine& l : t->lines)
                    chars += l.text.size();
            }
    }

    std::printf("room report, %d rooms, %d pages\n", rooms, pages);
    std::printf("document heap: %.1f MB, %.0f bytes a page\n", (heapWith - heapBefore) / 1e6,
                (heapWith - heapBefore) / std::max(1, pages));
    std::printf("a page holds on average %.1f items, %.1f lines, %.0f characters\n",
                double(items) / pages, double(lines) / pages, double(chars) / pages);
    std::printf("VmHWM with the rooms loaded %ld kB, after building the report %ld kB (+%ld kB)\n",
                hwmStart, hwmReport, hwmReport - hwmStart);
    return 0;
}
