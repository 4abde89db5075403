/*
 * Checks how a window's state, position and size go to the registry and come back through
 * SaveFormSettings and GetFormSettings. Tests either seed values with store or save a window, then
 * apply them to a fresh one from designedWindow and compare pixels. Registry values are text in
 * twips under a key ending in the window's object name, so the widget and the helpers must use the
 * same name. Each test runs in its own TestEnvironment. The screen is fixed at 1024x768 and 96
 * dpi, on which the literal twip and pixel numbers rely.
 */
#include "ModalWindow.h"
#include "OffscreenScreen.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "foundation/ui/FormSettings.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>

namespace
{

// Serves as both the widget's object name and the last part of its registry key. If the two
// differed, stored and store would look at a key the window does not use.
const QString kWindow = QStringLiteral("frmView");

QString windowKey()
{
    return AppRegistryBase() + QStringLiteral("\\") + kWindow;
}

// The default "<missing>" keeps a value that was not written apart from one stored as an empty
// string.
QString stored(const QString& name, const QString& dflt = QStringLiteral("<missing>"))
{
    return clsRegistry().GetSetting(HKEY_CURRENT_USER, windowKey(), name, dflt);
}

// Takes plain text, so a test can seed values that saving would not produce, such as "tall" or
// "4500.4".
void store(const QString& name, const QString& value)
{
    QVERIFY(clsRegistry().SaveSetting(HKEY_CURRENT_USER, windowKey(), name, value));
}

double twipsPerPixelX()
{
    // There are 1440 twips to an inch, so 96 dots per inch gives 1440 / 96 = 15 twips a pixel. The
    // two axes are kept apart because a screen may report different densities.
    return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}
double twipsPerPixelY()
{
    return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// In twips this placement is Left 1500, Top 750, Width 6000 and Height 4500. Tests that expect
// nothing to be applied look for these same pixels again. The window is returned unshown, as
// GetFormSettings is meant to run before the first show.
std::unique_ptr<QWidget> designedWindow()
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(kWindow);
    w->move(100, 50);
    w->resize(400, 300);
    return w;
}

// The frame of a window, once shown, lies whole in the screen's available area.
bool wholeOnScreen(const QWidget& w)
{
    return QGuiApplication::primaryScreen()->availableGeometry().contains(w.frameGeometry());
}

} // namespace

class tst_FormSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so values stored by one row cannot reach
    // the next. The _data functions run outside it and must not use env.
    void init() { env = std::make_unique<TestEnvironment>(false); }
    void cleanup() { env.reset(); }

    void offscreenIsFifteenTwipsPerPixel();
    void firstRunKeepsDesignedPlacement();
    void saveWritesTwips();
    void roundTrip();
    void maximizedIgnoresPosition();
    void otherStatesRestoreNormalPlacement_data();
    void otherStatesRestoreNormalPlacement();
    void defaultSizeFitsTheScreen();
    void placementOffEveryScreenComesBack_data();
    void placementOffEveryScreenComesBack();
    void reachablePlacementStays();
    void badNumberStopsAtThatValue();
    void savingMaximizedWritesPlacement();
    void savingMinimized();
    void storedSizeLargerThanTheScreenIsShrunk_data();
    void storedSizeLargerThanTheScreenIsShrunk();
    void dialogNeverPlacedIsCentredOverItsParent_data();
    void dialogNeverPlacedIsCentredOverItsParent();

private:
    std::unique_ptr<TestEnvironment> env;
};

// Guards the literal numbers of the other tests: with any other density, 1500 would no longer mean
// 100 pixels.
void tst_FormSettings::offscreenIsFifteenTwipsPerPixel()
{
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    QCOMPARE(twipsPerPixelX(), 15.0);
    QCOMPARE(twipsPerPixelY(), 15.0);
}

void tst_FormSettings::firstRunKeepsDesignedPlacement()
{
    auto w = designedWindow();
    GetFormSettings(*w);
    QCOMPARE(w->pos(), QPoint(100, 50));
    QCOMPARE(w->size(), QSize(400, 300));
    QCOMPARE(w->windowState(), Qt::WindowNoState);
    // Reading writes nothing.
    QVERIFY(clsRegistry().GetAllKeys(HKEY_CURRENT_USER, AppRegistryBase()).isEmpty());
}

