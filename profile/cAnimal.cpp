/*
 * Looks up a row of the animal file by id and copies its columns into public fields. The
 * constructor stores the folder before loading, because the load builds its path from it. A fetch
 * moves the handler's cursor with Find and then reads from that row.
 */
#include "cAnimal.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cAnimal::cAnimal()
{
    GuardedVoid(QStringLiteral("cAnimal.Initialize Animal"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadAnimals();
    });
}

bool cAnimal::LoadAnimals()
{
    return Guarded(QStringLiteral("cAnimal.Load Animals"), false, [&] {
        // Assigning the new handler destroys the previous one, so a reference or pointer taken
        // from oXMLAnimals does not outlive a reload.
        oXMLAnimals = LoadDataFile(m_dataFolder, QStringLiteral("Animals.xml"));
        return true;
    });
}

bool cAnimal::GetAnimal(qint32 lAnimalID)
{
    return Guarded(QStringLiteral("cAnimal.Get Animal"), false, [&] {
        cXMLHandler& x = Handler(oXMLAnimals);
        if (!x.Find(QStringLiteral("ANIMALID"), lAnimalID))
            return false;
        AnimalID = ReadLong(x, QStringLiteral("ANIMALID"));
        AnimalName = ReadText(x, QStringLiteral("ANIMALNAME"));
        ElementID = ReadLong(x, QStringLiteral("ELEMENTID"));
        DIRECTIONID = ReadLong(x, QStringLiteral("DIRECTIONID"));
        AnimalDirectionName = ReadText(x, QStringLiteral("ANIMALDIRECTIONNAME"));
        return true;
    });
}

void cAnimal::Clear()
{
    AnimalID = 0;
    AnimalName.clear();
    ElementID = 0;
    DIRECTIONID = 0;
    AnimalDirectionName.clear();
}
