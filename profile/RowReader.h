#pragma once
// Reading the cursor row of a record file into a lookup object's fields. Each read throws
// platform::VbError for a whole-number column whose text is empty or not a number, so a caller
// running inside Guarded keeps the fields it has already stored.

#include "foundation/cXMLHandler.h"
#include "platform/VbError.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// The column's text rounded to a whole number (halves to even).
qint32 ReadLong(cXMLHandler& xml, const QString& column);
// The column's text as it stands ("" for a missing column).
QString ReadText(cXMLHandler& xml, const QString& column);
// The handler itself; an object without one (its creation failed) raises "Object variable not
// set" instead of crashing.
cXMLHandler& Handler(const std::unique_ptr<cXMLHandler>& xml);
// The object a unique_ptr holds; a missing one raises "Object variable not set".
template <class T> T& Ref(const std::unique_ptr<T>& object)
{
    if (!object)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *object;
}
// Loads a file of the data folder into a new handler; a missing or broken file is not reported
// here (the handler then fails on its first use).
std::unique_ptr<cXMLHandler> LoadDataFile(const QString& dataFolder, const QString& fileName);
