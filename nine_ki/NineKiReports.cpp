/*
 * Builds the Nine Ki advice reports on two surfaces, the big compass and the printable page. Each
 * builder first checks its input and returns before touching a surface if that fails; the rest
 * runs inside GuardedVoid. There a cNineKi object is calculated, and its lists and adjusted year
 * then supply the drawings, headings and text. Calculate has to come before Draw and before the
 * lists are read. The text is placed by setting CurrentY and the left indent on the page, so the
 * positions depend on the size of the compass drawn beside or above it.
 */
#include "NineKiReports.h"

#include "cNineKi.h"
#include "foundation/Global.h"
#include "foundation/modRooms.h"
#include "platform/Dates.h"
#include "platform/report/VSPrinter.h"

#include <array>
#include <memory>

namespace
{

const QString kLineBreak = QStringLiteral("\r\n");

bool isMoving(const QString& mode)
{
    return mode == QLatin1StringView("MOVE");
}

nineki::Judgement judgementOf(bool moving)
{
    return moving ? nineki::Judgement::Moving : nineki::Judgement::Renovating;
}

void startReport(VSPrinter& vp)
{
    InitializeReport(vp);
    vp.StartDoc();
}

QString beneficialHeading(bool moving, qint32 year)
{
    return (moving ? QStringLiteral("Beneficial Directions for the year ")
                   : QStringLiteral("Beneficial Areas for the year ")) +
           QString::number(year);
}

// Unlike the beneficial heading, this one ends with a line break of its own, which sets the
// problem texts apart from it.
QString problemHeading(bool moving, qint32 year)
{
    return (moving ? QStringLiteral("Problematic Directions for the year ")
                   : QStringLiteral("Problematic Areas for the year ")) +
           QString::number(year) + kLineBreak;
}

bool hasEntries(const std::optional<NineKiList>& list)
{
    return UpperBound(list) > 0;
}

// One line per entry: an optional tab, the name, and for problems a blank and the text. Only
// entries matching `wind` when one is given.
enum class LineForm { Problem, TabbedName, Name };
// Keeps the order of the list. An absent list gives no lines, just as a list without a match does,
// so callers only need to test for empty.
QStringList linesOf(const std::optional<NineKiList>& list, LineForm form,
                    const QString* wind = nullptr)
{
    QStringList out;
    if (!list)
        return out;
    for (const NineKiEntry& e : *list) {
        if (wind && !MatchesWind(*wind, e.name))
            continue;
        switch (form) {
        case LineForm::Problem:
            out.append(e.name + u' ' + e.text);
            break;
        case LineForm::TabbedName:
            out.append(u'\t' + e.name);
            break;
        case LineForm::Name:
            out.append(e.name);
            break;
        }
    }
    return out;
}

// Writes the lines of a section, each entry a paragraph of its own, so that no two entries run
// together when the report is read as text. The page looks as before: the entries follow one
// another line by line, and the section ends with its line break and the paragraph spacing.
void writeLines(VSPrinter& vp, const QStringList& lines)
{
    // The spacing is set to 0 for all entries but the last and put back before that one is
    // written, so only the end of the section gets the gap. With three lines, the first two are
    // written tight and the third with the line break and the old spacing. An empty list writes
    // nothing and leaves the spacing as it was.
    const double spaceAfter = vp.SpaceAfter();
    vp.setSpaceAfter(0);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        vp.Write(lines.at(i));
    vp.setSpaceAfter(spaceAfter);
    if (!lines.isEmpty())
        vp.Write(lines.last() + kLineBreak);
}

// The Feng Shui year of a calendar year's date told in the header: a star, and the footnote.
bool beforeNewYear(const cNineKi& year, const QDate& date)
{
    // Relies on Calculate having run for the same date. A January date whose chart belongs to the
    // prior year gives, for example, 2023 against 2024, and so the star.
    return year.lAdjYear != date.year();
}

} // namespace

bool MatchesWind(const QString& wind, const QString& entryName)
{
    // This test alone serves North, East, South and West, which stand in no group: "North" does
    // not match "North/North-East".
    if (entryName == wind)
        return true;
    static const std::array<std::array<const char*, 3>, 4> kGroups = {{
        {"North/North-East", "North-East", "East/North-East"},
        {"East/South-East", "South-East", "South/South-East"},
        {"South/South-West", "South-West", "West/South-West"},
        {"West/North-West", "North-West", "North/North-West"},
    }};
    // Any of the three names of a corner stands for the whole corner.
    auto inGroup = [](const std::array<const char*, 3>& group, const QString& name) {
        for (const char* member : group)
            if (name == QLatin1StringView(member))
                return true;
        return false;
    };
    // No name stands in two groups, so the first group holding the wind decides. Wind "North-East"
    // matches the entry "East/North-East", but not "East/South-East".
    for (const auto& group : kGroups)
        if (inGroup(group, wind))
            return inGroup(group, entryName);
    return false;
}

