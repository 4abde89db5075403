// The Nine Ki advice reports: the yearly chart, the directions of a date and the five-year
// search for a direction, with their compasses, headers and texts.

#include "NineKiFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "nine_ki/NineKiReports.h"
#include "platform/Dates.h"
#include "platform/MessageBoxes.h"

#include <QRegularExpression>

namespace
{

// Passed to GetMoveYears as the current date, so the five-year search starts at 2026 and ends at
// 2030 whatever the clock says. The years expected below depend on it. Mid June also keeps it well
// clear of the February new year.
const QDate kToday(2026, 6, 15);

// The report's own paragraphs (the compass captions, numbers and letters left out), sub-headings
// marked "## ", each with the left edge of its first line.
struct Line {
    QString text;
    double x;
    double y;
};
QList<Line> reportLines(const VSPrinter& vp)
{
    // Both ends are anchored, so only a paragraph that is wholly a caption, number or letter is
    // dropped: "N" and "Year 2026" go, while "North-East" and a heading ending in "the year 2026"
    // stay. It is static so that the pattern is built once.
    static const QRegularExpression compassText(
        QStringLiteral("^(\\d|S|SW|SE|N|NE|E|W|NW|Year \\d+)$"));
    QList<Line> out;
    for (const WrittenText& t : writtenParagraphs(vp)) {
        if (compassText.match(t.text).hasMatch())
            continue;
        const report::TextStyle& s = t.item->style;
        // A sub-heading is known by its style alone: bold, underlined and 12 high, all three
        // together. If the report changes one of them, the "## " mark disappears and the text
        // comparisons fail.
        const bool sub = s.bold && s.underline && s.fontSize == 12;
        // The position is the item's origin plus the offset of its first line, so an item without
        // lines would break this. A leading tab stays in the text and does not shift x.
        const QPointF at = t.item->origin + t.item->lines.first().offset;
        out.append({(sub ? QStringLiteral("## ") : QString()) + t.text, at.x(), at.y()});
    }
    return out;
}

// Drops the positions so that whole lists can be compared or searched by text.
QStringList textsOf(const QList<Line>& lines)
{
    QStringList out;
    for (const Line& l : lines)
        out.append(l.text);
    return out;
}

// Takes the first paragraph written, which works because the compass is drawn before the report's
// own text. On a report without a compass it would return an ordinary line. Nothing written gives
// an empty string.
QString compassCaption(const VSPrinter& vp)
{
    const QList<WrittenText> texts = writtenParagraphs(vp);
    return texts.isEmpty() ? QString() : texts.first().text;
}

// Reads the first page only, and needs the document to have one. A missing header and an empty one
// both come back as an empty string.
QString headerOf(const VSPrinter& vp)
{
    const report::Page& page = vp.document().pages.first();
    return page.header ? itemText(*page.header) : QString();
}

// Works as headerOf does, so a comparison with an empty string is how the tests check that there
// is no note.
QString footerOf(const VSPrinter& vp)
{
    const report::Page& page = vp.document().pages.first();
    return page.footer ? itemText(*page.footer) : QString();
}

} // namespace

// Except for windGroups, each test follows one pattern: set up the environment, the scripted boxes
// and a person with a given KUA number, run a report builder on the two panes, then read the
// finished documents back. The builders are not handed the person, so it has to exist before they
// are called. Qt Test runs each _data slot first to supply the rows of the slot it is named after.
// A final boxes.count() of 0 shows that the builder raised no message box.
class TestNineKiReports : public QObject
{
    Q_OBJECT
private slots:
    void chartBeforeTheNewYear();
    void chartWithoutHighlights();
    void directions_data();
    void directions();
    void invalidInputLeavesThePanes_data();
    void invalidInputLeavesThePanes();
    void windGroups_data();
    void windGroups();
    void foundYearComesFirst();
    void halfWindFindsItsWholeSector();
    void noYearFound();
    void renovationYears();
};