void tst_FormSettings::saveWritesTwips()
{
    auto w = designedWindow();
    SaveFormSettings(*w);
    QCOMPARE(stored(QStringLiteral("WindowState")), QStringLiteral("NORMAL"));
    // At 15 twips a pixel the four values are 750, 1500, 4500 and 6000, stored as whole numbers in
    // text.
    QCOMPARE(stored(QStringLiteral("Top")), QString::number(qRound(50 * twipsPerPixelY())));
    QCOMPARE(stored(QStringLiteral("Left")), QString::number(qRound(100 * twipsPerPixelX())));
    QCOMPARE(stored(QStringLiteral("Height")), QString::number(qRound(300 * twipsPerPixelY())));
    QCOMPARE(stored(QStringLiteral("Width")), QString::number(qRound(400 * twipsPerPixelX())));
}

void tst_FormSettings::roundTrip()
{
    store(QStringLiteral("WindowState"), QStringLiteral("NORMAL"));
    store(QStringLiteral("Top"), QStringLiteral("1500"));
    store(QStringLiteral("Left"), QStringLiteral("3000"));
    // A fraction is accepted and rounded to a pixel: 4500.4 / 15 is 300.03, which gives a height
    // of 300. The others are 1500 / 15 = 100 down, 3000 / 15 = 200 across and 7500 / 15 = 500
    // wide.
    store(QStringLiteral("Height"), QStringLiteral("4500.4"));
    store(QStringLiteral("Width"), QStringLiteral("7500"));
    auto w = designedWindow();
    GetFormSettings(*w);
    QCOMPARE(w->pos(), QPoint(200, 100));
    QCOMPARE(w->size(), QSize(500, 300));
    QCOMPARE(w->windowState(), Qt::WindowNoState);

    // The second half uses new numbers and a second window, so the result can only have come
    // through the registry.
    w->move(10, 20);
    w->resize(320, 240);
    SaveFormSettings(*w);
    auto again = designedWindow();
    GetFormSettings(*again);
    QCOMPARE(again->pos(), QPoint(10, 20));
    QCOMPARE(again->size(), QSize(320, 240));
}

void tst_FormSettings::maximizedIgnoresPosition()
{
    ScriptedBoxes boxes; // a box here would mean the position was read
    store(QStringLiteral("WindowState"), QStringLiteral("MAXIMIZED"));
    store(QStringLiteral("Top"), QStringLiteral("not a number"));
    // 15 twips is one pixel, so the designed size found at the end shows that Width was skipped,
    // as was the Top that is no number.
    store(QStringLiteral("Width"), QStringLiteral("15"));
    auto w = designedWindow();
    GetFormSettings(*w);
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(!(w->windowState() & Qt::WindowMinimized));
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(w->normalGeometry().size(), QSize(400, 300));
}

void tst_FormSettings::otherStatesRestoreNormalPlacement_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("lower case normal") << "normal";
    QTest::newRow("minimized") << "MINIMIZED";
    // Only the exact text "MAXIMIZED" maximises the window; this spelling, like the empty and the
    // padded ones, falls back to the normal placement.
    QTest::newRow("mixed case maximized") << "Maximized";
    QTest::newRow("empty") << "";
    QTest::newRow("blank around") << " NORMAL";
}

// A window closed while minimised must not come back minimised (behind a modal window it looks
// like a program that hangs): it opens at the placement it had before it was minimised.
void tst_FormSettings::otherStatesRestoreNormalPlacement()
{
    QFETCH(QString, state);
    ScriptedBoxes boxes;
    store(QStringLiteral("WindowState"), state);
    store(QStringLiteral("Top"), QStringLiteral("1500"));
    store(QStringLiteral("Left"), QStringLiteral("3000"));
    store(QStringLiteral("Height"), QStringLiteral("3000"));
    store(QStringLiteral("Width"), QStringLiteral("6000"));
    auto w = designedWindow();
    GetFormSettings(*w);
    QCOMPARE(w->windowState(), Qt::WindowNoState);
    QCOMPARE(w->pos(), QPoint(200, 100));
    QCOMPARE(w->size(), QSize(400, 200));
    QCOMPARE(boxes.count(), 0);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(!w->isMinimized());
}

void tst_FormSettings::defaultSizeFitsTheScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto w = designedWindow();
    w->move(area.topLeft() + QPoint(100, 50));
    // Nothing is stored, so the designed size itself has to be cut down: on a 1024x768 area this
    // asks for 1324x1068.
    w->resize(area.width() + 300, area.height() + 300); // as designed for a larger screen
    GetFormSettings(*w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(wholeOnScreen(*w));
}

