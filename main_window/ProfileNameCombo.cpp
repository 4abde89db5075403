#include "ProfileNameCombo.h"

#include <QLineEdit>

ProfileNameCombo::ProfileNameCombo(QWidget* parent) : platform::ItemDataComboBox(parent)
{
    setEditable(true);
    // Typed text renames the profile on show: it must never become an entry of its own, nor be
    // completed into another profile's name.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The width follows the pane, not the longest name: measuring every name of a long list
    // before the first show would hold up the start.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    // Leaving the field or pressing Enter would select an entry whose name equals the text, as if
    // picked, and load that profile over the edits on screen. Only a pick from the list picks.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { emit Change(); });
}

void ProfileNameCombo::setText(const QString& text)
{
    setEditText(text);
    emit Change();
}

void ProfileNameCombo::showPopup()
{
    emit DropDown();
    platform::ItemDataComboBox::showPopup();
}
