// The compass drawing without widgets: bearings, the wheel's sector table, pie slices, the plan
// scale, the room drawing and the sector classification, read from the recording surface.

#include "CompassFixture.h"
#include "TextRecorder.h"
#include "compass/FloorPlanCompass.h"
#include "compass/RoomSectors.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"
#include "platform/drawing/DrawSurface.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

using platform::DrawItem;
using platform::DrawSurface;

namespace
{

// A 2 by 2 room whose centre is the plan point (x, y).
RoomRow roomAt(int id, int floor, int x, int y, const QString& direction = QStringLiteral("5"))
{
    return {id,
            1,
            floor,
            QStringLiteral("R%1").arg(id),
            QString::number(x - 1),
            QString::number(y - 1),
            QStringLiteral("2"),
            QStringLiteral("2"),
            direction};
}

// Two corner rooms that put the centre of the home's box at (0, 0).
QList<RoomRow> framed(QList<RoomRow> rooms)
{
    rooms << RoomRow{90,
                     1,
                     1,
                     QStringLiteral("corner"),
                     QStringLiteral("-1000"),
                     QStringLiteral("-1000"),
                     QStringLiteral("10"),
                     QStringLiteral("10")}
          << RoomRow{91,
                     1,
                     1,
                     QStringLiteral("corner"),
                     QStringLiteral("990"),
                     QStringLiteral("990"),
                     QStringLiteral("10"),
                     QStringLiteral("10")};
    return rooms;
}

// The Set Direction selection: every room of home 1, read by the drawing as its dialog does.
void selectHome(cLocation& home, FloorPlanCompass& plan)
{
    home.oXMLRooms->Query(QStringLiteral("//z:row[@LOCATIONID = '1']"));
    plan.Select(*home.oXMLRooms, CurrentFloorID);
}

void selectRoom(cLocation& home, int id, FloorPlanCompass& plan)
{
    home.oXMLRooms->Query(QStringLiteral("//z:row[@ROOMID = '%1']").arg(id));
    plan.Select(*home.oXMLRooms, CurrentFloorID);
}

// A Set Direction redraw: the wheel, then the rooms.
void redraw(FloorPlanCompass& plan, DrawSurface& pic, double north)
{
    pic.Cls();
    plan.DrawCompass(pic, north, 0, 0);
    plan.DrawRooms(pic);
}

QList<const DrawItem*> itemsOf(const DrawSurface& s, DrawItem::Kind kind)
{
    QList<const DrawItem*> out;
    for (const DrawItem& i : s.items())
        if (i.kind == kind)
            out << &i;
    return out;
}

const DrawItem* textItem(const DrawSurface& s, const QString& text)
{
    for (const DrawItem& i : s.items())
        if (i.kind == DrawItem::Kind::Text && i.text == text)
            return &i;
    return nullptr;
}

QStringList titles(ScriptedBoxes& boxes)
{
    QStringList out;
    for (const ShownBox& b : boxes.take())
        out << b.title + QStringLiteral(": ") + b.text.section(QStringLiteral("\r\n"), 1);
    return out;
}

using Table = QList<std::array<double, 2>>;

} // namespace

class tst_CompassPlan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { PI = 314159265359.0 / 1e11; }

    void getAngle_data();
    void getAngle();
    void sectorTable_data();
    void sectorTable();
    void roomDirectionSubstituteIsSingle();
    void pieSliceAcrossRight();
    void pieSliceSmallPie();
    void roomDirectionSliceMarksCentre();
    void blackAndWhitePrint();

    void planScale();
    void planScaleRounding_data();
    void planScaleRounding();
    void classification_data();
    void classification();
    void classificationEveryFloor();
    void emptySelection();
    void unreadableRowStopsThere();
    void roomDirectionDrawsOneRoom();
    void lettersInTheirSectors_data();
    void lettersInTheirSectors();
    void classifyRoomsTable_data();
    void classifyRoomsTable();
    void namesStayInTheirBoxes_data();
    void namesStayInTheirBoxes();
};

void tst_CompassPlan::getAngle_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("up") << 0.0 << -10.0 << 360.0 << 0.0;
    QTest::newRow("origin") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("right") << 10.0 << 0.0 << 90.0 << 0.0;
    QTest::newRow("down") << 0.0 << 10.0 << 180.0 << 0.0;
    QTest::newRow("left") << -10.0 << 0.0 << 270.0 << 0.0;
    QTest::newRow("3,-4") << 3.0 << -4.0 << 36.8699 << 5e-5;
    // The module's PI puts the diagonals a few 1e-12 off the exact values.
    QTest::newRow("up right") << 10.0 << -10.0 << 45.0 - 3e-12 << 1e-12;
    QTest::newRow("down right") << 10.0 << 10.0 << 135.0 + 3e-12 << 1e-12;
    QTest::newRow("down left") << -10.0 << 10.0 << 225.0 - 3e-12 << 1e-12;
    QTest::newRow("up left") << -10.0 << -10.0 << 315.0 + 3e-12 << 1e-12;
}

