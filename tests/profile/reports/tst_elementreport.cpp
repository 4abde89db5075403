// The written element report: its text for each element, and the page colour and band on the
// first page of the screen version only.

#include "ReportFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/modRooms.h"
#include "profile/cElement.h"

namespace
{

// Writes the element report into a document and checks its paragraphs, page headers, page colour
// and side band. The tests load an element from the record files, sometimes after editing the file
// or the loaded object, and pass it here. This helper keeps the order the printer needs:
// initialise, start, generate, end. Its last argument chooses between the print version and the
// screen version, which alone is coloured.
void writeReport(VSPrinter& vp, cElement& element, bool toPrint)
{
    InitializeReport(vp);
    vp.StartDoc();
    element.GenerateReport(vp, toPrint);
    vp.EndDoc();
}

} // namespace

class TestElementReport : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void bandOnTheFirstPageOnly();
    void missingRelatedElement();
};

void TestElementReport::text_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("name");
    // The number selects both the record and the expected-text file; the name is what each page
    // header must show.
    QTest::newRow("Tree") << 1 << "Tree";
    QTest::newRow("Fire") << 2 << "Fire";
    QTest::newRow("Soil") << 3 << "Soil";
    QTest::newRow("Metal") << 4 << "Metal";
    QTest::newRow("Water") << 5 << "Water";
}

void TestElementReport::text()
{
    QFETCH(int, element);
    QFETCH(QString, name);
    TestEnvironment env;
    ScriptedBoxes boxes;
    cElement e;
    QVERIFY(e.GetElement(element));
    VSPrinter vp;
    writeReport(vp, e, false);
    bool ok = false;
    const QList<WrittenText> rest = compareParagraphs(
        writtenParagraphs(vp), expectedText(QStringLiteral("element_%1.txt").arg(element)), &ok);
    // Both checks are needed. compareParagraphs() returns an empty list on a mismatch as well as
    // on a full match, and only ok tells them apart. If the expected file cannot be opened, ok is
    // true but the written paragraphs are all left over.
    QVERIFY(ok);
    QVERIFY(rest.isEmpty());
    for (const report::Page& page : vp.document().pages) {
        QVERIFY(page.header);
        QCOMPARE(itemText(*page.header), name);
    }
    keepImage(renderPage(vp, 1), QStringLiteral("element_report_%1").arg(element));
    QCOMPARE(boxes.count(), 0);
}

void TestElementReport::bandOnTheFirstPageOnly()
{
    TestEnvironment env;
    // A description long enough for a second page.
    QByteArray elements = env.read(QStringLiteral("Elements.xml"));
    const QByteArray marker = "DESCRIPTION=\"Fire is";
    const qsizetype at = elements.indexOf(marker);
    QVERIFY(at > 0);
    QByteArray filler;
    for (int i = 0; i < 120; ++i)
        filler += "Fire fills the page. ";
    // The 7 is the length of "Fire is", so the filler goes in right after the opening quote and
    // the attribute stays well formed. 120 copies of 21 characters add 2520. The file must be
    // written before GetElement() reads it.
    elements.insert(at + marker.size() - 7, filler);
    env.write(QStringLiteral("Elements.xml"), elements);
    cElement e;
    QVERIFY(e.GetElement(2));
    const cColor& c = *e.oColor;
    // The colours expected below are for rows other than 2; the profile report's test expects a
    // different pairing for that row.
    QVERIFY(c.COLORID != 2);

    VSPrinter screen;
    writeReport(screen, e, false);
    // Without a second page the loop from page 2 would check nothing.
    QVERIFY(screen.PageCount() >= 2);
    QCOMPARE(screen.BackColor(), c.LIGHTCOLORVALUE);
    const QList<report::ShapeItem> band = rectanglesOf(screen, 1);
    QCOMPARE(band.size(), 1);
    // The two points are opposite corners, not a position and a size: the band is 3900 wide and
    // 14840 high.
    QCOMPARE(band.first().rect, QRectF(QPointF(700, 500), QPointF(4600, 15340)));
    QCOMPARE(band.first().brushColor, c.BRIGHTCOLORVALUE);
    QCOMPARE(band.first().penColor, c.BRIGHTCOLORVALUE);
    for (int p = 2; p <= screen.PageCount(); ++p)
        QVERIFY(rectanglesOf(screen, p).isEmpty());
    keepImage(renderPage(screen, 1), QStringLiteral("element_report_long_page1"));
    keepImage(renderPage(screen, 2), QStringLiteral("element_report_long_page2"));

    VSPrinter print;
    writeReport(print, e, true);
    QCOMPARE(print.BackColor(), 0xFFFFFF);
    for (int p = 1; p <= print.PageCount(); ++p)
        QVERIFY(rectanglesOf(print, p).isEmpty());
}

// The related numbers are changed after loading, so the report has to look them up while it is
// being written. A number with no record leaves the name from the lookup before it, or nothing if
// there was none.
void TestElementReport::missingRelatedElement()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    cElement e;
    QVERIFY(e.GetElement(3));
    e.SUPPORTSELEMENTID = 99;    // not in the file: T stays empty
    e.SUPPORTEDBYELEMENTID = 2;  // Fire
    e.DESTROYEDBYELEMENTID = 98; // not in the file: T keeps Fire
    VSPrinter vp;
    writeReport(vp, e, true);
    const QList<WrittenText> text = writtenParagraphs(vp);
    // Gives the first match, or an empty string, which makes either check below fail.
    auto paragraphStarting = [&](const QString& start) {
        for (const WrittenText& t : text)
            if (t.text.startsWith(start))
                return t.text;
        return QString();
    };
    // The two spaces before "Element" are where the missing name would stand.
    QVERIFY(paragraphStarting(QStringLiteral("To calm the Soil"))
                .contains(QStringLiteral("associated with the  Element which is supported")));
    QVERIFY(paragraphStarting(QStringLiteral("Soil Element energy is destroyed by Fire Element "
                                             "energy.")) != QString());
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(TestElementReport)
#include "tst_elementreport.moc"
