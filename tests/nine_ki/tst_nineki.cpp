// The Nine Ki chart of a year, its sector rules for the chart, moving and renovating, and the
// drawing of the Nine Ki compass.

#include "NineKiFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/Global.h"
#include "foundation/cXMLHandler.h"
#include "nine_ki/NineKiCompass.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "profile/FengShui.h"
#include "profile/cColor.h"

#include <QRegularExpression>

using namespace nineki;

namespace
{

// The sectors in the order of the worked tables: N, SW, E, SE, NW, W, NE, S.
const qint32 kTableOrder[] = {1, 2, 3, 4, 6, 7, 8, 9};

// The Nine Ki number standing in each sector of the table order, as digits.
QString numbersBySector(const cNineKi& k)
{
    // ChartSector goes from a number to its sector, so each sector is looked for among the numbers
    // 1 to 9. The number in the centre, sector 5, is left out, which makes eight digits: 2026
    // gives "67892345", with 6 in North and 5 in South. A number without a sector would shorten
    // the string.
    QString out;
    for (qint32 sector : kTableOrder)
        for (qint32 n = 1; n <= 9; ++n)
            if (k.ChartSector(n) == sector)
                out += QString::number(n);
    return out;
}

// The chart holds at index n the sector of number n, and index 0 is not read. The centre is sector
// 5, so for 1995, where each number is at home, the answer is 5. A result of 0 means that no
// number stands there and can match no expected centre.
qint32 centreOf(const std::array<qint32, 10>& chart)
{
    for (qint32 n = 1; n <= 9; ++n)
        if (chart[n] == 5)
            return n;
    return 0;
}

// The middle of June lies well after Li Chun, so the adjusted year is the calendar year itself.
QString dateIn(int year)
{
    return QStringLiteral("6/15/") + QString::number(year);
}

const QString kOpposite5 =
    QStringLiteral("is the sector opposite the most powerful Nine Ki Number 5.");

} // namespace

// Most tests build a TestEnvironment for the data files, ScriptedBoxes for the message boxes and a
// NineKiPerson, then run CalcNineKiChart or CalcMoveCompass. Results are read from lAdjYear, the
// two lists of directions and the pages of the VSPrinter. Answers to expected boxes must be queued
// before the call that raises them, and EndDoc comes before a page is examined. The last tests
// call the drawing functions directly, with centre 6000, 6000 and radius 5000, so that positions
// can be worked out by hand.
class TestNineKi : public QObject
{
    Q_OBJECT
private slots:
    void chartOfYear_data();
    void chartOfYear();
    void centreIsTheMaleKuaOfEveryYear();
    void adjustedYear_data();
    void adjustedYear();
    void invalidDateChangesNothing_data();
    void invalidDateChangesNothing();
    void chartRules();
    void chartDrawsEachSectorInItsColour();
    void moveCompass_data();
    void moveCompass();
    void moveRulesForEveryKua_data();
    void moveRulesForEveryKua();
    void kuaOutsideTheTable_data();
    void kuaOutsideTheTable();
    void editedDirections_data();
    void editedDirections();
    void sliceAngles();
    void defaultColourIsTheLightShade();
    void numberOutsideTheTableStaysWhereItWas();
    void animalNames();
    void radii();
};

// A sector's id is also the home of the number it bears, and the ids of opposite sectors add up to
// 10. A number is therefore opposite its home when its sector is 10 less itself: in 1990 the 3
// stands in West, sector 7. The centre is its own opposite, which is why 1995 expects 5 with every
// number at home.
void TestNineKi::chartOfYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("numbers"); // N, SW, E, SE, NW, W, NE, S
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("oppositeHome"); // the number opposite its home, 0 for none
    QTest::newRow("1990: base stepped down") << 1990 << "67892345" << 1 << 3;
    QTest::newRow("1995: the base year") << 1995 << "12346789" << 5 << 5;
    QTest::newRow("1996") << 1996 << "91235678" << 4 << 9;
    QTest::newRow("2001") << 2001 << "45679123" << 8 << 2;
    QTest::newRow("2002") << 2002 << "34568912" << 7 << 6;
    QTest::newRow("2004: d stays 9") << 2004 << "12346789" << 5 << 5;
    QTest::newRow("2005: 10 mod 9") << 2005 << "91235678" << 4 << 9;
    QTest::newRow("1986: the stepped base itself") << 1986 << "12346789" << 5 << 5;
}

