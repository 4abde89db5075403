#include "Startup.h"

#include "frmView.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "home/cLocation.h"
#include "platform/QtBoxes.h"
#include "profile/cProfile.h"

#include <QApplication>
#include <QTimer>

void Main()
{
    GuardedVoid(QStringLiteral("Global.Main"), [&] {
        InstallMainWindowHooks();
        PI = 314159265359.0 / 100000000000.0;
        DecimalSeparator = GetRegionalSetting(22);

        QString lastLocation;
        QString lastProfile;
        {
            clsRegistry registry;
            lastLocation = registry.GetSetting(HKEY_CURRENT_USER, StartUpKey(), LastLocationValue(),
                                               QStringLiteral("0"));
            if (!CurrentLocation)
                CurrentLocation = new cLocation();
            CurrentLocation->LoadLocations();
            CurrentLocation->LoadFloors();
            // Rooms.xml waits for the location pane's first showing or a window that needs the
            // rooms: the first screen shows none of them.
            if (!lastLocation.isEmpty())
                CurrentLocation->GetLocation(lastLocation);

            lastProfile = registry.GetSetting(HKEY_CURRENT_USER, StartUpKey(), LastProfileValue(),
                                              QStringLiteral("0"));
            // A new profile has just read Profiles.xml; one kept from before reads it again.
            if (!CurrentProfile)
                CurrentProfile = new cProfile();
            else
                CurrentProfile->LoadProfiles();
            if (!lastProfile.isEmpty())
                CurrentProfile->GetProfile(lastProfile);
        }
        frmView::Instance().show();
    });
}

void ReleaseCurrentRecords()
{
    delete CurrentProfile;
    CurrentProfile = nullptr;
    delete CurrentLocation;
    CurrentLocation = nullptr;
}

int RunProgram(QApplication& app)
{
    static platform::QtBoxes boxes;
    platform::setBoxHandler(&boxes);
    Main();
    frmView* view = frmView::Current();
    int result = 1;
    if (view) {
        // A headless start check: open the window, then leave on our own.
        if (app.arguments().contains(QStringLiteral("--smoke-test")))
            QTimer::singleShot(1500, view, &QWidget::close);
        result = app.exec();
    }
    delete frmView::Current();
    ReleaseCurrentRecords();
    platform::setBoxHandler(nullptr);
    return result;
}
