// The room report frame: the one-room and whole-home documents, the chart, the short analysers
// and the entrance paragraphs, read back from the recorded document.

#include "RoomReportFixture.h"
#include "foundation/modRooms.h"
#include "home/RoomAnalysis.h"
#include "home/cLocation.h"
#include "home/cRoom.h"
#include "profile/FengShui.h"

#include <cmath>

#include <QTest>

namespace
{

// The tests compare these texts with QCOMPARE, character for character, so double blanks inside a
// text and blanks at its end count. This one ends in two blanks, the first from the sentence
// before and the second from the last literal.
const QString kLongHall = QStringLiteral(
    "A long hallway or entrance way will have a tendency to channel chi quickly through the "
    "house. This is particularly bad if the hall runs from the front door to the back door.  This "
    "will cause all of the energy entering the house to flow straight through and out the other "
    "side of the house. If this is true for your hallway, place a screen between the front door "
    "and back doors to interrupt the flow of chi and encourage it to circulate around the house. "
    " ");
const QString kCloset1 = QStringLiteral(
    "The greatest danger for closets and storage rooms is that the energy will tend to stagnate "
    "here.  This is particularly true if there is any clutter.  Stack boxes in uniform sizes, "
    "leaving space between one stack of boxes and the next.  Hang all hangable clothes, and "
    "organize any shoes that are present.  Try to keep the floor as clear as possible by using a "
    "hanging shoe tree if available.");
const QString kCloset2 = QStringLiteral(
    "Be sure to clean and vacuum this room as often as you do your other rooms.  And at least "
    "once a year, you should go through the items here and discard any item that you do not "
    "need, or that you do not absolutely love. ");
const QString kGym = QStringLiteral(
    "Keep workout equipment orderly and clean.  Place dumbbells and weights in a rack if "
    "possible.  ");
// In each shortRooms row that expects entrance text, this paragraph closes the entrance group. The
// group stands before the hallway text but after the closet and gym texts, and the order of the
// expected lists fixes that.
const QString kBackDoor = QStringLiteral(
    "An entrance way that leads directly towards the backdoor or into a bathroom can cause all of "
    "the energy that enters the home to be immediately drained away. If this is true for your "
    "entrance way, place a screen between the front door and backdoor or bathroom to interrupt "
    "the flow of chi and to make it circulate around the house. ");
// In shortRooms_data this goes with sector 6. An entrance in the centre (5) or with no sector yet
// (0) gets no paragraph of this kind, only an empty one where the location text would stand.
const QString kRomance = QStringLiteral(
    "This entrance is located in your romance direction.  An entrance located in this direction "
    "will bring romance into your home.  This can either be in the form of a new romance or a "
    "rekindling of an existing romance.");
const QString kObstacle = QStringLiteral(
    "This entrance is located in your obstacle direction.  An entrance located in this direction "
    "will bring a host of obstacles to business and personal development into your home.");
const QString kNorthWestDoor = QStringLiteral(
    "The location of this entrance is to the North-West of the center of your home. This "
    "location is associated with leadership and responsibility, and will bring order and control "
    "into your life. A door in a West Group color, black, dull red or grey, and polished metal "
    "fittings will help balance the chi here.");
const QString kSouthEastDoor = QStringLiteral(
    "The location of this entrance is to the South-East of the center of your home. The Tree "
    "Element energy of this location is calm and creative and is good for young people who are "
    "growing and attending school. Support the Tree Element energy with a door in an East Group "
    "color of dark green, blue, or a cream color. Wood fittings would be better than metal "
    "fittings, as Metal Element energy destroys the Tree Element energy.");
// This text stands beside the chart, not below it. frameOfOnePage finds it right after the four
// compass letters, while the lists bodyOf returns for a hallway leave it out.
const QString kHallGeneral = QStringLiteral(
    "The location of hallways, in general, is not too critical.  However, if the hallway is part "
    "of the entrance to the home, the location of the room and the entrance will bring the type "
    "of energy from that location into the home.  ");

// Runs the one-room report the way the tests need it: load the file, select the row, then print. A
// failing QVERIFY leaves only this helper, so the calling test goes on with a printer that was
// never written to and fails at its own checks as well.
void analyzeOne(VSPrinter& vp, qint32 id)
{
    cRoom room;
    room.LoadRooms();
    QVERIFY(room.GetRoom(id));
    room.AnalyzeRoom(vp);
}

// No two text items of a page cover the same ground.
void verifyNoOverlap(const VSPrinter& vp, int page)
{
    // The list starts with the chart's compass letters where a chart is drawn, so paragraphs are
    // also checked against those.
    const QList<const report::TextItem*> items = paragraphsOf(vp, page);
    // Starting b one past a visits each pair once and never compares an item with itself, which
    // would count as an overlap.
    for (qsizetype a = 0; a < items.size(); ++a)
        for (qsizetype b = a + 1; b < items.size(); ++b) {
            // bounds() is relative to the item's own origin, so both rectangles must be moved to
            // page coordinates before they can be compared.
            const QRectF ra = items[a]->bounds().translated(items[a]->origin);
            const QRectF rb = items[b]->bounds().translated(items[b]->origin);
            // QRectF::intersects needs a shared area, so a paragraph that starts exactly where the
            // previous one ends passes.
            if (ra.intersects(rb))
                QFAIL(qPrintable(
                    QStringLiteral("\"%1\" overlaps \"%2\"")
                        .arg(itemText(*items[a]).left(40), itemText(*items[b]).left(40))));
        }
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the suffix _data first to get
// its rows. The class has no fields: every test builds its own environment, scripted boxes and
// printer as locals, so no test depends on what another left behind.
class tst_RoomReport : public QObject
{
    Q_OBJECT
private slots:
    void shortRooms_data();
    void shortRooms();
    void frameOfOnePage();
    void chartEnlargesTheOwnWedge_data();
    void chartEnlargesTheOwnWedge();
    void pageColour_data();
    void pageColour();
    void wholeHome();
    void wholeHomeOfOneFloor();
    void wholeHomeLooksRoomsUpById();
    void wholeHomeAfterAnotherCopySaved();
    void wholeHomeWithAnUnreadableRow();
    void emptyHomeAndFailedQuery();
    void documentEndedAfterAFailure();
    void roomNotSaved();
    void unreadableRoomsFile();
    void longRoomName();
};

void tst_RoomReport::shortRooms_data()
{
    QTest::addColumn<RoomSpec>("room");
    QTest::addColumn<QStringList>("body");
    // Sets only the three facts the table varies; the remaining fields keep the RoomSpec defaults.
    auto spec = [](qint32 type, qint32 direction, bool entrance) {
        RoomSpec r;
        r.type = type;
        r.direction = direction;
        r.entrance = entrance;
        return r;
    };
    QTest::newRow("hall way") << spec(8, 3, false) << QStringList{kLongHall};
    QTest::newRow("entrance hall, romance direction: entrance first")
        << spec(9, 6, true) << QStringList{kRomance, kNorthWestDoor, kBackDoor, kLongHall};
    // Sector 5 has no compass direction, so the location paragraph is still printed but empty. The
    // list therefore has three entries, not two.
    QTest::newRow("hall way entrance in the centre")
        << spec(8, 5, true) << QStringList{QString(), kBackDoor, kLongHall};
    QTest::newRow("closet") << spec(10, 8, false) << QStringList{kCloset1, kCloset2};
    QTest::newRow("closet entrance, obstacle direction: entrance last")
        << spec(10, 4, true)
        << QStringList{kCloset1, kCloset2, kObstacle, kSouthEastDoor, kBackDoor};
    QTest::newRow("gym") << spec(13, 5, false) << QStringList{kGym};
    QTest::newRow("gym entrance never classified")
        << spec(13, 0, true) << QStringList{kGym, QString(), kBackDoor};
    // The entrance flag is set and sector 3 is valid, yet nothing is printed: a type without a
    // short analyser gets no entrance paragraphs either.
    QTest::newRow("type 14: header only") << spec(14, 3, true) << QStringList();
    QTest::newRow("type 0: header only") << spec(0, 3, false) << QStringList();
    // Type 8 would print the hallway text for a sector from 1 to 9. Sector 12 lies outside that
    // range and suppresses the whole page body, not just the chart.
    QTest::newRow("edited file, sector 12: header only") << spec(8, 12, true) << QStringList();
    // The flooring is not a parameter of spec, so this row builds its room in a lambda that is
    // called on the spot. Type 10 normally gives the two closet paragraphs; the value -1 alone
    // takes them away.
    QTest::newRow("edited file, flooring -1: header only") << [] {
        RoomSpec r;
        r.type = 10;
        r.flooring = -1;
        return r;
    }() << QStringList();
}

void tst_RoomReport::shortRooms()
{
    QFETCH(RoomSpec, room);
    QFETCH(QStringList, body);
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    room.name = QStringLiteral("Front hall");
    writeRooms(env, {room});
    VSPrinter vp;
    analyzeOne(vp, room.id);
    // No message box may appear, not even for the edited rows with impossible values: those end
    // quietly in a page with a header only.
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!vp.IsDocOpen());
    QCOMPARE(vp.PageCount(), 1);
    // The header can be absent, as emptyHomeAndFailedQuery shows, so it must be checked before the
    // next line dereferences it.
    QVERIFY(vp.document().pages.at(0).header);
    QCOMPARE(itemText(*vp.document().pages.at(0).header), room.name);
    // For these rows the page must hold no items whatsoever, which is stricter than an empty body:
    // compass letters or the text beside the chart would fail here too.
    if (body.isEmpty()) {
        QCOMPARE(vp.document().pages.at(0).items.size(), 0);
        return;
    }
    QCOMPARE(bodyOf(vp), body);
    verifyNoOverlap(vp, 1);
}

void tst_RoomReport::frameOfOnePage()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    RoomSpec hall;
    writeRooms(env, {hall});
    VSPrinter vp;
    analyzeOne(vp, hall.id);
    const QList<const report::TextItem*> items = paragraphsOf(vp, 1);
    // This comparison also guards the loop below. With fewer than four items, mid() returns a
    // shorter list, the comparison fails and the test ends before items[i] is read.
    QCOMPARE(textsOf(items).mid(0, 4), strings({"S", "N", "E", "W"}));
    // South is at the top and East on the left, the reverse of a usual map. Around a centre of
    // (3500, 3500), as in the wedge test, an enlarged wedge of radius 1600 reaches from 1900 to
    // 5100, so the N and W origins at 5250 lie outside it.
    const QPointF letters[] = {{3450, 1600}, {3450, 5250}, {1600, 3450}, {5250, 3450}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(items[i]->origin, letters[i]);
    const report::TextItem& general = *items[4];
    QCOMPARE(itemText(general), kHallGeneral);
    // The x of 6440 is 5000 to the right of the body's left edge at 1440, which puts the text past
    // the W at 5250.
    QCOMPARE(general.origin, QPointF(1440 + 5000, 2500));
    QCOMPARE(general.style.fontSize, 12.0);
    QCOMPARE(general.style.color, 0);
    const report::TextItem& body = *items[5];
    QCOMPARE(body.origin.x(), 1440.0);
    // The body starts at 5800, below the chart, unless the text beside the chart reaches further
    // down. That text starts at 2500, so once it is taller than 3170 (5800 - 130 - 2500) the body
    // moves down to keep a gap of 130.
    QCOMPARE(body.origin.y(),
             std::max(5800.0, general.origin.y() + general.bounds().height() + 130));
    QCOMPARE(body.style.fontSize, 11.0);
    QCOMPARE(body.style.fontName, QStringLiteral("Arial"));
    QCOMPARE(vp.HdrFontSize(), 14.0);
    QVERIFY(vp.HdrFontBold());
}

void tst_RoomReport::chartEnlargesTheOwnWedge_data()
{
    QTest::addColumn<qint32>("direction");
    QTest::newRow("East") << 3;
    QTest::newRow("South") << 9;
    // The sectors 5, 0 and 42 match no wedge, so all eight must keep the normal radius and still
    // be drawn.
    QTest::newRow("centre: none") << 5;
    QTest::newRow("never classified: none") << 0;
    QTest::newRow("outside the table: none") << 42;
}

void tst_RoomReport::chartEnlargesTheOwnWedge()
{
    QFETCH(qint32, direction);
    TestEnvironment env;
    ScriptedBoxes boxes;
    VSPrinter vp;
    // DrawVPChart is called directly here, without a report around it, so the test has to open and
    // close the document itself.
    vp.StartDoc();
    DrawVPChart(vp, 3500, 3500, direction);
    vp.EndDoc();
    const QList<report::ShapeItem> pies = piesOf(vp, 1);
    QCOMPARE(pies.size(), 8);
    // The wedges in the order 1 to 9 without the centre, as the compass layout places them.
    const qint32 order[] = {1, 2, 3, 4, 6, 7, 8, 9};
    // Angles run counterclockwise. East starts at 165 and spans 30, so its middle is 180, on the
    // left; South runs from 75 to 105, with its middle at the top. This agrees with the letter
    // positions in frameOfOnePage.
    const double starts[] = {255, 15, 165, 105, 285, 345, 195, 75}; // degrees from 3 o'clock
    for (int i = 0; i < 8; ++i) {
        const qint32 d = order[i];
        const report::ShapeItem& pie = pies[i];
        // The rectangle encloses the full circle of the wedge: 2880 wide for a normal one and 3200
        // for the room's own.
        const double radius = d == direction ? 1600 : 1440;
        QCOMPARE(pie.kind, report::ShapeItem::Pie);
        QCOMPARE(pie.rect, QRectF(3500 - radius, 3500 - radius, 2 * radius, 2 * radius));
        // The own wedge also differs in colour: it takes variant 2 of its direction's colours, the
        // others variant 3.
        QCOMPARE(pie.brushColor, GetDirectionColor(d, d == direction ? 2 : 3));
        QCOMPARE(pie.brushStyle, 0);
        QVERIFY2(std::abs(pie.startDegrees - starts[i]) < 0.01, qPrintable(QString::number(d)));
        // The odd sectors are North, East, West and South with 30 degrees each, the even ones the
        // diagonals with 60. Four of each make 4 * 30 + 4 * 60 = 360, a closed circle.
        QVERIFY(std::abs(pie.spanDegrees - ((d % 2 == 1) ? 30 : 60)) < 0.01);
    }
    QCOMPARE(boxes.count(), 0);
}

void tst_RoomReport::pageColour_data()
{
    QTest::addColumn<qint32>("direction");
    QTest::addColumn<qint32>("colour");
    QTest::newRow("East: its light colour") << 3 << 14676703;
    // 16777215 equals 0xFFFFFF, so North-East has white as its own colour and cannot be told from
    // the two fallback rows below.
    QTest::newRow("North-East") << 8 << 16777215;
    QTest::newRow("never classified: white") << 0 << 0xFFFFFF;
    // A colour of 0 would be black, so a lookup that finds nothing must not reach the page as it
    // is.
    QTest::newRow("no colour row: white, not black") << 42 << 0xFFFFFF;
}

void tst_RoomReport::pageColour()
{
    QFETCH(qint32, direction);
    QFETCH(qint32, colour);
    TestEnvironment env;
    ScriptedBoxes boxes;
    RoomSpec gym;
    gym.type = 13;
    gym.direction = direction;
    writeRooms(env, {gym});
    VSPrinter vp;
    analyzeOne(vp, gym.id);
    QCOMPARE(vp.BackColor(), colour);
}

void tst_RoomReport::wholeHome()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    // The first three numbers are id, type and sector. After the name come the home and the floor,
    // so the neighbour belongs to home 2 and the closet is on floor 2 of home 1.
    RoomSpec bed{1, 1, 1, 1, false, false, false, QStringLiteral("Master bedroom")};
    RoomSpec other{2, 14, 3, 1, false, false, false, QStringLiteral("Sun porch")};
    RoomSpec neighbour{3, 10, 3, 1, false, false, false, QStringLiteral("Elsewhere"), 2};
    RoomSpec closet{4, 10, 8, 1, false, false, false, QStringLiteral("Linen closet"), 1, 2};
    writeRooms(env, {bed, other, neighbour, closet});
    VSPrinter vp;
    analyzeHome(vp);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!vp.IsDocOpen());
    // Four rows give three pages: the neighbour's is skipped, and without a floor argument both
    // floors of home 1 are printed in file order.
    QCOMPARE(vp.PageCount(), 3);
    const QStringList headers = {bed.name, other.name, closet.name};
    for (int p = 0; p < 3; ++p)
        QCOMPARE(itemText(*vp.document().pages.at(p).header), headers.at(p));
    // The last page belongs to sector 8, whose colour in pageColour_data is this same white.
    QCOMPARE(vp.BackColor(), 0xFFFFFF);
    // pages counts from 0 but bodyOf from 1, so this is the page of the type 14 room and
    // bodyOf(vp, 3) is the closet's.
    QVERIFY(vp.document().pages.at(1).items.isEmpty());
    QCOMPARE(bodyOf(vp, 3), (QStringList{kCloset1, kCloset2}));
}

