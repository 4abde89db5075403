/*
 * Lets the user pick a stored person and see that person's compass and report. The constructor
 * wires two signals before Form_Load runs: the list's Click, which fetches the profile and
 * redraws, and the printer's NewPageEvent, which adds the band to further pages. The window's own
 * oProfile is the state they share: the list is filled from its rows, and the compass, the report
 * and the band are drawn from whichever profile it holds.
 */
#include "frmProfiles.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/ui/FormSettings.h"
#include "foundation/ui/RowLists.h"
#include "platform/ItemDataControls.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"
#include "profile/ReportBand.h"
#include "profile/RowReader.h"
#include "profile/cProfile.h"

#include <QBoxLayout>
#include <QLabel>

frmProfiles::frmProfiles(QWidget* parent)
    : ReportWindow(QStringLiteral("frmProfiles"), Options{}, parent)
{
    setWindowTitle(QStringLiteral("Profiles"));

    auto* row = new QHBoxLayout;
    lblProfile = new QLabel(QStringLiteral("Profile:"), topArea());
    lblProfile->setObjectName(QStringLiteral("lblProfile"));
    cboProfiles = new platform::ItemDataComboBox(topArea());
    cboProfiles->setObjectName(QStringLiteral("cboProfiles"));
    cboProfiles->setMinimumWidth(260);
    lblProfile->setBuddy(cboProfiles);
    row->addWidget(lblProfile);
    row->addWidget(cboProfiles);
    row->addStretch(1);
    topLayout()->addLayout(row);

    lblInfo = new QLabel(
        QStringLiteral(
            "The KUA/Nine Ki Number calculated from a person's date of birth determines their "
            "primary Compass Direction.  The Eight Directions of the compass, plus the Center, "
            "are associated with one of the five Elements.  A person's Compass Direction and "
            "Element can give them insight into how to arrange and decorate their home to best "
            "harmonize with their energy."),
        topArea());
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setTextFormat(Qt::PlainText);
    topLayout()->addWidget(lblInfo);

    connect(cboProfiles, &platform::ItemDataComboBox::Click, this, &frmProfiles::cboProfiles_Click);
    // The event comes from the printer object behind the on-screen preview, the same one that
    // vpReport_NewPage draws on.
    connect(&vpReport->vp(), &VSPrinter::NewPageEvent, this, &frmProfiles::vpReport_NewPage);

    Form_Load();
}

frmProfiles::~frmProfiles() = default;

void frmProfiles::Form_Load()
{
    GuardedVoid(QStringLiteral("frmProfiles.Form_Load"), [&] {
        GetFormSettings(*this);
        oProfile = std::make_unique<cProfile>();
        FillProfiles();
        // Without a current person (or one not in the file) the first entry is shown.
        const QString current =
            CurrentProfile ? QString::number(CurrentProfile->PROFILEID) : QString();
        FindInData(*cboProfiles, current, 0, 0);
        RefreshOutputControls();
    });
}

void frmProfiles::FillProfiles()
{
    GuardedVoid(QStringLiteral("frmProfiles.Fill Profiles"), [&] {
        cboProfiles->clear();
        FillFromRows(*cboProfiles, Handler(Ref(oProfile).oXMLProfiles),
                     QStringLiteral("PROFILENAME"), QStringLiteral("PROFILEID"));
    });
}

bool frmProfiles::HasReport() const
{
    return cboProfiles->count() > 0 && cboProfiles->currentIndex() >= 0;
}

void frmProfiles::cboProfiles_Click()
{
    GuardedVoid(QStringLiteral("frmProfiles.cboProfiles_Click"), [&] {
        // Rebuild also comes through here, possibly with nothing selected; leaving early keeps the
        // held profile as it is.
        if (!HasReport())
            return;
        cProfile& profile = Ref(oProfile);
        // GetProfile takes its key as text, hence the conversion of the numeric item data: 12
        // becomes "12". It must run before ShowCompass and ShowReport, since both drawings use the
        // profile held at that moment.
        profile.GetProfile(QString::number(cboProfiles->itemDataAt(cboProfiles->currentIndex())));
        vsTop->setText(profile.PROFILENAME);
        ShowCompass();
        ShowReport();
        RefreshPageControls();
    });
}

void frmProfiles::BuildCompass(VSPrinter& vp)
{
    Ref(oProfile).DrawCompass(vp, 6000, 6000);
}

void frmProfiles::BuildReport(VSPrinter& vp, bool ToPrint)
{
    Ref(oProfile).GenerateReport(vp, ToPrint);
}

void frmProfiles::vpReport_NewPage()
{
    GuardedVoid(QStringLiteral("frmProfiles.vpReport_NewPage"), [&] {
        // BuildReport is told through ToPrint that it draws for paper; this handler has no such
        // argument and has to ask IsPrinting instead.
        if (IsPrinting())
            return;
        DrawReportBand(vpReport->vp(), Ref(Ref(oProfile).oColor));
    });
}
