// The home and room writers over several copies of Rooms.xml, rows whose id text differs from its
// number, and refusals that must leave every file as it was.

#include "HomeTestSupport.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "home/cLocation.h"
#include "home/cRoom.h"

#include <QTest>

namespace
{

const QString kRooms = QStringLiteral("Rooms.xml");
const QString kFloors = QStringLiteral("Floors.xml");
const QString kLocations = QStringLiteral("Locations.xml");

// The fixture home with the given Locations.xml.
struct Home : FixtureHome {
    explicit Home(const QByteArray& locations = fixture(kLocations))
        : FixtureHome(fixture(kRooms), fixture(kFloors), locations)
    {
    }
};

// A room record with its own copy of Rooms.xml, on the room of that id.
std::unique_ptr<cRoom> openRoom(qint32 id)
{
    auto room = std::make_unique<cRoom>();
    room->LoadRooms();
    if (!room->GetRoom(id))
        qFatal("no room %d", id);
    return room;
}

} // namespace

class tst_HomeCopies : public QObject
{
    Q_OBJECT
private slots:
    void roomEditsSurviveTheHomesSaves();
    void deletedHomeStaysDeleted();
    void twoRoomCopies();
    void directWriteOfAnOlderCopyIsRefused();
    void writersActOnTheRowTheReaderFound_data();
    void writersActOnTheRowTheReaderFound();
    void updateOfAHomeDeletedElsewhereIsTold();
    void floorOfAnotherHomeIsRefused();
    void numbersThatCannotBeReadBackAreRefused_data();
    void numbersThatCannotBeReadBackAreRefused();
    void textThatCannotBeStoredIsRefused_data();
    void textThatCannotBeStoredIsRefused();
    void largestIdOfMinusOneIsAnId();
    void negativeSizesAreRefused_data();
    void negativeSizesAreRefused();
    void homeRoomsReloadInPlace();
};

// A room renamed through its own copy keeps its name when the home's copy saves later.
void tst_HomeCopies::roomEditsSurviveTheHomesSaves()
{
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    auto room = openRoom(2);
    room->DESCRIPTION = QStringLiteral("Breakfast Room");
    QVERIFY(room->UpdateRoom());

    QVERIFY(h.loc.DeleteFloor(2)); // saves the home's copy of Rooms.xml
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "2", "DESCRIPTION"), QStringLiteral("Breakfast Room"));
    QCOMPARE(column(h.env, kRooms, "ROOMID"), strings({"1", "2", "3", "7", "8"}));

    // A room added through another copy is deleted with its floor, not left behind.
    cRoom added;
    added.LoadRooms();
    added.LocationID = 1;
    added.FLOORID = 1;
    added.DESCRIPTION = QStringLiteral("Pantry");
    QVERIFY(added.InsertRoom());
    QCOMPARE(added.RoomID, 9);
    QVERIFY(h.loc.DeleteFloor(1));
    QCOMPARE(column(h.env, kRooms, "ROOMID"), strings({"7", "8"}));
    QCOMPARE(h.boxes.count(), 0);
}

// An older room copy saving after the home was deleted does not bring its rooms back.
void tst_HomeCopies::deletedHomeStaysDeleted()
{
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    auto room = openRoom(4);
    QVERIFY(h.loc.DeleteLocation());
    QCOMPARE(column(h.env, kRooms, "ROOMID"), strings({"7", "8"}));

    const QByteArray rooms = h.env.read(kRooms);
    room->DESCRIPTION = QStringLiteral("Still here?");
    h.boxes.answer(platform::vbOK);
    QVERIFY(!room->UpdateRoom());
    QCOMPARE(h.boxes.count(), 1);
    QCOMPARE(h.boxes.last().title, QStringLiteral("Update Room"));
    QCOMPARE(h.boxes.last().style, int(platform::vbInformation));
    QCOMPARE(h.env.read(kRooms), rooms);
    // Deleting it again: nothing left to delete, nothing written.
    QVERIFY(!room->DeleteRoom());
    QCOMPARE(h.env.read(kRooms), rooms);
    QCOMPARE(h.boxes.count(), 1);
}

