// The feng shui helpers: the solar year of a date, the compatibility of two directions' elements
// and the colour of a direction or of its element in a shade.

#include "../RecordFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "profile/FengShui.h"
#include "profile/cColor.h"
#include "profile/cElement.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

namespace
{

// Decoding as UTF-8 matches recordFile, which writes its names and values as UTF-8, so a literal
// compares equal to the same text read back from a file.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The column names have to match the ones yearRow gives: recordFile writes the schema and the rows
// independently and does not compare them.
QByteArray kuaYears(const QList<FixtureRow>& rows)
{
    return recordFile(
        {s("YEARID"), s("STARTDATE"), s("KUANUMBERMALE"), s("KUANUMBERFEMALE"), s("ANIMALID")},
        rows);
}

// The year and the start vary; the KUA numbers and the animal are filler that the solar year tests
// do not compare. The start is passed as raw text so that a row can also hold something that is
// not a date.
FixtureRow yearRow(const char* year, const char* start)
{
    return {{s("YEARID"), s(year)},
            {s("STARTDATE"), s(start)},
            {s("KUANUMBERMALE"), s("1")},
            {s("KUANUMBERFEMALE"), s("5")},
            {s("ANIMALID"), s("1")}};
}

// The support columns are fixed at 0, an id that none of the rows built here has, so a pair cannot
// come out compatible through support and hide the destroy relation under test.
FixtureRow elementRow(const char* id, const char* name, const char* destroys,
                      const char* destroyedBy)
{
    return {{s("ELEMENTID"), s(id)},
            {s("ELEMENTNAME"), s(name)},
            {s("SUPPORTSELEMENTID"), s("0")},
            {s("SUPPORTEDBYELEMENTID"), s("0")},
            {s("DESTROYSELEMENTID"), s(destroys)},
            {s("DESTROYEDBYELEMENTID"), s(destroyedBy)},
            {s("COLORID"), s("10")}};
}

} // namespace

// The tests read from a TestEnvironment folder and count the message boxes through ScriptedBoxes,
// so a look-up that gives the right value but also reports an error still fails.
class TestFengShui : public QObject
{
    Q_OBJECT

private slots:
    // Li Chun from the shipped table: 5 February in 1980, 3 February in 2017, 4 February in 1988.
    void adjustedYear_data()
    {
        // The column is a QVariant because dates, date-times, texts and no value at all have to
        // reach CalculateAdjustedYear in the type they were given.
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<qint32>("year");
        // Each pair straddles the start by one day, so an off-by-one comparison shows: the start
        // day already counts as the new year, and the day before gives that year minus 1.
        QTest::newRow("1980 day before") << QVariant(QDate(1980, 2, 4)) << 1979;
        QTest::newRow("1980 Li Chun") << QVariant(QDate(1980, 2, 5)) << 1980;
        QTest::newRow("2017 day before") << QVariant(QDate(2017, 2, 2)) << 2016;
        QTest::newRow("2017 Li Chun") << QVariant(QDate(2017, 2, 3)) << 2017;
        QTest::newRow("1988 day before") << QVariant(QDate(1988, 2, 3)) << 1987;
        QTest::newRow("1988 Li Chun") << QVariant(QDate(1988, 2, 4)) << 1988;
        // 1 January lies before the February start, so 2000 - 1 = 1999; 31 December needs no
        // correction.
        QTest::newRow("new year's day") << QVariant(QDate(2000, 1, 1)) << 1999;
        QTest::newRow("new year's eve") << QVariant(QDate(2000, 12, 31)) << 2000;
        // The time of day must not move the boundary: 23:59 on the 4th is still the day before,
        // and 00:01 on the 5th is already the new year.
        QTest::newRow("time of day late")
            << QVariant(QDateTime(QDate(1980, 2, 4), QTime(23, 59))) << 1979;
        QTest::newRow("time of day early")
            << QVariant(QDateTime(QDate(1980, 2, 5), QTime(0, 1))) << 1980;
        QTest::newRow("short date text") << QVariant(s("2/5/1980")) << 1980;
        // This row is the one that proves the month is read first: 2/5/1980 gives 1980 as 2 May
        // too, whereas 2/4/1980 taken as 2 April would give 1980 instead of 1979.
        QTest::newRow("text day before") << QVariant(s("2/4/1980")) << 1979;
        QTest::newRow("text with time") << QVariant(s("2/5/1980 12:00:00 AM")) << 1980;
        QTest::newRow("not a date") << QVariant(s("Fifth of February")) << 0;
        QTest::newRow("empty text") << QVariant(QString()) << 0;
        QTest::newRow("no value") << QVariant() << 0;
        // 30 February is refused with 0; rolled over into March it would give 1980.
        QTest::newRow("impossible date") << QVariant(s("2/30/1980")) << 0;
    }

