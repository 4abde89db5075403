#include "RowLists.h"

#include "foundation/Global.h"
#include "foundation/cXMLHandler.h"
#include "platform/ItemDataControls.h"

#include <QStringList>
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

void FillFromRows(platform::ItemDataComboBox& list, cXMLHandler& rows, const QString& textColumn,
                  const QString& idColumn, bool endAtEmptyText)
{
    // The entries are gathered first and go into the list in one step.
    QStringList texts;
    QList<qint32> ids;
    try {
        for (bool more = rows.MoveFirst(); more; more = rows.MoveNext()) {
            const QString text = rows.GetAttribute(textColumn);
            if (endAtEmptyText && text.isEmpty())
                break;
            ids.append(idOf(rows.GetAttribute(idColumn)));
            texts.append(text);
        }
    } catch (...) {
        list.addItemsWithData(texts, ids);
        throw;
    }
    list.addItemsWithData(texts, ids);
}
