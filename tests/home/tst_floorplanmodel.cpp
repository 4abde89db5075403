/*
 * Checks the floor plan's boxes, outlines and zoom steps without opening a window. Tests that need
 * rooms build a Home, which writes the three XML files and loads them, and pass its oXMLRooms to
 * FloorPlanModel. A drag runs in a fixed order: Fill lists the boxes, BeginDrag records the grab
 * offset, DropPlace turns a pointer position into a box corner, and StorePlace saves that corner
 * through the home. Results are checked in the model and, for drags, in Rooms.xml on disk as well.
 * DecimalSeparator is shared by all tests, so it is set anew before each one.
 */
#include "HomeTestSupport.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/ModuleState.h"
#include "home/FloorPlanModel.h"
#include "home/cLocation.h"
#include "home/cRoom.h"
#include "platform/VbError.h"

#include <QTest>
#include <limits>

namespace
{

const QString kRooms = QStringLiteral("Rooms.xml");
const QString kFloors = QStringLiteral("Floors.xml");
const QString kLocations = QStringLiteral("Locations.xml");

// The fixture home (floor 1: Kitchen, Dining Room, Front Hall; floor 2: Master Bedroom, Bath,
// Guest Bedroom) in a fresh program folder.
struct Home {
    TestEnvironment env{false};
    ScriptedBoxes boxes;
    cLocation loc;

    // Only the rooms can be varied; floors and locations are always the fixture's. The files must
    // be written before the three loads that read them.
    explicit Home(const QByteArray& rooms = fixture(kRooms))
    {
        env.write(kRooms, rooms);
        env.write(kFloors, fixture(kFloors));
        env.write(kLocations, fixture(kLocations));
        loc.LoadLocations();
        loc.LoadFloors();
        loc.LoadRooms();
    }
};

// Values are texts so that a test can pass ones that do not parse, such as "x" or an empty one.
// They go in unescaped, so a quote or ampersand would break the XML. The arguments follow the
// order of QRectF (left, top, width, length), while the row itself writes TOP, LEFT, LENGTH,
// WIDTH.
QByteArray room(const char* id, const char* floor, const char* name, const char* left,
                const char* top, const char* width, const char* length)
{
    return QByteArray(R"(<z:row ROOMID=")") + id + R"(" LOCATIONID="1" FLOORID=")" + floor +
           R"(" ROOMTYPEID="2" FLOORTYPEID="1" DESCRIPTION=")" + name + R"(" TOP=")" + top +
           R"(" LEFT=")" + left + R"(" LENGTH=")" + length + R"(" WIDTH=")" + width +
           R"(" RELATIVEDIRECTION="1" HASENTRANCE="False" HASEXPOSEDBEAMS="False" )"
           R"(HASLOWCEILING="False"/>)";
}

QStringList names(const FloorPlanModel& model)
{
    QStringList out;
    for (int i = 0; i < model.count(); ++i)
        out << model.room(i).DESCRIPTION;
    return out;
}

} // namespace

class tst_FloorPlanModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so the comma set by one row
    // of dropStoresPlace does not reach the next.
    void init() { DecimalSeparator = QStringLiteral("."); }

    void fillsFloorInRowOrder();
    void unreadableValuesKeepTheBoxBefore_data();
    void unreadableValuesKeepTheBoxBefore();
    void readRoomsMarksIncomplete();
    void boxTextOneWordALine();

    void grabRoundsHalvesToEven_data();
    void grabRoundsHalvesToEven();
    void dropStoresPlace_data();
    void dropStoresPlace();
    void dropKeepsRoomsSavedFromOtherCopies();
    void dropOfRoomGoneStoresNothing();

    void outlinesRounded();
    void outlinesStopAtBadRow_data();
    void outlinesStopAtBadRow();

    void zoomSteps_data();
    void zoomSteps();
    void drawnPlanSize_data();
    void drawnPlanSize();
};

