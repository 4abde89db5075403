/*
 * Finds the row of a solar year and copies its start, KUA numbers and animal id into fields. The
 * start is kept twice, as adjusted text and as a date parsed from that text. Loading happens once,
 * in the constructor, after the folder is known.
 */
#include "cKUAYear.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Dates.h"
#include "platform/Paths.h"

cKUAYear::cKUAYear()
{
    GuardedVoid(QStringLiteral("cKUAYear.Initialize KUAYear"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadKUAYears();
    });
}

bool cKUAYear::LoadKUAYears()
{
    return Guarded(QStringLiteral("cKUAYear.Load KUA Years"), false, [&] {
        oXMLKUAYears = LoadDataFile(m_dataFolder, QStringLiteral("KUAYears.xml"));
        return true;
    });
}

bool cKUAYear::GetKUAYear(qint32 lYearID)
{
    return Guarded(QStringLiteral("cKUAYear.Get KUA Year"), false, [&] {
        cXMLHandler& x = Handler(oXMLKUAYears);
        if (!x.Find(QStringLiteral("YEARID"), lYearID))
            return false;
        YearID = ReadLong(x, QStringLiteral("YEARID"));
        // The replacement comes before the parse: "2000-02-04T00:00:00" is stored as "2000-02-04
        // 00:00:00".
        StartDate =
            ReadText(x, QStringLiteral("STARTDATE")).replace(QLatin1Char('T'), QLatin1Char(' '));
        // Unreadable text does not fail the fetch, which still returns true, so callers should
        // test StartDay for validity.
        StartDay = platform::parseDate(StartDate).value_or(QDate());
        KUANumberMale = ReadLong(x, QStringLiteral("KUANUMBERMALE"));
        KUANumberFemale = ReadLong(x, QStringLiteral("KUANUMBERFEMALE"));
        AnimalID = ReadLong(x, QStringLiteral("ANIMALID"));
        return true;
    });
}

void cKUAYear::Clear()
{
    YearID = 0;
    StartDate.clear();
    StartDay = QDate();
    KUANumberMale = 0;
    KUANumberFemale = 0;
    AnimalID = 0;
}
