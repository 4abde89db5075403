// The record store's operations on well-formed files: loading, the cursor, finding, the query
// patterns the program builds, the id rule, rows and attributes, and copies of one file.

#include "XmlTestSupport.h"
#include "foundation/cXMLHandler.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using platform::vbOK;

namespace
{

// The values of one column over the current result set, in result order.
QStringList resultColumn(cXMLHandler& x, const QString& column)
{
    // GetResult(i) makes row i the result row, and the true passed to GetAttribute reads from that
    // row instead of the cursor row. The cursor therefore stays where it was, which queryPatterns
    // relies on.
    QStringList out;
    for (qint32 i = 0; i < x.ResultCount; ++i) {
        // A row that cannot be fetched adds a marker instead of being left out, so the list keeps
        // its length and the comparison in the test shows which position failed.
        if (!x.GetResult(i))
            out << QStringLiteral("<no row>");
        else
            out << x.GetAttribute(column, true);
    }
    return out;
}

// The values of one column walking the file with MoveFirst / MoveNext.
QStringList walkColumn(cXMLHandler& x, const QString& column)
{
    QStringList out;
    // An empty file must leave here: the loop below reads before it moves, and MoveNext without a
    // cursor row raises an error box. With rows, the walk moves the cursor and leaves it on the
    // last one.
    if (!x.MoveFirst())
        return out;
    do
        out << x.GetAttribute(column);
    while (x.MoveNext());
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot that has a _data
// partner once for each row of that table. The tests share no members: each makes its own boxes,
// and each that loads a file makes its own environment and fixture copy. Where an error box is
// expected, its answer is queued before the call, and EXPECT_ERROR_BOX then checks the box and
// takes it off the list.
class tst_XmlHandler : public QObject
{
    Q_OBJECT
private slots:
    void newInstanceIsEmpty();
    void loadSetsUpFieldsAndCursor();
    void cursorMoves();

    void find_data();
    void find();
    void findLeavesCursorOnMiss();
    void findValueCannotChangeTheSearch();

    void queryPatterns_data();
    void queryPatterns();
    void boundRowQueries_data();
    void boundRowQueries();
    void queryWithoutMatchAndResultIndexes();
    void invalidPatterns_data();
    void invalidPatterns();
    void advFindTwoConditions();

    void getMax_data();
    void getMax();
    void idRuleReusesDeletedLargestId();
    void firstIdInEmptyFileIsOne();
    void newRowIsFoundBeforeSaving();

    void deleteMovesCursor();
    void deleteResultRowLeavesCursor();
    void deleteFailures();
    void removedRowStaysReadableThroughOtherFields();

    void attributes();
    void setAttributeRefusesBadNames();
    void unsavedChangesStayInMemory();
    void copiesDoNotSeeEachOther();
    void xmlTextReadAndWrite();
};

void tst_XmlHandler::newInstanceIsEmpty()
{
    ScriptedBoxes boxes;
    cXMLHandler x;
    QVERIFY(!x.Dom);
    QCOMPARE(x.RecordCount, 0);
    QCOMPARE(x.ResultCount, 0);
    QCOMPARE(x.FieldCount, 0);
    QCOMPARE(x.ExternalFileName, QString());
    QVERIFY(!x.LoadDocument()); // no name: nothing to load, no box
    // Without a document, reading gives empty strings, so callers need no check of their own
    // before they read.
    QCOMPARE(x.XML(), QString());
    QCOMPARE(x.GetAttribute(QStringLiteral("PROFILEID")), QString());
    QVERIFY(!x.SetAttribute(QStringLiteral("PROFILEID"), 1));
}

void tst_XmlHandler::loadSetsUpFieldsAndCursor()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("rooms.xml"));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    QCOMPARE(x.ExternalFileName, path);
    QCOMPARE(x.RecordCount, 6);
    QCOMPARE(x.FieldCount, 4);
    QCOMPARE(QString::fromUtf8(x.SchemaNode.name()), QStringLiteral("s:Schema"));
    QCOMPARE(QString::fromUtf8(x.DataNode.name()), QStringLiteral("rs:data"));
    QCOMPARE(x.GetSchema(0), QStringLiteral("ROOMID"));
    QCOMPARE(x.GetSchema(3), QStringLiteral("ROOMNAME"));
    // Valid field indexes run from 0 to FieldCount - 1, here 0 to 3. One past the end and a
    // negative index both give an empty string.
    QCOMPARE(x.GetSchema(4), QString());
    QCOMPARE(x.GetSchema(-1), QString());
    // Loading has already put the cursor on the first row, so a row can be read without calling
    // MoveFirst.
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMNAME")), QStringLiteral("Kitchen"));
    // An attribute the row lacks reads like an empty one.
    x.MoveLast();
    QCOMPARE(x.GetAttribute(QStringLiteral("LOCATIONID")), QString());
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMNAME")), QString());
}

