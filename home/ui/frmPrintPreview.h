#pragma once
// The room report preview: the room report of the current home, one page per room, in a
// report pane with page and zoom buttons, printed as shown or saved as HTML. The zoom buttons
// step the pane's zoom mode (the window opens in mode 4, the whole page). Printing prints the
// document on show; Save as HTML writes the report again from the home's rooms as they are now,
// into the file and onto the screen.
//
// Open it only through PrintRoomReport, which builds it afresh, shows it modally and discards
// it. Errors: the labelled handlers report under "frmPrintPreview.<name>" and stop.

#include "foundation/ui/ReportWindow.h"

class frmPrintPreview : public ReportWindow
{
    Q_OBJECT
public:
    // Shows the room report of CurrentLocation (every room of the home) modally.
    static void PrintRoomReport();

    ~frmPrintPreview() override;

    VSPreview* vpPrintPreview = nullptr; // the report pane (vpReport)
    QPushButton* cmdOK = nullptr;        // closes the window (cmdClose)
    QAction* mnuFileExit = nullptr;      // closes the window (mnuFileClose)

    void cmdOK_Click() { cmdClose_Click(); }
    void mnuFileExit_Click() { mnuFileClose_Click(); }

protected:
    void BuildReport(VSPrinter& vp, bool ToPrint) override;
    void Rebuild() override;
    QString HandlerLabel(HandlerId handler) const override;

private:
    explicit frmPrintPreview(QWidget* parent = nullptr);
    void Form_Load();
};