void tst_RoomReport::wholeHomeOfOneFloor()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    RoomSpec a{1, 8, 1, 1, false, false, false, QStringLiteral("Ground hall"), 1, 1};
    RoomSpec b{2, 8, 1, 1, false, false, false, QStringLiteral("Upper hall"), 1, 2};
    writeRooms(env, {a, b});
    cLocation home;
    home.LocationID = 1;
    home.LoadRooms();
    VSPrinter vp;
    // The floor is passed once as text and once as a number; both forms must select the rooms of
    // that floor.
    home.AnalyzeRooms(vp, QStringLiteral("2"));
    QCOMPARE(vp.PageCount(), 1);
    QCOMPARE(itemText(*vp.document().pages.at(0).header), b.name);
    // The same printer is used again. The count stays at 1 because the second report replaces the
    // first document instead of adding pages to it.
    home.AnalyzeRooms(vp, 1);
    QCOMPARE(vp.PageCount(), 1);
    QCOMPARE(itemText(*vp.document().pages.at(0).header), a.name);
}

// Each page is analysed from the first row whose id text is the room's id, as a search of the
// file finds it: a second row with the same id gets the first row's facts, and an id written
// "07" is found by no room 7 (its page keeps only its header).
void tst_RoomReport::wholeHomeLooksRoomsUpById()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    RoomSpec closet{1, 10, 8, 1, false, false, false, QStringLiteral("Linen closet")};
    RoomSpec twin{1, 13, 5, 1, false, false, false, QStringLiteral("Same id")};
    RoomSpec padded{7, 8, 3, 1, false, false, false, QStringLiteral("Padded id")};
    // The rows are put together by hand because the third needs an id text that differs from its
    // number.
    QByteArray rows = "  " + roomRow(closet) + "\n  " + roomRow(twin) + "\n  " +
                      roomRow(padded).replace("ROOMID=\"7\"", "ROOMID=\"07\"") + "\n";
    env.write(QStringLiteral("Rooms.xml"), withRows(QStringLiteral("Rooms.xml"), rows));
    VSPrinter vp;
    analyzeHome(vp);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(vp.PageCount(), 3);
    QCOMPARE(itemText(*vp.document().pages.at(1).header), twin.name);
    QCOMPARE(bodyOf(vp, 1), (QStringList{kCloset1, kCloset2}));
    // The second page takes its analyser from its own row's type, its facts from the first row
    // of the id: the North-East wedge of the closet's row is the enlarged one.
    QCOMPARE(bodyOf(vp, 2), QStringList{kGym});
    const QList<report::ShapeItem> pies = piesOf(vp, 2);
    QCOMPARE(pies.size(), 8);
    // Index 6 is sector 8, and 3200 is twice the enlarged radius of 1600. The second row's own
    // sector 5 would have enlarged no wedge.
    QCOMPARE(pies.at(6).rect.width(), 3200.0); // the wedges in the order 1 to 9 without 5
    QVERIFY(vp.document().pages.at(2).items.isEmpty());
}

