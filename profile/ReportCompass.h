#pragma once
// The layout of the report compasses: South at the top of the page, East on the left, West on
// the right and North at the bottom, a centre (X, Y) in twips chosen by the caller. Each
// direction number but the centre (5) has a wedge; the four cardinal wedges are 30 degrees wide,
// the four diagonal ones 60.
//
// Bearings are degrees clockwise from the top of the page. A wedge is the pie slice from the
// drawing angle of its start bearing to that of its end bearing (CompassToRadians), so it covers
// the bearings from the end bearing clockwise to the start bearing.

#include <QtGlobal>

#include <functional>

class VSPrinter;

struct CompassWedge {
    float startBearing;
    float endBearing;
};

// The wedge of a direction number 1 to 9; false for the centre and any other number.
bool CompassWedgeOf(qint32 direction, CompassWedge& wedge);

// Draws the wedge of `direction` with `radius` about (X, Y) in the surface's current brush and
// pen; nothing for the centre. The surface's errors pass to the caller.
void DrawCompassWedge(VSPrinter& vp, double X, double Y, double radius, qint32 direction);

// Writes the eight letters around a compass of radius R in the caller's text style, in the
// order "S", "SW", "SE", "N", "NE", "E", "W", "NW", each after setting CurrentY and then
// CurrentX. "W" stands at X + westFactor * R (0.87 on the compasses, 0.83 on the direction
// chart). The surface's errors pass to the caller.
void DrawCompassLetters(VSPrinter& vp, double X, double Y, double R, double westFactor);

// The same, with the colour of the wedge under each letter (by direction number): a letter
// whose text colour does not stand out from its wedge is written in black or white, whichever
// reads better, and the text colour is the caller's again afterwards.
void DrawCompassLetters(VSPrinter& vp, double X, double Y, double R, double westFactor,
                        const std::function<qint32(qint32 direction)>& wedgeColor);

// The contrast ratio of two report colours (red in the low byte), from 1 (the same lightness)
// to 21 (black on white), as the accessibility guidelines define it.
double ContrastRatio(qint32 a, qint32 b);
