// The Set Direction and Room Directions dialogs driven like a user: opening, clicking North,
// OK and Cancel, the read-out, resizing, printing and placement.

#include "CompassFixture.h"
#include "PdfTitle.h"
#include "compass/ui/frmRoomDirection.h"
#include "compass/ui/frmSetDirection.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"
#include "platform/MessageBoxes.h"
#include "platform/drawing/DrawSurface.h"
#include "platform/drawing/ui/PictureBox.h"
#include "platform/drawing/ui/PrinterSurface.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{

// Runs `action` on the modal window once it shows (polled; never a fixed sleep). The flag turns
// true when the action ran; polling ends after a few seconds without a modal window.

std::shared_ptr<bool> whenModal(std::function<void(QWidget*)> action)
{
    // The flag is shared because the caller reads it after the dialog has closed, while the
    // callback holds its own copy. Either side may end first, for instance when a failed check
    // leaves the test early.
    auto ran = std::make_shared<bool>(false);
    // The dialog call that follows blocks the test in a nested event loop, so the action has to be
    // armed beforehand. The timer belongs to the application and keeps ticking inside that loop.
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    // The timer is also the context object, so the connection and its captured copies go away with
    // it.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action, ran] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < 5000)
            return;
        // Stopping comes before the action because the action may itself run events, as the QTRY
        // checks do. A further tick would then read the deleted clock and start the action a
        // second time.
        timer->stop();
        // The timer is still emitting its signal here, and deleting it at once would destroy the
        // closure that is running. deleteLater waits until control is back in an event loop.
        timer->deleteLater();
        delete clock;
        // Giving up leaves the flag false, so the caller's check on *ran reports a dialog that
        // never opened.
        if (!modal)
            return;
        *ran = true;
        // The flag is already set, so a check that fails inside the action counts as a failure of
        // its own and not as an action that never ran.
        action(modal);
        // A failed check inside the action returns early: the window must not stay open.
        if (modal->isVisible())
            modal->close();
    });
    timer->start();
    return ran;
}

// Saves what the window shows when FS_COMPASS_SHOTS names a folder (for looking at it).
void shot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("FS_COMPASS_SHOTS");
    if (folder.isEmpty())
        return;
    // mkpath also creates missing parent folders and succeeds when the folder is already there.
    // Saving alone would fail without it.
    QDir().mkpath(folder);
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A click on the plan at the user point (x, y).
void clickPlan(QWidget* dialog, double x, double y)
{
    // A failed check here leaves only this helper, not the action that called it.
    auto* pic = dialog->findChild<platform::PictureBox*>(QStringLiteral("picFloorPlan"));
    QVERIFY(pic);
    // toPoint rounds to a whole pixel, so the North that results can be slightly off the bearing
    // of (x, y). Tests that need an exact value call picFloorPlan_MouseUp with plan coordinates
    // instead.
    QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, pic->toWidget(x, y).toPoint());
}

void press(QWidget* dialog, const char* name)
{
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(b);
    // click() works without keyboard focus or pointer position, so the order of focus does not
    // matter to tests that use this helper.
    b->click();
}

platform::PictureBox* picOf(QWidget* dialog)
{
    return dialog->findChild<platform::PictureBox*>(QStringLiteral("picFloorPlan"));
}

// Gives the first text item that matches exactly, or null. The pointer refers to an entry of the
// surface's own list, so fetch it again after anything that may redraw.
const platform::DrawItem* textItem(const platform::DrawSurface& s, const QString& text)
{
    for (const platform::DrawItem& i : s.items())
        if (i.kind == platform::DrawItem::Kind::Text && i.text == text)
            return &i;
    return nullptr;
}

// Puts a folder where the store's file was. A folder cannot be opened for writing or read as a
// document, so both the next save and the next load fail.
void blockFile(const TestEnvironment& env, const QString& name)
{
    QFile::remove(env.file(name));
    QDir(env.folder()).mkdir(name);
}

QStringList titles(ScriptedBoxes& boxes)
{
    QStringList out;
    // Each box becomes "title: message". Section 1 drops everything up to the first line break of
    // the text, so only what follows it is compared.
    for (const ShownBox& b : boxes.take())
        out << b.title + QStringLiteral(": ") + b.text.section(QStringLiteral("\r\n"), 1);
    return out;
}