// When another copy of Rooms.xml (the room editor's) has saved the file since the home read it,
// the rooms are analysed as the file holds them now, under the headers of the home's copy.
void tst_RoomReport::wholeHomeAfterAnotherCopySaved()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    RoomSpec hall{1, 8, 3, 1, false, false, false, QStringLiteral("Hall")};
    writeRooms(env, {hall});
    // The home has to read the file before the editor saves, otherwise its copy would already hold
    // the new name and the header check below would prove nothing.
    cLocation home;
    home.LocationID = 1;
    home.LoadRooms();
    cRoom editor;
    editor.LoadRooms();
    QVERIFY(editor.GetRoom(1));
    editor.HasEntrance = true;
    editor.DESCRIPTION = QStringLiteral("Front hall");
    QVERIFY(editor.UpdateRoom());
    VSPrinter vp;
    home.AnalyzeRooms(vp);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(vp.PageCount(), 1);
    QCOMPARE(itemText(*vp.document().pages.at(0).header), hall.name);
    const QStringList body = bodyOf(vp, 1);
    // With the old facts the room is no entrance and the body would be the hallway paragraph
    // alone. Four entries show that the entrance flag came from the saved file.
    QCOMPARE(body.size(), 4); // the entrance paragraphs, then the long-hallway paragraph
    QCOMPARE(body.at(2), kBackDoor);
    QCOMPARE(body.at(3), kLongHall);
}

