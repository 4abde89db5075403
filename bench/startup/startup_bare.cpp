// The yardstick: an empty main window, shown, then the program leaves as soon as its event loop
// has run once. With "--label" the window shows one line of text, so the font set-up that any
// window with text pays is part of the yardstick too.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rozuv! Edid Orez"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo! Software"));
    QMainWindow window;
    if (app.arguments().contains(QStringLiteral("--label")))
        window.setCentralWidget(new QLabel(QStringLiteral("Enter Your Name:"), &window));
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