void tst_FloorPlanModel::fillsFloorInRowOrder()
{
    Home h;
    FloorPlanModel model;
    model.Fill(*h.loc.oXMLRooms, 1);
    QCOMPARE(names(model), strings({"Kitchen", "Dining Room", "Front Hall"}));
    QCOMPARE(model.room(1).RoomID, 2);
    // Fractions survive in the boxes, unlike in the outlines, which are whole numbers.
    QCOMPARE(model.room(1).rect(), QRectF(120.5, 0, 168, 144));
    // The answer is an index into the boxes shown, not an ID: room 3 is the third box, and room 4
    // lies on the other floor, so it is not found.
    QCOMPARE(model.indexOfRoom(3), 2);
    QCOMPARE(model.indexOfRoom(4), -1);

    // The same model is filled again to show that the new floor replaces the old one instead of
    // being added to it.
    model.Fill(*h.loc.oXMLRooms, 2);
    QCOMPARE(names(model), strings({"Master Bedroom", "Bath", "Guest Bedroom"}));
    QCOMPARE(model.room(1).rect(), QRectF(192, 0, 72.25, 96));

    model.Fill(*h.loc.oXMLRooms, 42);
    QCOMPARE(model.count(), 0);
    // Floor 42 left the model empty, so it is filled again to give Clear something to remove.
    model.Fill(*h.loc.oXMLRooms, 1);
    model.Clear();
    QCOMPARE(model.count(), 0);
}

void tst_FloorPlanModel::unreadableValuesKeepTheBoxBefore_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<qint32>("id");
    // The second fill shows floor 5, whose one room lands in box 0, which the first fill (floor
    // 4) left at 10, 20, 30 by 40.
    const QByteArray first = room("1", "4", "A", "10", "20", "30", "40");
    QTest::newRow("readable") << first + room("2", "5", "B", "1", "2", "3", "4")
                              << QRectF(1, 2, 3, 4) << 2;
    // Only the unreadable value falls back: left stays 10 from the first fill, while 2, 3 and 4
    // are taken from the new row.
    QTest::newRow("left text") << first + room("2", "5", "B", "x", "2", "3", "4")
                               << QRectF(10, 2, 3, 4) << 2;
    QTest::newRow("top empty") << first + room("2", "5", "B", "1", "", "3", "4")
                               << QRectF(1, 20, 3, 4) << 2;
    // A number that parses can still be refused: -3 is no width, so the 30 from before stays.
    QTest::newRow("negative width")
        << first + room("2", "5", "B", "1", "2", "-3", "4") << QRectF(1, 2, 30, 4) << 2;
    // 1e300 is a valid double but too large for a box, so the length stays 40.
    QTest::newRow("length beyond range")
        << first + room("2", "5", "B", "1", "2", "3", "1e300") << QRectF(1, 2, 3, 40) << 2;
    // The ID does not fall back as the sizes do: it becomes 0, not the 1 that the first fill left
    // in the box.
    QTest::newRow("id not whole") << first + room("B2", "5", "B", "1", "2", "3", "4")
                                  << QRectF(1, 2, 3, 4) << 0;
}

// A value that cannot be read keeps what the box showed before; the room is still listed.
void tst_FloorPlanModel::unreadableValuesKeepTheBoxBefore()
{
    QFETCH(QByteArray, rows);
    Home h(withRows(kRooms, rows));
    FloorPlanModel model;
    // Floor 4 must be filled first, since it leaves the values that floor 5's unreadable ones fall
    // back to.
    model.Fill(*h.loc.oXMLRooms, 4);
    model.Fill(*h.loc.oXMLRooms, 5);
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.room(0).DESCRIPTION, QStringLiteral("B"));
    QTEST(model.room(0).rect(), "expected");
    QTEST(model.room(0).RoomID, "id");
    // Bad values are passed over without a message box.
    QCOMPARE(h.boxes.count(), 0);
}

void tst_FloorPlanModel::readRoomsMarksIncomplete()
{
    Home h(withRows(kRooms, room("1", "4", "A", "10", "20", "30", "40") +
                                room("2", "4", "B", "x", "2", "3", "4")));
    // ReadRooms is called without a model, so there is no earlier box to fall back to: the
    // unreadable left of B reads as 0, and only the complete flag tells it from a real 0.
    const QList<PlanRoom> rooms = FloorPlanModel::ReadRooms(*h.loc.oXMLRooms, 4);
    QCOMPARE(rooms.size(), 2);
    QVERIFY(rooms[0].complete);
    QCOMPARE(rooms[0].rect(), QRectF(10, 20, 30, 40));
    QVERIFY(!rooms[1].complete);
    QCOMPARE(rooms[1].rect(), QRectF(0, 2, 3, 4));
    QVERIFY(FloorPlanModel::ReadRooms(*h.loc.oXMLRooms, 9).isEmpty());
}

