#pragma once
// The feng shui helpers over the reference files. Each call creates its own lookup objects, so
// it always reads the files as they are now. Errors show the error box under the procedure's
// label ("Global.Calculate Adjusted Year" ...) and give 0, or false for IsCompatible.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The date a value stands for: a valid QDate, the date of a valid QDateTime, or a text that reads
// as a date (platform/Dates.h); nullopt for anything else.
std::optional<QDate> DateOfValue(const QVariant& value);

// The solar year a date falls in: the year of the date, or the year before when the date lies
// before that year's start in KUAYears.xml (4 February for a year without a row). The start day
// itself belongs to the year. BirthDate is a QDate, a QDateTime or a text; 0 when it is not a
// date.
qint32 CalculateAdjustedYear(const QVariant& BirthDate);

class cKUAYear;
// The same over a typed date, looked up in `table` (which is left holding the row of the date's
// calendar year, or its previous fields when there is none). Throws VbError(ErrTypeMismatch)
// when that row's start is not a date.
qint32 AdjustedYear(const QDate& date, cKUAYear& table);

// Whether the elements of two directions live together: false when either element destroys the
// other or is destroyed by it, with ElementName the second direction's element and Message such
// as "Water Destroys Fire" or "Fire is Destroyed By Water". True leaves both outputs unchanged.
// The supporting relations do not count.
bool IsCompatible(qint32 DirectionA, qint32 DirectionB, QString& ElementName, QString& Message);

// The colour of a direction (its number is its colour id) in a shade: 1 bright, 2 normal,
// 3 light; 0 for any other shade or a missing row.
qint32 GetDirectionColor(qint32 ColorID, qint32 Shade);

// The colour of a direction's element in a shade as above; 0 when the direction, its element or
// the element's colour has no row, or for another shade.
qint32 GetDirectionElementColor(qint32 DirectionID, qint32 Shade);
