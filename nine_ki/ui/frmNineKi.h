#pragma once
// The Nine Ki advice window, in one of three modes fixed when it opens: advice on moving
// ("MOVE": the directions that suit a move on a date, and the years in which a move in a chosen
// direction suits), on renovating ("RENOVATION": the same for areas of the home) and the yearly
// Nine Ki chart of a date ("CHART"). The big compass of the year stands in the compass pane, the
// printable report in the report pane (the reports of NineKiReports.h); zoom, paging, printing
// and Save as HTML are those of the report window, printing and saving the report on show.
//
// The entry procedures open the window modally for the current person (CurrentProfile) and
// return when it has been closed; each opening starts afresh. Errors of a handler show the
// error box under "frmNineKi.<handler>" and skip the rest of it.

#include "foundation/ui/ReportWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace platform
{
class ItemDataComboBox;
}

class frmNineKi : public ReportWindow
{
    Q_OBJECT
public:
    static void AdviseMove();
    static void AdviseRenovation();
    static void AdviseYearlyChart();

    // Loads the window in `mode` ("MOVE", "RENOVATION" or "CHART") with the mode's texts and the
    // current person's name, as the entry procedures do before showing it. Both panes are empty
    // and the date box is empty.
    explicit frmNineKi(const QString& mode, QWidget* parent = nullptr);
    ~frmNineKi() override;

    QString AdviceMode;

    QLabel* lblProfile = nullptr;
    QTabWidget* tabMoving = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblMovedate = nullptr;
    QLineEdit* txtMoveDate = nullptr;
    QPushButton* cmdDate = nullptr;
    QLabel* lblDirection = nullptr;
    platform::ItemDataComboBox* cboDirection = nullptr;
    QLabel* lblDateInfo = nullptr;
    std::array<QPushButton*, 2> cmdAdvise{}; // one on each tab, by index

    void cmdAdvise_Click(int Index);
    void cboDirection_Click();
    void cmdDate_Click();
    void txtMoveDate_Change();

protected:
    void BuildReport(VSPrinter& vp, bool ToPrint) override;
    // Rebuilds the report of the tab on show (Save as HTML writes it to the file).
    void Rebuild() override;

private:
    static void advise(const QString& label, const QString& mode);
    void Form_Load();
    void applyModeTexts();
    void setHeaderFont();
    void GetNineKiChart();
    void GetMoveDirections();
    void GetMoveYears();
};
