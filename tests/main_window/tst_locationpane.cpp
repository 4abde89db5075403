// The location pane driven as a user does: homes entered, renamed, picked and deleted, floors
// added, renamed and deleted, rooms added and removed, and the floor plan's boxes selected,
// dragged and zoomed, with the questions, files and settings that follow.

#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include "compass/ui/frmSetDirection.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "home/cRoom.h"
#include "home/ui/frmPrintPreview.h"
#include "home/ui/frmRoom.h"
#include "main_window/FloorPlanView.h"
#include "main_window/LocationPane.h"
#include "platform/ItemDataControls.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <pugixml.hpp>

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;
using namespace Qt::StringLiterals;

namespace
{

const QString kSaveQuestion =
    QStringLiteral("Would you like to save the changes to this location before proceeding?");

// A shipped record file with the rows put into it.
QByteArray shippedWith(const char* file, const QString& rows)
{
    QFile f(QStringLiteral(FS_SOURCE_DATA_DIR "/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("<rs:data>\n"), QStringLiteral("<rs:data>\n") + rows);
    return text.toUtf8();
}

QString roomRow(int id, int home, int floor, const char* name, const char* left, const char* top,
                const char* width, const char* length)
{
    return QStringLiteral(
               "  <z:row ROOMID=\"%1\" LOCATIONID=\"%2\" FLOORID=\"%3\" ROOMTYPEID=\"2\" "
               "FLOORTYPEID=\"1\" DESCRIPTION=\"%4\" TOP=\"%5\" LEFT=\"%6\" "
               "LENGTH=\"%7\" WIDTH=\"%8\" RELATIVEDIRECTION=\"0\" HASENTRANCE=\"False\" "
               "HASEXPOSEDBEAMS=\"False\" HASLOWCEILING=\"False\"/>\n")
        .arg(id)
        .arg(home)
        .arg(floor)
        .arg(QString::fromUtf8(name), QString::fromLatin1(top), QString::fromLatin1(left),
             QString::fromLatin1(length), QString::fromLatin1(width));
}

QString floorRow(const char* id, int home, const char* name)
{
    return QStringLiteral("  <z:row FLOORID=\"%1\" LOCATIONID=\"%2\" DESCRIPTION=\"%3\"/>\n")
        .arg(QString::fromLatin1(id))
        .arg(home)
        .arg(QString::fromUtf8(name));
}

// Two homes: Maple House (600 by 600) with a first floor of three rooms and a second floor of
// two, and the Cabin with one floor and one room.
void writeHomes(MainWindowFixture& f, const QString& planSize = QStringLiteral("600"))
{
    f.env().write(
        QStringLiteral("Locations.xml"),
        shippedWith("Locations.xml",
                    QStringLiteral("  <z:row LOCATIONID=\"1\" DESCRIPTION=\"Maple House\" "
                                   "PLANLENGTH=\"%1\" PLANWIDTH=\"%1\" NORTHOFFSET=\"0\" "
                                   "LABLEX=\"0\" LABLEY=\"0\"/>\n"
                                   "  <z:row LOCATIONID=\"2\" DESCRIPTION=\"Cabin\" "
                                   "PLANLENGTH=\"600\" PLANWIDTH=\"600\" "
                                   "NORTHOFFSET=\"0\" LABLEX=\"0\" LABLEY=\"0\"/>\n")
                        .arg(planSize)));
    f.env().write(QStringLiteral("Floors.xml"),
                  shippedWith("Floors.xml", floorRow("1", 1, "First Floor") +
                                                floorRow("2", 1, "Second Floor") +
                                                floorRow("3", 2, "First Floor")));
    f.env().write(QStringLiteral("Rooms.xml"),
                  shippedWith("Rooms.xml",
                              roomRow(1, 1, 1, "Kitchen", "0", "0", "120", "144") +
                                  roomRow(2, 1, 1, "Dining Room", "120", "0", "168", "144") +
                                  roomRow(3, 1, 1, "Front Hall", "0", "144", "60", "96") +
                                  roomRow(4, 1, 2, "Master Guest Bedroom", "0", "0", "192", "168") +
                                  roomRow(5, 1, 2, "Bath", "192", "0", "72", "96") +
                                  roomRow(6, 2, 3, "Cabin Room", "0", "0", "240", "240")));
}

// The rows of a user file as "attr=value attr=value" texts of the named attributes.
QStringList rows(MainWindowFixture& f, const char* file, std::initializer_list<const char*> attrs)
{
    pugi::xml_document doc;
    const QByteArray bytes = f.env().read(QString::fromLatin1(file));
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        return {QStringLiteral("<unreadable>")};
    QStringList out;
    for (const auto& x : doc.select_nodes("//*[local-name()='row']")) {
        QStringList parts;
        for (const char* a : attrs)
            parts << QString::fromUtf8(x.node().attribute(a).value());
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

QString roomValue(MainWindowFixture& f, int id, const char* attr)
{
    for (const QString& r : rows(f, "Rooms.xml", {"ROOMID", attr}))
        if (r.section(QLatin1Char('|'), 0, 0) == QString::number(id))
            return r.section(QLatin1Char('|'), 1);
    return QStringLiteral("<none>");
}

void send(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses the left button at `from`, moves to `to` in a few steps and releases there.
void drag(QWidget* viewport, const QPoint& from, const QPoint& to)
{
    send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(viewport, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton,
             Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestLocationPane : public QObject
{
    Q_OBJECT

private:
    // Starts with Maple House remembered, on the profile pane.
    static frmView* startHidden(MainWindowFixture& f,
                                const QString& planSize = QStringLiteral("600"))
    {
        writeHomes(f, planSize);
        f.setSetting(QStringLiteral("LastLocation"), QStringLiteral("1"));
        return f.start();
    }
    // Starts with Maple House remembered and shows the location pane.
    static frmView* startOnMaple(MainWindowFixture& f,
                                 const QString& planSize = QStringLiteral("600"))
    {
        frmView* v = startHidden(f, planSize);
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        return v;
    }
    static platform::ItemDataComboBox* floors(MainWindowFixture& f)
    {
        return f.find<platform::ItemDataComboBox>(QStringLiteral("cboFloors"));
    }
    static QStringList floorEntries(MainWindowFixture& f)
    {
        QStringList out;
        auto* c = floors(f);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static platform::ItemDataListBox* roomList(MainWindowFixture& f)
    {
        return f.find<platform::ItemDataListBox>(QStringLiteral("lstRooms"));
    }
    static QStringList roomEntries(MainWindowFixture& f)
    {
        QStringList out;
        auto* l = roomList(f);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static platform::EditableItemDataComboBox* picker(MainWindowFixture& f)
    {
        return f.find<platform::EditableItemDataComboBox>(QStringLiteral("cboLocation"));
    }
    static QStringList homeEntries(MainWindowFixture& f)
    {
        QStringList out;
        auto* c = picker(f);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i) + QLatin1Char('=') + QString::number(c->itemDataAt(i));
        return out;
    }
    static FloorPlanView* plan(MainWindowFixture& f)
    {
        return f.find<FloorPlanView>(QStringLiteral("picFloorPlan"));
    }
    static void typeInHomePicker(MainWindowFixture& f, const QString& text)
    {
        QLineEdit* e = picker(f)->lineEdit();
        e->selectAll();
        e->del();
        e->insert(text);
    }
    // A plan view whose viewport shows one pixel per inch of a 600 by 600 plan.
    static FloorPlanView* planAtOnePixelPerInch(MainWindowFixture& f)
    {
        FloorPlanView* p = plan(f);
        const int frame = 2 * p->frameWidth();
        p->setFixedSize(600 + frame, 600 + frame);
        f.view()->resize(1400, 900);
        QApplication::processEvents();
        if (p->viewport()->size() != QSize(600, 600) || p->scale() != 1.0)
            qWarning("plan viewport %dx%d", p->viewport()->width(), p->viewport()->height());
        return p;
    }
    // Advice, On Rooms: the pages of the report shown, which is then closed; -1 when none.
    static int roomReportPages(MainWindowFixture& f)
    {
        int pages = -1;
        withModal([&] { f.trigger(QStringLiteral("mnuAdviceRooms")); },
                  [&](QWidget* m) {
                      if (auto* w = qobject_cast<frmPrintPreview*>(m)) {
                          pages = w->vpPrintPreview->vp().PageCount();
                          w->cmdOK->click();
                      }
                  });
        return pages;
    }
    static const QStringList& homeActions()
    {
        static const QStringList names{u"mnuLocationsDelete"_s,
                                       u"mnuLocationsNewFloor"_s,
                                       u"mnuLocationsNewRoom"_s,
                                       u"mnuLocationsDeleteFloor"_s,
                                       u"mnuLocationsRenameFloor"_s,
                                       u"mnuAdviceRooms"_s,
                                       u"cmdRoom"_s,
                                       u"cmdDelRoom"_s,
                                       u"cmdPlus"_s,
                                       u"cmdMinus"_s};
        return names;
    }

private slots:
    // Tests put stand-ins for the room editor and the compass dialog in place.
    void initTestCase() { m_dialogs = locationDialogs(); }
    void cleanup() { locationDialogs() = m_dialogs; }

    void firstHomeWithFloors_data();
    void firstHomeWithFloors();
    void tooManyFloorsRefused_data();
    void tooManyFloorsRefused();
    void renameThroughPicker();
    void cancelReturnsToTheHomeBefore();
    void cancelOnEmptyListDisablesHomeActions();
    void floorsAddedRenamedDeleted();
    void lastFloorDeletedClearsThePlan();
    void removeRoomWaitsForARoom();
    void unreadableRowsOfTheFiles();
    void roomsAddedAndRemoved();
    void roomEditorThroughThePane();
    void deleteHomes();
    void outlinesOfTheFloorBefore();
    void selectionHighlightsOneBox();
    void rightClickOpensTheMenu();
    void dragStoresThePlace();
    void clickWithoutMovingStoresNothing();
    void roomFromEditorSurvivesADrag();
    void zoomStoresThePlanSize();
    void zoomInStopsAboveZero();
    void setDirectionsAsksForUnsavedName();
    void setDirectionsDialog();
    void layoutLikeTheProfilePane();
    void roomsReadWhenThePaneIsShown();
    void roomReportRightAfterStart();
    void paneBuiltWhenFirstShown_data();
    void paneBuiltWhenFirstShown();
    void startBoxesOfABadHomeRow();
    void hiddenPaneForCallers();

private:
    LocationDialogs m_dialogs;
};

void TestLocationPane::firstHomeWithFloors_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("floors");
    const QStringList one{u"First Floor"_s};
    QTest::newRow("text") << "abc" << one;
    QTest::newRow("empty") << "" << one;
    QTest::newRow("two and a half") << "2.5" << QStringList{u"First Floor"_s, u"Second Floor"_s};
    QTest::newRow("three and a half")
        << "3.5"
        << QStringList{u"First Floor"_s, u"Second Floor"_s, u"Third Floor"_s, u"Fourth Floor"_s};
    QTest::newRow("zero") << "0" << QStringList{};
    QTest::newRow("negative") << "-4" << QStringList{};
}

// The first home: entered in new-home mode, saved with its floors, then shown in select mode; a
// second Save updates it rather than adding another.
void TestLocationPane::firstHomeWithFloors()
{
    QFETCH(QString, count);
    MainWindowFixture f;
    frmView* v = f.start();
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    QCOMPARE(v->EditMode, FormState::EditModes::Insert);
    QCOMPARE(f.text(QStringLiteral("lblLocation")),
             QStringLiteral("Enter the name for the new location and click Save:"));
    QCOMPARE(f.text(QStringLiteral("lblFloors")), QStringLiteral("Number of floors:"));
    QCOMPARE(f.text(QStringLiteral("cmdNewLocation")), QStringLiteral("Cancel"));
    QVERIFY(f.shown(QStringLiteral("txtLocation")));
    QVERIFY(!f.shown(QStringLiteral("cboLocation")));
    QVERIFY(!f.shown(QStringLiteral("cmdRoom")));
    QVERIFY(f.enabled(QStringLiteral("cmdSaveLocation")));
    for (const QString& n : homeActions())
        QVERIFY2(!f.enabled(n), qPrintable(n));

    f.type(QStringLiteral("txtLocation"), QStringLiteral("Oak & Ivy"));
    f.type(QStringLiteral("txtNumFloors"), count);
    f.click(QStringLiteral("cmdSaveLocation"));
    QCOMPARE(f.boxes().count(), 0);

    QCOMPARE(rows(f, "Locations.xml", {"LOCATIONID", "DESCRIPTION"}),
             QStringList{u"1|Oak & Ivy"_s});
    QTEST(rows(f, "Floors.xml", {"DESCRIPTION"}), "floors");
    QTEST(floorEntries(f), "floors");
    QCOMPARE(homeEntries(f), QStringList{u"Oak & Ivy=1"_s});
    QCOMPARE(f.text(QStringLiteral("cboLocation")), QStringLiteral("Oak & Ivy"));
    QCOMPARE(f.text(QStringLiteral("vsTopLocation")), QStringLiteral("Oak && Ivy"));
    QCOMPARE(f.setting(QStringLiteral("LastLocation")), QStringLiteral("1"));
    QCOMPARE(f.status(QStringLiteral("Location")), QStringLiteral("Oak & Ivy"));
    QCOMPARE(v->EditMode, FormState::EditModes::Update);
    QCOMPARE(f.text(QStringLiteral("cmdNewLocation")), QStringLiteral("New"));
    QCOMPARE(f.text(QStringLiteral("lblLocation")),
             QStringLiteral("Select a Location to analyze:"));
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));
    QVERIFY(f.enabled(QStringLiteral("mnuLocationsNewFloor")));
    QVERIFY(!f.enabled(QStringLiteral("mnuLocationsOpenRoom")));
    QCOMPARE(CurrentFloorID, floorEntries(f).isEmpty() ? 0 : 1);

    // A tool bar switch and a zoom step later, Save still updates the one home.
    f.trigger(QStringLiteral("tlbNavigation_PROFILE"));
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    f.click(QStringLiteral("cmdMinus"));
    f.trigger(QStringLiteral("mnuLocationsSave"));
    typeInHomePicker(f, QStringLiteral("Oak House"));
    f.click(QStringLiteral("cmdSaveLocation"));
    QCOMPARE(rows(f, "Locations.xml", {"LOCATIONID", "DESCRIPTION", "PLANLENGTH"}),
             QStringList{u"1|Oak House|700"_s});
    QCOMPARE(f.boxes().count(), 0);
}

void TestLocationPane::tooManyFloorsRefused_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("101") << "101";
    QTest::newRow("100000") << "100000";
    QTest::newRow("1e10") << "1e10";
    QTest::newRow("100.51") << "100.51";
}

void TestLocationPane::tooManyFloorsRefused()
{
    QFETCH(QString, count);
    MainWindowFixture f;
    f.start();
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    f.type(QStringLiteral("txtLocation"), QStringLiteral("Tower"));
    f.type(QStringLiteral("txtNumFloors"), count);
    f.boxes().answer(vbOK);
    f.click(QStringLiteral("cmdSaveLocation"));
    QCOMPARE(f.boxes().count(), 1);
    QCOMPARE(f.boxes().last().title, QStringLiteral("Save Location"));
    QCOMPARE(f.boxes().last().style, platform::vbInformation);
    QVERIFY(rows(f, "Locations.xml", {"LOCATIONID"}).isEmpty());
    QVERIFY(rows(f, "Floors.xml", {"FLOORID"}).isEmpty());
    // Still entering the new home, with what was typed.
    QCOMPARE(f.text(QStringLiteral("cmdNewLocation")), QStringLiteral("Cancel"));
    QCOMPARE(f.text(QStringLiteral("txtLocation")), QStringLiteral("Tower"));

    // 100.5 rounds (halves to even) to 100 floors, within the bound.
    f.type(QStringLiteral("txtNumFloors"), QStringLiteral("100.5"));
    f.click(QStringLiteral("cmdSaveLocation"));
    QCOMPARE(rows(f, "Floors.xml", {"FLOORID"}).size(), 100);
}

void TestLocationPane::renameThroughPicker()
{
    MainWindowFixture f;
    startOnMaple(f);
    QCOMPARE(f.text(QStringLiteral("cboLocation")), QStringLiteral("Maple House"));
    QCOMPARE(homeEntries(f), (QStringList{u"Maple House=1"_s, u"Cabin=2"_s}));
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));

    typeInHomePicker(f, QStringLiteral("Cabin"));
    QVERIFY(f.enabled(QStringLiteral("cmdSaveLocation")));
    QVERIFY(f.enabled(QStringLiteral("mnuLocationsSave")));
    // Typing another home's name picks nothing.
    QCOMPARE(CurrentLocation->LocationID, 1);
    emit picker(f)->lineEdit()->returnPressed();
    QCOMPARE(CurrentLocation->LocationID, 1);

    // Opening the list asks; No restores the name.
    f.boxes().answer(vbNo);
    emit picker(f)->DropDown();
    QCOMPARE(f.boxes().last().title, QStringLiteral("Select Location"));
    QCOMPARE(f.boxes().last().text, kSaveQuestion);
    QCOMPARE(f.text(QStringLiteral("cboLocation")), QStringLiteral("Maple House"));
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));

    // Yes stores the new name; the status panel keeps the old one.
    typeInHomePicker(f, QStringLiteral("Maple Cottage"));
    f.boxes().answer(vbYes);
    emit picker(f)->DropDown();
    QCOMPARE(rows(f, "Locations.xml", {"DESCRIPTION"}),
             (QStringList{u"Maple Cottage"_s, u"Cabin"_s}));
    QCOMPARE(homeEntries(f), (QStringList{u"Maple Cottage=1"_s, u"Cabin=2"_s}));
    QCOMPARE(f.status(QStringLiteral("Location")), QStringLiteral("Maple House"));
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));

    // Picking another home loads it and remembers it.
    picker(f)->setCurrentIndex(1);
    emit picker(f)->activated(1);
    QCOMPARE(f.text(QStringLiteral("vsTopLocation")), QStringLiteral("Cabin"));
    QCOMPARE(f.setting(QStringLiteral("LastLocation")), QStringLiteral("2"));
    QCOMPARE(f.status(QStringLiteral("Location")), QStringLiteral("Cabin"));
    QCOMPARE(roomEntries(f), QStringList{u"Cabin Room"_s});
    QVERIFY(f.boxes().allAnswered());
}

