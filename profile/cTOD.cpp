/*
 * Keeps the rows of TimeOfDay.xml in memory from construction on and hands out one at a time by
 * copying it into the public fields.
 */
#include "cTOD.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cTOD::cTOD()
{
    GuardedVoid(QStringLiteral("cTOD.Class_Initialize"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadTimeOfDays();
    });
}

bool cTOD::LoadTimeOfDays()
{
    return Guarded(QStringLiteral("cTOD.Load Time Of Days"), false, [&] {
        oXMLTODs = LoadDataFile(m_dataFolder, QStringLiteral("TimeOfDay.xml"));
        return true;
    });
}

bool cTOD::GetTOD(qint32 lTODID)
{
    return Guarded(QStringLiteral("cTOD.Get TOD"), false, [&] {
        cXMLHandler& x = Handler(oXMLTODs);
        if (!x.Find(QStringLiteral("TODID"), lTODID))
            return false;
        // The reads name only a column, so they rely on Find having just settled on the row.
        TODID = ReadLong(x, QStringLiteral("TODID"));
        TODNAME = ReadText(x, QStringLiteral("TODNAME"));
        return true;
    });
}
