/*
 * Runs cLocation against XML files in a test folder and checks its reads, inserts, updates and
 * cascading deletes by the return value, the boxes shown and what is left on disk and in the
 * stores. Each test builds its own files and stores, so no test relies on another having run. An
 * answer is queued before the call that shows a box, and the titles are checked afterwards.
 * Failures are provoked by rows the code cannot read or delete, or by blockFile, which makes a
 * file impossible to save. The hook for new homes and the decimal mark live outside the fixture,
 * so a test that changes them affects later ones unless they are put back.
 */
#include "HomeTestSupport.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "home/HomeHooks.h"
#include "home/cLocation.h"

#include <QDir>
#include <QTest>

namespace
{

// The same names pick a fixture and the file in the test folder, which lets a test compare
// disk(kFloors) with fixture(kFloors) byte for byte.
const QString kRooms = QStringLiteral("Rooms.xml");
const QString kFloors = QStringLiteral("Floors.xml");
const QString kLocations = QStringLiteral("Locations.xml");

using Home = FixtureHome;

// A readable file with no rows. That is a different case from a missing file, which brings up a
// box at load, and from XML without a row section, which counts as unreadable.
QByteArray emptyRows(const QString& name)
{
    return withRows(name, QByteArray());
}

} // namespace

// Qt Test runs the private slots in order of declaration and pairs a slot with the one of the same
// name ending in _data. A pair must be renamed together, or the test runs without its rows.
class tst_Location : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, also when a check failed and the
    // test returned early. homeFromRemembered installs a hook that refers to one of its local
    // variables, so a hook left in place would later write to a dead variable.
    void cleanup() { home::CreateLocationHook() = nullptr; }

    void readsHome_data();
    void readsHome();
    void rejectsUnreadableNumbers_data();
    void rejectsUnreadableNumbers();
    void homeFromRemembered();

    void insertLocationNamesFloors();
    void insertLocationCountsFromLargestIds();
    void insertLocationWithoutIdWritesNothing_data();
    void insertLocationWithoutIdWritesNothing();
    void insertLocationSaveFails();
    void insertAndRenameFloor();
    void updatesStoreFields();

    void deleteLocationConfirmed();
    void deleteFloorConfirmed();
    void cascadeRefused_data();
    void cascadeRefused();
    void cascadeSaveFails_data();
    void cascadeSaveFails();

    void decimalMark_data();
    void decimalMark();
    void missingOrMalformedFiles_data();
    void missingOrMalformedFiles();
};

// The cases fix the fallbacks of the reader: a plan side that is absent, not numeric, zero or
// negative becomes 600, while the bearing and the label position become 0.
void tst_Location::readsHome_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("labelX");
    QTest::addColumn<double>("labelY");
    // Left without its closing mark so that a case can append its own attributes and then end the
    // row.
    const QByteArray head = R"(<z:row LOCATIONID="5" DESCRIPTION="Home" )";
    QTest::newRow("all values")
        << head + R"(PLANLENGTH="480" PLANWIDTH="720" NORTHOFFSET="12.5" LABLEX="100.25" )"
                  R"(LABLEY="-4"/>)"
        << 5 << 480 << 720 << 12.5 << 100.25 << -4.0;
    QTest::newRow("new home row") << head + "/>" << 5 << 600 << 600 << 0.0 << 0.0 << 0.0;
    // Text that is no number falls back to the default without a box, and so do empty and blank
    // values. Numbers that are merely too large are an error instead; see
    // rejectsUnreadableNumbers.
    QTest::newRow("not numeric")
        << head + R"(PLANLENGTH="abc" PLANWIDTH="" NORTHOFFSET="x" LABLEX="1,2,3" LABLEY=" "/>)"
        << 5 << 600 << 600 << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero and negative plan")
        << head + R"(PLANLENGTH="0" PLANWIDTH="-100"/>)" << 5 << 600 << 600 << 0.0 << 0.0 << 0.0;
    // Both sides are exact ties, so they tell the rounding rule apart from rounding up: 600.5 goes
    // down to the even 600, 701.5 goes up to the even 702.
    QTest::newRow("plan rounds half to even") << head + R"(PLANLENGTH="600.5" PLANWIDTH="701.5"/>)"
                                              << 5 << 600 << 702 << 0.0 << 0.0 << 0.0;
    // The row is found by its id text, x5, although the numeric LocationID read from it is 0.
    QTest::newRow("id not numeric") << QByteArray(R"(<z:row LOCATIONID="x5" DESCRIPTION="Home"/>)")
                                    << 0 << 600 << 600 << 0.0 << 0.0 << 0.0;
}

void tst_Location::readsHome()
{
    QFETCH(QByteArray, row);
    QFETCH(int, id);
    Home h(fixture(kRooms), fixture(kFloors), withRows(kLocations, row));
    // Set beforehand so that the check further down proves a successful read clears it.
    h.loc.IsDirty = true;
    // An expected id of 0 marks the case whose stored text is x5; the other cases are looked up by
    // the digits of their id.
    const QString stored = id == 0 ? QStringLiteral("x5") : QString::number(id);
    QVERIFY(h.loc.GetLocation(stored));
    QCOMPARE(h.loc.LocationID, id);
    QCOMPARE(h.loc.DESCRIPTION, QStringLiteral("Home"));
    // QTEST fetches the column by the type of its first argument, so the cast has to match the int
    // declared in readsHome_data.
    QTEST(int(h.loc.PLANLENGTH), "length");
    QTEST(int(h.loc.PLANWIDTH), "width");
    QTEST(h.loc.NORTHOFFSET, "north");
    QTEST(h.loc.LABLEX, "labelX");
    QTEST(h.loc.LABLEY, "labelY");
    QVERIFY(!h.loc.IsDirty);
    // A miss returns false without a box and leaves the fields on the home read before.
    QVERIFY(!h.loc.GetLocation(7)); // not in the file
    QCOMPARE(h.loc.LocationID, id);
    QCOMPARE(h.boxes.count(), 0);
}

