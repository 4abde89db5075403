// Times the home record over a large home: 2,000 rooms on 20 floors. Loading the three files and
// the home, the decimal-mark rule over the whole Rooms.xml (every fraction rewritten and the file
// saved), the floor cascade (one floor of 100 rooms) and the home cascade (all 20 floors and
// 2,000 rooms), each with its saves. Then the home cascade over one floor of 2,000 and of 10,000
// rooms, with the growth exponent between the two (1 is linear, 2 quadratic). Every run starts
// from freshly written files.

#include "BenchFiles.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "platform/Paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// Together with the next constant this gives 20 x 100 = 2,000 rooms. The labels in main spell
// these sizes out as text ("2,000 rooms", "8,000 values"), so a change here has to be carried into
// them, and the floor cascade needs a floor 7 to exist.
constexpr int kFloors = 20;
constexpr int kRoomsPerFloor = 100;
constexpr int kRuns = 7;

// The big home, its fractions written with `mark`.
void writeHome(const QString& folder, char mark, int floorCount = kFloors,
               int roomsPerFloor = kRoomsPerFloor)
{
    QByteArray rooms;
    // Room ids run on across the floors and do not restart, so by default floor 7 holds rooms 601
    // to 700.
    int id = 0;
    for (int floor = 1; floor <= floorCount; ++floor) {
        for (int r = 0; r < roomsPerFloor; ++r) {
            ++id;
            // Places repeat every 100 rooms, so a floor of 10,000 rooms keeps the same range of
            // coordinates. For r = 37, TOP is 37 / 10 * 48 = 144 with ".5" added, and LEFT is 7 *
            // 60 = 420 with ".25" added.
            QByteArray row =
                "<z:row ROOMID=\"" + QByteArray::number(id) + "\" LOCATIONID=\"1\" FLOORID=\"" +
                QByteArray::number(floor) + "\" ROOMTYPEID=\"" + QByteArray::number(id % 13 + 1) +
                "\" FLOORTYPEID=\"" + QByteArray::number(id % 4 + 1) + "\" DESCRIPTION=\"Room " +
                QByteArray::number(id) + "\" TOP=\"" + QByteArray::number(r % 100 / 10 * 48) +
                ".5\" LEFT=\"" + QByteArray::number(r % 10 * 60) +
                ".25\" LENGTH=\"47.75\" "
                "WIDTH=\"59.5\" RELATIVEDIRECTION=\"" +
                QByteArray::number(id % 9 + 1) +
                "\" HASENTRANCE=\"False\" HASEXPOSEDBEAMS=\"False\" "
                "HASLOWCEILING=\"True\"/>\n";
            // Replaces every point in the row, which is right only because the four measurements
            // alone contain one. The home's NORTHOFFSET below keeps its point whatever the mark.
            if (mark != '.')
                row.replace('.', mark);
            rooms += row;
        }
    }
    QByteArray floors;
    for (int floor = 1; floor <= floorCount; ++floor)
        floors += "<z:row FLOORID=\"" + QByteArray::number(floor) +
                  "\" LOCATIONID=\"1\" DESCRIPTION=\"Floor " + QByteArray::number(floor) + "\"/>\n";
    // The second home owns no floors or rooms, and its row leaves out the plan columns that the
    // schema names.
    const QByteArray locations =
        "<z:row LOCATIONID=\"1\" DESCRIPTION=\"Big House\" PLANLENGTH=\"600\" PLANWIDTH=\"700\" "
        "NORTHOFFSET=\"12.5\" LABLEX=\"10\" LABLEY=\"20\"/>\n"
        "<z:row LOCATIONID=\"2\" DESCRIPTION=\"Cabin\"/>\n";
    write(folder + QStringLiteral("/Rooms.xml"), roomsRecordFile(rooms));
    write(folder + QStringLiteral("/Floors.xml"),
          recordFile({"FLOORID", "LOCATIONID", "DESCRIPTION"}, floors));
    write(folder + QStringLiteral("/Locations.xml"),
          recordFile({"LOCATIONID", "DESCRIPTION", "PLANLENGTH", "PLANWIDTH", "NORTHOFFSET",
                      "LABLEX", "LABLEY"},
                     locations));
}