    void adjustedYear()
    {
        QFETCH(QVariant, date);
        QFETCH(qint32, year);
        TestEnvironment env;
        ScriptedBoxes boxes;
        QCOMPARE(CalculateAdjustedYear(date), year);
        // Holds for the rows that give 0 as well: the function does not report unreadable input,
        // so a caller has to look for the 0.
        QCOMPARE(boxes.count(), 0);
    }

    // A year without a row begins on 4 February, under any locale.
    void adjustedYearWithoutRow_data()
    {
        // The three locales put day, month and year in different orders, so a 4 February rule that
        // went through locale text would tend to break under one of them.
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << s("en_US");
        QTest::newRow("de_DE") << s("de_DE");
        QTest::newRow("ja_JP") << s("ja_JP");
    }

    void adjustedYearWithoutRow()
    {
        QFETCH(QString, locale);
        TestEnvironment env;
        env.write(s("KUAYears.xml"), kuaYears({yearRow("1980", "1980-02-05T00:00:00")}));
        QLocale::setDefault(QLocale(locale));
        ScriptedBoxes boxes;
        // 1980 has a row and must use it: under the fallback start, 4 February would already give
        // 1980.
        QCOMPARE(CalculateAdjustedYear(QDate(1980, 2, 4)), 1979);
        // 1981 has no row, so the fallback decides: the 3rd gives 1981 - 1 = 1980 and the 4th
        // gives 1981.
        QCOMPARE(CalculateAdjustedYear(QDate(1981, 2, 3)), 1980);
        QCOMPARE(CalculateAdjustedYear(QDate(1981, 2, 4)), 1981);
        QCOMPARE(CalculateAdjustedYear(QDate(2150, 2, 4)), 2150);
        QCOMPARE(CalculateAdjustedYear(QDate(2150, 2, 3)), 2149);
        QCOMPARE(boxes.count(), 0);
    }

    void adjustedYearFromBrokenTable()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        // A start that is not a date: the error box and 0.
        env.write(s("KUAYears.xml"), kuaYears({yearRow("1980", "sometime in February")}));
        // The answer has to be queued before the call, because the box comes up inside
        // CalculateAdjustedYear.
        boxes.answer(platform::vbOK);
        // 1 June falls in solar year 1980 under the 4 February rule, so the 0 shows that an
        // unreadable start does not fall back to that rule.
        QCOMPARE(CalculateAdjustedYear(QDate(1980, 6, 1)), 0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, s("Global.Calculate Adjusted Year"));