void tst_CompassPlan::getAngle()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, bearing);
    QFETCH(double, tolerance);
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    const double got = plan.GetAngle(x, y);
    if (tolerance == 0)
        QCOMPARE(got, bearing);
    else
        QVERIFY2(std::abs(got - bearing) <= tolerance, qPrintable(QString::number(got, 'g', 17)));
}

void tst_CompassPlan::sectorTable_data()
{
    QTest::addColumn<double>("north");
    QTest::addColumn<Table>("sectors"); // start, end for indices 0..7
    QTest::addColumn<double>("returned");
    QTest::newRow("0") << 0.0 << Table{{345, 15},  {285, 345}, {255, 285}, {195, 255},
                                       {165, 195}, {105, 165}, {75, 105},  {15, 75}}
                       << 359.99;
    QTest::newRow("15") << 15.0 << Table{{359.99, 30}, {300, 0},   {270, 300}, {210, 270},
                                         {180, 210},   {120, 180}, {90, 120},  {30, 90}}
                        << 15.0;
    QTest::newRow("90") << 90.0 << Table{{75, 105},     {15, 75},      {344.99, 15},  {284.99, 345},
                                         {254.99, 285}, {194.99, 255}, {164.99, 195}, {104.99, 165}}
                        << 89.99;
    QTest::newRow("37.5") << 37.5 << Table{{22.5, 52},   {322.5, 22},  {292.5, 322}, {232.5, 292},
                                           {202.5, 232}, {142.5, 202}, {112.5, 142}, {52.5, 112}}
                          << 37.5;
    QTest::newRow("37.3 leaves gaps")
        << 37.3 << Table{{22.3, 52},   {322.3, 22},  {292.3, 322}, {232.3, 292},
                         {202.3, 232}, {142.3, 202}, {112.3, 142}, {52.3, 112}}
        << 37.3;
    QTest::newRow("345") << 345.0 << Table{{330, 0},   {270, 330}, {240, 270}, {180, 240},
                                           {150, 180}, {90, 150},  {60, 90},   {359.99, 60}}
                         << 345.0;
    // A North from an edited file: End is reduced, Start only gains 360 when negative.
    QTest::newRow("400") << 400.0 << Table{{385, 55},  {325, 25},  {295, 325}, {235, 295},
                                           {205, 235}, {145, 205}, {115, 145}, {55, 115}}
                         << 40.0;
}

void tst_CompassPlan::sectorTable()
{
    QFETCH(double, north);
    QFETCH(Table, sectors);
    QFETCH(double, returned);
    CompassHome h;
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface pic;
    double n = north;
    plan.DrawCompass(pic, n, 0, 0);
    QCOMPARE(h.boxes.count(), 0);
    const qint32 numbers[8] = {1, 6, 7, 2, 9, 4, 3, 8};
    for (int i = 0; i < 8; ++i) {
        const CompassSector& s = plan.Sectors[size_t(i)];
        QCOMPARE(s.Number, numbers[i]);
        QVERIFY2(std::abs(s.StartAngle - sectors[i][0]) < 1e-9,
                 qPrintable(QStringLiteral("%1 start %2").arg(i).arg(s.StartAngle, 0, 'g', 17)));
        QCOMPARE(s.EndAngle, sectors[i][1]);
    }
    QVERIFY2(std::abs(n - returned) < 1e-9, qPrintable(QString::number(n, 'g', 17)));
    // The wheel leaves the surface transparent at the NE colour.
    QCOMPARE(pic.fillStyle(), platform::FillStyle::Transparent);
    QCOMPARE(pic.FillColor(), 0xFFFFFF);
}

void tst_CompassPlan::roomDirectionSubstituteIsSingle()
{
    CompassHome h;
    FloorPlanCompass plan(FloorPlanCompass::RoomDirectionStyle());
    selectRoom(h.home(), 1, plan);
    DrawSurface pic;
    double n = 0;
    plan.DrawCompass(pic, n, 0, 0);
    QCOMPARE(n, double(359.99f));
    QCOMPARE(plan.Sectors[0].StartAngle, 345.0);
}

