#pragma once
// The real message, input and print boxes, shown with Qt's standard dialogs.

#include "MessageBoxes.h"

namespace platform
{

class QtBoxes final : public BoxHandler
{
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    bool printDialog(QPrinter* printer, QWidget* parent) override;
};

} // namespace platform
