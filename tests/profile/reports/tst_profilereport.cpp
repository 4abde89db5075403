// The written profile report: its text for each kind of person, the page colour and side band
// on the screen only, and the direction chart alone on the last page.

#include "ReportFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/modRooms.h"
#include "profile/cProfile.h"

#include <QRegularExpression>

namespace
{

// The report as the report pane writes it.
void writeReport(VSPrinter& vp, cProfile& profile, bool toPrint)
{
    InitializeReport(vp);
    vp.StartDoc();
    profile.GenerateReport(vp, toPrint);
    vp.EndDoc();
}

} // namespace

class TestProfileReport : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void pageDecoration_data();
    void pageDecoration();
    void chartStandsAloneOnTheLastPage();
    void profileWithoutDetails();
    void profileWithoutBirthYear();
};

void TestProfileReport::text_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("name");
    QTest::newRow("male, KUA 2") << "1"
                                 << "profile_male_kua2.txt"
                                 << "John Smith";
    QTest::newRow("female, KUA 9") << "2"
                                   << "profile_female_kua9.txt"
                                   << "Mary Jones";
    QTest::newRow("female, KUA 5") << "3"
                                   << "profile_female_kua5.txt"
                                   << "Chris Centre";
}

void TestProfileReport::text()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QFETCH(QString, name);
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    cProfile profile;
    QVERIFY(profile.GetProfile(id));
    VSPrinter vp;
    writeReport(vp, profile, false);

    const QStringList want = expectedText(expected);
    QVERIFY(want.size() > 20);
    bool ok = false;
    const QList<WrittenText> rest = compareParagraphs(writtenParagraphs(vp), want, &ok);
    QVERIFY(ok);
    // After the text only the chart's letters, on a page of their own.
    QCOMPARE(rest.size(), 8);
    for (const WrittenText& t : rest)
        QCOMPARE(t.page, vp.PageCount());
    // Headings are bold, underlined, 14 point and black; the body is 11 point Arial.
    for (const WrittenText& t : writtenParagraphs(vp)) {
        QCOMPARE(t.item->style.color, 0);
        if (t.text.startsWith(QLatin1String("# ")))
            QCOMPARE(t.item->style.fontSize, 14.0);
        else if (t.page < vp.PageCount())
            QCOMPARE(t.item->style.fontSize, 11.0);
        QCOMPARE(t.item->style.fontName, QStringLiteral("Arial"));
    }
    // The name heads every page.
    for (const report::Page& page : vp.document().pages) {
        QVERIFY(page.header);
        QCOMPARE(itemText(*page.header), name);
        QVERIFY(page.header->style.bold);
        QCOMPARE(page.header->style.fontSize, 14.0);
    }
    for (int p = 1; p <= vp.PageCount(); ++p)
        keepImage(renderPage(vp, p), QStringLiteral("profile_report_%1_page%2").arg(id).arg(p));
    QCOMPARE(boxes.count(), 0);
}

void TestProfileReport::pageDecoration_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("black"); // the person's colour row is COLORID 2
    QTest::newRow("KUA 2: white page, light band") << "1" << true;
    QTest::newRow("KUA 9: light page, bright band") << "2" << false;
    QTest::newRow("KUA 5: light page, bright band") << "3" << false;
}

void TestProfileReport::pageDecoration()
{
    QFETCH(QString, id);
    QFETCH(bool, black);
    TestEnvironment env;
    writeProfiles(env);
    cProfile profile;
    QVERIFY(profile.GetProfile(id));
    const cColor& c = *profile.oColor;
    QCOMPARE(c.COLORID == 2, black);
    const qint32 page = black ? 0xFFFFFF : c.LIGHTCOLORVALUE;
    const qint32 band = black ? c.LIGHTCOLORVALUE : c.BRIGHTCOLORVALUE;

    VSPrinter screen;
    writeReport(screen, profile, false);
    QCOMPARE(screen.BackColor(), page);
    // The band is the first thing on the first page, so the text stands on it.
    const report::PageItem& first = screen.document().pages.first().items.first();
    const auto* shape = std::get_if<report::ShapeItem>(&first);
    QVERIFY(shape);
    QCOMPARE(shape->kind, report::ShapeItem::Rectangle);
    QCOMPARE(shape->rect, QRectF(QPointF(700, 500), QPointF(4600, 15840 - 500)));
    QCOMPARE(shape->brushColor, band);
    QCOMPARE(shape->penColor, band);
    const QImage image = renderPage(screen, 1);
    QCOMPARE(colorAt(image, 800, 14000), band);  // below the text, on the band
    QCOMPARE(colorAt(image, 8000, 14800), page); // beside the band
    // Later pages are the report window's to decorate.
    for (int p = 2; p <= screen.PageCount(); ++p)
        QVERIFY(rectanglesOf(screen, p).isEmpty());

    VSPrinter print;
    writeReport(print, profile, true);
    QCOMPARE(print.BackColor(), 0xFFFFFF);
    QCOMPARE(print.PageCount(), screen.PageCount());
    for (int p = 1; p <= print.PageCount(); ++p)
        QVERIFY(rectanglesOf(print, p).isEmpty());
}