void tst_CompassPlan::pieSliceAcrossRight()
{
    // E with North 0 runs from bearing 75 to 105, across drawing angle 0: two closed halves
    // outlined in the fill colour and the outer edges in the line colour.
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    DrawSurface pic;
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setFillColor(0x123456);
    plan.PieSlice(pic, 0, 0, 100, 0xFF, 75, 105);
    const auto arcs = itemsOf(pic, DrawItem::Kind::Arc);
    QCOMPARE(arcs.size(), 4);
    const double e = double(0.01f);
    const double low = 2 * PI + double(CompassToRadians(105)); // 345 degrees
    const double high = double(CompassToRadians(75));          // 15 degrees
    QCOMPARE(arcs[0]->color, 0x123456);
    QVERIFY(arcs[0]->filled && arcs[0]->lineAtStart && arcs[0]->lineAtEnd);
    QVERIFY(std::abs(arcs[0]->start - low) < 1e-6);
    QVERIFY(std::abs(arcs[0]->end - e) < 1e-9);
    QCOMPARE(arcs[1]->color, 0x123456);
    QVERIFY(arcs[1]->filled);
    QVERIFY(std::abs(arcs[1]->end - high) < 1e-6);
    QCOMPARE(arcs[2]->color, 0xFF);
    QVERIFY(arcs[2]->lineAtStart && !arcs[2]->lineAtEnd && !arcs[2]->filled);
    QCOMPARE(arcs[3]->color, 0xFF);
    QVERIFY(!arcs[3]->lineAtStart && arcs[3]->lineAtEnd && !arcs[3]->filled);
    QVERIFY(itemsOf(pic, DrawItem::Kind::Text).isEmpty());
}

void tst_CompassPlan::pieSliceSmallPie()
{
    // Bearings 100 to 165 lie below the right axis: one closed pie, counter-clockwise from
    // bearing 165 (drawing angle 285 degrees) to bearing 100 (350 degrees).
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    DrawSurface pic;
    plan.PieSlice(pic, 0, 0, 50, 0xFF, 100, 165);
    const auto arcs = itemsOf(pic, DrawItem::Kind::Arc);
    QCOMPARE(arcs.size(), 1);
    QVERIFY(arcs[0]->lineAtStart && arcs[0]->lineAtEnd);
    QVERIFY(std::abs(arcs[0]->start * 180 / std::numbers::pi - 285) < 1e-4);
    QVERIFY(std::abs(arcs[0]->end * 180 / std::numbers::pi - 350) < 1e-4);
    // The caller's pie contains bearing 0 only when split: 345 to 15 gives the large pie.
    DrawSurface large;
    plan.PieSlice(large, 0, 0, 50, 0xFF, 345, 15);
    const auto parts = itemsOf(large, DrawItem::Kind::Arc);
    QCOMPARE(parts.size(), 4);
    double span = 0;
    for (int i = 0; i < 2; ++i) {
        double s = parts[i]->end - parts[i]->start;
        span += s < 0 ? s + 2 * std::numbers::pi : s;
    }
    QVERIFY(std::abs(span * 180 / std::numbers::pi - 330) < 1e-3);
}

void tst_CompassPlan::roomDirectionSliceMarksCentre()
{
    FloorPlanCompass plan(FloorPlanCompass::RoomDirectionStyle());
    DrawSurface pic;
    plan.PieSlice(pic, 3, 4, 50, 0xFF, 100, 165);
    const auto texts = itemsOf(pic, DrawItem::Kind::Text);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0]->text, QStringLiteral("X"));
    QCOMPARE(texts[0]->x1, 3.0);
    QCOMPARE(texts[0]->y1, 4.0);
}

void tst_CompassPlan::blackAndWhitePrint()
{
    CompassHome h;
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface paper;
    double n = 0;
    plan.PrintCompass(paper, n, 0, 0, false);
    QCOMPARE(paper.ScaleTop(), -450.0);
    QCOMPARE(paper.ScaleHeight(), 900.0);
    for (const DrawItem* a : itemsOf(paper, DrawItem::Kind::Arc)) {
        QVERIFY(!a->filled);
        // Only the seam inside a split slice keeps the sector's colour.
        if (a->lineAtStart != a->lineAtEnd)
            QCOMPARE(a->color, 0);
    }
    DrawSurface colour;
    n = 0;
    plan.PrintCompass(colour, n, 0, 0, true);
    int filled = 0;
    for (const DrawItem* a : itemsOf(colour, DrawItem::Kind::Arc))
        filled += a->filled ? 1 : 0;
    QVERIFY(filled >= 8);
}

