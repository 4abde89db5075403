#pragma once
// One row of Trigrams.xml: the eight trigrams, and a row without a name for the centre.
//
// Creation loads the file. The fields hold the last row fetched: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cTrigram.Get Trigram" and leaves the fields read before it filled.
// A missing file is silent at creation; the first fetch then fails in the record store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class cTrigram
{
public:
    cTrigram();

    std::unique_ptr<cXMLHandler> oXMLTrigrams; // the whole file
    qint32 TRIGRAMID = 0;
    QString TRIGRAMNAME;

    // A new handler loaded from Trigrams.xml; true whatever the load reported.
    bool LoadTrigrams();
    // True when the row was found.
    bool GetTrigram(qint32 lTrigramID);

private:
    QString m_dataFolder;
};