void tst_FormSettings::placementOffEveryScreenComesBack_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    // At 15 twips a pixel this is 3000 pixels across, far past a screen 1024 wide. The next two
    // rows lie 2000 pixels to the left and about 1333 above.
    QTest::newRow("monitor on the right removed") << "45000"
                                                  << "1500";
    QTest::newRow("monitor on the left removed") << "-30000"
                                                 << "1500";
    QTest::newRow("monitor above removed") << "1500"
                                           << "-20000";
    // -5850 is -390 pixels, so a window 400 wide would show only 10 of them. Overlapping the
    // screen is therefore not enough to leave a window where it is.
    QTest::newRow("only a sliver left on screen") << "-5850"
                                                  << "1500";
}

void tst_FormSettings::placementOffEveryScreenComesBack()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    store(QStringLiteral("WindowState"), QStringLiteral("NORMAL"));
    store(QStringLiteral("Left"), left);
    store(QStringLiteral("Top"), top);
    store(QStringLiteral("Width"), QStringLiteral("6000"));
    store(QStringLiteral("Height"), QStringLiteral("4500"));
    auto w = designedWindow();
    GetFormSettings(*w);
    // 400x300 fits the screen, so only the position may change.
    QCOMPARE(w->size(), QSize(400, 300));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(wholeOnScreen(*w));
}

void tst_FormSettings::reachablePlacementStays()
{
    // Half off the right edge is where the user put it; it can still be reached.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last pixel inside, 1023 on this screen, so Left is 823 pixels or 12345
    // twips. Of the window's 400 pixels, 201 remain visible, enough for it to stay put.
    store(QStringLiteral("Left"), QString::number(qRound((area.right() - 200) * twipsPerPixelX())));
    store(QStringLiteral("Top"), QStringLiteral("1500"));
    store(QStringLiteral("Width"), QStringLiteral("6000"));
    store(QStringLiteral("Height"), QStringLiteral("4500"));
    auto w = designedWindow();
    GetFormSettings(*w);
    QCOMPARE(w->pos(), QPoint(area.right() - 200, 100));
    QCOMPARE(w->size(), QSize(400, 300));
}

void tst_FormSettings::badNumberStopsAtThatValue()
{
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    store(QStringLiteral("Top"), QStringLiteral("1500"));
    store(QStringLiteral("Left"), QStringLiteral("3000"));
    // Top and Left are read and applied before Height fails, and Width comes after it. So the
    // position becomes 200,100 while the size stays 400x300, although Width holds a good value for
    // 500 pixels.
    store(QStringLiteral("Height"), QStringLiteral("tall"));
    store(QStringLiteral("Width"), QStringLiteral("7500"));
    auto w = designedWindow();
    GetFormSettings(*w); // no WindowState stored: "NORMAL"
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Global.GetFormSettings"));
    QCOMPARE(boxes.last().text, QStringLiteral("Global.GetFormSettings\r\n13-Type mismatch"));
    QCOMPARE(w->pos(), QPoint(200, 100));
    QCOMPARE(w->size(), QSize(400, 300));
}

void tst_FormSettings::savingMaximizedWritesPlacement()
{
    auto w = designedWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->setWindowState(Qt::WindowMaximized);
    // The change of state may arrive through the event loop, so wait for it before saving.
    QTRY_VERIFY(w->isMaximized());
    SaveFormSettings(*w);
    QCOMPARE(stored(QStringLiteral("WindowState")), QStringLiteral("MAXIMIZED"));
    // The placement written is the one the window returns to when it is restored.
    QCOMPARE(stored(QStringLiteral("Top")), QString::number(qRound(50 * twipsPerPixelY())));
    QCOMPARE(stored(QStringLiteral("Left")), QString::number(qRound(100 * twipsPerPixelX())));
    QCOMPARE(stored(QStringLiteral("Height")), QString::number(qRound(300 * twipsPerPixelY())));
    QCOMPARE(stored(QStringLiteral("Width")), QString::number(qRound(400 * twipsPerPixelX())));

    auto next = designedWindow();
    // Starts at a different place from the saved one, with the maximised state as the thing that
    // must come back.
    next->move(0, 0);
    GetFormSettings(*next);
    QVERIFY(next->windowState() & Qt::WindowMaximized);
}