void tst_CompassPlan::planScale()
{
    // Rooms A (0,0 200x100) and B (200,0 100x300) on floor 1, C (0,100 200x200) on floor 2.
    CompassHome h;
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface pic;
    redraw(plan, pic, 0);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(plan.MinLeft, 0);
    QCOMPARE(plan.MinTop, 0);
    QCOMPARE(plan.MaxRight, 300);
    QCOMPARE(plan.MaxBottom, 300);
    QCOMPARE(plan.CenterX, 150);
    QCOMPARE(plan.CenterY, 150);
    QCOMPARE(pic.scale(), (platform::UserScale{-250, -250, 500, 500}));
    // The wheel's radius fits the view; "N" stands where it was asked for.
    const auto circles = itemsOf(pic, DrawItem::Kind::Circle);
    QCOMPARE(circles.first()->radius, 210.0);

    // A from (-150, -150) to (50, -50), its name 10 in from its corner; C is on floor 2.
    const auto lines = itemsOf(pic, DrawItem::Kind::Line);
    QCOMPARE(lines[0]->x1, -150.0);
    QCOMPARE(lines[0]->y1, -150.0);
    QCOMPARE(lines[0]->x2, 50.0);
    QCOMPARE(lines[0]->y2, -150.0);
    QCOMPARE(lines[1]->y1, -50.0);
    const DrawItem* name = textItem(pic, QStringLiteral("A"));
    QVERIFY(name);
    QCOMPARE(name->x1, -140.0);
    QCOMPARE(name->y1, -140.0);
    QVERIFY(textItem(pic, QStringLiteral("B")));
    QVERIFY(!textItem(pic, QStringLiteral("C")));
    // Two rooms of four lines, then the marker's cross.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(pic.fillStyle(), platform::FillStyle::Transparent);
    QCOMPARE(pic.FillColor(), 0);
    QCOMPARE(circles.last()->radius, 5.0);
    QVERIFY(circles.last()->filled);
    QCOMPARE(circles.last()->fillColor, 0x0000FF);

    DrawSurface paper;
    double n = 0;
    plan.PrintCompass(paper, n, 0, 0, true);
    QCOMPARE(paper.scale(), (platform::UserScale{-250, -450, 500, 900}));
}

void tst_CompassPlan::planScaleRounding_data()
{
    QTest::addColumn<QList<RoomRow>>("rooms");
    QTest::addColumn<platform::UserScale>("scale");
    QTest::addColumn<int>("centerX");
    QTest::addColumn<int>("centerY");
    QTest::addColumn<double>("leftEdge"); // the first room's left edge on the plan
    QTest::addColumn<double>("rightEdge");

    const auto room = [](const char* l, const char* t, const char* w, const char* len) {
        return RoomRow{1,
                       1,
                       1,
                       QStringLiteral("r"),
                       QString::fromLatin1(l),
                       QString::fromLatin1(t),
                       QString::fromLatin1(w),
                       QString::fromLatin1(len)};
    };
    QTest::newRow("wide span wins")
        << QList<RoomRow>{room("0", "800", "900", "200")}
        << platform::UserScale{-550, -550, 1100, 1100} << 450 << 900 << -450.0 << 450.0;
    QTest::newRow("odd span loses a half")
        << QList<RoomRow>{room("0", "0", "301", "10")} << platform::UserScale{-250, -250, 501, 501}
        << 150 << 5 << -150.0 << 151.0;
    QTest::newRow("centre 2.5 to 2")
        << QList<RoomRow>{room("1", "3", "3", "3")} << platform::UserScale{-102, -102, 203, 203}
        << 2 << 4 << -1.0 << 2.0;
    QTest::newRow("halves of each reading")
        << QList<RoomRow>{room("10.5", "0", "20.5", "20")}
        << platform::UserScale{-110, -110, 220, 220} << 20 << 10 << -10.0 << 10.0;
    QTest::newRow("11.5 to 12") << QList<RoomRow>{room("11.5", "0", "20", "20")}
                                << platform::UserScale{-110, -110, 220, 220} << 22 << 10 << -10.0
                                << 10.0;
}

void tst_CompassPlan::planScaleRounding()
{
    QFETCH(QList<RoomRow>, rooms);
    QFETCH(platform::UserScale, scale);
    QFETCH(int, centerX);
    QFETCH(int, centerY);
    QFETCH(double, leftEdge);
    QFETCH(double, rightEdge);
    CompassHome h(rooms);
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface pic;
    redraw(plan, pic, 0);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(pic.scale(), scale);
    QCOMPARE(plan.CenterX, centerX);
    QCOMPARE(plan.CenterY, centerY);
    const auto lines = itemsOf(pic, DrawItem::Kind::Line);
    QCOMPARE(lines[0]->x1, leftEdge);
    QCOMPARE(lines[0]->x2, rightEdge);
}

void tst_CompassPlan::classification_data()
{
    QTest::addColumn<double>("north");
    QTest::addColumn<int>("x"); // the room's centre, seen from the centre of the home
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("direction");

    QTest::newRow("N0 up is N") << 0.0 << 0 << -500 << QStringLiteral("1");
    QTest::newRow("N0 origin is N") << 0.0 << 0 << 0 << QStringLiteral("1");
    QTest::newRow("N0 right is E") << 0.0 << 500 << 0 << QStringLiteral("3");
    QTest::newRow("N0 down is S") << 0.0 << 0 << 500 << QStringLiteral("9");
    QTest::newRow("N0 left is W") << 0.0 << -500 << 0 << QStringLiteral("7");
    QTest::newRow("N0 up right is NE") << 0.0 << 400 << -400 << QStringLiteral("8");
    QTest::newRow("N0 down right is SE") << 0.0 << 400 << 400 << QStringLiteral("4");
    QTest::newRow("N0 down left is SW") << 0.0 << -400 << 400 << QStringLiteral("2");
    QTest::newRow("N0 up left is NW") << 0.0 << -400 << -400 << QStringLiteral("6");
    // Both ends count; on a shared border the lower index wins.
    QTest::newRow("N75 border 90 is N") << 75.0 << 500 << 0 << QStringLiteral("1");
    QTest::newRow("N75 border 180 is SE") << 75.0 << 0 << 500 << QStringLiteral("4");
    QTest::newRow("N90 right is N") << 90.0 << 500 << 0 << QStringLiteral("1");
    QTest::newRow("N90 up is W") << 90.0 << 0 << -500 << QStringLiteral("7");
    QTest::newRow("N90 down left is SE") << 90.0 << -400 << 400 << QStringLiteral("4");
    QTest::newRow("N90 origin is W") << 90.0 << 0 << 0 << QStringLiteral("7");
    QTest::newRow("N37.3 middle of N") << 37.3 << 500 << -600 << QStringLiteral("1");
    QTest::newRow("N37.3 in NW") << 37.3 << 0 << -500 << QStringLiteral("6");
    // Bearing 22.15: between NW's end (22) and N's start (22.3) no sector holds it.
    QTest::newRow("N37.3 gap keeps its sector") << 37.3 << 377 << -926 << QStringLiteral("5");
}

