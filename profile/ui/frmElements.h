#pragma once
// The element report window: the compass and the report of any of the five elements, chosen from
// the list of elements (cboElements). It keeps an element object of its own. Opened modally:
// `frmElements w(parent); w.exec();` — the constructor restores the placement, fills the list and
// shows the current person's element (or the first entry).

#include "foundation/ui/ReportWindow.h"

#include <memory>

class QLabel;
class cElement;
namespace platform
{
class ItemDataComboBox;
}

class frmElements : public ReportWindow
{
    Q_OBJECT
public:
    explicit frmElements(QWidget* parent = nullptr);
    ~frmElements() override;

    QLabel* lblElement = nullptr;
    platform::ItemDataComboBox* cboElements = nullptr;
    QLabel* lblInfo = nullptr;

    // The window's own element (the one chosen last).
    const cElement& element() const { return *oElement; }

    void cboElements_Click();

protected:
    void BuildCompass(VSPrinter& vp) override;
    void BuildReport(VSPrinter& vp, bool ToPrint) override;
    void Rebuild() override { cboElements_Click(); }
    bool HasReport() const override;

private:
    void Form_Load();
    void FillElements();

    std::unique_ptr<cElement> oElement;
};
