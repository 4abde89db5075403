/*
 * Fetches an element row by id and follows its COLORID to a second lookup, so that one call fills
 * both this object and the cColor it owns. The constructor sets the folder, loads the elements and
 * then creates the colour object, which loads its own file.
 */
#include "cElement.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cElement::cElement()
{
    GuardedVoid(QStringLiteral("cElement.Initialize Element"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadElements();
        // LoadElements catches its own errors, so the colour object is created even when that load
        // failed.
        oColor = std::make_unique<cColor>();
    });
}

bool cElement::GetElement(qint32 lElementID)
{
    return Guarded(QStringLiteral("cElement.Get Element"), false, [&] {
        cXMLHandler& x = Handler(oXMLElements);
        if (!x.Find(QStringLiteral("ELEMENTID"), lElementID))
            return false;
        ElementID = ReadLong(x, QStringLiteral("ELEMENTID"));
        ELEMENTNAME = ReadText(x, QStringLiteral("ELEMENTNAME"));
        DESCRIPTION = ReadText(x, QStringLiteral("DESCRIPTION"));
        DIRECTIONS = ReadText(x, QStringLiteral("DIRECTIONS"));
        DECORATINGCOLORS = ReadText(x, QStringLiteral("DECORATINGCOLORS"));
        DECORATINGPATTERNS = ReadText(x, QStringLiteral("DECORATINGPATTERNS"));
        DECORATINGMATERIALS = ReadText(x, QStringLiteral("DECORATINGMATERIALS"));
        SUPPORTSELEMENTID = ReadLong(x, QStringLiteral("SUPPORTSELEMENTID"));
        SUPPORTEDBYELEMENTID = ReadLong(x, QStringLiteral("SUPPORTEDBYELEMENTID"));
        DESTROYSELEMENTID = ReadLong(x, QStringLiteral("DESTROYSELEMENTID"));
        DESTROYEDBYELEMENTID = ReadLong(x, QStringLiteral("DESTROYEDBYELEMENTID"));
        COLORID = ReadLong(x, QStringLiteral("COLORID"));
        // When the colour row is missing, COLORID is already the new element's but oColor still
        // holds the colour fetched before, so the two can disagree after a false result.
        return Ref(oColor).GetColor(COLORID);
    });
}

bool cElement::LoadElements()
{
    return Guarded(QStringLiteral("cElement.Load Elements"), false, [&] {
        oXMLElements = LoadDataFile(m_dataFolder, QStringLiteral("Elements.xml"));
        return true;
    });
}