        // No table at all: the record store reports it and the 4 February rule applies.
        QFile::remove(env.file(s("KUAYears.xml")));
        // Clearing drops the box of the first half, so the count of 1 below belongs to the missing
        // file.
        boxes.clear();
        boxes.answer(platform::vbOK);
        // 4 February 1980 tells the two rules apart: the shipped row starts on the 5th and would
        // give 1979.
        QCOMPARE(CalculateAdjustedYear(QDate(1980, 2, 4)), 1980);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, s("cXMLHandler.Load Document"));
        QVERIFY(boxes.last().text.contains(s("KUAYears.xml")));
    }

    // Directions: 1 Water, 2/5/8 Soil, 3/4 Tree, 6/7 Metal, 9 Fire.
    void isCompatible_data()
    {
        QTest::addColumn<qint32>("a");
        QTest::addColumn<qint32>("b");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<QString>("elementName");
        QTest::addColumn<QString>("message");
        // Both texts go into IsCompatible preset to this word, so a compatible pair shows that
        // they are left alone, not emptied.
        const QString unchanged = s("unchanged");
        QTest::newRow("same element") << 3 << 4 << true << unchanged << unchanged;
        QTest::newRow("same direction") << 8 << 8 << true << unchanged << unchanged;
        QTest::newRow("centre and Soil") << 5 << 2 << true << unchanged << unchanged;
        QTest::newRow("Water supports Tree") << 1 << 3 << true << unchanged << unchanged;
        QTest::newRow("Tree supported by Water") << 3 << 1 << true << unchanged << unchanged;
        // The name handed back is the element of the second direction, and the message leads with
        // it: 1 then 9 gives Fire, 9 then 1 gives Water with the relation turned round.
        QTest::newRow("Water then Fire")
            << 1 << 9 << false << s("Fire") << s("Fire is Destroyed By Water");
        QTest::newRow("Fire then Water")
            << 9 << 1 << false << s("Water") << s("Water Destroys Fire");
        QTest::newRow("Tree then Soil")
            << 3 << 8 << false << s("Soil") << s("Soil is Destroyed By Tree");
        QTest::newRow("Soil then Tree") << 2 << 4 << false << s("Tree") << s("Tree Destroys Soil");
        QTest::newRow("Metal then Tree")
            << 7 << 3 << false << s("Tree") << s("Tree is Destroyed By Metal");
        QTest::newRow("Fire then Metal")
            << 9 << 6 << false << s("Metal") << s("Metal is Destroyed By Fire");
        QTest::newRow("Soil then Water")
            << 5 << 1 << false << s("Water") << s("Water is Destroyed By Soil");
        // 0 is not a direction. The pair counts as compatible and brings no box, so true does not
        // prove that both directions were found.
        QTest::newRow("unknown direction") << 0 << 3 << true << unchanged << unchanged;
    }

    void isCompatible()
    {
        QFETCH(qint32, a);
        QFETCH(qint32, b);
        QFETCH(bool, compatible);
        QFETCH(QString, elementName);
        QFETCH(QString, message);
        TestEnvironment env;
        ScriptedBoxes boxes;
        QString name = s("unchanged"), text = s("unchanged");
        QCOMPARE(IsCompatible(a, b, name, text), compatible);
        QCOMPARE(name, elementName);
        QCOMPARE(text, message);
        QCOMPARE(boxes.count(), 0);
    }

    // Element data that are not symmetric reach the third and fourth tests: the first direction's
    // own relations, with the message led by its element.
    void isCompatibleOneSidedRelations()
    {
        TestEnvironment env;
        // Tree (1) says that it destroys Fire (2) and is destroyed by Soil (3), while the rows of
        // Fire and Soil hold 0 for both relations. The tests from the second element's side
        // therefore find nothing. The directions still come from the shipped file, so these rows
        // have to keep the shipped element ids.
        env.write(s("Elements.xml"),
                  recordFile({s("ELEMENTID"), s("ELEMENTNAME"), s("SUPPORTSELEMENTID"),
                              s("SUPPORTEDBYELEMENTID"), s("DESTROYSELEMENTID"),
                              s("DESTROYEDBYELEMENTID"), s("COLORID")},
                             {elementRow("1", "Tree", "2", "3"), elementRow("2", "Fire", "0", "0"),
                              elementRow("3", "Soil", "0", "0")}));
        ScriptedBoxes boxes;
        QString name, text;
        QVERIFY(!IsCompatible(3, 9, name, text)); // East (Tree), South (Fire)
        QCOMPARE(name, s("Fire"));
        // The message leads with the first direction's element here, while the name is still the
        // second's.
        QCOMPARE(text, s("Tree Destroys Fire"));
        QVERIFY(!IsCompatible(3, 2, name, text)); // East (Tree), South-West (Soil)
        QCOMPARE(name, s("Soil"));
        QCOMPARE(text, s("Tree is Destroyed By Soil"));
        QCOMPARE(boxes.count(), 0);
    }

    void directionColor()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        for (qint32 d = 1; d <= 9; ++d) {
            // A new object for each direction, because a miss would keep the row fetched before.
            cColor c;
            QVERIFY(c.GetColor(d));
            // Shade 1 is the bright value, 2 the normal one and 3 the light one; 0 and 4 lie
            // outside the range and give 0.
            QCOMPARE(GetDirectionColor(d, 1), c.BRIGHTCOLORVALUE);
            QCOMPARE(GetDirectionColor(d, 2), c.COLORVALUE);
            QCOMPARE(GetDirectionColor(d, 3), c.LIGHTCOLORVALUE);
            // Without this check the comparisons above could pass on 0 against 0.
            QVERIFY(c.COLORVALUE != 0);
            QCOMPARE(GetDirectionColor(d, 4), 0);
            QCOMPARE(GetDirectionColor(d, 0), 0);
        }
        QCOMPARE(GetDirectionColor(99, 2), 0);
        QCOMPARE(boxes.count(), 0);
    }

    // The colour look-ups keep the file they read, and read it again when it changed on disk or
    // when the data folder is another one.
    void directionColorFollowsItsFile()
    {
        // Declared outside the block, so the count at the end covers both data folders.
        ScriptedBoxes boxes;
        {
            TestEnvironment env;
            // This first read fills the kept copy; without it the read after the change would
            // prove nothing.
            const qint32 shipped = GetDirectionColor(1, 2);
            QByteArray colors = env.read(s("Colors.xml"));
            // The pattern has to match the shipped bytes exactly, attribute order included. If the
            // row is spelled otherwise, replace changes nothing and the comparison with 7 fails.
            colors.replace("COLORID=\"1\" COLORNAME=\"Off White\" COLORVALUE=\"14347506\"",
                           "COLORID=\"1\" COLORNAME=\"Off White\" COLORVALUE=\"7\"");
            env.write(s("Colors.xml"), colors);
            QCOMPARE(GetDirectionColor(1, 2), 7);
            QVERIFY(shipped != 7);
        }
        TestEnvironment other;
        cColor c;
        QVERIFY(c.GetColor(1));
        // A copy kept from the first folder would still give 7 here.
        QCOMPARE(GetDirectionColor(1, 2), c.COLORVALUE);
        QCOMPARE(boxes.count(), 0);
    }

    void directionElementColor()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cElement fire;
        QVERIFY(fire.GetElement(2));
        QCOMPARE(GetDirectionElementColor(9, 1), fire.oColor->BRIGHTCOLORVALUE);
        QCOMPARE(GetDirectionElementColor(9, 2), fire.oColor->COLORVALUE);
        QCOMPARE(GetDirectionElementColor(9, 3), fire.oColor->LIGHTCOLORVALUE);
        QVERIFY(fire.oColor->COLORVALUE != 0);
        // The element colour differs from the direction's own colour.
        QVERIFY(GetDirectionElementColor(9, 2) != GetDirectionColor(9, 2));
        QCOMPARE(GetDirectionElementColor(9, 4), 0);
        QCOMPARE(GetDirectionElementColor(0, 2), 0);
        // Directions of one element share its colour.
        QCOMPARE(GetDirectionElementColor(3, 2), GetDirectionElementColor(4, 2));
        QCOMPARE(boxes.count(), 0);
    }

    void colourWithoutColourFile()
    {
        TestEnvironment env;
        QFile::remove(env.file(s("Colors.xml")));
        ScriptedBoxes boxes;
        boxes.answer(platform::vbOK);
        // The same 0 stands for an unknown direction or shade, so it is the box that tells a
        // missing file apart.
        QCOMPARE(GetDirectionColor(3, 2), 0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, s("cXMLHandler.Load Document"));
        QVERIFY(boxes.last().text.contains(s("Colors.xml")));
        // Told once: the next look-up adds no box.
        QCOMPARE(GetDirectionColor(3, 2), 0);
        QCOMPARE(boxes.count(), 1);
    }
};

// The guiless main makes a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestFengShui)
#include "tst_fengshui.moc"
