// Makes the README's pictures. It runs the program's own start on the data folder beside it (a
// small sample home, laid there by scripts/screenshots), then shows the floor plan, the whole-home
// room report and the Nine Ki chart as a user would open them, and saves each window as a PNG
// into the folder named on the command line.

#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "main_window/Startup.h"
#include "main_window/frmView.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/QtBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace
{

bool save(QWidget* w, const QString& file)
{
    const bool ok = w->grab().save(file);
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
    return ok;
}

// Lets the event loop run for `ms`, so a window finishes laying out and painting.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Triggers `action`, which opens a modal window, runs `prepare` on it (what a user would type
// and press before reading it), saves the window once it has painted and closes it. False when no
// window came up.
bool shootModal(QAction* action, const QString& file,
                const std::function<void(QWidget*)>& prepare = {})
{
    bool shot = false;
    QTimer poll;
    poll.setInterval(50);
    int shownFor = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (++shownFor < 15)
            return;
        poll.stop();
        if (prepare) {
            prepare(w);
            settle(500);
        }
        shot = save(w, file);
        w->close();
    });
    poll.start();
    action->trigger();
    return shot;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rozuv! Edid Orez"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo! Software"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: fs_screenshots OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    static platform::QtBoxes boxes;
    platform::setBoxHandler(&boxes);
    clsRegistry registry;
    registry.SaveSetting(HKEY_CURRENT_USER, StartUpKey(), LastProfileValue(), QStringLiteral("1"));
    registry.SaveSetting(HKEY_CURRENT_USER, StartUpKey(), LastLocationValue(), QStringLiteral("1"));

    Main();
    frmView* view = frmView::Current();
    if (!view)
        return 1;
    view->resize(1000, 700);
    settle(800);

    int failed = 0;
    auto find = [&](const char* name) { return view->findChild<QAction*>(QLatin1String(name)); };
    QAction* locations = find("tlbNavigation_LOCATION");
    QAction* rooms = find("mnuAdviceRooms");
    QAction* nineKi = find("mnuAdviceNineKi");
    if (!locations || !rooms || !nineKi)
        return 1;

    locations->trigger();
    settle(500);
    // The upper floor, with the rooms of the ground floor drawn faintly behind its own.
    if (auto* floors = view->findChild<platform::ItemDataComboBox*>(QStringLiteral("cboFloors")))
        floors->setListIndex(floors->count() - 1);
    settle(800);
    failed += !save(view, out.filePath(QStringLiteral("main-window.png")));
    failed += !shootModal(rooms, out.filePath(QStringLiteral("room-report.png")));
    failed += !shootModal(nineKi, out.filePath(QStringLiteral("nine-ki.png")), [](QWidget* w) {
        auto* date = w->findChild<QLineEdit*>(QStringLiteral("txtMoveDate"));
        auto* advise = w->findChild<QPushButton*>(QStringLiteral("cmdAdvise"));
        if (!date || !advise)
            return;
        date->setText(QLocale().toString(QDate(2027, 3, 1), QLocale::ShortFormat));
        advise->click();
    });

    view->close();
    delete frmView::Current();
    ReleaseCurrentRecords();
    platform::setBoxHandler(nullptr);
    return failed ? 1 : 0;
}
