/*
 * Drives cRoom through loading, inserting, reading, updating and deleting rooms, mostly on a
 * Rooms.xml that the test has just written. Results are judged by the returned flags, the raw
 * cells of the file and the message boxes raised. A second cRoom often reads back what the first
 * one wrote, so that values still held in memory cannot hide a wrong file. ReadStoredRoom is
 * tested without a file, on a row built in memory. DecimalSeparator is shared global state, so
 * tests that change it set it back at their end, and expected boxes need their answers queued
 * before the call.
 */
#include "HomeTestSupport.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "home/StoredNumbers.h"
#include "home/StoredRoom.h"
#include "home/cRoom.h"
#include "platform/VbError.h"

#include <pugixml.hpp>

#include <QTest>

namespace
{

const QString kRooms = QStringLiteral("Rooms.xml");

// Sets the fields that compareFields checks, except RoomID, which InsertRoom assigns. -0.25 and
// 120.5 are exact in binary but 12.1 is not, so TOP also shows that a float is stored as the short
// text "12.1" and not with its binary tail. The description holds the characters that XML must
// escape.
void fill(cRoom& r)
{
    r.LocationID = 1;
    r.FLOORID = 2;
    r.ROOMTYPEID = 6;
    r.FLOORTYPEID = 4;
    r.DESCRIPTION = QStringLiteral("Kitchen & \"Pantry\" <east>");
    r.TOP = 12.1f;
    r.LEFT = -0.25f;
    r.Length = 144;
    r.WIDTH = 120.5f;
    r.RelativeDirection = 9;
    r.HasEntrance = true;
    r.HASEXPOSEDBEAMS = false;
    r.HASLOWCEILING = true;
}

// A failed QCOMPARE returns from this helper, not from the test that called it, so the caller runs
// on although the failure is recorded. Floats are compared with Qt's relative tolerance, not bit
// by bit.
void compareFields(const cRoom& a, const cRoom& b)
{
    QCOMPARE(a.RoomID, b.RoomID);
    QCOMPARE(a.LocationID, b.LocationID);
    QCOMPARE(a.FLOORID, b.FLOORID);
    QCOMPARE(a.ROOMTYPEID, b.ROOMTYPEID);
    QCOMPARE(a.FLOORTYPEID, b.FLOORTYPEID);
    QCOMPARE(a.DESCRIPTION, b.DESCRIPTION);
    QCOMPARE(a.TOP, b.TOP);
    QCOMPARE(a.LEFT, b.LEFT);
    QCOMPARE(a.Length, b.Length);
    QCOMPARE(a.WIDTH, b.WIDTH);
    QCOMPARE(a.RelativeDirection, b.RelativeDirection);
    QCOMPARE(a.HasEntrance, b.HasEntrance);
    QCOMPARE(a.HASEXPOSEDBEAMS, b.HASEXPOSEDBEAMS);
    QCOMPARE(a.HASLOWCEILING, b.HASLOWCEILING);
}

// Builds one stored row, with the id put in as written, so "07" stays "07". The argument `changed`
// is NAME="value" to replace an attribute, or NAME=<absent> to drop it.
QByteArray roomRow(const char* id, const QByteArray& changed = QByteArray())
{
    QByteArray row = QByteArray(R"(<z:row ROOMID=")") + id +
                     R"(" LOCATIONID="1" FLOORID="2" ROOMTYPEID="3" FLOORTYPEID="1" )"
                     R"(DESCRIPTION="Bath" TOP="10" LEFT="20" LENGTH="96" WIDTH="72.25" )"
                     R"(RELATIVEDIRECTION="6" HASENTRANCE="False" HASEXPOSEDBEAMS="true" )"
                     R"(HASLOWCEILING="0"/>)";
    if (!changed.isEmpty()) {
        const int eq = changed.indexOf('=');
        const QByteArray name = " " + changed.left(eq) + "=\"";
        // The leading blank and the =" make the search match a whole attribute name. With
        // FLOORID="" the text from the blank before FLOORID to its closing quote is cut out, and
        // the new attribute then goes in before the "/>". Without the cut the row would hold the
        // attribute twice.
        const int at = row.indexOf(name);
        if (at >= 0)
            row.remove(at, row.indexOf('"', at + name.size()) + 1 - at);
        if (changed.mid(eq + 1) != "<absent>")
            row.replace("/>", " " + changed + "/>");
    }
    return row;
}

} // namespace