// Printing goes to a PDF file for the test's duration.
class PdfPrinter
{
public:
    PdfPrinter()
    {
        const QString file = m_dir.filePath(QStringLiteral("print.pdf"));
        m_file = file;
        // The factory captures the path by value, so it does not depend on this object. Every
        // print made through it goes to the same path, hence the need to take the pages after each
        // one.
        platform::PrinterSurface::setPrinterFactory([file] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return printer;
        });
    }
    // The factory is global and would outlive the test. It is cleared in the destructor body,
    // before the member m_dir removes the folder that the path points into.
    ~PdfPrinter() { platform::PrinterSurface::setPrinterFactory({}); }
    QString lastTitle; // the document name of the last file taken
    // Pages printed, and the file removed for the next print.
    int takePages()
    {
        // The title has to be read first, because the file is removed further down.
        lastTitle = pdfTitle(m_file);
        QFile f(m_file);
        // With no file there was no print, which counts as 0 pages and is left for the caller to
        // compare.
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray pdf = f.readAll();
        f.close();
        // Kept copies are numbered print1.pdf, print2.pdf and so on, since QFile::copy does not
        // overwrite an existing file.
        const QString folder = qEnvironmentVariable("FS_COMPASS_SHOTS");
        if (!folder.isEmpty())
            QFile::copy(m_file, folder + QStringLiteral("/print%1.pdf").arg(++m_printed));
        QFile::remove(m_file);
        // The character after "/Page" is part of the search, so the page tree's "/Type /Pages"
        // entry is not counted as a page. The four variants cover the delimiters that may follow
        // the name.
        return int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) +
               int(pdf.count("/Type /Page ")) + int(pdf.count("/Type /Page>"));
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    int m_printed = 0;
};

// Keys as the keyboard sends them: through the window system to the window with the focus.
// `script` is a list of "Key" or "Shift+Key" words with a repeat count ("Right*3").
void typeKeys(QWidget* dialog, const QString& script)
{
    // The native window exists only once the dialog has been created on the platform, so this must
    // run from a whenModal action.
    QWindow* window = dialog->windowHandle();
    QVERIFY(window);
    for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "Shift+Right*6" splits at the star into the name "Shift+Right" and the count 6. Then the
        // prefix of 6 characters is cut off, leaving "Right" with the Shift modifier. Without a
        // star the count is 1.
        QString name = word.section(QLatin1Char('*'), 0, 0);
        const int times =
            word.contains(QLatin1Char('*')) ? word.section(QLatin1Char('*'), 1).toInt() : 1;
        Qt::KeyboardModifiers mods;
        if (name.startsWith(QStringLiteral("Shift+"))) {
            mods = Qt::ShiftModifier;
            name = name.mid(6);
        }
        // "Enter" stands for the main Return key, not the keypad's Key_Enter.
        static const QHash<QString, Qt::Key> keys{
            {QStringLiteral("Right"), Qt::Key_Right},  {QStringLiteral("Left"), Qt::Key_Left},
            {QStringLiteral("Up"), Qt::Key_Up},        {QStringLiteral("Down"), Qt::Key_Down},
            {QStringLiteral("Tab"), Qt::Key_Tab},      {QStringLiteral("Space"), Qt::Key_Space},
            {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Escape"), Qt::Key_Escape},
        };
        // A misspelt word fails here by name. Otherwise keys.value would give a default key and
        // the script would go wrong silently.
        QVERIFY2(keys.contains(name), qPrintable(name));
        // A key such as Escape or Enter can close the dialog, and the remaining repeats must not
        // be sent to a closed window.
        for (int i = 0; i < times && dialog->isVisible(); ++i)
            QTest::keyClick(window, keys.value(name), mods);
    }
}

// Joins the stored sector numbers of rooms 1 to 3, the rooms of the home under test: with North at
// 90 this gives "214". Room 4 belongs to another home and is left out.
QString sectorsOnDisk(CompassHome& h)
{
    return h.onDisk(1, "RELATIVEDIRECTION") + h.onDisk(2, "RELATIVEDIRECTION") +
           h.onDisk(3, "RELATIVEDIRECTION");
}

} // namespace

// Tests that open a dialog arm whenModal first, make the blocking dialog call next and check *ran
// last. Without that last check, the checks inside an action that never ran would be skipped
// unnoticed.
class tst_CompassDialogs : public QObject
{
    Q_OBJECT
private slots:
    void setDirectionOkStoresNorthAndSectors();
    void setDirectionCancelPutsBack();
    void roomDirectionShowsRoom();
    void okWithoutClickSavesTheDrawing();
    void closeBoxIsCancel();
    void readOut();
    void pointerInNonSquareWindow();
    void resizeClassifiesAgain();
    void printsToPrinter();
    void noPrinter_data();
    void noPrinter();
    void homeWithoutRooms();
    void errorPutsNorthBack();
    void failedStoreReturnsFalse_data();
    void failedStoreReturnsFalse();
    void roomDirectionReadsSavedRoom();
    void placementKept();
    void enterPressesDefault();
    void keptWheelShowsTheNewNorth();
    void arrowKeysActAsAClick_data();
    void arrowKeysActAsAClick();
    void keyboardCancelStoresNothing_data();
    void keyboardCancelStoresNothing();
    void planIsInTheTabOrder();
};