void tst_HomeCopies::twoRoomCopies()
{
    Home h;
    auto first = openRoom(1);
    auto second = openRoom(5);
    first->DESCRIPTION = QStringLiteral("Kitchen & Pantry");
    second->WIDTH = 80;
    QVERIFY(first->UpdateRoom());
    QVERIFY(second->UpdateRoom());
    QVERIFY(second->DeleteRoom());
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "1", "DESCRIPTION"), QStringLiteral("Kitchen & Pantry"));
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "5", "WIDTH"), QStringLiteral("<none>"));
    first->Length = 150;
    QVERIFY(first->UpdateRoom());
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "5", "WIDTH"), QStringLiteral("<none>"));
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "1", "LENGTH"), QStringLiteral("150"));
    QCOMPARE(h.boxes.count(), 0);
}

// A window writing the home's copy directly (a dragged room) gets the store's refusal until it
// takes a fresh copy; then both changes are kept.
void tst_HomeCopies::directWriteOfAnOlderCopyIsRefused()
{
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    auto room = openRoom(3);
    room->DESCRIPTION = QStringLiteral("Entry");
    QVERIFY(room->UpdateRoom());

    cXMLHandler& rooms = *h.loc.oXMLRooms;
    QVERIFY(rooms.Find(QStringLiteral("ROOMID"), 1));
    rooms.SetAttribute(QStringLiteral("LEFT"), QStringLiteral("12"));
    h.boxes.answer(platform::vbOK);
    QVERIFY(!rooms.SaveDocument());
    QCOMPARE(takeTitles(h.boxes), strings({"cXMLHandler.Save Document"}));
    QVERIFY(!rooms.IsCurrent());
    QVERIFY(rooms.Reload());
    QVERIFY(rooms.Find(QStringLiteral("ROOMID"), 1));
    rooms.SetAttribute(QStringLiteral("LEFT"), QStringLiteral("12"));
    QVERIFY(rooms.SaveDocument());
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "3", "DESCRIPTION"), QStringLiteral("Entry"));
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "1", "LEFT"), QStringLiteral("12"));
}

void tst_HomeCopies::writersActOnTheRowTheReaderFound_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("id"); // the text the home is opened by
    QTest::addColumn<int>("row");    // its position in the file
    const QByteArray bob = R"(<z:row LOCATIONID="7" DESCRIPTION="Bob"/>)";
    QTest::newRow("leading zero before its twin")
        << QByteArray(R"(<z:row LOCATIONID="07" DESCRIPTION="Ann"/>)") + bob << "07" << 0;
    QTest::newRow("leading zero after its twin")
        << bob + R"(<z:row LOCATIONID="07" DESCRIPTION="Ann"/>)"
        << "07" << 1;
    QTest::newRow("blanks") << QByteArray(R"(<z:row LOCATIONID=" 7 " DESCRIPTION="Ann"/>)") << " 7 "
                            << 0;
    QTest::newRow("plus sign") << QByteArray(R"(<z:row LOCATIONID="+7" DESCRIPTION="Ann"/>)")
                               << "+7" << 0;
    QTest::newRow("fraction") << QByteArray(R"(<z:row LOCATIONID="7.25" DESCRIPTION="Ann"/>)")
                              << "7.25" << 0;
}

void tst_HomeCopies::writersActOnTheRowTheReaderFound()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, id);
    QFETCH(int, row);
    Home h(withRows(kLocations, rows));
    QVERIFY(h.loc.GetLocation(id));
    QCOMPARE(h.loc.DESCRIPTION, QStringLiteral("Ann"));
    h.loc.PLANWIDTH = 333;
    QVERIFY(h.loc.UpdateLocation());
    h.loc.NORTHOFFSET = 45;
    QVERIFY(h.loc.UpdateNorthOffset());
    QCOMPARE(column(h.env, kLocations, "PLANWIDTH").at(row), QStringLiteral("333"));
    QCOMPARE(column(h.env, kLocations, "NORTHOFFSET").at(row), QStringLiteral("45"));
    QVERIFY(h.loc.DeleteLocation());
    QVERIFY(!column(h.env, kLocations, "DESCRIPTION").contains(QStringLiteral("Ann")));
    QCOMPARE(column(h.env, kLocations, "DESCRIPTION").size(), rows.count("<z:row") - 1);
    QCOMPARE(h.boxes.count(), 0);
}

