#pragma once
// The rooms of a compass dialog as whole numbers, the box they fill and the compass sector of
// each: calculations without drawing or widgets. The dialogs read the rows once when they open
// (CompassRoomOf), and every redraw and the OK of Set Direction work from these values.

#include "compass/CompassSector.h"
#include "home/StoredRoom.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// One selected room as the compass reads it: FLOORID, LEFT, TOP, WIDTH and LENGTH, each rounded
// by itself to the nearest whole number (halves to even), or the error number that reading it
// raised (a missing or non-numeric value, a value beyond 32 bits).
struct CompassRoom {
    StoredValue<qint32> floor;
    StoredValue<qint32> left;
    StoredValue<qint32> top;
    StoredValue<qint32> width;
    StoredValue<qint32> length; // extent from top to bottom of the plan
    QString description;
};

CompassRoom CompassRoomOf(const StoredRoom& row);

// The box of the rooms and its centre, in plan units.
struct RoomExtents {
    qint32 MinLeft = 0;
    qint32 MinTop = 0;
    qint32 MaxRight = 0;
    qint32 MaxBottom = 0;
    qint32 CenterX = 0; // nearest whole number to the middle, halves to even
    qint32 CenterY = 0;
};

// The box of every room (row 0 first, then every row again, whatever its floor). Throws
// platform::VbError at the first room whose LEFT, TOP, WIDTH or LENGTH (in that order) cannot be
// read or whose far edge passes 32 bits, and for no rooms at all (13, as the empty text gives);
// `out` then holds what was worked out before, its centre unchanged.
void MeasureRooms(const std::vector<CompassRoom>& rooms, RoomExtents& out);

// The sector of every room, in the rooms' order.
struct RoomSectors {
    // The direction number of the sector holding the room's centre; nullopt for a room in a gap
    // between sectors (it keeps its stored sector) and for the rooms from `stoppedAt` on.
    std::vector<std::optional<qint32>> number;
    // The first room that could not be classified (a value that cannot be read, in the order
    // FLOORID, LEFT, TOP, WIDTH, LENGTH, or an edge beyond 32 bits) and its error number; the
    // rooms after it are not classified either. -1 and 0 when every room was.
    int stoppedAt = -1;
    int error = 0;
};

// Each room's centre, halves kept, is measured from (centerX, centerY); its bearing (BearingOf)
// goes to the first sector of the table, from index 0, that holds it (both ends included).
RoomSectors classifyRooms(const std::vector<CompassRoom>& rooms, qint32 centerX, qint32 centerY,
                          const SectorTable& sectors);
