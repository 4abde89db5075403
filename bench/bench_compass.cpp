// Times Set Direction on a large home: 2,000 rooms on 20 floors. One redraw as a click or a
// resize makes it (the wheel, the rooms of the floor on show, every room of the home classified)
// and its painting at a window's size, and the work of OK (classify, store North, save
// Rooms.xml). Targets: a redraw under 16 ms, OK under 0.2 s, in a Release build.

#include "BenchFiles.h"
#include "compass/FloorPlanCompass.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"
#include "platform/Paths.h"
#include "platform/drawing/DrawSurface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kFloors = 20;
constexpr int kRoomsPerFloor = 100;
constexpr int kRuns = 15;

void writeHome(const QString& folder)
{
    QByteArray rooms;
    int id = 0;
    for (int floor = 1; floor <= kFloors; ++floor) {
        for (int r = 0; r < kRoomsPerFloor; ++r) {
            ++id;
            rooms += "<z:row ROOMID=\"" + QByteArray::number(id) +
                     "\" LOCATIONID=\"1\" FLOORID=\"" + QByteArray::number(floor) +
                     "\" ROOMTYPEID=\"1\" FLOORTYPEID=\"1\" DESCRIPTION=\"Room " +
                     QByteArray::number(id) + "\" TOP=\"" + QByteArray::number(r / 10 * 48) +
                     "\" LEFT=\"" + QByteArray::number(r % 10 * 60) +
                     "\" LENGTH=\"47\" WIDTH=\"59\" RELATIVEDIRECTION=\"5\" HASENTRANCE=\"False\" "
                     "HASEXPOSEDBEAMS=\"False\" HASLOWCEILING=\"False\"/>\n";
        }
    }
    write(folder + QStringLiteral("/Rooms.xml"), roomsRecordFile(rooms));
    write(folder + QStringLiteral("/Floors.xml"),
          recordFile({"FLOORID", "LOCATIONID", "DESCRIPTION"}, "<z:row FLOORID=\"1\" "
                                                               "LOCATIONID=\"1\" "
                                                               "DESCRIPTION=\"One\"/>\n"));
    write(folder + QStringLiteral("/Locations.xml"),
          recordFile({"LOCATIONID", "DESCRIPTION", "PLANLENGTH", "PLANWIDTH", "NORTHOFFSET",
                      "LABLEX", "LABLEY"},
                     "<z:row LOCATIONID=\"1\" DESCRIPTION=\"Big House\" PLANLENGTH=\"600\" "
                     "PLANWIDTH=\"700\" NORTHOFFSET=\"12.5\" LABLEX=\"10\" LABLEY=\"20\"/>\n"));
}

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double elapsedMs(QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setAppPathForTesting(dir.path());
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = QStringLiteral(".");
    writeHome(dir.path());

    cLocation home;
    home.LoadLocations();
    home.LoadFloors();
    home.LoadRooms();
    home.GetLocation(1);
    CurrentLocation = &home;
    CurrentFloorID = 1;
    home.oXMLRooms->Query(QStringLiteral("//z:row[@LOCATIONID = '1']"));

    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    platform::DrawSurface pic;
    QImage screen(QSize(800, 800), QImage::Format_ARGB32_Premultiplied);

    std::vector<double> draw;
    std::vector<double> paint;
    std::vector<double> ok;
    for (int run = 0; run < kRuns; ++run) {
        // A click: a new North each time.
        const float x = float(100 + run * 7);
        const float y = float(-120 + run * 11);
        QElapsedTimer t;
        t.start();
        pic.Cls();
        double north = plan.GetAngle(x, y);
        home.NORTHOFFSET = north;
        plan.DrawCompass(pic, north, x, y);
        plan.DrawRooms(pic);
        draw.push_back(elapsedMs(t));

        t.restart();
        screen.fill(Qt::white);
        {
            QPainter p(&screen);
            platform::DrawSurface::paint(p, pic.items(), QRectF(0, 0, 800, 800), 1.0);
        }
        paint.push_back(elapsedMs(t));

        // OK: the last drawing's sectors are stored with North.
        t.restart();
        pic.Cls();
        north = home.NORTHOFFSET;
        plan.DrawCompass(pic, north, x, y);
        plan.DrawRooms(pic);
        home.UpdateNorthOffset();
        home.oXMLRooms->SaveDocument();
        ok.push_back(elapsedMs(t));
    }
    std::printf("rooms %d (%d on the floor shown)\n", kFloors * kRoomsPerFloor, kRoomsPerFloor);
    std::printf("redraw: wheel, rooms and classification  %8.2f ms (median of %d)\n", median(draw),
                kRuns);
    std::printf("redraw: painting at 800 x 800             %8.2f ms\n", median(paint));
    std::printf("redraw total                              %8.2f ms (target < 16)\n",
                median(draw) + median(paint));
    std::printf("OK: classify, store North, save Rooms.xml %8.2f ms (target < 200)\n", median(ok));
    CurrentLocation = nullptr;
    platform::setAppPathForTesting(QString());
    return 0;
}
