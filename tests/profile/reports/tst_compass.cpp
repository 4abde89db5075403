// The report compasses: the person's compass, the chart of the personal directions and the
// element compass, painted and read back at known points.

#include "ReportFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/modRooms.h"
#include "profile/FengShui.h"
#include "profile/ReportCompass.h"
#include "profile/cElement.h"
#include "profile/cProfile.h"

namespace
{

// Draws the compasses into a VSPrinter document and checks them in two ways: by the colour of
// single points on the painted page, and by the shapes, letters and captions the document stores.
// The record files have to be in place before a profile or element is loaded, and a document is
// started, drawn on and ended before it is painted or read. Most points are given as a radius and
// a bearing around the compass centre. The circle has a radius R of 5500 twips, and the sampled
// radii are chosen to fall between drawn edges.
constexpr double X = 6000;
constexpr double Y = 6000;
// The directions that have a wedge. 5, the centre, is left out: middleBearing() has no case for it
// and would return 0, the bearing of 9.
const int kDirections[] = {1, 2, 3, 4, 6, 7, 8, 9};

// A compass document the way the compass pane sets it up.
void startCompass(VSPrinter& vp)
{
    // InitializeReport() comes first so that it cannot overwrite the margins and font set here.
    // The caller draws next and then calls EndDoc() itself.
    InitializeReport(vp);
    vp.setMarginLeft(0);
    vp.setMarginRight(0);
    vp.setMarginTop(0);
    vp.setMarginBottom(0);
    vp.setFontSize(20);
    vp.setFontBold(true);
    vp.StartDoc();
}

// The positions of the letters written on page 1, by letter.
QHash<QString, QPointF> letters(const VSPrinter& vp)
{
    // Keyed by the bare letter: at 20 points no paragraph gets the "# " heading mark. A letter
    // written twice would keep only its last position, so a size of 8 also shows that the eight
    // texts differ.
    QHash<QString, QPointF> out;
    for (const WrittenText& t : writtenParagraphs(vp))
        out.insert(t.text, t.item->origin);
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own TestEnvironment, so edited record files do not
// carry over.
class TestCompass : public QObject
{
    Q_OBJECT
private slots:
    void profileCompass_data();
    void profileCompass();
    void ownWedgeReadableForEveryKua_data();
    void ownWedgeReadableForEveryKua();
    void sharedColourDrawsBothWedgesLarge();
    void lettersAroundTheCircle();
    void directionChart_data();
    void directionChart();
    void chartWithoutPersonalDirections();
    void elementCompass_data();
    void elementCompass();
    void elementMatchingNoDirection();
};

void TestCompass::profileCompass_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("own"); // the direction drawn at full radius, 0 for none
    QTest::newRow("male KUA 2") << "1" << 2;
    QTest::newRow("female KUA 9") << "2" << 9;
    // 0 is not in kDirections, so with this row every wedge is expected to be light and to end
    // short of the rim.
    QTest::newRow("KUA 5: the centre has no wedge") << "3" << 0;
}

// Samples three radii on each wedge, from the rim inwards, then the centre disc and, for
// South-West, the side edge of the wedge.
void TestCompass::profileCompass()
{
    QFETCH(QString, id);
    QFETCH(int, own);
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    cProfile profile;
    QVERIFY(profile.GetProfile(id));
    VSPrinter vp;
    startCompass(vp);
    profile.DrawCompass(vp, X, Y);
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    keepImage(image, QStringLiteral("profile_compass_") + id);

    for (int d : kDirections) {
        // For South-West the bearing is 45, so the rim point is 6000 + 3832 across and 6000 - 3832
        // down, which colorAt() reads at pixel (983, 216). The radius 5420 is 80 twips, or 8
        // pixels, inside the edge at 5500 and 85 twips outside 0.97 R = 5335.
        const double b = middleBearing(d);
        // Between 0.97 R and R only the own direction reaches.
        const QPointF rim = atBearing(X, Y, 5420, b);
        QCOMPARE(colorAt(image, rim.x(), rim.y()),
                 d == own ? profile.oColor->COLORVALUE : 0xFFFFFF);
        const QPointF outer = atBearing(X, Y, 4500, b + 9); // clear of the letters
        QCOMPARE(colorAt(image, outer.x(), outer.y()),
                 d == own ? profile.oColor->COLORVALUE : GetDirectionColor(d, 3));
        const QPointF inner = atBearing(X, Y, 2700, b);
        QCOMPARE(colorAt(image, inner.x(), inner.y()), GetDirectionElementColor(d, 3));
    }
    QCOMPARE(colorAt(image, X + 300, Y + 300), GetDirectionColor(5, 2));
    // The own wedge of South-West spans the bearings 15 to 75 at full radius.
    if (own == 2) {
        // 17 and 13 degrees lie two degrees either side of the edge at 15. At this radius that is
        // about 189 twips, or 19 pixels, so rounding to a pixel cannot move a point across the
        // edge.
        const QPointF edge = atBearing(X, Y, 5420, 17);
        QCOMPARE(colorAt(image, edge.x(), edge.y()), profile.oColor->COLORVALUE);
        const QPointF beyond = atBearing(X, Y, 5420, 13);
        QCOMPARE(colorAt(image, beyond.x(), beyond.y()), 0xFFFFFF);
    }
    QCOMPARE(boxes.count(), 0);
}

void TestCompass::ownWedgeReadableForEveryKua_data()
{
    QTest::addColumn<int>("kua");
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("KUA %d", k) << k;
}

// The own wedge stands out from the light wedges around it, and every letter can be read on the
// wedge under it, on the screen and in print alike (one drawing serves both).
void TestCompass::ownWedgeReadableForEveryKua()
{
    QFETCH(int, kua);
    TestEnvironment env;
    // Only the KUA number changes from row to row; birth date, year and gender stay the same.
    writeProfileRows(
        env, {{QStringLiteral("1"), QStringLiteral("P"), QStringLiteral("1980-06-15T00:00:00"),
               QStringLiteral("1980"), QStringLiteral("F"), QString::number(kua)}});
    ScriptedBoxes boxes;
    cProfile profile;
    QVERIFY(profile.GetProfile(QStringLiteral("1")));
    VSPrinter vp;
    startCompass(vp);
    profile.DrawCompass(vp, X, Y);
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    keepImage(image, QStringLiteral("profile_compass_kua%1").arg(kua));

    const qint32 own = profile.oColor->COLORVALUE;
    // The expected colour under a letter. The own wedge is found by comparing colours, not
    // direction numbers, so every direction whose colour equals the person's counts as own, and
    // KUA 5 needs no special case here.
    auto wedgeColour = [&](int d) {
        return GetDirectionColor(d, 2) == own ? own : GetDirectionColor(d, 3);
    };
    // KUA 5 has no wedge of its own to sample at the rim. The letter checks further down still run
    // for it.
    if (kua != 5) {
        const int d = profile.oDirection->DIRECTIONID;
        QVERIFY2(ContrastRatio(own, GetDirectionColor(d, 3)) > 1.1, "own wedge as pale as light");
        QVERIFY2(ContrastRatio(own, 0xFFFFFF) > 1.1, "own wedge as pale as the page");
        const QPointF rim = atBearing(X, Y, 5420, middleBearing(d));
        QCOMPARE(colorAt(image, rim.x(), rim.y()), own);
    }
    // The direction whose wedge lies under each letter. South is at the top of the page, so West
    // (7) is on the right and East (3) on the left.
    const QHash<QString, int> letterWedge{{QStringLiteral("S"), 9},  {QStringLiteral("SW"), 2},
                                          {QStringLiteral("SE"), 4}, {QStringLiteral("N"), 1},
                                          {QStringLiteral("NE"), 8}, {QStringLiteral("E"), 3},
                                          {QStringLiteral("W"), 7},  {QStringLiteral("NW"), 6}};
    const QList<WrittenText> written = writtenParagraphs(vp);
    // Checked before the loop, which would otherwise pass without testing anything if no letters
    // were written.
    QCOMPARE(written.size(), 8);
    for (const WrittenText& t : written) {
        const qint32 under = wedgeColour(letterWedge.value(t.text));
        QVERIFY2(ContrastRatio(t.item->style.color, under) >= 3.0, qPrintable(t.text));
    }
    QCOMPARE(vp.TextColor(), 0); // the caller's colour again
    QCOMPARE(boxes.count(), 0);
}

// A wedge is drawn large because its colour equals the person's, not because of its direction
// number. Giving West the colour of South-West must therefore make both reach the rim for a KUA 2
// person.
void TestCompass::sharedColourDrawsBothWedgesLarge()
{
    TestEnvironment env;
    writeProfiles(env);
    // West's row takes the normal colour of South-West.
    QByteArray colors = env.read(QStringLiteral("Colors.xml"));
    // The whole run of attributes is matched so that only this row changes. If the run were not
    // found, replace() would change nothing and the check for direction 7 below would fail. The
    // new value 1315860 is 0x141414, red, green and blue all 20. The file has to be written back
    // before the profile is loaded.
    colors.replace("COLORID=\"7\" COLORNAME=\"Red\" COLORVALUE=\"5263584\"",
                   "COLORID=\"7\" COLORNAME=\"Red\" COLORVALUE=\"1315860\"");
    env.write(QStringLiteral("Colors.xml"), colors);
    cProfile profile;
    QVERIFY(profile.GetProfile(QStringLiteral("1")));
    VSPrinter vp;
    startCompass(vp);
    profile.DrawCompass(vp, X, Y);
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    for (int d : kDirections) {
        const QPointF rim = atBearing(X, Y, 5420, middleBearing(d));
        QCOMPARE(colorAt(image, rim.x(), rim.y()),
                 d == 2 || d == 7 ? qint32(1315860) : qint32(0xFFFFFF));
    }
}

// Compares the stored origins of the letters rather than pixels, so it does not depend on how a
// font is painted.
void TestCompass::lettersAroundTheCircle()
{
    TestEnvironment env;
    writeProfiles(env);
    cProfile profile;
    QVERIFY(profile.GetProfile(QStringLiteral("2")));
    const double R = 5500;

    VSPrinter compass;
    startCompass(compass);
    profile.DrawCompass(compass, X, Y);
    compass.EndDoc();
    const QHash<QString, QPointF> at = letters(compass);
    QCOMPARE(at.size(), 8);
    // The factors are fractions of R and are not mirror images of each other: SW starts at 6000 +
    // 3300 = 9300 across, while SE starts at 6000 - 3685 = 2315. QPointF compares with a small
    // tolerance, so rounding in these products does no harm.
    QCOMPARE(at.value(QStringLiteral("S")), QPointF(X - 50, Y - 0.95 * R));
    QCOMPARE(at.value(QStringLiteral("SW")), QPointF(X + 0.6 * R, Y - 0.6 * R));
    QCOMPARE(at.value(QStringLiteral("SE")), QPointF(X - 0.67 * R, Y - 0.62 * R));
    QCOMPARE(at.value(QStringLiteral("N")), QPointF(X - 50, Y + 0.87 * R));
    QCOMPARE(at.value(QStringLiteral("NE")), QPointF(X - 0.67 * R, Y + 0.58 * R));
    QCOMPARE(at.value(QStringLiteral("E")), QPointF(X - 0.93 * R, Y - 50));
    QCOMPARE(at.value(QStringLiteral("W")), QPointF(X + 0.87 * R, Y - 50));
    QCOMPARE(at.value(QStringLiteral("NW")), QPointF(X + 0.58 * R, Y + 0.56 * R));
    // The letters take the caller's style.
    for (const WrittenText& t : writtenParagraphs(compass)) {
        QCOMPARE(t.item->style.fontSize, 20.0);
        QVERIFY(t.item->style.bold);
    }

    VSPrinter chart;
    startCompass(chart);
    profile.DrawDirectionChart(chart, X, Y);
    chart.EndDoc();
    // The chart shares the E position with the compass but has W further in, at 0.83 R instead of
    // 0.87 R: 10565 across instead of 10785.
    QCOMPARE(letters(chart).value(QStringLiteral("W")), QPointF(X + 0.83 * R, Y - 50));
    QCOMPARE(letters(chart).value(QStringLiteral("E")), QPointF(X - 0.93 * R, Y - 50));
}

void TestCompass::directionChart_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("own");
    QTest::newRow("male KUA 2") << "1" << 2;
    QTest::newRow("female KUA 9") << "2" << 9;
    // KUA 5 still has eight personal directions to caption and colour; only the full-radius wedge
    // is missing.
    QTest::newRow("female KUA 5") << "3" << 0;
}

