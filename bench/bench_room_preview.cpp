// Times opening the room report preview on a home of 200 rooms: PrintRoomReport from the call
// until the first page has been painted on screen (the window built, every room analysed
// against the current person, the page controls set), then closing it. Every room type, direction,
// flooring and feature is represented. Run headless (QT_QPA_PLATFORM=offscreen is the default
// here).

#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "home/ui/frmPrintPreview.h"
#include "platform/Paths.h"
#include "platform/report/ui/VSPreview.h"
#include "profile/cProfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kRooms = 200;
constexpr int kRuns = 7;

// A shipped data file with `rows` in its row container.
bool writeWithRows(const QString& folder, const QString& name, const QByteArray& rows)
{
    QFile shipped(QStringLiteral(FS_SOURCE_DATA_DIR "/") + name);
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = shipped.readAll();
    // The new rows go directly after the opening tag of the container, ahead of anything already
    // in it. A file without that tag counts as a failure, because there is nowhere to put the
    // rows.
    const int at = text.indexOf("<rs:data>");
    if (at < 0)
        return false;
    text.insert(at + int(qstrlen("<rs:data>")), "\n" + rows);
    QFile out(folder + QLatin1Char('/') + name);
    // A short write is reported as a failure too, since the byte count must equal the whole text.
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size();
}

// Builds the data folder in two steps: the XML files are copied as they are, then four of them are
// replaced by versions with rows for this home. Returns false as soon as one of the four cannot be
// written.
bool writeHome(const QString& folder)
{
    for (const QString& name :
         QDir(QStringLiteral(FS_SOURCE_DATA_DIR)).entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::copy(QStringLiteral(FS_SOURCE_DATA_DIR "/") + name,
                    folder + QLatin1Char('/') + name);
    // The copies are removed first because QFile::copy also carries over the permissions, and a
    // read-only copy could not be opened for writing. The templates are read from the source
    // folder, so nothing is lost here.
    for (const char* name : {"Rooms.xml", "Floors.xml", "Locations.xml", "Profiles.xml"})
        QFile::remove(folder + QLatin1Char('/') + QLatin1String(name));
    QByteArray rooms;
    for (int id = 1; id <= kRooms; ++id) {
        const auto n = [](int v) { return QByteArray::number(v); };
        // The remainders make each property cycle at its own pace. Room 23 gets floor 4, room type
        // 11, top 144, left 120 and direction 6, with all three flags False. FLOORID and
        // FLOORTYPEID use the same formula, so they change together.
        rooms += "<z:row ROOMID=\"" + n(id) + "\" LOCATIONID=\"1\" FLOORID=\"" + n(id % 4 + 1) +
                 "\" ROOMTYPEID=\"" + n(id % 13 + 1) + "\" FLOORTYPEID=\"" + n(id % 4 + 1) +
                 "\" DESCRIPTION=\"Room " + n(id) + "\" TOP=\"" + n(id % 10 * 48) + "\" LEFT=\"" +
                 n(id / 10 * 60) + "\" LENGTH=\"144\" WIDTH=\"120.5\" RELATIVEDIRECTION=\"" +
                 n(id % 9 + 1) + "\" HASENTRANCE=\"" + (id % 7 == 0 ? "True" : "False") +
                 "\" HASEXPOSEDBEAMS=\"" + (id % 3 == 0 ? "True" : "False") +
                 "\" HASLOWCEILING=\"" + (id % 5 == 0 ? "True" : "False") + "\"/>\n";
    }
    QByteArray floors;
    for (int f = 1; f <= 4; ++f)
        floors += "<z:row FLOORID=\"" + QByteArray::number(f) +
                  "\" LOCATIONID=\"1\" DESCRIPTION=\"Floor " + QByteArray::number(f) + "\"/>\n";
    return writeWithRows(folder, QStringLiteral("Rooms.xml"), rooms) &&
           writeWithRows(folder, QStringLiteral("Floors.xml"), floors) &&
           writeWithRows(
               folder, QStringLiteral("Locations.xml"),
               "<z:row LOCATIONID=\"1\" DESCRIPTION=\"Big House\" PLANLENGTH=\"600\" "
               "PLANWIDTH=\"700\" NORTHOFFSET=\"12.5\" LABLEX=\"10\" LABLEY=\"20\"/>\n") &&
           writeWithRows(folder, QStringLiteral("Profiles.xml"),
                         "<z:row PROFILEID=\"1\" PROFILENAME=\"Pat\" BIRTHDATE=\"1970-06-15\" "
                         "ADJBIRTHYEAR=\"1970\" GENDER=\"F\" KUANUMBER=\"6\"/>\n");
}

// One opening: from the call until the first page is painted, then the window is closed.
double openOnce(int& pages)
{
    QElapsedTimer t;
    // Stays -1 if the preview never becomes visible.
    double ms = -1;
    // PrintRoomReport does not return until the window is closed, so the measurement has to be
    // taken by a timer that fires inside the window's own event loop.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = qobject_cast<frmPrintPreview*>(QApplication::activeModalWidget());
        // With no modal window yet, or one of another type, the cast gives null and the next tick
        // tries again.
        if (!w || !w->isVisible())
            return;
        // Stopped before anything else so that the handler does its work once per opening.
        poll.stop();
        // repaint() paints at once, whereas update() would only queue the painting and the clock
        // would be read too early.
        w->vpPrintPreview->viewport()->repaint();
        ms = double(t.nsecsElapsed()) / 1e6;
        pages = w->vpPrintPreview->vp().PageCount();
        // Ends the modal loop, which lets PrintRoomReport return. The time has already been taken,
        // so closing is not part of it.
        w->cmdOK->click();
    });
    // Starting the poll before the clock is harmless: its first tick needs a running event loop,
    // which comes only inside the call below.
    poll.start();
    t.start();
    frmPrintPreview::PrintRoomReport();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name while the application object is constructed, so this must come
    // first. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The program folder must point to the temporary directory before the profile and the home are
    // loaded below.
    platform::setAppPathForTesting(dir.path());
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = QStringLiteral(".");
    if (!writeHome(dir.path())) {
        std::fprintf(stderr, "cannot write the home\n");
        return 1;
    }
    cProfile person;
    person.GetProfile(QStringLiteral("1"));
    CurrentProfile = &person;
    cLocation home;
    home.LoadLocations();
    home.LoadFloors();
    home.LoadRooms();
    home.GetLocation(1);
    CurrentLocation = &home;

    std::vector<double> ms;
    int pages = 0;
    for (int run = 0; run < kRuns; ++run)
        ms.push_back(openOnce(pages));
    // Sorted ascending, the 7 runs have their median at index 3 and the worst at the back. No
    // warm-up run is dropped, so the first opening counts as well.
    std::sort(ms.begin(), ms.end());
    std::printf("room report preview, home of %d rooms (%d pages), %d runs\n", kRooms, pages,
                kRuns);
    std::printf("%-52s %10s %10s\n", "operation", "median ms", "worst ms");
    std::printf("%-52s %10.2f %10.2f\n", "open: analyse every room, paint the first page",
                ms[ms.size() / 2], ms.back());
    // Both globals point to locals of main, so they are cleared before those objects are
    // destroyed.
    CurrentLocation = nullptr;
    CurrentProfile = nullptr;
    platform::setAppPathForTesting(QString());
    return 0;
}
