#include "RowLists.h"

#include "foundation/Global.h"
#include "foundation/cXMLHandler.h"
#include "platform/ItemDataControls.h"

void FillFromRows(platform::ItemDataComboBox& list, cXMLHandler& rows, const QString& textColumn,
                  const QString& idColumn, bool endAtEmptyText)
{
    for (bool more = rows.MoveFirst(); more; more = rows.MoveNext()) {
        const QString text = rows.GetAttribute(textColumn);
        if (endAtEmptyText && text.isEmpty())
            break;
        list.addItemWithData(text, CLng(rows.GetAttribute(idColumn)));
    }
}
