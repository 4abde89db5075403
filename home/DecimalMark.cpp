#include "DecimalMark.h"

#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"

bool ApplyDecimalMark(cXMLHandler& store, const QStringList& attributes)
{
    const bool comma = DecimalSeparator == QLatin1String(",");
    const QChar foreign = comma ? QLatin1Char('.') : QLatin1Char(',');
    const QChar mark = comma ? QLatin1Char(',') : QLatin1Char('.');
    bool changed = false;
    for (bool more = store.MoveFirst(); more; more = store.MoveNext()) {
        for (const QString& name : attributes) {
            QString text = store.GetAttribute(name);
            if (text.isEmpty() || !text.contains(foreign))
                continue;
            text.replace(foreign, mark);
            store.SetAttribute(name, text);
            changed = true;
        }
    }
    if (changed)
        store.SaveDocument();
    return changed;
}

void ApplyRoomsDecimalMark(cXMLHandler& rooms)
{
    ApplyDecimalMark(rooms, {QStringLiteral("TOP"), QStringLiteral("LEFT"),
                             QStringLiteral("LENGTH"), QStringLiteral("WIDTH")});
}

void ApplyLocationsDecimalMark(cXMLHandler& locations)
{
    ApplyDecimalMark(locations, {QStringLiteral("NORTHOFFSET"), QStringLiteral("LABLEX"),
                                 QStringLiteral("LABLEY")});
}
