#pragma once
// The Nine Ki advice reports: each fills two report surfaces afresh, `compass` with the big
// compass of the year (centre 6000, 6000, R 5000, 20 point bold, no margins, zoom 38 per cent)
// and `report` with the printable page (its header, a small compass and the advice text).
//
// Mode: "CHART", "MOVE" or "RENOVATION"; any mode but exactly "MOVE" counts as renovating.
//
// Each returns what it did. On a validation failure (a date text that is not a date, no wind
// chosen) nothing is drawn and both surfaces keep their documents: the caller tells the user.
// Any other error shows the error box under the builder's label ("frmNineKi.GetNineKiChart",
// "frmNineKi.GetMoveDirections", "frmNineKi.GetMoveYears"), leaving the surfaces as far as they
// got; errors inside the calculations are told by them and the report goes on with what their
// lists hold.

#include <QDate>
#include <QString>
#include <QStringList>

class VSPrinter;

enum class NineKiReportResult { Built, InvalidDate, NoWind };

// The yearly chart of the date text.
NineKiReportResult GetNineKiChart(VSPrinter& compass, VSPrinter& report, const QString& dateText);
// The beneficial and problematic directions (areas) for the date text.
NineKiReportResult GetMoveDirections(VSPrinter& compass, VSPrinter& report, const QString& mode,
                                     const QString& dateText);
// Which of the five years from `today` (today plus 0 to 4 calendar years) suits the wind, one of
// the sixteen sector names (windIndex -1: none chosen). The first year with a beneficial entry
// matching the wind is shown first with its small compass; the big compass shows that year, or
// the current year when none matches.
NineKiReportResult GetMoveYears(VSPrinter& compass, VSPrinter& report, const QString& mode,
                                int windIndex, const QString& wind, const QDate& today);

// Whether a list entry's name matches the wind: the same name, or, when the wind is one of the
// three names of a corner ("North/North-East", "North-East", "East/North-East"), any of them.
bool MatchesWind(const QString& wind, const QString& entryName);
