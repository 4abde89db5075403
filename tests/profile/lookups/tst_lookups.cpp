// The reference lookup classes: a row found by its id fills the fields, a miss keeps them, a
// column that is not a number half fills them under the class's own label, and a missing or
// broken file stays silent until the first fetch.

#include "../RecordFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "profile/cAnimal.h"
#include "profile/cColor.h"
#include "profile/cDirection.h"
#include "profile/cElement.h"
#include "profile/cKUAYear.h"
#include "profile/cPersonalDirection.h"
#include "profile/cSymbol.h"
#include "profile/cTOD.h"
#include "profile/cTrigram.h"

#include <QTest>
#include <functional>

namespace
{

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// The get methods answer in two ways that the tests keep apart: the result says whether the row
// was found and filled, and the box count says whether an error was reported. A plain miss is
// false with no box; a value that cannot be read is false with one.
class TestLookups : public QObject
{
    Q_OBJECT

private slots:
    void directionRow()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cDirection d;
        // Row 9 separates columns that are easily swapped: KUA and COLORID repeat the id, while
        // TODID, SYMBOLID and TRIGRAMID are 8 and ElementID is 2.
        QVERIFY(d.GetDirection(9));
        QCOMPARE(d.DIRECTIONID, 9);
        QCOMPARE(d.DIRECTIONNAME, s("South"));
        // The last character is enough to show a summary that was cut short, without copying the
        // text into the test.
        QVERIFY(d.SUMMARY.endsWith(QLatin1Char('.')));
        QCOMPARE(d.KUA, 9);
        QCOMPARE(d.COLORID, 9);
        QCOMPARE(d.TODID, 8);
        QCOMPARE(d.ElementID, 2);
        QCOMPARE(d.SYMBOLID, 8);
        QCOMPARE(d.TRIGRAMID, 8);
        QCOMPARE(boxes.count(), 0);
    }

    void missKeepsEarlierRow()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cColor c;
        QVERIFY(c.GetColor(3));
        // Copied before the misses, since the fields themselves are what a miss might overwrite.
        const QString name = c.COLORNAME;
        const qint32 normal = c.COLORVALUE, light = c.LIGHTCOLORVALUE, bright = c.BRIGHTCOLORVALUE;
        QCOMPARE(name, s("Green"));
        // After a miss the object still describes row 3, so a caller has to go by the result and
        // not by the fields. 0 is tried too, because it is also the value of an id field that was
        // never filled.
        QVERIFY(!c.GetColor(99));
        QVERIFY(!c.GetColor(0));
        QCOMPARE(c.COLORID, 3);
        QCOMPARE(c.COLORNAME, name);
        QCOMPARE(c.COLORVALUE, normal);
        QCOMPARE(c.LIGHTCOLORVALUE, light);
        QCOMPARE(c.BRIGHTCOLORVALUE, bright);