void tst_HomeCopies::updateOfAHomeDeletedElsewhereIsTold()
{
    Home h;
    QVERIFY(h.loc.GetLocation(2));
    cLocation other;
    other.LoadLocations();
    other.LoadFloors();
    other.LoadRooms();
    QVERIFY(other.GetLocation(2));
    QVERIFY(other.DeleteLocation());
    const QByteArray locations = h.env.read(kLocations);
    h.loc.DESCRIPTION = QStringLiteral("Lake Cabin");
    h.boxes.answer(platform::vbOK);
    QVERIFY(!h.loc.UpdateLocation());
    QCOMPARE(takeTitles(h.boxes), strings({"Update Location"}));
    QCOMPARE(h.env.read(kLocations), locations);
}

// Deleting a floor of another home would leave that home's rooms without their floor.
void tst_HomeCopies::floorOfAnotherHomeIsRefused()
{
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    QVERIFY(!h.loc.DeleteFloor(3));
    QCOMPARE(h.env.read(kRooms), fixture(kRooms));
    QCOMPARE(h.env.read(kFloors), fixture(kFloors));
    QCOMPARE(h.loc.oXMLFloors->RecordCount, 3);
    QCOMPARE(h.boxes.count(), 0);
}

void tst_HomeCopies::numbersThatCannotBeReadBackAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::newRow("top beyond 32 bits") << "TOP" << 3e9;
    QTest::newRow("top just beyond 32 bits") << "TOP" << 2147483648.0;
    QTest::newRow("huge width") << "WIDTH" << 1e30;
    QTest::newRow("negative length") << "LENGTH" << -3e9;
    QTest::newRow("bearing") << "NORTHOFFSET" << 1e10;
    QTest::newRow("label") << "LABLEY" << -2147483904.0;
}

// What a reader would refuse with Overflow is never written: the writer's error box, false, and
// the file as it was.
void tst_HomeCopies::numbersThatCannotBeReadBackAreRefused()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    h.boxes.answer(platform::vbOK);
    QString label;
    if (field == QLatin1String("NORTHOFFSET") || field == QLatin1String("LABLEY")) {
        (field == QLatin1String("NORTHOFFSET") ? h.loc.NORTHOFFSET : h.loc.LABLEY) = value;
        QVERIFY(!h.loc.UpdateNorthOffset());
        label = QStringLiteral("cLocation.Update North Offset");
    } else {
        cRoom room;
        room.LoadRooms();
        QVERIFY(room.GetRoom(2));
        float& target = field == QLatin1String("TOP")     ? room.TOP
                        : field == QLatin1String("WIDTH") ? room.WIDTH
                                                          : room.Length;
        target = float(value);
        QVERIFY(!room.InsertRoom());
        QCOMPARE(room.RoomID, 2);
        QCOMPARE(takeTitles(h.boxes), strings({"cRoom.Insert Room"}));
        h.boxes.answer(platform::vbOK);
        QVERIFY(!room.UpdateRoom());
        label = QStringLiteral("cRoom.Update Room");
        QVERIFY(room.GetRoom(2)); // the row still reads
    }
    QCOMPARE(h.boxes.count(), 1);
    QCOMPARE(h.boxes.last().title, label);
    QVERIFY2(h.boxes.last().text.contains(QStringLiteral("\r\n6-")),
             qPrintable(h.boxes.last().text));
    QCOMPARE(h.env.read(kRooms), fixture(kRooms));
    QCOMPARE(h.env.read(kLocations), fixture(kLocations));
}

void tst_HomeCopies::textThatCannotBeStoredIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("control character") << QStringLiteral("Den\x01");
    QTest::newRow("escape") << QStringLiteral("\x1b[1mDen");
    QTest::newRow("NUL") << QString(QStringLiteral("Den")).append(QChar(0)).append(u"ning");
    QTest::newRow("lone surrogate") << QString(QStringLiteral("Den")).append(QChar(0xD800));
    QTest::newRow("not a character") << QString(QStringLiteral("Den")).append(QChar(0xFFFF));
}