void tst_FloorPlanModel::boxTextOneWordALine()
{
    QCOMPARE(FloorPlanModel::BoxText(QStringLiteral("Master Guest Bedroom")),
             QStringLiteral("Master\nGuest\nBedroom"));
    QCOMPARE(FloorPlanModel::BoxText(QStringLiteral("Bath")), QStringLiteral("Bath"));
}

void tst_FloorPlanModel::grabRoundsHalvesToEven_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<qint32>("x");
    QTest::addColumn<qint32>("y");
    QTest::newRow("whole") << QPointF(12, 30) << 12 << 30;
    // Both halves go to the even neighbour, 2.5 down to 2 and 3.5 up to 4; rounding halves up
    // would give 3 and 4.
    QTest::newRow("halves") << QPointF(2.5, 3.5) << 2 << 4;
    QTest::newRow("fractions") << QPointF(10.4, 10.6) << 10 << 11;
    // A point outside the box is not clamped, and negative halves go to even too: -1.5 gives -2
    // and -0.5 gives 0.
    QTest::newRow("outside the box") << QPointF(-1.5, -0.5) << -2 << 0;
}

void tst_FloorPlanModel::grabRoundsHalvesToEven()
{
    FloorPlanModel model;
    QFETCH(QPointF, point);
    model.BeginDrag(point);
    QTEST(model.GrabX, "x");
    QTEST(model.GrabY, "y");
}

void tst_FloorPlanModel::dropStoresPlace_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QPointF>("grab");
    QTest::addColumn<QPointF>("drop");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    // The Dining Room lies at 120.5, 0; grabbed at 10, 10 inside it.
    QTest::newRow("24 inches right") << "." << QPointF(130.5, 10) << QPointF(154.5, 10) << "144.5"
                                     << "0";
    QTest::newRow("decimal comma") << "," << QPointF(130.5, 10) << QPointF(154.5, 10) << "144,5"
                                   << "0";
    // The offset of 10 comes off each coordinate: 200.25 - 10 = 190.25 and 50.125 - 10 = 40.125,
    // stored without rounding.
    QTest::newRow("fractional pointer")
        << "." << QPointF(130.5, 10) << QPointF(200.25, 50.125) << "190.25"
        << "40.125";
    // Places are not held within the plan: -300 - 10 = -310 and 5000 - 10 = 4990 are saved as they
    // are.
    QTest::newRow("outside the plan") << "." << QPointF(130.5, 10) << QPointF(-300, 5000) << "-310"
                                      << "4990";
}

// The box takes the pointer less the grab offset; Rooms.xml holds it at once and a new copy
// reads it back.
void tst_FloorPlanModel::dropStoresPlace()
{
    QFETCH(QString, mark);
    QFETCH(QPointF, grab);
    QFETCH(QPointF, drop);
    Home h;
    // Home has loaded its rooms under the full stop set by init, so they are loaded again once the
    // row's own mark is in force.
    DecimalSeparator = mark;
    h.loc.LoadRooms();
    FloorPlanModel model;
    model.Fill(*h.loc.oXMLRooms, 1);
    const PlanRoom before = model.room(1);
    // BeginDrag takes a point relative to the box's corner, not to the plan: 130.5, 10 less 120.5,
    // 0 gives 10, 10.
    model.BeginDrag(grab - before.rect().topLeft());
    // The 1 is the box's index; the room saved is the one with ROOMID 2, as the checks below show.
    QVERIFY(model.StorePlace(h.loc, 1, model.DropPlace(drop)));

    QTEST(cell(h.env, kRooms, "ROOMID", "2", "LEFT"), "left");
    QTEST(cell(h.env, kRooms, "ROOMID", "2", "TOP"), "top");
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "2", "WIDTH"), QStringLiteral("168"));
    // Holds exactly because the grab offset is a whole 10; BeginDrag would round a fractional one,
    // and the box would then shift by the difference.
    QCOMPARE(model.room(1).LEFT, before.LEFT + (drop.x() - grab.x()));

    cLocation again;
    again.LoadRooms();
    FloorPlanModel reread;
    reread.Fill(*again.oXMLRooms, 1);
    QCOMPARE(reread.room(1).rect().topLeft(), model.room(1).rect().topLeft());
    QCOMPARE(h.boxes.count(), 0);
}