NineKiReportResult GetNineKiChart(VSPrinter& compass, VSPrinter& report, const QString& dateText)
{
    // The date is read once; the chart is worked out once and drawn on both surfaces.
    const std::optional<QDate> date = platform::parseDate(dateText);
    // Checked before either surface is started, so a bad date leaves the earlier report on show.
    if (!date)
        return NineKiReportResult::InvalidDate;
    GuardedVoid(QStringLiteral("frmNineKi.GetNineKiChart"), [&] {
        StartCompassPane(compass);
        startReport(report);
        cNineKi chart;
        chart.Calculate(*date, nineki::Judgement::Chart);
        chart.Draw(compass, 6000, 6000, 5000);
        // This compass reaches down to 5000 + 3000 = 8000, which is why the highlights below start
        // at 8500.
        chart.Draw(report, 6000, 5000, 3000);
        const qint32 calendarYear = date->year();
        // The headings use the adjusted year, while the footnote names the calendar year of the
        // date given.
        const QString year = QString::number(chart.lAdjYear);
        if (beforeNewYear(chart, *date)) {
            SetPageHeader(report, QStringLiteral("Nine Ki Chart for year ") + year + u'*', 0);
            SetPageFooter(report,
                          QStringLiteral("* note: The date provided falls before the beginning of "
                                         "the year ") +
                              QString::number(calendarYear) +
                              QStringLiteral(" in the Feng Shui calendar system.  Therefore it "
                                             "has been adjusted to the chart of the prior year."),
                          0);
        } else {
            SetPageHeader(report, QStringLiteral("Nine Ki Chart for year ") + year, 0);
        }
        if (hasEntries(chart.ProblemDirections)) {
            report.setCurrentY(8500);
            report.setIndentLeft(0);
            PrintSubHeading(
                report, QStringLiteral("Chart highlights for the year ") + year + kLineBreak, 0);
            writeLines(report, linesOf(chart.ProblemDirections, LineForm::Problem));
        }
        report.EndDoc();
        compass.EndDoc();
    });
    // Also returned after an error caught by the guard: it tells the caller that the date was
    // valid, not that both pages are complete.
    return NineKiReportResult::Built;
}

NineKiReportResult GetMoveDirections(VSPrinter& compass, VSPrinter& report, const QString& mode,
                                     const QString& dateText)
{
    const std::optional<QDate> date = platform::parseDate(dateText);
    if (!date)
        return NineKiReportResult::InvalidDate;
    GuardedVoid(QStringLiteral("frmNineKi.GetMoveDirections"), [&] {
        const bool moving = isMoving(mode);
        StartCompassPane(compass);
        startReport(report);
        cNineKi advice;
        advice.Calculate(*date, judgementOf(moving));
        advice.Draw(compass, 6000, 6000, 5000);
        // The small compass covers 2000 to 6000 down the page. The beneficial list starts level
        // with its top and is indented to stand beside it; the problems start below it at 6500,
        // from the left edge.
        advice.Draw(report, 3500, 4000, 2000);
        const qint32 calendarYear = date->year();
        QString header = (moving ? QStringLiteral("Directions to move for year ")
                                 : QStringLiteral("Areas to renovate/redecorate for year ")) +
                         QString::number(advice.lAdjYear);
        if (beforeNewYear(advice, *date)) {
            header += u'*';
            SetPageFooter(report,
                          QStringLiteral("* note: The estimated ") +
                              (moving ? QStringLiteral("move") : QStringLiteral("renovation")) +
                              QStringLiteral(" date falls before the beginning of the year ") +
                              QString::number(calendarYear) +
                              QStringLiteral(" in the Feng Shui calendar system.  Therefore it "
                                             "has been adjusted to the chart of the prior year."),
                          0);
        }
        SetPageHeader(report, header, 0);
        if (hasEntries(advice.BeneficialDirections)) {
            report.setCurrentY(2000);
            report.setIndentLeft(5000);
            PrintSubHeading(report, beneficialHeading(moving, advice.lAdjYear), 0);
            // Set again so that the list is indented like its heading, whatever indent
            // PrintSubHeading leaves behind.
            report.setIndentLeft(5000);
            writeLines(report, linesOf(advice.BeneficialDirections, LineForm::TabbedName));
        }
        if (hasEntries(advice.ProblemDirections)) {
            report.setCurrentY(6500);
            report.setIndentLeft(0);
            PrintSubHeading(report, problemHeading(moving, advice.lAdjYear), 0);
            writeLines(report, linesOf(advice.ProblemDirections, LineForm::Problem));
        }
        report.EndDoc();
        compass.EndDoc();
    });
    return NineKiReportResult::Built;
}