void TestNineKi::chartOfYear()
{
    QFETCH(int, year);
    QFETCH(QString, numbers);
    QFETCH(int, centre);
    QFETCH(int, oppositeHome);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    cNineKi k;
    VSPrinter vp;
    k.CalcNineKiChart(vp, 6000, 6000, 5000, dateIn(year));
    QCOMPARE(k.lAdjYear, year);
    QCOMPARE(numbersBySector(k), numbers);
    // The centre is checked twice, on the calculated instance and on the chart that the static
    // ChartOfYear gives for the same year.
    QCOMPARE(k.ChartSector(centre), 5);
    QCOMPARE(centreOf(cNineKi::ChartOfYear(year)), centre);
    // All nine numbers are asked, so a second number wrongly reported as opposite its home fails
    // as well.
    for (qint32 n = 1; n <= 9; ++n)
        QCOMPARE(k.IsOppositeHome(n), n == oppositeHome);
    // No answer was queued and no box may have come up, so the calculation ended without an error
    // or a warning.
    QCOMPARE(boxes.count(), 0);
}

// Compares the centre number with the male KUA number in the source data file, a table that does
// not depend on the chart's arithmetic. The centre falls by one each year and returns to 9 after
// 1, as in 2024, 2025 and 2026 with 3, 2 and 1.
void TestNineKi::centreIsTheMaleKuaOfEveryYear()
{
    cXMLHandler xml;
    QVERIFY(xml.LoadDocument(QStringLiteral(FS_SOURCE_DATA_DIR "/KUAYears.xml")));
    QVERIFY(xml.MoveFirst());
    int years = 0;
    do {
        const qint32 year = xml.GetAttribute(QStringLiteral("YEARID")).toInt();
        const qint32 male = xml.GetAttribute(QStringLiteral("KUANUMBERMALE")).toInt();
        // The year is given as the message, so a failure tells which row disagrees.
        QVERIFY2(centreOf(cNineKi::ChartOfYear(year)) == male, qPrintable(QString::number(year)));
        ++years;
    } while (xml.MoveNext());
    // A file cut down to a few rows would pass the loop while proving little.
    QVERIFY(years > 100);
    QCOMPARE(centreOf(cNineKi::ChartOfYear(2024)), 3);
    QCOMPARE(centreOf(cNineKi::ChartOfYear(2025)), 2);
    QCOMPARE(centreOf(cNineKi::ChartOfYear(2026)), 1);
    // Far years follow the same nine-year cycle.
    QCOMPARE(cNineKi::ChartOfYear(1995 - 9 * 1000), cNineKi::ChartOfYear(1995));
    // The remainder in C++ takes the sign of the dividend, so 9 is added to make it positive. Here
    // -2000001995 % 9 is -8, which gives 1996, a year with 4 in the centre.
    QCOMPARE(cNineKi::ChartOfYear(-2000000000),
             cNineKi::ChartOfYear(1995 + (-2000000000 - 1995) % 9 + 9));
}

// The column is a QVariant because the date may come as text, with the month first, or as a date
// value. Days before Li Chun belong to the chart of the year before.
void TestNineKi::adjustedYear_data()
{
    QTest::addColumn<QVariant>("date");
    QTest::addColumn<int>("year");
    QTest::newRow("the day before Li Chun") << QVariant(QStringLiteral("2/3/2024")) << 2023;
    QTest::newRow("Li Chun itself") << QVariant(QStringLiteral("2/4/2024")) << 2024;
    QTest::newRow("January 2005: the chart of 2004")
        << QVariant(QStringLiteral("1/15/2005")) << 2004;
    QTest::newRow("a date value") << QVariant(QDate(1996, 3, 1)) << 1996;
    QTest::newRow("a year without a row starts on 4 February")
        << QVariant(QStringLiteral("2/3/2150")) << 2149;
}

void TestNineKi::adjustedYear()
{
    QFETCH(QVariant, date);
    QFETCH(int, year);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    cNineKi k;
    VSPrinter vp;
    k.CalcMoveCompass(vp, 6000, 6000, 5000, date);
    QCOMPARE(k.lAdjYear, year);
    // The expected numbers come from a second instance that draws the chart for the middle of the
    // adjusted year. This ties the two calculations together: a date in January 2005 must give the
    // same numbers as June 2004.
    QCOMPARE(numbersBySector(k), [&] {
        cNineKi same;
        same.CalcNineKiChart(vp, 6000, 6000, 5000, dateIn(year));
        return numbersBySector(same);
    }());
    QCOMPARE(boxes.count(), 0);
}

void TestNineKi::invalidDateChangesNothing_data()
{
    // The mode chooses the calculation, and each of the three puts its own title on the same
    // message.
    QTest::addColumn<int>("mode"); // 0 chart, 1 moving, 2 renovating
    QTest::addColumn<QString>("title");
    QTest::newRow("chart") << 0 << "Nine Ki Chart";
    QTest::newRow("moving") << 1 << "Directions to Move";
    QTest::newRow("renovating") << 2 << "Areas to Renovate";
}

