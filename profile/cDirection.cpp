/*
 * Fetches one direction row by id from a file loaded at construction and copies it into public
 * fields. The folder is stored first because the load builds its path from it. Each fetch moves
 * the cursor of the public handler, so code walking the rows through that handler loses its place
 * when it calls a fetch.
 */
#include "cDirection.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cDirection::cDirection()
{
    GuardedVoid(QStringLiteral("cDirection.Initialize Direction"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadDirections();
    });
}

bool cDirection::LoadDirections()
{
    return Guarded(QStringLiteral("cDirection.Load Directions"), false, [&] {
        oXMLDirections = LoadDataFile(m_dataFolder, QStringLiteral("Directions.xml"));
        return true;
    });
}

bool cDirection::GetDirection(qint32 lDirectionID)
{
    return Guarded(QStringLiteral("cDirection.Get Direction"), false, [&] {
        cXMLHandler& x = Handler(oXMLDirections);
        if (!x.Find(QStringLiteral("DIRECTIONID"), lDirectionID))
            return false;
        DIRECTIONID = ReadLong(x, QStringLiteral("DIRECTIONID"));
        DIRECTIONNAME = ReadText(x, QStringLiteral("DIRECTIONNAME"));
        SUMMARY = ReadText(x, QStringLiteral("SUMMARY"));
        KUA = ReadLong(x, QStringLiteral("KUA"));
        // This and the ids below are stored as plain numbers; unlike cElement, nothing is looked
        // up through them here.
        COLORID = ReadLong(x, QStringLiteral("COLORID"));
        TODID = ReadLong(x, QStringLiteral("TODID"));
        ElementID = ReadLong(x, QStringLiteral("ELEMENTID"));
        SYMBOLID = ReadLong(x, QStringLiteral("SYMBOLID"));
        TRIGRAMID = ReadLong(x, QStringLiteral("TRIGRAMID"));
        return true;
    });
}