void TestNineKiReports::chartBeforeTheNewYear()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    VSPrinter compass, report;
    // Dates are given as text with the month first. This one lies before 4 February 2024, so the
    // chart must be that of 2023, with the star in the header tied to the note in the footer.
    QCOMPARE(GetNineKiChart(compass, report, QStringLiteral("1/20/2024")),
             NineKiReportResult::Built);
    QCOMPARE(headerOf(report), QStringLiteral("Nine Ki Chart for year 2023*"));
    QCOMPARE(footerOf(report),
             QStringLiteral("* note: The date provided falls before the beginning of the year "
                            "2024 in the Feng Shui calendar system.  Therefore it has been "
                            "adjusted to the chart of the prior year."));
    QCOMPARE(compassCaption(compass), QStringLiteral("Year 2023"));
    QCOMPARE(compassCaption(report), QStringLiteral("Year 2023"));
    const QList<Line> lines = reportLines(report);
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.first().text, QStringLiteral("## Chart highlights for the year 2023"));
    QCOMPARE(lines.first().y, 8500.0);
    QCOMPARE(lines.first().x, 1440.0);
    QVERIFY(lines.at(1).text.startsWith(QStringLiteral("North ")));
    // The compass pane: no margins, 38 per cent; the big compass about (6000, 6000).
    QCOMPARE(compass.Zoom(), 38.0);
    QCOMPARE(compass.ZoomMode(), 0);
    // The centre disc is the last shape drawn. Its rectangle gives centre and radius: 4500 + 1500
    // = 6000 in both directions here, and on the report 5100 + 900 = 6000 across and 4100 + 900 =
    // 5000 down.
    QCOMPARE(shapesOf(compass, 1).last().rect, QRectF(4500, 4500, 3000, 3000)); // centre disc
    QCOMPARE(shapesOf(report, 1).last().rect, QRectF(5100, 4100, 1800, 1800));
    // Both documents must be finished when the builder returns; the next call reuses the same
    // panes.
    QVERIFY(!compass.IsDocOpen());
    QVERIFY(!report.IsDocOpen());

    // After the new year: no star and no footer.
    GetNineKiChart(compass, report, QStringLiteral("2/4/2024"));
    // The second run has to replace the first one's pages: headerOf reads page one, so added pages
    // would still show "2023*". The date also tests the boundary, as 4 February itself already
    // belongs to 2024.
    QCOMPARE(headerOf(report), QStringLiteral("Nine Ki Chart for year 2024"));
    QCOMPARE(footerOf(report), QString());
    QCOMPARE(boxes.count(), 0);
}

void TestNineKiReports::chartWithoutHighlights()
{
    // 1995 has 5 in the centre; a KUA 5 person of an element every number shares, in a year
    // without an animal row, has nothing to be told.
    TestEnvironment env;
    QByteArray directions = env.read(QStringLiteral("Directions.xml"));
    // Gives every direction with a one-digit element the same element, 3, so that no element
    // differs between the numbers. The changed files must be written before the report is built.
    directions = QString::fromUtf8(directions)
                     .replace(QRegularExpression(QStringLiteral("ELEMENTID=\"\\d\"")),
                              QStringLiteral("ELEMENTID=\"3\""))
                     .toUtf8();
    env.write(QStringLiteral("Directions.xml"), directions);
    QByteArray years = env.read(QStringLiteral("KUAYears.xml"));
    // Only ANIMALID changes, from 12 to 99. QByteArray::replace does nothing when the text is not
    // found, so attribute order and spacing must match the data file exactly; otherwise the animal
    // stays and the checks below fail.
    years.replace("YEARID=\"1995\" STARTDATE=\"1995-02-04T00:00:00\" KUANUMBERMALE=\"5\" "
                  "KUANUMBERFEMALE=\"1\" ANIMALID=\"12\"",
                  "YEARID=\"1995\" STARTDATE=\"1995-02-04T00:00:00\" KUANUMBERMALE=\"5\" "
                  "KUANUMBERFEMALE=\"1\" ANIMALID=\"99\"");
    env.write(QStringLiteral("KUAYears.xml"), years);
    ScriptedBoxes boxes;
    NineKiPerson person(5);
    VSPrinter compass, report;
    GetNineKiChart(compass, report, QStringLiteral("6/15/1995"));
    QCOMPARE(headerOf(report), QStringLiteral("Nine Ki Chart for year 1995"));
    // The list must be wholly empty: with no highlights, the "Chart highlights" heading is left
    // out as well.
    QCOMPARE(textsOf(reportLines(report)), QStringList());
    QCOMPARE(boxesOf(report, 1).size(), 0); // no animal name
    QCOMPARE(boxes.count(), 0);
}