void TestNineKi::invalidDateChangesNothing()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    // Modes 1 and 2 share CalcMoveCompass and differ only in its last argument, renovating. The
    // one before it asks for the drawing.
    auto calc = [&](cNineKi& k, VSPrinter& vp, const QVariant& date) {
        if (mode == 0)
            k.CalcNineKiChart(vp, 6000, 6000, 5000, date);
        else
            k.CalcMoveCompass(vp, 6000, 6000, 5000, date, true, mode == 2);
    };
    // A new instance: no table at all, nothing drawn.
    cNineKi fresh;
    VSPrinter vp;
    boxes.answer(platform::vbOK);
    // There is no month 31, so this cannot be read as a date in either order of day and month.
    calc(fresh, vp, QStringLiteral("31/31/2020"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(
        boxes.last().text,
        QStringLiteral("The date you entered is not a valid date.  Please re-enter this value."));
    QCOMPARE(boxes.last().title, title);
    QCOMPARE(boxes.last().style, int(platform::vbExclamation));
    // The lists must be unset, which is not the same as empty: a calculation that found nothing
    // leaves a list without entries.
    QVERIFY(!fresh.BeneficialDirections);
    QVERIFY(!fresh.ProblemDirections);
    QCOMPARE(fresh.lAdjYear, 0);
    QCOMPARE(vp.PageCount(), 0);
    // Forgets the first box, so the count of 1 below can only be the second one.
    boxes.clear();

    // After a calculation the previous results stay.
    cNineKi k;
    calc(k, vp, dateIn(2002));
    // The entries are copied as strings before the failing call, because that call works on the
    // same instance and could change its lists.
    const QStringList beneficial = entriesOf(k.BeneficialDirections);
    const QStringList problems = entriesOf(k.ProblemDirections);
    // Makes sure there is something to lose: two empty lists would compare equal and prove
    // nothing.
    QVERIFY(!problems.isEmpty());
    boxes.answer(platform::vbOK);
    calc(k, vp, QStringLiteral("not a date"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(k.lAdjYear, 2002);
    QCOMPARE(entriesOf(k.BeneficialDirections), beneficial);
    QCOMPARE(entriesOf(k.ProblemDirections), problems);
}

// Works through whole charts for one person with KUA 2. A chart sorts nothing into beneficial
// sectors, and one sector can appear several times among the problems, once for each rule it
// meets.
void TestNineKi::chartRules()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2); // South-West, Soil
    cNineKi k;
    VSPrinter vp;

    // 2002: 5 in East, so West is opposite it; 6 in South-East is opposite its home.
    k.CalcNineKiChart(vp, 6000, 6000, 5000, dateIn(2002));
    QVERIFY(k.BeneficialDirections.has_value());
    // An upper bound of 0 stands for a list that was filled but has no entries.
    QCOMPARE(UpperBound(k.BeneficialDirections), 0);
    const QStringList entries = entriesOf(k.ProblemDirections);
    QVERIFY(entries.contains(QStringLiteral("West|") + kOpposite5));
    QVERIFY(entries.contains(QStringLiteral("East|is the sector of the most powerful Nine Ki "
                                            "Number 5.")));
    QVERIFY(entries.contains(QStringLiteral("South-East|is the sector of the Nine Ki Number 6, "
                                            "that is opposite its normal position in the chart.")));
    // 2 stands in South; South is the person's and North opposite it.
    QVERIFY(entries.contains(QStringLiteral(
        "South|is the sector of your Nine Ki Number.  The character of this direction will "
        "determine the prevailing influences on you for the year.")));
    QVERIFY(entries.contains(
        QStringLiteral("North|is opposite your Nine Ki Number's position for the year.")));
    // 2002 is the year of the Horse (South): South has it, North is opposite it.
    QVERIFY(entries.contains(
        QStringLiteral("South|is the sector of the position of the year's Animal sign Horse.")));
    QVERIFY(entries.contains(QStringLiteral(
        "North|is opposite the sector of the position of the year's Animal sign Horse.")));
    // 3 (Tree) in North destroys the person's Soil; the rules of one sector keep their order.
    const int incompatible = entries.indexOf(QStringLiteral(
        "North|is the sector of the Nine Ki Number 3, that is associated with the element Tree "
        "which is incompatible with your Soil element. (Tree Destroys Soil)"));
    // indexOf gives -1 for a missing entry, which would count as earlier than any other. This
    // check must therefore stand before the comparison of the two positions.
    QVERIFY(incompatible >= 0);
    QVERIFY(incompatible <
            entries.indexOf(QStringLiteral(
                "North|is opposite the sector of the position of the year's Animal sign Horse.")));
    // Sectors follow the file, and the rules of one sector their order.
    QCOMPARE(namesOf(k.ProblemDirections),
             strings({"North", "North", "North", "South-West", "East", "South-East", "West",
                      "North-East", "South", "South"}));
    // 1996: 9 in North, opposite its home.
    k.CalcNineKiChart(vp, 6000, 6000, 5000, dateIn(1996));
    // The 9 stands in sector 1, and 1 + 9 makes 10, so it is opposite its home. The call reuses
    // the same instance, whose lists now belong to 1996.
    QVERIFY(entriesOf(k.ProblemDirections)
                .contains(QStringLiteral("North|is the sector of the Nine Ki Number 9, that is "
                                         "opposite its normal position in the chart.")));

    // 2024, the Dragon in East/South-East: the half is named, and North-West is opposite.
    k.CalcNineKiChart(vp, 6000, 6000, 5000, dateIn(2024));
    const QStringList dragon = entriesOf(k.ProblemDirections);
    QVERIFY(dragon.contains(QStringLiteral(
        "East/South-East|is the sector of the position of the year's Animal sign Dragon.")));
    QVERIFY(dragon.contains(QStringLiteral(
        "North-West|is opposite the sector of the position of the year's Animal sign Dragon.")));
    // The Dragon takes only half of the corner sector, so the same sentence with the whole
    // sector's name must be absent.
    QVERIFY(!dragon.contains(QStringLiteral(
        "South-East|is the sector of the position of the year's Animal sign Dragon.")));
    QCOMPARE(boxes.count(), 0);
}

// Draws the chart of 2026 and reads it back both as pixels and as the items on the page. EndDoc
// must come first, as the page is rendered from the finished document.
void TestNineKi::chartDrawsEachSectorInItsColour()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    cNineKi k;
    VSPrinter vp;
    StartCompassPane(vp);
    k.CalcNineKiChart(vp, 6000, 6000, 5000, dateIn(2026));
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    keepImage(image, QStringLiteral("nineki_chart_2026"));
    cColor color;
    for (qint32 d : kTableOrder) {
        QVERIFY(color.GetColor(d));
        // The point lies at 0.7 of the radius, well outside the centre disc, whose radius is 1500,
        // and nine degrees to one side of the sector's middle.
        const QPointF p = atBearing(6000, 6000, 3500, middleBearing(d) + 9);
        QCOMPARE(colorAt(image, p.x(), p.y()), color.LIGHTCOLORVALUE);
    }
    // The centre disc in the light colour of the centre number 1.
    QVERIFY(color.GetColor(1));
    // The point is about 1273 from the middle, still inside the disc of 1500 but away from the
    // centre number.
    QCOMPARE(colorAt(image, 6000 + 900, 6000 + 900), color.LIGHTCOLORVALUE);
    // The caption, the numbers, the letters and the centre number are written.
    QStringList texts;
    for (const WrittenText& t : writtenParagraphs(vp))
        texts.append(t.text);
    QCOMPARE(texts.first(), QStringLiteral("Year 2026"));
    // One caption, eight numbers, eight pairs or single letters for the directions, and the centre
    // number, which is written last.
    QCOMPARE(texts.size(), 1 + 8 + 8 + 1);
    QCOMPARE(texts.last(), QStringLiteral("1"));
    // The Horse along South.
    const QList<report::TextItem> names = boxesOf(vp, 1);
    QCOMPARE(names.size(), 1);
    QCOMPARE(itemText(names.first()), QStringLiteral("Horse"));
    // Angles are in tenths of a degree, so this is a quarter turn. The printer's own angle must be
    // back at 0 afterwards, or later text would be turned too.
    QCOMPARE(names.first().style.angle, 900.0);
    QCOMPARE(vp.TextAngle(), 0.0);
    QCOMPARE(boxes.count(), 0);
}