void TestProfileReport::chartStandsAloneOnTheLastPage()
{
    TestEnvironment env;
    writeProfiles(env);
    // A summary long enough to carry the text over several pages.
    QByteArray directions = env.read(QStringLiteral("Directions.xml"));
    const QByteArray summary = "SUMMARY=\"Kun, the Receptive,";
    const qsizetype at = directions.indexOf(summary);
    QVERIFY(at > 0);
    QByteArray filler;
    for (int i = 0; i < 300; ++i)
        filler += "Long words fill the page. ";
    directions.insert(at + summary.size() - 14, filler);
    env.write(QStringLiteral("Directions.xml"), directions);
    ScriptedBoxes boxes;
    cProfile profile;
    QVERIFY(profile.GetProfile(QStringLiteral("1")));
    VSPrinter vp;
    writeReport(vp, profile, false);
    QVERIFY(vp.PageCount() >= 4);
    const int last = vp.PageCount();
    // The last page holds the chart (eight wedges and the disc, its captions and letters) and
    // nothing else.
    QCOMPARE(shapesOf(vp, last).size(), 9);
    QCOMPARE(boxesOf(vp, last).size(), 8);
    int lettersOnLast = 0;
    for (const WrittenText& t : writtenParagraphs(vp))
        if (t.page == last)
            ++lettersOnLast;
    QCOMPARE(lettersOnLast, 8);
    // The text before it ends on the page before.
    bool textBefore = false;
    for (const WrittenText& t : writtenParagraphs(vp))
        if (t.page == last - 1)
            textBefore = true;
    QVERIFY(textBefore);
    QCOMPARE(boxes.count(), 0);
}

void TestProfileReport::profileWithoutDetails()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    cProfile profile; // nothing loaded or calculated
    VSPrinter vp;
    writeReport(vp, profile, false);
    const QList<WrittenText> text = writtenParagraphs(vp);
    QVERIFY(text.size() > 20);
    QCOMPARE(text.at(0).text, QStringLiteral("# Profile for a  person"));
    QVERIFY(text.at(1).text.startsWith(
        QStringLiteral("The KUA/Nine Ki Number for this profile is 0 which is the compass "
                       "direction .  This direction is associated with the color  and")));
    // No animal and no trigram: their clauses are left out, the sentences still end properly.
    QVERIFY(text.at(1).text.contains(QStringLiteral(
        "(adjusted for the Lunar Calendar) is 0.  This Compass Direction is characterized by the "
        "energy of the .")));
    // No direction is worked out: the sentences that would name one are left out, the headings
    // and the general paragraphs stay.
    QStringList paragraphs;
    for (const WrittenText& t : text)
        paragraphs << t.text;
    for (const QString& p : paragraphs)
        QVERIFY2(!p.contains(QRegularExpression(QStringLiteral("^Your .*Direction is "))),
                 qPrintable(p));
    QVERIFY(paragraphs.contains(QStringLiteral("# Beneficial Compass Directions")));
    QVERIFY(paragraphs.contains(QStringLiteral("# Problematic Compass Directions")));
    QCOMPARE(paragraphs.filter(QStringLiteral("Your Beneficial Compass Directions are")).size(), 1);
    QVERIFY(vp.PageCount() >= 2);
    QCOMPARE(shapesOf(vp, vp.PageCount()).size(), 9); // the chart, alone
    // No colour to decorate with: a white page without a band, not a black one.
    QCOMPARE(vp.BackColor(), 0xFFFFFF);
    QVERIFY(rectanglesOf(vp, 1).isEmpty());
    QCOMPARE(boxes.count(), 0);
}

// A typed KUA number with no usable birth year, read after a person who has one: the sentence
// names no animal, neither the earlier person's nor an empty one.
void TestProfileReport::profileWithoutBirthYear()
{
    TestEnvironment env;
    writeProfileRows(
        env, {{QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("1978-06-01T00:00:00"),
               QStringLiteral("1978"), QStringLiteral("F"), QStringLiteral("4")},
              {QStringLiteral("2"), QStringLiteral("Bob"), QString(), QStringLiteral("0"),
               QStringLiteral("M"), QStringLiteral("4")}});
    ScriptedBoxes boxes;
    cProfile profile;
    QVERIFY(profile.GetProfile(QStringLiteral("1")));
    QVERIFY(profile.GetProfile(QStringLiteral("2")));
    VSPrinter vp;
    writeReport(vp, profile, false);
    const QString sentence = writtenParagraphs(vp).at(1).text;
    QVERIFY2(
        sentence.contains(QStringLiteral(
            "Your Birth Year (adjusted for the Lunar Calendar) is 0.  This Compass Direction")),
        qPrintable(sentence));
    QVERIFY(!sentence.contains(QStringLiteral("animal sign")));
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(TestProfileReport)
#include "tst_profilereport.moc"
