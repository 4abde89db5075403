#include "ReportCompass.h"

#include "foundation/Global.h"
#include "platform/report/VSPrinter.h"

#include <QString>

bool CompassWedgeOf(qint32 direction, CompassWedge& wedge)
{
    switch (direction) {
    case 9: // South, at the top
        wedge = {15, 345};
        return true;
    case 2: // South-West, upper right
        wedge = {75, 15};
        return true;
    case 7: // West, right
        wedge = {105, 75};
        return true;
    case 6: // North-West, lower right
        wedge = {165, 105};
        return true;
    case 1: // North, at the bottom
        wedge = {195, 165};
        return true;
    case 8: // North-East, lower left
        wedge = {255, 195};
        return true;
    case 3: // East, left
        wedge = {285, 255};
        return true;
    case 4: // South-East, upper left
        wedge = {345, 285};
        return true;
    default:
        return false;
    }
}

void DrawCompassWedge(VSPrinter& vp, double X, double Y, double radius, qint32 direction)
{
    CompassWedge wedge{};
    if (!CompassWedgeOf(direction, wedge))
        return;
    vp.DrawCircle(X, Y, radius, CompassToRadians(wedge.startBearing),
                  CompassToRadians(wedge.endBearing));
}

void DrawCompassLetters(VSPrinter& vp, double X, double Y, double R, double westFactor)
{
    struct Letter {
        const char* text;
        double dy; // CurrentY = Y + dy * R + yOffset
        double yOffset;
        double dx; // CurrentX = X + dx * R + xOffset
        double xOffset;
    };
    const Letter letters[] = {
        {"S", -0.95, 0, 0, -50},      {"SW", -0.6, 0, 0.6, 0},   {"SE", -0.62, 0, -0.67, 0},
        {"N", 0.87, 0, 0, -50},       {"NE", 0.58, 0, -0.67, 0}, {"E", 0, -50, -0.93, 0},
        {"W", 0, -50, westFactor, 0}, {"NW", 0.56, 0, 0.58, 0},
    };
    for (const Letter& l : letters) {
        vp.setCurrentY(Y + l.dy * R + l.yOffset);
        vp.setCurrentX(X + l.dx * R + l.xOffset);
        vp.Write(QString::fromLatin1(l.text));
    }
}