// The first rule that fits decides about a sector. In 2026 the 5 is in South, rule 1, and North is
// opposite it, rule 2, although North is also opposite the Horse. With KUA 2 the 2 is in
// North-West, rule 3, and South-East is opposite, rule 4. West and North-East hold 3 and 4 and
// fall to the element rule, 5. A beneficial entry carries the sector's id as its text.
void TestNineKi::moveCompass_data()
{
    QTest::addColumn<int>("kua");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("renovating");
    QTest::addColumn<QStringList>("beneficial");
    QTest::addColumn<QStringList>("problems"); // name and the rule's text number
    // 2026: 6 N, 7 SW, 8 E, 9 SE, 2 NW, 3 W, 4 NE, 5 S; the Horse in South.
    QTest::newRow("2026 moving, KUA 2") << 2 << 2026 << false << strings({"South-West|2", "East|3"})
                                        << strings({"North 2", "South-East 4", "North-West 3",
                                                    "West 5", "North-East 5", "South 1"});
    // Without the element rule West and North-East move to the beneficial list, each at its place
    // in the order of the ids.
    QTest::newRow("2026 renovating, KUA 2: no element rules")
        << 2 << 2026 << true << strings({"South-West|2", "East|3", "West|7", "North-East|8"})
        << strings({"North 2", "South-East 4", "North-West 3", "South 1"});
    // 2024: 8 N, 9 SW, 1 E, 2 SE, 4 NW, 5 W, 6 NE, 7 S; the Dragon in East/South-East.
    QTest::newRow("2024 renovating, KUA 1: the Dragon's opposite halves")
        << 1 << 2024 << true
        << strings({"North|1", "South-West|2", "South-East|4", "North/North-West|", "North-East|8",
                    "South|9"})
        << strings({"East 2", "West/North-West 8", "West 1"});
}