// The second column is the error number expected in the box. 1e400 is beyond a double; the other
// values fit a double but not a signed 32-bit number.
void tst_Location::rejectsUnreadableNumbers_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QString>("number");
    QTest::newRow("bearing not finite") << QByteArray(R"(NORTHOFFSET="1e400")") << "6";
    QTest::newRow("label beyond 32 bits") << QByteArray(R"(LABLEX="3e9")") << "6";
    QTest::newRow("plan far beyond 32 bits") << QByteArray(R"(PLANWIDTH="1e10")") << "6";
    // The smallest whole number that must fail, one above the 32-bit maximum of 2147483647.
    QTest::newRow("plan just beyond 32 bits") << QByteArray(R"(PLANLENGTH="2147483648")") << "6";
}

// A stored number no field can hold is an error of the reader, and the home read before stays.
void tst_Location::rejectsUnreadableNumbers()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QString, number);
    // The first row is sound and the second carries the bad number, so the test can read one home
    // and then fail on the other within the same file.
    const QByteArray rows =
        R"(<z:row LOCATIONID="1" DESCRIPTION="Maple House" PLANLENGTH="480"/>
           <z:row LOCATIONID="9" DESCRIPTION="Broken" )" +
        attributes + "/>";
    Home h(fixture(kRooms), fixture(kFloors), withRows(kLocations, rows));
    QVERIFY(h.loc.GetLocation(1));
    // Queued before the call because the box is answered while GetLocation is still running.
    h.boxes.answer(platform::vbOK);
    QVERIFY(!h.loc.GetLocation(QStringLiteral("9")));
    QCOMPARE(h.boxes.count(), 1);
    QCOMPARE(h.boxes.last().title, QStringLiteral("cLocation.Get Location"));
    QCOMPARE(h.boxes.last().style, platform::vbCritical);
    // The number is matched together with the line break before it and the dash after it, so a 6
    // elsewhere in the message does not satisfy the check.
    QVERIFY2(h.boxes.last().text.contains(QStringLiteral("\r\n") + number + QLatin1Char('-')),
             qPrintable(h.boxes.last().text));
    // The name of the broken row is readable by itself. A reader that filled the fields as it went
    // would leave "Broken" here, so the numbers must be converted before any field changes.
    QCOMPARE(h.loc.LocationID, 1);
    QCOMPARE(h.loc.DESCRIPTION, QStringLiteral("Maple House"));
    QCOMPARE(h.loc.PLANLENGTH, 480);
}

// Without an id, or with an empty one, GetLocation takes the id stored as LastLocation in the
// registry. The test goes through nothing stored, a stored id that exists and a stored id that
// does not.
void tst_Location::homeFromRemembered()
{
    Home h;
    int created = 0;
    // Counts how often a new home is begun. The counter is captured by reference, so the hook must
    // not outlive this function.
    home::CreateLocationHook() = [&] { ++created; };
    // No fixture home has this id, so finding 42 afterwards shows that no row was read into the
    // fields.
    h.loc.LocationID = 42;

    // Nothing remembered: a new home is begun and nothing is read.
    QVERIFY(h.loc.GetLocation());
    QVERIFY(h.loc.GetLocation(QString()));
    QCOMPARE(created, 2);
    QCOMPARE(h.loc.LocationID, 42);

    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKEY_CURRENT_USER, StartUpKey(), QStringLiteral("LastLocation"),
                            QStringLiteral("2")));
    QVERIFY(h.loc.GetLocation());
    QCOMPARE(h.loc.LocationID, 2);
    QCOMPARE(h.loc.DESCRIPTION, QStringLiteral("Cabin"));

    // A remembered home that is no longer in the file is a plain miss: false, home 2 stays in the
    // fields, and the count stays at 2 because no new home is begun in its place.
    QVERIFY(reg.SaveSetting(HKEY_CURRENT_USER, StartUpKey(), QStringLiteral("LastLocation"),
                            QStringLiteral("17")));
    QVERIFY(!h.loc.GetLocation(QString()));
    QCOMPARE(h.loc.LocationID, 2);
    QCOMPARE(created, 2);

    // Without a hook, beginning a home does nothing.
    home::CreateLocationHook() = nullptr;
    h.loc.CreateLocation();
    QCOMPARE(h.boxes.count(), 0);
}

