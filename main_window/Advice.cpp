// The Advice menu's entries that have their windows already: the element and the profile report
// windows, each shown modally and gone when closed. The other entries wait for theirs.

#include "frmView.h"

#include "foundation/Global.h"
#include "profile/ui/frmElements.h"
#include "profile/ui/frmProfiles.h"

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