void tst_XmlHandler::cursorMoves()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    const QString id = QStringLiteral("ROOMID");
    // The ids are out of numeric order on purpose of the check: the cursor follows the order of
    // the rows in the file and does not sort them.
    QCOMPARE(walkColumn(x, id), QStringList({u"3"_s, u"7"_s, u"5"_s, u"9"_s, u"12"_s, u"4"_s}));
    // MoveNext at the end left the cursor on the last row.
    QCOMPARE(x.GetAttribute(id), QStringLiteral("4"));
    QVERIFY(x.MovePrevious());
    QCOMPARE(x.GetAttribute(id), QStringLiteral("12"));
    QVERIFY(x.MoveFirst());
    // A move past the first row returns false and keeps the cursor, just as MoveNext does at the
    // other end.
    QVERIFY(!x.MovePrevious());
    QCOMPARE(x.GetAttribute(id), QStringLiteral("3"));
    QVERIFY(x.MoveLast());
    QCOMPARE(x.GetAttribute(id), QStringLiteral("4"));
    QVERIFY(!x.MoveNext());
    // Reaching either end is an ordinary false result without a box. It differs from moving in a
    // file that has no rows, which deleteFailures shows to be error 91.
    QCOMPARE(boxes.count(), 0);
}

// Loading leaves the cursor on room 3, the Kitchen, so "Kitchen" in the last column of a miss
// means the cursor did not move.
void tst_XmlHandler::find_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("room"); // ROOMNAME of the cursor row afterwards

    QTest::newRow("number as its text")
        << u"ROOMID"_s << QVariant(12) << true << u"O'Brien \"Snug\""_s;
    QTest::newRow("text") << u"ROOMID"_s << QVariant(u"5"_s) << true << u"Hall"_s;
    // Rooms 3, 5 and 12 all have location 1; the first in file order wins.
    QTest::newRow("first of several")
        << u"LOCATIONID"_s << QVariant(u"1"_s) << true << u"Kitchen"_s;
    // The number 12 is searched as the text "12". The Attic holds "012", equal as a number but not
    // as text, so nothing matches.
    QTest::newRow("12 is not 012") << u"LOCATIONID"_s << QVariant(12) << false << u"Kitchen"_s;
    QTest::newRow("012 as text") << u"LOCATIONID"_s << QVariant(u"012"_s) << true << u"Attic"_s;
    // A double without a fraction is searched as "7", not "7.0"; otherwise it could not match the
    // id text in the file.
    QTest::newRow("whole double") << u"ROOMID"_s << QVariant(7.0) << true << u"Den"_s;
    QTest::newRow("zero is searched") << u"ROOMID"_s << QVariant(0) << false << u"Kitchen"_s;
    QTest::newRow("quotes in value")
        << u"ROOMNAME"_s << QVariant(u"O'Brien \"Snug\""_s) << true << u"O'Brien \"Snug\""_s;
    // The last row reads ROOMNAME as an empty string, yet searching for an empty value does not
    // land on it. Find cannot be used to look for rows that lack a value.
    QTest::newRow("empty value") << u"ROOMNAME"_s << QVariant(u""_s) << false << u"Kitchen"_s;
    QTest::newRow("no value") << u"ROOMID"_s << QVariant() << false << u"Kitchen"_s;
    QTest::newRow("empty name") << u""_s << QVariant(u"3"_s) << false << u"Kitchen"_s;
    // XML names are case sensitive, so roomid and ROOMID are different attributes.
    QTest::newRow("letter case counts") << u"roomid"_s << QVariant(u"3"_s) << false << u"Kitchen"_s;
    QTest::newRow("missing attribute") << u"COLOR"_s << QVariant(u"1"_s) << false << u"Kitchen"_s;
}

void tst_XmlHandler::find()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(bool, found);
    QFETCH(QString, room);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    QCOMPARE(x.Find(name, value), found);
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMNAME")), room);
}

void tst_XmlHandler::findLeavesCursorOnMiss()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    // The cursor is first moved off the first row. Otherwise a miss that wrongly reset it to the
    // start would look the same as one that left it alone.
    QVERIFY(x.Find(QStringLiteral("ROOMID"), 9));
    QVERIFY(!x.Find(QStringLiteral("ROOMID"), 99));
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMNAME")), QStringLiteral("Attic"));
    // AdvFind keeps the same rule as Find: the cursor changes on a match and not on a miss.
    QVERIFY(!x.AdvFind(QStringLiteral("//z:row[@ROOMID = '99']")));
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMNAME")), QStringLiteral("Attic"));
}

void tst_XmlHandler::findValueCannotChangeTheSearch()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    // Starting on the last row makes a wrong match visible: a search widened to every row would
    // stop at room 3, while the cursor must still read 4.
    QVERIFY(x.MoveLast());
    // Pasted into a pattern, these would select every row or break the pattern.
    for (const char* v : {"x' or '1'='1", "x\" or \"1\"=\"1", "']|//*[@ROOMID='3", "'"}) {
        // Take the third value. Between single quotes in a pattern it would end the first
        // predicate and add a second path that selects room 3. Find has to compare it as one whole
        // text, which no ROOMID equals. The value is also the failure message, so a failing run
        // names it.
        QVERIFY2(!x.Find(QStringLiteral("ROOMID"), QString::fromUtf8(v)), v);
        QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")), QStringLiteral("4"));
    }
    // A value with quotes in it, even a lone one, is a plain miss and not a pattern error.
    QCOMPARE(boxes.count(), 0);
}

