#pragma once
// The help pages of the Help menu. The site they are read from is a setting: the value
// "SiteAddress" under the base key + "\Help". Without it the site is the help folder shipped
// beside the program (a file address), so the pages open without a network.

#include <QString>

// The base key + "\Help".
QString HelpKey();
// The site address with no closing "/": the setting, or the shipped help folder.
QString HelpSiteAddress();
// Opens the site's page `path` ("/faq.html") in the desktop's browser. When no browser could be
// opened, an information box titled `title`: for a web address "Unable to open your browser and
// connect to the site.  Please connect to the internet and navigate to " and the page's full
// address; for a page of the shipped folder "Unable to open the page " and its full address.
void OpenHelpPage(const QString& path, const QString& title);