void tst_FormSettings::savingMinimized()
{
    auto w = designedWindow();
    w->setWindowState(Qt::WindowMinimized);
    SaveFormSettings(*w);
    QCOMPARE(stored(QStringLiteral("WindowState")), QStringLiteral("MINIMIZED"));
    // The state is saved as it is, with the designed width of 6000 twips beside it. Reading is
    // where "MINIMIZED" turns into a normal window.
    QCOMPARE(stored(QStringLiteral("Width")), QString::number(qRound(400 * twipsPerPixelX())));
}

// A placement stored on a larger screen, read on a 1024x768 one: the window shrinks to the
// screen and stays whole on it, near where it was.
void tst_FormSettings::storedSizeLargerThanTheScreenIsShrunk_data()
{
    QTest::addColumn<QRect>("stored"); // in pixels
    QTest::newRow("1100x900 near the corner") << QRect(50, 40, 1100, 900);
    QTest::newRow("1100x900 at the right") << QRect(600, 300, 1100, 900);
    QTest::newRow("too wide only") << QRect(20, 100, 1300, 500);
    QTest::newRow("too high only") << QRect(300, 10, 500, 800);
}

void tst_FormSettings::storedSizeLargerThanTheScreenIsShrunk()
{
    // The fetched rectangle hides the helper function of the same name, so registry values cannot
    // be read through stored() in this test.
    QFETCH(QRect, stored);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The rows are too large only for this screen size; on a larger one they would test nothing.
    QCOMPARE(area.size(), QSize(1024, 768));
    store(QStringLiteral("WindowState"), QStringLiteral("NORMAL"));
    // The first row becomes Left 750, Top 600, Width 16500 and Height 13500.
    store(QStringLiteral("Left"), QString::number(stored.left() * 15));
    store(QStringLiteral("Top"), QString::number(stored.top() * 15));
    store(QStringLiteral("Width"), QString::number(stored.width() * 15));
    store(QStringLiteral("Height"), QString::number(stored.height() * 15));
    auto w = designedWindow();
    GetFormSettings(*w);
    QVERIFY(w->width() <= area.width());
    QVERIFY(w->height() <= area.height());
    // A side that fits keeps its stored length.
    if (stored.width() <= area.width() - 100)
        QCOMPARE(w->width(), stored.width());
    // Holds only for lengths up to 668, leaving out those close to the screen's height. The row
    // 500 high must keep its height, while the rows 800 and 900 high may shrink. The width test
    // above works the same way, with 924.
    if (stored.height() <= area.height() - 100)
        QCOMPARE(w->height(), stored.height());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(wholeOnScreen(*w));
}

void tst_FormSettings::dialogNeverPlacedIsCentredOverItsParent_data()
{
    QTest::addColumn<QRect>("parent");
    // The parents are centred near 360,305 and 680,425, each over 200 pixels in all from the
    // screen's centre at 512,384. A dialog centred on the screen would fail both rows.
    QTest::newRow("parent left of the centre") << QRect(60, 80, 600, 450);
    QTest::newRow("parent at the right") << QRect(380, 200, 600, 450);
}

// The report windows, the compass dialogs, the room editor and the about box read their
// placement before they show: one never placed opens centred over the main window.
void tst_FormSettings::dialogNeverPlacedIsCentredOverItsParent()
{
    QFETCH(QRect, parent);
    QWidget main;
    main.setObjectName(kWindow);
    main.setGeometry(parent);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QDialog dialog(&main);
    // Nothing is stored under this name, which makes the dialog one that was never placed.
    dialog.setObjectName(QStringLiteral("frmAbout"));
    dialog.resize(300, 200);
    GetFormSettings(dialog);
    QPoint centre;
    // exec blocks until the dialog closes, so the second function does the measuring while the
    // dialog is up. It must also close it, or exec would not return. The centre is copied out
    // first, and the dialog is measured only once exposed.
    QVERIFY(withModal([&] { dialog.exec(); },
                      [&](QWidget* m) {
                          QVERIFY(QTest::qWaitForWindowExposed(m));
                          centre = m->frameGeometry().center();
                          m->close();
                      }));
    const QPoint expected = main.frameGeometry().center();
    // Sums the horizontal and vertical differences; up to 4 pixels are allowed, for instance for
    // halves lost when a centre falls between two pixels.
    QVERIFY2((centre - expected).manhattanLength() <= 4,
             qPrintable(QStringLiteral("dialog centred at %1,%2, main window at %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// Fixes the screen at the size that the shrinking and off-screen rows count on.
FS_TEST_MAIN_ON_SCREEN(tst_FormSettings, 1024, 768)
#include "tst_formsettings.moc"