void TestLocationPane::cancelReturnsToTheHomeBefore()
{
    MainWindowFixture f;
    frmView* v = startOnMaple(f);
    picker(f)->setListIndex(1);
    f.click(QStringLiteral("cmdNewLocation"));
    QCOMPARE(v->EditMode, FormState::EditModes::Insert);
    QCOMPARE(f.text(QStringLiteral("cmdNewLocation")), QStringLiteral("Cancel"));
    QVERIFY(roomEntries(f).isEmpty());
    f.click(QStringLiteral("cmdNewLocation"));
    QCOMPARE(v->EditMode, FormState::EditModes::Update);
    QCOMPARE(f.text(QStringLiteral("cboLocation")), QStringLiteral("Cabin"));
    QVERIFY(f.shown(QStringLiteral("cboLocation")));
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));
    for (const QString& n : homeActions())
        QVERIFY2(f.enabled(n), qPrintable(n));
    QCOMPARE(f.boxes().count(), 0);
}

// Cancel with no home stored leaves nothing to act on: the entries that write under a home id
// stay disabled, so nothing can be written for a home that does not exist.
void TestLocationPane::cancelOnEmptyListDisablesHomeActions()
{
    MainWindowFixture f;
    f.start();
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    f.click(QStringLiteral("cmdNewLocation"));
    QCOMPARE(f.text(QStringLiteral("cmdNewLocation")), QStringLiteral("New"));
    for (const QString& n : homeActions())
        QVERIFY2(!f.enabled(n), qPrintable(n));
    QVERIFY(f.enabled(QStringLiteral("mnuLocationsNew")));
    typeInHomePicker(f, QStringLiteral("Nowhere"));
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));
    QVERIFY(rows(f, "Floors.xml", {"FLOORID"}).isEmpty());
    QCOMPARE(f.boxes().count(), 0);
}

