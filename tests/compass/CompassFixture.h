#pragma once
// A home for the compass tests in a fresh program folder: Locations.xml, Floors.xml and
// Rooms.xml written from rows given in the test, CurrentLocation opened on home 1 and
// CurrentFloorID set, all put back when the fixture ends.

#include "ScriptedBoxes.h"
#include "TestEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class cLocation;

// A room row: id, home, floor, name, LEFT, TOP, WIDTH, LENGTH and the stored sector.
struct RoomRow {
    int id;
    int location;
    int floor;
    QString name;
    QString left, top, width, length;
    QString direction = QStringLiteral("5");
};

// The three rooms A, B (floor 1) and C (floor 2) of the plan-scale example, and a room of
// another home far away.
QList<RoomRow> exampleRooms();

class CompassHome
{
public:
    // `north`, `labelX`, `labelY`: the stored North of home 1 (as written in the file).
    explicit CompassHome(const QList<RoomRow>& rooms = exampleRooms(),
                         const QString& north = QStringLiteral("0"),
                         const QString& labelX = QStringLiteral("0"),
                         const QString& labelY = QStringLiteral("0"), int floor = 1);
    ~CompassHome();

    TestEnvironment env{false};
    ScriptedBoxes boxes;
    cLocation& home() { return *m_home; }

    // One attribute of the room row on disk (or in the home's copy in memory).
    QString onDisk(int roomId, const char* attribute) const;
    QString inMemory(int roomId, const char* attribute) const;
    // An attribute of home 1 in Locations.xml on disk.
    QString homeOnDisk(const char* attribute) const;

    static QByteArray roomsFile(const QList<RoomRow>& rooms);

private:
    std::unique_ptr<cLocation> m_home;
};