        cKUAYear y;
        QVERIFY(y.GetKUAYear(1980));
        QVERIFY(!y.GetKUAYear(1850));
        QCOMPARE(y.YearID, 1980);
        QCOMPARE(boxes.count(), 0);
    }

    void kuaYearStartDateReadsAsDate()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cKUAYear y;
        QVERIFY(y.GetKUAYear(1980));
        // The start is read as a date and written out again, not copied: the row in
        // nonNumericColumn_data shows 1990-02-04T00:00:00 turning into 1990-02-04 00:00:00.
        QCOMPARE(y.StartDate, s("1980-02-05 00:00:00"));
        QCOMPARE(y.KUANumberMale, 2);
        QCOMPARE(y.KUANumberFemale, 4);
        QCOMPARE(y.AnimalID, 9);

        cAnimal a;
        // The year row leads on to the animal: its AnimalID of 9 is the key into the animal table.
        QVERIFY(a.GetAnimal(y.AnimalID));
        QCOMPARE(a.AnimalName, s("Monkey"));
        QCOMPARE(a.AnimalDirectionName, s("West/South-West"));
        QCOMPARE(a.ElementID, 4);
        QCOMPARE(a.DIRECTIONID, 2); // a two-sign sector is counted to its diagonal
    }

    void personalDirectionRows()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cPersonalDirection p;
        // The first row of the centre is the men's, who take the South-West set.
        QVERIFY(p.GetPersonalDirections(5));
        QCOMPARE(p.GENDER, s("M"));
        QCOMPARE(p.GROUP, s("West"));
        QCOMPARE(p.SUCCESSDIRECTIONID, 8);
        QCOMPARE(p.SUCCESSDIRECTION, s("North-East"));
        QCOMPARE(p.DEVELOPMENTDIRECTIONID, 2);
        QCOMPARE(p.DESTRUCTIONDIRECTION, s("North"));

        // A row picked by the caller is copied whole.
        QVERIFY(p.oXMLPersonalDirections->AdvFind(
            cXMLHandler::RowQuery({{s("PERSONALDIRECTIONID"), s("5")}, {s("GENDER"), s("F")}})));
        // AdvFind moves the store to the women's row of id 5; the fields of p follow at
        // CopyCurrentRow. The two calls belong together, because another search in between would
        // change which row is copied.
        p.CopyCurrentRow();
        QCOMPARE(p.PERSONALDIRECTIONID, 5);
        QCOMPARE(p.GENDER, s("F"));
        // The women's set of the centre is the men's turned round: success 2 and development 8,
        // where the first row has 8 and 2.
        QCOMPARE(p.SUCCESSDIRECTIONID, 2);
        QCOMPARE(p.HEALTHDIRECTIONID, 6);
        QCOMPARE(p.ROMANCEDIRECTIONID, 7);
        QCOMPARE(p.DEVELOPMENTDIRECTIONID, 8);
        QCOMPARE(p.BADLUCKDIRECTIONID, 9);
        QCOMPARE(p.OBSTACLEDIRECTIONID, 1);
        QCOMPARE(p.ILLNESSDIRECTIONID, 3);
        QCOMPARE(p.DESTRUCTIONDIRECTIONID, 4);
        QCOMPARE(p.ILLNESSDIRECTION, s("East"));
        QCOMPARE(boxes.count(), 0);
    }

    void smallTables()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cSymbol sy;
        QVERIFY(sy.GetSymbol(6));
        QCOMPARE(sy.SYMBOLID, 6);
        QCOMPARE(sy.SYMBOLNAME, s("Lake"));
        cTOD t;
        QVERIFY(t.GetTOD(5));
        QCOMPARE(t.TODID, 5);
        QCOMPARE(t.TODNAME, s("Late Evening - Dusk"));
        cTrigram tr;
        QVERIFY(tr.GetTrigram(1));
        QCOMPARE(tr.TRIGRAMNAME, s("Kan (The Abysmal)"));
        // The centre's trigram row exists and has no name.
        QVERIFY(tr.GetTrigram(9));
        QCOMPARE(tr.TRIGRAMID, 9);
        // The empty name has to replace the one left from row 1. An empty column is a value, not a
        // reason to keep the earlier text.
        QCOMPARE(tr.TRIGRAMNAME, QString());
        QCOMPARE(boxes.count(), 0);
    }

    void elementWithItsColour()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cElement e;
        QVERIFY(e.GetElement(2));
        QCOMPARE(e.ElementID, 2);
        QCOMPARE(e.ELEMENTNAME, s("Fire"));
        QCOMPARE(e.DIRECTIONS, s("South"));
        // The four relations of Fire (2) name each of the other elements once: 3, 1, 4 and 5. Two
        // swapped columns would therefore show.
        QCOMPARE(e.SUPPORTSELEMENTID, 3);
        QCOMPARE(e.SUPPORTEDBYELEMENTID, 1);
        QCOMPARE(e.DESTROYSELEMENTID, 4);
        QCOMPARE(e.DESTROYEDBYELEMENTID, 5);
        QVERIFY(e.oColor);
        // One GetElement call fills the element and then its colour through COLORID, so the two
        // ids have to agree.
        QCOMPARE(e.oColor->COLORID, e.COLORID);
        QVERIFY(e.oColor->COLORVALUE != 0);
    }

    void elementWhoseColourRowIsMissing()
    {
        TestEnvironment env;
        // Only the nine direction colours: the element colours (10 and on) are gone.
        QList<FixtureRow> rows;
        for (int i = 1; i <= 9; ++i)
            rows.append({{s("COLORID"), QString::number(i)},
                         {s("COLORNAME"), s("C")},
                         {s("COLORVALUE"), s("1")},
                         {s("LIGHTCOLORVALUE"), s("2")},
                         {s("BRIGHTCOLORVALUE"), s("3")}});
        env.write(s("Colors.xml"), recordFile({s("COLORID"), s("COLORNAME"), s("COLORVALUE"),
                                               s("LIGHTCOLORVALUE"), s("BRIGHTCOLORVALUE")},
                                              rows));
        ScriptedBoxes boxes;
        cElement e;
        // The result covers the element and its colour together. The element's own fields are
        // filled before the colour look-up misses, so false does not mean an empty object: id and
        // name are already Metal's, and oColor keeps its initial 0.
        QVERIFY(!e.GetElement(4));
        QCOMPARE(e.ElementID, 4);
        QCOMPARE(e.ELEMENTNAME, s("Metal"));
        // Guards the set-up: with a colour id from 1 to 9 the row would exist and the miss would
        // not be tested.
        QVERIFY(e.COLORID >= 10);
        QCOMPARE(e.oColor->COLORID, 0);
        // A missing colour row is a plain miss; elementWithoutColourFile shows that a missing
        // colour file does bring a box.
        QCOMPARE(boxes.count(), 0);
    }

    // A whole-number column that is not a number: the error box under the class's get label,
    // the fields before it filled, the ones from it on untouched.
    void nonNumericColumn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        // Each class has its own get method and field names, so the data rows carry the call and
        // the check as functions that one test body can run.
        QTest::addColumn<std::function<bool()>>("fetch");
        QTest::addColumn<std::function<bool()>>("halfFilled");
        QTest::addColumn<QString>("label");

        // The two functions of a row share an object that does not exist yet. The rows are built
        // before the test makes its TestEnvironment, so fetch creates the object when it runs, and
        // halfFilled then looks at the same one. The shared_ptr keeps the slot alive after this
        // method returns and can be copied, which std::function needs of what it captures.
        auto dir = std::make_shared<std::unique_ptr<cDirection>>();
        QTest::newRow("direction")
            << s("Directions.xml")
            << recordFile(
                   {s("DIRECTIONID"), s("DIRECTIONNAME"), s("SUMMARY"), s("KUA"), s("COLORID")},
                   {{{s("DIRECTIONID"), s("1")},
                     {s("DIRECTIONNAME"), s("North")},
                     {s("SUMMARY"), s("Deep water.")},
                     {s("KUA"), s("2.5")}, // halves go to the even number
                     {s("COLORID"), s("blue")}}})
            << std::function<bool()>([dir] {
                   *dir = std::make_unique<cDirection>();
                   return (*dir)->GetDirection(1);
               })
            << std::function<bool()>([dir] {
                   // The copy goes field by field: KUA \"2.5\" is accepted and rounds to 2, then
                   // \"blue\" stops it, so COLORID and the ElementID that would follow stay at 0.
                   const cDirection& d = **dir;
                   return d.DIRECTIONID == 1 && d.DIRECTIONNAME == s("North") &&
                          d.SUMMARY == s("Deep water.") && d.KUA == 2 && d.COLORID == 0 &&
                          d.ElementID == 0;
               })
            << s("cDirection.Get Direction");

        auto color = std::make_shared<std::unique_ptr<cColor>>();
        QTest::newRow("color") << s("Colors.xml")
                               << recordFile({s("COLORID"), s("COLORNAME"), s("COLORVALUE")},
                                             {{{s("COLORID"), s("7")},
                                               {s("COLORNAME"), s("Red")},
                                               {s("COLORVALUE"), s("")}}})
                               << std::function<bool()>([color] {
                                      *color = std::make_unique<cColor>();
                                      return (*color)->GetColor(7);
                                  })
                               << std::function<bool()>([color] {
                                      // An empty value is not read as a number. The 0 in
                                      // COLORVALUE is the initial value, which is why the fetch
                                      // has to return false.
                                      return (*color)->COLORID == 7 &&
                                             (*color)->COLORNAME == s("Red") &&
                                             (*color)->COLORVALUE == 0;
                                  })
                               << s("cColor.Get Color");

        auto element = std::make_shared<std::unique_ptr<cElement>>();
        QTest::newRow("element") << s("Elements.xml")
                                 << recordFile(
                                        {s("ELEMENTID"), s("ELEMENTNAME"), s("SUPPORTSELEMENTID")},
                                        {{{s("ELEMENTID"), s("1")},
                                          {s("ELEMENTNAME"), s("Tree")},
                                          {s("SUPPORTSELEMENTID"), s("Fire")}}})
                                 << std::function<bool()>([element] {
                                        *element = std::make_unique<cElement>();
                                        return (*element)->GetElement(1);
                                    })
                                 << std::function<bool()>([element] {
                                        // The column must hold an element id. The name of an
                                        // element is not translated into one, so Fire stops the
                                        // copy there.
                                        return (*element)->ElementID == 1 &&
                                               (*element)->ELEMENTNAME == s("Tree") &&
                                               (*element)->SUPPORTSELEMENTID == 0;
                                    })
                                 << s("cElement.Get Element");

        auto year = std::make_shared<std::unique_ptr<cKUAYear>>();
        QTest::newRow("kua year") << s("KUAYears.xml")
                                  << recordFile({s("YEARID"), s("STARTDATE"), s("KUANUMBERMALE")},
                                                {{{s("YEARID"), s("1990")},
                                                  {s("STARTDATE"), s("1990-02-04T00:00:00")},
                                                  {s("KUANUMBERMALE"), s("one")}}})
                                  << std::function<bool()>([year] {
                                         *year = std::make_unique<cKUAYear>();
                                         return (*year)->GetKUAYear(1990);
                                     })
                                  << std::function<bool()>([year] {
                                         // The start date comes before the number in the copy
                                         // order, so it is already converted when \"one\" stops
                                         // the copy.
                                         return (*year)->YearID == 1990 &&
                                                (*year)->StartDate == s("1990-02-04 00:00:00") &&
                                                (*year)->KUANumberMale == 0;
                                     })
                                  << s("cKUAYear.Get KUA Year");

        auto animal = std::make_shared<std::unique_ptr<cAnimal>>();
        QTest::newRow("animal") << s("Animals.xml")
                                << recordFile(
                                       {s("ANIMALID"), s("ANIMALNAME"), s("ELEMENTID")},
                                       {{{s("ANIMALID"), s("3")}, {s("ANIMALNAME"), s("Tiger")}}})
                                << std::function<bool()>([animal] {
                                       *animal = std::make_unique<cAnimal>();
                                       return (*animal)->GetAnimal(3);
                                   })
                                << std::function<bool()>([animal] {
                                       // The row has no ELEMENTID attribute although the schema
                                       // lists the column: an absent value fails in the same way
                                       // as text that is not a number.
                                       return (*animal)->AnimalID == 3 &&
                                              (*animal)->AnimalName == s("Tiger") &&
                                              (*animal)->ElementID == 0;
                                   })
                                << s("cAnimal.Get Animal");

        auto personal = std::make_shared<std::unique_ptr<cPersonalDirection>>();
        QTest::newRow("personal direction")
            << s("PersonalDirections.xml")
            << recordFile(
                   {s("PERSONALDIRECTIONID"), s("GENDER"), s("GROUP"), s("SUCCESSDIRECTIONID")},
                   {{{s("PERSONALDIRECTIONID"), s("4")},
                     {s("GENDER"), s("F")},
                     {s("GROUP"), s("East")},
                     {s("SUCCESSDIRECTIONID"), s("N")}}})
            << std::function<bool()>([personal] {
                   *personal = std::make_unique<cPersonalDirection>();
                   return (*personal)->GetPersonalDirections(4);
               })
            << std::function<bool()>([personal] {
                   // The copy stops at the first direction id, \"N\", after the gender and the
                   // group are filled.
                   const cPersonalDirection& p = **personal;
                   return p.PERSONALDIRECTIONID == 4 && p.GENDER == s("F") &&
                          p.GROUP == s("East") && p.SUCCESSDIRECTIONID == 0;
               })
            << s("cPersonalDirection.Get Personal Directions");
    }

    void nonNumericColumn()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(std::function<bool()>, fetch);
        QFETCH(std::function<bool()>, halfFilled);
        QFETCH(QString, label);

        TestEnvironment env;
        // The file has to be in place before fetch runs, because fetch creates the object that
        // reads it.
        env.write(file, content);
        ScriptedBoxes boxes;
        boxes.answer(platform::vbOK);
        // fetch must come before halfFilled: it makes the object that halfFilled dereferences.
        QVERIFY(!fetch());
        QVERIFY(halfFilled());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, label);
        QCOMPARE(boxes.last().style, platform::vbCritical);
        // The label appears twice, as the title and as the first line of the text; the error's
        // number and description follow on the second line.
        QCOMPARE(boxes.last().text, label + s("\r\n13-Type mismatch"));
    }

    // A file that is missing or not XML: creation and loading say nothing; the first fetch fails
    // in the record store.
    void unreadableFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        // Cut off inside the row's tag. The id that the test asks for is in the text, but it must
        // not be served from a document that does not parse.
        QTest::newRow("not well-formed") << QByteArray("<xml><rs:data><z:row DIRECTIONID=\"1\"");
        QTest::newRow("empty") << QByteArray("");
    }

    void unreadableFile()
    {
        QFETCH(QByteArray, content);
        // With false the folder starts without Directions.xml; otherwise the \"missing\" row would
        // find the shipped file.
        TestEnvironment env(false);
        // The \"missing\" and \"empty\" rows both carry empty content, so the tag has to decide
        // whether a file is written at all.
        if (QByteArray(QTest::currentDataTag()) != "missing")
            env.write(s("Directions.xml"), content);
        ScriptedBoxes boxes;
        // One box names the file; what then fails on it adds none.
        boxes.answer(platform::vbOK);
        cDirection d;
        // Loading returns true even though the file could not be read, and the box is already
        // counted when it returns. Code that needs to know whether there is data has to go by the
        // result of a fetch.
        QVERIFY(d.LoadDirections());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, s("cXMLHandler.Load Document"));
        QVERIFY(boxes.last().text.contains(s("Directions.xml")));
        QVERIFY(!d.GetDirection(1));
        QCOMPARE(boxes.count(), 1);
        // The failed fetch assigns nothing, so the fields keep their initial values.
        QCOMPARE(d.DIRECTIONID, 0);
        QCOMPARE(d.DIRECTIONNAME, QString());
    }

    void elementWithoutColourFile()
    {
        TestEnvironment env(true);
        QFile::remove(env.file(s("Colors.xml")));
        ScriptedBoxes boxes;
        boxes.answer(platform::vbOK);
        cElement e;
        // Water's own row is read and its name filled; the failure comes afterwards, when the
        // colour is looked up.
        QVERIFY(!e.GetElement(5));
        QCOMPARE(e.ELEMENTNAME, s("Water"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, s("cXMLHandler.Load Document"));
    }
};

QTEST_GUILESS_MAIN(TestLookups)
#include "tst_lookups.moc"
