#pragma once
// One row of Animals.xml: the twelve animal signs with the fixed element and the compass sector of
// each.
//
// Creation loads the file. The fields hold the last row fetched: 0 and "" until a fetch finds a
// row, and unchanged by a fetch that finds none. A row whose whole-number column is not a number
// shows the error box under "cAnimal.Get Animal" and leaves the fields read before it filled.
// A missing file is silent at creation; the first fetch then fails in the record store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class cAnimal
{
public:
    cAnimal();

    std::unique_ptr<cXMLHandler> oXMLAnimals; // the whole file
    qint32 AnimalID = 0;
    QString AnimalName;
    qint32 ElementID = 0;
    qint32 DIRECTIONID = 0;
    QString AnimalDirectionName;

    // A new handler loaded from Animals.xml; true whatever the load reported.
    bool LoadAnimals();
    // True when the row was found.
    bool GetAnimal(qint32 lAnimalID);
    // Back to no row: the fields 0 and "" again (the file stays loaded).
    void Clear();

private:
    QString m_dataFolder;
};