void TestLocationPane::floorsAddedRenamedDeleted()
{
    MainWindowFixture f;
    startOnMaple(f);
    QCOMPARE(floorEntries(f), (QStringList{u"First Floor"_s, u"Second Floor"_s}));

    f.boxes().answer(vbOK);
    f.trigger(QStringLiteral("mnuLocationsNewFloor"));
    QCOMPARE(f.boxes().last().title, QStringLiteral("New Floor"));
    QCOMPARE(f.boxes().last().text, QStringLiteral("A Floor Named Third Floor has been added."));
    QCOMPARE(floors(f)->currentIndex(), 2);
    QCOMPARE(CurrentFloorID, 4);
    QVERIFY(roomEntries(f).isEmpty());
    QVERIFY(!f.enabled(QStringLiteral("mnuLocationsDirections")));

    // The same name, or Cancel, changes nothing.
    f.boxes().answerInput(QStringLiteral("Third Floor"));
    f.trigger(QStringLiteral("mnuLocationsRenameFloor"));
    QCOMPARE(f.boxes().last().title, QStringLiteral("Rename Floor"));
    QCOMPARE(f.boxes().last().text, QStringLiteral("Please Enter a new name for this floor."));
    QCOMPARE(f.boxes().last().defaultText, QStringLiteral("Third Floor"));
    f.boxes().answerInput(QString());
    f.trigger(QStringLiteral("mnuLocationsRenameFloor"));
    QCOMPARE(floors(f)->currentIndex(), 2);
    f.boxes().answerInput(QStringLiteral("Attic"));
    f.trigger(QStringLiteral("mnuLocationsRenameFloor"));
    QCOMPARE(floorEntries(f), (QStringList{u"First Floor"_s, u"Second Floor"_s, u"Attic"_s}));
    QCOMPARE(floors(f)->currentIndex(), 0);

    // Delete Floor asks; No keeps the floor and its rooms.
    floors(f)->setListIndex(1);
    f.boxes().answer(vbNo);
    f.trigger(QStringLiteral("mnuLocationsDeleteFloor"));
    QCOMPARE(f.boxes().last().title, QStringLiteral("Delete Floor"));
    QCOMPARE(f.boxes().last().text,
             QStringLiteral("Are you sure that you want to delete floor: Second Floor?"));
    QCOMPARE(floorEntries(f).size(), 3);
    f.boxes().answer(vbYes);
    f.trigger(QStringLiteral("mnuLocationsDeleteFloor"));
    QCOMPARE(floorEntries(f), (QStringList{u"First Floor"_s, u"Attic"_s}));
    QCOMPARE(rows(f, "Rooms.xml", {"DESCRIPTION"}),
             (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s, u"Cabin Room"_s}));
    QVERIFY(f.boxes().allAnswered());
}

