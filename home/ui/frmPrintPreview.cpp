/*
 * Shows the room report of the current home in a modal preview window. PrintRoomReport builds the
 * window, puts the home's name in its top band, has the home write its report into the pane
 * through Rebuild, and runs the window only when all of that has succeeded. The constructor fits
 * the general report window to this use by renaming its controls.
 */
#include "frmPrintPreview.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/modRooms.h"
#include "foundation/ui/ElidedLabel.h"
#include "foundation/ui/FormSettings.h"
#include "home/cLocation.h"
#include "platform/VbError.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace
{

cLocation& currentHome()
{
    // CurrentLocation is shared program state and may be empty; an absent home becomes an error
    // that the guarded block in PrintRoomReport turns into "not filled".
    if (!CurrentLocation)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *CurrentLocation;
}

} // namespace

frmPrintPreview::frmPrintPreview(QWidget* parent)
    : ReportWindow(QStringLiteral("frmPrintPreview"),
                   Options{false, ZoomSteps::Mode, OutputSteps::AsShown}, parent)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    // These members are second pointers to controls that ReportWindow made, so the renaming below
    // acts on the base window's own objects.
    vpPrintPreview = vpReport;
    vpPrintPreview->setObjectName(QStringLiteral("vpPrintPreview"));
    cmdOK = cmdClose;
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("&OK"));
    mnuFileExit = mnuFileClose;
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    lblPageCount->setText(QStringLiteral("Page 0 of 0"));
    Form_Load();
}

frmPrintPreview::~frmPrintPreview() = default;

void frmPrintPreview::PrintRoomReport()
{
    // Declared outside the guarded block so that the window outlives it for exec, and is destroyed
    // on return either way.
    std::unique_ptr<frmPrintPreview> w;
    const bool filled = Guarded(QStringLiteral("frmPrintPreview.PrintRoomReport"), false, [&] {
        w.reset(new frmPrintPreview(QApplication::activeWindow()));
        const QString suffix = QStringLiteral(" Room Report");
        if (auto* band = qobject_cast<ElidedLabel*>(w->vsTop))
            band->setKeptSuffix(suffix); // a long home name is shortened, the suffix stays
        w->vsTop->setText(currentHome().DESCRIPTION + suffix);
        w->Rebuild();
        return true;
    });
    if (filled)
        w->exec();
}

void frmPrintPreview::Form_Load()
{
    GuardedVoid(QStringLiteral("frmPrintPreview.Form_Load"), [&] {
        GetFormSettings(*this);
        InitializeReport(vpPrintPreview->vp());
    });
}

void frmPrintPreview::Rebuild()
{
    // The report comes first: the page controls describe the document it has just written.
    currentHome().AnalyzeRooms(vpPrintPreview->vp());
    RefreshPageControls();
}

void frmPrintPreview::BuildReport(VSPrinter&, bool)
{
    // Not used: the room report starts and ends its own document (Rebuild).
}

QString frmPrintPreview::HandlerLabel(HandlerId handler) const
{
    switch (handler) {
    case HandlerId::Plus:
        return QStringLiteral("frmPrintPreview.cmdPlus_Click");
    case HandlerId::Minus:
        return QStringLiteral("frmPrintPreview.cmdMinus_Click");
    case HandlerId::Print:
    case HandlerId::Close:
    case HandlerId::MenuClose:
        return QString();
    default:
        return ReportWindow::HandlerLabel(handler);
    }
}
