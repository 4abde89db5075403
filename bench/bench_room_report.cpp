// Times the whole-home room report over a home of 200 rooms (every room type, sector, flooring
// and flag in turn): laying the report out (Rooms.xml read, every room analysed), painting every
// page at 100 per cent, and the HTML export (building the text alone, and the report laid out
// again into an export file).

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
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace
{

constexpr int kRooms = 200;
constexpr int kRuns = 5;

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

QByteArray roomsFile()
{
    QByteArray rows;
    const auto flag = [](bool on) { return QByteArray(on ? "True" : "False"); };
    for (int id = 1; id <= kRooms; ++id)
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

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString data = shippedData();
    if (data.isEmpty()) {
        std::fprintf(stderr, "the shipped data folder was not found\n");
        return 1;
    }
    QTemporaryDir dir;
    for (const QString& name : QDir(data).entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::copy(QDir(data).filePath(name), dir.filePath(name));
    QFile rooms(dir.filePath(QStringLiteral("Rooms.xml")));
    rooms.remove();
    if (!rooms.open(QIODevice::WriteOnly) || rooms.write(roomsFile()) < 0)
        return 1;
    rooms.close();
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

    cLocation home;
    home.LocationID = 1;
    home.LoadRooms();

    VSPrinter vp;
    const double layout = bestOf(kRuns, [&] { home.AnalyzeRooms(vp); });
    const int pages = vp.PageCount();

    const double paint = paintEveryPage(kRuns, vp);

    QString html;
    const double buildHtml = bestOf(kRuns, [&] { html = report::documentHtml(vp.document()); });

    vp.setExportFile(dir.filePath(QStringLiteral("report.html")));
    const double exportRun = bestOf(kRuns, [&] { home.AnalyzeRooms(vp); });
    vp.setExportFile(QString());

    std::printf("whole-home room report, %d rooms, %d pages (best of %d runs)\n", kRooms, pages,
                kRuns);
    std::printf("%-46s %10s %12s\n", "step", "total ms", "ms per page");
    const auto row = [&](const char* name, double ms) {
        std::printf("%-46s %10.2f %12.3f\n", name, ms, ms / pages);
    };
    row("lay out (AnalyzeRooms)", layout);
    row("paint every page at 100% (816x1056)", paint);
    row("build the HTML text", buildHtml);
    row("lay out and export to an HTML file", exportRun);
    row("whole run: lay out, paint, export", layout + paint + exportRun);
    std::printf("HTML size: %lld bytes\n", static_cast<long long>(html.toUtf8().size()));
    CurrentProfile = nullptr;
    platform::setAppPathForTesting(QString());
    return 0;
}
