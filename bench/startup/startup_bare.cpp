// The yardstick: an empty main window, shown, then the program leaves as soon as its event loop
// has run once.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rozuv! Edid Orez"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo! Software"));
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
