#pragma once
// One row of TimeOfDay.xml: the time of day that belongs to a direction.
//
// Creation loads the file. The fields hold the last row fetched: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cTOD.Get TOD" and leaves the fields read before it filled.
// A missing file is silent at creation; the first fetch then fails in the record store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class cTOD
{
public:
    cTOD();

    std::unique_ptr<cXMLHandler> oXMLTODs; // the whole file
    qint32 TODID = 0;
    QString TODNAME;

    // A new handler loaded from TimeOfDay.xml; true whatever the load reported.
    bool LoadTimeOfDays();
    // True when the row was found.
    bool GetTOD(qint32 lTODID);

private:
    QString m_dataFolder;
};
