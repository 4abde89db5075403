#pragma once
// One row of PersonalDirections.xml: the eight personal directions of a KUA number for one gender
// (rows per direction number and "M"/"F"; the centre's rows borrow the sets of 2 for men and of 8
// for women). Each ...DIRECTIONID field is a direction number and the ...DIRECTION field after it
// that direction's name. GROUP ("East" or "West") is read but not used.
//
// Creation loads the file. The fields hold the last row copied: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cPersonalDirection.Get Personal Directions" and leaves the fields
// read before it filled. A missing file is silent at creation; the first fetch then fails in the
// record store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class cPersonalDirection
{
public:
    cPersonalDirection();

    std::unique_ptr<cXMLHandler> oXMLPersonalDirections; // the whole file
    qint32 PERSONALDIRECTIONID = 0;
    QString GENDER;
    QString GROUP;
    qint32 SUCCESSDIRECTIONID = 0;
    QString SUCCESSDIRECTION;
    qint32 HEALTHDIRECTIONID = 0;
    QString HEALTHDIRECTION;
    qint32 ROMANCEDIRECTIONID = 0;
    QString ROMANCEDIRECTION;
    qint32 DEVELOPMENTDIRECTIONID = 0;
    QString DEVELOPMENTDIRECTION;
    qint32 BADLUCKDIRECTIONID = 0;
    QString BADLUCKDIRECTION;
    qint32 OBSTACLEDIRECTIONID = 0;
    QString OBSTACLEDIRECTION;
    qint32 ILLNESSDIRECTIONID = 0;
    QString ILLNESSDIRECTION;
    qint32 DESTRUCTIONDIRECTIONID = 0;
    QString DESTRUCTIONDIRECTION;

    // A new handler loaded from PersonalDirections.xml; true whatever the load reported.
    bool LoadPersonalDirections();
    // The first row of the direction number (whatever its gender); true when found.
    bool GetPersonalDirections(qint32 lPersonalDirectionID);
    // Copies the handler's cursor row into the fields, for a caller that selected the row itself
    // (by direction and gender). Throws platform::VbError for a column that is not a number; the
    // fields read before it stay filled.
    void CopyCurrentRow();

private:
    QString m_dataFolder;
};
