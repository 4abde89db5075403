/*
 * Runs a dialog that shows a report, and optionally a compass, in preview panes with zoom, paging,
 * printing and saving as HTML. Clicks run inside RunHandler under a HandlerId, from which
 * HandlerLabel makes the error label. BuildReport draws between StartDoc and EndDoc, for the
 * screen from ShowReport and for output from WriteOutput. Both use the one surface of vpReport, so
 * a window whose output differs from its screen version must call Rebuild after each output.
 */
#include "ReportWindow.h"

#include "CaptionBand.h"
#include "FormSettings.h"
#include "ReportOutput.h"
#include "foundation/modRooms.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>

namespace
{

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

ReportWindow::ReportWindow(const QString& name, const Options& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    // The name is more than a tag: HandlerLabel puts it before each handler's name, and the saved
    // placement is filed under it.
    setObjectName(name);
    buildWindow(options);
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::buildWindow(const Options& options)
{
    auto* vsMain = new QVBoxLayout(this);
    vsMain->setObjectName(QStringLiteral("vsMain"));

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print"));
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("&Save as HTML"));
    mnuFileSaveAs->setObjectName(QStringLiteral("mnuFileSaveAs"));
    mnuFile->addSeparator();
    mnuFileClose = mnuFile->addAction(QStringLiteral("&Close"));
    mnuFileClose->setObjectName(QStringLiteral("mnuFileClose"));
    vsMain->setMenuBar(menuBar);

    // An empty strip above the caption, filled through topLayout(). Its zero margins keep it from
    // adding padding of its own.
    m_topArea = new QWidget(this);
    m_topArea->setObjectName(QStringLiteral("vsHeader"));
    auto* top = new QVBoxLayout(m_topArea);
    top->setContentsMargins(0, 0, 0, 0);
    vsMain->addWidget(m_topArea);

    vsTop = CaptionBand(this);
    vsMain->addWidget(vsTop);

    auto* vsDetail = new QSplitter(Qt::Horizontal, this);
    vsDetail->setObjectName(QStringLiteral("vsDetail"));
    // Keeps the user from dragging a pane down to nothing.
    vsDetail->setChildrenCollapsible(false);
    if (options.withCompass) {
        vpCompass = new VSPreview(vsDetail);
        vpCompass->setObjectName(QStringLiteral("vpCompass"));
        vpCompass->setMinimumWidth(200);
        vsDetail->addWidget(vpCompass);
    }
    vpReport = new VSPreview(vsDetail);
    vpReport->setObjectName(QStringLiteral("vpReport"));
    vsDetail->addWidget(vpReport);
    if (options.withCompass) {
        // The indexes follow the order of insertion: 0 is the compass, 1 the report. The starting
        // widths 340 and 680 have the same 1:2 ratio as the stretch factors.
        vsDetail->setStretchFactor(0, 1);
        vsDetail->setStretchFactor(1, 2);
        vsDetail->setSizes({340, 680});
    }
    // Only the splitter has a stretch factor, so it takes the spare height when the window grows.
    vsMain->addWidget(vsDetail, 1);

    auto* zoomRow = new QWidget(this);
    zoomRow->setObjectName(QStringLiteral("vsZoom"));
    auto* vsZoom = new QHBoxLayout(zoomRow);
    vsZoom->setContentsMargins(0, 0, 0, 0);
    lblZoom = label(QStringLiteral("lblZoom"), QStringLiteral("Zoom:"), zoomRow);
    cmdMinus = button(QStringLiteral("cmdMinus"), QStringLiteral("-"), zoomRow);
    cmdPlus = button(QStringLiteral("cmdPlus"), QStringLiteral("+"), zoomRow);
    lblPageCount = label(QStringLiteral("lblPageCount"), QStringLiteral("Page 1 of 1"), zoomRow);
    cmdPrev = button(QStringLiteral("cmdPrev"), QStringLiteral("<"), zoomRow);
    cmdNext = button(QStringLiteral("cmdNext"), QStringLiteral(">"), zoomRow);
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), zoomRow);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), zoomRow);
    for (QPushButton* b : {cmdMinus, cmdPlus, cmdPrev, cmdNext})
        b->setFixedWidth(32);
    cmdPrev->setToolTip(QStringLiteral("Previous page"));
    cmdNext->setToolTip(QStringLiteral("Next page"));
    // Until a report is built there is no page to go to.
    cmdPrev->setEnabled(false);
    cmdNext->setEnabled(false);
    vsZoom->addWidget(lblZoom);
    vsZoom->addWidget(cmdMinus);
    vsZoom->addWidget(cmdPlus);
    vsZoom->addSpacing(24);
    vsZoom->addWidget(cmdPrev);
    vsZoom->addWidget(lblPageCount);
    vsZoom->addWidget(cmdNext);
    vsZoom->addStretch(1);
    vsZoom->addWidget(cmdPrint);
    vsZoom->addWidget(cmdClose);
    vsMain->addWidget(zoomRow);

    connect(cmdMinus, &QPushButton::clicked, this, &ReportWindow::cmdMinus_Click);
    connect(cmdPlus, &QPushButton::clicked, this, &ReportWindow::cmdPlus_Click);
    connect(cmdNext, &QPushButton::clicked, this, &ReportWindow::cmdNext_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &ReportWindow::cmdPrev_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ReportWindow::cmdClose_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &ReportWindow::mnuFilePrint_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &ReportWindow::mnuFileSaveAs_Click);
    connect(mnuFileClose, &QAction::triggered, this, &ReportWindow::mnuFileClose_Click);

    resize(options.withCompass ? 1100 : 800, 900);
}