// A name the file cannot hold is refused with a box before anything changes; it is never cut
// short or written as references that make the file unreadable elsewhere.
void tst_HomeCopies::textThatCannotBeStoredIsRefused()
{
    QFETCH(QString, text);
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    cRoom room;
    room.LoadRooms();
    QVERIFY(room.GetRoom(2));
    room.DESCRIPTION = text;
    h.boxes.answer(platform::vbOK);
    h.boxes.answer(platform::vbOK);
    QVERIFY(!room.InsertRoom());
    QVERIFY(!room.UpdateRoom());
    h.boxes.answer(platform::vbOK);
    QVERIFY(!h.loc.RenameFloor(1, text));
    h.boxes.answer(platform::vbOK);
    h.loc.DESCRIPTION = text;
    QVERIFY(!h.loc.UpdateLocation());
    QCOMPARE(takeTitles(h.boxes),
             strings({"Insert Room", "Update Room", "Rename Floor", "Update Location"}));
    QCOMPARE(h.env.read(kRooms), fixture(kRooms));
    QCOMPARE(h.env.read(kFloors), fixture(kFloors));
    QCOMPARE(h.env.read(kLocations), fixture(kLocations));

    // Written through the store directly, the value is refused there.
    cXMLHandler& rooms = *h.loc.oXMLRooms;
    QVERIFY(rooms.Find(QStringLiteral("ROOMID"), 3));
    h.boxes.answer(platform::vbOK);
    QVERIFY(!rooms.SetAttribute(QStringLiteral("DESCRIPTION"), text));
    QCOMPARE(takeTitles(h.boxes), strings({"cXMLHandler.Set Attribute"}));
    QCOMPARE(rooms.GetAttribute(QStringLiteral("DESCRIPTION")), QStringLiteral("Front Hall"));

    // Tabs, line ends and characters beyond the first plane are fine.
    room.DESCRIPTION = QStringLiteral("Den\tnook\n") + QString::fromUcs4(U"\U0001F3E0");
    QVERIFY(room.UpdateRoom());
    cRoom again;
    again.LoadRooms();
    QVERIFY(again.GetRoom(2));
    QCOMPARE(again.DESCRIPTION, room.DESCRIPTION);
}

// A largest id of -1 is a value: the next floor gets 0, without a box.
void tst_HomeCopies::largestIdOfMinusOneIsAnId()
{
    TestEnvironment env(false);
    ScriptedBoxes boxes;
    env.write(kRooms, fixture(kRooms));
    env.write(kFloors, withRows(kFloors, R"(<z:row FLOORID="-1" LOCATIONID="1"/>)"));
    env.write(kLocations, fixture(kLocations));
    cLocation loc;
    loc.LoadLocations();
    loc.LoadFloors();
    loc.LoadRooms();
    QVERIFY(loc.GetLocation(1));
    QVERIFY(loc.InsertFloor());
    QCOMPARE(column(env, kFloors, "FLOORID"), strings({"-1", "0"}));
    QCOMPARE(boxes.count(), 0);
}

void tst_HomeCopies::negativeSizesAreRefused_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("width");
    QTest::newRow("width -5") << 120.0f << -5.0f;
    QTest::newRow("length -1") << -1.0f << 96.0f;
}

// The plan's reader takes no negative size, so the writer stores none.
void tst_HomeCopies::negativeSizesAreRefused()
{
    QFETCH(float, length);
    QFETCH(float, width);
    FixtureHome h;
    const QByteArray before = h.disk(QStringLiteral("Rooms.xml"));
    cRoom room;
    room.LoadRooms();
    room.LocationID = 1;
    room.FLOORID = 1;
    room.ROOMTYPEID = 2;
    room.FLOORTYPEID = 1;
    room.DESCRIPTION = QStringLiteral("Odd");
    room.Length = length;
    room.WIDTH = width;
    h.boxes.answer(platform::vbOK);
    QVERIFY(!room.InsertRoom());
    QCOMPARE(takeTitles(h.boxes), strings({"cRoom.Insert Room"}));
    QCOMPARE(room.RoomID, 0);
    QCOMPARE(h.disk(QStringLiteral("Rooms.xml")), before);
    room.Length = 0;
    room.WIDTH = 0;
    QVERIFY(room.InsertRoom());
}

// A reference to the home's rooms store stays good across a reload.
void tst_HomeCopies::homeRoomsReloadInPlace()
{
    FixtureHome h;
    cXMLHandler* held = h.loc.oXMLRooms.get();
    const qint32 rows = held->RecordCount;
    cRoom room;
    room.LoadRooms();
    QVERIFY(room.oXMLRooms->MoveFirst() && room.oXMLRooms->Delete());
    QVERIFY(room.oXMLRooms->SaveDocument());
    QVERIFY(h.loc.LoadRooms());
    QCOMPARE(h.loc.oXMLRooms.get(), held);
    QCOMPARE(held->RecordCount, rows - 1);
    QVERIFY(held->IsCurrent());
}

QTEST_GUILESS_MAIN(tst_HomeCopies)
#include "tst_homecopies.moc"
