/*
 * Holds one set of personal directions, reached in two ways that end in the same copying step.
 * GetPersonalDirections finds a row by direction number and copies it under its own error guard. A
 * caller that also needs the gender moves the cursor of the public handler itself and then calls
 * CopyCurrentRow, which has no guard.
 */
#include "cPersonalDirection.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cPersonalDirection::cPersonalDirection()
{
    GuardedVoid(QStringLiteral("cPersonalDirection.Class_Initialize"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadPersonalDirections();
    });
}

bool cPersonalDirection::LoadPersonalDirections()
{
    return Guarded(QStringLiteral("cPersonalDirection.Load Personal Directions"), false, [&] {
        oXMLPersonalDirections =
            LoadDataFile(m_dataFolder, QStringLiteral("PersonalDirections.xml"));
        return true;
    });
}

bool cPersonalDirection::GetPersonalDirections(qint32 lPersonalDirectionID)
{
    return Guarded(QStringLiteral("cPersonalDirection.Get Personal Directions"), false, [&] {
        // The search uses the number alone, so where men and women have separate rows, GENDER
        // tells which of them was copied.
        if (!Handler(oXMLPersonalDirections)
                 .Find(QStringLiteral("PERSONALDIRECTIONID"), lPersonalDirectionID))
            return false;
        CopyCurrentRow();
        return true;
    });
}

// Reads from oXMLPersonalDirections, so the row must have been selected on that same handler. The
// fields are overwritten one by one: if ROMANCEDIRECTIONID is not a number, the success and health
// directions are the new row's and the rest still the old one's.
void cPersonalDirection::CopyCurrentRow()
{
    cXMLHandler& x = Handler(oXMLPersonalDirections);
    PERSONALDIRECTIONID = ReadLong(x, QStringLiteral("PERSONALDIRECTIONID"));
    GENDER = ReadText(x, QStringLiteral("GENDER"));
    GROUP = ReadText(x, QStringLiteral("GROUP"));
    SUCCESSDIRECTIONID = ReadLong(x, QStringLiteral("SUCCESSDIRECTIONID"));
    SUCCESSDIRECTION = ReadText(x, QStringLiteral("SUCCESSDIRECTION"));
    HEALTHDIRECTIONID = ReadLong(x, QStringLiteral("HEALTHDIRECTIONID"));
    HEALTHDIRECTION = ReadText(x, QStringLiteral("HEALTHDIRECTION"));
    ROMANCEDIRECTIONID = ReadLong(x, QStringLiteral("ROMANCEDIRECTIONID"));
    ROMANCEDIRECTION = ReadText(x, QStringLiteral("ROMANCEDIRECTION"));
    DEVELOPMENTDIRECTIONID = ReadLong(x, QStringLiteral("DEVELOPMENTDIRECTIONID"));
    DEVELOPMENTDIRECTION = ReadText(x, QStringLiteral("DEVELOPMENTDIRECTION"));
    BADLUCKDIRECTIONID = ReadLong(x, QStringLiteral("BADLUCKDIRECTIONID"));
    BADLUCKDIRECTION = ReadText(x, QStringLiteral("BADLUCKDIRECTION"));
    OBSTACLEDIRECTIONID = ReadLong(x, QStringLiteral("OBSTACLEDIRECTIONID"));
    OBSTACLEDIRECTION = ReadText(x, QStringLiteral("OBSTACLEDIRECTION"));
    ILLNESSDIRECTIONID = ReadLong(x, QStringLiteral("ILLNESSDIRECTIONID"));
    ILLNESSDIRECTION = ReadText(x, QStringLiteral("ILLNESSDIRECTION"));
    DESTRUCTIONDIRECTIONID = ReadLong(x, QStringLiteral("DESTRUCTIONDIRECTIONID"));
    DESTRUCTIONDIRECTION = ReadText(x, QStringLiteral("DESTRUCTIONDIRECTION"));
}
