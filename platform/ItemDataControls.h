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
    qint32 itemDataAt(int index) const;
    int listCount() const override { return count(); }
    QString itemDataText(int index) const override;
    int listIndex() const override { return currentIndex(); }
    void setListIndex(int index) override;

signals:
    // A user's pick, or setListIndex from code.
    void Click();
};

class ItemDataListBox : public QListWidget, public ItemDataControl
{
    Q_OBJECT
public:
    explicit ItemDataListBox(QWidget* parent = nullptr);
    void addItemWithData(const QString& text, qint32 id);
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