void TestNineKi::moveCompass()
{
    QFETCH(int, kua);
    QFETCH(int, year);
    QFETCH(bool, renovating);
    QFETCH(QStringList, beneficial);
    QFETCH(QStringList, problems);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(kua);
    cNineKi k;
    VSPrinter vp;
    StartCompassPane(vp);
    k.CalcMoveCompass(vp, 6000, 6000, 5000, dateIn(year), true, renovating);
    vp.EndDoc();
    QCOMPARE(entriesOf(k.BeneficialDirections), beneficial);

    // The problem texts by their rule: the opening words of each rule's text.
    const QList<QPair<int, const char*>> starts = {
        {1, renovating ? "is in the sector of the most powerful" : "is towards the most powerful"},
        {2, renovating ? "is in the sector opposite the most powerful" : "is away from the most"},
        {3, renovating ? "is in the sector of your Nine Ki Number" : "is towards your Nine Ki"},
        {4, renovating ? "is in the sector opposite your" : "is away from your Nine Ki"},
        {5, "is towards the Nine Ki Number "},
        {8, renovating ? "is in the opposing sector" : "is in the opposing direction"},
    };
    // Texts are reduced to rule numbers so that the rows stay short. A text that fits none of the
    // openings gets 0 and so cannot match an expected entry.
    QStringList got;
    for (const NineKiEntry& e : *k.ProblemDirections) {
        int rule = 0;
        // The opposite-home rule begins with the same words as rule 5, so rule 5 also needs the
        // word "element" in its text.
        for (const auto& [r, start] : starts)
            if (e.text.startsWith(QLatin1StringView(start)) &&
                (r != 5 || e.text.contains(QStringLiteral("element"))))
                rule = r;
        got.append(e.name + u' ' + QString::number(rule));
    }
    QCOMPARE(got, problems);
    const QImage image = renderPage(vp, 1);
    keepImage(image, QStringLiteral("nineki_move_") + QString::number(year) +
                         (renovating ? QStringLiteral("_renovating") : QString()));
    // Beneficial sectors reach the full radius in green, problem ones stop short in blue.
    const QPointF sw = atBearing(6000, 6000, 4850, 40);
    QCOMPARE(colorAt(image, sw.x(), sw.y()), kBenefitColor);
    const QPointF north = atBearing(6000, 6000, 4850, 178);
    // North is a problem in both rows for 2026, so the paper shows white at this distance and the
    // blue appears only further in. In the 2024 row North is beneficial and green at both points.
    QCOMPARE(colorAt(image, north.x(), north.y()), year == 2026 ? 0xFFFFFF : kBenefitColor);
    const QPointF northInside = atBearing(6000, 6000, 4500, 178);
    QCOMPARE(colorAt(image, northInside.x(), northInside.y()),
             year == 2026 ? kProblemColor : kBenefitColor);
    QCOMPARE(boxes.count(), 0);
}

// Two years, nine KUA numbers and both modes make 36 rows. 2024 brings an animal in a corner
// sector and 2026 one in a main direction.
void TestNineKi::moveRulesForEveryKua_data()
{
    QTest::addColumn<int>("kua");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("renovating");
    for (int year : {2024, 2026})
        for (int kua = 1; kua <= 9; ++kua)
            for (bool renovating : {false, true})
                QTest::addRow("%d KUA %d %s", year, kua, renovating ? "renovating" : "moving")
                    << kua << year << renovating;
}

