/*
 * Locates the program folder, builds file paths in it and recognises the XML files that lie
 * directly in it.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform
{
namespace
{
QString g_appPath;
}

QString appPath()
{
    if (!g_appPath.isEmpty())
        return g_appPath;
    return QCoreApplication::applicationDirPath();
}

void setAppPathForTesting(const QString& folder)
{
    g_appPath = folder;
}

QString dataFolder()
{
    QString f = appPath();
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString joinPath(const QString& folder, const QString& file)
{
    if (folder.isEmpty())
        return file;
    QString f = folder;
    // The size test keeps the root "/" from being cut to nothing; "data//" and "/a.xml" join as
    // "data/a.xml".
    while (f.endsWith(QLatin1Char('/')) && f.size() > 1)
        f.chop(1);
    QString n = file;
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    return f == QLatin1String("/") ? f + n : f + QLatin1Char('/') + n;
}

bool isProgramDataFile(const QString& path)
{
    const QFileInfo target(path);
    if (target.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
        return false;
    // Canonical paths resolve links and dots, so two spellings of one folder compare equal. A
    // folder that does not exist gives empty text, hence the isEmpty test below.
    const QString dir = QFileInfo(appPath()).canonicalFilePath();
    const QString targetDir = QFileInfo(target.absolutePath()).canonicalFilePath();
    return !dir.isEmpty() && dir == targetDir;
}

} // namespace platform