QBoxLayout* ReportWindow::topLayout() const
{
    // The cast holds because buildWindow gives this widget a QVBoxLayout; another kind of layout
    // there would break it.
    return static_cast<QBoxLayout*>(m_topArea->layout());
}

// A window named "Rooms" gives "Rooms.cmdNext_Click" for Next. A new HandlerId needs a case here,
// or its label would be only the window's name and a dot.
QString ReportWindow::HandlerLabel(HandlerId handler) const
{
    const char* name = nullptr;
    switch (handler) {
    case HandlerId::Next:
        name = "cmdNext_Click";
        break;
    case HandlerId::Prev:
        name = "cmdPrev_Click";
        break;
    case HandlerId::Print:
        name = "cmdPrint_Click";
        break;
    case HandlerId::MenuPrint:
        name = "mnuFilePrint_Click";
        break;
    case HandlerId::SaveAs:
        name = "mnuFileSaveAs_Click";
        break;
    case HandlerId::Minus:
    case HandlerId::Plus:
    case HandlerId::Close:
    case HandlerId::MenuClose:
        // Zoom and close have no label; returning here also avoids using `name`, which is still
        // null.
        return QString();
    }
    return objectName() + QLatin1Char('.') + QString::fromLatin1(name);
}

QString ReportWindow::DefaultHtmlFile()
{
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::DefaultHtmlFile();
}

void ReportWindow::BuildCompass(VSPrinter&) {}

// ---- Building the panes -------------------------------------------------------------------------

void ReportWindow::ShowCompass()
{
    if (!vpCompass)
        return;
    VSPrinter& vp = vpCompass->vp();
    // This already calls StartDoc, so only EndDoc is left to do after the drawing.
    StartCompassPane(vp);
    BuildCompass(vp);
    vp.EndDoc();
}

void ReportWindow::ShowReport()
{
    VSPrinter& vp = vpReport->vp();
    InitializeReport(vp);
    // InitializeReport has set zoom mode 4, so the zoom must come after it. Each call therefore
    // also drops the zoom the user had chosen.
    vp.setZoomMode(0);
    vp.setZoom(78);
    vp.StartDoc();
    // Cleared here as well, because a WriteOutput left by an exception does not reach its own
    // reset.
    m_printing = false;
    BuildReport(vp, false);
    vp.EndDoc();
}

bool ReportWindow::WriteOutput()
{
    // There is no InitializeReport here: the output starts from the settings the surface already
    // has. StartDoc replaces the document on show, so the callers run Rebuild later.
    VSPrinter& vp = vpReport->vp();
    m_printing = true;
    vp.StartDoc();
    BuildReport(vp, true);
    const bool exported = vp.EndDoc();
    m_printing = false;
    return exported;
}

void ReportWindow::writePageLabel()
{
    const VSPrinter& vp = vpReport->vp();
    lblPageCount->setText(QStringLiteral("Page ") + QString::number(vp.PreviewPage()) +
                          QStringLiteral(" of ") + QString::number(vp.PageCount()));
}

void ReportWindow::RefreshPageControls()
{
    // Meant for a newly built report with its first page on show, which is why Previous goes off
    // untested. Three pages give "Page 1 of 3" with Next on; a single page leaves both off.
    writePageLabel();
    cmdNext->setEnabled(vpReport->vp().PageCount() > 1);
    cmdPrev->setEnabled(false);
    RefreshOutputControls();
}

void ReportWindow::RefreshOutputControls()
{
    const bool any = HasReport();
    cmdPrint->setEnabled(any);
    mnuFilePrint->setEnabled(any);
    mnuFileSaveAs->setEnabled(any);
}

// ---- Zoom and paging ----------------------------------------------------------------------------

void ReportWindow::cmdMinus_Click()
{
    RunHandler(HandlerId::Minus, [&] {
        VSPrinter& vp = vpReport->vp();
        if (m_options.zoomSteps == ZoomSteps::Percent) {
            const double zoom = vp.Zoom();
            vp.setZoom(zoom > 10 ? zoom - 10 : 10);
            return;
        }
        // The modes form a ring: from the mode 0 that ShowReport sets, clicks give 3, 2, 1, then 0
        // again at 100 per cent, not at the earlier percentage. Mode 4 steps to 3 but is never
        // entered from here.
        switch (vp.ZoomMode()) {
        case 0:
        case 4:
            vp.setZoomMode(3);
            break;
        case 1:
            vp.setZoomMode(0);
            vp.setZoom(100);
            break;
        case 2:
            vp.setZoomMode(1);
            break;
        case 3:
            vp.setZoomMode(2);
            break;
        default:
            break;
        }
    });
}