void tst_XmlHandler::queryPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("rooms"); // ROOMIDs selected, in document order

    QTest::newRow("location") << u"//z:row[@LOCATIONID = '1']"_s
                              << QStringList{u"3"_s, u"5"_s, u"12"_s};
    // The quotes make XPath compare texts. Written without them, 12 would be compared as a number
    // and would also match "012".
    QTest::newRow("location 12 is not 012") << u"//z:row[@LOCATIONID = '12']"_s << QStringList{};
    QTest::newRow("location 012") << u"//z:row[@LOCATIONID = '012']"_s << QStringList{u"9"_s};
    QTest::newRow("floor") << u"//z:row[@FLOORID = '1']"_s
                           << QStringList{u"3"_s, u"9"_s, u"12"_s, u"4"_s};
    QTest::newRow("room") << u"//z:row[@ROOMID = '7']"_s << QStringList{u"7"_s};
    // Location 1 gives rooms 3, 5 and 12, floor 1 gives 3, 9, 12 and 4; the rows in both are 3 and
    // 12.
    QTest::newRow("location and floor")
        << u"//z:row[(@LOCATIONID = '1') and (@FLOORID = '1')]"_s << QStringList{u"3"_s, u"12"_s};
    QTest::newRow("double quotes") << u"//z:row[@FLOORID = \"2\"]"_s << QStringList{u"5"_s};
    // The last row has no LOCATIONID. In XPath a missing attribute is an empty node set, which
    // equals nothing, not even the empty text, although GetAttribute returns an empty string for
    // it.
    QTest::newRow("missing attribute never matches")
        << u"//z:row[@LOCATIONID = '']"_s << QStringList{};
    QTest::newRow("every row") << u"//z:row"_s
                               << QStringList{u"3"_s, u"7"_s, u"5"_s, u"9"_s, u"12"_s, u"4"_s};
}

void tst_XmlHandler::queryPatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, rooms);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    // Query returns true when the pattern could be run, even if it selects nothing. Whether rows
    // were found is told by ResultCount, whereas AdvFind returns false when there is no match.
    QVERIFY(x.Query(pattern));
    // QCOMPARE wants both sides to have the same type, hence the cast of the list's size.
    QCOMPARE(x.ResultCount, qint32(rooms.size()));
    QCOMPARE(resultColumn(x, QStringLiteral("ROOMID")), rooms);
    // Query and GetResult never move the cursor.
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")), QStringLiteral("3"));
    // AdvFind takes the first of the same rows.
    QCOMPARE(x.AdvFind(pattern), !rooms.isEmpty());
    // The guard is needed because first() may not be called on an empty list.
    if (!rooms.isEmpty())
        QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")), rooms.first());
}

void tst_XmlHandler::boundRowQueries_data()
{
    using Equals = QList<QPair<QString, QString>>;
    // The type registered here must be the one that QFETCH names in boundRowQueries; Qt Test stops
    // the run if they differ.
    QTest::addColumn<Equals>("equals");
    QTest::addColumn<QStringList>("rooms");

    QTest::newRow("location") << Equals{{u"LOCATIONID"_s, u"1"_s}}
                              << QStringList{u"3"_s, u"5"_s, u"12"_s};
    // All the pairs must hold for one row: the second condition drops room 5, which is on floor 2.
    QTest::newRow("location and floor") << Equals{{u"LOCATIONID"_s, u"1"_s}, {u"FLOORID"_s, u"1"_s}}
                                        << QStringList{u"3"_s, u"12"_s};
    QTest::newRow("text, not number") << Equals{{u"LOCATIONID"_s, u"12"_s}} << QStringList{};
    // An XPath 1.0 text literal has no escape for its own quote character, so a value with both
    // kinds cannot be written as one literal. RowQuery takes the value apart from the pattern and
    // finds room 12.
    QTest::newRow("both quotes in value")
        << Equals{{u"ROOMNAME"_s, u"O'Brien \"Snug\""_s}} << QStringList{u"12"_s};
    // Pasted into a pattern this would be true for every row. Bound as a value it is just a text
    // that no LOCATIONID equals.
    QTest::newRow("value cannot widen the query")
        << Equals{{u"LOCATIONID"_s, u"1' or '1'='1"_s}} << QStringList{};
    // An empty list of conditions selects every row, not none. Code that builds the list step by
    // step must reckon with this before it deletes what the query returns.
    QTest::newRow("no conditions")
        << Equals{} << QStringList{u"3"_s, u"7"_s, u"5"_s, u"9"_s, u"12"_s, u"4"_s};
}

void tst_XmlHandler::boundRowQueries()
{
    using Equals = QList<QPair<QString, QString>>;
    // The alias is needed here: QFETCH is a macro, and the comma inside the pair type would split
    // its arguments.
    QFETCH(Equals, equals);
    QFETCH(QStringList, rooms);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    // The filter is built without a store and is not used up by a search, so the same one serves
    // both Query and AdvFind below.
    const cXMLHandler::RowFilter filter = cXMLHandler::RowQuery(equals);
    QVERIFY(x.Query(filter));
    QCOMPARE(resultColumn(x, QStringLiteral("ROOMID")), rooms);
    QCOMPARE(x.AdvFind(filter), !rooms.isEmpty());
    if (!rooms.isEmpty())
        QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")), rooms.first());
}

