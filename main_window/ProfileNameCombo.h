#pragma once
// The profile picker: an editable combo box whose entries carry profile ids. Besides Click (a pick,
// from the user or from code) it raises Change when its text is typed or set from code, never for
// a pick from the list, and DropDown just before its list opens, so the handler may still ask its
// question and refill the list. Typing a text equal to an entry's name never picks that entry.

#include "platform/ItemDataControls.h"

class ProfileNameCombo : public platform::ItemDataComboBox
{
    Q_OBJECT
public:
    explicit ProfileNameCombo(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    // Writes the edit text and raises Change.
    void setText(const QString& text);

    void showPopup() override;

signals:
    void Change();
    void DropDown();
};