void tst_CompassPlan::classification()
{
    QFETCH(double, north);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, direction);
    CompassHome h(framed({roomAt(1, 1, x, y)}));
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface pic;
    redraw(plan, pic, north);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(plan.CenterX, 0);
    QCOMPARE(plan.CenterY, 0);
    // Drawing writes nothing; OK stores the sectors of the wheel drawn last.
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
    plan.StoreSectors(*h.home().oXMLRooms);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), direction);
    // Only the document in memory changes.
    QCOMPARE(h.onDisk(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
}

void tst_CompassPlan::classificationEveryFloor()
{
    // With floor 1 on show A and B are drawn and C is not, but all three get their sectors,
    // each measured from the centre of the whole home; the other home's room is not selected.
    CompassHome h;
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface pic;
    redraw(plan, pic, 0);
    plan.StoreSectors(*h.home().oXMLRooms);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("6"));
    QCOMPARE(h.inMemory(2, "RELATIVEDIRECTION"), QStringLiteral("3"));
    QCOMPARE(h.inMemory(3, "RELATIVEDIRECTION"), QStringLiteral("2"));
    QCOMPARE(h.inMemory(4, "RELATIVEDIRECTION"), QStringLiteral("5"));

    // No floor picked yet: nothing drawn but the marker, every room classified.
    CurrentFloorID = 0;
    h.home().LoadRooms();
    selectHome(h.home(), plan);
    redraw(plan, pic, 0);
    QCOMPARE(itemsOf(pic, DrawItem::Kind::Line).size(), 2);
    plan.StoreSectors(*h.home().oXMLRooms);
    QCOMPARE(h.inMemory(3, "RELATIVEDIRECTION"), QStringLiteral("2"));
}

void tst_CompassPlan::emptySelection()
{
    // A room id that is not in the file: both the wheel's and the rooms' scale routine fail
    // with a type mismatch; the rooms drawing still draws the marker.
    CompassHome h;
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectRoom(h.home(), 77, plan);
    DrawSurface pic;
    const platform::UserScale before = pic.scale();
    for (int i = 0; i < 2; ++i)
        h.boxes.answer(platform::vbOK);
    redraw(plan, pic, 0);
    QCOMPARE(titles(h.boxes),
             (QStringList{QStringLiteral("frmSetDirection.Set Pic ScaleMode: 13-Type mismatch"),
                          QStringLiteral("frmSetDirection.Set Pic ScaleMode: 13-Type mismatch")}));
    QCOMPARE(pic.scale(), before);
    QCOMPARE(itemsOf(pic, DrawItem::Kind::Line).size(), 2);
}

void tst_CompassPlan::unreadableRowStopsThere()
{
    QList<RoomRow> rooms = framed({roomAt(1, 1, 500, 0), roomAt(2, 1, 0, 500)});
    rooms.insert(1, RoomRow{3, 1, 1, QStringLiteral("bad"), QStringLiteral("ten"),
                            QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("2")});
    CompassHome h(rooms);
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface pic;
    for (int i = 0; i < 3; ++i)
        h.boxes.answer(platform::vbOK);
    redraw(plan, pic, 0);
    // The scale routine fails twice (wheel and rooms), then the rooms stop at the bad row.
    QCOMPARE(titles(h.boxes),
             (QStringList{QStringLiteral("frmSetDirection.Set Pic ScaleMode: 13-Type mismatch"),
                          QStringLiteral("frmSetDirection.Set Pic ScaleMode: 13-Type mismatch"),
                          QStringLiteral("frmSetDirection.Draw Rooms: 13-Type mismatch")}));
    plan.StoreSectors(*h.home().oXMLRooms);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("3"));
    QCOMPARE(h.inMemory(2, "RELATIVEDIRECTION"), QStringLiteral("5"));
    QVERIFY(itemsOf(pic, DrawItem::Kind::Circle).size() == 1); // the wheel's only: no marker
}

