#pragma once
// The profile report window: any stored person's compass beside the profile report, chosen from
// the list of stored profiles (cboProfiles). It keeps a profile object of its own and never
// changes CurrentProfile. Opened modally: `frmProfiles w(parent); w.exec();` — the constructor
// restores the placement, fills the list and shows the current person (or the first entry).

#include "foundation/ui/ReportWindow.h"

#include <memory>

class QLabel;
class cProfile;
namespace platform
{
class ItemDataComboBox;
}

class frmProfiles : public ReportWindow
{
    Q_OBJECT
public:
    explicit frmProfiles(QWidget* parent = nullptr);
    ~frmProfiles() override;

    QLabel* lblProfile = nullptr;
    platform::ItemDataComboBox* cboProfiles = nullptr;
    QLabel* lblInfo = nullptr;

    // The window's own profile (the one chosen last).
    const cProfile& profile() const { return *oProfile; }

    void cboProfiles_Click();
    // Decorates each page after the first of the screen report (nothing while printing).
    void vpReport_NewPage();

protected:
    void BuildCompass(VSPrinter& vp) override;
    void BuildReport(VSPrinter& vp, bool ToPrint) override;
    void Rebuild() override { cboProfiles_Click(); }
    bool HasReport() const override;

private:
    void Form_Load();
    void FillProfiles();

    std::unique_ptr<cProfile> oProfile;
};
