#pragma once
// The date service: what counts as a date, conversion from text, the forms dates are shown in,
// and calendar arithmetic. All forms follow the default QLocale. The short date form always
// carries a four-digit year, so every text written reads back to the same date; two-digit years
// typed by a user are read with the window 00-29 -> 2000s, 30-99 -> 1900s.

#include <QDate>
#include <QString>
#include <optional>

namespace platform
{

// The date a text stands for: ISO "yyyy-MM-dd"; numeric day and month in the locale's own order,
// padded or not, with a two- or four-digit year; the short, medium and long forms of the locale
// (the long one also without its weekday); "d.M.yyyy", "MMMM d, yyyy" and a few more word forms;
// "M/d/yyyy" only where the locale writes the month first. Each may be followed by a blank and
// a time of day.
std::optional<QDate> parseDate(const QString& text);
bool isDate(const QString& text);
// The date of a text; throws VbError(ErrTypeMismatch) when it is not a date.
QDate toDate(const QString& text);

// How many texts parseDate has read since the program started (tests check that a value is
// read once, where it enters).
quint64 parseCountForTesting();

// The form a date is stored in record files: "yyyy-MM-ddT00:00:00", the date-time form of the
// record store, which reads the same under every locale.
QString storedDate(const QDate& date);

// The locale's short date form with a four-digit year ("12/18/2026" in the United States).
QString shortDate(const QDate& date);
// The medium form ("18-Dec-2026").
QString mediumDate(const QDate& date);
// The full name of the month in the locale ("December").
QString monthName(int month);

// Weekday with Sunday as 1 and Saturday as 7.
int weekday(const QDate& date);
// Calendar steps; a day beyond the end of the target month becomes its last day.
QDate addDays(const QDate& date, qint64 days);
QDate addMonths(const QDate& date, int months);
QDate addYears(const QDate& date, int years);
// Whole days from `from` to `to` (negative when `to` is earlier).
qint64 daysBetween(const QDate& from, const QDate& to);

// Today's date; tests may fix it.
QDate today();
void setTodayForTesting(const QDate& date); // an invalid date restores the real clock

} // namespace platform
