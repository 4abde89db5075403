#pragma once
// One sector of the floor-plan compass wheel and the bearing arithmetic the wheel, the room
// classification and the pointer read-out share. Bearings are degrees clockwise from the top of
// the plan; drawing angles are radians counter-clockwise from the right. Every conversion uses
// the module constant PI (3.14159265359), not the exact value.

#include <QtGlobal>
#include <array>

struct CompassSector {
    qint32 Number = 0;     // direction number: 1 N, 6 NW, 7 W, 2 SW, 9 S, 4 SE, 3 E, 8 NE
    double StartAngle = 0; // bearing where the sector begins, going clockwise
    double EndAngle = 0;   // bearing where it ends; Start > End runs across bearing 0
};

// The wheel last drawn, indices 0 to 7 from North counter-clockwise.
using SectorTable = std::array<CompassSector, 8>;

// (180 / PI) * r.
double RadiansToDegrees(double r);
// (PI / 180) * d.
double DegreesToRadians(double d);

// The bearing of (x, y) seen from the origin, y downwards: in (0, 360], 0 only for the origin
// itself; straight up is 360, right 90, down 180, left 270. Not finite input gives NaN.
double BearingOf(double x, double y);

// Whether the sector holds the bearing, both ends included; a sector whose start is not below
// its end holds Start..360 and 0..End.
bool SectorHolds(const CompassSector& sector, double bearing);

// The first sector of the table, from index 0, that holds the bearing; nullptr in a gap.
const CompassSector* SectorOf(const SectorTable& sectors, double bearing);