void tst_CompassPlan::roomDirectionDrawsOneRoom()
{
    CompassHome h({RoomRow{5, 1, 1, QStringLiteral("Study"), QStringLiteral("40"),
                           QStringLiteral("500"), QStringLiteral("400"), QStringLiteral("100")}});
    const QString xml = h.home().oXMLRooms->XML();
    FloorPlanCompass plan(FloorPlanCompass::RoomDirectionStyle());
    selectRoom(h.home(), 5, plan);
    DrawSurface pic;
    double n = 0;
    plan.DrawCompass(pic, n, 0, 0);
    plan.DrawRooms(pic);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(plan.CenterX, 240);
    QCOMPARE(plan.CenterY, 550);
    QCOMPARE(pic.scale(), (platform::UserScale{-300, -300, 600, 600}));
    const auto lines = itemsOf(pic, DrawItem::Kind::Line);
    QCOMPARE(lines[0]->x1, -200.0);
    QCOMPARE(lines[0]->y1, -50.0);
    QCOMPARE(lines[3]->x2, 200.0);
    QCOMPARE(lines[3]->y2, 50.0);
    const DrawItem* name = textItem(pic, QStringLiteral("Study"));
    QVERIFY(name);
    QCOMPARE(name->x1, -190.0);
    QCOMPARE(name->y1, -40.0);
    QCOMPARE(h.home().oXMLRooms->XML(), xml);
    // The cardinal letters stand inside their sectors, not at a letter point.
    for (const char* letter : {"N", "W", "S", "E"})
        QVERIFY(textItem(pic, QString::fromLatin1(letter)));
    const DrawItem* north = textItem(pic, QStringLiteral("N"));
    QVERIFY(north->y1 < -50 && std::abs(north->x1) < 60);

    // Printed: the marker without its cross.
    DrawSurface paper;
    n = 0;
    plan.PrintCompass(paper, n, 0, 0, true);
    plan.PrintRooms(paper);
    QCOMPARE(itemsOf(paper, DrawItem::Kind::Line).size(), 4);
}

void tst_CompassPlan::lettersInTheirSectors_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("length");
    QTest::addColumn<double>("north");
    const QList<std::array<const char*, 2>> sizes{{"100", "100"}, {"200", "100"}, {"400", "100"},
                                                  {"50", "30"},   {"150", "260"}, {"1000", "600"},
                                                  {"0", "0"}};
    for (const auto& size : sizes)
        for (double north : {0.0, 15.0, 37.3, 90.0, 200.0, 345.0})
            QTest::addRow("%sx%s N%g", size[0], size[1], north)
                << QString::fromLatin1(size[0]) << QString::fromLatin1(size[1]) << north;
}

void tst_CompassPlan::lettersInTheirSectors()
{
    // Room Directions writes N, W, S and E inside the sectors 0, 2, 4 and 6, after every sector,
    // on the screen and on paper.
    QFETCH(QString, width);
    QFETCH(QString, length);
    QFETCH(double, north);
    CompassHome h({RoomRow{5, 1, 1, QStringLiteral("Room"), QStringLiteral("40"),
                           QStringLiteral("500"), width, length}});
    FloorPlanCompass plan(FloorPlanCompass::RoomDirectionStyle());
    selectRoom(h.home(), 5, plan);
    for (int face = 0; face < 2; ++face) {
        DrawSurface s;
        double n = north;
        if (face == 0)
            plan.DrawCompass(s, n, 0, 0);
        else
            plan.PrintCompass(s, n, 0, 0, true);
        QCOMPARE(h.boxes.count(), 0);
        const std::vector<DrawItem>& items = s.items();
        size_t lastSector = 0;
        size_t firstLetter = items.size();
        int letters = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            if (item.kind == DrawItem::Kind::Arc)
                lastSector = i;
            const int index =
                QStringList{QStringLiteral("N"), QString(), QStringLiteral("W"), QString(),
                            QStringLiteral("S"), QString(), QStringLiteral("E")}
                    .indexOf(item.text);
            if (item.kind != DrawItem::Kind::Text || item.text.isEmpty() || index < 0)
                continue;
            ++letters;
            firstLetter = std::min(firstLetter, i);
            const double bearing = BearingOf(item.x1, item.y1);
            const CompassSector& own = plan.Sectors[size_t(index)];
            QVERIFY2(SectorHolds(own, bearing),
                     qPrintable(QStringLiteral("%1 (face %2) at bearing %3, sector %4 to %5")
                                    .arg(item.text)
                                    .arg(face)
                                    .arg(bearing)
                                    .arg(own.StartAngle)
                                    .arg(own.EndAngle)));
        }
        QCOMPARE(letters, 4);
        QVERIFY2(lastSector < firstLetter, "a sector is drawn over a letter");
    }
}

using RoomValues = std::array<int, 5>;
Q_DECLARE_METATYPE(QList<RoomValues>)

