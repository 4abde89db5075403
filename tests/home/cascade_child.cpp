// Runs one cascade of the home record on the program folder given, and dies by SIGKILL right
// after the n-th step of its save that reaches the disk (0: never). Prints the number of steps
// when it lives to the end. Used by tst_cascadekills.

#include "ScriptedBoxes.h"
#include "foundation/RecordFile.h"
#include "home/cLocation.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QTextStream>
#include <csignal>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    platform::setAppPathForTesting(QString::fromLocal8Bit(argv[1]));
    const QByteArray cascade = argv[2];
    const int killAt = QByteArray(argv[3]).toInt();
    ScriptedBoxes boxes;
    cLocation home;
    home.LoadLocations();
    home.LoadFloors();
    home.LoadRooms();
    if (!home.GetLocation(1))
        return 3;
    int steps = 0;
    records::setStepHook([&](const char*) {
        if (++steps == killAt)
            ::kill(::getpid(), SIGKILL);
    });
    bool ok = false;
    if (cascade == "deletelocation") {
        ok = home.DeleteLocation();
    } else if (cascade == "newhome") {
        home.DESCRIPTION = QStringLiteral("Barn");
        ok = home.InsertLocation(3);
    } else if (cascade == "deletefloor") {
        ok = home.DeleteFloor(1);
    }
    records::setStepHook({});
    QTextStream(stdout) << steps << Qt::endl;
    return ok && boxes.count() == 0 ? 0 : 4;
}