void TestLocationPane::lastFloorDeletedClearsThePlan()
{
    MainWindowFixture f;
    startOnMaple(f);
    floors(f)->setListIndex(1);
    QCOMPARE(plan(f)->outlines().size(), 3);
    for (int i = 0; i < 2; ++i) {
        f.boxes().answer(vbYes);
        f.trigger(QStringLiteral("mnuLocationsDeleteFloor"));
    }
    QVERIFY(floorEntries(f).isEmpty());
    QVERIFY(roomEntries(f).isEmpty());
    QCOMPARE(plan(f)->model().count(), 0);
    QVERIFY(!plan(f)->isRoomShown(0));
    QVERIFY(plan(f)->outlines().isEmpty());
    QCOMPARE(CurrentFloorID, 0);
    for (const char* n :
         {"mnuLocationsDirections", "mnuLocationsOpenRoom", "mnuLocationsDeleteRoom"})
        QVERIFY2(!f.enabled(QString::fromLatin1(n)), n);
    // Nothing is left to rename or delete.
    f.trigger(QStringLiteral("mnuLocationsDeleteFloor"));
    f.trigger(QStringLiteral("mnuLocationsRenameFloor"));
    f.click(QStringLiteral("cmdDelRoom"));
    QCOMPARE(f.boxes().count(), 2);
    QCOMPARE(rows(f, "Rooms.xml", {"DESCRIPTION"}), QStringList{u"Cabin Room"_s});
}

// The Remove Room button is enabled as the Delete Room menu entry is: the Tab key reaches it
// while the floor has rooms and passes it by once none is left.
void TestLocationPane::removeRoomWaitsForARoom()
{
    MainWindowFixture f;
    frmView* v = startOnMaple(f);
    v->show();
    QVERIFY(QTest::qWaitForWindowActive(v));
    const auto tabStops = [&] {
        QStringList seen;
        f.find<QWidget>(QStringLiteral("cmdRoom"))->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 60; ++i) {
            QWidget* w = QApplication::focusWidget();
            if (!w)
                break;
            seen << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
        }
        return seen;
    };
    QVERIFY(f.enabled(QStringLiteral("mnuLocationsDeleteRoom")));
    QVERIFY(tabStops().contains(QStringLiteral("cmdDelRoom")));
    for (int i = 0; i < 2; ++i) {
        f.boxes().answer(vbYes);
        f.trigger(QStringLiteral("mnuLocationsDeleteFloor"));
    }
    QVERIFY(roomEntries(f).isEmpty());
    QVERIFY(!f.enabled(QStringLiteral("mnuLocationsDeleteRoom")));
    QVERIFY(!f.enabled(QStringLiteral("cmdDelRoom")));
    QVERIFY(!tabStops().contains(QStringLiteral("cmdDelRoom")));
}

void TestLocationPane::roomsAddedAndRemoved()
{
    MainWindowFixture f;
    startOnMaple(f);
    QList<QPair<qint32, qint32>> asked;
    // The editor saves from a copy of Rooms.xml of its own.
    locationDialogs().NewRoom = [&](qint32 home, qint32 floor) {
        asked.append({home, floor});
        cRoom editor;
        editor.LoadRooms();
        editor.LocationID = home;
        editor.FLOORID = floor;
        editor.ROOMTYPEID = 3;
        editor.FLOORTYPEID = 1;
        editor.DESCRIPTION = QStringLiteral("Pantry");
        editor.LEFT = 300;
        editor.WIDTH = 48;
        editor.Length = 48;
        return editor.InsertRoom();
    };
    f.click(QStringLiteral("cmdRoom"));
    QCOMPARE(asked, (QList<QPair<qint32, qint32>>{{1, 1}}));
    QCOMPARE(roomEntries(f),
             (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s, u"Pantry"_s}));
    QCOMPARE(roomList(f)->currentRow(), 3);
    QCOMPARE(plan(f)->selectedRoom(), 3);
    QCOMPARE(plan(f)->roomColor(3), FloorPlanView::selectedColor());

    // Open Room: the editor's answer decides whether the list is rebuilt; the room stays picked.
    QList<qint32> opened;
    locationDialogs().OpenRoom = [&](qint32 id) {
        opened << id;
        return true;
    };
    roomList(f)->setListIndex(1);
    f.trigger(QStringLiteral("mnuLocationsOpenRoom"));
    QCOMPARE(opened, QList<qint32>{2});
    QCOMPARE(roomList(f)->currentRow(), 1);

    // Remove Room asks nothing.
    f.click(QStringLiteral("cmdDelRoom"));
    QCOMPARE(f.boxes().count(), 0);
    QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Front Hall"_s, u"Pantry"_s}));
    QCOMPARE(roomValue(f, 2, "DESCRIPTION"), QStringLiteral("<none>"));
    QCOMPARE(roomValue(f, 7, "DESCRIPTION"), QStringLiteral("Pantry"));
}

// A home without a name ends the home list; a floor id that is not a number is listed as 0; a
// room of the floor before that cannot be outlined ends the outlines under the drawing's label.
void TestLocationPane::unreadableRowsOfTheFiles()
{
    MainWindowFixture f;
    writeHomes(f);
    f.env().write(
        QStringLiteral("Locations.xml"),
        shippedWith("Locations.xml",
                    QStringLiteral("  <z:row LOCATIONID=\"1\" DESCRIPTION=\"Maple\"/>\n"
                                   "  <z:row LOCATIONID=\"3\" DESCRIPTION=\"\"/>\n"
                                   "  <z:row LOCATIONID=\"2\" DESCRIPTION=\"Cabin\"/>\n")));
    f.env().write(QStringLiteral("Floors.xml"),
                  shippedWith("Floors.xml", floorRow("1", 1, "First Floor") +
                                                floorRow("2", 1, "Second Floor") +
                                                floorRow("x", 1, "Loft")));
    f.env().write(QStringLiteral("Rooms.xml"),
                  shippedWith("Rooms.xml", roomRow(1, 1, 1, "Kitchen", "0", "0", "120", "144") +
                                               roomRow(2, 1, 1, "Porch", "1e12", "0", "10", "10") +
                                               roomRow(3, 1, 1, "Hall", "0", "144", "60", "96") +
                                               roomRow(4, 1, 2, "Bath", "0", "0", "72", "96")));
    f.setSetting(QStringLiteral("LastLocation"), QStringLiteral("1"));
    f.start();
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    QCOMPARE(homeEntries(f), QStringList{u"Maple=1"_s});
    QCOMPARE(floorEntries(f), (QStringList{u"First Floor"_s, u"Second Floor"_s, u"Loft"_s}));
    QCOMPARE(floors(f)->itemDataAt(2), 0);
    // The Porch cannot be placed: it is listed all the same.
    QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Porch"_s, u"Hall"_s}));

    f.boxes().answer(vbOK);
    floors(f)->setListIndex(1);
    QCOMPARE(f.boxes().count(), 1);
    QCOMPARE(f.boxes().last().title, QStringLiteral("frmView.Draw Rooms"));
    QCOMPARE(plan(f)->outlines().size(), 1);
    QCOMPARE(roomEntries(f), QStringList{u"Bath"_s});
}

