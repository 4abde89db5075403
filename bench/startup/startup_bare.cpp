// The yardstick: an empty main window, shown, then the program leaves as soon as its event loop
// has run once. With "--label" the window shows one line of text, so the font set-up that any
// window with text pays is part of the yardstick too. With "--frame" it is a main window of the
// program's kind: a menu bar, a tool bar, a status bar, a label, a combo box and a line edit.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

void buildFrame(QMainWindow& window)
{
    for (const char* menu : {"&File", "&Profiles", "&Advice", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Entry"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Navigation"));
    tools->addAction(QStringLiteral("Profiles"));
    tools->addAction(QStringLiteral("Locations"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* body = new QWidget(&window);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(new QLabel(QStringLiteral("Enter Your Name:"), body));
    auto* combo = new QComboBox(body);
    combo->setEditable(true);
    combo->addItem(QStringLiteral("Person 1"));
    layout->addWidget(combo);
    layout->addWidget(new QLineEdit(QStringLiteral("3/15/1984"), body));
    layout->addStretch(1);
    window.setCentralWidget(body);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rozuv! Edid Orez"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo! Software"));
    QMainWindow window;
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--frame")))
        buildFrame(window);
    else if (args.contains(QStringLiteral("--label")))
        window.setCentralWidget(new QLabel(QStringLiteral("Enter Your Name:"), &window));
    window.resize(800, 600);
    window.show();
    // Left as the program's start is left: the window still open (quit() would close it first).
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
