// The program's own start on the data folder given as the first argument: Main() shows the main
// window with the last profile and home, then the program leaves as soon as its event loop has
// run once, its window still open. A second argument names a PNG file the shown window is saved
// to. With "--close" it leaves by closing the main window, as File, Exit does, so the run ends
// with the window's placement saved as the program's own run does.

#include "main_window/Startup.h"
#include "main_window/frmView.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/QtBoxes.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rozuv! Edid Orez"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo! Software"));
    QStringList args = app.arguments().mid(1);
    const bool closeWindow = args.removeAll(QStringLiteral("--close")) > 0;
    if (!args.isEmpty())
        platform::setAppPathForTesting(args.first());
    platform::QtBoxes boxes;
    platform::setBoxHandler(&boxes);
    Main();
    // With a second argument the shown window is also saved as a PNG picture, to look at.
    const QString picture = args.size() > 1 ? args.at(1) : QString();
    QTimer::singleShot(0, &app, [&] {
        if (!picture.isEmpty() && frmView::Current())
            frmView::Current()->grab().save(picture);
        // exit(), not quit(): quit() closes every window first, before the first painting, and
        // saves the window's placement on every run; only "--close" ends as a user's run does,
        // after the window has been painted once.
        if (!closeWindow || !frmView::Current()) {
            QCoreApplication::exit(0);
            return;
        }
        QTimer::singleShot(0, &app, [] {
            frmView::Current()->close();
            QCoreApplication::exit(0);
        });
    });
    const int result = frmView::Current() ? app.exec() : 1;
    delete frmView::Current();
    ReleaseCurrentRecords();
    platform::setBoxHandler(nullptr);
    return result;
}