// The real room editor: Add Room saves a new room on the floor on show, a double click on its
// box opens it again, and a drag afterwards keeps what the editor saved.
void TestLocationPane::roomEditorThroughThePane()
{
    MainWindowFixture f;
    startOnMaple(f);
    FloorPlanView* p = planAtOnePixelPerInch(f);
    QString name = QStringLiteral("Pantry");
    WhileShown<frmRoom> editor([&](frmRoom& w) {
        w.txtDescription->setText(name);
        w.cmdOK->click();
        w.cmdCancel->click();
    });
    f.click(QStringLiteral("cmdRoom"));
    QCOMPARE(editor.runs(), 1);
    QCOMPARE(roomEntries(f),
             (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s, u"Pantry"_s}));
    QCOMPARE(roomValue(f, 7, "FLOORID"), QStringLiteral("1"));
    QCOMPARE(p->selectedRoom(), 3);

    // A double click on the Dining Room's box opens it; the rename shows in the list.
    name = QStringLiteral("Dining Hall");
    editor.again();
    send(p->viewport(), QEvent::MouseButtonPress, QPoint(200, 50), Qt::LeftButton, Qt::LeftButton);
    send(p->viewport(), QEvent::MouseButtonRelease, QPoint(200, 50), Qt::LeftButton, Qt::NoButton);
    send(p->viewport(), QEvent::MouseButtonDblClick, QPoint(200, 50), Qt::LeftButton,
         Qt::LeftButton);
    send(p->viewport(), QEvent::MouseButtonRelease, QPoint(200, 50), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(editor.runs(), 2);
    QCOMPARE(roomEntries(f),
             (QStringList{u"Kitchen"_s, u"Dining Hall"_s, u"Front Hall"_s, u"Pantry"_s}));
    QCOMPARE(roomList(f)->currentRow(), 1);

    // The box in front at that point (the new room may lie over the Kitchen) moves 24 right.
    const int front = p->roomAt(QPointF(20, 200));
    QVERIFY(front >= 0);
    const PlanRoom moved = p->model().room(front);
    drag(p->viewport(), QPoint(20, 200), QPoint(44, 200));
    QCOMPARE(roomValue(f, moved.RoomID, "LEFT"), QString::number(moved.LEFT + 24));
    QCOMPARE(roomValue(f, 7, "DESCRIPTION"), QStringLiteral("Pantry"));
    QCOMPARE(roomValue(f, 2, "DESCRIPTION"), QStringLiteral("Dining Hall"));
    QCOMPARE(f.boxes().count(), 0);
}

void TestLocationPane::deleteHomes()
{
    MainWindowFixture f;
    frmView* v = startOnMaple(f);
    f.boxes().answer(vbNo);
    f.trigger(QStringLiteral("mnuLocationsDelete"));
    QCOMPARE(f.boxes().last().title, QStringLiteral("Delete Location"));
    QCOMPARE(f.boxes().last().text,
             QStringLiteral("Are you sure that you want to delete location: Maple House?"));
    QCOMPARE(homeEntries(f).size(), 2);

    f.boxes().answer(vbYes);
    f.trigger(QStringLiteral("mnuLocationsDelete"));
    QCOMPARE(homeEntries(f), QStringList{u"Cabin=2"_s});
    QCOMPARE(f.text(QStringLiteral("cboLocation")), QStringLiteral("Cabin"));
    QCOMPARE(f.setting(QStringLiteral("LastLocation")), QStringLiteral("2"));
    QCOMPARE(rows(f, "Rooms.xml", {"DESCRIPTION"}), QStringList{u"Cabin Room"_s});

    f.boxes().answer(vbYes);
    f.trigger(QStringLiteral("mnuLocationsDelete"));
    QVERIFY(homeEntries(f).isEmpty());
    QCOMPARE(f.setting(QStringLiteral("LastLocation")), QString(u""_s));
    QVERIFY(f.hasSetting(QStringLiteral("LastLocation")));
    QCOMPARE(f.status(QStringLiteral("Location")), QString());
    QCOMPARE(v->EditMode, FormState::EditModes::Insert);
    QCOMPARE(f.text(QStringLiteral("cmdNewLocation")), QStringLiteral("Cancel"));
    for (const QString& n : homeActions())
        QVERIFY2(!f.enabled(n), qPrintable(n));
    QVERIFY(rows(f, "Floors.xml", {"FLOORID"}).isEmpty());
    QVERIFY(f.boxes().allAnswered());
}

void TestLocationPane::outlinesOfTheFloorBefore()
{
    MainWindowFixture f;
    startOnMaple(f);
    QVERIFY(plan(f)->outlines().isEmpty());
    QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s}));
    floors(f)->setListIndex(1);
    QCOMPARE(CurrentFloorID, 2);
    QCOMPARE(roomEntries(f), (QStringList{u"Master Guest Bedroom"_s, u"Bath"_s}));
    QCOMPARE(FloorPlanModel::BoxText(plan(f)->model().room(0).DESCRIPTION),
             QStringLiteral("Master\nGuest\nBedroom"));
    const QList<PlanOutline>& o = plan(f)->outlines();
    QCOMPARE(o.size(), 3);
    QCOMPARE(o[1].DESCRIPTION, QStringLiteral("Dining Room"));
    QCOMPARE(o[1].L, 120);
    QCOMPARE(o[1].W, 168);
    QVERIFY(!plan(f)->isRoomShown(2));
    QVERIFY(plan(f)->isRoomShown(1));
}