void TestCompass::directionChart()
{
    QFETCH(QString, id);
    QFETCH(int, own);
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    cProfile profile;
    QVERIFY(profile.GetProfile(id));
    VSPrinter vp;
    // Unlike the compass tests, this keeps the margins and font of InitializeReport(), and the
    // chart is centred lower on the page, at 7500.
    InitializeReport(vp);
    vp.StartDoc();
    profile.DrawDirectionChart(vp, 6000, 7500);
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    keepImage(image, QStringLiteral("direction_chart_") + id);

    const cPersonalDirection& pd = *profile.oPersonalDirection;
    // Keyed by direction number. Two personal directions with the same number would collapse into
    // one entry, so the size check below proves that the eight are spread over eight different
    // directions.
    const QHash<int, QString> caption = {
        {pd.DEVELOPMENTDIRECTIONID, QStringLiteral("Development")},
        {pd.HEALTHDIRECTIONID, QStringLiteral("Health")},
        {pd.ROMANCEDIRECTIONID, QStringLiteral("Romance")},
        {pd.SUCCESSDIRECTIONID, QStringLiteral("Success")},
        {pd.BADLUCKDIRECTIONID, QStringLiteral("Bad Luck")},
        {pd.ILLNESSDIRECTIONID, QStringLiteral("Illness")},
        {pd.OBSTACLEDIRECTIONID, QStringLiteral("Obstacles")},
        {pd.DESTRUCTIONDIRECTIONID, QStringLiteral("Total Loss")},
    };
    const QSet<int> beneficial = {pd.DEVELOPMENTDIRECTIONID, pd.HEALTHDIRECTIONID,
                                  pd.ROMANCEDIRECTIONID, pd.SUCCESSDIRECTIONID};
    QCOMPARE(caption.size(), 8);
    for (int d : kDirections) {
        // Off the middle of the wedge, away from its caption.
        const QPointF p = atBearing(6000, 7500, 4900, middleBearing(d) + 9);
        // The wedges are coloured by good or bad luck here, not by direction. With red in the low
        // byte, 9955946 is red 106, green 234, blue 151, and 16769962 is red 170, green 227, blue
        // 255.
        QCOMPARE(colorAt(image, p.x(), p.y()),
                 beneficial.contains(d) ? qint32(9955946) : qint32(16769962));
        const QPointF rim = atBearing(6000, 7500, 5420, middleBearing(d) + 9);
        // Only whether the rim is painted is compared, not its colour. With own 0 all eight rim
        // points must be white.
        QCOMPARE(colorAt(image, rim.x(), rim.y()) != 0xFFFFFF, d == own);
    }
    QCOMPARE(colorAt(image, 6000, 7500), GetDirectionColor(5, 2));

    // Each caption lies along its wedge: turned and placed as the wedge's table says.
    struct Place {
        int direction;
        double angle, dx, dy;
    };
    const Place places[] = {{1, 2700, 0.05, 0.6},    {2, 470, 0.35, -0.35}, {3, 0, -0.8, -0.03},
                            {4, 3150, -0.47, -0.54}, {6, 3150, 0.4, 0.29},  {7, 0, 0.5, -0.03},
                            {8, 470, -0.55, 0.5},    {9, 900, -0.05, -0.5}};
    const QList<report::TextItem> boxesOnPage = boxesOf(vp, 1);
    QCOMPARE(boxesOnPage.size(), 8);
    for (const Place& place : places) {
        bool found = false;
        // Boxes are looked up by caption, so their order on the page does not matter. The flag is
        // needed because a missing caption would otherwise skip both comparisons unnoticed.
        for (const report::TextItem& b : boxesOnPage) {
            if (itemText(b) != caption.value(place.direction))
                continue;
            found = true;
            QCOMPARE(b.style.angle, place.angle);
            QCOMPARE(b.origin, QPointF(6000 + place.dx * 5500, 7500 + place.dy * 5500));
        }
        QVERIFY2(found, qPrintable(caption.value(place.direction)));
    }
    // The captions are written at different angles, so the drawing has to set the angle back or
    // later text would come out turned.
    QCOMPARE(vp.TextAngle(), 0.0);
    QCOMPARE(boxes.count(), 0);
}

