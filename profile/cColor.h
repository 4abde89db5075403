#pragma once
// One row of Colors.xml. A colour value is a 24-bit number with red in the low byte, green in the
// middle and blue in the high byte. Rows 1 to 9 are the colours of the nine directions (a
// direction number is its colour id); the other rows are the colours the elements refer to.
// Three shades a row: BRIGHTCOLORVALUE (1), COLORVALUE (2), LIGHTCOLORVALUE (3).
//
// Creation loads the file. The fields hold the last row fetched: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cColor.Get Color" and leaves the fields read before it filled.
// A missing file is silent at creation; the first fetch then fails in the record store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class cColor
{
public:
    cColor();

    std::unique_ptr<cXMLHandler> oXMLColors; // the whole file
    qint32 COLORID = 0;
    QString COLORNAME;
    qint32 COLORVALUE = 0;
    qint32 LIGHTCOLORVALUE = 0;
    qint32 BRIGHTCOLORVALUE = 0;

    // A new handler loaded from Colors.xml; true whatever the load reported.
    bool LoadColors();
    // True when the row was found.
    bool GetColor(qint32 lColorID);

private:
    QString m_dataFolder;
};