void tst_XmlHandler::queryWithoutMatchAndResultIndexes()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));

    // Before any query there is no result list at all.
    boxes.answer(vbOK);
    QVERIFY(!x.GetResult(0));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Get Result"), 91);

    // A query with a match comes first, so that the count of 0 after the next one shows a reset
    // and not a value that was never set.
    QVERIFY(x.Query(QStringLiteral("//z:row[@ROOMID = '3']")));
    QCOMPARE(x.ResultCount, 1);
    QVERIFY(x.Query(QStringLiteral("//z:row[@ROOMID = '300']")));
    QCOMPARE(x.ResultCount, 0);
    // After a query that matched nothing there is a list, though an empty one, so an index outside
    // it is a quiet false. Before the first query the same call raised a box.
    QVERIFY(!x.GetResult(0));
    QVERIFY(!x.ResultNode);
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID"), true), QString());

    QVERIFY(x.Query(QStringLiteral("//z:row[@FLOORID = '1']")));
    // Floor 1 has four rows, so 3 is the last valid index; 4 and -1 are just outside the range.
    QVERIFY(x.GetResult(3));
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID"), true), QStringLiteral("4"));
    QVERIFY(!x.GetResult(4));
    QVERIFY(!x.GetResult(-1));
    // A failed GetResult clears the result row instead of keeping the last good one. Code that
    // ignores the return value then reads empty strings, not the data of room 4.
    QVERIFY(!x.ResultNode);
    QCOMPARE(boxes.count(), 0);
}

void tst_XmlHandler::invalidPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("unclosed predicate") << u"//z:row[@ROOMID = '3'"_s;
    QTest::newRow("no node test") << u"//z:row[@]"_s;
    // This is a valid XPath expression, but its result is a number, and a query needs nodes.
    QTest::newRow("not a node set") << u"1 + 1"_s;
    // A text with the other kind of quote inside it is refused as a pattern error too. Values that
    // may hold quotes go through RowQuery, as boundRowQueries shows.
    QTest::newRow("quote inside a value") << u"//z:row[@ROOMNAME = 'say \"hi\"']"_s;
    QTest::newRow("empty") << u""_s;
}

void tst_XmlHandler::invalidPatterns()
{
    QFETCH(QString, pattern);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("rooms.xml"));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    // A good query comes first so that there is a count and a list for the failing one to act on.
    QVERIFY(x.Query(QStringLiteral("//z:row[@LOCATIONID = '1']")));
    QCOMPARE(x.ResultCount, 3);

    boxes.answer(vbOK);
    QVERIFY(!x.Query(pattern));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Query"), platform::ErrXPath);
    QCOMPARE(x.ResultCount, 3); // keeps its value; the list itself is gone
    QCOMPARE(x.ResultSet.size(), size_t(0));
    boxes.answer(vbOK);
    // With the list gone, GetResult behaves as it does before the first query and raises error 91.
    // A loop up to ResultCount after a failed Query would therefore meet a box at index 0, so the
    // return value of Query has to be checked.
    QVERIFY(!x.GetResult(0));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Get Result"), 91);

    // The cursor is put on the last row so that a reset to the first one by the failing AdvFind
    // would show.
    x.MoveLast();
    boxes.answer(vbOK);
    QVERIFY(!x.AdvFind(pattern));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.AdvFind"), platform::ErrXPath);
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")), QStringLiteral("4"));
}

void tst_XmlHandler::advFindTwoConditions()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("personal_directions.xml"))));
    // Both conditions must hold for the same row; a row with the right id and another gender does
    // not count.
    QVERIFY(x.AdvFind(QStringLiteral("//z:row[@PERSONALDIRECTIONID = '1' and @GENDER = 'F']")));
    QCOMPARE(x.GetAttribute(QStringLiteral("DESCRIPTION")), QStringLiteral("One female"));
    QVERIFY(x.AdvFind(
        cXMLHandler::RowQuery({{u"PERSONALDIRECTIONID"_s, u"2"_s}, {u"GENDER"_s, u"F"_s}})));
    QCOMPARE(x.GetAttribute(QStringLiteral("DESCRIPTION")), QStringLiteral("Two female"));
    // No row joins direction 2 with M, so the cursor stays on the row found just before.
    QVERIFY(!x.AdvFind(QStringLiteral("//z:row[@PERSONALDIRECTIONID = '2' and @GENDER = 'M']")));
    QCOMPARE(x.GetAttribute(QStringLiteral("DESCRIPTION")), QStringLiteral("Two female"));
}

// An expected value of -1 goes with a box: on an error GetMax shows the box and returns -1, not an
// empty optional. The optional is empty when the file has no rows.
void tst_XmlHandler::getMax_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("expected");  // 0: no rows (empty maximum)
    QTest::addColumn<int>("boxNumber"); // 0: no box

    QTest::newRow("3 7 5") << u"ids_3_7_5.xml"_s << 7 << 0;
    // The file's largest usable key, 10.5, becomes 10; rounding halves upwards would give 11.
    QTest::newRow("later keys not numbers are skipped")
        << u"later_keys_not_number.xml"_s << 10 << 0; // "10.5" rounds half to even
    QTest::newRow("other number forms") << u"key_forms_mixed.xml"_s << 14 << 0;
    QTest::newRow("key beyond 32 bits")
        << u"key_beyond_32_bits.xml"_s << -1 << int(platform::ErrOverflow);
    QTest::newRow("empty row container") << u"empty_row_container.xml"_s << 0 << 0;
    // The first row is treated more strictly than the later ones: a missing or non-numeric key
    // there is an error, while a later key that is not a number is passed over.
    QTest::newRow("first row without key")
        << u"first_row_without_key.xml"_s << -1 << int(platform::ErrInvalidUseOfNull);
    QTest::newRow("first row key not a number")
        << u"first_row_key_not_number.xml"_s << -1 << int(platform::ErrTypeMismatch);
}