void TestLocationPane::selectionHighlightsOneBox()
{
    MainWindowFixture f;
    startOnMaple(f);
    FloorPlanView* p = planAtOnePixelPerInch(f);
    roomList(f)->setListIndex(2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p->roomColor(i) == FloorPlanView::selectedColor(), i == 2);
    // A press on a box selects its entry and brings it to the front.
    send(p->viewport(), QEvent::MouseButtonPress, QPoint(130, 20), Qt::LeftButton, Qt::LeftButton);
    send(p->viewport(), QEvent::MouseButtonRelease, QPoint(130, 20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(roomList(f)->currentRow(), 1);
    QCOMPARE(p->selectedRoom(), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p->roomColor(i) == FloorPlanView::selectedColor(), i == 1);
    QCOMPARE(p->roomAt(QPointF(130, 20)), 1);
}

void TestLocationPane::rightClickOpensTheMenu()
{
    MainWindowFixture f;
    startOnMaple(f);
    FloorPlanView* p = planAtOnePixelPerInch(f);
    send(p->viewport(), QEvent::MouseButtonPress, QPoint(20, 200), Qt::RightButton,
         Qt::RightButton);
    QCOMPARE(roomList(f)->currentRow(), 2);
    auto* menu = f.find<QMenu>(QStringLiteral("mnuLocations"));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(f.enabled(QStringLiteral("mnuLocationsOpenRoom")));
    menu->close();
    send(p->viewport(), QEvent::MouseButtonRelease, QPoint(20, 200), Qt::RightButton, Qt::NoButton);
    QCOMPARE(roomValue(f, 3, "LEFT"), QStringLiteral("0"));
}

void TestLocationPane::dragStoresThePlace()
{
    MainWindowFixture f;
    startOnMaple(f);
    FloorPlanView* p = planAtOnePixelPerInch(f);
    QCOMPARE(p->scale(), 1.0);
    // The Dining Room (120, 0) grabbed 10 inches inside, dropped 24 inches right and 6 down.
    drag(p->viewport(), QPoint(130, 10), QPoint(154, 16));
    QCOMPARE(roomValue(f, 2, "LEFT"), QStringLiteral("144"));
    QCOMPARE(roomValue(f, 2, "TOP"), QStringLiteral("6"));
    QCOMPARE(p->model().room(1).rect(), QRectF(144, 6, 168, 144));
    QCOMPARE(p->roomAt(QPointF(300, 100)), 1);

    // Dropped onto another box (the Front Hall): the same rule.
    drag(p->viewport(), QPoint(150, 20), QPoint(10, 200));
    QCOMPARE(roomValue(f, 2, "LEFT"), QStringLiteral("4"));
    QCOMPARE(roomValue(f, 2, "TOP"), QStringLiteral("186"));
    QCOMPARE(p->roomAt(QPointF(10, 200)), 1);

    // Released outside the plan view: nothing moves.
    const QByteArray before = f.env().read(QStringLiteral("Rooms.xml"));
    drag(p->viewport(), QPoint(20, 20), QPoint(700, 20));
    QCOMPARE(f.env().read(QStringLiteral("Rooms.xml")), before);
    QCOMPARE(p->model().room(0).rect().topLeft(), QPointF(0, 0));

    // Reopening the home shows the box where it was left.
    f.trigger(QStringLiteral("tlbNavigation_PROFILE"));
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    QCOMPARE(p->model().room(1).rect().topLeft(), QPointF(4, 186));
}

void TestLocationPane::clickWithoutMovingStoresNothing()
{
    MainWindowFixture f;
    startOnMaple(f);
    FloorPlanView* p = planAtOnePixelPerInch(f);
    const QByteArray before = f.env().read(QStringLiteral("Rooms.xml"));
    send(p->viewport(), QEvent::MouseButtonPress, QPoint(133, 17), Qt::LeftButton, Qt::LeftButton);
    send(p->viewport(), QEvent::MouseMove, QPoint(134, 17), Qt::NoButton, Qt::LeftButton);
    send(p->viewport(), QEvent::MouseButtonRelease, QPoint(134, 17), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.env().read(QStringLiteral("Rooms.xml")), before);
    QCOMPARE(p->model().room(1).rect().topLeft(), QPointF(120, 0));
    QCOMPARE(p->selectedRoom(), 1);
}

// The editor, the plan and the compass dialogs each save Rooms.xml whole from their own copy:
// a room the editor added must survive a drag saved from the home's copy.
void TestLocationPane::roomFromEditorSurvivesADrag()
{
    MainWindowFixture f;
    startOnMaple(f);
    FloorPlanView* p = planAtOnePixelPerInch(f);
    {
        cRoom editor;
        editor.LoadRooms();
        editor.LocationID = 1;
        editor.FLOORID = 2;
        editor.ROOMTYPEID = 3;
        editor.FLOORTYPEID = 1;
        editor.DESCRIPTION = QStringLiteral("Closet");
        editor.WIDTH = 24;
        editor.Length = 24;
        QVERIFY(editor.InsertRoom());
    }
    drag(p->viewport(), QPoint(10, 10), QPoint(40, 10));
    QCOMPARE(roomValue(f, 1, "LEFT"), QStringLiteral("30"));
    QCOMPARE(roomValue(f, 7, "DESCRIPTION"), QStringLiteral("Closet"));

    // The same for a room removed from the list.
    {
        cRoom editor;
        editor.LoadRooms();
        editor.LocationID = 1;
        editor.FLOORID = 1;
        editor.DESCRIPTION = QStringLiteral("Larder");
        QVERIFY(editor.InsertRoom());
    }
    roomList(f)->setListIndex(2);
    f.click(QStringLiteral("cmdDelRoom"));
    QCOMPARE(roomValue(f, 8, "DESCRIPTION"), QStringLiteral("Larder"));
    QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Larder"_s}));
}

void TestLocationPane::zoomStoresThePlanSize()
{
    MainWindowFixture f;
    startOnMaple(f);
    FloorPlanView* p = plan(f);
    floors(f)->setListIndex(1);
    f.click(QStringLiteral("cmdMinus"));
    QCOMPARE(rows(f, "Locations.xml", {"PLANLENGTH", "PLANWIDTH"}).first(), u"700|700"_s);
    QCOMPARE(p->planSize(), QSizeF(700, 700));
    QCOMPARE(floors(f)->currentIndex(), 0);
    f.click(QStringLiteral("cmdPlus"));
    f.click(QStringLiteral("cmdPlus"));
    QCOMPARE(rows(f, "Locations.xml", {"PLANLENGTH", "PLANWIDTH"}).first(), u"500|500"_s);
    QCOMPARE(CurrentLocation->PLANWIDTH, 500);
    QCOMPARE(f.boxes().count(), 0);
}

// A plan size of 0 from the file is drawn at 600; "+" never takes a size to 0 or below.
void TestLocationPane::zoomInStopsAboveZero()
{
    {
        MainWindowFixture f;
        startOnMaple(f, QStringLiteral("200"));
        f.click(QStringLiteral("cmdPlus"));
        QCOMPARE(rows(f, "Locations.xml", {"PLANLENGTH"}).first(), u"100"_s);
        QVERIFY(!f.enabled(QStringLiteral("cmdPlus")));
        QVERIFY(f.enabled(QStringLiteral("cmdMinus")));
        QCOMPARE(plan(f)->planSize(), QSizeF(100, 100));
    }
    MainWindowFixture g;
    startOnMaple(g, QStringLiteral("0"));
    QCOMPARE(plan(g)->planSize(), QSizeF(600, 600));
    QVERIFY(plan(g)->scale() > 0);
}

void TestLocationPane::setDirectionsAsksForUnsavedName()
{
    MainWindowFixture f;
    startOnMaple(f);
    int opened = 0;
    locationDialogs().SetDirection = [&] {
        ++opened;
        return true;
    };
    typeInHomePicker(f, QStringLiteral("Maple Lodge"));
    f.boxes().answer(vbYes);
    f.trigger(QStringLiteral("mnuLocationsDirections"));
    QCOMPARE(f.boxes().last().title, QStringLiteral("Set Directions"));
    QCOMPARE(opened, 1);
    QCOMPARE(rows(f, "Locations.xml", {"DESCRIPTION"}).first(), u"Maple Lodge"_s);
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));

    typeInHomePicker(f, QStringLiteral("Elm"));
    f.boxes().answer(vbNo);
    f.trigger(QStringLiteral("mnuLocationsDirections"));
    QCOMPARE(opened, 2);
    QCOMPARE(f.text(QStringLiteral("cboLocation")), QStringLiteral("Maple Lodge"));
    QCOMPARE(rows(f, "Locations.xml", {"DESCRIPTION"}).first(), u"Maple Lodge"_s);
    QVERIFY(f.boxes().allAnswered());
}

