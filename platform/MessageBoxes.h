#pragma once
// The one seam through which every message box, input box and print dialog of the program passes.
// The real handler (platform_ui) shows Qt dialogs; tests install a scripted handler that records
// each box and answers from a queue.

#include <QString>

class QPrinter;
class QWidget;

namespace platform
{

// Style codes of a message box, combined by addition (4 + 32 is a Yes/No question).
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

// Results of a message box.
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

class BoxHandler
{
public:
    virtual ~BoxHandler() = default;
    // Shows a modal message box; returns one of MsgResult.
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    // Shows a modal input box; returns the text typed, or "" when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // Shows the print dialog for the printer; true when the user confirmed it.
    virtual bool printDialog(QPrinter* printer, QWidget* parent) = 0;
};

// The handler in force. Until one is installed, boxes are answered with their default (OK / No /
// "" / not confirmed) and written to the debug log, so nothing can block a headless run.
BoxHandler* boxHandler();
// Installs the handler (not owned); nullptr restores the default.
void setBoxHandler(BoxHandler* handler);

int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
bool PrintDialog(QPrinter* printer, QWidget* parent = nullptr);

} // namespace platform