void tst_XmlHandler::getMax()
{
    QFETCH(QString, fixture);
    QFETCH(int, expected);
    QFETCH(int, boxNumber);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, fixture);
    const QByteArray before = fingerprint(path);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    // The answer must be waiting before GetMax is called, because the box comes up inside that
    // call.
    if (boxNumber)
        boxes.answer(vbOK);
    const std::optional<qint32> max = x.GetMax(QStringLiteral("PROFILEID"));
    if (boxNumber)
        EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Get Max"), boxNumber);
    // This holds for the error rows as well: -1 is not 0, so a value is expected there, and the
    // next check compares it with -1.
    QCOMPARE(max.has_value(), expected != 0);
    if (max)
        QCOMPARE(*max, expected);
    // EXPECT_ERROR_BOX has already taken the expected box, so 0 here means that no second one
    // followed, or none at all where none was due.
    QCOMPARE(boxes.count(), 0);
    // Looking for the largest key must not write to the file.
    QCOMPARE(fingerprint(path), before);
}

void tst_XmlHandler::idRuleReusesDeletedLargestId()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    const QString key = QStringLiteral("PROFILEID");
    {
        // Each step has a store of its own in its own block, so what the next one sees can come
        // from nowhere but the saved file.
        cXMLHandler x;
        QVERIFY(x.LoadDocument(path));
        // The rule for a new id is the largest id plus one, with 0 standing in for a file without
        // rows. Here the ids are 3, 7 and 5, so 7 + 1 = 8.
        const qint32 id = x.GetMax(key).value_or(0) + 1;
        QCOMPARE(id, 8);
        QVERIFY(x.AddNew());
        // The return value is not checked, since SetAttribute returns false for a number even
        // though it writes it; see attributes.
        x.SetAttribute(key, id);
        x.SetAttribute(QStringLiteral("FIRSTNAME"), QStringLiteral("Dee"));
        QVERIFY(x.SaveDocument());
    }
    {
        cXMLHandler x;
        QVERIFY(x.LoadDocument(path));
        QCOMPARE(x.RecordCount, 4);
        QCOMPARE(x.GetMax(key).value_or(0), 8);
        // Delete works on the cursor row, so Find has to succeed first, or another row would be
        // removed.
        QVERIFY(x.Find(key, 8));
        QVERIFY(x.Delete());
        QVERIFY(x.SaveDocument());
    }
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    QCOMPARE(x.RecordCount, 3);
    // With 8 deleted the largest id is 7 again, and the next row gets 8 a second time. An id is
    // unique among the rows present, not over the life of the file.
    QCOMPARE(x.GetMax(key).value_or(0) + 1, 8);
}

void tst_XmlHandler::firstIdInEmptyFileIsOne()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("empty_row_container.xml"));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    QCOMPARE(x.RecordCount, 0);
    // Without rows there is no cursor row, and MoveFirst and MoveLast return false.
    QVERIFY(!x.CurrentNode);
    QVERIFY(!x.MoveFirst());
    QVERIFY(!x.MoveLast());
    // GetMax gives an empty optional here, so the sum is 0 + 1 = 1.
    const qint32 id = x.GetMax(QStringLiteral("PROFILEID")).value_or(0) + 1;
    QCOMPARE(id, 1);
    // AddNew needs no existing row. It makes the new row the cursor row, which is why SetAttribute
    // can fill it straight away.
    QVERIFY(x.AddNew());
    x.SetAttribute(QStringLiteral("PROFILEID"), id);
    QVERIFY(x.SaveDocument());

    cXMLHandler y;
    QVERIFY(y.LoadDocument(path));
    QCOMPARE(y.RecordCount, 1);
    QCOMPARE(y.GetAttribute(QStringLiteral("PROFILEID")), QStringLiteral("1"));
}

void tst_XmlHandler::newRowIsFoundBeforeSaving()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    QVERIFY(x.AddNew());
    QCOMPARE(x.RecordCount, 4);
    x.SetAttribute(QStringLiteral("PROFILEID"), 4);
    // AddNew left the cursor on the new row. It is moved away before each search, so that a search
    // that did nothing could not pass.
    QVERIFY(x.MoveFirst());
    QVERIFY(x.Find(QStringLiteral("PROFILEID"), 4));
    QVERIFY(x.MoveFirst());
    QVERIFY(x.AdvFind(QStringLiteral("//z:row[@PROFILEID = '4']")));
    // The new row was given nothing but its id, so an empty first name confirms that the cursor is
    // on it.
    QCOMPARE(x.GetAttribute(QStringLiteral("FIRSTNAME")), QString());
    QVERIFY(x.Query(QStringLiteral("//z:row[@PROFILEID = '4']")));
    QCOMPARE(x.ResultCount, 1);
    // New rows are added at the end of the file order.
    QVERIFY(x.MoveLast());
    QCOMPARE(x.GetAttribute(QStringLiteral("PROFILEID")), QStringLiteral("4"));
}

