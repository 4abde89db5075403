// Times Set Direction on a large home: 2,000 rooms on 20 floors, in the real dialog. A click's
// redraw (the wheel and the rooms of the floor on show drawn, every room of the home classified
// against the new wheel, the picture painted) at the dialog's default size and with a 1254 x 895
// picture, a repaint with the same North (the wheel's picture kept), and the work of OK (the
// sectors stored, North and Rooms.xml saved). Targets in a Release build: a click's redraw at
// most 4 ms at the default size and 8 ms at 1254 x 895; OK under 0.2 s.

#include "BenchFiles.h"
#include "compass/RoomSectors.h"
#include "compass/ui/frmSetDirection.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/drawing/DrawSurface.h"
#include "platform/drawing/ui/PictureBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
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

struct ClickFigures {
    double draw = 0;     // the North click's handler: wheel and rooms into the display list
    double classify = 0; // every room of the home given its sector against that wheel
    double paint = 0;    // the picture painted as the screen does
    double repaint = 0;  // a repaint without a new North (the wheel's picture kept)
};

// Clicks on the plan of the open dialog at its current size, a new North each time.
ClickFigures clicks(frmSetDirection& dialog)
{
    platform::PictureBox& pic = *dialog.picFloorPlan;
    std::vector<double> draw, classify, paint, repaint;
    // Warm-up clicks (glyph caches, the first allocation of the pictures) are not timed.
    for (int run = 0; run < 3; ++run) {
        dialog.picFloorPlan_MouseUp(1, 0, float(-50 - run), 80);
        pic.repaint();
    }
    for (int run = 0; run < kRuns; ++run) {
        const float x = float(100 + run * 7);
        const float y = float(-120 + run * 11);
        QElapsedTimer t;
        t.start();
        dialog.picFloorPlan_MouseUp(1, 0, x, y);
        draw.push_back(elapsedMs(t));
        t.restart();
        const RoomSectors sectors = dialog.plan.Classify();
        classify.push_back(elapsedMs(t));
        if (sectors.number.size() != size_t(kFloors * kRoomsPerFloor))
            std::printf("classification lost rooms\n");
        t.restart();
        pic.repaint();
        paint.push_back(elapsedMs(t));
        t.restart();
        pic.repaint();
        repaint.push_back(elapsedMs(t));
    }
    return {median(draw), median(classify), median(paint), median(repaint)};
}

void report(const char* what, const QSize& size, const ClickFigures& f)
{
    std::printf("%s picture %d x %d:\n", what, size.width(), size.height());
    std::printf("  click: wheel and rooms drawn      %7.2f ms\n", f.draw);
    std::printf("  click: every room classified      %7.2f ms\n", f.classify);
    std::printf("  click: painted                    %7.2f ms\n", f.paint);
    std::printf("  click redraw total                %7.2f ms\n", f.draw + f.classify + f.paint);
    std::printf("  repaint with the same North       %7.2f ms\n", f.repaint);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setAppPathForTesting(dir.path());
    platform::SettingsStore::setFileForTesting(dir.path() + QStringLiteral("/settings.json"));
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

    // The dialog as SetDirection opens it, shown without its modal loop.
    QElapsedTimer t;
    t.start();
    auto dialog = std::make_unique<frmSetDirection>();
    dialog->vsTop->setText(home.DESCRIPTION);
    dialog->LoadRooms();
    dialog->picFloorPlan->surface().Cls();
    dialog->show();
    QApplication::processEvents();
    const double open = elapsedMs(t);
    const QSize defaultSize = dialog->picFloorPlan->size();
    const ClickFigures atDefault = clicks(*dialog);

    const QSize large(1254, 895);
    dialog->resize(dialog->size() + (large - dialog->picFloorPlan->size()));
    QApplication::processEvents();
    const QSize largeSize = dialog->picFloorPlan->size();
    const ClickFigures atLarge = clicks(*dialog);

    // OK: the sectors of the last wheel into the rooms, North and Rooms.xml stored.
    std::vector<double> ok;
    for (int run = 0; run < kRuns; ++run) {
        t.restart();
        dialog->plan.StoreSectors(*home.oXMLRooms);
        home.UpdateNorthOffset();
        home.oXMLRooms->SaveDocument();
        ok.push_back(elapsedMs(t));
    }

    std::printf("rooms %d (%d on the floor shown); medians of %d runs\n", kFloors * kRoomsPerFloor,
                kRoomsPerFloor, kRuns);
    std::printf("opening: rows read once, first drawing   %7.2f ms\n", open);
    report("default", defaultSize, atDefault);
    report("large", largeSize, atLarge);
    std::printf("OK: sectors stored, North and Rooms.xml saved %7.2f ms\n", median(ok));
    dialog.reset();
    CurrentLocation = nullptr;
    platform::setAppPathForTesting(QString());
    return 0;
}