void tst_CompassDialogs::setDirectionOkStoresNorthAndSectors()
{
    CompassHome h;
    auto ran = whenModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("frmSetDirection"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Set Direction"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("vsTop"))->text(),
                 QStringLiteral("Test House"));
        shot(w, QStringLiteral("setdirection_open"));
        // Straight right of the centre: North lies at bearing 90.
        static_cast<frmSetDirection*>(w)->picFloorPlan_MouseUp(1, 0, 100, 0);
        shot(w, QStringLiteral("setdirection_clicked"));
        press(w, "cmdOK");
    });
    QVERIFY(frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.boxes.count(), 0);
    // Exactly 90, because the handler received the plan point (100, 0) directly and no pixel
    // rounding took part.
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), QStringLiteral("90"));
    // The home's centre is (150, 150). Room 1 has its centre at (100, 50), so it is seen at (-50,
    // -100), bearing about 333.4. With North at 90 that lies in the sector from 284.99 to 345,
    // which is number 2.
    QCOMPARE(h.onDisk(1, "RELATIVEDIRECTION"), QStringLiteral("2"));
    // Room 2 lies straight right of the centre at bearing 90, inside the North sector from 75 to
    // 105.
    QCOMPARE(h.onDisk(2, "RELATIVEDIRECTION"), QStringLiteral("1"));
    // Room 3 is at bearing 225, in the sector from 194.99 to 255, number 4. It is on floor 2 and
    // still gets its sector.
    QCOMPARE(h.onDisk(3, "RELATIVEDIRECTION"), QStringLiteral("4"));
    // Room 4 is in another home, so it keeps the value it started with.
    QCOMPARE(h.onDisk(4, "RELATIVEDIRECTION"), QStringLiteral("5"));
}

void tst_CompassDialogs::setDirectionCancelPutsBack()
{
    // Three different non-zero values, so that a field reset to zero or restored from the wrong
    // one shows up.
    CompassHome h(exampleRooms(), QStringLiteral("12.5"), QStringLiteral("3"),
                  QStringLiteral("-7"));
    // Two clicks, so Cancel must go back to the values from before the dialog opened and not
    // merely undo the last click.
    auto ran = whenModal([](QWidget* w) {
        clickPlan(w, 100, 0);
        clickPlan(w, 0, 100);
        press(w, "cmdCancel");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.home().NORTHOFFSET, 12.5);
    QCOMPARE(h.home().LABLEX, 3.0);
    QCOMPARE(h.home().LABLEY, -7.0);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), QStringLiteral("12.5"));
}

void tst_CompassDialogs::roomDirectionShowsRoom()
{
    CompassHome h(exampleRooms(), QStringLiteral("37.3"), QStringLiteral("60"),
                  QStringLiteral("-120"));
    // Comparing the whole file as bytes also catches a save that rewrites the same values in
    // another form.
    const QByteArray before = h.env.read(QStringLiteral("Rooms.xml"));
    auto ran = whenModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("frmRoomDirection"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("vsTop"))->text(), QStringLiteral("Room B"));
        shot(w, QStringLiteral("roomdirection"));
        // The plan in this dialog is for reading only: a click on it must change neither North nor
        // the rooms.
        clickPlan(w, 50, 50);
        press(w, "cmdClose");
    });
    // The caption takes the name passed here, while the id 2 selects the room that is drawn.
    frmRoomDirection::ShowDirection(QStringLiteral("Room B"), 2);
    QVERIFY(*ran);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(h.env.read(QStringLiteral("Rooms.xml")), before);
    QCOMPARE(h.home().NORTHOFFSET, 37.3);
}

void tst_CompassDialogs::okWithoutClickSavesTheDrawing()
{
    // North never set: "N" on the top of the circle and the rooms classified with North up.
    CompassHome h;
    auto ran = whenModal([](QWidget* w) {
        const platform::DrawSurface& s = picOf(w)->surface();
        const platform::DrawItem* n = textItem(s, QStringLiteral("N"));
        QVERIFY(n);
        QCOMPARE(n->x1, 0.0);
        QCOMPARE(n->y1, -210.0); // ScaleTop -250 + 40, the top of the circle of radius 210
        press(w, "cmdOK");
    });
    QVERIFY(frmSetDirection::SetDirection());
    QVERIFY(*ran);
    // Drawing the wheel for a North of 0 works with 359.99 as a substitute. What OK stores must
    // still be the plain 0.
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), QStringLiteral("0"));
    // With North up the same bearings fall in other sectors: about 333.4 in 285 to 345 (6), 90 in
    // 75 to 105 (3) and 225 in 195 to 255 (2).
    QCOMPARE(h.onDisk(1, "RELATIVEDIRECTION"), QStringLiteral("6"));
    QCOMPARE(h.onDisk(2, "RELATIVEDIRECTION"), QStringLiteral("3"));
    QCOMPARE(h.onDisk(3, "RELATIVEDIRECTION"), QStringLiteral("2"));
}