void tst_XmlHandler::deleteMovesCursor()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("ids_3_7_5.xml"))));
    const QString key = QStringLiteral("PROFILEID");

    // The last row: the cursor goes back to the row before it.
    QVERIFY(x.MoveLast());
    // The rows are 3, 7 and 5. Removing 5 leaves nothing after it, so the cursor falls back to 7.
    QVERIFY(x.Delete());
    QCOMPARE(x.RecordCount, 2);
    QCOMPARE(x.GetAttribute(key), QStringLiteral("7"));
    QVERIFY(!x.Find(key, 5));

    // The first of several: the cursor goes on to the next row.
    QVERIFY(x.MoveFirst());
    // Row 3 goes and the cursor lands on 7. A loop that deletes rows must not call MoveNext after
    // a Delete like this one, or it would skip a row.
    QVERIFY(x.Delete());
    QCOMPARE(x.RecordCount, 1);
    QCOMPARE(x.GetAttribute(key), QStringLiteral("7"));
    QCOMPARE(walkColumn(x, key), QStringList{u"7"_s});

    // The only row: nowhere to go, and the file is empty afterwards.
    QVERIFY(x.Delete());
    QCOMPARE(x.RecordCount, 0);
    QVERIFY(!x.MoveFirst());
    // A file emptied by deleting gives no maximum, like one that never had rows, so ids start
    // again at 1.
    QVERIFY(!x.GetMax(key).has_value());
    QCOMPARE(boxes.count(), 0);
}

void tst_XmlHandler::deleteResultRowLeavesCursor()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    // Room 7 is not in location 1, so the cursor row survives the loop and must still be the
    // cursor row after it.
    QVERIFY(x.Find(QStringLiteral("ROOMID"), 7));
    // Delete every room of location 1 the way the cascades do.
    QVERIFY(x.Query(QStringLiteral("//z:row[@LOCATIONID = '1']")));
    // The result list keeps its rows while they leave the file, so the indexes do not shift: 0, 1
    // and 2 stay rooms 3, 5 and 12. Running forwards with a count taken once is therefore correct.
    const qint32 n = x.ResultCount;
    for (qint32 i = 0; i < n; ++i) {
        QVERIFY(x.GetResult(i));
        QVERIFY(x.Delete(true));
    }
    QCOMPARE(x.RecordCount, 3);
    // The cursor is checked before walkColumn, which moves it.
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")), QStringLiteral("7"));
    QCOMPARE(walkColumn(x, QStringLiteral("ROOMID")), QStringList({u"7"_s, u"9"_s, u"4"_s}));
}

void tst_XmlHandler::deleteFailures()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("rooms.xml"));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    const QString label = QStringLiteral("cXMLHandler.Delete");

    // No result row yet.
    boxes.answer(vbOK);
    QVERIFY(!x.Delete(true));
    EXPECT_ERROR_BOX(boxes, label, 91);

    // Right after Query the result row is the schema element, which is not a row.
    QVERIFY(x.Query(QStringLiteral("//z:row")));
    boxes.answer(vbOK);
    // GetResult has to be called between Query and Delete(true). The refusal protects the schema
    // element, and the checks below confirm that the rows, the fields and the schema are still
    // there.
    QVERIFY(!x.Delete(true));
    EXPECT_ERROR_BOX(boxes, label, platform::ErrInvalidProcedureCall);
    QCOMPARE(x.RecordCount, 6);
    QCOMPARE(x.FieldCount, 4);
    QCOMPARE(QString::fromUtf8(x.Dom->document_element().first_child().name()),
             QStringLiteral("s:Schema"));

    // A file without rows has no cursor row.
    cXMLHandler empty;
    QVERIFY(empty.LoadDocument(copyFixture(env, QStringLiteral("empty_row_container.xml"))));
    boxes.answer(vbOK);
    QVERIFY(!empty.Delete());
    EXPECT_ERROR_BOX(boxes, label, 91);
    boxes.answer(vbOK);
    // MoveNext and MovePrevious start from the cursor row, so in a file without rows they are
    // errors, while MoveFirst and MoveLast return false.
    QVERIFY(!empty.MoveNext());
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Move Next"), 91);
    boxes.answer(vbOK);
    QVERIFY(!empty.MovePrevious());
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Move Previous"), 91);
    QCOMPARE(empty.RecordCount, 0);
}

void tst_XmlHandler::removedRowStaysReadableThroughOtherFields()
{
    // A removed row may still be the cursor row, the result row or in the result list; reading
    // it there must give what it held (and never touch freed memory).
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    QVERIFY(x.Query(QStringLiteral("//z:row[@FLOORID = '1']")));
    // Floor 1 selects rooms 3, 9, 12 and 4, so index 1 is room 9. With the Find below, the same
    // row is the cursor row, the result row and a list entry at once.
    QVERIFY(x.GetResult(1));
    QVERIFY(x.Find(QStringLiteral("ROOMID"), 9));
    QVERIFY(x.Delete()); // the cursor moves on to room 12; the result row was room 9
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")), QStringLiteral("12"));
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMNAME"), true), QStringLiteral("Attic"));
    // The list is not rebuilt by a deletion; index 1 still gives the removed room 9 until the next
    // Query.
    QVERIFY(x.GetResult(1));
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID"), true), QStringLiteral("9"));
    // It is no longer a row of the file: deleting it again fails, nothing else changes.
    boxes.answer(vbOK);
    QVERIFY(!x.Delete(true));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Delete"),
                     platform::ErrInvalidProcedureCall);
    QCOMPARE(x.RecordCount, 5);
    QVERIFY(x.Query(QStringLiteral("//z:row[@FLOORID = '1']")));
    QCOMPARE(resultColumn(x, QStringLiteral("ROOMID")), QStringList({u"3"_s, u"12"_s, u"4"_s}));

    // The cursor row deleted as the result row.
    cXMLHandler y;
    QVERIFY(y.LoadDocument(copyFixture(env, QStringLiteral("first_row_without_key.xml"))));
    QVERIFY(y.Query(QStringLiteral("//z:row")));
    QVERIFY(y.GetResult(0));
    // Delete(true) does not move the cursor, even when the result row is also the cursor row. The
    // cursor is then left on a row that is no longer in the file.
    QVERIFY(y.Delete(true));
    QCOMPARE(y.RecordCount, 1);
    boxes.answer(vbOK);
    // The error is not 91, because there is a cursor row; it just does not belong to the file. The
    // cursor has to be moved to a real row before Delete can work again.
    QVERIFY(!y.Delete());
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Delete"),
                     platform::ErrInvalidProcedureCall);
    QCOMPARE(y.GetAttribute(QStringLiteral("FIRSTNAME")), QStringLiteral("Ann"));
}