namespace
{

// A typed room: floor, left, top, width, length; kBad stands for a value that could not be read
// (a type mismatch).
constexpr int kBad = std::numeric_limits<int>::min();

CompassRoom typed(RoomValues v)
{
    const auto value = [](int x) {
        StoredValue<qint32> out;
        if (x != kBad) {
            out.value = x;
            out.error = 0;
        }
        return out;
    };
    CompassRoom r;
    r.floor = value(v[0]);
    r.left = value(v[1]);
    r.top = value(v[2]);
    r.width = value(v[3]);
    r.length = value(v[4]);
    return r;
}

} // namespace

void tst_CompassPlan::classifyRoomsTable_data()
{
    QTest::addColumn<double>("north");
    QTest::addColumn<QList<RoomValues>>("rooms");
    QTest::addColumn<int>("centerX");
    QTest::addColumn<int>("centerY");
    QTest::addColumn<QList<int>>("sectors"); // 0: none (a gap, or not classified)
    QTest::addColumn<int>("stoppedAt");

    using Rooms = QList<RoomValues>;
    // The plan-scale example: centre (150, 150); A NW, B E, C SW whatever the floor.
    const Rooms example{{1, 0, 0, 200, 100}, {1, 200, 0, 100, 300}, {2, 0, 100, 200, 200}};
    QTest::newRow("example, North 0") << 0.0 << example << 150 << 150 << QList<int>{6, 3, 2} << -1;
    QTest::newRow("example, North 90")
        << 90.0 << example << 150 << 150 << QList<int>{2, 1, 4} << -1;
    // A centre on the origin has bearing 0: the first sector across 0. Straight up is 360.
    QTest::newRow("origin is N") << 0.0 << Rooms{{1, -10, -10, 20, 20}} << 0 << 0 << QList<int>{1}
                                 << -1;
    QTest::newRow("origin with North 90 is W")
        << 90.0 << Rooms{{1, -10, -10, 20, 20}} << 0 << 0 << QList<int>{7} << -1;
    QTest::newRow("up is N") << 0.0 << Rooms{{1, -1, -501, 2, 2}} << 0 << 0 << QList<int>{1} << -1;
    // Halves of the centre are kept: x = 0 + 21 / 2 lies right of the origin.
    QTest::newRow("half kept") << 0.0 << Rooms{{1, -10, -1, 21, 2}} << 0 << 0 << QList<int>{3}
                               << -1;
    // Both ends count, the lower index first: bearing 90 with North 75 is N, not NE.
    QTest::newRow("border to lower index") << 75.0 << Rooms{{1, 499, -1, 2, 2}, {1, -1, 499, 2, 2}}
                                           << 0 << 0 << QList<int>{1, 4} << -1;
    // Bearing 22.15 with North 37.3: between NW's end (22) and N's start (22.3).
    QTest::newRow("gap") << 37.3 << Rooms{{1, 376, -927, 2, 2}, {1, -1, -501, 2, 2}} << 0 << 0
                         << QList<int>{0, 6} << -1;
    // The first value that cannot be read stops there, whatever the room's floor.
    QTest::newRow("unreadable floor stops")
        << 0.0 << Rooms{{1, 490, -10, 20, 20}, {kBad, 0, 0, 1, 1}, {1, -510, -10, 20, 20}} << 0 << 0
        << QList<int>{3, 0, 0} << 1;
    QTest::newRow("unreadable length stops")
        << 0.0 << Rooms{{2, 490, -10, 20, 20}, {2, 0, 0, 1, kBad}} << 0 << 0 << QList<int>{3, 0}
        << 1;
    QTest::newRow("no rooms") << 0.0 << Rooms{} << 0 << 0 << QList<int>{} << -1;
}

void tst_CompassPlan::classifyRoomsTable()
{
    QFETCH(double, north);
    QFETCH(QList<RoomValues>, rooms);
    QFETCH(int, centerX);
    QFETCH(int, centerY);
    QFETCH(QList<int>, sectors);
    QFETCH(int, stoppedAt);
    // The sector table of the wheel for that North.
    CompassHome h;
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    DrawSurface pic;
    plan.DrawCompass(pic, north, 0, 0);
    QCOMPARE(h.boxes.count(), 0);

    std::vector<CompassRoom> typedRooms;
    for (const auto& r : rooms)
        typedRooms.push_back(typed(r));
    const RoomSectors got = classifyRooms(typedRooms, centerX, centerY, plan.Sectors);
    QCOMPARE(int(got.number.size()), sectors.size());
    for (int i = 0; i < sectors.size(); ++i)
        QCOMPARE(got.number[size_t(i)].value_or(0), sectors[i]);
    QCOMPARE(got.stoppedAt, stoppedAt);
    QCOMPARE(got.error, stoppedAt < 0 ? 0 : 13);
}

