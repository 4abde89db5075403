// The Nine Ki year as a value: worked out once from a typed date and person, with no current
// person and no surface, then drawn; and the order of the compass's painting, in which no fill
// covers a number after it was written.

#include "NineKiFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "nine_ki/NineKiYear.h"
#include "platform/MessageBoxes.h"
#include "platform/report/VSPrinter.h"
#include "profile/cDirection.h"
#include "profile/cElement.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

using namespace nineki;

namespace
{

// The person of KUA K as the profile gives it: the direction whose KUA is K and its element.
Person personOf(qint32 K)
{
    cDirection d;
    d.GetDirection(K);
    cElement e;
    e.GetElement(d.ElementID);
    return Person{K, d.DIRECTIONID, e.ELEMENTNAME};
}

Judgement judgementOf(int code)
{
    return code == 0 ? Judgement::Chart : code == 1 ? Judgement::Moving : Judgement::Renovating;
}

// Whether a painted shape covers a point of the page.
bool covers(const report::ShapeItem& s, const QPointF& p)
{
    if (s.kind == report::ShapeItem::Rectangle)
        return s.rect.contains(p);
    const QPointF c = s.rect.center();
    const double r = s.rect.width() / 2;
    const double dx = p.x() - c.x();
    const double dy = c.y() - p.y(); // angles count counter-clockwise with y up
    if (std::hypot(dx, dy) > r)
        return false;
    if (s.kind == report::ShapeItem::Disc)
        return true;
    double angle = std::atan2(dy, dx) * 180.0 / M_PI;
    angle = std::fmod(angle - s.startDegrees + 720.0, 360.0);
    return angle <= s.spanDegrees;
}

} // namespace

class TestNineKiYear : public QObject
{
    Q_OBJECT
private slots:
    void workedOut_data();
    void workedOut();
    void noPerson();
    void directionsWithoutRows();
    void oneCalculationDrawsAlike();
    void numbersAreWrittenOverTheirFills_data();
    void numbersAreWrittenOverTheirFills();
};

void TestNineKiYear::workedOut_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("judgement"); // 0 chart, 1 moving, 2 renovating
    QTest::addColumn<int>("kua");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("animal");
    QTest::addColumn<QStringList>("beneficial");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QDate>("sameAs"); // valid: the lists are those of this date
    // 2026: 6 N, 7 SW, 8 E, 9 SE, 2 NW, 3 W, 4 NE, 5 S; the Horse in South.
    QTest::newRow("chart 2026, KUA 2")
        << QDate(2026, 6, 15) << 0 << 2 << 2026 << "Horse" << QStringList()
        << strings({"North", "North", "South-East", "North-West", "West", "West", "North-East",
                    "South", "South"})
        << QDate();
    QTest::newRow("moving 2026, KUA 2")
        << QDate(2026, 6, 15) << 1 << 2 << 2026 << "Horse" << strings({"South-West", "East"})
        << strings({"North", "South-East", "North-West", "West", "North-East", "South"}) << QDate();
    QTest::newRow("renovating 2026, KUA 2: no element rules")
        << QDate(2026, 6, 15) << 2 << 2 << 2026 << "Horse"
        << strings({"South-West", "East", "West", "North-East"})
        << strings({"North", "South-East", "North-West", "South"}) << QDate();
    // 2024: the Dragon in East/South-East; its opposite corner split into two halves.
    QTest::newRow("renovating 2024, KUA 1: the Dragon's opposite halves")
        << QDate(2024, 6, 15) << 2 << 1 << 2024 << "Dragon"
        << strings({"North", "South-West", "South-East", "North/North-West", "North-East", "South"})
        << strings({"East", "West/North-West", "West"}) << QDate();
    // Before the Feng Shui new year the chart of the year before (2023: the Rabbit in East).
    QTest::newRow("moving on 20 January 2024: the chart of 2023")
        << QDate(2024, 1, 20) << 1 << 4 << 2023 << "Rabbit" << QStringList() << QStringList()
        << QDate(2023, 6, 15);
}

void TestNineKiYear::workedOut()
{
    QFETCH(QDate, date);
    QFETCH(int, judgement);
    QFETCH(int, kua);
    QFETCH(int, year);
    QFETCH(QString, animal);
    QFETCH(QStringList, beneficial);
    QFETCH(QStringList, problems);
    QFETCH(QDate, sameAs);
    TestEnvironment env;
    ScriptedBoxes boxes;
    const Year y = WorkOutYear(date, judgementOf(judgement), personOf(kua));
    if (sameAs.isValid()) {
        const Year other = WorkOutYear(sameAs, judgementOf(judgement), personOf(kua));
        beneficial = namesOf(other.beneficial);
        problems = namesOf(other.problems);
    }
    QCOMPARE(y.adjustedYear, year);
    QCOMPARE(y.sectorOf, ChartOfYear(year));
    QCOMPARE(y.animalName, animal);
    QVERIFY(y.beneficial && y.problems);
    QCOMPARE(namesOf(y.beneficial), beneficial);
    QCOMPARE(namesOf(y.problems), problems);
    // The whole compass is in the value: eight letters, the animal last.
    int letters = 0;
    for (const CompassStep& s : y.steps)
        letters += s.kind == CompassStep::Letters;
    QCOMPARE(letters, 8);
    QCOMPARE(y.steps.last().kind, CompassStep::Animal);
    QCOMPARE(y.steps.last().name, animal);
    QCOMPARE(boxes.count(), 0);
}

void TestNineKiYear::noPerson()
{
    // Without a person the judgement stops at the first rule that needs one; the year stands.
    TestEnvironment env;
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    const Year y = WorkOutYear(QDate(2026, 6, 15), Judgement::Chart, std::nullopt);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("cNineKi.Calc Nine Ki Chart"));
    QCOMPARE(y.adjustedYear, 2026);
    QVERIFY(y.problems.has_value());
    QCOMPARE(y.problems->size(), 0);
}

