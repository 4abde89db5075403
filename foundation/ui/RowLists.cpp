#include "RowLists.h"

#include "foundation/Global.h"
#include "foundation/cXMLHandler.h"
#include "platform/ItemDataControls.h"

#include <algorithm>

namespace
{

// The id of a row: the common plain digits read directly, anything else through CLng, which
// reports what is not a whole number.
qint32 idOf(const QString& text)
{
    if (!text.isEmpty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return text.toInt();
    return CLng(text);
}

} // namespace

void ReadRows(RowEntries& entries, cXMLHandler& rows, const QString& textColumn,
              const QString& idColumn, bool endAtEmptyText)
{
    for (bool more = rows.MoveFirst(); more; more = rows.MoveNext()) {
        const QString text = rows.GetAttribute(textColumn);
        if (endAtEmptyText && text.isEmpty())
            break;
        entries.ids.append(idOf(rows.GetAttribute(idColumn)));
        entries.texts.append(text);
    }
}

void FillFromRows(platform::ItemDataComboBox& list, cXMLHandler& rows, const QString& textColumn,
                  const QString& idColumn, bool endAtEmptyText)
{
    // The entries are gathered first and go into the list in one step.
    RowEntries entries;
    try {
        ReadRows(entries, rows, textColumn, idColumn, endAtEmptyText);
    } catch (...) {
        list.addItemsWithData(entries.texts, entries.ids);
        throw;
    }
    list.addItemsWithData(entries.texts, entries.ids);
}
