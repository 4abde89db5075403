/*
 * Turns an offset on the plan into a compass bearing and looks a bearing up in the wheel's table,
 * with no state of its own.
 */
#include "CompassSector.h"

#include "foundation/ModuleState.h"

#include <cmath>

double RadiansToDegrees(double r)
{
    return (180.0 / PI) * r;
}

double DegreesToRadians(double d)
{
    return (PI / 180.0) * d;
}

double BearingOf(double x, double y)
{
    // The axes first, in this order, so that the exact bearings come out whole.
    if (y == 0 && x < 0)
        return 270;
    if (y == 0 && x > 0)
        return 90;
    if (y == 0 && x == 0)
        return 0;
    if (x == 0 && y < 0)
        return 360;
    if (x == 0 && y > 0)
        return 180;
    // The ratio loses the quadrant, so the signs restore it: (1, 1) and (-1, -1) both give t = 45,
    // but bearings 135 and 315.
    const double t = RadiansToDegrees(std::atan(x / y));
    if (x < 0 && y < 0)
        return 360 - t;
    if (x < 0 && y > 0)
        return 360 - (t + 180);
    if (x > 0 && y < 0)
        return std::abs(t);
    if (x > 0 && y > 0)
        return std::abs(t - 180);
    // Reached only when a coordinate is NaN, which fails every comparison above.
    return std::nan("");
}

bool SectorHolds(const CompassSector& sector, double bearing)
{
    if (sector.StartAngle < sector.EndAngle)
        return sector.StartAngle <= bearing && bearing <= sector.EndAngle;
    // From 345 to 15, bearing 350 passes the first test and 10 the second.
    return (sector.StartAngle <= bearing && bearing <= 360) ||
           (0 <= bearing && bearing <= sector.EndAngle);
}

const CompassSector* SectorOf(const SectorTable& sectors, double bearing)
{
    // Ends are inclusive, so on a shared edge the lower index wins.
    for (const CompassSector& s : sectors)
        if (SectorHolds(s, bearing))
            return &s;
    return nullptr;
}