// The real dialog: Cancel leaves Save as it was, OK disables it; the rooms are read again.
void TestLocationPane::setDirectionsDialog()
{
    MainWindowFixture f;
    startOnMaple(f);
    typeInHomePicker(f, QStringLiteral("Maple Lodge"));
    bool ok = false;
    WhileShown<frmSetDirection> dialog(
        [&](frmSetDirection& w) { (ok ? w.cmdOK : w.cmdCancel)->click(); });
    f.boxes().answer(vbNo);
    f.trigger(QStringLiteral("mnuLocationsDirections"));
    QCOMPARE(dialog.runs(), 1);
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));

    typeInHomePicker(f, QStringLiteral("Maple Lodge"));
    f.boxes().answer(vbYes);
    ok = true;
    dialog.again();
    f.trigger(QStringLiteral("mnuLocationsDirections"));
    QCOMPARE(dialog.runs(), 2);
    QVERIFY(!f.enabled(QStringLiteral("cmdSaveLocation")));
    QCOMPARE(rows(f, "Locations.xml", {"DESCRIPTION"}).first(), u"Maple Lodge"_s);
    QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s}));
}

// The pane keeps the margins of the profile pane (the title band and the first label stand where
// the profile pane's do), and the plan keeps its place when New switches the captions.
void TestLocationPane::layoutLikeTheProfilePane()
{
    MainWindowFixture f;
    writeHomes(f);
    f.setSetting(QStringLiteral("LastLocation"), QStringLiteral("1"));
    frmView* v = f.start();
    v->resize(980, 700);
    v->show();
    QApplication::processEvents();
    const auto place = [v](QWidget* w) { return QRect(w->mapTo(v, QPoint(0, 0)), w->size()); };
    const QRect profileTitle = place(f.find<QWidget>(QStringLiteral("vsTopProfile")));
    const int profileLeft = place(f.find<QWidget>(QStringLiteral("lblName"))).left();

    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    QApplication::processEvents();
    QCOMPARE(place(f.find<QWidget>(QStringLiteral("vsTopLocation"))), profileTitle);
    QCOMPARE(place(f.find<QWidget>(QStringLiteral("lblLocation"))).left(), profileLeft);
    QVERIFY(profileLeft > 0);

    const QRect planInSelectMode = place(plan(f));
    f.click(QStringLiteral("cmdNewLocation"));
    QApplication::processEvents();
    QCOMPARE(f.text(QStringLiteral("cmdNewLocation")), QStringLiteral("Cancel"));
    QCOMPARE(place(plan(f)), planInSelectMode);
    // The longer caption is shown whole.
    auto* caption = f.find<QLabel>(QStringLiteral("lblLocation"));
    QVERIFY(caption->width() >= caption->sizeHint().width());
}

// The start shows the profile pane and reads no room: Rooms.xml, its decimal-mark rule, the room
// list and the plan wait for the location pane, while everything the first screen shows of the
// home is there from the start.
void TestLocationPane::roomsReadWhenThePaneIsShown()
{
    MainWindowFixture f;
    writeHomes(f);
    // A stored decimal comma, which the rule rewrites (and saves) when the rooms are read.
    QByteArray rooms = f.env().read(QStringLiteral("Rooms.xml"));
    rooms.replace("LEFT=\"120\"", "LEFT=\"120,5\"");
    f.env().write(QStringLiteral("Rooms.xml"), rooms);
    f.setSetting(QStringLiteral("LastLocation"), QStringLiteral("1"));
    f.start();

    QVERIFY(CurrentLocation);
    QVERIFY(!CurrentLocation->oXMLRooms);
    QCOMPARE(f.env().read(QStringLiteral("Rooms.xml")), rooms);
    QVERIFY(f.shown(QStringLiteral("vsMainProfile")));
    QVERIFY(f.action(QStringLiteral("mnuProfiles_Action"))->isVisible());
    QVERIFY(!f.action(QStringLiteral("mnuLocations_Action"))->isVisible());
    QCOMPARE(f.status(QStringLiteral("Location")), QStringLiteral("Maple House"));
    QVERIFY(f.enabled(QStringLiteral("mnuAdviceRooms")));
    QCOMPARE(f.setting(QStringLiteral("LastLocation")), QStringLiteral("1"));
    QCOMPARE(floorEntries(f), (QStringList{u"First Floor"_s, u"Second Floor"_s}));
    QCOMPARE(CurrentFloorID, 1);
    QVERIFY(roomEntries(f).isEmpty());

    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    QVERIFY(CurrentLocation->oXMLRooms);
    QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s}));
    QCOMPARE(plan(f)->model().count(), 3);
    QVERIFY(f.enabled(QStringLiteral("mnuLocationsOpenRoom")));
    QCOMPARE(roomValue(f, 2, "LEFT"), QStringLiteral("120.5"));
    QCOMPARE(f.boxes().count(), 0);

    // Back on the profile pane the rooms stay listed; another floor picked on the pane is filled
    // at once.
    f.trigger(QStringLiteral("tlbNavigation_PROFILE"));
    QCOMPARE(roomEntries(f).size(), 3);
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    floors(f)->setListIndex(1);
    QCOMPARE(roomEntries(f), (QStringList{u"Master Guest Bedroom"_s, u"Bath"_s}));
}

// The room report straight after the start, with the location pane never shown, reports every
// room of the home.
void TestLocationPane::roomReportRightAfterStart()
{
    MainWindowFixture f;
    writeHomes(f);
    f.setSetting(QStringLiteral("LastLocation"), QStringLiteral("1"));
    f.start();
    QCOMPARE(roomReportPages(f), 5);
    QVERIFY(f.shown(QStringLiteral("vsMainProfile")));
}

namespace
{

// The location pane's entries of the Locations menu and the Advice menu's "On Rooms" that are
// enabled, in the menu's order.
QStringList enabledEntries(MainWindowFixture& f)
{
    QStringList out;
    for (const char* name :
         {"mnuLocationsNew", "mnuLocationsSave", "mnuLocationsDelete", "mnuLocationsDirections",
          "mnuLocationsNewFloor", "mnuLocationsRenameFloor", "mnuLocationsDeleteFloor",
          "mnuLocationsOpenRoom", "mnuLocationsNewRoom", "mnuLocationsDeleteRoom",
          "mnuAdviceRooms"})
        if (f.enabled(QString::fromLatin1(name)))
            out << QString::fromLatin1(name).mid(3);
    return out;
}

// Whether the location pane has built its controls; asked of the window directly, since the
// fixture's look-up builds them.
bool paneBuilt(MainWindowFixture& f)
{
    return f.view()->findChild<QWidget*>(u"vsMainLocation"_s)->findChild<QWidget*>() != nullptr;
}

} // namespace