class tst_Room : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void otherMarkOnDisk_data();
    void otherMarkOnDisk();
    void unreadableRowChangesNothing_data();
    void unreadableRowChangesNothing();
    void writersRefuse();
    void typeLists();
    void rowReader_data();
    void rowReader();
    void readableFieldsOfAnUnreadableRow();
};

void tst_Room::roundTrip_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("top");
    QTest::newRow("point") << "."
                           << "120.5"
                           << "12.1";
    QTest::newRow("comma") << ","
                           << "120,5"
                           << "12,1";
}

// Every field reaches the file in its stored form and reads back the same through a new copy.
void tst_Room::roundTrip()
{
    QFETCH(QString, mark);
    TestEnvironment env(false);
    ScriptedBoxes boxes;
    // The mark is set before the first load, because loading itself rewrites a file whose numbers
    // use the other mark.
    DecimalSeparator = mark;
    env.write(kRooms, withRows(kRooms, QByteArray()));

    cRoom editor;
    QVERIFY(editor.LoadRooms());
    fill(editor);
    QVERIFY(editor.InsertRoom());
    // A file without rows gives the first room the id 1, and InsertRoom leaves that id in the
    // object.
    QCOMPARE(editor.RoomID, 1);
    QTEST(cell(env, kRooms, "ROOMID", "1", "WIDTH"), "width");
    QTEST(cell(env, kRooms, "ROOMID", "1", "TOP"), "top");
    QCOMPARE(cell(env, kRooms, "ROOMID", "1", "LEFT"),
             mark == QLatin1String(",") ? QStringLiteral("-0,25") : QStringLiteral("-0.25"));
    // A whole length is written without a decimal part, so the expected text is the same under
    // both marks.
    QCOMPARE(cell(env, kRooms, "ROOMID", "1", "LENGTH"), QStringLiteral("144"));
    QCOMPARE(cell(env, kRooms, "ROOMID", "1", "FLOORTYPEID"), QStringLiteral("4"));
    QCOMPARE(cell(env, kRooms, "ROOMID", "1", "HASENTRANCE"), QStringLiteral("True"));
    QCOMPARE(cell(env, kRooms, "ROOMID", "1", "HASEXPOSEDBEAMS"), QStringLiteral("False"));
    QCOMPARE(cell(env, kRooms, "ROOMID", "1", "DESCRIPTION"), editor.DESCRIPTION);

    cRoom reader;
    QVERIFY(reader.LoadRooms());
    QVERIFY(reader.GetRoom(1));
    compareFields(reader, editor);

    // A second room continues the ids; an update rewrites only its own row.
    QVERIFY(editor.InsertRoom());
    QCOMPARE(editor.RoomID, 2);
    // This copy was loaded before room 2 was added, so it is read again before anything is saved
    // from it.
    reader.LoadRooms();
    QVERIFY(reader.GetRoom(1));
    reader.DESCRIPTION = QStringLiteral("Scullery");
    reader.WIDTH = 99.75f;
    reader.HasEntrance = false;
    QVERIFY(reader.UpdateRoom());
    cRoom check;
    check.LoadRooms();
    QVERIFY(check.GetRoom(1));
    compareFields(check, reader);
    QVERIFY(check.GetRoom(2));
    QCOMPARE(check.DESCRIPTION, editor.DESCRIPTION);

    // GetRoom(2) was the last read, so room 2 is the one deleted. The second delete and the update
    // then find no row with that id: they return false, raise no box and leave room 1 alone.
    QVERIFY(check.DeleteRoom());
    QCOMPARE(column(env, kRooms, "ROOMID"), strings({"1"}));
    QVERIFY(!check.DeleteRoom());
    QVERIFY(!check.UpdateRoom()); // its row is gone: nothing written
    QCOMPARE(column(env, kRooms, "ROOMID"), strings({"1"}));
    QCOMPARE(boxes.count(), 0);
    DecimalSeparator = QStringLiteral(".");
}

void tst_Room::otherMarkOnDisk_data()
{
    QTest::addColumn<QString>("writtenWith");
    QTest::addColumn<QString>("readWith");
    QTest::addColumn<QString>("rewritten");
    QTest::newRow("comma file, point user") << ","
                                            << "."
                                            << "120.5";
    QTest::newRow("point file, comma user") << "."
                                            << ","
                                            << "120,5";
}