// The last string in "lines" must be the problem heading, because directions() takes its index
// from the list's length. The names stand in the order the report prints them.
void TestNineKiReports::directions_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("moving") << "MOVE"
                            << "6/15/2026"
                            << "Directions to move for year 2026"
                            << ""
                            << QStringList{
                                   QStringLiteral("## Beneficial Directions for the year 2026"),
                                   QStringLiteral("\tSouth-West"), QStringLiteral("\tEast"),
                                   QStringLiteral("## Problematic Directions for the year 2026")};
    // The January date falls back to 2026, so the names are that year's. Compared with the moving
    // row, renovating adds West and North-East.
    QTest::newRow("renovating, before the new year")
        << "RENOVATION"
        << "1/10/2027"
        << "Areas to renovate/redecorate for year 2026*"
        << "* note: The estimated renovation date falls before the beginning of the year 2027 in "
           "the Feng Shui calendar system.  Therefore it has been adjusted to the chart of the "
           "prior year."
        << QStringList{QStringLiteral("## Beneficial Areas for the year 2026"),
                       QStringLiteral("\tSouth-West"),
                       QStringLiteral("\tEast"),
                       QStringLiteral("\tWest"),
                       QStringLiteral("\tNorth-East"),
                       QStringLiteral("## Problematic Areas for the year 2026")};
    // The mode is compared with case: "move" is not "MOVE" and so gives the renovation report,
    // without an error.
    QTest::newRow("any other mode renovates")
        << "move"
        << "6/15/2026"
        << "Areas to renovate/redecorate for year 2026"
        << ""
        << QStringList{QStringLiteral("## Beneficial Areas for the year 2026"),
                       QStringLiteral("\tSouth-West"),
                       QStringLiteral("\tEast"),
                       QStringLiteral("\tWest"),
                       QStringLiteral("\tNorth-East"),
                       QStringLiteral("## Problematic Areas for the year 2026")};
}

