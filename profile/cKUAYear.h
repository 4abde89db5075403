#pragma once
// One row of KUAYears.xml: a solar year by its calendar year, the day it begins (Li Chun), the
// KUA numbers of a man and of a woman born in it, and its animal sign. StartDate is the stored
// text with every "T" replaced by a blank, so the stored date-time form reads as a date.
//
// Creation loads the file. The fields hold the last row fetched: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cKUAYear.Get KUA Year" and leaves the fields read before it filled.
// A missing file is silent at creation; the first fetch then fails in the record store.

#include "foundation/cXMLHandler.h"

#include <QDate>
#include <QString>
#include <memory>

class cKUAYear
{
public:
    cKUAYear();

    std::unique_ptr<cXMLHandler> oXMLKUAYears; // the whole file
    qint32 YearID = 0;
    QString StartDate;
    qint32 KUANumberMale = 0;
    qint32 KUANumberFemale = 0;
    qint32 AnimalID = 0;
    // StartDate as a date, read once when the row is fetched; invalid when the stored text is
    // not a date (or no row was fetched).
    QDate StartDay;

    // A new handler loaded from KUAYears.xml; true whatever the load reported.
    bool LoadKUAYears();
    // True when the row was found.
    bool GetKUAYear(qint32 lYearID);
    // Back to no row: the fields 0 and "" again (the file stays loaded).
    void Clear();

private:
    QString m_dataFolder;
};