// A file written under one mark is rewritten to the other on the next load, once, and reads the
// same lengths.
void tst_Room::otherMarkOnDisk()
{
    QFETCH(QString, writtenWith);
    QFETCH(QString, readWith);
    TestEnvironment env(false);
    ScriptedBoxes boxes;
    env.write(kRooms, withRows(kRooms, QByteArray()));
    DecimalSeparator = writtenWith;
    cRoom writer;
    writer.LoadRooms();
    fill(writer);
    QVERIFY(writer.InsertRoom());
    // The bytes are kept because the load under the other mark is itself expected to change the
    // file, with no save asked for.
    const QByteArray written = env.read(kRooms);

    DecimalSeparator = readWith;
    cRoom reader;
    QVERIFY(reader.LoadRooms());
    QVERIFY(env.read(kRooms) != written);
    QTEST(cell(env, kRooms, "ROOMID", "1", "WIDTH"), "rewritten");
    QVERIFY(reader.GetRoom(1));
    QCOMPARE(reader.WIDTH, 120.5f);
    QCOMPARE(reader.TOP, 12.1f);
    QCOMPARE(reader.LEFT, -0.25f);
    // Once the marks agree, a further load must leave the file identical byte for byte.
    const QByteArray rewritten = env.read(kRooms);
    cRoom again;
    again.LoadRooms();
    QCOMPARE(env.read(kRooms), rewritten);
    QCOMPARE(boxes.count(), 0);
    DecimalSeparator = QStringLiteral(".");
}

// The number is the Visual Basic error expected in the box: 13 (type mismatch) for text that is
// missing or not of the field's kind, 6 (overflow) for a number out of range. A width of 3e9 would
// fit a float but is still refused, and 2147483648 is one more than the largest qint32.
void tst_Room::unreadableRowChangesNothing_data()
{
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<QString>("number");
    QTest::newRow("no direction") << QByteArray("RELATIVEDIRECTION=<absent>") << "13";
    QTest::newRow("type not numeric") << QByteArray(R"(ROOMTYPEID="abc")") << "13";
    QTest::newRow("empty floor") << QByteArray(R"(FLOORID="")") << "13";
    QTest::newRow("top not finite") << QByteArray(R"(TOP="1e400")") << "6";
    QTest::newRow("width beyond 32 bits") << QByteArray(R"(WIDTH="3e9")") << "6";
    QTest::newRow("length far negative") << QByteArray(R"(LENGTH="-1e12")") << "6";
    QTest::newRow("floor id beyond 32 bits") << QByteArray(R"(FLOORID="2147483648")") << "6";
    QTest::newRow("flag not Boolean") << QByteArray(R"(HASLOWCEILING="maybe")") << "13";
}

// A row that cannot be read whole leaves every field as it was, so a later UpdateRoom rewrites
// the room that was loaded, with its own values, and never a mix of two rows.
void tst_Room::unreadableRowChangesNothing()
{
    QFETCH(QByteArray, change);
    QFETCH(QString, number);
    TestEnvironment env(false);
    ScriptedBoxes boxes;
    const QByteArray original = withRows(kRooms, roomRow("1") + roomRow("2", change));
    env.write(kRooms, original);
    cRoom room;
    room.LoadRooms();
    QVERIFY(room.GetRoom(1));
    // An independent copy of room 1 serves as the reference for both the fields in memory and the
    // file after the update.
    cRoom before;
    before.LoadRooms();
    QVERIFY(before.GetRoom(1));

    boxes.answer(platform::vbOK);
    QVERIFY(!room.GetRoom(2));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("cRoom.Get Room"));
    // The line break before the number and the hyphen after it pin the whole number, so an
    // expected 6 is not satisfied by a 16.
    QVERIFY2(boxes.last().text.contains(QStringLiteral("\r\n") + number + QLatin1Char('-')),
             qPrintable(boxes.last().text));
    compareFields(room, before);

    QVERIFY(!room.GetRoom(3)); // no such row: no box
    QCOMPARE(boxes.count(), 1);
    // The update has to go to row 1, the room still held in the fields, although rows 2 and 3 were
    // asked for since.
    QVERIFY(room.UpdateRoom());
    QCOMPARE(column(env, kRooms, "ROOMID"), strings({"1", "2"}));
    cRoom check;
    check.LoadRooms();
    QVERIFY(check.GetRoom(1));
    compareFields(check, before);
}

