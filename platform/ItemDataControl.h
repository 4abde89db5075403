#pragma once
// What the program needs of a list box or combo box whose entries carry record ids.

#include <QString>

namespace platform
{

class ItemDataControl
{
public:
    virtual ~ItemDataControl() = default;
    virtual int listCount() const = 0;
    virtual QString itemDataText(int index) const = 0;
    virtual int listIndex() const = 0;
    // Selects the entry (-1: none) and raises the control's Click, as a user's pick does.
    virtual void setListIndex(int index) = 0;
};

} // namespace platform