// A row the room record cannot read (a size that is no number) gets the record's box and a page
// with its header only; the next room is analysed as usual.
void tst_RoomReport::wholeHomeWithAnUnreadableRow()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    RoomSpec broken{1, 10, 8, 1, false, false, false, QStringLiteral("Broken")};
    RoomSpec closet{2, 10, 8, 1, false, false, false, QStringLiteral("Closet")};
    const QByteArray rows = "  " + roomRow(broken).replace("WIDTH=\"100\"", "WIDTH=\"wide\"") +
                            "\n  " + roomRow(closet) + "\n";
    env.write(QStringLiteral("Rooms.xml"), withRows(QStringLiteral("Rooms.xml"), rows));
    // The answer must be queued before the report runs, since the box appears during it.
    boxes.answer(platform::vbOK);
    VSPrinter vp;
    analyzeHome(vp);
    // The title names the room record, not the home: the record reports its own read error and the
    // home carries on with the next room. Compare documentEndedAfterAFailure.
    QCOMPARE(takeTitles(boxes), QStringList{QStringLiteral("cRoom.Get Room")});
    QCOMPARE(vp.PageCount(), 2);
    QVERIFY(vp.document().pages.at(0).items.isEmpty());
    QCOMPARE(bodyOf(vp, 2), (QStringList{kCloset1, kCloset2}));
}