// The room editor saves from a copy of its own; a drag saved afterwards from the home's copy
// keeps the room the editor added.
void tst_FloorPlanModel::dropKeepsRoomsSavedFromOtherCopies()
{
    Home h;
    FloorPlanModel model;
    // The home's copy and the model are both read before the Pantry exists, so neither knows of it
    // when the drag is saved.
    model.Fill(*h.loc.oXMLRooms, 1);

    cRoom editor;
    editor.LoadRooms();
    editor.LocationID = 1;
    editor.FLOORID = 1;
    editor.ROOMTYPEID = 2;
    editor.FLOORTYPEID = 1;
    editor.DESCRIPTION = QStringLiteral("Pantry");
    editor.WIDTH = 48;
    editor.Length = 48;
    QVERIFY(editor.InsertRoom());

    model.BeginDrag(QPointF(5, 5));
    // Grabbed at 5, 5 and dropped at 29, 5, the Kitchen's corner comes to 24, 0.
    QVERIFY(model.StorePlace(h.loc, 0, model.DropPlace(QPointF(29, 5))));
    QCOMPARE(column(h.env, kRooms, "DESCRIPTION").last(), QStringLiteral("Pantry"));
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "1", "LEFT"), QStringLiteral("24"));
    // Counts the rows of the whole file, not just floor 1, so a room lost or doubled anywhere by
    // the save would show.
    QCOMPARE(column(h.env, kRooms, "ROOMID").size(), 9);
}

void tst_FloorPlanModel::dropOfRoomGoneStoresNothing()
{
    Home h;
    FloorPlanModel model;
    model.Fill(*h.loc.oXMLRooms, 1);
    // Another window deletes the Kitchen meanwhile.
    cRoom other;
    // The deletion goes through a second copy, so the model still lists the Kitchen as box 0.
    other.LoadRooms();
    other.RoomID = 1;
    QVERIFY(other.DeleteRoom());
    // Taken after the deletion, so that the comparison below covers the failed drop alone.
    const QByteArray disk = h.env.read(kRooms);

    model.BeginDrag(QPointF(0, 0));
    // A room that is gone gives false and leaves the file untouched, yet the box in the model
    // still moves to the new place.
    QVERIFY(!model.StorePlace(h.loc, 0, QPointF(50, 50)));
    QCOMPARE(h.env.read(kRooms), disk);
    QCOMPARE(model.room(0).rect().topLeft(), QPointF(50, 50));
    // Floor 1 has boxes 0 to 2, so index 3 is a caller's error and throws instead of returning
    // false.
    QVERIFY_THROWS_EXCEPTION(platform::VbError, model.StorePlace(h.loc, 3, QPointF()));
}

void tst_FloorPlanModel::outlinesRounded()
{
    Home h;
    QList<PlanOutline> out;
    FloorPlanModel::ReadOutlines(*h.loc.oXMLRooms, 2, out);
    QCOMPARE(out.size(), 3);
    // Bath: 192, 0, 72.25 by 96.
    QCOMPARE(out[1].L, 192);
    QCOMPARE(out[1].W, 72);
    QCOMPARE(out[1].H, 96);
    QCOMPARE(out[1].DESCRIPTION, QStringLiteral("Bath"));
    // Emptied by the test before each call, so the indexes below count from the floor just read.
    out.clear();
    FloorPlanModel::ReadOutlines(*h.loc.oXMLRooms, 1, out);
    QCOMPARE(out[0].W, 120); // 120.5, half to even
    out.clear();
    FloorPlanModel::ReadOutlines(*h.loc.oXMLRooms, 77, out);
    QVERIFY(out.isEmpty());
}

