#pragma once
// Combo boxes and list boxes whose entries carry a record id as item data. Selecting an entry from
// code (setListIndex) raises Click exactly as a user's pick does, also when the index does not
// change; the program's flows rely on that to load the record of the selected entry.

#include <QComboBox>
#include <QListWidget>

#include "ItemDataControl.h"

namespace platform
{

class ItemDataComboBox : public QComboBox, public ItemDataControl
{
    Q_OBJECT
public:
    explicit ItemDataComboBox(QWidget* parent = nullptr);
    void addItemWithData(const QString& text, qint32 id);
    // Adds the entries, texts[i] with ids[i], in one insertion (a long list is laid out and
    // signalled once, not once per entry). The two lists are of the same length.
    void addItemsWithData(const QStringList& texts, const QList<qint32>& ids);
    qint32 itemDataAt(int index) const;
    int listCount() const override { return count(); }
    QString itemDataText(int index) const override;
    int listIndex() const override { return currentIndex(); }
    void setListIndex(int index) override;

signals:
    // A user's pick, or setListIndex from code.
    void Click();
};

// An editable combo box with item data, for a picker whose edit field also names the record on
// show (the profile and the home pickers). Besides Click (a pick, from the user or from code) it
// raises Change when its text is typed or set from code, never for a pick from the list, and
// DropDown just before its list opens, so a handler may still ask its question and refill the
// list. Typed text never picks an entry, not even one of the same name, never becomes an entry
// of its own and is never completed into another entry's name.
class EditableItemDataComboBox : public ItemDataComboBox
{
    Q_OBJECT
public:
    explicit EditableItemDataComboBox(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    // Writes the edit text and raises Change.
    void setText(const QString& text);

    void showPopup() override;

signals:
    void Change();
    void DropDown();
};

class ItemDataListBox : public QListWidget, public ItemDataControl
{
    Q_OBJECT
public:
    explicit ItemDataListBox(QWidget* parent = nullptr);
    void addItemWithData(const QString& text, qint32 id);
    // Appends the entries in one step, each text with the id of the same position (`ids` as long
    // as `texts`). Filling a long list one entry at a time costs more than linear time.
    void addItemsWithData(const QStringList& texts, const QList<qint32>& ids);
    qint32 itemDataAt(int index) const;
    int listCount() const override { return count(); }
    QString itemDataText(int index) const override;
    int listIndex() const override { return currentRow(); }
    void setListIndex(int index) override;

signals:
    void Click();

private:
    bool m_settingFromCode = false;
};

} // namespace platform
