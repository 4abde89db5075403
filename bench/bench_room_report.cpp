// Times the whole-home room report over homes of 500, 2,000 and 8,000 rooms (every room type,
// sector, flooring and flag in turn): laying the report out (every room analysed), painting every
// page at 100 per cent, and the HTML export (building the text alone, and the report laid out
// again into an export file). The growth exponent of each step between two sizes is
// log(t2 / t1) / log(n2 / n1): 1 for work that grows with the rooms, 2 for work per pair of rooms.
// The layout is also timed in processor time, which a busy machine distorts less.
// Other room counts may be given on the command line.

#include "BenchFiles.h"
#include "BenchTiming.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "platform/Paths.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/VSPrinter.h"
#include "profile/cPersonalDirection.h"
#include "profile/cProfile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int kRuns = 3;

// The shipped data folder: "data" beside the executable or in one of the folders above it.
QString shippedData()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 6; ++up) {
        if (QFile::exists(dir.filePath(QStringLiteral("data/Colors.xml"))))
            return dir.filePath(QStringLiteral("data"));
        if (!dir.cdUp())
            break;
    }
    return QString();
}

QByteArray roomsFile(int count)
{
    QByteArray rows;
    const auto flag = [](bool on) { return QByteArray(on ? "True" : "False"); };
    for (int id = 1; id <= count; ++id)
        rows += "<z:row ROOMID=\"" + QByteArray::number(id) + "\" LOCATIONID=\"1\" FLOORID=\"" +
                QByteArray::number(id % 3 + 1) + "\" ROOMTYPEID=\"" +
                QByteArray::number(id % 13 + 1) + "\" FLOORTYPEID=\"" +
                QByteArray::number(id % 4 + 1) + "\" DESCRIPTION=\"Room " + QByteArray::number(id) +
                "\" TOP=\"10.5\" LEFT=\"20.25\" LENGTH=\"120\" WIDTH=\"96\" "
                "RELATIVEDIRECTION=\"" +
                QByteArray::number(id % 9 + 1) + "\" HASENTRANCE=\"" + flag(id % 5 == 0) +
                "\" HASEXPOSEDBEAMS=\"" + flag(id % 2 == 0) + "\" HASLOWCEILING=\"" +
                flag(id % 3 == 0) + "\"/>\n";
    return roomsRecordFile(rows);
}

struct Timings {
    int rooms = 0;
    int pages = 0;
    double layout = 0, paint = 0, buildHtml = 0, exportRun = 0;
    double layoutCpu = 0; // the processor time of the layout alone
};

Timings timeReport(const QString& folder, int count)
{
    write(QDir(folder).filePath(QStringLiteral("Rooms.xml")), roomsFile(count));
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
    vp.setExportFile(QDir(folder).filePath(QStringLiteral("report.html")));
    t.exportRun = bestOf(kRuns, [&] { home.AnalyzeRooms(vp); });
    vp.setExportFile(QString());
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString data = shippedData();
    if (data.isEmpty()) {
        std::fprintf(stderr, "the shipped data folder was not found\n");
        return 1;
    }
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        if (const int n = std::atoi(argv[i]); n > 0)
            counts.push_back(n);
    if (counts.empty())
        counts = {500, 2000, 8000};

    QTemporaryDir dir;
    for (const QString& name : QDir(data).entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::copy(QDir(data).filePath(name), dir.filePath(name));
    platform::setAppPathForTesting(dir.path());
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = QStringLiteral(".");

    cProfile person;
    cPersonalDirection& p = *person.oPersonalDirection;
    p.SUCCESSDIRECTIONID = 8, p.SUCCESSDIRECTION = QStringLiteral("North-East");
    p.HEALTHDIRECTIONID = 7, p.HEALTHDIRECTION = QStringLiteral("West");
    p.ROMANCEDIRECTIONID = 6, p.ROMANCEDIRECTION = QStringLiteral("North-West");
    p.DEVELOPMENTDIRECTIONID = 2, p.DEVELOPMENTDIRECTION = QStringLiteral("South-West");
    p.BADLUCKDIRECTIONID = 3, p.BADLUCKDIRECTION = QStringLiteral("East");
    p.OBSTACLEDIRECTIONID = 4, p.OBSTACLEDIRECTION = QStringLiteral("South-East");
    p.ILLNESSDIRECTIONID = 9, p.ILLNESSDIRECTION = QStringLiteral("South");
    p.DESTRUCTIONDIRECTIONID = 1, p.DESTRUCTIONDIRECTION = QStringLiteral("North");
    CurrentProfile = &person;

    std::vector<Timings> all;
    std::printf("whole-home room report (best of %d runs; ms)\n", kRuns);
    std::printf("%7s %6s %10s %12s %10s %10s %10s %10s\n", "rooms", "pages", "lay out",
                "lay out cpu", "paint", "HTML text", "export", "whole run");
    for (const int count : counts) {
        const Timings t = timeReport(dir.path(), count);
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
    CurrentProfile = nullptr;
    platform::setAppPathForTesting(QString());
    return 0;
}