void tst_CompassDialogs::closeBoxIsCancel()
{
    CompassHome h;
    const QByteArray rooms = h.env.read(QStringLiteral("Rooms.xml"));
    auto ran = whenModal([](QWidget* w) {
        static_cast<frmSetDirection*>(w)->picFloorPlan_MouseUp(1, 0, 0, 100);
        // A click changes the current home in memory at once, before OK. This is why every way of
        // leaving without OK has to put the old values back.
        QCOMPARE(CurrentLocation->NORTHOFFSET, 180.0);
        w->close();
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.home().NORTHOFFSET, 0.0);
    QCOMPARE(h.home().LABLEY, 0.0);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
    QCOMPARE(h.env.read(QStringLiteral("Rooms.xml")), rooms);
}

void tst_CompassDialogs::readOut()
{
    CompassHome h;
    // The handlers are called on forms built directly, without the modal calls, because only the
    // text they write is of interest.
    frmSetDirection w;
    w.picFloorPlan_MouseMove(0, 0, 0, -10);
    // Straight up reads 360 and not 0; GetAngle gives 0 just for the origin itself.
    QCOMPARE(w.lblCoord->text(), QStringLiteral("X = 0, Y = -10, Angle = 360"));
    w.picFloorPlan_MouseMove(0, 0, 12.5f, 0);
    QCOMPARE(w.lblCoord->text(), QStringLiteral("X = 12.5, Y = 0, Angle = 90"));
    // Single precision keeps 7 digits; the bearing up to 15.
    w.picFloorPlan_MouseMove(0, 0, 0.1f, 3);
    // The angle is 180 minus atan(0.1 / 3), about 178.0908. The last digits are left open, only
    // their number is checked.
    static const QRegularExpression digits(
        QStringLiteral("^X = 0\\.1, Y = 3, Angle = 178\\.0908\\d{7,8}$"));
    QVERIFY2(digits.match(w.lblCoord->text()).hasMatch(), qPrintable(w.lblCoord->text()));
    // The separator is a global, so it is put back before the comparison. A failed QCOMPARE
    // returns at once and would leave the comma for the tests that follow.
    const QString mark = DecimalSeparator;
    DecimalSeparator = QStringLiteral(",");
    w.picFloorPlan_MouseMove(0, 0, -2.25f, 0);
    DecimalSeparator = mark;
    // The separator applies inside the numbers, while the comma between the parts of the read-out
    // is fixed text.
    QCOMPARE(w.lblCoord->text(), QStringLiteral("X = -2,25, Y = 0, Angle = 270"));
    frmRoomDirection r;
    r.picFloorPlan_MouseMove(0, 0, 0, 4);
    QCOMPARE(r.lblCoord->text(), QStringLiteral("X = 0, Y = 4, Angle = 180"));
}

void tst_CompassDialogs::pointerInNonSquareWindow()
{
    // A window much wider than high: a real click lands North where the pointer is, the
    // wheel's centre is drawn where the plan's origin maps, and the bearing seen on the screen
    // from that centre is the stored one.
    CompassHome h;
    auto ran = whenModal([](QWidget* w) {
        w->resize(1100, 520);
        platform::PictureBox* pic = picOf(w);
        // The layout follows the resize through events, so the test waits until the plan really
        // has the new shape before it computes pixels from its size.
        QTRY_VERIFY(pic->width() > 2 * pic->height());
        // 150 pixels right and 90 up from the centre give a bearing of atan(150 / 90), about 59
        // degrees. A plan stretched differently in x and y would show another angle.
        const QPoint at(pic->width() / 2 + 150, pic->height() / 2 - 90);
        // The read-out is written by the mouse move, so the pointer has to travel to the spot
        // before the click.
        QTest::mouseMove(pic, at);
        QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, at);
        // The click point is kept in LABLEX and LABLEY in plan units. Mapping it back must give
        // the clicked pixel, which checks both directions of the mapping.
        const QPointF mark = pic->toWidget(CurrentLocation->LABLEX, CurrentLocation->LABLEY);
        QVERIFY(std::abs(mark.x() - at.x()) < 1e-3 && std::abs(mark.y() - at.y()) < 1e-3);
        const QPointF centre = pic->toWidget(0, 0);
        QCOMPARE(centre, QPointF(pic->width() / 2.0, pic->height() / 2.0));
        const QImage image = pic->render();
        // The filled red marker is drawn at the plan's origin, so its colour at this pixel proves
        // where the centre was painted.
        const QColor dot = image.pixelColor(centre.toPoint());
        QVERIFY(dot.red() > 200 && dot.green() < 60);
        // Taking x first and turning y round, since pixels count downwards, makes atan2 give a
        // bearing clockwise from straight up.
        const double screenBearing =
            std::atan2(at.x() - centre.x(), centre.y() - at.y()) * 180 / std::numbers::pi;
        QVERIFY(std::abs(screenBearing - CurrentLocation->NORTHOFFSET) < 1e-6);
        QVERIFY(screenBearing > 58 && screenBearing < 60);
        auto* coord = w->findChild<QLabel*>(QStringLiteral("lblCoord"));
        QVERIFY2(coord->text().endsWith(QStringLiteral(", Angle = ") +
                                        GeneralNumber(CurrentLocation->NORTHOFFSET)),
                 qPrintable(coord->text()));
        press(w, "cmdCancel");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
}

void tst_CompassDialogs::resizeClassifiesAgain()
{
    CompassHome h;
    auto ran = whenModal([&h](QWidget* w) {
        auto* dialog = static_cast<frmSetDirection*>(w);
        // The rooms document is not written while the dialog draws.
        QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
        // Classify works out the sectors in memory, in the order of the selection, so the front
        // entry is room 1. An empty optional would mean that no sector holds the room.
        QCOMPARE(dialog->plan.Classify().number.front(), std::optional<qint32>(6));
        dialog->picFloorPlan_MouseUp(1, 0, 100, 0);
        w->resize(w->width() + 80, w->height() + 40);
        // The unsaved click survives the resize: the wheel turned by 90 again.
        QTRY_COMPARE(dialog->plan.Sectors[0].StartAngle, 75.0);
        // The new number is already there in the drawing's own result, while the rooms document
        // checked below still holds the old "5".
        QCOMPARE(dialog->plan.Classify().number.front(), std::optional<qint32>(2));
        QVERIFY(textItem(picOf(w)->surface(), QStringLiteral("N")));
        // "N" stands at the clicked point, so x = 100 shows that the redraw used the unsaved
        // position. The item is looked up again because the resize has redrawn the surface.
        QCOMPARE(textItem(picOf(w)->surface(), QStringLiteral("N"))->x1, 100.0);
        QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
        press(w, "cmdOK");
    });
    QVERIFY(frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.onDisk(1, "RELATIVEDIRECTION"), QStringLiteral("2"));
}

void tst_CompassDialogs::printsToPrinter()
{
    CompassHome h;
    PdfPrinter printer;
    // -1 can never be a page count, so a print step that was skipped cannot pass for a result.
    int colourPages = -1;
    int greyPages = -1;
    auto ran = whenModal([&](QWidget* w) {
        auto* chk = w->findChild<QCheckBox*>(QStringLiteral("chkColor"));
        QVERIFY(chk->isChecked());
        QCOMPARE(chk->text(), QStringLiteral("Print Color"));
        // An unsaved click is what is printed.
        static_cast<frmSetDirection*>(w)->picFloorPlan_MouseUp(1, 0, 100, 0);
        press(w, "cmdPrint");
        // Taken before the second print, which writes to the same file.
        colourPages = printer.takePages();
        chk->setChecked(false);
        press(w, "cmdPrint");
        greyPages = printer.takePages();
        // The dialog is cancelled, so the pages came from the unsaved state and not from a stored
        // one.
        press(w, "cmdCancel");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(colourPages, 1);
    QCOMPARE(greyPages, 1);
    QCOMPARE(printer.lastTitle, QStringLiteral("Test House")); // the caption band's home

    auto shown = whenModal([&](QWidget* w) {
        press(w, "cmdPrint");
        colourPages = printer.takePages();
        press(w, "cmdClose");
    });
    frmRoomDirection::ShowDirection(QStringLiteral("B"), 2);
    QVERIFY(*shown);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(colourPages, 1);
    QCOMPARE(printer.lastTitle, QStringLiteral("B")); // the room's
}

void tst_CompassDialogs::noPrinter_data()
{
    QTest::addColumn<bool>("setDirection");
    QTest::newRow("Set Direction") << true;
    QTest::newRow("Room Directions") << false;
}

void tst_CompassDialogs::noPrinter()
{
    QFETCH(bool, setDirection);
    CompassHome h;
    // A null printer stands for a machine without one, and the dialog has to report it as error
    // 482.
    platform::PrinterSurface::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    // The reply is queued before the dialog opens, because the box comes up while the test is
    // blocked in the dialog call.
    h.boxes.answer(platform::vbOK);
    QStringList shown;
    auto ran = whenModal([&](QWidget* w) {
        press(w, "cmdPrint");
        // Read while the dialog is still open, so the message is tied to the Print button and not
        // to closing.
        shown = titles(h.boxes);
        press(w, setDirection ? "cmdCancel" : "cmdClose");
    });
    if (setDirection)
        frmSetDirection::SetDirection();
    else
        frmRoomDirection::ShowDirection(QStringLiteral("B"), 2);
    // Reset ahead of the checks: a failed one returns early and would leave the null factory in
    // place for later tests.
    platform::PrinterSurface::setPrinterFactory({});
    QVERIFY(*ran);
    QCOMPARE(shown, QStringList{(setDirection ? QStringLiteral("frmSetDirection")
                                              : QStringLiteral("frmRoomDirection")) +
                                QStringLiteral(".cmdPrint_Click: 482-Printer error")});
}

void tst_CompassDialogs::homeWithoutRooms()
{
    // Two boxes of the scale routine when the dialog opens; its buttons still work.
    CompassHome h(QList<RoomRow>{});
    // One reply for the wheel and one for the rooms, since each of the two drawings runs the scale
    // routine and fails on the empty selection.
    h.boxes.answer(platform::vbOK);
    h.boxes.answer(platform::vbOK);
    QStringList shown;
    auto ran = whenModal([&](QWidget* w) {
        shown = titles(h.boxes);
        press(w, "cmdCancel");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(shown,
             (QStringList{QStringLiteral("frmSetDirection.Set Pic ScaleMode: 13-Type mismatch"),
                          QStringLiteral("frmSetDirection.Set Pic ScaleMode: 13-Type mismatch")}));
}

void tst_CompassDialogs::errorPutsNorthBack()
{
    // The home's row vanished from the locations store while the dialog was open: OK cannot
    // store North, says so once, and leaves no unsaved North behind.
    CompassHome h(exampleRooms(), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("2"));
    const QByteArray rooms = h.env.read(QStringLiteral("Rooms.xml"));
    h.boxes.answer(platform::vbOK);
    auto ran = whenModal([](QWidget* w) {
        static_cast<frmSetDirection*>(w)->picFloorPlan_MouseUp(1, 0, 100, 0);
        // Find makes the home's row the current one, and Delete then removes that row from the
        // store in memory.
        CurrentLocation->oXMLLocations->Find(QStringLiteral("LOCATIONID"), 1);
        CurrentLocation->oXMLLocations->Delete();
        press(w, "cmdOK");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(titles(h.boxes),
             QStringList{QStringLiteral("frmSetDirection.Set Direction: 3021-No current record")});
    // The click had moved North to 90 and the label to (100, 0). All three fields must be back at
    // their opening values.
    QCOMPARE(h.home().NORTHOFFSET, 20.0);
    QCOMPARE(h.home().LABLEX, 1.0);
    QCOMPARE(h.home().LABLEY, 2.0);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
    QCOMPARE(h.env.read(QStringLiteral("Rooms.xml")), rooms);
}

void tst_CompassDialogs::failedStoreReturnsFalse_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("northOnDisk");
    QTest::addColumn<double>("northInMemory");
    // When the first save fails nothing has been stored, so memory goes back to 20. The disk value
    // reads as unreadable because a folder now stands in the file's place.
    QTest::newRow("North not stored")
        << QStringLiteral("Locations.xml") << QStringLiteral("<unreadable>") << 20.0;
    // North is saved before the sectors. If only the second save fails, the new 90 is already on
    // disk, and memory keeps it too so that both agree.
    QTest::newRow("sectors not stored")
        << QStringLiteral("Rooms.xml") << QStringLiteral("90") << 90.0;
}

void tst_CompassDialogs::failedStoreReturnsFalse()
{
    QFETCH(QString, blocked);
    QFETCH(QString, northOnDisk);
    QFETCH(double, northInMemory);
    CompassHome h(exampleRooms(), QStringLiteral("20"));
    const QByteArray rooms = h.env.read(QStringLiteral("Rooms.xml"));
    // The failed save, then the store read again from a "file" that is now a folder.
    h.boxes.answer(platform::vbOK);
    h.boxes.answer(platform::vbOK);
    auto ran = whenModal([&](QWidget* w) {
        static_cast<frmSetDirection*>(w)->picFloorPlan_MouseUp(1, 0, 100, 0);
        // Blocked only after the dialog has opened and read its data, so that the failure falls on
        // OK.
        blockFile(h.env, blocked);
        press(w, "cmdOK");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    const QStringList shown = titles(h.boxes);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith(QStringLiteral("cXMLHandler.Save Document")),
             qPrintable(shown[0]));
    QVERIFY2(!shown[1].contains(QStringLiteral("Save")), qPrintable(shown[1]));
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), northOnDisk);
    QCOMPARE(h.home().NORTHOFFSET, northInMemory);
    // A failed save of North must stop OK before it touches the rooms file.
    if (blocked == QLatin1String("Locations.xml"))
        QCOMPARE(h.env.read(QStringLiteral("Rooms.xml")), rooms);
}

void tst_CompassDialogs::roomDirectionReadsSavedRoom()
{
    // The editor saved room B somewhere else after the home's copy was read.
    CompassHome h;
    QList<RoomRow> moved = exampleRooms();
    moved[1].left = QStringLiteral("1000");
    // Only the file changes. The copy that the home has already loaded still has the room at its
    // old place.
    h.env.write(QStringLiteral("Rooms.xml"), CompassHome::roomsFile(moved));
    qint32 centre = 0;
    auto ran = whenModal([&](QWidget* w) {
        centre = static_cast<frmRoomDirection*>(w)->plan.CenterX;
        press(w, "cmdClose");
    });
    frmRoomDirection::ShowDirection(QStringLiteral("B"), 2);
    QVERIFY(*ran);
    // The left edge 1000 plus half the width of 100. The copy in memory would have given 250.
    QCOMPARE(centre, 1050);
}

void tst_CompassDialogs::placementKept()
{
    CompassHome h;
    auto first = whenModal([](QWidget* w) {
        w->resize(700, 610);
        press(w, "cmdClose");
    });
    frmRoomDirection::ShowDirection(QStringLiteral("B"), 2);
    QVERIFY(*first);
    QSize size;
    auto second = whenModal([&](QWidget* w) {
        size = w->size();
        press(w, "cmdClose");
    });
    frmRoomDirection::ShowDirection(QStringLiteral("B"), 2);
    QVERIFY(*second);
    // The second opening creates the dialog anew, so the size can only come from the placement
    // kept when the first one closed.
    QCOMPARE(size, QSize(700, 610));
}

void tst_CompassDialogs::enterPressesDefault()
{
    // Enter as a keyboard sends it, to whatever has the focus when the dialog opens, and again
    // with the focus on the "Print Color" box: OK in Set Direction, Close in Room Directions.
    CompassHome h;
    const auto enter = [](QWidget* w) {
        // Nothing may have the focus yet, in which case the key goes to the dialog itself.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(focus, Qt::Key_Return);
        QTRY_VERIFY(!w->isVisible());
    };
    auto ran = whenModal([&](QWidget* w) {
        // The check box takes the focus first: Enter must still reach the default button and not
        // be used up by the box.
        w->findChild<QCheckBox*>(QStringLiteral("chkColor"))->setFocus();
        enter(w);
    });
    QVERIFY(frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), QStringLiteral("0"));

    // Reusing the variable is harmless, because the first callback had its own copy of the old
    // flag.
    ran = whenModal([&](QWidget* w) { enter(w); });
    const QByteArray before = h.env.read(QStringLiteral("Rooms.xml"));
    frmRoomDirection::ShowDirection(QStringLiteral("Room B"), 2);
    QVERIFY(*ran);
    QCOMPARE(h.env.read(QStringLiteral("Rooms.xml")), before);
    QCOMPARE(h.boxes.count(), 0);
}

void tst_CompassDialogs::keptWheelShowsTheNewNorth()
{
    // The screen keeps the wheel as a picture: what it shows is always the drawing of the
    // North in force, after a click, after a repaint without one, and after a resize.
    CompassHome h;
    auto ran = whenModal([](QWidget* w) {
        platform::PictureBox* pic = picOf(w);
        const auto showsDrawing = [pic] {
            // grab() paints the widget as the screen would, from the kept picture, while render()
            // draws the items afresh. Both are brought to one format so that the comparison is
            // about pixels only.
            const QImage shown = pic->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = pic->render().convertToFormat(QImage::Format_RGB32);
            return shown == drawn;
        };
        QVERIFY(showsDrawing());
        const QImage before = pic->grab().toImage();
        clickPlan(w, 100, 0);
        QVERIFY(showsDrawing());
        // Without this check the test would also pass if the click changed nothing at all.
        QVERIFY(pic->grab().toImage() != before);
        QVERIFY(showsDrawing()); // painted again from the kept picture
        clickPlan(w, -100, 30);
        QVERIFY(showsDrawing());
        w->resize(w->width() + 60, w->height() - 30);
        // The resize reaches the plan through events, so the picture may lag for a moment.
        QTRY_VERIFY(showsDrawing());
        press(w, "cmdCancel");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
}

void tst_CompassDialogs::arrowKeysActAsAClick_data()
{
    QTest::addColumn<QString>("north"); // stored before
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("bearing"); // North afterwards
    // A plain arrow turns North by 1 degree and Shift makes it 15, so 90 plain steps and 6 shifted
    // ones end at the same bearing.
    QTest::newRow("unset, Right 90 times") << "0"
                                           << "Right*90" << 90.0;
    QTest::newRow("unset, Shift+Right 6 times") << "0"
                                                << "Shift+Right*6" << 90.0;
    QTest::newRow("unset, Left once") << "0"
                                      << "Left" << 359.0;
    QTest::newRow("fraction kept") << "12.5"
                                   << "Left*3" << 9.5;
    // 350 + 15 = 365 comes back into the circle as 5, and in the next row 10 - 15 = -5 becomes
    // 355.
    QTest::newRow("across North clockwise") << "350"
                                            << "Shift+Right" << 5.0;
    QTest::newRow("across North counter-clockwise") << "10"
                                                    << "Shift+Left" << 355.0;
    // Arriving at North gives 360 and not 0, as a click straight up does. A stored 0 is the unset
    // state.
    QTest::newRow("to exactly North") << "359"
                                      << "Right" << 360.0;
    QTest::newRow("Up points straight up") << "90"
                                           << "Right Up" << 360.0;
    QTest::newRow("Down points straight down") << "0"
                                               << "Down" << 180.0;
    // 180 - 15 + 2 = 167, so steps continue from the bearing that Down has just set.
    QTest::newRow("Down then a step") << "0"
                                      << "Down Shift+Left Right*2" << 167.0;
}

void tst_CompassDialogs::arrowKeysActAsAClick()
{
    // The keys, then Enter: what OK stores is what a click at that bearing stores.
    QFETCH(QString, north);
    QFETCH(QString, keys);
    QFETCH(double, bearing);
    CompassHome h(exampleRooms(), north, QStringLiteral("0"), QStringLiteral("-100"));
    auto ran = whenModal([&](QWidget* w) {
        // The plan has the focus when the dialog opens.
        QTRY_COMPARE(QApplication::focusWidget(), picOf(w));
        typeKeys(w, keys);
        QCOMPARE(CurrentLocation->NORTHOFFSET, bearing);
        // "N" stands on the compass circle (radius 210) at that bearing.
        const platform::DrawItem* n = textItem(picOf(w)->surface(), QStringLiteral("N"));
        QVERIFY(n);
        QCOMPARE(n->x1, CurrentLocation->LABLEX);
        QCOMPARE(n->y1, CurrentLocation->LABLEY);
        QVERIFY(std::abs(std::hypot(n->x1, n->y1) - 210) < 1e-3);
        // Measures the bearing again from where "N" was really drawn, independent of the stored
        // number.
        const double drawn = static_cast<frmSetDirection*>(w)->plan.GetAngle(n->x1, n->y1);
        // 360 and a bearing just above 0 are the same direction but differ by almost 360, so a
        // difference close to a full turn is accepted as well.
        QVERIFY2(std::abs(drawn - bearing) < 1e-4 ||
                     std::abs(std::abs(drawn - bearing) - 360) < 1e-4,
                 qPrintable(QString::number(drawn)));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblCoord"))
                     ->text()
                     .section(QStringLiteral("Angle = "), 1),
                 GeneralNumber(bearing));
        shot(w, QStringLiteral("setdirection_keys"));
        typeKeys(w, QStringLiteral("Enter"));
        QTRY_VERIFY(!w->isVisible());
    });
    QVERIFY(frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), GeneralNumber(bearing));
    // Read from the first home's files now, to be compared with those of the second home below.
    const QString byKeys = sectorsOnDisk(h);

    // The same North by a click of the mouse, far out on that bearing.
    CompassHome c(exampleRooms(), north);
    ran = whenModal([&](QWidget* w) {
        const double a = bearing * std::numbers::pi / 180;
        // Turns the bearing into a plan point 200 units out: 90 gives (200, 0) and 180 gives (0,
        // 200), since y grows downwards.
        clickPlan(w, 200 * std::sin(a), -200 * std::cos(a));
        // The click lands on a whole pixel, so its North may miss the bearing by a fraction of a
        // degree. For this reason the final comparison is between sectors and not between North
        // values.
        QVERIFY(std::abs(CurrentLocation->NORTHOFFSET - bearing) < 0.5);
        press(w, "cmdOK");
    });
    QVERIFY(frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(byKeys, sectorsOnDisk(c));
}

void tst_CompassDialogs::keyboardCancelStoresNothing_data()
{
    QTest::addColumn<QString>("keys");
    // North really moves before the dialog is left: 12.5 + 45 - 1 = 56.5 here, and 52.5 in the
    // next row.
    QTest::newRow("Escape") << "Shift+Right*3 Left Escape";
    // From the plan: Print Color, Print, OK, Cancel.
    QTest::newRow("Tab to Cancel, Space") << "Right*40 Tab*4 Space";
}

void tst_CompassDialogs::keyboardCancelStoresNothing()
{
    QFETCH(QString, keys);
    CompassHome h(exampleRooms(), QStringLiteral("12.5"), QStringLiteral("3"),
                  QStringLiteral("-7"));
    const QByteArray rooms = h.env.read(QStringLiteral("Rooms.xml"));
    const QByteArray homes = h.env.read(QStringLiteral("Locations.xml"));
    auto ran = whenModal([&](QWidget* w) {
        QTRY_COMPARE(QApplication::focusWidget(), picOf(w));
        typeKeys(w, keys);
        QTRY_VERIFY(!w->isVisible());
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.home().NORTHOFFSET, 12.5);
    QCOMPARE(h.home().LABLEX, 3.0);
    QCOMPARE(h.home().LABLEY, -7.0);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
    // Neither file may be rewritten, not even with unchanged values.
    QCOMPARE(h.env.read(QStringLiteral("Rooms.xml")), rooms);
    QCOMPARE(h.env.read(QStringLiteral("Locations.xml")), homes);
    QCOMPARE(h.boxes.count(), 0);
}

void tst_CompassDialogs::planIsInTheTabOrder()
{
    // Tab goes round the plan and the controls below it; Shift+Tab comes back to the plan,
    // and the arrow keys then turn North again. Room Directions has nothing to turn.
    CompassHome h;
    auto ran = whenModal([&](QWidget* w) {
        QTRY_COMPARE(QApplication::focusWidget(), picOf(w));
        QStringList order;
        // Four steps visit the controls and the fifth returns to the plan, which proves that the
        // round is closed.
        for (int i = 0; i < 5; ++i) {
            typeKeys(w, QStringLiteral("Tab"));
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{u"chkColor"_s, u"cmdPrint"_s, u"cmdOK"_s, u"cmdCancel"_s,
                                     u"picFloorPlan"_s}));
        typeKeys(w, QStringLiteral("Tab"));
        typeKeys(w, QStringLiteral("Shift+Tab Right*2"));
        QCOMPARE(QApplication::focusWidget(), picOf(w));
        // Two plain steps from an unset North. The Tab keys before them must not have turned it.
        QCOMPARE(CurrentLocation->NORTHOFFSET, 2.0);
        press(w, "cmdCancel");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);

    ran = whenModal([&](QWidget* w) {
        // Without a focus policy the plan is skipped by Tab and never receives arrow keys.
        QCOMPARE(picOf(w)->focusPolicy(), Qt::NoFocus);
        press(w, "cmdClose");
    });
    frmRoomDirection::ShowDirection(QStringLiteral("Room B"), 2);
    QVERIFY(*ran);
}

// Supplies a main function with a QApplication, which the widgets need. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_CompassDialogs)
#include "tst_compassdialogs.moc"