namespace
{

QString longName()
{
    // 134 characters, as a hand-edited file may hold.
    QString name = QStringLiteral("The Long Sunny Morning Room Looking Over The Garden Towards "
                                  "The Old Oak Trees And The River Beyond The Orchard And Fields");
    while (name.size() < 134)
        name += QLatin1Char('s');
    return name.left(134);
}

} // namespace

void tst_CompassPlan::namesStayInTheirBoxes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown"); // some of the name is drawn on the screen
    QTest::newRow("short, roomy") << 600 << 300 << "Den" << true;
    QTest::newRow("one long word") << 300 << 200 << "Supercalifragilisticexpialidocious" << true;
    QTest::newRow("many words") << 320 << 300
                                << "Master Guest Bedroom With A View Of The Garden And The Old "
                                   "Oak Tree By The Gate"
                                << true;
    QTest::newRow("134 characters") << 400 << 250 << longName() << true;
    QTest::newRow("narrow and high") << 160 << 500 << "Kitchen Pantry Cupboard" << true;
    QTest::newRow("wide and low") << 700 << 30 << "Hall Way" << false;
    QTest::newRow("tiny") << 20 << 20 << "Bath" << false;
}

void tst_CompassPlan::namesStayInTheirBoxes()
{
    // A room of the given size on the floor on show, in a home 2000 inches across (a room of
    // the next floor sets the scale), drawn on a 600 pixel screen and printed at 600 dots per
    // inch: each run of text painted lies within the room's box.
    QFETCH(int, width);
    QFETCH(int, length);
    QFETCH(QString, name);
    QFETCH(bool, shown);
    CompassHome h({RoomRow{1, 1, 1, name, QStringLiteral("0"), QStringLiteral("0"),
                           QString::number(width), QString::number(length)},
                   RoomRow{2, 1, 2, QStringLiteral("Far"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("2000"), QStringLiteral("2000")}});
    FloorPlanCompass plan(FloorPlanCompass::SetDirectionStyle());
    selectHome(h.home(), plan);
    for (int face = 0; face < 2; ++face) {
        DrawSurface s;
        double n = 0;
        if (face == 0) {
            plan.DrawCompass(s, n, 0, 0);
            plan.DrawRooms(s);
        } else {
            plan.PrintCompass(s, n, 0, 0, true);
            plan.PrintRooms(s);
        }
        QCOMPARE(h.boxes.count(), 0);
        const DrawItem* text = textItem(s, name);
        QVERIFY(text);
        // The kept name knows its box: from its corner to 10 inches short of the far edges.
        const double x0 = 0 - plan.CenterX;
        const double y0 = 0 - plan.CenterY;
        QVERIFY(text->boxed);
        QCOMPARE(text->x1, x0 + 10);
        QCOMPARE(text->y1, y0 + 10);
        QCOMPARE(text->x1 + text->boxWidth, std::max(x0 + 10, x0 + width - 10));
        QCOMPARE(text->y1 + text->boxHeight, std::max(y0 + 10, y0 + length - 10));

        const QSize device = face == 0 ? QSize(600, 600) : QSize(4800, 6000);
        TextRecorder recorder(device, face == 0 ? 96 : 600);
        {
            QPainter p(&recorder);
            p.setFont(QFont(QStringLiteral("Sans Serif"), 10));
            // The rooms only: the compass letters stand anywhere on the wheel.
            const auto& items = s.items();
            const auto first = std::find_if(items.begin(), items.end(), [](const DrawItem& i) {
                return i.kind == DrawItem::Kind::Line;
            });
            DrawSurface::paint(p, std::span(first, items.end()), QRectF(QPointF(0, 0), device), 1);
        }
        const platform::ScaleMapping map(text->scale, QRectF(QPointF(0, 0), device));
        const QRectF box = QRectF(map.toDevice(x0, y0), map.toDevice(x0 + width, y0 + length))
                               .adjusted(-0.5, -0.5, 0.5, 0.5);
        QString drawn;
        for (const TextRecorder::Run& run : recorder.runs()) {
            QVERIFY2(box.contains(run.rect), qPrintable(run.text));
            drawn += run.text;
        }
        if (qEnvironmentVariableIsSet("FS_SHOW_NAMES"))
            qInfo() << face << drawn;
        if (face == 0)
            QCOMPARE(!drawn.isEmpty(), shown);
        // Each line is a part of the name, cut with "…" where it ends short; with no cut, the
        // whole name shows.
        bool cut = false;
        for (const TextRecorder::Run& run : recorder.runs()) {
            QString part = run.text;
            if (part.endsWith(QChar(0x2026))) {
                part.chop(1);
                cut = true;
            }
            QVERIFY2(part.isEmpty() || name.contains(part.trimmed()), qPrintable(run.text));
        }
        if (!cut && !drawn.isEmpty())
            QCOMPARE(drawn.remove(QLatin1Char(' ')), name.simplified().remove(QLatin1Char(' ')));
    }
}

QTEST_MAIN(tst_CompassPlan)
#include "tst_compassplan.moc"