// Twelve floors go past the ten names that have an ordinal, so floors 11 and 12 are both called
// "Other Floor". InsertFloor names an eleventh floor differently; see insertAndRenameFloor.
void tst_Location::insertLocationNamesFloors()
{
    Home h(emptyRows(kRooms), emptyRows(kFloors), emptyRows(kLocations));
    // The ampersand has to be escaped in the XML and come back unchanged.
    h.loc.DESCRIPTION = QStringLiteral("Tower & Annex");
    QVERIFY(h.loc.InsertLocation(12));
    QCOMPARE(h.loc.LocationID, 1);
    // The plan size of a new home is set in the fields only. The row gets no PLANLENGTH, and a
    // later read arrives at 600 through the reader's default.
    QCOMPARE(h.loc.PLANLENGTH, 600);
    QCOMPARE(h.loc.PLANWIDTH, 600);
    QCOMPARE(column(h.env, kLocations, "DESCRIPTION"), strings({"Tower & Annex"}));
    QCOMPARE(cell(h.env, kLocations, "LOCATIONID", "1", "PLANLENGTH"), QString()); // only id, name
    QCOMPARE(column(h.env, kFloors, "FLOORID"),
             strings({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    QCOMPARE(column(h.env, kFloors, "DESCRIPTION"),
             strings({"First Floor", "Second Floor", "Third Floor", "Fourth Floor", "Fifth Floor",
                      "Sixth Floor", "Seventh Floor", "Eighth Floor", "Ninth Floor", "Tenth Floor",
                      "Other Floor", "Other Floor"}));
    QCOMPARE(column(h.env, kFloors, "LOCATIONID"), QStringList(12, QStringLiteral("1")));

    // A home without floors still rewrites Floors.xml; the next home continues the ids.
    h.env.write(kFloors, emptyRows(kFloors));
    // The file was just replaced behind the store's back. Without this load the store would hold
    // an older copy than the disk, and its save would be refused.
    h.loc.LoadFloors();
    const QByteArray before = h.disk(kFloors);
    h.loc.DESCRIPTION = QStringLiteral("Shed");
    QVERIFY(h.loc.InsertLocation(0));
    QCOMPARE(h.loc.LocationID, 2);
    // The file has no rows before or after, so only a change in its bytes can show that it was
    // saved.
    QVERIFY(h.disk(kFloors) != before);
    QCOMPARE(column(h.env, kFloors, "FLOORID"), QStringList());
    // A negative number of floors adds the home without floors, just as 0 does.
    QVERIFY(h.loc.InsertLocation(-3));
    QCOMPARE(h.loc.LocationID, 3);
    QCOMPARE(column(h.env, kLocations, "LOCATIONID"), strings({"1", "2", "3"}));
    QCOMPARE(h.boxes.count(), 0);
}

// New ids continue from the largest over the whole file, whatever the order of the rows.
void tst_Location::insertLocationCountsFromLargestIds()
{
    // The largest id, 7, is neither first nor last, and one id is not a number. The three new
    // floors get 8, 9 and 10; counting on from the last row would give 6 and counting the rows
    // would give 5.
    Home h(fixture(kRooms), withRows(kFloors, R"(<z:row FLOORID="3" LOCATIONID="1" DESCRIPTION="A"/>
                                <z:row FLOORID="7" LOCATIONID="2" DESCRIPTION="B"/>
                                <z:row FLOORID="x" LOCATIONID="2" DESCRIPTION="C"/>
                                <z:row FLOORID="5" LOCATIONID="1" DESCRIPTION="D"/>)"));
    h.loc.DESCRIPTION = QStringLiteral("Third");
    QVERIFY(h.loc.InsertLocation(3));
    QCOMPARE(h.loc.LocationID, 3);
    QCOMPARE(column(h.env, kFloors, "FLOORID"), strings({"3", "7", "x", "5", "8", "9", "10"}));
    // Skips the four rows that were there before; the three added ones must belong to the new
    // home, 3.
    QCOMPARE(column(h.env, kFloors, "LOCATIONID").mid(4), QStringList(3, QStringLiteral("3")));
}

// In both cases the first row has no usable id and the readable 4 comes after it. An unreadable id
// further down, as in insertLocationCountsFromLargestIds, does not stop the insert.
void tst_Location::insertLocationWithoutIdWritesNothing_data()
{
    QTest::addColumn<QByteArray>("locations");
    QTest::addColumn<QByteArray>("floors");
    QTest::addColumn<int>("floorCount");
    QTest::newRow("home ids unreadable")
        << withRows(kLocations, R"(<z:row DESCRIPTION="no id"/><z:row LOCATIONID="4"/>)")
        << fixture(kFloors) << 2;
    QTest::newRow("floor ids unreadable")
        << fixture(kLocations)
        << withRows(kFloors, R"(<z:row FLOORID="one" LOCATIONID="1"/><z:row FLOORID="4"/>)") << 2;
}

// When the largest id cannot be read, no row is written anywhere (never an id 0).
void tst_Location::insertLocationWithoutIdWritesNothing()
{
    QFETCH(QByteArray, locations);
    QFETCH(QByteArray, floors);
    QFETCH(int, floorCount);
    Home h(fixture(kRooms), floors, locations);
    // The rows in memory are counted as well as the files compared, since a row left in a store
    // would reach the disk with the next save.
    const qint32 homesInMemory = h.loc.oXMLLocations->RecordCount;
    const qint32 floorsInMemory = h.loc.oXMLFloors->RecordCount;
    h.boxes.answer(platform::vbOK);
    h.loc.DESCRIPTION = QStringLiteral("New");
    QVERIFY(!h.loc.InsertLocation(floorCount));
    // One box only. In the second case the home id could be read and the floor id could not, and
    // still no home row may remain.
    QCOMPARE(takeTitles(h.boxes), strings({"cXMLHandler.Get Max"}));
    QCOMPARE(h.disk(kLocations), locations);
    QCOMPARE(h.disk(kFloors), floors);
    QCOMPARE(h.loc.oXMLLocations->RecordCount, homesInMemory);
    QCOMPARE(h.loc.oXMLFloors->RecordCount, floorsInMemory);
}

// A home that could not be saved is not reported as added, nor kept in memory for a later save;
// neither file changes, so a retry adds one home, not two.
void tst_Location::insertLocationSaveFails()
{
    Home h;
    QVERIFY(h.loc.GetLocation(2));
    // Puts a folder where the file should be, so the save fails; the rmdir further down clears it
    // away again.
    blockFile(h.env, kFloors);
    h.boxes.answer(platform::vbOK);
    h.boxes.answer(platform::vbOK); // the lost file read again
    h.loc.DESCRIPTION = QStringLiteral("Barn");
    QVERIFY(!h.loc.InsertLocation(2));
    QCOMPARE(takeTitles(h.boxes),
             strings({"cXMLHandler.Save Document", "cXMLHandler.Load Document"}));
    // Floors.xml is the blocked file, yet Locations.xml must not change either: a home without its
    // floors would be half an insert.
    QCOMPARE(h.disk(kLocations), fixture(kLocations));
    QCOMPARE(h.loc.oXMLLocations->RecordCount, 2);
    QCOMPARE(h.loc.LocationID, 2);           // the fields still hold the home before
    QVERIFY(!h.loc.oXMLFloors->IsCurrent()); // read again from disk, where no file is left
    // The folder has to go before a file of that name can be written, and the store must then be
    // loaded again to be current before the retry.
    QDir(h.env.folder()).rmdir(kFloors);
    h.env.write(kFloors, fixture(kFloors));
    h.loc.LoadFloors();
    QVERIFY(h.loc.InsertLocation(2));
    // The retry gets id 3 and not 4, so the failed attempt left no row behind to count from.
    QCOMPARE(column(h.env, kLocations, "LOCATIONID"), strings({"1", "2", "3"}));
    QCOMPARE(column(h.env, kFloors, "LOCATIONID"), strings({"1", "1", "2", "3", "3"}));

    // The same insert with the other file blocked. Whichever file is written first, one of the two
    // halves would reveal a save that went only part of the way.
    Home g;
    blockFile(g.env, kLocations);
    g.boxes.answer(platform::vbOK); // the save
    g.boxes.answer(platform::vbOK); // the lost file read again
    QVERIFY(!g.loc.InsertLocation(2));
    QCOMPARE(takeTitles(g.boxes),
             strings({"cXMLHandler.Save Document", "cXMLHandler.Load Document"}));
    QCOMPARE(g.disk(kFloors), fixture(kFloors));
}

// Home 1 starts with two floors and the largest floor id in the file is 3, so the first insert is
// its third floor with id 4. Names follow the number of floors in the home, ids follow the whole
// file.
void tst_Location::insertAndRenameFloor()
{
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    QVERIFY(h.loc.InsertFloor());
    QCOMPARE(cell(h.env, kFloors, "FLOORID", "4", "DESCRIPTION"), QStringLiteral("Third Floor"));
    QCOMPARE(cell(h.env, kFloors, "FLOORID", "4", "LOCATIONID"), QStringLiteral("1"));
    // Seven more floors bring the home from three to ten and the ids from 4 to 11.
    for (int i = 0; i < 7; ++i)
        QVERIFY(h.loc.InsertFloor());
    QCOMPARE(cell(h.env, kFloors, "FLOORID", "11", "DESCRIPTION"), QStringLiteral("Tenth Floor"));
    QVERIFY(h.loc.InsertFloor());
    // Past the tenth the name carries the floor's number within the home, 11, while its id is 12.
    QCOMPARE(cell(h.env, kFloors, "FLOORID", "12", "DESCRIPTION"), QStringLiteral("Floor 11"));

    // Stored as given; the caller trims and checks.
    QVERIFY(h.loc.RenameFloor(2, QStringLiteral("  Upstairs & loft ")));
    QCOMPARE(cell(h.env, kFloors, "FLOORID", "2", "DESCRIPTION"),
             QStringLiteral("  Upstairs & loft "));
    const QByteArray before = h.disk(kFloors);
    // No floor has this id: false, no box and no save.
    QVERIFY(!h.loc.RenameFloor(77, QStringLiteral("Nowhere")));
    QCOMPARE(h.disk(kFloors), before);
    QCOMPARE(h.boxes.count(), 0);

    // No readable largest id: no floor row.
    Home g(fixture(kRooms), withRows(kFloors, R"(<z:row LOCATIONID="1"/>)"));
    QVERIFY(g.loc.GetLocation(1));
    g.boxes.answer(platform::vbOK);
    QVERIFY(!g.loc.InsertFloor());
    QCOMPARE(takeTitles(g.boxes), strings({"cXMLHandler.Get Max"}));
    QCOMPARE(g.loc.oXMLFloors->RecordCount, 1);
}

void tst_Location::updatesStoreFields()
{
    Home h;
    QVERIFY(h.loc.GetLocation(2));
    h.loc.DESCRIPTION = QStringLiteral("Lake Cabin");
    h.loc.PLANLENGTH = 700;
    h.loc.PLANWIDTH = 500;
    // Set by hand so that a successful update can be seen to clear it; the same is done before
    // UpdateNorthOffset.
    h.loc.IsDirty = true;
    QVERIFY(h.loc.UpdateLocation());
    QVERIFY(!h.loc.IsDirty);
    QCOMPARE(cell(h.env, kLocations, "LOCATIONID", "2", "PLANLENGTH"), QStringLiteral("700"));
    QCOMPARE(cell(h.env, kLocations, "LOCATIONID", "2", "PLANWIDTH"), QStringLiteral("500"));

    // Numbers are written with the user's mark, so 247.75 is stored as 247,75. A whole number such
    // as -3 has no mark to change.
    DecimalSeparator = QStringLiteral(",");
    h.loc.NORTHOFFSET = 247.75;
    h.loc.LABLEX = 12.5;
    h.loc.LABLEY = -3;
    h.loc.IsDirty = true;
    QVERIFY(h.loc.UpdateNorthOffset());
    QVERIFY(!h.loc.IsDirty);
    QCOMPARE(cell(h.env, kLocations, "LOCATIONID", "2", "NORTHOFFSET"), QStringLiteral("247,75"));
    QCOMPARE(cell(h.env, kLocations, "LOCATIONID", "2", "LABLEX"), QStringLiteral("12,5"));
    QCOMPARE(cell(h.env, kLocations, "LOCATIONID", "2", "LABLEY"), QStringLiteral("-3"));

    // A separate object with its own store reads the values back from the disk, which shows that
    // the comma form returns the same numbers.
    cLocation again;
    again.LoadLocations();
    QVERIFY(again.GetLocation(2));
    QCOMPARE(again.DESCRIPTION, QStringLiteral("Lake Cabin"));
    QCOMPARE(again.PLANLENGTH, 700);
    QCOMPARE(again.NORTHOFFSET, 247.75);
    QCOMPARE(again.LABLEX, 12.5);
    // The mark must be a point again before the reload below, because loading rewrites stored
    // fractions to the mark in force.
    DecimalSeparator = QStringLiteral(".");

    // A home that is not in the file: nothing written, no box, still dirty. (The second home
    // object rewrote the marks under ","; the home's own copy takes them back under ".".)
    QVERIFY(h.loc.LoadLocations());
    // Taken after the reload, which may itself write the file; taken earlier, it could differ for
    // that reason alone.
    const QByteArray before = h.disk(kLocations);
    h.loc.LocationID = 99;
    h.loc.IsDirty = true;
    QVERIFY(!h.loc.UpdateLocation());
    QVERIFY(!h.loc.UpdateNorthOffset());
    QVERIFY(h.loc.IsDirty);
    QCOMPARE(h.disk(kLocations), before);

    // A failed save is not a success, and the unsaved values do not stay in memory.
    QVERIFY(h.loc.GetLocation(1));
    blockFile(h.env, kLocations);
    h.boxes.answer(platform::vbOK);
    h.boxes.answer(platform::vbOK);
    h.loc.PLANLENGTH = 900;
    h.loc.IsDirty = true;
    QVERIFY(!h.loc.UpdateLocation());
    QVERIFY(h.loc.IsDirty);
    QCOMPARE(takeTitles(h.boxes),
             strings({"cXMLHandler.Save Document", "cXMLHandler.Load Document"}));
    QCOMPARE(h.boxes.count(), 0);
}

// The home cascade: 6 rooms, 2 floors and the home go; the room on no floor of the home and the
// other home stay.
void tst_Location::deleteLocationConfirmed()
{
    // Home 1 has rooms 1 to 3 on floor 1 and rooms 4 to 6 on floor 2.
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    QVERIFY(h.loc.DeleteLocation());
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(column(h.env, kRooms, "ROOMID"), strings({"7", "8"}));
    QCOMPARE(column(h.env, kFloors, "FLOORID"), strings({"3"}));
    QCOMPARE(column(h.env, kLocations, "LOCATIONID"), strings({"2"}));
    QCOMPARE(h.loc.LocationID, 1); // the fields keep the deleted home
    QCOMPARE(h.loc.DESCRIPTION, QStringLiteral("Maple House"));
    QVERIFY(!h.loc.DeleteLocation()); // gone: a miss, no box
    QCOMPARE(h.boxes.count(), 0);
}

// Floor 2 takes rooms 4, 5 and 6 with it, and Locations.xml stays the same byte for byte.
void tst_Location::deleteFloorConfirmed()
{
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    QVERIFY(h.loc.DeleteFloor(2));
    QCOMPARE(column(h.env, kRooms, "ROOMID"), strings({"1", "2", "3", "7", "8"}));
    QCOMPARE(column(h.env, kFloors, "FLOORID"), strings({"1", "3"}));
    QCOMPARE(h.disk(kLocations), fixture(kLocations));

    const QByteArray rooms = h.disk(kRooms);
    const QByteArray floors = h.disk(kFloors);
    QVERIFY(!h.loc.DeleteFloor(12));
    QCOMPARE(h.disk(kRooms), rooms);
    QCOMPARE(h.disk(kFloors), floors);
    QCOMPARE(h.boxes.count(), 0);
}

// The nested fixtures contain a row that the store refuses to delete. wholeHome chooses between
// deleting home 1 and deleting only its floor 2, and the message must name the one that was asked
// for.
void tst_Location::cascadeRefused_data()
{
    QTest::addColumn<QString>("rooms");
    QTest::addColumn<QString>("floors");
    QTest::addColumn<bool>("wholeHome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("home: a room")
        << "RoomsNested.xml"
        << "Floors.xml" << true
        << "Unable to delete a room for this location. Delete of Location was canceled."
        << "Delete Location";
    QTest::newRow("home: a floor")
        << "Rooms.xml"
        << "FloorsNested.xml" << true
        << "Unable to delete a floor for this location. Delete of Location was canceled."
        << "Delete Location";
    QTest::newRow("floor: a room")
        << "RoomsNested.xml"
        << "Floors.xml" << false
        << "Unable to delete a room for this floor. Delete of Floor was canceled."
        << "Delete Floor";
}

// A refused cascade writes nothing, and what it removed in memory before the refusal is back:
// later saves of the same stores (a dragged room, a renamed floor) write every row.
void tst_Location::cascadeRefused()
{
    QFETCH(QString, rooms);
    QFETCH(QString, floors);
    QFETCH(bool, wholeHome);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // The chosen fixtures are stored under the usual names Rooms.xml and Floors.xml, whatever they
    // are called themselves.
    Home h(fixture(rooms), fixture(floors));
    QVERIFY(h.loc.GetLocation(1));
    h.boxes.answer(platform::vbOK); // the store's own error box
    h.boxes.answer(platform::vbOK);
    QVERIFY(!(wholeHome ? h.loc.DeleteLocation() : h.loc.DeleteFloor(2)));
    QCOMPARE(h.boxes.count(), 2);
    // The store reports the row first and the cascade reports the cancelled delete second, so the
    // order of the boxes is part of the check.
    QCOMPARE(h.boxes.shown()[0].title, QStringLiteral("cXMLHandler.Delete"));
    QCOMPARE(h.boxes.last().text, text);
    QCOMPARE(h.boxes.last().title, title);
    QCOMPARE(h.boxes.last().style, int(platform::vbInformation));
    QCOMPARE(h.disk(kRooms), fixture(rooms));
    QCOMPARE(h.disk(kFloors), fixture(floors));
    QCOMPARE(h.disk(kLocations), fixture(kLocations));

    // The next room dragged on the plan saves the home's copy of Rooms.xml.
    cXMLHandler& roomStore = *h.loc.oXMLRooms;
    QVERIFY(roomStore.Find(QStringLiteral("ROOMID"), 2));
    roomStore.SetAttribute(QStringLiteral("LEFT"), QStringLiteral("130"));
    QVERIFY(roomStore.SaveDocument());
    // Compares the first eight ids only, so entries after them in a fixture do not matter.
    QCOMPARE(column(h.env, kRooms, "ROOMID").mid(0, 8),
             strings({"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(cell(h.env, kRooms, "ROOMID", "2", "LEFT"), QStringLiteral("130"));
    // A rename saves Floors.xml and the update after it saves Locations.xml, so with the room
    // above all three stores are written once. A row still missing in memory would now be missing
    // on disk.
    QVERIFY(h.loc.RenameFloor(1, QStringLiteral("Ground")));
    QCOMPARE(column(h.env, kFloors, "FLOORID").mid(0, 3), strings({"1", "2", "3"}));
    QVERIFY(h.loc.UpdateLocation());
    QCOMPARE(column(h.env, kLocations, "LOCATIONID"), strings({"1", "2"}));
}

// For the blocked file the expected list is left empty and never compared. Deleting a floor leaves
// Locations.xml alone, so there is no case that blocks it for a floor.
void tst_Location::cascadeSaveFails_data()
{
    QTest::addColumn<bool>("wholeHome");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("roomsOnDisk");
    QTest::addColumn<QStringList>("floorsOnDisk");
    const QStringList allFloors = strings({"1", "2", "3"});
    const QString save = QStringLiteral("cXMLHandler.Save Document");
    const QString reload = QStringLiteral("cXMLHandler.Load Document"); // the lost file read again
    const QStringList allRooms = strings({"1", "2", "3", "4", "5", "6", "7", "8"});
    QTest::newRow("home: Rooms.xml")
        << true << kRooms << QStringList{save, reload} << QStringList() << allFloors;
    QTest::newRow("home: Floors.xml")
        << true << kFloors << QStringList{save, reload} << allRooms << QStringList();
    QTest::newRow("home: Locations.xml")
        << true << kLocations << QStringList{save, reload} << allRooms << allFloors;
    QTest::newRow("floor: Rooms.xml")
        << false << kRooms << QStringList{save, reload} << QStringList() << allFloors;
    QTest::newRow("floor: Floors.xml")
        << false << kFloors << QStringList{save, reload} << allRooms << QStringList();
}

// The files of a cascade change together: when one cannot be written, none changes, and the
// stores are read again, so memory holds what the disk holds.
void tst_Location::cascadeSaveFails()
{
    QFETCH(bool, wholeHome);
    QFETCH(QString, blocked);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, roomsOnDisk);
    QFETCH(QStringList, floorsOnDisk);
    Home h;
    QVERIFY(h.loc.GetLocation(1));
    blockFile(h.env, blocked);
    // One answer for each expected box: the failed save and then the failed attempt to read the
    // lost file again.
    for (int i = 0; i < titles.size(); ++i)
        h.boxes.answer(platform::vbOK);
    QVERIFY(!(wholeHome ? h.loc.DeleteLocation() : h.loc.DeleteFloor(2)));
    QCOMPARE(takeTitles(h.boxes), titles);
    // The blocked name no longer leads to a readable file, so the disk and the store are checked
    // for the other files only.
    if (blocked != kRooms)
        QCOMPARE(column(h.env, kRooms, "ROOMID"), roomsOnDisk);
    if (blocked != kFloors)
        QCOMPARE(column(h.env, kFloors, "FLOORID"), floorsOnDisk);
    if (blocked != kLocations)
        QCOMPARE(h.disk(kLocations), fixture(kLocations));
    if (blocked != kLocations)
        QVERIFY(h.loc.oXMLLocations->Find(QStringLiteral("LOCATIONID"), 1));
    // The rows had already been removed in memory when the save failed; the full counts show that
    // the stores were read again.
    if (blocked != kFloors)
        QCOMPARE(h.loc.oXMLFloors->RecordCount, qint32(floorsOnDisk.size()));
    if (blocked != kRooms)
        QCOMPARE(h.loc.oXMLRooms->RecordCount, qint32(roomsOnDisk.size()));
}

// saved tells whether loading must rewrite the file. It is true only where a numeric attribute
// holds a fraction with the other mark.
void tst_Location::decimalMark_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("saved");
    const QByteArray room = R"(<z:row ROOMID="1" LOCATIONID="1" FLOORID="1" )";
    QTest::newRow("room comma under point")
        << "." << kRooms << room + R"(TOP="12,5" LEFT="" LENGTH="12" WIDTH="1,25"/>)"
        << "TOP"
        << "12.5" << true;
    QTest::newRow("room point under comma")
        << "," << kRooms << room + R"(TOP="12.5" LEFT="3" WIDTH="0.75"/>)"
        << "WIDTH"
        << "0,75" << true;
    // None of the numbers has a fraction, and the point in "1.5 m" belongs to a description, so
    // nothing is converted and the file is not written.
    QTest::newRow("room whole and empty under comma")
        << "," << kRooms << room + R"(TOP="12" LEFT="" LENGTH="-4" DESCRIPTION="1.5 m"/>)"
        << "DESCRIPTION"
        << "1.5 m" << false;
    QTest::newRow("room already in mark") << "." << kRooms << room + R"(TOP="12.5" LEFT="0.25"/>)"
                                          << "TOP"
                                          << "12.5" << false;
    QTest::newRow("home comma under point")
        << "." << kLocations
        << QByteArray(R"(<z:row LOCATIONID="1" NORTHOFFSET="247,5" LABLEX="1" LABLEY="2,25"/>)")
        << "LABLEY"
        << "2.25" << true;
    QTest::newRow("home point under comma")
        << "," << kLocations
        << QByteArray(R"(<z:row LOCATIONID="1" NORTHOFFSET="247.5" PLANLENGTH="600"/>)")
        << "NORTHOFFSET"
        << "247,5" << true;
    QTest::newRow("home other attributes untouched")
        << "," << kLocations << QByteArray(R"(<z:row LOCATIONID="1" DESCRIPTION="No. 5"/>)")
        << "DESCRIPTION"
        << "No. 5" << false;
}

// Stored fractions get the user's mark on load, and the file is written only when one changed.
void tst_Location::decimalMark()
{
    QFETCH(QString, mark);
    QFETCH(QString, file);
    QFETCH(QByteArray, row);
    QFETCH(QString, attribute);
    QFETCH(QString, stored);
    QFETCH(bool, saved);
    TestEnvironment env(false);
    ScriptedBoxes boxes;
    // Set before the load, since that is when stored fractions are converted.
    DecimalSeparator = mark;
    const QByteArray original = withRows(file, row);
    env.write(file, original);
    cLocation loc;
    if (file == kRooms)
        QVERIFY(loc.LoadRooms());
    else
        QVERIFY(loc.LoadLocations());
    cXMLHandler& store = file == kRooms ? *loc.oXMLRooms : *loc.oXMLLocations;
    QVERIFY(store.MoveFirst());
    QCOMPARE(store.GetAttribute(attribute), stored);
    // Compares whole files, so a needless rewrite that only changed the layout would fail the
    // cases that expect no save.
    QCOMPARE(env.read(file) != original, saved);
    QCOMPARE(cell(env, file, file == kRooms ? "ROOMID" : "LOCATIONID", "1",
                  attribute.toLatin1().constData()),
             stored);
    // Once rewritten, a second load has nothing to change.
    const QByteArray afterFirst = env.read(file);
    cLocation again;
    file == kRooms ? again.LoadRooms() : again.LoadLocations();
    QCOMPARE(env.read(file), afterFirst);
    if (file == kLocations) {
        QVERIFY(loc.GetLocation(1));
        // Both spellings, 247,5 and 247.5, must give the same number once loaded; 0 is for the row
        // without a bearing.
        QVERIFY(loc.NORTHOFFSET == 0 || loc.NORTHOFFSET == 247.5);
        QVERIFY(loc.LABLEY == 0 || loc.LABLEY == 2.25);
    }
    QCOMPARE(boxes.count(), 0);
    DecimalSeparator = QStringLiteral(".");
}

void tst_Location::missingOrMalformedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: the file is missing
    QTest::newRow("Locations.xml missing") << kLocations << QByteArray();
    QTest::newRow("Locations.xml malformed") << kLocations << QByteArray("<xml><s:Schema>");
    // Well-formed XML, but with no place for rows. It is treated like a malformed file and not
    // like an empty one.
    QTest::newRow("Locations.xml without rows") << kLocations << QByteArray("<xml><a/></xml>");
    QTest::newRow("Floors.xml missing") << kFloors << QByteArray();
    QTest::newRow("Floors.xml malformed") << kFloors << QByteArray("<xml><a/><b></xml>");
    QTest::newRow("Rooms.xml missing") << kRooms << QByteArray();
    QTest::newRow("Rooms.xml malformed")
        << kRooms << QByteArray(R"(<xml><s:Schema/><rs:data><z:row ROOMID="1"></rs:data></xml>)");
}

// A file that cannot be read is told once, by one box naming it, never crashes anything and is
// never written over: no operation reports success for it. A missing user file starts empty and
// is made again at the next save.
void tst_Location::missingOrMalformedFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    TestEnvironment env(false);
    ScriptedBoxes boxes;
    env.write(kRooms, fixture(kRooms));
    env.write(kFloors, fixture(kFloors));
    env.write(kLocations, fixture(kLocations));
    // The other two files stay as their fixtures, so a failure can only come from the file under
    // test.
    QFile::remove(env.file(file));
    if (!content.isEmpty())
        env.write(file, content);
    const bool missing = content.isEmpty();
    cLocation loc;
    boxes.answer(platform::vbOK);
    // Loading returns true even for the file that is missing or unreadable. The trouble shows in
    // the box and in the operations that follow, so the result alone does not tell that rows were
    // read.
    QVERIFY(loc.LoadLocations());
    QVERIFY(loc.LoadFloors());
    QVERIFY(loc.LoadRooms());
    // Takes the boxes out of the list, so the later checks see only those shown after loading.
    const QList<ShownBox> atLoad = boxes.take();
    QCOMPARE(atLoad.size(), 1);
    // A missing file is only information, because work can go on with an empty store; an
    // unreadable one is critical.
    QCOMPARE(atLoad.first().style,
             missing ? platform::vbInformation + platform::vbOKOnly : platform::vbCritical);
    QVERIFY2(atLoad.first().text.contains(QDir::toNativeSeparators(env.file(file))),
             qPrintable(atLoad.first().text));

    if (missing) {
        // The store holds the empty form; the next change makes the file again.
        if (file == kLocations) {
            QVERIFY(!loc.GetLocation(1));
            loc.DESCRIPTION = QStringLiteral("New");
            QVERIFY(loc.InsertLocation(1));
            QCOMPARE(column(env, kLocations, "DESCRIPTION"), strings({"New"}));
        } else if (file == kFloors) {
            QVERIFY(loc.GetLocation(1));
            // The store has no floors at all, so this is a miss, and the insert that follows is
            // what creates the file.
            QVERIFY(!loc.DeleteFloor(1));
            QVERIFY(loc.InsertFloor());
            QCOMPARE(column(env, kFloors, "LOCATIONID"), strings({"1"}));
        } else {
            QVERIFY(loc.GetLocation(1));
            // No rooms exist to remove, but the cascade still saves the rooms store, which brings
            // Rooms.xml back.
            QVERIFY(loc.DeleteFloor(1));
            QVERIFY(QFile::exists(env.file(kRooms)));
        }
        QCOMPARE(boxes.count(), 0);
        return;
    }

    // Every operation on that store fails; the only boxes are those of refused saves.
    for (int i = 0; i < 20; ++i)
        boxes.answer(platform::vbOK);
    if (file == kLocations) {
        QVERIFY(!loc.GetLocation(1));
        loc.DESCRIPTION = QStringLiteral("New");
        QVERIFY(!loc.InsertLocation(1));
        QVERIFY(!loc.DeleteLocation());
    } else {
        // Locations.xml is sound in these cases, so the home is found; the deletes must fail
        // because one file of the cascade cannot be saved.
        QVERIFY(loc.GetLocation(1));
        QVERIFY(!loc.DeleteLocation());
        QVERIFY(!loc.DeleteFloor(1));
        // Adding and renaming floors is expected to fail only when Floors.xml itself is the
        // unreadable file.
        if (file == kFloors) {
            QVERIFY(!loc.InsertFloor());
            QVERIFY(!loc.RenameFloor(1, QStringLiteral("X")));
        }
    }
    // Looks at whichever boxes were shown, however many; each must come from a refused save and
    // say that the file was kept.
    for (const ShownBox& b : boxes.shown()) {
        QCOMPARE(b.title, QStringLiteral("cXMLHandler.Save Document"));
        QVERIFY2(b.text.contains(QStringLiteral("was not written over")), qPrintable(b.text));
    }
    // The unreadable content must survive byte for byte, so that it can still be repaired by hand.
    QCOMPARE(env.read(file), content);
    QCOMPARE(env.read(kLocations), file == kLocations ? content : fixture(kLocations));
    // The answers were queued for as many boxes as any case may show.
    boxes.discardAnswers();
}

// Starts a program without a GUI, which is enough because the boxes are answered by script. The
// moc include has to follow since the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_Location)
#include "tst_location.moc"
