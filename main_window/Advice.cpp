// The Advice menu, which opens the report and advice windows, each modal and gone when closed,
// and the Help menu: the two help pages and the about box. Every handler ignores errors raised
// inside it; the windows report their own.

#include "frmView.h"

#include "HelpPages.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "frmAbout.h"
#include "home/cLocation.h"
#include "home/ui/frmPrintPreview.h"
#include "nine_ki/ui/frmNineKi.h"
#include "profile/ui/frmElements.h"
#include "profile/ui/frmProfiles.h"

void frmView::mnuAdviceMoving_Click()
{
    IgnoreErrors([] { frmNineKi::AdviseMove(); });
}

void frmView::mnuAdviceRenovations_Click()
{
    IgnoreErrors([] { frmNineKi::AdviseRenovation(); });
}

void frmView::mnuAdviceNineKi_Click()
{
    IgnoreErrors([] { frmNineKi::AdviseYearlyChart(); });
}

void frmView::mnuAdviceRooms_Click()
{
    IgnoreErrors([] {
        // The report reads the home's rooms, which are not read before they are needed.
        if (CurrentLocation && !CurrentLocation->oXMLRooms)
            CurrentLocation->LoadRooms();
        frmPrintPreview::PrintRoomReport();
    });
}

void frmView::mnuAdviceElement_Click()
{
    IgnoreErrors([&] {
        frmElements window(this);
        window.exec();
    });
}

void frmView::mnuAdviceProfile_Click()
{
    IgnoreErrors([&] {
        frmProfiles window(this);
        window.exec();
    });
}

void frmView::mnuHelpFaqs_Click()
{
    IgnoreErrors([] {
        OpenHelpPage(QStringLiteral("/faq.html"), QStringLiteral("Frequently Asked Questions"));
    });
}

void frmView::mnuHelpSupport_Click()
{
    IgnoreErrors([] { OpenHelpPage(QStringLiteral("/contact.html"), QStringLiteral("Support")); });
}

void frmView::mnuAbout_Click()
{
    IgnoreErrors([] { frmAbout::ShowAbout(); });
}
