#include "DecimalMark.h"

#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

bool ApplyDecimalMark(cXMLHandler& store, const QStringList& attributes)
{
    const bool comma = DecimalSeparator == QLatin1String(",");
    const char foreign = comma ? '.' : ',';
    const char mark = comma ? ',' : '.';
    // MoveFirst reports a store without rows as every row walk does; the walk itself then reads
    // the rows' raw text, which runs once over every room of every home at each start.
    if (!store.MoveFirst())
        return false;
    std::vector<QByteArray> names;
    names.reserve(attributes.size());
    for (const QString& name : attributes)
        names.push_back(name.toUtf8());
    bool changed = false;
    pugi::xml_node row = store.CurrentNode;
    for (; row; row = row.next_sibling()) {
        // Most values hold no foreign mark: look at each value once, and at its name only then.
        for (pugi::xml_attribute value : row.attributes()) {
            const char* text = value.value();
            if (!std::strchr(text, foreign))
                continue;
            const char* name = value.name();
            if (std::none_of(names.begin(), names.end(),
                             [&](const QByteArray& n) { return n == name; }))
                continue;
            std::string rewritten(text);
            std::replace(rewritten.begin(), rewritten.end(), foreign, mark);
            value.set_value(rewritten.c_str());
            changed = true;
        }
        store.CurrentNode = row; // the walk leaves the cursor on the last row, as MoveNext does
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