void tst_RoomReport::emptyHomeAndFailedQuery()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    writeRooms(env, {});
    VSPrinter vp;
    analyzeHome(vp);
    QVERIFY(!vp.IsDocOpen());
    // The document is opened and closed even without rooms, which leaves one blank page with no
    // header. The home that was never loaded, below, leaves no page at all.
    QCOMPARE(vp.PageCount(), 1);
    QVERIFY(vp.document().pages.at(0).items.isEmpty());
    QVERIFY(!vp.document().pages.at(0).header);

    // A home whose rooms file was never loaded starts nothing.
    cLocation unloaded;
    unloaded.LocationID = 1;
    VSPrinter untouched;
    unloaded.AnalyzeRooms(untouched);
    QVERIFY(!untouched.IsDocOpen());
    QCOMPARE(untouched.PageCount(), 0);
    QCOMPARE(boxes.count(), 0);
}

void tst_RoomReport::documentEndedAfterAFailure()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    // RoomSpec's default id is 1. Replaced by a word, it cannot be read as a number, and this
    // error ends the home's whole run instead of one room's page.
    env.write(QStringLiteral("Rooms.xml"),
              withRows(QStringLiteral("Rooms.xml"),
                       roomRow(RoomSpec{}).replace("ROOMID=\"1\"", "ROOMID=\"one\"")));
    cLocation home;
    home.LocationID = 1;
    home.LoadRooms();
    VSPrinter vp;
    boxes.answer(platform::vbOK);
    home.AnalyzeRooms(vp);
    QCOMPARE(takeTitles(boxes), QStringList{QStringLiteral("cLocation.Analyze Rooms")});
    // The error must not leave the document open, and the page begun before it stays, headed by
    // RoomSpec's default name.
    QVERIFY(!vp.IsDocOpen());
    QCOMPARE(vp.PageCount(), 1);
    QCOMPARE(itemText(*vp.document().pages.at(0).header), QStringLiteral("Room"));
}