struct Figures {
    std::vector<double> ms;
    void add(qint64 ns) { ms.push_back(double(ns) / 1e6); }
    // Sorts in place, so the order of the runs is lost. It needs at least one figure, and an even
    // number of runs gives the upper of the two middle ones.
    double median()
    {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    // Searches the whole list and does not rely on median() having sorted it, since both are
    // called as arguments of one printf, in an order C++ leaves open.
    double worst() { return *std::max_element(ms.begin(), ms.end()); }
};

// Runs `measured` `runs` times, each after `prepare` on fresh files; checks its result.
Figures time(const QString& folder, const std::function<void(cLocation&)>& prepare,
             const std::function<bool(cLocation&)>& measured, char mark = '.',
             const std::function<void()>& write = {}, int runs = kRuns)
{
    Figures f;
    for (int run = 0; run < runs; ++run) {
        // A given writer replaces writeHome altogether, and `folder` and `mark` are then unused.
        // Files are written anew because the measured work changes them: a second cascade would
        // find its rooms already gone.
        if (write)
            write();
        else
            writeHome(folder, mark);
        // A new record for each run, so nothing loaded in one run is left over for the next.
        // Writing the files and `prepare` both stay outside the timer.
        cLocation home;
        prepare(home);
        QElapsedTimer t;
        t.start();
        const bool ok = measured(home);
        f.add(t.nsecsElapsed());
        // A failed run is only reported on stderr; its time is already among the figures.
        if (!ok)
            std::fprintf(stderr, "run %d failed\n", run);
    }
    return f;
}

// Serves both as the timed work of the load row and as the untimed preparation of the cascades.
// GetLocation(1) picks the home that DeleteLocation, which takes no id, then works on.
void loadAll(cLocation& home)
{
    home.LoadLocations();
    home.LoadFloors();
    home.LoadRooms();
    home.GetLocation(1);
}

// Gives an empty string when there is no room, so the check for a mark fails. The first room has r
// = 0, so its TOP is written as "0.5", or "0,5" with the comma mark.
QString firstTop(cLocation& home)
{
    return home.oXMLRooms->MoveFirst() ? home.oXMLRooms->GetAttribute(QStringLiteral("TOP"))
                                       : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setAppPathForTesting(dir.path());
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = QStringLiteral(".");

    struct Row {
        const char* name;
        Figures figures;
    };
    std::vector<Row> rows;
    const auto nothing = [](cLocation&) {};
    const auto load = [](cLocation& h) {
        loadAll(h);
        return h.LocationID == 1;
    };
    // The rule must have rewritten the marks for the run to count.
    const auto toPoint = [](cLocation& h) {
        // The check reads a single value back from the loaded rooms, and that small read is inside
        // the timed part.
        return h.LoadRooms() && firstTop(h).contains(QLatin1Char('.'));
    };
    const auto toComma = [](cLocation& h) {
        return h.LoadRooms() && firstTop(h).contains(QLatin1Char(','));
    };
    const auto floorCascade = [](cLocation& h) { return h.DeleteFloor(7); };
    const auto homeCascade = [](cLocation& h) { return h.DeleteLocation(); };

    rows.push_back({"load the three files and the home", time(dir.path(), nothing, load)});
    rows.push_back({"decimal rule: 8,000 values \",\" -> \".\", one save",
                    time(dir.path(), nothing, toPoint, ',')});
    // The separator must differ from the mark in the files, or the rule would have nothing to
    // rewrite. Here the files have points and the program expects commas.
    DecimalSeparator = QStringLiteral(",");
    rows.push_back({"decimal rule: 8,000 values \".\" -> \",\", one save",
                    time(dir.path(), nothing, toComma, '.')});
    // Back to the point before the cascades, whose files are written with points; otherwise their
    // loading would meet the wrong mark.
    DecimalSeparator = QStringLiteral(".");
    rows.push_back(
        {"floor cascade: 100 rooms, 1 floor, 2 saves", time(dir.path(), loadAll, floorCascade)});
    rows.push_back(
        {"home cascade: 2,000 rooms, 20 floors, 3 saves", time(dir.path(), loadAll, homeCascade)});

    // The cascade's growth: one floor of n rooms, n = 2,000 and 10,000.
    const auto oneFloor = [&](int n) { return [&dir, n] { writeHome(dir.path(), '.', 1, n); }; };
    // The writer runs before each of the 5 runs, as the default one would.
    Figures small = time(dir.path(), loadAll, homeCascade, '.', oneFloor(2000), 5);
    Figures large = time(dir.path(), loadAll, homeCascade, '.', oneFloor(10000), 3);
    // The slope between the two sizes on a log scale. With five times the rooms, five times the
    // time gives log 5 / log 5 = 1, and 25 times the time gives log 25 / log 5 = 2.
    const double exponent = std::log(large.median() / small.median()) / std::log(10000.0 / 2000.0);

    std::printf("home of %d rooms on %d floors, %d runs each\n", kFloors * kRoomsPerFloor, kFloors,
                kRuns);
    std::printf("%-52s %10s %10s\n", "operation", "median ms", "worst ms");
    // The reference is not const because median() sorts the figures it reads.
    for (Row& r : rows)
        std::printf("%-52s %10.2f %10.2f\n", r.name, r.figures.median(), r.figures.worst());
    std::printf("%-52s %10.2f %10.2f\n", "home cascade: 1 floor x 2,000 rooms (5 runs)",
                small.median(), small.worst());
    std::printf("%-52s %10.2f %10.2f\n", "home cascade: 1 floor x 10,000 rooms (3 runs)",
                large.median(), large.worst());
    std::printf("%-52s %10.2f\n", "  growth exponent (1 linear, 2 quadratic)", exponent);
    platform::setAppPathForTesting(QString());
    return 0;
}
