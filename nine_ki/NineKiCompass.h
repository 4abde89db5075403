#pragma once
// The drawing of a Nine Ki compass on a report surface: South at the top, East on the left, as
// the other report compasses. (X, Y) is the centre and R the radius, in twips. Each corner sector
// also has two 30-degree halves, named by the cardinal sector next to them first
// ("North/North-East" is the half of North-East next to North).
//
// Each operation is a labelled procedure ("cNineKi.DrawDirection", ...): an error of the surface
// shows the error box under its label and stops that item only. A name outside an operation's
// table is not an error (see each).

#include <QString>
#include <QtGlobal>
#include <optional>

class VSPrinter;

namespace nineki
{

// The fill colours of the move compass (red in the low byte): light blue for a problem sector,
// light green for a beneficial one.
constexpr qint32 kProblemColor = 0xFFE3AA;
constexpr qint32 kBenefitColor = 0x97EA6A;

// The sixteen sector and half-sector names, in the order of the compass from North clockwise.
extern const char* const kSectorNames[16];

// The pie slice of a sector or half sector: start and end bearings (degrees clockwise from the
// top of the page) and the direction number whose colour is the default fill. False for a name
// not in the table.
struct SectorSlice {
    float startBearing;
    float endBearing;
    qint32 direction;
};
bool SectorSliceOf(const QString& name, SectorSlice& slice);

// Fills a sector or half sector at radius R with `color`, or without one with the light shade of
// its direction's colour. A name not in the table sets the brush and draws nothing.
void DrawDirection(VSPrinter& vp, double X, double Y, double R, const QString& name,
                   std::optional<qint32> color = std::nullopt);
// Prints a Nine Ki number in a whole sector or in the centre ("Center"). A name not in the table
// prints at the position where the last print ended.
void DrawNumber(VSPrinter& vp, double X, double Y, double R, const QString& name, qint32 number);
// Prints a whole sector's letters ("S", "SW" ...) outside the rim; nothing for another name.
void DrawLetters(VSPrinter& vp, double X, double Y, double R, const QString& name);
// Writes an animal sign's name along its sector, turned by the animal's angle; the text angle is
// 0 afterwards. Another name (also "") only sets the text angle to 0.
void DrawAnimal(VSPrinter& vp, double X, double Y, double R, const QString& animal);
// "Year " and the year, above the top-left of the compass, with a solid brush.
void DrawYearCaption(VSPrinter& vp, double X, double Y, double R, qint32 year);

// The eight whole sectors in the order their letters are printed.
extern const char* const kLetterOrder[8];

} // namespace nineki
