/*
 * Shows a compass and a report for one element picked from a drop-down list. The constructor
 * builds the controls, connects the list and then runs Form_Load, which creates the element
 * object, fills the list and makes the first selection. From then on a Click fetches the chosen
 * row into oElement, and BuildCompass and BuildReport draw from that shared object, so the fetch
 * has to come first.
 */
#include "frmElements.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/ui/FormSettings.h"
#include "foundation/ui/RowLists.h"
#include "platform/ItemDataControls.h"
#include "platform/report/VSPrinter.h"
#include "profile/RowReader.h"
#include "profile/cElement.h"
#include "profile/cProfile.h"

#include <QBoxLayout>
#include <QLabel>

frmElements::frmElements(QWidget* parent)
    : ReportWindow(QStringLiteral("frmElements"), Options{}, parent)
{
    setWindowTitle(QStringLiteral("Elements"));

    auto* row = new QHBoxLayout;
    lblElement = new QLabel(QStringLiteral("Element:"), topArea());
    lblElement->setObjectName(QStringLiteral("lblElement"));
    cboElements = new platform::ItemDataComboBox(topArea());
    cboElements->setObjectName(QStringLiteral("cboElements"));
    cboElements->setMinimumWidth(260);
    lblElement->setBuddy(cboElements);
    row->addWidget(lblElement);
    row->addWidget(cboElements);
    row->addStretch(1);
    topLayout()->addLayout(row);

    lblInfo = new QLabel(
        QStringLiteral(
            "The Eight Directions of the compass, plus the Center, are associated with one of "
            "the five Elements.  Each Element has a characteristic energy which can be maintained "
            "by decorating in the Element's colors, patterns and materials.  Or, its energy can "
            "be calmed or enhanced by decorating with the colors, patterns and materials "
            "associated with another Element."),
        topArea());
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setTextFormat(Qt::PlainText);
    topLayout()->addWidget(lblInfo);

    // Connected before Form_Load so that a Click raised by the selection made there already
    // reaches the handler.
    connect(cboElements, &platform::ItemDataComboBox::Click, this, &frmElements::cboElements_Click);

    Form_Load();
}

// Defined here, where cElement is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
frmElements::~frmElements() = default;

void frmElements::Form_Load()
{
    GuardedVoid(QStringLiteral("frmElements.Form_Load"), [&] {
        GetFormSettings(*this);
        oElement = std::make_unique<cElement>();
        FillElements();
        // Without a current person the first entry is shown.
        const QString current = CurrentProfile && CurrentProfile->oElement
                                    ? QString::number(CurrentProfile->oElement->ElementID)
                                    : QString();
        FindInData(*cboElements, current, 0, 0);
        RefreshOutputControls();
    });
}

void frmElements::FillElements()
{
    GuardedVoid(QStringLiteral("frmElements.Fill Elements"), [&] {
        // Clearing first keeps a second call from listing each element twice.
        cboElements->clear();
        FillFromRows(*cboElements, Handler(Ref(oElement).oXMLElements),
                     QStringLiteral("ELEMENTNAME"), QStringLiteral("ELEMENTID"));
    });
}

bool frmElements::HasReport() const
{
    // A filled list can still have no selection, in which case currentIndex is -1 and there is
    // nothing to report on.
    return cboElements->count() > 0 && cboElements->currentIndex() >= 0;
}

void frmElements::cboElements_Click()
{
    GuardedVoid(QStringLiteral("frmElements.cboElements_Click"), [&] {
        if (!HasReport())
            return;
        cElement& element = Ref(oElement);
        // The item data is the ELEMENTID stored by FillElements, so the lookup does not depend on
        // the order of the list.
        element.GetElement(cboElements->itemDataAt(cboElements->currentIndex()));
        vsTop->setText(element.ELEMENTNAME);
        ShowCompass();
        ShowReport();
        RefreshPageControls();
    });
}

void frmElements::BuildCompass(VSPrinter& vp)
{
    Ref(oElement).DrawCompass(vp, 6000, 6000);
}

void frmElements::BuildReport(VSPrinter& vp, bool ToPrint)
{
    Ref(oElement).GenerateReport(vp, ToPrint);
}