void TestNineKiReports::directions()
{
    QFETCH(QString, mode);
    QFETCH(QString, date);
    QFETCH(QString, header);
    QFETCH(QString, footer);
    QFETCH(QStringList, lines);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    VSPrinter compass, report;
    QCOMPARE(GetMoveDirections(compass, report, mode, date), NineKiReportResult::Built);
    QCOMPARE(headerOf(report), header);
    QCOMPARE(footerOf(report), footer);
    // Each entry is a paragraph of its own: read as text, no two entries run together.
    const QList<Line> got = reportLines(report);
    // With the four lines of the moving row the heading is at index 3 and the names at 1 and 2.
    // The size check that follows guarantees at least one problem, so got.at(heading + 1) exists.
    const qsizetype heading = lines.size() - 1;
    QVERIFY(got.size() > lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(got.at(i).text, lines.at(i));
    // The beneficial section beside the small compass, one name a line, the problems below it.
    QCOMPARE(got.at(0).y, 2000.0);
    QCOMPARE(got.at(0).x, 1440.0 + 5000);
    for (qsizetype i = 1; i < heading; ++i) {
        QCOMPARE(got.at(i).x, 1440.0 + 5000); // the tab moves the name on by 720
        QVERIFY(got.at(i).y > got.at(i - 1).y);
    }
    QCOMPARE(got.at(heading).y, 6500.0);
    QCOMPARE(got.at(heading).x, 1440.0);
    QVERIFY(got.at(heading + 1).text.startsWith(QStringLiteral("North is ")));
    // The expected problems are calculated separately for the same date, with the same rule that
    // any mode other than "MOVE" means renovating. Each is the entry's name, a space and its text.
    cNineKi same;
    same.Calculate(platform::toDate(date), mode == QLatin1String("MOVE")
                                               ? nineki::Judgement::Moving
                                               : nineki::Judgement::Renovating);
    QStringList problems;
    for (const NineKiEntry& e : *same.ProblemDirections)
        problems.append(e.name + u' ' + e.text);
    // Compares everything after the heading, so an extra or missing paragraph at the end fails
    // too.
    QCOMPARE(textsOf(got.mid(heading + 1)), problems);
    // The page looks as one paragraph did: each entry starts on the line after the one before.
    QList<const report::TextItem*> entries;
    for (const WrittenText& t : writtenParagraphs(report))
        if (problems.contains(t.text))
            entries.append(t.item);
    QCOMPARE(entries.size(), problems.size());
    for (qsizetype i = 1; i < entries.size(); ++i) {
        // The bottom of an entry is its origin plus the heights of all its wrapped lines: one
        // starting at y with two lines of height h must be followed by one at y + 2h, with no gap
        // or overlap.
        double bottom = entries.at(i - 1)->origin.y();
        for (const report::TextLine& l : entries.at(i - 1)->lines)
            bottom += l.height;
        QCOMPARE(entries.at(i)->origin.y(), bottom);
    }
    QCOMPARE(compassCaption(compass), QStringLiteral("Year 2026"));
    // The small compass about (3500, 4000) with R 2000: problem slices at 1900.
    bool small = false;
    // One matching shape is enough. The rectangle follows from the centre and radius: 3500 - 1900
    // = 1600, 4000 - 1900 = 2100, and a side of 2 * 1900 = 3800.
    for (const report::ShapeItem& s : shapesOf(report, 1))
        small = small || s.rect == QRectF(1600, 2100, 3800, 3800);
    QVERIFY(small);
    QCOMPARE(boxes.count(), 0);
}

// "builder" selects the call: 0 for the chart, 1 for the directions, anything else for the years.
void TestNineKiReports::invalidInputLeavesThePanes_data()
{
    QTest::addColumn<int>("builder");
    QTest::addColumn<int>("result");
    QTest::newRow("chart, no date") << 0 << int(NineKiReportResult::InvalidDate);
    QTest::newRow("directions, no date") << 1 << int(NineKiReportResult::InvalidDate);
    QTest::newRow("years, no wind") << 2 << int(NineKiReportResult::NoWind);
}

void TestNineKiReports::invalidInputLeavesThePanes()
{
    QFETCH(int, builder);
    QFETCH(int, result);
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    VSPrinter compass, report;
    // A valid report is built first so that the panes hold something the failing call could
    // destroy. Its shape count and header are compared afterwards.
    GetMoveDirections(compass, report, QStringLiteral("MOVE"), QStringLiteral("6/15/2026"));
    const int shapes = int(shapesOf(report, 1).size());
    // No row expects Built, so a result that was never set cannot pass.
    NineKiReportResult got = NineKiReportResult::Built;
    if (builder == 0)
        got = GetNineKiChart(compass, report, QStringLiteral("soon"));
    else if (builder == 1)
        got = GetMoveDirections(compass, report, QStringLiteral("MOVE"), QString());
    else
        got = GetMoveYears(compass, report, QStringLiteral("MOVE"), -1, QString(), kToday);
    QCOMPARE(int(got), result);
    QCOMPARE(int(shapesOf(report, 1).size()), shapes);
    QCOMPARE(headerOf(report), QStringLiteral("Directions to move for year 2026"));
    QCOMPARE(boxes.count(), 0);
}

// "wind" is the direction asked for and "entry" a name listed for a year. A corner and its two
// halves form one group: North-East, North/North-East and East/North-East all match each other. A
// cardinal wind matches only itself.
void TestNineKiReports::windGroups_data()
{
    QTest::addColumn<QString>("wind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("matches");
    QTest::newRow("corner wind, its own name") << "North-East"
                                               << "North-East" << true;
    QTest::newRow("corner wind, a half") << "North-East"
                                         << "East/North-East" << true;
    QTest::newRow("a half, the corner") << "North/North-East"
                                        << "North-East" << true;
    QTest::newRow("a half, the other half") << "North/North-East"
                                            << "East/North-East" << true;
    QTest::newRow("a half, another group") << "West/South-West"
                                           << "West/North-West" << false;
    QTest::newRow("a half, itself") << "East/North-East"
                                    << "East/North-East" << true;
    QTest::newRow("cardinal, itself") << "South"
                                      << "South" << true;
    QTest::newRow("cardinal, a half beside it") << "South"
                                                << "South/South-West" << false;
    QTest::newRow("corner, another group") << "South-West"
                                           << "West/North-West" << false;
    QTest::newRow("case counts") << "north"
                                 << "North" << false;
}

void TestNineKiReports::windGroups()
{
    QFETCH(QString, wind);
    QFETCH(QString, entry);
    QFETCH(bool, matches);
    QCOMPARE(MatchesWind(wind, entry), matches);
}

void TestNineKiReports::foundYearComesFirst()
{
    // KUA 4, moving: 2026 only South-East; 2027 North-West and East/North-East (the Sheep's
    // opposite half); 2030 South-West and North-East.
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(4);
    VSPrinter compass, report;
    // Index and name describe the same wind and must agree: in these tests 0 is North, 1
    // North/North-East, 2 North-East and 8 South.
    QCOMPARE(GetMoveYears(compass, report, QStringLiteral("MOVE"), 2, QStringLiteral("North-East"),
                          kToday),
             NineKiReportResult::Built);
    QCOMPARE(headerOf(report), QStringLiteral("Years to move in the direction North-East"));
    const QList<Line> lines = reportLines(report);
    const QStringList texts = textsOf(lines);
    QCOMPARE(texts.at(0), QStringLiteral("## Beneficial Directions for the year 2027"));
    QCOMPARE(lines.at(0).y, 2000.0);
    QCOMPARE(lines.at(0).x, 1440.0 + 5000);
    QCOMPARE(texts.at(1), QStringLiteral("\tEast/North-East"));
    // The problem heading follows after a single name, which shows that 2027's North-West was
    // filtered out: only entries in the group of the wind asked for are listed.
    QCOMPARE(texts.at(2), QStringLiteral("## Problematic Directions for the year 2027"));
    QCOMPARE(lines.at(2).x, 1440.0 + 5000); // still beside the small compass
    QVERIFY(texts.at(3).startsWith(QStringLiteral("North/North-East is in the opposing direction "
                                                  "of the position of the year's Animal sign "
                                                  "Sheep.")));
    // The other years follow in order, untabbed, below the small compass.
    const int next = 4;
    QCOMPARE(texts.at(next), QStringLiteral("## Problematic Directions for the year 2026"));
    QVERIFY(lines.at(next).y >= 6500);
    QCOMPARE(lines.at(next).x, 1440.0);
    // contains() compares whole strings, so this needs an entry without a tab; 2030 supplies it.
    QVERIFY(texts.contains(QStringLiteral("North-East")));
    // indexOf returns -1 for a missing text, so the test also fails if the 2030 heading is absent.
    // The 2026 heading is already known to be at index 4.
    QVERIFY(texts.indexOf(QStringLiteral("## Beneficial Directions for the year 2030")) >
            texts.indexOf(QStringLiteral("## Problematic Directions for the year 2026")));
    // The tab is kept for the found year's names beside the small compass; no other line may start
    // with one.
    for (const QString& t : texts)
        QVERIFY2(!t.startsWith(u'\t') || t == texts.at(1), qPrintable(t));
    // The small and the big compass show the year found.
    QCOMPARE(compassCaption(report), QStringLiteral("Year 2027"));
    QCOMPARE(compassCaption(compass), QStringLiteral("Year 2027"));
    QCOMPARE(boxes.count(), 0);
}

void TestNineKiReports::halfWindFindsItsWholeSector()
{
    // KUA 4, moving: 2027 holds East/North-East only, the other half of the North-East sector.
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(4);
    VSPrinter compass, report;
    // The wind asked for is itself not beneficial in 2027. The year is found only because the
    // match covers the group, and the report prints the name that was listed, not the one
    // requested.
    GetMoveYears(compass, report, QStringLiteral("MOVE"), 1, QStringLiteral("North/North-East"),
                 kToday);
    QCOMPARE(headerOf(report), QStringLiteral("Years to move in the direction North/North-East"));
    const QStringList texts = textsOf(reportLines(report));
    QCOMPARE(texts.at(0), QStringLiteral("## Beneficial Directions for the year 2027"));
    QCOMPARE(texts.at(1), QStringLiteral("\tEast/North-East"));
    // The other years list the whole sector too.
    QVERIFY(texts.contains(QStringLiteral("North-East")));
    QCOMPARE(compassCaption(compass), QStringLiteral("Year 2027"));
    QCOMPARE(boxes.count(), 0);
}

void TestNineKiReports::noYearFound()
{
    // KUA 2, moving: South is never beneficial in the five years from 2026.
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(2);
    VSPrinter compass, report;
    GetMoveYears(compass, report, QStringLiteral("MOVE"), 8, QStringLiteral("South"), kToday);
    const QList<Line> lines = reportLines(report);
    QVERIFY(!lines.isEmpty());
    // With no year found there is no small compass to stand beside, so the text starts at the left
    // margin, 1440 instead of 6440, at the same height.
    QCOMPARE(lines.first().y, 2000.0);
    QCOMPARE(lines.first().x, 1440.0);
    for (const Line& l : lines) {
        QVERIFY2(!l.text.startsWith(QStringLiteral("## Beneficial")), qPrintable(l.text));
        // The space after "South" matters: it lets in entries for South itself but rejects
        // South-West and South/South-West, which belong to other groups.
        QVERIFY(l.text.startsWith(QStringLiteral("## Problematic")) ||
                l.text.startsWith(QStringLiteral("South ")));
    }
    QCOMPARE(textsOf(lines).first(), QStringLiteral("## Problematic Directions for the year 2026"));
    // No small compass; the big one shows the current year.
    QCOMPARE(shapesOf(report, 1).size(), 0);
    QCOMPARE(compassCaption(compass), QStringLiteral("Year 2026"));
    QCOMPARE(boxes.count(), 0);
}

void TestNineKiReports::renovationYears()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    NineKiPerson person(1);
    VSPrinter compass, report;
    // The search goes past 2026 and 2027 to 2028, which is then printed first. 2029 also has
    // North, and must still be listed among the other years instead of being dropped after the
    // first hit.
    GetMoveYears(compass, report, QStringLiteral("RENOVATION"), 0, QStringLiteral("North"), kToday);
    QCOMPARE(headerOf(report), QStringLiteral("Years to renovate/redecorate in the area North"));
    const QStringList texts = textsOf(reportLines(report));
    // 2028 is the first year with North among the areas.
    QCOMPARE(texts.first(), QStringLiteral("## Beneficial Areas for the year 2028"));
    QCOMPARE(texts.at(1), QStringLiteral("\tNorth"));
    QVERIFY(texts.contains(QStringLiteral("## Beneficial Areas for the year 2029")));
    QCOMPARE(boxes.count(), 0);
}

// Supplies main() with the Qt application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNineKiReports)
#include "tst_ninekireports.moc"
