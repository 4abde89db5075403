#include "ItemDataControls.h"

#include <algorithm>

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace platform
{

ItemDataComboBox::ItemDataComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

void ItemDataComboBox::addItemWithData(const QString& text, qint32 id)
{
    addItem(text, id);
}

void ItemDataComboBox::addItemsWithData(const QStringList& texts, const QList<qint32>& ids)
{
    Q_ASSERT(texts.size() == ids.size());
    const qsizetype n = std::min(texts.size(), ids.size());
    if (n == 0)
        return;
    // The entries as addItem makes them (text, id under Qt::UserRole), inserted as one block.
    if (auto* items = qobject_cast<QStandardItemModel*>(model())) {
        QList<QStandardItem*> rows;
        rows.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            auto* row = new QStandardItem(texts[i]);
            row->setData(ids[i], Qt::UserRole);
            rows.append(row);
        }
        items->invisibleRootItem()->appendRows(rows);
        return;
    }
    const int first = count();
    addItems(texts.mid(0, n));
    for (qsizetype i = 0; i < n; ++i)
        setItemData(first + int(i), ids[i]);
}

qint32 ItemDataComboBox::itemDataAt(int index) const
{
    return itemData(index).toInt();
}

QString ItemDataComboBox::itemDataText(int index) const
{
    return itemData(index).toString();
}

void ItemDataComboBox::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    emit Click();
}

EditableItemDataComboBox::EditableItemDataComboBox(QWidget* parent) : ItemDataComboBox(parent)
{
    setEditable(true);
    // Typed text renames the record on show: it must never become an entry of its own, nor be
    // completed into another entry's name.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The width follows the layout, not the longest name: measuring every entry of a long list
    // before the first show would hold up the window.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    // Leaving the field or pressing Enter would select an entry whose name equals the text, as if
    // picked, and load that record over the edits on screen. Only a pick from the list picks.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { emit Change(); });
}

void EditableItemDataComboBox::setText(const QString& text)
{
    setEditText(text);
    emit Change();
}

void EditableItemDataComboBox::showPopup()
{
    emit DropDown();
    ItemDataComboBox::showPopup();
}

ItemDataListBox::ItemDataListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_settingFromCode)
            emit Click();
    });
    // A click on the entry already selected still counts as a pick.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item && row(item) == currentRow() && !m_settingFromCode)
            emit Click();
    });
}

void ItemDataListBox::addItemWithData(const QString& text, qint32 id)
{
    auto* item = new QListWidgetItem(text, this);
    item->setData(Qt::UserRole, id);
}

void ItemDataListBox::addItemsWithData(const QStringList& texts, const QList<qint32>& ids)
{
    const int first = count();
    addItems(texts);
    for (qsizetype i = 0; i < texts.size() && i < ids.size(); ++i)
        item(first + int(i))->setData(Qt::UserRole, ids.at(i));
}

qint32 ItemDataListBox::itemDataAt(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

QString ItemDataListBox::itemDataText(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void ItemDataListBox::setListIndex(int index)
{
    m_settingFromCode = true;
    setCurrentRow(index);
    m_settingFromCode = false;
    emit Click();
}

} // namespace platform
