#pragma once
// Item-data combo boxes filled from the rows of a record store: one entry per row, in file order,
// its text from one column and its item data the whole-number value of another.

#include <QList>
#include <QString>
#include <QStringList>

class cXMLHandler;

namespace platform
{
class ItemDataComboBox;
}

// Walks the store from its first row (MoveFirst, MoveNext) and adds an entry for each row to the
// list, which it does not clear first, all in one insertion. With endAtEmptyText the list ends at
// the first row whose text is empty. Throws platform::VbError for an id that is not a whole number,
// for the caller's label to report; the entries added before it stay.
void FillFromRows(platform::ItemDataComboBox& list, cXMLHandler& rows, const QString& textColumn,
                  const QString& idColumn, bool endAtEmptyText = false);

// The entries of a list filled from rows, for a list that is not built yet.
struct RowEntries {
    QStringList texts;
    QList<qint32> ids;
};
// The same walk as FillFromRows, appending to `entries`; on a throw the entries read before it
// stay.
void ReadRows(RowEntries& entries, cXMLHandler& rows, const QString& textColumn,
              const QString& idColumn, bool endAtEmptyText = false);