void tst_FloorPlanModel::outlinesStopAtBadRow_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("width not a number") << room("2", "4", "B", "1", "2", "wide", "4");
    // Each value fits 32 bits by itself, but left plus width is 4000000000, above the limit of
    // 2147483647.
    QTest::newRow("right edge beyond 32 bits")
        << room("2", "4", "B", "2000000000", "2", "2000000000", "4");
    // The sum fails at the lower end as well: -2000000000 twice is -4000000000, below -2147483648.
    QTest::newRow("bottom edge beyond 32 bits")
        << room("2", "4", "B", "1", "-2000000000", "3", "-2000000000");
}

void tst_FloorPlanModel::outlinesStopAtBadRow()
{
    QFETCH(QByteArray, bad);
    // The bad row stands between two good ones, to show what is kept before it and what is not
    // read after it.
    Home h(withRows(kRooms, room("1", "4", "A", "10", "20", "30", "40") + bad +
                                room("3", "4", "C", "1", "2", "3", "4")));
    QList<PlanOutline> out;
    QVERIFY_THROWS_EXCEPTION(platform::VbError,
                             FloorPlanModel::ReadOutlines(*h.loc.oXMLRooms, 4, out));
    // The exception does not undo the outlines already read: A stays in the list, and C is never
    // reached.
    QCOMPARE(out.size(), 1);
    QCOMPARE(out[0].DESCRIPTION, QStringLiteral("A"));
}

void tst_FloorPlanModel::zoomSteps_data()
{
    QTest::addColumn<qint32>("length");
    QTest::addColumn<qint32>("width");
    QTest::addColumn<bool>("in");
    QTest::addColumn<bool>("done");
    QTest::addColumn<qint32>("newLength");
    QTest::addColumn<qint32>("newWidth");
    QTest::newRow("out from 600") << 600 << 600 << false << true << 700 << 700;
    QTest::newRow("in from 600") << 600 << 600 << true << true << 500 << 500;
    QTest::newRow("in to 100") << 200 << 480 << true << true << 100 << 380;
    QTest::newRow("in to 0 refused") << 100 << 100 << true << false << 100 << 100;
    // Width would fall to 0, so neither side changes; length stays 480 although it had room to
    // shrink.
    QTest::newRow("in refused by one side") << 480 << 100 << true << false << 480 << 100;
    // The limit is that a side stays above 0, not that it stays at 100 or more: 150 - 100 = 50 is
    // accepted.
    QTest::newRow("in below 100") << 150 << 150 << true << true << 50 << 50;
    QTest::newRow("out from the smallest") << 50 << 50 << false << true << 150 << 150;
}

void tst_FloorPlanModel::zoomSteps()
{
    QFETCH(qint32, length);
    QFETCH(qint32, width);
    QFETCH(bool, in);
    // Zoom changes both variables in place by 100 and returns whether it did, so it must run
    // before the two checks below.
    QTEST(FloorPlanModel::Zoom(length, width, in), "done");
    QTEST(length, "newLength");
    QTEST(width, "newWidth");
}

void tst_FloorPlanModel::drawnPlanSize_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<qint32>("drawn");
    QTest::newRow("stored") << 480 << 480;
    // A stored size of 0 or less is drawn as 600.
    QTest::newRow("zero") << 0 << 600;
    QTest::newRow("negative") << -100 << 600;
}

void tst_FloorPlanModel::drawnPlanSize()
{
    QFETCH(qint32, stored);
    QTEST(FloorPlanModel::DrawnPlanSize(stored), "drawn");
    // 50 below the largest 32-bit value, so a step of 100 out overflows. Zoom then throws, and the
    // length must still hold its old value.
    qint32 length = std::numeric_limits<qint32>::max() - 50;
    qint32 width = 600;
    QVERIFY_THROWS_EXCEPTION(platform::VbError, FloorPlanModel::Zoom(length, width, false));
    QCOMPARE(length, std::numeric_limits<qint32>::max() - 50);
}

// Starts only a QCoreApplication, so the tests run without a display and cannot create widgets.
QTEST_GUILESS_MAIN(tst_FloorPlanModel)
#include "tst_floorplanmodel.moc"