void tst_XmlHandler::attributes()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("ids_3_7_5.xml"))));
    // A text reads back equal; a number is written but never counts as equal.
    QVERIFY(x.SetAttribute(QStringLiteral("FIRSTNAME"), QStringLiteral("Ann Marie")));
    // The result of SetAttribute tells whether the value read back equals the one passed in, so
    // false for a number does not mean that the write failed.
    QVERIFY(!x.SetAttribute(QStringLiteral("KUANUMBER"), 4));
    QCOMPARE(x.GetAttribute(QStringLiteral("KUANUMBER")), QStringLiteral("4"));
    QVERIFY(!x.SetAttribute(QStringLiteral("KUANUMBER"), -12));
    QCOMPARE(x.GetAttribute(QStringLiteral("KUANUMBER")), QStringLiteral("-12"));
    QVERIFY(x.SetAttribute(QStringLiteral("HASENTRANCE"), QStringLiteral("True")));
    QVERIFY(x.SetAttribute(QStringLiteral("NOTE"), QStringLiteral("<&> \"quoted\" 'single'")));
    // The characters that have a meaning in XML come back unchanged, so callers pass plain text
    // and do no escaping themselves.
    QCOMPARE(x.GetAttribute(QStringLiteral("NOTE")), QStringLiteral("<&> \"quoted\" 'single'"));

    QVERIFY(x.DeleteAttribute(QStringLiteral("NOTE")));
    QCOMPARE(x.GetAttribute(QStringLiteral("NOTE")), QString());
    // Removing an attribute that is not there counts as success.
    QVERIFY(x.DeleteAttribute(QStringLiteral("NEVERTHERE")));

    // Without a result row the setters write nothing (DeleteAttribute reports it).
    QVERIFY(!x.SetAttribute(QStringLiteral("FIRSTNAME"), QStringLiteral("X"), true));
    boxes.answer(vbOK);
    QVERIFY(!x.DeleteAttribute(QStringLiteral("FIRSTNAME"), true));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Delete Attribute"), 91);

    // The result row's attributes, written through vResult.
    QVERIFY(x.Query(QStringLiteral("//z:row[@PROFILEID = '5']")));
    QVERIFY(x.GetResult(0));
    QVERIFY(x.SetAttribute(QStringLiteral("FIRSTNAME"), QStringLiteral("Cyril"), true));
    // The cursor is still on the first row, id 3, so its name shows that the write went to the
    // result row alone.
    QCOMPARE(x.GetAttribute(QStringLiteral("FIRSTNAME")), QStringLiteral("Ann Marie"));
    // A change to a row can be found at once, without a save or a new query.
    QVERIFY(x.Find(QStringLiteral("FIRSTNAME"), QStringLiteral("Cyril")));
    QCOMPARE(x.GetAttribute(QStringLiteral("PROFILEID")), QStringLiteral("5"));
}

void tst_XmlHandler::setAttributeRefusesBadNames()
{
    // A name that is not an XML name would make the saved file unreadable.
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    for (const char* name : {"", "FIRST NAME", "1ST", "A\"B", "A=B"}) {
        boxes.answer(vbOK);
        // An example is A=B: written out it would give A=B="x", which no parser accepts. The
        // others are an empty name, a space, a leading digit and a quote.
        QVERIFY2(!x.SetAttribute(QString::fromUtf8(name), QStringLiteral("x")), name);
        EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Set Attribute"),
                         platform::ErrInvalidProcedureCall);
    }
    // Saving and loading again shows that none of the refused names got into the document.
    QVERIFY(x.SaveDocument());
    cXMLHandler y;
    QVERIFY(y.LoadDocument(path));
    QCOMPARE(y.RecordCount, 3);

    boxes.answer(vbOK);
    // An invalid attribute name is an error with a box in Find too, unlike a valid name that no
    // row has, which is a miss.
    QVERIFY(!x.Find(QStringLiteral("FIRST NAME"), QStringLiteral("x")));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Find"), platform::ErrXPath);
}