void ReportWindow::cmdPlus_Click()
{
    RunHandler(HandlerId::Plus, [&] {
        VSPrinter& vp = vpReport->vp();
        if (m_options.zoomSteps == ZoomSteps::Percent) {
            const double zoom = vp.Zoom();
            // From ShowReport's 78 the clicks give 88, 98 and 100. A zoom of 90 or more goes
            // straight to 100.
            vp.setZoom(zoom < 90 ? zoom + 10 : 100);
            return;
        }
        switch (vp.ZoomMode()) {
        case 0:
        case 1:
        case 2:
        case 3:
            // The opposite way round the ring, with mode 4 included: 0, 1, 2, 3, 4, then 0 at 100
            // per cent.
            vp.setZoomMode(vp.ZoomMode() + 1);
            break;
        case 4:
            vp.setZoomMode(0);
            vp.setZoom(100);
            break;
        default:
            break;
        }
    });
}

void ReportWindow::cmdNext_Click()
{
    RunHandler(HandlerId::Next, [&] {
        VSPrinter& vp = vpReport->vp();
        if (vp.PreviewPage() < vp.PageCount())
            vp.setPreviewPage(vp.PreviewPage() + 1);
        // Tested after the move, so the button goes off on arrival: from page 2 of 3 the page
        // becomes 3, and 3 < 3 fails.
        if (!(vp.PreviewPage() < vp.PageCount()))
            cmdNext->setEnabled(false);
        writePageLabel();
        cmdPrev->setEnabled(true);
    });
}

void ReportWindow::cmdPrev_Click()
{
    RunHandler(HandlerId::Prev, [&] {
        VSPrinter& vp = vpReport->vp();
        if (vp.PreviewPage() >= 2)
            vp.setPreviewPage(vp.PreviewPage() - 1);
        // On arriving at page 1 from page 2 the button goes off at once, without needing a further
        // click.
        if (vp.PreviewPage() < 2)
            cmdPrev->setEnabled(false);
        writePageLabel();
        cmdNext->setEnabled(true);
    });
}

// ---- Printing and saving ------------------------------------------------------------------------

void ReportWindow::printReport(HandlerId handler)
{
    RunHandler(handler, [&] {
        // Tested again although the controls are disabled without a report, since they change only
        // when RefreshOutputControls runs.
        if (!HasReport())
            return;
        const bool rebuild = m_options.outputSteps == OutputSteps::Rebuild;
        // PrintShownReport prints whatever the pane holds, so the output version has to be drawn
        // first. The screen version is drawn again afterwards even when the user cancels, as the
        // result is not looked at.
        if (rebuild)
            WriteOutput();
        PrintShownReport(*vpReport, vsTop->text());
        if (rebuild)
            Rebuild();
    });
}

void ReportWindow::cmdPrint_Click()
{
    // Button and menu share printReport but pass different ids, so each reports errors under its
    // own label.
    printReport(HandlerId::Print);
}

void ReportWindow::mnuFilePrint_Click()
{
    printReport(HandlerId::MenuPrint);
}

void ReportWindow::mnuFileSaveAs_Click()
{
    const QString handlerLabel = HandlerLabel(HandlerId::SaveAs);
    RunHandler(HandlerId::SaveAs, [&] {
        if (!HasReport())
            return;
        const bool rebuild = m_options.outputSteps == OutputSteps::Rebuild;
        // A window that ignores this handler's errors still has a failed file told, under the
        // surface's own label.
        SaveReportAsHtml(vpReport->vp(), handlerLabel, vsTop->text(), [&] {
            // The surface exports a document produced while its export file is set, so even a
            // window that saves what it shows must draw again here.
            if (rebuild)
                WriteOutput();
            else
                Rebuild();
        });
        // By now the export file is cleared, so this only restores the screen version. The other
        // kind of window has already drawn it while saving.
        if (rebuild)
            Rebuild();
    });
}

// ---- Closing ------------------------------------------------------------------------------------

void ReportWindow::cmdClose_Click()
{
    RunHandler(HandlerId::Close, [&] { close(); });
}

void ReportWindow::mnuFileClose_Click()
{
    RunHandler(HandlerId::MenuClose, [&] { close(); });
}

void ReportWindow::done(int result)
{
    // Comes before QDialog::done, which hides the window, so the placement is read while it is
    // still open. The Close button and menu item get here too, because closing a visible QDialog
    // rejects it.
    m_placement.closing(*this);
    QDialog::done(result);
}

void ReportWindow::showEvent(QShowEvent* event)
{
    // Allows one new save for this showing; without it, a dialog opened again would not store its
    // placement.
    m_placement.shown();
    RefreshOutputControls();
    QDialog::showEvent(event);
}
