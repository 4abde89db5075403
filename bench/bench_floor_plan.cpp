// Times the floor plan of the main window over a floor of 500 rooms (with the 40 rooms of the
// floor before it outlined behind them): rebuilding the floor (FillRooms: Rooms.xml read again,
// the room list, the boxes and the outlines), and the repaint of the plan while a box is dragged
// (one pointer move, and one full repaint of the plan at that moment).
//
//   bench_floor_plan             the figures, in milliseconds (median and worst of the runs)
//   bench_floor_plan --growth    FillRooms at 500, 2,000 and 8,000 rooms and its growth exponent
//   bench_floor_plan --fill N    FillRooms for N rooms alone (for instruction counts)
//   bench_floor_plan --pieces N  the pieces of FillRooms for N rooms (for instruction counts)
//   bench_floor_plan --shots DIR a home of two floors and a few rooms, pictured at two zoom steps
//                                into DIR (the window as it shows on screen)

#include "BenchFiles.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "main_window/FloorPlanView.h"
#include "main_window/Startup.h"
#include "main_window/frmView.h"
#include "platform/ItemDataControls.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kRuns = 15;

struct Room {
    int floor;
    QByteArray name;
    double left, top, width, length;
};

// One home with two floors and the rooms given, plus the reference files of the program's build
// folder (bin/, beside this one).
void writeHome(const QString& folder, int planSize, const std::vector<Room>& rooms)
{
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const QString& n : shipped.entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::copy(shipped.filePath(n), folder + QLatin1Char('/') + n);
    for (const char* n : {"Locations.xml", "Floors.xml", "Rooms.xml"})
        QFile::remove(folder + QLatin1Char('/') + QString::fromLatin1(n));

    write(folder + QStringLiteral("/Locations.xml"),
          recordFile({"LOCATIONID", "DESCRIPTION", "PLANLENGTH", "PLANWIDTH", "NORTHOFFSET",
                      "LABLEX", "LABLEY"},
                     "<z:row LOCATIONID=\"1\" DESCRIPTION=\"Willow House\" PLANLENGTH=\"" +
                         QByteArray::number(planSize) + "\" PLANWIDTH=\"" +
                         QByteArray::number(planSize) +
                         "\" NORTHOFFSET=\"0\" LABLEX=\"0\" LABLEY=\"0\"/>\n"));
    write(folder + QStringLiteral("/Floors.xml"),
          recordFile({"FLOORID", "LOCATIONID", "DESCRIPTION"},
                     "<z:row FLOORID=\"1\" LOCATIONID=\"1\" DESCRIPTION=\"First Floor\"/>\n"
                     "<z:row FLOORID=\"2\" LOCATIONID=\"1\" DESCRIPTION=\"Second Floor\"/>\n"));
    QByteArray rows;
    int id = 0;
    for (const Room& r : rooms) {
        ++id;
        rows += "<z:row ROOMID=\"" + QByteArray::number(id) + "\" LOCATIONID=\"1\" FLOORID=\"" +
                QByteArray::number(r.floor) + "\" ROOMTYPEID=\"" + QByteArray::number(id % 13 + 1) +
                "\" FLOORTYPEID=\"1\" DESCRIPTION=\"" + r.name + "\" TOP=\"" +
                QByteArray::number(r.top) + "\" LEFT=\"" + QByteArray::number(r.left) +
                "\" LENGTH=\"" + QByteArray::number(r.length) + "\" WIDTH=\"" +
                QByteArray::number(r.width) +
                "\" RELATIVEDIRECTION=\"0\" HASENTRANCE=\"False\" HASEXPOSEDBEAMS=\"False\" "
                "HASLOWCEILING=\"False\"/>\n";
    }
    write(folder + QStringLiteral("/Rooms.xml"), roomsRecordFile(rows));
}

// Starts the program on that folder and shows the location pane.
frmView* startOnHome(const QString& folder)
{
    platform::setAppPathForTesting(folder);
    platform::SettingsStore::setFileForTesting(folder + QStringLiteral("/settings.json"));
    platform::SettingsStore::instance().setValue(quint32(0x80000001u),
                                                 QStringLiteral("SOFTWARE\\Zelvo! Software\\"
                                                                "Rozuv! Edid Orez\\StartUp"),
                                                 QStringLiteral("LastLocation"),
                                                 QStringLiteral("1"));
    Main();
    frmView* view = frmView::Current();
    if (!view)
        return nullptr;
    view->findChild<QAction*>(QStringLiteral("tlbNavigation_LOCATION"))->trigger();
    view->resize(1180, 800);
    QApplication::processEvents();
    return view;
}

