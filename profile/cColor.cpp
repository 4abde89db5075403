/*
 * Fetches one colour row by id from a file held in memory since construction. Find positions the
 * handler's cursor, and the reads that follow take their columns from that row.
 */
#include "cColor.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cColor::cColor()
{
    GuardedVoid(QStringLiteral("cColor.Initialize Color"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadColors();
    });
}

bool cColor::LoadColors()
{
    return Guarded(QStringLiteral("cColor.Load Colors"), false, [&] {
        oXMLColors = LoadDataFile(m_dataFolder, QStringLiteral("Colors.xml"));
        return true;
    });
}

bool cColor::GetColor(qint32 lColorID)
{
    return Guarded(QStringLiteral("cColor.Get Color"), false, [&] {
        cXMLHandler& x = Handler(oXMLColors);
        if (!x.Find(QStringLiteral("COLORID"), lColorID))
            return false;
        COLORID = ReadLong(x, QStringLiteral("COLORID"));
        COLORNAME = ReadText(x, QStringLiteral("COLORNAME"));
        COLORVALUE = ReadLong(x, QStringLiteral("COLORVALUE"));
        // If this column is not a number, COLORID, COLORNAME and COLORVALUE already belong to the
        // new row while both other shades are still the previous row's.
        LIGHTCOLORVALUE = ReadLong(x, QStringLiteral("LIGHTCOLORVALUE"));
        BRIGHTCOLORVALUE = ReadLong(x, QStringLiteral("BRIGHTCOLORVALUE"));
        return true;
    });
}