void TestNineKi::moveRulesForEveryKua()
{
    QFETCH(int, kua);
    QFETCH(int, year);
    QFETCH(bool, renovating);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(kua);
    cNineKi k;
    VSPrinter vp;
    // The drawing is switched off, yet the lists must still be filled.
    k.CalcMoveCompass(vp, 6000, 6000, 5000, dateIn(year), false, renovating);
    QCOMPARE(vp.PageCount(), 0); // nothing drawn
    QCOMPARE(boxes.count(), 0);

    // Every whole sector is judged once; the one opposite a corner animal (the Dragon of 2024)
    // may be split into its two halves instead.
    QStringList names = namesOf(k.BeneficialDirections) + namesOf(k.ProblemDirections);
    QStringList halves;
    for (const QString& n : names)
        if (n.contains(u'/'))
            halves.append(n);
    // The halves come as a pair or not at all. With exactly two entries and both names found
    // below, neither can occur twice, so removeAll hides no duplicate.
    QVERIFY(halves.isEmpty() || halves.size() == 2);
    if (!halves.isEmpty()) {
        QCOMPARE(year, 2024);
        QVERIFY(halves.contains(QStringLiteral("West/North-West")));
        QVERIFY(halves.contains(QStringLiteral("North/North-West")));
        names.removeAll(QStringLiteral("West/North-West"));
        names.removeAll(QStringLiteral("North/North-West"));
        names.append(QStringLiteral("North-West"));
    }
    // The names come from two lists, so their order says nothing. Sorting keeps duplicates, and a
    // sector judged twice or left out makes the lists differ.
    names.sort();
    QStringList whole = strings(
        {"North", "South-West", "East", "South-East", "North-West", "West", "North-East", "South"});
    whole.sort();
    QCOMPARE(names, whole);

    // The sector of 5 is always the first rule; a beneficial whole sector carries its number.
    const QString sectorOf5 = [&] {
        cDirection d;
        d.GetDirection(k.ChartSector(5));
        return d.DIRECTIONNAME;
    }();
    for (const NineKiEntry& e : *k.ProblemDirections)
        if (e.name == sectorOf5)
            QVERIFY(e.text.contains(QStringLiteral("most powerful Nine Ki Number 5")));
    for (const NineKiEntry& e : *k.BeneficialDirections) {
        if (e.name.contains(u'/')) {
            // A beneficial half has no id of its own and so an empty text, which must not reach
            // toInt below.
            QCOMPARE(e.text, QString());
            continue;
        }
        cDirection d;
        // Goes back from the id in the text to the direction's name, which shows that the two
        // belong together.
        d.GetDirection(e.text.toInt());
        QCOMPARE(d.DIRECTIONNAME, e.name);
    }
    // Renovating never uses the element and opposite-home rules.
    if (renovating)
        for (const NineKiEntry& e : *k.ProblemDirections)
            QVERIFY(!e.text.startsWith(QStringLiteral("is towards the Nine Ki Number")));
}

// Tries a KUA number just below the range, just above it and a negative one. The person still has
// the direction and element of KUA 1, so only the number itself is out of range.
void TestNineKi::kuaOutsideTheTable_data()
{
    QTest::addColumn<int>("kua");
    QTest::addColumn<bool>("chart");
    QTest::newRow("0, chart") << 0 << true;
    QTest::newRow("10, chart") << 10 << true;
    QTest::newRow("0, moving") << 0 << false;
    QTest::newRow("-3, moving") << -3 << false;
}

void TestNineKi::kuaOutsideTheTable()
{
    QFETCH(int, kua);
    QFETCH(bool, chart);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(kua);
    cNineKi k;
    VSPrinter vp;
    boxes.answer(platform::vbOK);
    if (chart)
        k.CalcNineKiChart(vp, 6000, 6000, 5000, dateIn(2026));
    else
        k.CalcMoveCompass(vp, 6000, 6000, 5000, dateIn(2026), true);
    const QString label = chart ? QStringLiteral("cNineKi.Calc Nine Ki Chart")
                                : QStringLiteral("cNineKi.Calc Move Compass");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, label);
    QCOMPARE(boxes.last().style, int(platform::vbCritical));
    // Only part of the text is compared here, since a label stands before the error.
    QVERIFY(boxes.last().text.contains(QStringLiteral("9-Subscript out of range")));
    // The lists are published as far as they got: North has reached the failing rule.
    QVERIFY(k.ProblemDirections.has_value());
    QVERIFY(k.BeneficialDirections.has_value());
}

// Spoils the row of East, id 3, in two ways: a number outside the chart raises error 9, and a word
// raises error 13. The last row has nothing to replace and stands for a table with no rows at all.
void TestNineKi::editedDirections_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("a direction id of 12")
        << QByteArray("DIRECTIONID=\"3\"") << QByteArray("DIRECTIONID=\"12\"")
        << "cNineKi.Calc Move Compass\r\n9-Subscript out of range" << int(platform::vbCritical);
    QTest::newRow("a direction id that is no number")
        << QByteArray("DIRECTIONID=\"3\"") << QByteArray("DIRECTIONID=\"three\"")
        << "cNineKi.Calc Move Compass\r\n13-Type mismatch" << int(platform::vbCritical);
    QTest::newRow("no rows") << QByteArray() << QByteArray()
                             << "Error Reading Directions.  Could not calculate directions to Move."
                             << int(platform::vbExclamation);
}

