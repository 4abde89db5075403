#pragma once
// The report window: a modal window with a report pane (vpReport) and, when asked for, a compass
// pane (vpCompass) beside it, a caption band above them (vsTop), a zoom row (lblZoom, cmdMinus,
// cmdPlus), the page label with Previous and Next (lblPageCount, cmdPrev, cmdNext), Print and
// Close buttons (cmdPrint, cmdClose) and the menu File (mnuFile: mnuFilePrint "&Print",
// mnuFileSaveAs "&Save as HTML", a separator, mnuFileClose "&Close").
//
// A window built on it supplies what to draw and write (BuildCompass, BuildReport), how to
// rebuild the screen (Rebuild: its choice handler) and its own controls in topArea(); it does
// its Form_Load at the end of its own constructor (restoring its placement there) and is then
// shown with exec(). Closing it by any means saves its placement.
//
// Handler errors: each handler runs under the label objectName() + "." + its name
// ("frmProfiles.cmdNext_Click") or, where HandlerLabel gives the empty text, ignores them.
//
// Print and Save as HTML go through PrintShownReport and SaveReportAsHtml (ReportOutput.h).
// Save as HTML asks for a file name (Cancel exports nothing), writes the output version into it,
// titled with the caption band's text, and rebuilds the screen. A file that cannot be written is
// told once, in the error box under the handler's label ("VSPrinter.Export" where the window
// ignores that handler's errors); a name the surface refuses (one of the program's data files) only
// gets the surface's own notice. With OutputSteps::AsShown the export happens inside Rebuild.

#include "foundation/Global.h"
#include "foundation/ui/FormSettings.h"

#include <QDialog>
#include <QString>

class QAction;
class QBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;
class VSPreview;
class VSPrinter;

class ReportWindow : public QDialog
{
    Q_OBJECT
public:
    // How the zoom buttons step: by percentage (minus takes 10 off above 10 and otherwise sets
    // 10, plus adds 10 below 90 and otherwise sets 100), or through the zoom modes (plus 0 1 2 3
    // 4 0..., minus 4 3 2 1 0 3..., the modes 0 reached from 1 and 4 at 100 per cent).
    enum class ZoomSteps { Percent, Mode };
    // What printing and saving do: write the report again for the output (undecorated) and
    // then rebuild the screen, or print and export the document on show as it stands.
    enum class OutputSteps { Rebuild, AsShown };
    struct Options {
        bool withCompass = true;
        ZoomSteps zoomSteps = ZoomSteps::Percent;
        OutputSteps outputSteps = OutputSteps::Rebuild;
    };
    enum class HandlerId { Minus, Plus, Next, Prev, Print, MenuPrint, SaveAs, Close, MenuClose };

    // `name` becomes the objectName, which names the window's placement and its handler labels.
    ReportWindow(const QString& name, const Options& options, QWidget* parent = nullptr);
    ~ReportWindow() override;

    VSPreview* vpCompass = nullptr; // nullptr without a compass pane
    VSPreview* vpReport = nullptr;
    QLabel* vsTop = nullptr;
    QLabel* lblZoom = nullptr;
    QPushButton* cmdMinus = nullptr;
    QPushButton* cmdPlus = nullptr;
    QLabel* lblPageCount = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileClose = nullptr;

    // True while the report is written for the printer or the HTML file.
    bool IsPrinting() const { return m_printing; }

    // The handlers, as the buttons and menu entries run them.
    void cmdMinus_Click();
    void cmdPlus_Click();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdPrint_Click();
    void mnuFilePrint_Click();
    void mnuFileSaveAs_Click();
    void cmdClose_Click();
    void mnuFileClose_Click();

    // The default offered by Save as HTML: Temp.html in the program folder (::DefaultHtmlFile).
    static QString DefaultHtmlFile();

protected:
    // Draws the compass into the compass pane's open document (the pane is set up by
    // ShowCompass). The default draws nothing.
    virtual void BuildCompass(VSPrinter& vp);
    // Writes the report into the report pane's open document; ToPrint for the printer and the
    // HTML file (no page colour, no band).
    virtual void BuildReport(VSPrinter& vp, bool ToPrint) = 0;
    // Rebuilds the screen version of both panes and the page controls (the choice handler).
    virtual void Rebuild() = 0;
    // False while there is nothing to report on (no entry chosen): Print and Save as HTML are
    // then disabled (RefreshOutputControls) and do nothing. The default is true.
    virtual bool HasReport() const { return true; }
    // The label a handler reports its errors under; the empty text ignores them. The default
    // labels Next, Prev, both Prints and Save as HTML and ignores the zoom and close errors.
    virtual QString HandlerLabel(HandlerId handler) const;

    // The place above the panes for the window's own controls (a vertical layout).
    QWidget* topArea() const { return m_topArea; }
    QBoxLayout* topLayout() const;

    // The compass pane for the screen: the report set-up, all six margins 0, 20 point bold,
    // zoom 38 per cent, then StartDoc, BuildCompass, EndDoc. Nothing without a compass pane.
    void ShowCompass();
    // The report pane for the screen: the report set-up, zoom 78 per cent, then StartDoc,
    // BuildReport(ToPrint false), EndDoc.
    void ShowReport();
    // The report written again for the printer or the file (the printing flag set meanwhile):
    // StartDoc, BuildReport(ToPrint true), EndDoc. False when the export of that document
    // failed.
    virtual bool WriteOutput();
    // The page label ("Page " n " of " count), Next enabled when there is more than one page,
    // Previous disabled; then RefreshOutputControls.
    void RefreshPageControls();
    // Print (button and menu entry) and Save as HTML enabled exactly while HasReport(). Also
    // run when the window is shown.
    void RefreshOutputControls();

    // Runs a handler's body under its label (or ignoring errors).
    template <class F> void RunHandler(HandlerId handler, F&& body)
    {
        const QString label = HandlerLabel(handler);
        if (label.isEmpty())
            IgnoreErrors(std::forward<F>(body));
        else
            GuardedVoid(label, std::forward<F>(body));
    }

    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow(const Options& options);
    void printReport(HandlerId handler);
    void writePageLabel();

    Options m_options;
    QWidget* m_topArea = nullptr;
    bool m_printing = false;
    PlacementOnClose m_placement;
};
