/*
 * Passes each message, input and print box to the installed handler, looked up again on every
 * call, or to a silent fallback that logs message and input boxes and opens no window.
 */
#include "MessageBoxes.h"

#include <QDebug>

namespace platform
{
namespace
{

class SilentBoxes final : public BoxHandler
{
public:
    int messageBox(const QString& text, int style, const QString& title) override
    {
        qWarning().noquote() << "message box without a handler:" << title << text;
        // The low three bits of the style hold the button set: 4 + 32 = 36 gives 36 & 7 = 4, a
        // Yes/No box, so the answer is No.
        return (style & 7) == vbYesNo || (style & 7) == vbYesNoCancel ? vbNo : vbOK;
    }
    QString inputBox(const QString& prompt, const QString& title, const QString&) override
    {
        qWarning().noquote() << "input box without a handler:" << title << prompt;
        return QString();
    }
    bool printDialog(QPrinter*, QWidget*) override { return false; }
};

SilentBoxes g_silent;
BoxHandler* g_handler = nullptr;

} // namespace

BoxHandler* boxHandler()
{
    return g_handler ? g_handler : &g_silent;
}
void setBoxHandler(BoxHandler* handler)
{
    g_handler = handler;
}

int MsgBox(const QString& text, int style, const QString& title)
{
    return boxHandler()->messageBox(text, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return boxHandler()->inputBox(prompt, title, defaultText);
}

bool PrintDialog(QPrinter* printer, QWidget* parent)
{
    return boxHandler()->printDialog(printer, parent);
}

} // namespace platform