void TestNineKi::editedDirections()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, text);
    QFETCH(int, style);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    QByteArray directions = env.read(QStringLiteral("Directions.xml"));
    // An empty search text asks for all rows to be removed. The rest of the document stays, so it
    // is still a directions file, only without entries.
    if (from.isEmpty())
        directions = QString::fromUtf8(directions)
                         .remove(QRegularExpression(QStringLiteral("<z:row[^>]*/>")))
                         .toUtf8();
    else
        directions.replace(from, to);
    // Written after the person was made, so the lookup of KUA 2 was done before the rows were
    // changed.
    env.write(QStringLiteral("Directions.xml"), directions);
    cNineKi k;
    VSPrinter vp;
    boxes.answer(platform::vbOK);
    k.CalcMoveCompass(vp, 6000, 6000, 5000, dateIn(2026), true);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().style, style);
    // Only the case without rows ends with a warning. Its lists exist but are empty, and the
    // caption has been written before the rows were looked for.
    if (style == platform::vbExclamation) {
        QCOMPARE(UpperBound(k.BeneficialDirections), 0);
        QCOMPARE(UpperBound(k.ProblemDirections), 0);
        QCOMPARE(writtenParagraphs(vp).size(), 1); // the caption only
    }
}

// A bearing counts from South and a drawing angle is 90 less the bearing. A slice starts at the
// angle of its last bearing and spans from there: the half from 195 to 225 starts at 90 - 225 =
// -135, which is 225. The four calls leave three shapes, as the unknown name draws none.
void TestNineKi::sliceAngles()
{
    ScriptedBoxes boxes;
    VSPrinter vp;
    DrawDirection(vp, 6000, 6000, 5000, QStringLiteral("South"), 0x123456);
    DrawDirection(vp, 6000, 6000, 5000, QStringLiteral("North/North-East"), 0x123456);
    DrawDirection(vp, 6000, 6000, 5000, QStringLiteral("North-West"), 0x123456);
    DrawDirection(vp, 6000, 6000, 5000, QStringLiteral("Nowhere"), 0x654321);
    vp.EndDoc();
    const QList<report::ShapeItem> shapes = shapesOf(vp, 1);
    QCOMPARE(shapes.size(), 3);
    // South: bearings 15 to 345, drawing angles 75 degrees (1.309 rad) to -255 (-4.451 rad).
    QCOMPARE(qRound(shapes.at(0).startDegrees), 75);
    QCOMPARE(qRound(shapes.at(0).spanDegrees), 30);
    QCOMPARE(shapes.at(0).brushColor, 0x123456);
    // The rectangle encloses the whole circle: 6000 - 5000 gives its corner and twice the radius
    // its side.
    QCOMPARE(shapes.at(0).rect, QRectF(1000, 1000, 10000, 10000));
    // The half of North-East next to North: bearings 195 to 225.
    QCOMPARE(qRound(shapes.at(1).startDegrees), 225);
    QCOMPARE(qRound(shapes.at(1).spanDegrees), 30);
    // A corner sector spans 60 degrees.
    QCOMPARE(qRound(shapes.at(2).startDegrees), 285);
    QCOMPARE(qRound(shapes.at(2).spanDegrees), 60);
    // A name outside the table only sets the brush.
    QCOMPARE(vp.BrushColor(), 0x654321);
    // 90 - 15 is 75 degrees, or 1.309 in radians. The second value, from 90 - 345 = -255 degrees,
    // is not brought into the range of one turn.
    QCOMPARE(CompassToRadians(15), float(1.3089969));
    QVERIFY(qAbs(CompassToRadians(345) - -4.4505896) < 1e-5);
}

// Leaves out the colour argument. A half sector then takes the colour of the corner sector it is
// part of: North/North-East that of id 8, West/South-West that of id 2.
void TestNineKi::defaultColourIsTheLightShade()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    VSPrinter vp;
    DrawDirection(vp, 6000, 6000, 5000, QStringLiteral("North-East"));
    DrawDirection(vp, 6000, 6000, 5000, QStringLiteral("North/North-East"));
    DrawDirection(vp, 6000, 6000, 5000, QStringLiteral("West/South-West"));
    vp.EndDoc();
    const QList<report::ShapeItem> shapes = shapesOf(vp, 1);
    QCOMPARE(shapes.size(), 3);
    QCOMPARE(shapes.at(0).brushColor, GetDirectionColor(8, 3));
    QCOMPARE(shapes.at(1).brushColor, GetDirectionColor(8, 3));
    QCOMPARE(shapes.at(2).brushColor, GetDirectionColor(2, 3));
    // If the two colours were equal, the checks above could not tell a half coloured by the wrong
    // sector.
    QVERIFY(GetDirectionColor(8, 3) != GetDirectionColor(2, 3));
}

