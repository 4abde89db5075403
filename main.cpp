/*
 * Creates the Qt application and exits with RunProgram's result.
 */
#include "main_window/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Set before RunProgram: default-constructed QSettings derive their location from both names.
    QApplication::setApplicationName(QStringLiteral("Rozuv! Edid Orez"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo! Software"));
    return RunProgram(app);
}
