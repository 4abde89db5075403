/*
 * Writes a one-screen JSON configuration to the temporary folder and points Qt's platform variable
 * at it; an empty result means the variable was left alone.
 */
#include "OffscreenScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString useOffscreenScreen(QSize size)
{
    // An unset variable counts as offscreen; a value such as "xcb" returns early.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("offscreen"))
        return {};
    // One file per run: tests run side by side.
    const QString path = QDir::temp().filePath(
        QStringLiteral("fs-offscreen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": "
                              "\"Screen\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    // Closing flushes the buffered JSON, so it is on disk before the variable names it.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    return path;
}
