#pragma once
// One row of Symbols.xml: the natural image of a direction's trigram.
//
// Creation loads the file. The fields hold the last row fetched: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cSymbol.Get Symbol" and leaves the fields read before it filled.
// A missing file is silent at creation; the first fetch then fails in the record store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class cSymbol
{
public:
    cSymbol();

    std::unique_ptr<cXMLHandler> oXMLSymbols; // the whole file
    qint32 SYMBOLID = 0;
    QString SYMBOLNAME;

    // A new handler loaded from Symbols.xml; true whatever the load reported.
    bool LoadSymbols();
    // True when the row was found.
    bool GetSymbol(qint32 lSymbolID);

private:
    QString m_dataFolder;
};