void TestNineKiYear::directionsWithoutRows()
{
    TestEnvironment env;
    env.write(QStringLiteral("Directions.xml"),
              QString::fromUtf8(env.read(QStringLiteral("Directions.xml")))
                  .remove(QRegularExpression(QStringLiteral("<z:row[^>]*/>")))
                  .toUtf8());
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    const Year y = WorkOutYear(QDate(2026, 6, 15), Judgement::Renovating, personOf(2));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Error Reading Directions.  Could not calculate "
                                               "areas to renovate/redecorate."));
    QCOMPARE(y.beneficial->size(), 0);
    QCOMPARE(y.problems->size(), 0);
    QVERIFY(y.steps.isEmpty());
    // Drawn, it is the caption alone.
    VSPrinter vp;
    vp.StartDoc();
    DrawYear(vp, 6000, 6000, 5000, y);
    vp.EndDoc();
    QCOMPARE(writtenParagraphs(vp).size(), 1);
    QCOMPARE(writtenParagraphs(vp).first().text, QStringLiteral("Year 2026"));
}

void TestNineKiYear::oneCalculationDrawsAlike()
{
    // One value drawn at two sizes gives the same items, scaled.
    TestEnvironment env;
    ScriptedBoxes boxes;
    const Year y = WorkOutYear(QDate(2027, 6, 15), Judgement::Moving, personOf(4));
    VSPrinter big, small;
    for (VSPrinter* vp : {&big, &small})
        vp->StartDoc();
    DrawYear(big, 6000, 6000, 5000, y);
    DrawYear(small, 3500, 4000, 2000, y);
    for (VSPrinter* vp : {&big, &small})
        vp->EndDoc();
    const QList<report::ShapeItem> a = shapesOf(big, 1);
    const QList<report::ShapeItem> b = shapesOf(small, 1);
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        QCOMPARE(a.at(i).brushColor, b.at(i).brushColor);
        QCOMPARE(a.at(i).startDegrees, b.at(i).startDegrees);
    }
    QStringList textA, textB;
    for (const WrittenText& t : writtenParagraphs(big))
        textA.append(t.text);
    for (const WrittenText& t : writtenParagraphs(small))
        textB.append(t.text);
    QCOMPARE(textA, textB);
    QCOMPARE(boxes.count(), 0);
}

void TestNineKiYear::numbersAreWrittenOverTheirFills_data()
{
    QTest::addColumn<int>("judgement");
    QTest::newRow("chart") << 0;
    QTest::newRow("moving") << 1;
    QTest::newRow("renovating") << 2;
}

void TestNineKiYear::numbersAreWrittenOverTheirFills()
{
    // For every year from 2020 to 2055 and every KUA number, each number the compass holds is
    // written after the last fill that covers it (and the animal's name after every fill).
    QFETCH(int, judgement);
    TestEnvironment env;
    ScriptedBoxes boxes;
    int numbersChecked = 0;
    for (int year = 2020; year <= 2055; ++year) {
        for (qint32 kua = 1; kua <= 9; ++kua) {
            const Year y = WorkOutYear(QDate(year, 6, 15), judgementOf(judgement), personOf(kua));
            VSPrinter vp;
            vp.StartDoc();
            DrawYear(vp, 6000, 6000, 5000, y);
            vp.EndDoc();
            const QList<report::PageItem>& items = vp.document().pages.first().items;
            // The numbers of the value, by the sector they stand in.
            QMap<QString, qint32> numbers;
            for (const CompassStep& s : y.steps)
                if (s.kind == CompassStep::Number)
                    numbers.insert(s.name, s.value);
            for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) {
                // The last writing of the number in its sector, and the last fill over it.
                qsizetype written = -1;
                QPointF at;
                for (qsizetype i = 0; i < items.size(); ++i) {
                    const auto* t = std::get_if<report::TextItem>(&items.at(i));
                    if (!t || t->kind != report::TextItem::Paragraph ||
                        itemText(*t) != QString::number(it.value()))
                        continue;
                    const report::TextLine& line = t->lines.first();
                    const QPointF centre =
                        t->origin + line.offset + QPointF(line.width / 2, line.height / 2);
                    if (it.key() == QLatin1String("Center")
                            ? QLineF(centre, {6000, 6000}).length() < 500
                            : QLineF(centre, {6000, 6000}).length() > 1500) {
                        written = i;
                        at = centre;
                    }
                }
                QVERIFY2(written >= 0, qPrintable(QStringLiteral("%1 KUA %2: %3 in %4 not written")
                                                      .arg(year)
                                                      .arg(kua)
                                                      .arg(it.value())
                                                      .arg(it.key())));
                for (qsizetype i = written + 1; i < items.size(); ++i) {
                    const auto* s = std::get_if<report::ShapeItem>(&items.at(i));
                    QVERIFY2(!s || !covers(*s, at),
                             qPrintable(QStringLiteral("%1 KUA %2: %3 in %4 covered")
                                            .arg(year)
                                            .arg(kua)
                                            .arg(it.value())
                                            .arg(it.key())));
                }
                ++numbersChecked;
            }
            // Nothing is painted after the animal's name.
            const auto* last = std::get_if<report::TextItem>(&items.last());
            if (!y.animalName.isEmpty())
                QVERIFY(last && last->kind == report::TextItem::Box &&
                        itemText(*last) == y.animalName);
        }
    }
    QVERIFY(numbersChecked > 36 * 9);
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(TestNineKiYear)
#include "tst_ninekiyear.moc"
