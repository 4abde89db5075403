// Memory of a report's recorded document: the whole-home room report over a home of 2,000 rooms
// (every room type, sector, flooring and flag in turn), built once. Prints the heap the document
// holds per page (the heap in use with a second copy of the document minus without it), what a
// page holds, and the process's peak resident memory (VmHWM) before and after the first report.
//
// Usage: bench_report_memory [rooms]   (2000 when not given)

#include "BenchFiles.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "platform/Paths.h"
#include "platform/report/VSPrinter.h"
#include "profile/cPersonalDirection.h"
#include "profile/cProfile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{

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

QByteArray roomRows(int rooms)
{
    QByteArray rows;
    const auto flag = [](bool on) { return QByteArray(on ? "True" : "False"); };
    for (int id = 1; id <= rooms; ++id)
        rows += "<z:row ROOMID=\"" + QByteArray::number(id) + "\" LOCATIONID=\"1\" FLOORID=\"" +
                QByteArray::number(id % 3 + 1) + "\" ROOMTYPEID=\"" +
                QByteArray::number(id % 13 + 1) + "\" FLOORTYPEID=\"" +
                QByteArray::number(id % 4 + 1) + "\" DESCRIPTION=\"Room " + QByteArray::number(id) +
                "\" TOP=\"10.5\" LEFT=\"20.25\" LENGTH=\"120\" WIDTH=\"96\" "
                "RELATIVEDIRECTION=\"" +
                QByteArray::number(id % 9 + 1) + "\" HASENTRANCE=\"" + flag(id % 5 == 0) +
                "\" HASEXPOSEDBEAMS=\"" + flag(id % 2 == 0) + "\" HASLOWCEILING=\"" +
                flag(id % 3 == 0) + "\"/>\n";
    return rows;
}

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
    const QString data = shippedData();
    if (data.isEmpty()) {
        std::fprintf(stderr, "the shipped data folder was not found\n");
        return 1;
    }
    QTemporaryDir dir;
    for (const QString& name : QDir(data).entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::copy(QDir(data).filePath(name), dir.filePath(name));
    QFile::remove(dir.filePath(QStringLiteral("Rooms.xml")));
    write(dir.filePath(QStringLiteral("Rooms.xml")), roomsRecordFile(roomRows(rooms)));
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
    CurrentProfile = nullptr;
    platform::setAppPathForTesting(QString());
    return 0;
}