void send(QWidget* w, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void print(const char* what)
    {
        std::sort(ms.begin(), ms.end());
        std::printf("%-44s median %8.3f ms   worst %8.3f ms   (%zu runs)\n", what,
                    ms[ms.size() / 2], ms.back(), ms.size());
    }
};

// 40 rooms on the first floor and `count` on the second, a grid of boxes of 40 by 30 inches at
// least 25 across (25 by 20 for 500 rooms).
std::vector<Room> twoFloors(int count)
{
    std::vector<Room> rooms;
    for (int i = 0; i < 40; ++i)
        rooms.push_back({1, "Lower Room " + QByteArray::number(i), double(i % 8 * 120),
                         double(i / 8 * 100), 110, 90});
    const int across = std::max(25, int(std::ceil(std::sqrt(count * 1.25))));
    for (int i = 0; i < count; ++i)
        rooms.push_back({2, "Upper Guest Room " + QByteArray::number(i), double(i % across * 42),
                         double(i / across * 32), 40, 30});
    return rooms;
}

// Each of `kRuns` picks of the second floor (which clears the outlines and runs FillRooms).
Figures floorPicks(frmView& view)
{
    auto* floors = view.findChild<platform::ItemDataComboBox*>(QStringLiteral("cboFloors"));
    Figures fill;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        floors->setListIndex(1);
        fill.add(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    return fill;
}

// A home whose second floor holds `count` rooms in a grid (with the 40 rooms of the first floor
// outlined behind them); the median time of a floor pick, which runs FillRooms.
double fillRoomsMs(int count, int* shown = nullptr, double* firstMs = nullptr)
{
    QTemporaryDir dir;
    writeHome(dir.path(), 1100, twoFloors(count));
    frmView* view = startOnHome(dir.path());
    if (!view)
        return -1;
    view->show();
    QApplication::processEvents();
    auto* plan = view->findChild<FloorPlanView*>(QStringLiteral("picFloorPlan"));
    Figures fill = floorPicks(*view);
    if (shown)
        *shown = plan->model().count();
    if (firstMs)
        *firstMs = fill.ms.front();
    delete frmView::Current();
    ReleaseCurrentRecords();
    std::sort(fill.ms.begin(), fill.ms.end());
    return fill.ms.front(); // best of the runs: the machine is shared
}

// The pieces of FillRooms by themselves, on a fresh plan: the boxes read from the store, the
// plan's items made and placed (first) and placed again (again), the room list filled.
void pieces(int count)
{
    QTemporaryDir dir;
    writeHome(dir.path(), 1100, twoFloors(count));
    platform::setAppPathForTesting(dir.path());
    cXMLHandler store;
    store.LoadDocument(dir.path() + QStringLiteral("/Rooms.xml"));
    FloorPlanView view;
    view.resize(800, 600);
    view.show();
    platform::ItemDataListBox list;
    QElapsedTimer t;
    t.start();
    view.model().Fill(store, 2);
    const double fill = t.nsecsElapsed() / 1e6;
    t.restart();
    view.showRooms();
    const double first = t.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    view.hideRooms();
    t.restart();
    view.showRooms();
    const double again = t.nsecsElapsed() / 1e6;
    t.restart();
    for (int i = 0; i < view.model().count(); ++i)
        list.addItemWithData(view.model().room(i).DESCRIPTION, view.model().room(i).RoomID);
    const double listed = t.nsecsElapsed() / 1e6;
    list.clear();
    t.restart();
    {
        QStringList names;
        QList<qint32> ids;
        for (int i = 0; i < view.model().count(); ++i) {
            names << view.model().room(i).DESCRIPTION;
            ids << view.model().room(i).RoomID;
        }
        list.addItemsWithData(names, ids);
    }
    const double bulk = t.nsecsElapsed() / 1e6;
    std::printf("  %5d rooms: model fill %7.3f ms, boxes made %7.3f ms, boxes again %7.3f ms, "
                "list %7.3f ms, list at once %7.3f ms\n",
                count, fill, first, again, listed, bulk);
}

// FillRooms at 500, 2,000 and 8,000 rooms on the floor, with the growth exponent of each step
// (1 is linear).
int growth()
{
    const int sizes[] = {500, 2000, 8000};
    double ms[3] = {};
    double first[3] = {};
    for (int i = 0; i < 3; ++i) {
        int shown = 0;
        ms[i] = fillRoomsMs(sizes[i], &shown, &first[i]);
        std::printf("FillRooms, %5d rooms + 40 outlines   first %9.3f ms   best %9.3f ms   (%d "
                    "on show, %d runs)\n",
                    sizes[i], first[i], ms[i], shown, kRuns);
    }
    const auto exponent = [&](const double* v, int i) {
        return std::log(v[i] / v[i - 1]) / std::log(double(sizes[i]) / sizes[i - 1]);
    };
    for (int i = 1; i < 3; ++i)
        std::printf("growth exponent %5d -> %5d: first %.3f   best %.3f\n", sizes[i - 1], sizes[i],
                    exponent(first, i), exponent(ms, i));
    std::printf("pieces, on a fresh plan:\n");
    for (int size : sizes)
        pieces(size);
    return 0;
}

int bench()
{
    QTemporaryDir dir;
    writeHome(dir.path(), 1100, twoFloors(500));
    frmView* view = startOnHome(dir.path());
    if (!view)
        return 1;
    view->show();
    QApplication::processEvents();
    auto* plan = view->findChild<FloorPlanView*>(QStringLiteral("picFloorPlan"));

    Figures fill = floorPicks(*view);
    std::printf("rooms on show: %d, outlines: %lld\n", plan->model().count(),
                static_cast<long long>(plan->outlines().size()));

    // A drag of the box in the middle of the grid across the plan.
    QWidget* port = plan->viewport();
    const PlanRoom middle = plan->model().room(262);
    const QPointF start = plan->toViewport(middle.rect().center());
    send(port, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Figures move;
    Figures full;
    for (int step = 1; step <= 40; ++step) {
        const QPointF at = start + QPointF(step * 6, step * 3);
        QElapsedTimer t;
        t.start();
        send(port, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // The posted update paints what the move changed.
        QApplication::processEvents();
        if (step > 1)
            move.add(t.nsecsElapsed() / 1e6);
    }
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        port->repaint();
        full.add(t.nsecsElapsed() / 1e6);
    }
    send(port, QEvent::MouseButtonRelease, start + QPointF(240, 120), Qt::LeftButton, Qt::NoButton);

    fill.print("FillRooms, 500 rooms + 40 outlines");
    move.print("drag: one pointer move and its repaint");
    full.print("drag: a full repaint of the plan");
    delete frmView::Current();
    ReleaseCurrentRecords();
    return 0;
}

int shots(const QString& out)
{
    QTemporaryDir dir;
    const std::vector<Room> rooms{
        {1, "Kitchen", 0, 0, 144, 132},       {1, "Dining Room", 144, 0, 168, 132},
        {1, "Living Room", 0, 132, 216, 180}, {1, "Front Hall", 216, 132, 96, 180},
        {1, "Half Bath", 312, 0, 60, 84},     {2, "Master Guest Bedroom", 0, 0, 192, 168},
        {2, "Bath", 192, 0, 96, 96},          {2, "Child Bedroom", 0, 168, 156, 144},
        {2, "Linen Closet", 288, 0, 48, 60},  {2, "Study", 192, 96, 144, 120},
    };
    writeHome(dir.path(), 600, rooms);
    frmView* view = startOnHome(dir.path());
    if (!view)
        return 1;
    view->show();
    QApplication::processEvents();
    auto* floors = view->findChild<platform::ItemDataComboBox*>(QStringLiteral("cboFloors"));
    auto* plus = view->findChild<QAbstractButton*>(QStringLiteral("cmdPlus"));
    auto* rooms2 = view->findChild<QWidget*>(QStringLiteral("lstRooms"));
    QDir().mkpath(out);
    const auto save = [&](const char* name) {
        QApplication::processEvents();
        view->grab().save(out + QLatin1Char('/') + QString::fromLatin1(name));
    };
    save("plan_floor1_600.png");
    floors->setListIndex(1);
    if (auto* list = qobject_cast<platform::ItemDataListBox*>(rooms2))
        list->setListIndex(4);
    save("plan_floor2_600.png");
    plus->click(); // 500 by 500: the first floor is picked again
    plus->click(); // 400 by 400
    floors->setListIndex(1);
    save("plan_floor2_400.png");
    delete frmView::Current();
    ReleaseCurrentRecords();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--shots")));
    if (at >= 0 && at + 1 < args.size())
        return shots(args.at(at + 1));
    if (args.contains(QStringLiteral("--growth")))
        return growth();
    if (const int p = int(args.indexOf(QStringLiteral("--pieces")));
        p >= 0 && p + 1 < args.size()) {
        pieces(args.at(p + 1).toInt());
        return 0;
    }
    if (const int p = int(args.indexOf(QStringLiteral("--fill"))); p >= 0 && p + 1 < args.size()) {
        std::printf("FillRooms, %s rooms: best %.3f ms\n", qPrintable(args.at(p + 1)),
                    fillRoomsMs(args.at(p + 1).toInt()));
        return 0;
    }
    return bench();
}
