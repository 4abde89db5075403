// Writes a start-up data set with the program's own classes: a copy of the shipped data folder,
// then N profiles (each worked out and inserted as the profile pane does), a home of F floors with
// R rooms each, and the settings that open the last profile and that home at start.
//
//   startup_data <shipped data folder> <target folder> <profiles> <floors> <rooms per floor>
//
// The settings go where the program reads them (XDG_CONFIG_HOME decides, as for the program).

#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "home/cLocation.h"
#include "platform/Dates.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "profile/cProfile.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace
{

// A data set is written unattended: every box is printed and answered with Yes.
class PrintingBoxes : public platform::BoxHandler
{
public:
    int messageBox(const QString& text, int, const QString& title) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(title), qPrintable(text));
        return 6; // Yes
    }
    QString inputBox(const QString&, const QString&, const QString& def) override { return def; }
    bool printDialog(QPrinter*, QWidget*) override { return false; }
};

bool copyShipped(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile::remove(to + QLatin1Char('/') + name);
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

bool writeProfiles(int count, QString& last)
{
    cProfile profile;
    for (int i = 1; i <= count; ++i) {
        const QDate birth = QDate(1940, 1, 1).addDays(i * 37 % 25000);
        QString error;
        profile.PROFILENAME = QStringLiteral("Person %1").arg(i);
        if (!profile.CalculateKUA(error, platform::shortDate(birth),
                                  i % 2 ? QStringLiteral("M") : QStringLiteral("F")) ||
            !profile.InsertProfile()) {
            std::fprintf(stderr, "profile %d not stored: %s\n", i, qPrintable(error));
            return false;
        }
        last = QString::number(profile.PROFILEID);
    }
    return true;
}

bool writeHome(int floors, int roomsPerFloor, QString& last)
{
    cLocation home;
    home.LoadLocations();
    home.LoadFloors();
    home.LoadRooms();
    home.DESCRIPTION = QStringLiteral("Big House");
    if (!home.InsertLocation(floors))
        return false;
    last = QString::number(home.LocationID);

    cXMLHandler& floorRows = *home.oXMLFloors;
    floorRows.Query(cXMLHandler::RowQuery({{QStringLiteral("LOCATIONID"), last}}));
    cXMLHandler& rooms = *home.oXMLRooms;
    const std::optional<qint32> maxId = rooms.GetMax(QStringLiteral("ROOMID"));
    qint32 id = maxId.value_or(0);
    // Rooms are added in one store and saved once: inserting them one by one would rewrite the
    // whole file for every room.
    for (qint32 f = 0; f < floorRows.ResultCount; ++f) {
        floorRows.GetResult(f);
        const QString floorId = floorRows.GetAttribute(QStringLiteral("FLOORID"), true);
        for (int r = 0; r < roomsPerFloor; ++r) {
            rooms.AddNew();
            auto set = [&](const char* name, const QString& value) {
                rooms.SetAttribute(QString::fromLatin1(name), value);
            };
            set("ROOMID", QString::number(++id));
            set("LOCATIONID", last);
            set("FLOORID", floorId);
            set("ROOMTYPEID", QString::number(r % 13 + 1));
            set("FLOORTYPEID", QString::number(r % 4 + 1));
            set("DESCRIPTION", QStringLiteral("Room %1").arg(r + 1));
            set("TOP", QString::number(r / 25 * 50));
            set("LEFT", QString::number(r % 25 * 60));
            set("LENGTH", QStringLiteral("48"));
            set("WIDTH", QStringLiteral("58"));
            set("RELATIVEDIRECTION", QString::number(r % 9 + 1));
            set("HASENTRANCE", r == 0 ? QStringLiteral("True") : QStringLiteral("False"));
            set("HASEXPOSEDBEAMS", QStringLiteral("False"));
            set("HASLOWCEILING", QStringLiteral("False"));
        }
    }
    return rooms.SaveDocument();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rozuv! Edid Orez"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo! Software"));
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <shipped data> <target> <profiles> <floors> <rooms>\n",
                     argv[0]);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (!copyShipped(QString::fromLocal8Bit(argv[1]), target)) {
        std::fprintf(stderr, "cannot copy the shipped data\n");
        return 1;
    }
    PrintingBoxes boxes;
    platform::setBoxHandler(&boxes);
    platform::setAppPathForTesting(target);
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = QStringLiteral(".");

    QString lastProfile;
    QString lastLocation;
    const int profiles = std::atoi(argv[3]);
    const int floors = std::atoi(argv[4]);
    const int rooms = std::atoi(argv[5]);
    if ((profiles > 0 && !writeProfiles(profiles, lastProfile)) ||
        (floors > 0 && !writeHome(floors, rooms, lastLocation)))
        return 1;
    clsRegistry registry;
    if (!lastProfile.isEmpty())
        registry.SaveSetting(HKEY_CURRENT_USER, StartUpKey(), LastProfileValue(), lastProfile);
    if (!lastLocation.isEmpty())
        registry.SaveSetting(HKEY_CURRENT_USER, StartUpKey(), LastLocationValue(), lastLocation);
    platform::setBoxHandler(nullptr);
    return 0;
}
