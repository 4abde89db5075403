#include "Startup.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "platform/QtBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

int RunProgram(QApplication& app)
{
    static platform::QtBoxes boxes;
    platform::setBoxHandler(&boxes);
    PI = 314159265359.0 / 100000000000.0;
    DecimalSeparator = GetRegionalSetting(22);

    QLabel placeholder(QStringLiteral("Feng shui advisor"));
    placeholder.setObjectName(QStringLiteral("frmPlaceholder"));
    placeholder.resize(400, 200);
    placeholder.show();
    // A headless start check: open the first window, then leave on our own.
    if (app.arguments().contains(QStringLiteral("--smoke-test")))
        QTimer::singleShot(1500, &app, &QApplication::quit);
    return app.exec();
}
