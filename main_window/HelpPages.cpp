#include "HelpPages.h"

#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include <QUrl>

QString HelpKey()
{
    return AppRegistryBase() + QStringLiteral("\\Help");
}

QString HelpSiteAddress()
{
    clsRegistry registry;
    QString site =
        registry.GetSetting(HKEY_CURRENT_USER, HelpKey(), QStringLiteral("SiteAddress")).trimmed();
    if (site.isEmpty())
        site = QUrl::fromLocalFile(platform::joinPath(platform::appPath(), QStringLiteral("help")))
                   .toString();
    while (site.endsWith(u'/'))
        site.chop(1);
    return site;
}

void OpenHelpPage(const QString& path, const QString& title)
{
    const QString address = HelpSiteAddress() + path;
    // The desktop tells only whether a program took the address: a browser that fails later on
    // is its own business.
    if (platform::OpenAddress(address))
        return;
    // The shipped pages need no network: asking for one would send the user looking for a
    // fault that is not there.
    if (QUrl(address).isLocalFile())
        platform::MsgBox(QStringLiteral("Unable to open the page ") + address + u'.',
                         platform::vbInformation, title);
    else
        platform::MsgBox(QStringLiteral("Unable to open your browser and connect to the site.  "
                                        "Please connect to the internet and navigate to ") +
                             address,
                         platform::vbInformation, title);
}
