#pragma once
// The Nine Ki chart of a year and its judgement against the current person (CurrentProfile).
//
// For a date the class works out the Feng Shui year (lAdjYear), which Nine Ki number stands in
// which sector that year, and the year's animal sign, and then judges the eight outer sectors in
// one of three ways: as a yearly chart (CalcNineKiChart: problem sectors only), or as directions
// to move in or areas of the home to renovate (CalcMoveCompass: beneficial and problem sectors).
// The results stand in the two public lists. The year is worked out once into a value
// (NineKiYear.h) from which the compass is drawn, on request, on any number of report surfaces.
//
// Nothing is stored: each calculation reads the reference files as they are now (through the
// shared look-ups, which notice a changed file) and the person's KUA number, direction and
// element as they are now.
//
// Lists: entries in the order they were added (sectors in the order of Directions.xml), each a
// sector or half-sector name with a text. The chart's problem texts are advice; a move compass's
// beneficial entry carries the sector's DIRECTIONID text, or "" for a half sector. A list that
// was never filled (no calculation got past the date test yet) is std::nullopt; an empty list
// is an empty QList.
//
// Failures: an invalid date shows an exclamation box titled by the mode ("Nine Ki Chart",
// "Areas to Renovate", "Directions to Move") and changes nothing; a Directions.xml without rows
// shows the mode's exclamation box, once for each version of the file (an unreadable file has
// had its own box instead), and leaves both lists empty. Any other error (a KUA number or
// a DIRECTIONID outside 1 to 9, a column that is not a number) shows the error box under
// "cNineKi.Calc Nine Ki Chart" or "cNineKi.Calc Move Compass"; the lists then hold the entries
// added before it. Missing reference rows are not errors: the rules that need them never hold.

#include "NineKiYear.h"

#include <QVariant>
#include <array>
#include <optional>

class VSPrinter;

// The highest entry index k of a list: its number of entries, 0 for an empty or unfilled list.
inline qint32 UpperBound(const std::optional<NineKiList>& list)
{
    return list ? qint32(list->size()) : 0;
}

class cNineKi
{
public:
    std::optional<NineKiList> BeneficialDirections;
    std::optional<NineKiList> ProblemDirections;
    qint32 lAdjYear = 0; // the Feng Shui year of the last date calculated

    // The yearly chart of vDate (a date, or a text the locale reads as a date), drawn with
    // centre (X, Y) and radius lRadius twips: problem sectors only, BeneficialDirections empty.
    void CalcNineKiChart(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius, const QVariant& vDate);
    // Directions to move in (bRenovating false) or areas to renovate in the year of vDate; the
    // compass is drawn only when bDrawChart is true.
    void CalcMoveCompass(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius, const QVariant& vDate,
                         bool bDrawChart = false, bool bRenovating = false);

    // The sector of each Nine Ki number 1 to 9 in the last year calculated (a direction number).
    // Another n raises "Subscript out of range".
    qint32 ChartSector(qint32 n) const;
    // Whether number n stands opposite its home sector; other n as above.
    bool IsOppositeHome(qint32 n) const;

    // The chart of a Feng Shui year, as NineKiChart(1..9) holds it (index 0 unused).
    static std::array<qint32, 10> ChartOfYear(qint32 year);

    // The typed calculation behind both: works the year of `date` out once for the current
    // person and publishes the lists, drawing nothing. Draw then puts the compass of that year
    // on any surface, as often as needed.
    void Calculate(const QDate& date, nineki::Judgement judgement);
    void Draw(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius) const;
    // The last year calculated.
    const nineki::Year& LastYear() const { return m_year; }

private:
    bool dateOf(const QVariant& vDate, nineki::Judgement judgement, QDate& date) const;

    std::array<qint32, 10> NineKiChart{};
    std::array<bool, 10> OppositeHome{};
    std::optional<NineKiList> m_beneficial;
    std::optional<NineKiList> m_problems;
    nineki::Year m_year;
};