void tst_RoomReport::roomNotSaved()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    writeRooms(env, {});
    cRoom room;
    // The record is filled by hand and no row of the file has id 7. Header and page colour come
    // from the record itself, but the type 8 text is not printed because the analysis finds no row
    // for the id.
    room.RoomID = 7;
    room.ROOMTYPEID = 8;
    room.RelativeDirection = 3;
    room.DESCRIPTION = QStringLiteral("Not yet saved");
    VSPrinter vp;
    room.AnalyzeRoom(vp);
    QVERIFY(!vp.IsDocOpen());
    QCOMPARE(vp.PageCount(), 1);
    QCOMPARE(itemText(*vp.document().pages.at(0).header), room.DESCRIPTION);
    QVERIFY(vp.document().pages.at(0).items.isEmpty());
    QCOMPARE(vp.BackColor(), 14676703);
    QCOMPARE(boxes.count(), 0);
}

void tst_RoomReport::unreadableRoomsFile()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    RoomSpec hall;
    writeRooms(env, {hall});
    cRoom room;
    room.LoadRooms();
    QVERIFY(room.GetRoom(hall.id));
    // The room is loaded before the file is blocked, so its record is complete. The empty page
    // shows that the analysis reads the file again and, when that fails, stops without a box.
    blockFile(env, QStringLiteral("Rooms.xml"));
    VSPrinter vp;
    room.AnalyzeRoom(vp);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!vp.IsDocOpen());
    QCOMPARE(itemText(*vp.document().pages.at(0).header), hall.name);
    QVERIFY(vp.document().pages.at(0).items.isEmpty());
}