void TestNineKi::numberOutsideTheTableStaysWhereItWas()
{
    ScriptedBoxes boxes;
    VSPrinter vp;
    vp.StartDoc();
    DrawNumber(vp, 6000, 6000, 5000, QStringLiteral("South"), 4);
    // The position is read right after the first number, because the number with the unknown name
    // is expected to be written exactly there.
    const double y = vp.CurrentY();
    const double x = vp.CurrentX();
    DrawNumber(vp, 6000, 6000, 5000, QStringLiteral("Somewhere"), 7);
    DrawLetters(vp, 6000, 6000, 5000, QStringLiteral("Center"));
    DrawLetters(vp, 6000, 6000, 5000, QStringLiteral("South-West"));
    vp.EndDoc();
    const QList<WrittenText> texts = writtenParagraphs(vp);
    // Four calls leave three texts, as the centre has no letters.
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(0).text, QStringLiteral("4"));
    // South is at the top: 6000 - 0.9 * 5000 gives 1500, and the text starts 0.01 of the radius
    // left of the middle.
    QCOMPARE(texts.at(0).item->origin, QPointF(5950, 1500));
    QCOMPARE(texts.at(1).text, QStringLiteral("7"));
    QCOMPARE(texts.at(1).item->origin, QPointF(x, y));
    // The letters of South-West stand at 0.8 R, not 0.85 R as South-East's.
    QCOMPARE(texts.at(2).text, QStringLiteral("SW"));
    QCOMPARE(texts.at(2).item->origin, QPointF(10000, 2000));
}

void TestNineKi::animalNames()
{
    ScriptedBoxes boxes;
    VSPrinter vp;
    vp.StartDoc();
    DrawAnimal(vp, 6000, 6000, 5000, QStringLiteral("Monkey"));
    QCOMPARE(vp.TextAngle(), 0.0);
    DrawAnimal(vp, 6000, 6000, 5000, QString());
    // The angle is turned by hand, so the 0 expected below shows that an unknown animal also
    // resets it, though it writes nothing.
    vp.setTextAngle(450);
    DrawAnimal(vp, 6000, 6000, 5000, QStringLiteral("Unicorn"));
    QCOMPARE(vp.TextAngle(), 0.0);
    DrawAnimal(vp, 6000, 6000, 5000, QStringLiteral("Tiger"));
    vp.EndDoc();
    const QList<report::TextItem> names = boxesOf(vp, 1);
    // Of the four names only Monkey and Tiger have a place on the compass.
    QCOMPARE(names.size(), 2);
    QCOMPARE(itemText(names.at(0)), QStringLiteral("Monkey"));
    QCOMPARE(names.at(0).style.angle, 350.0); // 35 degrees, not 30
    // This comes to 7750, 4750, and the Tiger below to 2500, 7750.
    QCOMPARE(names.at(0).origin, QPointF(6000 + 0.35 * 5000, 6000 - 0.25 * 5000));
    QCOMPARE(names.at(1).style.angle, 350.0);
    QCOMPARE(names.at(1).origin, QPointF(6000 - 0.7 * 5000, 6000 + 0.35 * 5000));
}

void TestNineKi::radii()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    // Three sizes show that the parts are worked out from the radius given and are not fixed
    // lengths.
    for (int R : {5000, 2000, 3000}) {
        cNineKi k;
        VSPrinter chart;
        k.CalcNineKiChart(chart, 6000, 6000, R, dateIn(2026));
        chart.EndDoc();
        const QList<report::ShapeItem> chartShapes = shapesOf(chart, 1);
        // The disc comes last among the shapes and so lies over the points of the slices.
        QCOMPARE(chartShapes.last().kind, report::ShapeItem::Disc);
        QCOMPARE(chartShapes.last().rect.width() / 2, R * 3 / 10.0);
        VSPrinter move;
        k.CalcMoveCompass(move, 6000, 6000, R, dateIn(2026), true);
        move.EndDoc();
        // The set leaves one entry for each different radius. For 5000 it must hold 5000 and 4750
        // and nothing else, so both kinds of slice are present and the moving compass has no
        // centre disc.
        QSet<double> radii;
        for (const report::ShapeItem& s : shapesOf(move, 1))
            radii.insert(s.rect.width() / 2);
        // The parentheses keep the comma inside the braces from being read as another argument of
        // the macro.
        QCOMPARE(radii, (QSet<double>{double(R), R * 95 / 100.0}));
    }
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(TestNineKi)
#include "tst_nineki.moc"
