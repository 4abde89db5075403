#pragma once
// The Nine Ki year of a date as a value: the Feng Shui year, which number stands in which sector,
// the year's animal sign, the judgement of the eight outer sectors (as a yearly chart, as
// directions to move in or as areas to renovate) and the compass of the year as a list of drawing
// steps. Worked out once from a typed date and person; any number of surfaces then draw it
// (DrawYear), each at its own centre and radius.
//
// No widgets and no globals: the reference files are read through the shared lookups, which
// see a file changed on disk. Failures are told as cNineKi tells them: a Directions.xml without
// rows shows the mode's exclamation box (once for each version of the file; none after the
// file's own box when it could not be read) and leaves both lists empty and only the caption to
// draw; any other error (a KUA number or DIRECTIONID outside 1 to 9, a column that is not a
// number, no person) shows the error box under the mode's label ("cNineKi.Calc Nine Ki Chart",
// "cNineKi.Calc Move Compass") and keeps what was worked out before it.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

class VSPrinter;

struct NineKiEntry {
    QString name; // a sector or half-sector name
    QString text; // the advice, or for a beneficial move sector its DIRECTIONID text
};
using NineKiList = QList<NineKiEntry>;

namespace nineki
{

enum class Judgement { Chart, Moving, Renovating };

// A Nine Ki number or sector number as an index of the tables 1 to 9; throws
// ErrSubscriptOutOfRange (9) for any other.
qint32 CheckedNumber(qint32 n);

// What the judgement needs of the person: the KUA number, the direction number whose element is
// the person's, and that element's name.
struct Person {
    qint32 kua = 0;
    qint32 direction = 0;
    QString element;
};

// One step of drawing the compass of a year, after its caption. Positions and radii follow from
// the surface's centre and radius.
struct CompassStep {
    enum Kind { Fill, Number, Letters, CentreDisc, Animal };
    Kind kind = Fill;
    QString name;               // the sector, half sector, "Center" or the animal's name
    qint32 value = 0;           // Fill and CentreDisc: the colour; Number: the number
    bool problemRadius = false; // Fill: at 95 per cent of the radius
};

struct Year {
    Judgement judgement = Judgement::Chart;
    qint32 adjustedYear = 0; // the Feng Shui year (the calendar year when no start is known)
    std::array<qint32, 10> sectorOf{};    // the sector of each number 1 to 9 (index 0 unused)
    std::array<bool, 10> oppositeHome{};  // the number stands opposite its home sector
    QString animalName;                   // "" when the year or its animal has no row
    qint32 animalDirection = 0;           // the animal's sector, 0 without an animal
    QString animalDirectionName;          // its sector or half sector
    std::optional<NineKiList> beneficial; // nullopt: the judgement failed before the walk
    std::optional<NineKiList> problems;   // as above
    QList<CompassStep> steps;             // the compass after the caption, in painting order
};

// The title of the judgement's message boxes ("Nine Ki Chart", "Directions to Move", "Areas to
// Renovate") and the label of its errors ("cNineKi.Calc Nine Ki Chart", "cNineKi.Calc Move
// Compass").
QString TitleOf(Judgement judgement);
QString LabelOf(Judgement judgement);

// The chart of a Feng Shui year: the sector of each number 1 to 9 (index 0 unused).
std::array<qint32, 10> ChartOfYear(qint32 year);

// Works out the year of `date` and judges it for `person` (std::nullopt: no current person, an
// error once the judgement reaches the person).
Year WorkOutYear(const QDate& date, Judgement judgement, const std::optional<Person>& person);

// Draws a year worked out: the caption "Year " and the year above the compass's top-left, then
// its steps, with centre (X, Y) and radius R twips. Every number the compass holds is written
// after the last fill that covers it.
void DrawYear(VSPrinter& vp, qint32 X, qint32 Y, qint32 R, const Year& year);

} // namespace nineki