// The cases run in turn on the same object. RoomID is set to 77, an id that no row has, so a
// refused insert that touched it would show.
void tst_Room::writersRefuse()
{
    TestEnvironment env(false);
    ScriptedBoxes boxes;

    // No readable largest id: no row, RoomID unchanged, nothing kept for a later save.
    const QByteArray noFirstId = withRows(kRooms, R"(<z:row LOCATIONID="1"/>)" + roomRow("4"));
    env.write(kRooms, noFirstId);
    cRoom room;
    room.LoadRooms();
    fill(room);
    room.RoomID = 77;
    boxes.answer(platform::vbOK);
    QVERIFY(!room.InsertRoom());
    QCOMPARE(takeTitles(boxes), strings({"cXMLHandler.Get Max"}));
    QCOMPARE(room.RoomID, 77);
    // Two records in memory, as loaded, show that the refused row was not added there either.
    QCOMPARE(room.oXMLRooms->RecordCount, 2);
    QCOMPARE(env.read(kRooms), noFirstId);

    // The greatest id is taken: a new one cannot be made.
    env.write(kRooms, withRows(kRooms, roomRow("2147483647")));
    // The next id would be 2147483647 + 1, which a qint32 cannot hold, so InsertRoom itself
    // reports the error and the file keeps its one row.
    room.LoadRooms();
    boxes.answer(platform::vbOK);
    QVERIFY(!room.InsertRoom());
    QCOMPARE(takeTitles(boxes), strings({"cRoom.Insert Room"}));
    QCOMPARE(column(env, kRooms, "ROOMID"), strings({"2147483647"}));

    // A failed save: not reported as added, and the row is not left in this copy.
    env.write(kRooms, withRows(kRooms, roomRow("1")));
    room.LoadRooms();
    blockFile(env, kRooms);
    boxes.answer(platform::vbOK); // the save
    boxes.answer(platform::vbOK); // the copy is read again and finds no file
    QVERIFY(!room.InsertRoom());
    QCOMPARE(takeTitles(boxes),
             strings({"cXMLHandler.Save Document", "cXMLHandler.Load Document"}));
    QCOMPARE(room.RoomID, 77);
    // The reload after the failed save fails too, which leaves the store empty and not holding a
    // row that never reached the disk.
    QVERIFY(!room.oXMLRooms->DataNode);

    // Before any load there is no store to work on: an error, not a crash.
    cRoom unloaded;
    boxes.answer(platform::vbOK);
    boxes.answer(platform::vbOK);
    QVERIFY(!unloaded.GetRoom(1));
    QVERIFY(!unloaded.InsertRoom());
    QCOMPARE(takeTitles(boxes), strings({"cRoom.Get Room", "cRoom.Insert Room"}));
}

void tst_Room::typeLists()
{
    TestEnvironment env(true, {QStringLiteral("RoomTypes.xml"), QStringLiteral("FloorTypes.xml")});
    ScriptedBoxes boxes;
    cRoom room;
    QVERIFY(room.LoadRoomTypes());
    QVERIFY(room.LoadFlooring());
    QCOMPARE(room.oXMLRoomTypes->RecordCount, 13);
    QCOMPARE(room.oXMLFloorTypes->RecordCount, 4);
    // With the record count checked above, finding each id from 1 to 13 proves that the ids have
    // no gaps and no duplicates.
    for (qint32 id = 1; id <= 13; ++id)
        QVERIFY(room.oXMLRoomTypes->Find(QStringLiteral("ROOMTYPEID"), id));
    for (qint32 id = 1; id <= 4; ++id) {
        QVERIFY(room.oXMLFloorTypes->Find(QStringLiteral("FLOORTYPEID"), id));
        QVERIFY(!room.oXMLFloorTypes->GetAttribute(QStringLiteral("FLOORTYPENAME")).isEmpty());
    }
    QCOMPARE(boxes.count(), 0);
}

void tst_Room::rowReader_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QByteArray>("text");
    // The texts sit at the edges of the conversions: signs, blanks, exponents, both marks, the
    // 32-bit limit and an overflowing double. The halves tell rounding rules apart: 2.5 and 3.5
    // give 3 and 4 when rounded up, but 2 and 4 when rounded to even. The 23 texts under two marks
    // make 46 rows.
    const QList<const char*> texts{"12",
                                   "-0",
                                   "007",
                                   "12.5",
                                   "12,5",
                                   " 12",
                                   "1e3",
                                   "+5",
                                   "2147483647",
                                   "2147483648",
                                   "2.5",
                                   "3.5",
                                   "-2.5",
                                   "",
                                   ".5",
                                   "5.",
                                   "1,000",
                                   "1.000,5",
                                   "abc",
                                   "1e400",
                                   "-3e9",
                                   "0.1",
                                   "123456789.123456789"};
    for (const char* mark : {".", ","})
        for (const char* t : texts)
            QTest::addRow("mark %s: \"%s\"", mark, t) << QString::fromLatin1(mark) << QByteArray(t);
}