void TestCompass::chartWithoutPersonalDirections()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    cProfile profile; // nothing loaded: no personal directions
    VSPrinter vp;
    InitializeReport(vp);
    vp.StartDoc();
    // An arbitrary brush colour set before drawing. The wedges must still carry it, which shows
    // that without personal directions the chart leaves the caller's brush alone.
    vp.setBrushColor(0x336699);
    profile.DrawDirectionChart(vp, 6000, 7500);
    vp.EndDoc();
    int pies = 0;
    for (const report::ShapeItem& s : shapesOf(vp, 1)) {
        if (s.kind != report::ShapeItem::Pie)
            continue;
        ++pies;
        QCOMPARE(s.brushColor, 0x336699);
    }
    QCOMPARE(pies, 8);
    // Holds whether the chart writes empty boxes or none at all.
    for (const report::TextItem& b : boxesOf(vp, 1))
        QCOMPARE(itemText(b), QString());
    QCOMPARE(boxes.count(), 0);
}

void TestCompass::elementCompass_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QList<int>>("wide"); // the directions of the element
    // Over the five rows each of the eight wedge directions appears exactly once.
    QTest::newRow("Tree") << 1 << QList<int>{3, 4};
    QTest::newRow("Fire") << 2 << QList<int>{9};
    QTest::newRow("Soil") << 3 << QList<int>{2, 8};
    QTest::newRow("Metal") << 4 << QList<int>{6, 7};
    QTest::newRow("Water") << 5 << QList<int>{1};
}