NineKiReportResult GetMoveYears(VSPrinter& compass, VSPrinter& report, const QString& mode,
                                int windIndex, const QString& wind, const QDate& today)
{
    // Only the index tells whether a wind was chosen; the text in wind is not checked.
    if (windIndex == -1)
        return NineKiReportResult::NoWind;
    GuardedVoid(QStringLiteral("frmNineKi.GetMoveYears"), [&] {
        const bool moving = isMoving(mode);
        startReport(report);
        SetPageHeader(report,
                      (moving ? QStringLiteral("Years to move in the direction ")
                              : QStringLiteral("Years to renovate/redecorate in the area ")) +
                          wind,
                      0);
        // Every year is worked out once without drawing; only the year shown is drawn.
        std::array<std::unique_ptr<cNineKi>, 5> years;
        // All five are kept because the search, the shown year, the list of other years and the
        // big compass each read them again. Index 0 is today's year.
        for (int i = 0; i < 5; ++i) {
            years[i] = std::make_unique<cNineKi>();
            years[i]->Calculate(platform::addYears(today, i), judgementOf(moving));
        }
        int found = 10; // outside 0 to 4: no year found
        qint32 foundYear = 0;
        // The break below leaves only the inner loop; a foundYear other than 0 is what stops this
        // one, so the earliest matching year wins.
        for (int i = 0; i < 5 && foundYear == 0; ++i) {
            if (!years[i]->BeneficialDirections)
                continue;
            for (const NineKiEntry& e : *years[i]->BeneficialDirections) {
                if (MatchesWind(wind, e.name)) {
                    found = i;
                    foundYear = years[i]->lAdjYear;
                    break;
                }
            }
        }
        // Keeps the two values in step: without a year, the index must also say that none was
        // found.
        if (foundYear == 0)
            found = 10;

        if (found != 10) {
            cNineKi& year = *years[found];
            year.Draw(report, 3500, 4000, 2000);
            // Filtered with the same MatchesWind test that chose the year, so only entries for
            // this wind appear, not the year's whole list.
            const QStringList beneficial =
                linesOf(year.BeneficialDirections, LineForm::TabbedName, &wind);
            report.setCurrentY(2000);
            report.setIndentLeft(5000);
            if (!beneficial.isEmpty()) {
                PrintSubHeading(report, beneficialHeading(moving, year.lAdjYear), 0);
                report.setIndentLeft(5000);
                writeLines(report, beneficial);
            }
            if (hasEntries(year.ProblemDirections)) {
                const QStringList problems =
                    linesOf(year.ProblemDirections, LineForm::Problem, &wind);
                // Above 6300 the text still stands beside the small compass, which ends at 6000,
                // and must be indented; further down it can use the full width.
                report.setIndentLeft(report.CurrentY() < 6300 ? 5000 : 0);
                if (!problems.isEmpty()) {
                    PrintSubHeading(report, problemHeading(moving, year.lAdjYear), 0);
                    // Worked out anew because the heading moves the position: one begun at 6200
                    // may end past 6300, and its lines then start at the left edge.
                    report.setIndentLeft(report.CurrentY() < 6300 ? 5000 : 0);
                    writeLines(report, problems);
                }
            }
            // What follows starts below the small compass.
            if (report.CurrentY() < 6300)
                report.setCurrentY(6500);
        } else {
            // No small compass is drawn in this case, so the list of years can start near the top.
            report.setCurrentY(2000);
        }

        report.setIndentLeft(0);
        for (int i = 0; i < 5; ++i) {
            // The shown year is already printed above. When none was found, 10 equals no index and
            // all five years are listed.
            if (i == found)
                continue;
            const cNineKi& year = *years[i];
            if (hasEntries(year.BeneficialDirections)) {
                // Years without an entry for this wind get no heading, so a year can be absent
                // from the page altogether.
                const QStringList lines = linesOf(year.BeneficialDirections, LineForm::Name, &wind);
                if (!lines.isEmpty()) {
                    PrintSubHeading(report, beneficialHeading(moving, year.lAdjYear), 0);
                    writeLines(report, lines);
                }
            }
            if (hasEntries(year.ProblemDirections)) {
                const QStringList lines = linesOf(year.ProblemDirections, LineForm::Problem, &wind);
                if (!lines.isEmpty()) {
                    PrintSubHeading(report, problemHeading(moving, year.lAdjYear), 0);
                    writeLines(report, lines);
                }
            }
        }
        report.EndDoc();

        // Started only once the page is finished, so an error while building the page leaves the
        // earlier big compass in place.
        StartCompassPane(compass);
        // The year shown is drawn from its calculation; nothing is worked out again.
        years[found != 10 ? found : 0]->Draw(compass, 6000, 6000, 5000);
        compass.EndDoc();
    });
    return NineKiReportResult::Built;
}
