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

// One line per entry: an optional tab, the name, and for problems a blank and the text.
enum class LineForm { Problem, TabbedName, Name };
QString linesOf(const std::optional<NineKiList>& list, LineForm form, const QString* wind = nullptr)
{
    QString out;
    if (!list)
        return out;
    for (const NineKiEntry& e : *list) {
        if (wind && !MatchesWind(*wind, e.name))
            continue;
        switch (form) {
        case LineForm::Problem:
            out += e.name + u' ' + e.text + kLineBreak;
            break;
        case LineForm::TabbedName:
            out += u'\t' + e.name + kLineBreak;
            break;
        case LineForm::Name:
            out += e.name + kLineBreak;
            break;
        }
    }
    return out;
}

} // namespace

bool MatchesWind(const QString& wind, const QString& entryName)
{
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
    for (const auto& group : kGroups)
        if (inGroup(group, wind))
            return inGroup(group, entryName);
    return false;
}

NineKiReportResult GetNineKiChart(VSPrinter& compass, VSPrinter& report, const QString& dateText)
{
    if (!platform::isDate(dateText))
        return NineKiReportResult::InvalidDate;
    GuardedVoid(QStringLiteral("frmNineKi.GetNineKiChart"), [&] {
        StartCompassPane(compass);
        startReport(report);
        cNineKi chart;
        chart.CalcNineKiChart(compass, 6000, 6000, 5000, dateText);
        chart.CalcNineKiChart(report, 6000, 5000, 3000, dateText);
        const qint32 calendarYear = platform::toDate(dateText).year();
        const QString year = QString::number(chart.lAdjYear);
        if (chart.lAdjYear != calendarYear) {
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
            report.Write(linesOf(chart.ProblemDirections, LineForm::Problem));
        }
        report.EndDoc();
        compass.EndDoc();
    });
    return NineKiReportResult::Built;
}

NineKiReportResult GetMoveDirections(VSPrinter& compass, VSPrinter& report, const QString& mode,
                                     const QString& dateText)
{
    if (!platform::isDate(dateText))
        return NineKiReportResult::InvalidDate;
    GuardedVoid(QStringLiteral("frmNineKi.GetMoveDirections"), [&] {
        const bool moving = isMoving(mode);
        StartCompassPane(compass);
        startReport(report);
        cNineKi advice;
        advice.CalcMoveCompass(compass, 6000, 6000, 5000, dateText, true, !moving);
        advice.CalcMoveCompass(report, 3500, 4000, 2000, dateText, true, !moving);
        const qint32 calendarYear = platform::toDate(dateText).year();
        QString header = (moving ? QStringLiteral("Directions to move for year ")
                                 : QStringLiteral("Areas to renovate/redecorate for year ")) +
                         QString::number(advice.lAdjYear);
        if (advice.lAdjYear != calendarYear) {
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
            report.setIndentLeft(5000);
            report.Write(linesOf(advice.BeneficialDirections, LineForm::TabbedName));
        }
        if (hasEntries(advice.ProblemDirections)) {
            report.setCurrentY(6500);
            report.setIndentLeft(0);
            PrintSubHeading(report, problemHeading(moving, advice.lAdjYear), 0);
            report.Write(linesOf(advice.ProblemDirections, LineForm::Problem));
        }
        report.EndDoc();
        compass.EndDoc();
    });
    return NineKiReportResult::Built;
}

NineKiReportResult GetMoveYears(VSPrinter& compass, VSPrinter& report, const QString& mode,
                                int windIndex, const QString& wind, const QDate& today)
{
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
        for (int i = 0; i < 5; ++i) {
            years[i] = std::make_unique<cNineKi>();
            years[i]->CalcMoveCompass(report, 3500, 4000, 2000, platform::addYears(today, i), false,
                                      !moving);
        }
        int found = 10; // outside 0 to 4: no year found
        qint32 foundYear = 0;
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
        if (foundYear == 0)
            found = 10;

        if (found != 10) {
            cNineKi& year = *years[found];
            year.CalcMoveCompass(report, 3500, 4000, 2000, platform::addYears(today, found), true,
                                 !moving);
            const QString beneficial =
                linesOf(year.BeneficialDirections, LineForm::TabbedName, &wind);
            report.setCurrentY(2000);
            report.setIndentLeft(5000);
            if (!beneficial.isEmpty()) {
                PrintSubHeading(report, beneficialHeading(moving, year.lAdjYear), 0);
                report.setIndentLeft(5000);
                report.Write(beneficial);
            }
            if (hasEntries(year.ProblemDirections)) {
                const QString problems = linesOf(year.ProblemDirections, LineForm::Problem, &wind);
                report.setIndentLeft(report.CurrentY() < 6300 ? 5000 : 0);
                if (!problems.isEmpty()) {
                    PrintSubHeading(report, problemHeading(moving, year.lAdjYear), 0);
                    report.setIndentLeft(report.CurrentY() < 6300 ? 5000 : 0);
                    report.Write(problems);
                }
            }
            // What follows starts below the small compass.
            if (report.CurrentY() < 6300)
                report.setCurrentY(6500);
        } else {
            report.setCurrentY(2000);
        }

        report.setIndentLeft(0);
        for (int i = 0; i < 5; ++i) {
            if (i == found)
                continue;
            const cNineKi& year = *years[i];
            if (hasEntries(year.BeneficialDirections)) {
                const QString lines = linesOf(year.BeneficialDirections, LineForm::Name, &wind);
                if (!lines.isEmpty()) {
                    PrintSubHeading(report, beneficialHeading(moving, year.lAdjYear), 0);
                    report.Write(lines);
                }
            }
            if (hasEntries(year.ProblemDirections)) {
                const QString lines = linesOf(year.ProblemDirections, LineForm::Problem, &wind);
                if (!lines.isEmpty()) {
                    PrintSubHeading(report, problemHeading(moving, year.lAdjYear), 0);
                    report.Write(lines);
                }
            }
        }
        report.EndDoc();

        StartCompassPane(compass);
        if (found != 10)
            years[found]->CalcMoveCompass(compass, 6000, 6000, 5000,
                                          platform::addYears(today, found), true, !moving);
        else
            years[0]->CalcMoveCompass(compass, 6000, 6000, 5000, today, true, !moving);
        compass.EndDoc();
    });
    return NineKiReportResult::Built;
}
