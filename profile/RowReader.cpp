/*
 * Steps between a loaded record file and a lookup object's fields: load a handler, check that it
 * exists, then read columns from the row its cursor stands on.
 */
#include "RowReader.h"

#include "foundation/Global.h"
#include "platform/VbError.h"

qint32 ReadLong(cXMLHandler& xml, const QString& column)
{
    return CLng(xml.GetAttribute(column));
}

QString ReadText(cXMLHandler& xml, const QString& column)
{
    return xml.GetAttribute(column);
}

std::unique_ptr<cXMLHandler> LoadDataFile(const QString& dataFolder, const QString& fileName)
{
    auto xml = std::make_unique<cXMLHandler>();
    // The two parts are joined without a separator, so dataFolder has to end with one.
    xml->LoadDocument(dataFolder + fileName);
    return xml;
}

cXMLHandler& Handler(const std::unique_ptr<cXMLHandler>& xml)
{
    if (!xml)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *xml;
}