// The roles are the reverse of the profile compass: all outer wedges reach the full radius in
// their light colour, and it is the inner wedges that differ in size, the element's own being the
// wider ones.
void TestCompass::elementCompass()
{
    QFETCH(int, element);
    QFETCH(QList<int>, wide);
    TestEnvironment env;
    ScriptedBoxes boxes;
    cElement e;
    QVERIFY(e.GetElement(element));
    VSPrinter vp;
    startCompass(vp);
    e.DrawCompass(vp, X, Y);
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    keepImage(image, QStringLiteral("element_compass_") + QString::number(element));

    for (int d : kDirections) {
        const double b = middleBearing(d);
        const QPointF outer = atBearing(X, Y, 5350, b);
        QCOMPARE(colorAt(image, outer.x(), outer.y()), GetDirectionColor(d, 3));
        // Between 0.7 R and 0.75 R only the element's own directions reach.
        const QPointF band = atBearing(X, Y, 4000, b);
        QCOMPARE(colorAt(image, band.x(), band.y()),
                 wide.contains(d) ? e.oColor->COLORVALUE : GetDirectionColor(d, 3));
        const QPointF inner = atBearing(X, Y, 2700, b);
        QCOMPARE(colorAt(image, inner.x(), inner.y()), GetDirectionElementColor(d, 2));
    }
    // The disc takes the element colour of direction 5 here, where the profile compass takes its
    // direction colour.
    QCOMPARE(colorAt(image, X + 300, Y + 300), GetDirectionElementColor(5, 2));
    QCOMPARE(letters(vp).value(QStringLiteral("W")), QPointF(X + 0.87 * 5500, Y - 50));
    QCOMPARE(boxes.count(), 0);
}

void TestCompass::elementMatchingNoDirection()
{
    TestEnvironment env;
    cElement e;
    QVERIFY(e.GetElement(2));
    // Set on the loaded object, after GetElement(), so the record file and the directions keep
    // their colours and the comparison by colour finds no match.
    e.oColor->COLORVALUE = 0x010203; // no direction's element has it
    VSPrinter vp;
    startCompass(vp);
    e.DrawCompass(vp, X, Y);
    vp.EndDoc();
    int inner = 0;
    for (const report::ShapeItem& s : shapesOf(vp, 1)) {
        // Outer wedges are 2 R = 11000 wide and are filtered out. A widened inner wedge would be 2
        // x 4125 = 8250, which passes the filter and then fails the comparison with 7700.
        if (s.kind == report::ShapeItem::Pie && s.rect.width() < 2 * 5500) {
            ++inner;
            QCOMPARE(s.rect.width(), 2 * 3850.0);
        }
    }
    QCOMPARE(inner, 8);
}

// QTEST_MAIN sets up the application object that painting text needs. The .moc include has to stay
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestCompass)
#include "tst_compass.moc"
