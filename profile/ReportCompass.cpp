/*
 * Draws the wedges and letters of a compass with South at the top. A direction number selects a
 * wedge's bearings or a letter's wedge colour, and the contrast functions decide whether a letter
 * keeps the surface's text colour.
 */
#include "ReportCompass.h"

#include "foundation/Global.h"
#include "platform/report/VSPrinter.h"

#include <QString>

#include <algorithm>
#include <cmath>

// Bearings run clockwise from the top, and each wedge starts at its clockwise end. South-West runs
// from 75 back to 15, 60 degrees; South runs from 15 through 0 to 345, 30 degrees. Each end is the
// next wedge's start, so the eight fill the circle. An unknown direction leaves `wedge` unchanged.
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

namespace
{

double channel(qint32 value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Red is in the lowest byte, so 0x0000FF is pure red and gives 0.2126.
double luminance(qint32 color)
{
    return 0.2126 * channel(color & 0xFF) + 0.7152 * channel((color >> 8) & 0xFF) +
           0.0722 * channel((color >> 16) & 0xFF);
}

// Below this a letter is hard to make out on its wedge (the guidelines' figure for large text).
constexpr double kReadableContrast = 3.0;

} // namespace

// The order of the colours does not matter: black and white give 1.05 / 0.05 = 21, equal colours
// give 1.
double ContrastRatio(qint32 a, qint32 b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void DrawCompassLetters(VSPrinter& vp, double X, double Y, double R, double westFactor)
{
    DrawCompassLetters(vp, X, Y, R, westFactor, {});
}

void DrawCompassLetters(VSPrinter& vp, double X, double Y, double R, double westFactor,
                        const std::function<qint32(qint32 direction)>& wedgeColor)
{
    struct Letter {
        const char* text;
        qint32 direction; // the wedge the letter stands on
        double dy;        // CurrentY = Y + dy * R + yOffset
        double yOffset;
        double dx; // CurrentX = X + dx * R + xOffset
        double xOffset;
    };
    const Letter letters[] = {
        {"S", 9, -0.95, 0, 0, -50},      {"SW", 2, -0.6, 0, 0.6, 0},
        {"SE", 4, -0.62, 0, -0.67, 0},   {"N", 1, 0.87, 0, 0, -50},
        {"NE", 8, 0.58, 0, -0.67, 0},    {"E", 3, 0, -50, -0.93, 0},
        {"W", 7, 0, -50, westFactor, 0}, {"NW", 6, 0.56, 0, 0.58, 0},
    };
    // Read before the loop, which overwrites the surface's text colour, so that it can be put back
    // at the end.
    const qint32 textColor = vp.TextColor();
    for (const Letter& l : letters) {
        qint32 color = textColor;
        if (wedgeColor) {
            const qint32 wedge = wedgeColor(l.direction);
            // Black text on pure blue (0xFF0000) has a ratio of about 2.4, below 3; white reaches
            // about 8.6, so the letter turns white.
            if (ContrastRatio(textColor, wedge) < kReadableContrast)
                color = ContrastRatio(0, wedge) >= ContrastRatio(0xFFFFFF, wedge) ? 0 : 0xFFFFFF;
        }
        vp.setTextColor(color);
        // Y grows downwards, and the offsets do not scale with R: for Y = 3000 and R = 1000, "S"
        // stands at 2050.
        vp.setCurrentY(Y + l.dy * R + l.yOffset);
        vp.setCurrentX(X + l.dx * R + l.xOffset);
        vp.Write(QString::fromLatin1(l.text));
    }
    vp.setTextColor(textColor);
}
