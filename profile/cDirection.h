#pragma once
// One row of Directions.xml, the nine directions by their Lo Shu number (1 North, 2 South-West,
// 3 East, 4 South-East, 5 centre, 6 North-West, 7 West, 8 North-East, 9 South).
//
// Creation loads the file. The fields hold the last row fetched: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cDirection.Get Direction" and leaves the fields read before it
// filled. A missing file is silent at creation; the first fetch then fails in the record store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class cDirection
{
public:
    cDirection();

    std::unique_ptr<cXMLHandler> oXMLDirections; // the whole file, for walking every direction
    qint32 DIRECTIONID = 0;
    QString DIRECTIONNAME;
    QString SUMMARY;
    qint32 KUA = 0;
    qint32 COLORID = 0;
    qint32 TODID = 0;
    qint32 ElementID = 0;
    qint32 SYMBOLID = 0;
    qint32 TRIGRAMID = 0;

    // A new handler loaded from Directions.xml; true whatever the load reported.
    bool LoadDirections();
    // True when the row was found.
    bool GetDirection(qint32 lDirectionID);

private:
    QString m_dataFolder;
};
