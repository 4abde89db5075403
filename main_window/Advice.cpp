// The Advice menu's entries that have their windows already: the element and the profile report
// windows, each shown modally and gone when closed. The other entries wait for theirs.

#include "frmView.h"

#include "foundation/Global.h"

#if __has_include("profile/ui/frmElements.h")
#include "profile/ui/frmElements.h"
#define FS_HAVE_FRM_ELEMENTS 1
#endif
#if __has_include("profile/ui/frmProfiles.h")
#include "profile/ui/frmProfiles.h"
#define FS_HAVE_FRM_PROFILES 1
#endif

void frmView::mnuAdviceElement_Click()
{
    IgnoreErrors([&] {
#ifdef FS_HAVE_FRM_ELEMENTS
        frmElements window(this);
        window.exec();
#endif
    });
}

void frmView::mnuAdviceProfile_Click()
{
    IgnoreErrors([&] {
#ifdef FS_HAVE_FRM_PROFILES
        frmProfiles window(this);
        window.exec();
#endif
    });
}