void tst_XmlHandler::unsavedChangesStayInMemory()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    const QByteArray before = fingerprint(path);
    {
        cXMLHandler x;
        QVERIFY(x.LoadDocument(path));
        QVERIFY(x.AddNew());
        x.SetAttribute(QStringLiteral("PROFILEID"), 8);
        QVERIFY(x.Find(QStringLiteral("PROFILEID"), 3));
        x.SetAttribute(QStringLiteral("FIRSTNAME"), QStringLiteral("Changed"));
        QVERIFY(x.Find(QStringLiteral("PROFILEID"), 7));
        QVERIFY(x.Delete());
        // The cursor moved from the deleted row 7 to row 5, so this changes row 5. Together the
        // steps cover an added, a changed and a deleted row and a removed attribute.
        x.DeleteAttribute(QStringLiteral("FIRSTNAME"));
    }
    // The comparison comes after the block, so it also shows that destroying a store with unsaved
    // changes writes nothing.
    QCOMPARE(fingerprint(path), before);
}

void tst_XmlHandler::copiesDoNotSeeEachOther()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    const QString key = QStringLiteral("PROFILEID");
    cXMLHandler a;
    cXMLHandler b;
    // Both stores load before either changes anything, so they start from the same content of the
    // file.
    QVERIFY(a.LoadDocument(path));
    QVERIFY(b.LoadDocument(path));
    QVERIFY(a.AddNew());
    a.SetAttribute(key, 8);
    QVERIFY(!b.Find(key, 8));
    QCOMPARE(b.RecordCount, 3);
    QVERIFY(a.SaveDocument());
    QVERIFY(!b.Find(key, 8)); // still its own copy
    cXMLHandler c;
    QVERIFY(c.LoadDocument(path));
    QVERIFY(c.Find(key, 8));
    // An older copy may not undo the saved row: its save is refused, and after a reload its own
    // change goes in beside the other's.
    QVERIFY(a.IsCurrent());
    QVERIFY(!b.IsCurrent());
    QVERIFY(b.Find(key, 3));
    QVERIFY(b.Delete());
    boxes.answer(vbOK);
    QVERIFY(!b.SaveDocument());
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Save Document"_s, platform::ErrPathFileAccess);
    // Reload drops the unsaved deletion along with the old content. That is why row 3 can be found
    // again and has to be deleted a second time.
    QVERIFY(b.Reload());
    QVERIFY(b.IsCurrent());
    QVERIFY(b.Find(key, 3));
    QVERIFY(b.Delete());
    QVERIFY(b.SaveDocument());
    cXMLHandler d;
    QVERIFY(d.LoadDocument(path));
    // Row 3 is gone by the second store's change and row 8 is still there from the first one's, so
    // neither save was lost.
    QCOMPARE(walkColumn(d, key), QStringList({u"7"_s, u"5"_s, u"8"_s}));
    QVERIFY(!a.IsCurrent());
    // The store c must reload before it is asked, since the last save made it out of date; d was
    // loaded after that save and is current as it is.
    QVERIFY(c.Reload() && d.IsCurrent() && c.IsCurrent());
}

void tst_XmlHandler::xmlTextReadAndWrite()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, QStringLiteral("ids_3_7_5.xml"))));
    const QString text = x.XML();
    QVERIFY(text.contains(QStringLiteral("<z:row PROFILEID=\"7\"")));

    // Text that does not parse is ignored; the document stays as it was.
    x.setXML(QStringLiteral("<xml><unclosed>"));
    // setXML does not report a failure here, so a caller that needs to know must compare the text
    // afterwards.
    QCOMPARE(x.XML(), text);

    // New content replaces the document, and every field is set up from it as by a load: nothing
    // reads or writes the replaced document any more.
    cXMLHandler other;
    QVERIFY(other.LoadDocument(copyFixture(env, QStringLiteral("rooms.xml"))));
    // A result list, a result row and a maximum are set up first, so that anything still tied to
    // the old document would show after the replacement.
    QVERIFY(x.Query(QStringLiteral("//z:row")));
    QVERIFY(x.GetResult(1));
    QVERIFY(x.GetMax(QStringLiteral("PROFILEID")) == 7);
    x.setXML(other.XML());
    QCOMPARE(x.XML(), other.XML());
    QCOMPARE(x.RecordCount, 6);
    QCOMPARE(x.FieldCount, other.FieldCount);
    // Rooms have no PROFILEID, so a value here could come from nowhere but the replaced document.
    QCOMPARE(x.GetAttribute(QStringLiteral("PROFILEID")), QString());
    QCOMPARE(x.GetAttribute(QStringLiteral("ROOMID")),
             other.GetAttribute(QStringLiteral("ROOMID")));
    QCOMPARE(x.GetAttribute(QStringLiteral("PROFILEID"), true), QString());
    // A text is passed on purpose: a number would return false even if it were written, whereas
    // for a text false means there was no result row to write to.
    QVERIFY(!x.SetAttribute(QStringLiteral("PROFILEID"), QStringLiteral("1"), true));
    QCOMPARE(x.ResultCount, 0);
    // The keys are compared as numbers. Compared as texts, "9" would be the largest of these ids.
    QCOMPARE(x.GetMax(QStringLiteral("ROOMID")), std::optional<qint32>(12));
    QVERIFY(x.Find(QStringLiteral("ROOMID"), 12));
    QCOMPARE(boxes.count(), 0);
}

QTEST_GUILESS_MAIN(tst_XmlHandler)
#include "tst_xmlhandler.moc"