void TestLocationPane::paneBuiltWhenFirstShown_data()
{
    QTest::addColumn<bool>("homes");
    QTest::addColumn<QString>("lastLocation"); // a null text: none stored
    QTest::addColumn<QString>("panelAtStart");
    QTest::addColumn<QStringList>("enabledAtStart");
    QTest::addColumn<QString>("panelOnShow");
    QTest::addColumn<QString>("shownName"); // the picker, or the new home's name field
    QTest::addColumn<QStringList>("floors");
    QTest::addColumn<QStringList>("rooms");
    QTest::addColumn<QStringList>("enabledOnShow");
    QTest::addColumn<QString>("lastLocationOnShow");

    const QStringList homeEntries{u"LocationsNew"_s,         u"LocationsDelete"_s,
                                  u"LocationsNewFloor"_s,    u"LocationsRenameFloor"_s,
                                  u"LocationsDeleteFloor"_s, u"LocationsNewRoom"_s,
                                  u"AdviceRooms"_s};
    const QStringList withRooms{u"LocationsNew"_s,         u"LocationsDelete"_s,
                                u"LocationsDirections"_s,  u"LocationsNewFloor"_s,
                                u"LocationsRenameFloor"_s, u"LocationsDeleteFloor"_s,
                                u"LocationsOpenRoom"_s,    u"LocationsNewRoom"_s,
                                u"LocationsDeleteRoom"_s,  u"AdviceRooms"_s};
    const QStringList mapleFloors{u"First Floor"_s, u"Second Floor"_s};
    const QStringList mapleRooms{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s};
    QTest::newRow("remembered home")
        << true << u"1"_s << u"Maple House"_s << homeEntries << u"Maple House"_s << u"cboLocation"_s
        << mapleFloors << mapleRooms << withRooms << u"1"_s;
    // The pane starts cleared; the button opens the first home of the list.
    QTest::newRow("remembered home gone")
        << true << u"9"_s << QString() << QStringList{u"LocationsNew"_s} << u"Maple House"_s
        << u"cboLocation"_s << mapleFloors << mapleRooms << withRooms << u"1"_s;
    // No home stored: the button begins a new one.
    QTest::newRow("no homes") << false << QString() << QString() << QStringList{u"LocationsNew"_s}
                              << QString() << u"txtLocation"_s << QStringList() << QStringList()
                              << QStringList{u"LocationsSave"_s} << QString();
}

// The start shows the location pane's status panel and sets its menu entries without building
// its controls; the first showing, by the keyboard, builds them on show with the home, its floors
// and its rooms.
void TestLocationPane::paneBuiltWhenFirstShown()
{
    QFETCH(bool, homes);
    QFETCH(QString, lastLocation);
    QFETCH(QString, panelAtStart);
    QFETCH(QStringList, enabledAtStart);
    QFETCH(QString, panelOnShow);
    QFETCH(QString, shownName);
    QFETCH(QStringList, floors);
    QFETCH(QStringList, rooms);
    QFETCH(QStringList, enabledOnShow);
    QFETCH(QString, lastLocationOnShow);
    MainWindowFixture f;
    if (homes)
        writeHomes(f);
    if (!lastLocation.isNull())
        f.setSetting(QStringLiteral("LastLocation"), lastLocation);
    frmView* v = f.start();
    QVERIFY(v);
    v->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v));

    QVERIFY(!paneBuilt(f));
    QCOMPARE(f.status(QStringLiteral("Location")), panelAtStart);
    QCOMPARE(enabledEntries(f), enabledAtStart);
    QCOMPARE(CurrentFloorID, homes && lastLocation == u"1"_s ? 1 : 0);
    QCOMPARE(f.setting(QStringLiteral("LastLocation")), lastLocation);

    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : v, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(paneBuilt(f));
    // The keyboard goes on in the pane's first field, as in a pane built at start.
    QWidget* pane = f.find<QWidget>(QStringLiteral("vsMainLocation"));
    QVERIFY(pane->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(f.status(QStringLiteral("Location")), panelOnShow);
    QCOMPARE(f.text(QStringLiteral("vsTopLocation")), panelOnShow);
    QCOMPARE(f.text(shownName), panelOnShow);
    QCOMPARE(floorEntries(f), floors);
    QCOMPARE(roomEntries(f), rooms);
    QCOMPARE(plan(f)->model().count(), rooms.size());
    QCOMPARE(enabledEntries(f), enabledOnShow);
    QCOMPARE(f.setting(QStringLiteral("LastLocation")), lastLocationOnShow);
    QCOMPARE(homeEntries(f),
             (homes ? QStringList{u"Maple House=1"_s, u"Cabin=2"_s} : QStringList()));
    // Built on show, the controls are shown and laid out with the pane.
    for (const QString& name : {shownName, u"lstRooms"_s, u"picFloorPlan"_s, u"cmdNewLocation"_s})
        QVERIFY2(f.find<QWidget>(name)->isVisible(), qPrintable(name));
    QVERIFY(plan(f)->width() > 100 && plan(f)->height() > 100);
    QCOMPARE(f.boxes().count(), 0);
}

// A home row whose id is not a number: the start tells it as it always has, twice (the picker is
// filled, then filled again as the home opens), and building the pane puts what was read on it
// without telling it again; the toolbar's reopening tells it once more, as before.
void TestLocationPane::startBoxesOfABadHomeRow()
{
    MainWindowFixture f;
    writeHomes(f);
    QByteArray locations = f.env().read(QStringLiteral("Locations.xml"));
    locations.replace("LOCATIONID=\"2\"", "LOCATIONID=\"two\"");
    f.env().write(QStringLiteral("Locations.xml"), locations);
    f.setSetting(QStringLiteral("LastLocation"), QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        f.boxes().answer(vbOK);
    f.start();
    QCOMPARE(f.boxes().count(), 2);
    for (const ShownBox& b : f.boxes().shown())
        QCOMPARE(b.title, QStringLiteral("frmView.FillLocations"));
    QCOMPARE(f.status(QStringLiteral("Location")), QStringLiteral("Maple House"));
    QVERIFY(!paneBuilt(f));

    f.view()->locationPane().ensureBuilt();
    QCOMPARE(f.boxes().count(), 2);
    QCOMPARE(homeEntries(f), QStringList{u"Maple House=1"_s});
    QCOMPARE(f.text(QStringLiteral("cboLocation")), QStringLiteral("Maple House"));
    f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    QCOMPARE(f.boxes().count(), 3);
    QCOMPARE(f.boxes().last().title, QStringLiteral("frmView.FillLocations"));
    QCOMPARE(homeEntries(f), QStringList{u"Maple House=1"_s});
    QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s}));
}

// Callers that need the pane before it was ever shown: the room report leaves it unbuilt; the
// picker asked for builds it with the home and its floors, the rooms waiting for the showing;
// a Locations entry run then works on it as on a pane built at start.
void TestLocationPane::hiddenPaneForCallers()
{
    {
        MainWindowFixture f;
        frmView* v = startHidden(f);
        QCOMPARE(roomReportPages(f), 5);
        QVERIFY(!paneBuilt(f));

        platform::EditableItemDataComboBox* homePicker = v->locationPane().locationPicker();
        QVERIFY(homePicker);
        QCOMPARE(homePicker->currentText(), QStringLiteral("Maple House"));
        QCOMPARE(floorEntries(f), (QStringList{u"First Floor"_s, u"Second Floor"_s}));
        QVERIFY(roomEntries(f).isEmpty());
        QVERIFY(!f.shown(QStringLiteral("vsMainLocation")));
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s}));
        QCOMPARE(f.boxes().count(), 0);
    }
    {
        MainWindowFixture f;
        startHidden(f);
        f.boxes().answer(vbOK);
        f.trigger(QStringLiteral("mnuLocationsNewFloor"));
        QVERIFY(paneBuilt(f));
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().text,
                 QStringLiteral("A Floor Named Third Floor has been added."));
        QCOMPARE(floorEntries(f),
                 (QStringList{u"First Floor"_s, u"Second Floor"_s, u"Third Floor"_s}));
        QCOMPARE(floors(f)->currentText(), QStringLiteral("Third Floor"));
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        QCOMPARE(f.text(QStringLiteral("vsTopLocation")), QStringLiteral("Maple House"));
        QCOMPARE(roomEntries(f), (QStringList{u"Kitchen"_s, u"Dining Room"_s, u"Front Hall"_s}));
    }
}

QTEST_MAIN(TestLocationPane)
#include "tst_locationpane.moc"