// Every number of a row reads as the general conversion reads it (the reader's own path for
// plain decimals must not differ): whole numbers through CLng, fractions through StoredFraction,
// with the same error numbers.
void tst_Room::rowReader()
{
    QFETCH(QString, mark);
    QFETCH(QByteArray, text);
    const QString saved = DecimalSeparator;
    DecimalSeparator = mark;
    pugi::xml_document doc;
    pugi::xml_node row = doc.append_child("z:row");
    for (const char* name : {"ROOMID", "FLOORID", "RELATIVEDIRECTION", "TOP", "LENGTH"})
        row.append_attribute(name).set_value(text.constData());
    const StoredRoom r = ReadStoredRoom(row);
    const QString t = QString::fromUtf8(text);

    // Turns a conversion into a pair of value and error number, so that a thrown VbError can be
    // compared with the error kept in a StoredValue. A double holds any qint32 exactly.
    const auto general = [](auto read) -> std::pair<double, int> {
        try {
            return {double(read()), 0};
        } catch (const platform::VbError& e) {
            return {0, e.number()};
        }
    };
    const auto whole = general([&] { return CLng(t); });
    const auto fraction = general([&] { return StoredFraction(t); });
    for (const StoredValue<qint32>* v : {&r.roomId, &r.floorId, &r.sector}) {
        // The error is compared first, and the value is looked at just when there is none, since a
        // failed field has no value to compare.
        QCOMPARE(v->error, whole.second);
        if (!whole.second)
            QCOMPARE(double(*v->value), whole.first);
    }
    for (const StoredValue<double>* v : {&r.top, &r.length}) {
        QCOMPARE(v->error, fraction.second);
        if (!fraction.second)
            QCOMPARE(*v->value, fraction.first);
    }
    // The id keeps the row's own text: "007" is not "7".
    QCOMPARE(r.id, t);
    DecimalSeparator = saved;
}

void tst_Room::readableFieldsOfAnUnreadableRow()
{
    TestEnvironment env(false);
    ScriptedBoxes boxes;
    env.write(kRooms,
              withRows(kRooms, roomRow("1", R"(LENGTH="abc")") +
                                   roomRow("2", R"(HASEXPOSEDBEAMS="yes")") + roomRow("07")));
    cRoom room;
    room.LoadRooms();
    boxes.answer(platform::vbOK);
    QVERIFY(!room.GetRoom(1));
    QCOMPARE(boxes.count(), 1);
    // The returned list names the fields that could not be read. The others are now taken from the
    // row, which GetRoom had refused as a whole.
    QCOMPARE(room.TakeReadableFields(1), QList<QString>{QStringLiteral("LENGTH")});
    QCOMPARE(room.RoomID, 1);
    QCOMPARE(room.DESCRIPTION, QStringLiteral("Bath"));
    QCOMPARE(room.WIDTH, 72.25f);
    QCOMPARE(room.Length, 0.0f);
    QCOMPARE(room.RelativeDirection, 6);
    QVERIFY(room.HASEXPOSEDBEAMS);
    // Taken once; nothing to take after a whole row or a missing one.
    QVERIFY(room.TakeReadableFields(1).isEmpty());
    boxes.answer(platform::vbOK);
    QVERIFY(!room.GetRoom(2));
    QCOMPARE(room.TakeReadableFields(2), QList<QString>{QStringLiteral("HASEXPOSEDBEAMS")});
    // Room 1 had left this flag true, so false here shows that an unreadable field is reset and
    // does not keep the value of the room before.
    QVERIFY(!room.HASEXPOSEDBEAMS);
    QCOMPARE(room.Length, 96.0f);
    // Row "07" is not found as 7.
    QVERIFY(!room.GetRoom(7));
    QVERIFY(room.TakeReadableFields(7).isEmpty());
    QCOMPARE(room.RoomID, 2);
    // Rows 1 and 2 raised one box each. The search for 7 raised none, as it counts as a missing
    // row.
    QCOMPARE(boxes.count(), 2);
}

// No window or font is needed here, so the tests run on a plain QCoreApplication.
QTEST_GUILESS_MAIN(tst_Room)
#include "tst_room.moc"