// The longest name the rooms file holds (255 characters) heads the page without reaching the
// chart or the paragraphs.
void tst_RoomReport::longRoomName()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    CurrentPerson person;
    RoomSpec hall;
    // An entrance hall has more paragraphs, which gives the header more to collide with.
    hall.entrance = true;
    // Appends Wing0, Wing1 and so on until the name has at least 255 characters; truncate then
    // cuts it to exactly 255.
    for (int i = 0; hall.name.size() < 255; ++i)
        hall.name += QStringLiteral("Wing%1 ").arg(i);
    hall.name.truncate(255);
    // The second name has no blank to wrap at, so it must be broken inside the word. It needs its
    // own id, since a room is looked up by id and would otherwise get the first row.
    RoomSpec solid = hall;
    solid.id = 2;
    solid.name = QString(255, QLatin1Char('W'));
    writeRooms(env, {hall, solid});
    for (const RoomSpec& r : {hall, solid}) {
        VSPrinter vp;
        analyzeOne(vp, r.id);
        const report::Page& page = vp.document().pages.at(0);
        QVERIFY(page.header);
        const QRectF header = page.header->bounds().translated(page.header->origin);
        // Every header line stands between the margins, the long word broken where it must.
        QVERIFY(header.left() >= vp.MarginLeft() - 0.01);
        QVERIFY(header.right() <= vp.PageWidth() - vp.MarginRight() + 0.01);
        for (const report::TextItem* item : paragraphsOf(vp, 1))
            QVERIFY2(
                !header.intersects(item->bounds().translated(item->origin)),
                qPrintable(
                    QStringLiteral("%1 / %2").arg(header.bottom()).arg(itemText(*item).left(30))));
        // pie.rect is the square around the whole circle, so the header must stay clear of more
        // than the visible wedge.
        for (const report::ShapeItem& pie : piesOf(vp, 1))
            QVERIFY(!header.intersects(pie.rect));
        verifyNoOverlap(vp, 1);
    }
}

// QTEST_MAIN creates the full application object, not just a core one, before the tests run.
QTEST_MAIN(tst_RoomReport)
#include "tst_roomreport.moc"
