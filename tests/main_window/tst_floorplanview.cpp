// What the floor plan draws: the boxes of the floor on show over the outlines of the floor
// before, which are set apart by a lighter dashed line and a lighter name.

#include "HomeTestSupport.h"
#include "TestEnvironment.h"
#include "TextRecorder.h"
#include "foundation/cXMLHandler.h"
#include "main_window/FloorPlanView.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

namespace
{

QByteArray room(int id, int floor, const char* name, int left, int top, int width, int length)
{
    return QStringLiteral(R"(<z:row ROOMID="%1" LOCATIONID="1" FLOORID="%2" ROOMTYPEID="2" )"
                          R"(FLOORTYPEID="2" DESCRIPTION="%3" TOP="%4" LEFT="%5" LENGTH="%6" )"
                          R"(WIDTH="%7" RELATIVEDIRECTION="3" HASENTRANCE="False" )"
                          R"(HASEXPOSEDBEAMS="False" HASLOWCEILING="False"/>)")
        .arg(id)
        .arg(floor)
        .arg(QString::fromLatin1(name))
        .arg(top)
        .arg(left)
        .arg(length)
        .arg(width)
        .toUtf8();
}

// The lightness of the darkest pixel in the part of the image.
int darkest(const QImage& image, const QRect& part)
{
    int out = 255;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            out = std::min(out, qGray(image.pixel(x, y)));
    return out;
}

// Shows floor 2 of the program folder's Rooms.xml over the outlines of floor 1, on a 600 by 600
// plan of as many pixels.
void showFloorTwo(const TestEnvironment& env, FloorPlanView& view)
{
    cXMLHandler rooms;
    QVERIFY(rooms.LoadDocument(env.file(QStringLiteral("Rooms.xml"))));
    view.setFrameShape(QFrame::NoFrame);
    view.resize(600, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setPlanSize(600, 600);
    view.model().Fill(rooms, 2);
    view.showRooms();
    QList<PlanOutline> outlines;
    FloorPlanModel::ReadOutlines(rooms, 1, outlines);
    view.setOutlines(outlines);
}

} // namespace

class TestFloorPlanView : public QObject
{
    Q_OBJECT
private slots:
    void outlinesStandApartBehindTheBoxes();
    void namesStayInTheirBoxes_data();
    void namesStayInTheirBoxes();
};

void TestFloorPlanView::outlinesStandApartBehindTheBoxes()
{
    // Floor 2 shows one box at the top-left corner; floor 1 has a room in the open and one that
    // runs under the box. The plan is drawn at one pixel an inch.
    TestEnvironment env(false);
    env.write(QStringLiteral("Rooms.xml"),
              withRows(QStringLiteral("Rooms.xml"), room(1, 1, "Old Den", 300, 300, 200, 150) +
                                                        room(2, 1, "Under", 100, 50, 200, 60) +
                                                        room(3, 2, "Top Room", 0, 0, 150, 150)));
    FloorPlanView view;
    showFloorTwo(env, view);
    QCOMPARE(view.scale(), 1.0);

    const QImage image = view.viewport()->grab().toImage();
    if (qEnvironmentVariableIsSet("FS_PLAN_PICTURE"))
        image.save(qEnvironmentVariable("FS_PLAN_PICTURE"));
    const QRgb plan = view.palette().color(QPalette::Base).rgb();
    const QRgb outline = FloorPlanView::outlineColor().rgb();

    // The open outline's top edge: dashes of the outline colour with gaps of the plan between.
    int drawn = 0;
    int gaps = 0;
    for (int x = 300; x <= 500; ++x) {
        const QRgb p = image.pixel(x, 300);
        QVERIFY2(p == outline || p == plan, qPrintable(QString::number(p, 16)));
        (p == outline ? drawn : gaps) += 1;
    }
    QVERIFY2(drawn > 100 && gaps > 30, qPrintable(QStringLiteral("%1 %2").arg(drawn).arg(gaps)));
    // The left edge is dashed the same way.
    QVERIFY(image.pixel(300, 300 + 75) == outline || image.pixel(300, 301 + 75) == outline);

    // The box's frame is solid and darker.
    for (int x = 0; x < 150; ++x)
        QCOMPARE(image.pixel(x, 149), FloorPlanView::boxFrameColor().rgb());
    QVERIFY(qGray(FloorPlanView::boxFrameColor().rgb()) + 40 < qGray(outline));

    // The names: the outline's is no darker than the outline colour, the box's is dark.
    const QRect outlineName(310, 310, 120, 20);
    const QRect boxName(2, 2, 100, 20);
    QCOMPARE(darkest(image, outlineName), qGray(outline));
    QVERIFY(darkest(image, boxName) < 80);

    // The outline running under the box is hidden by it: inside the box the box's colour, past
    // its right edge the outline again.
    for (int x = 101; x < 149; ++x)
        QCOMPARE(image.pixel(x, 50), plan);
    int seen = 0;
    for (int x = 151; x <= 300; ++x)
        seen += image.pixel(x, 50) == outline;
    QVERIFY(seen > 50);
}

void TestFloorPlanView::namesStayInTheirBoxes_data()
{
    // Plan inches at one pixel an inch.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("name");
    // The lines drawn, one a line, in the box and (after "|") in the outline, where they differ;
    // "*" for any.
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << 150 << 60 << "Den"
                           << "Den";
    QTest::newRow("words elided") << 60 << 100 << "Conservatory Bedroom"
                                  << "*";
    // A box shows its name one word a line, and its outline the whole name on one line.
    QTest::newRow("one word a line") << 220 << 60 << "Master Guest Bedroom"
                                     << "Master\nGuest\nBedroom|Master Guest Bedroom";
    QTest::newRow("words wrap") << 90 << 80 << "Master Guest Bedroom"
                                << "*";
    QTest::newRow("one long word") << 70 << 80 << "Supercalifragilisticexpialidocious"
                                   << "*";
    QTest::newRow("many words") << 120 << 50
                                << "Master Guest Bedroom With A View Of The Garden And The Oak"
                                << "*";
    QTest::newRow("134 characters")
        << 200 << 100 << QStringLiteral("Longname ").repeated(15).left(134) << "*";
    QTest::newRow("too low") << 200 << 8 << "Hall"
                             << "";
    QTest::newRow("too narrow") << 6 << 200 << "Bath"
                                << "";
}

void TestFloorPlanView::namesStayInTheirBoxes()
{
    // One box on the floor on show and the same room as an outline of the floor before, side
    // by side; what the scene paints of their names lies inside each, as painted for the screen.
    QFETCH(int, width);
    QFETCH(int, length);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TestEnvironment env(false);
    const QByteArray desc = name.toUtf8();
    env.write(QStringLiteral("Rooms.xml"),
              withRows(QStringLiteral("Rooms.xml"),
                       room(1, 2, desc.constData(), 20, 20, width, length) +
                           room(2, 1, desc.constData(), 300, 20, width, length)));
    FloorPlanView view;
    showFloorTwo(env, view);
    QCOMPARE(view.scale(), 1.0);

    // The paint calls themselves: the boxes' kept pictures would hide them.
    for (QGraphicsItem* item : view.scene()->items())
        item->setCacheMode(QGraphicsItem::NoCache);
    TextRecorder recorder(view.viewport()->size());
    {
        QPainter p(&recorder);
        p.setFont(view.font());
        view.render(&p, QRectF(QPointF(0, 0), view.viewport()->size()), view.viewport()->rect());
    }
    const QRectF boxRect = QRectF(20, 20, width, length).adjusted(-0.5, -0.5, 0.5, 0.5);
    const QRectF outlineRect = QRectF(300, 20, width, length).adjusted(-0.5, -0.5, 0.5, 0.5);
    QStringList inBox;
    QStringList inOutline;
    for (const TextRecorder::Run& run : recorder.runs()) {
        if (boxRect.contains(run.rect))
            inBox << run.text;
        else if (outlineRect.contains(run.rect))
            inOutline << run.text;
        else
            QFAIL(qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5 runs out of its box")
                                 .arg(run.text)
                                 .arg(run.rect.x())
                                 .arg(run.rect.y())
                                 .arg(run.rect.width())
                                 .arg(run.rect.height())));
    }
    if (qEnvironmentVariableIsSet("FS_SHOW_NAMES"))
        qInfo() << inBox << inOutline;
    if (expected != QStringLiteral("*")) {
        const QStringList forms = expected.split(QLatin1Char('|'));
        QCOMPARE(inBox.join(QLatin1Char('\n')), forms.first());
        QCOMPARE(inOutline.join(QLatin1Char('\n')), forms.last());
    } else {
        QVERIFY(!inBox.isEmpty());
        QVERIFY(!inOutline.isEmpty());
    }
}

QTEST_MAIN(TestFloorPlanView)
#include "tst_floorplanview.moc"
