// The profile record: the KUA number from a birth date and a gender, the details that follow
// from it, and the stored profile's way through Profiles.xml and back.

#include "../RecordFixture.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "platform/Dates.h"
#include "profile/ProfileHooks.h"
#include "profile/cProfile.h"

#include <QDir>
#include <QLocale>
#include <QTest>
#include <functional>
#include <pugixml.hpp>

namespace
{

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The order matters to the tests: storedRows gives values in file order, so index 1 is the name
// and index 2 the birth date. profileRow and the row[i] assignments rely on the same positions.
const QStringList kProfileColumns = {s("PROFILEID"),    s("PROFILENAME"), s("BIRTHDATE"),
                                     s("ADJBIRTHYEAR"), s("GENDER"),      s("KUANUMBER")};

// The values are plain text, so a row can hold what a number or date column should not. A test
// that has its value as a QString puts it in afterwards through row[i].second, where i is the
// position in kProfileColumns.
FixtureRow profileRow(const char* id, const char* name, const char* birth, const char* year,
                      const char* gender, const char* kua)
{
    return {{s("PROFILEID"), s(id)},      {s("PROFILENAME"), s(name)}, {s("BIRTHDATE"), s(birth)},
            {s("ADJBIRTHYEAR"), s(year)}, {s("GENDER"), s(gender)},    {s("KUANUMBER"), s(kua)}};
}

// Everything a profile shows, to compare before and after an operation.
QStringList state(const cProfile& p)
{
    // Tests address these entries by position: 0 to 5 are the stored columns, 6 to 13 the details
    // from direction to animal, 14 the KUA year row and 15 the dirty mark. A new entry in the
    // middle would shift expected[2] to expected[4] and mid(6, 8). The personal directions are
    // shown by gender and success direction, because number 5 has one set for men and one for
    // women under the same id.
    return {QString::number(p.PROFILEID),
            p.PROFILENAME,
            p.BIRTHDATE,
            QString::number(p.ADJBIRTHYEAR),
            p.GENDER,
            QString::number(p.KUANUMBER),
            QString::number(p.oDirection->DIRECTIONID),
            p.oPersonalDirection->GENDER +
                QString::number(p.oPersonalDirection->SUCCESSDIRECTIONID),
            QString::number(p.oElement->ElementID),
            QString::number(p.oColor->COLORID),
            QString::number(p.oSymbol->SYMBOLID),
            QString::number(p.oTOD->TODID),
            QString::number(p.oTrigram->TRIGRAMID),
            QString::number(p.oAnimal->AnimalID),
            QString::number(p.oKUAYear->YearID),
            p.IsDirty ? s("dirty") : s("clean")};
}

// How many of the detail records, in the order they are looked up, hold a row.
int detailsFilled(const cProfile& p)
{
    // The order has to follow the look-ups in the profile, because the count is read as the place
    // where they stopped.
    const qint32 ids[] = {p.oDirection->DIRECTIONID, p.oPersonalDirection->PERSONALDIRECTIONID,
                          p.oElement->ElementID,     p.oColor->COLORID,
                          p.oSymbol->SYMBOLID,       p.oTOD->TODID,
                          p.oTrigram->TRIGRAMID,     p.oAnimal->AnimalID};
    int n = 0;
    // Counting ends at the first 0, so 3 means that direction, personal directions and element are
    // filled and the colour is not; a record filled behind a gap is not counted. The bound is
    // tested first, so ids[8] is not read when all eight are filled.
    while (n < 8 && ids[n] != 0)
        ++n;
    return n;
}

// Two parallel lists, values[i] belonging to names[i]. Unlike a map they keep the order of the
// attributes, which roundTripThroughProfiles compares.
struct StoredRow {
    QStringList names;
    QStringList values;
};

// The rows of a saved Profiles.xml, each with its attributes in file order.
QList<StoredRow> storedRows(const QString& path, int* schemaColumns = nullptr)
{
    // The file is parsed with pugixml directly and not through cXMLHandler, so what was saved is
    // checked without the class that saved it.
    pugi::xml_document doc;
    // An unreadable file gives an empty list and leaves schemaColumns as the caller set it.
    if (!doc.load_file(path.toUtf8().constData()))
        return {};
    const pugi::xml_node root = doc.document_element();
    // pugixml does not resolve namespaces: the prefix is simply part of the name, so a file saved
    // with another prefix would count 0 columns.
    if (schemaColumns)
        *schemaColumns = int(doc.select_nodes("//s:AttributeType").size());
    QList<StoredRow> rows;
    // The schema is the root's first child and the data its second. If there is no second child,
    // pugixml hands back a null node whose range is empty, so the result is an empty list and not
    // a crash.
    for (pugi::xml_node row : root.first_child().next_sibling().children("z:row")) {
        StoredRow r;
        for (pugi::xml_attribute a : row.attributes()) {
            r.names << QString::fromUtf8(a.name());
            r.values << QString::fromUtf8(a.value());
        }
        rows << r;
    }
    return rows;
}

// Installs a counting hook for as long as the object lives. The hook captures this, so the
// destructor has to empty it, or a later call would reach a counter that is gone. There is one
// slot, and a second counter would replace the first.
struct HookCounter {
    int calls = 0;
    HookCounter()
    {
        CreateProfileHook() = [this] { ++calls; };
    }
    ~HookCounter() { CreateProfileHook() = {}; }
};

} // namespace

// CalculateKUA fills the object, InsertProfile, UpdateProfile and DeleteProfile carry it to
// Profiles.xml, and GetProfile brings it back with its details. Where an operation must fail, the
// tests compare state() for the object and snapshot() for the folder before and after.
class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void calculateKua_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<qint32>("kua");
        QTest::addColumn<qint32>("year");
        // The gender of the set that is picked, which can differ from the gender given: \"m\"
        // takes the men's set, while empty text and \"X\" take the women's. The profile's own
        // GENDER keeps the text as it was typed.
        QTest::addColumn<QString>("setGender");
        QTest::addColumn<qint32>("success");
        QTest::addColumn<qint32>("development");
        QTest::addColumn<qint32>("animal");
        // Li Chun 1980 is 5 February: the day before belongs to 1979 (3 and 3).
        QTest::newRow("day before Li Chun")
            << s("2/4/1980") << s("M") << 3 << 1979 << s("M") << 9 << 3 << 8;
        QTest::newRow("Li Chun, man")
            << s("2/5/1980") << s("M") << 2 << 1980 << s("M") << 8 << 2 << 9;
        QTest::newRow("Li Chun, woman")
            << s("2/5/1980") << s("F") << 4 << 1980 << s("F") << 1 << 4 << 9;
        QTest::newRow("2009 man is 9")
            << s("6/1/2009") << s("M") << 9 << 2009 << s("M") << 3 << 9 << 2;
        QTest::newRow("2009 woman")
            << s("6/1/2009") << s("F") << 6 << 2009 << s("F") << 7 << 6 << 2;
        // A man of 5 takes the South-West set, a woman of 5 the North-East set.
        QTest::newRow("man of 5") << s("6/1/2013") << s("M") << 5 << 2013 << s("M") << 8 << 2 << 6;
        QTest::newRow("woman of 5")
            << s("6/1/2017") << s("F") << 5 << 2017 << s("F") << 2 << 8 << 10;
        QTest::newRow("lower-case m")
            << s("6/1/2013") << s("m") << 5 << 2013 << s("M") << 8 << 2 << 6;
        QTest::newRow("no gender")
            << s("6/1/2009") << QString() << 6 << 2009 << s("F") << 7 << 6 << 2;
        QTest::newRow("other text")
            << s("6/1/2009") << s("X") << 6 << 2009 << s("F") << 7 << 6 << 2;
        // The same results as for 2/5/1980: the form of the text does not change the date, though
        // BIRTHDATE keeps the text as given.
        QTest::newRow("ISO date") << s("1980-02-05") << s("M") << 2 << 1980 << s("M") << 8 << 2
                                  << 9;
    }

    void calculateKua()
    {
        QFETCH(QString, birth);
        QFETCH(QString, gender);
        QFETCH(qint32, kua);
        QFETCH(qint32, year);
        QFETCH(QString, setGender);
        QFETCH(qint32, success);
        QFETCH(qint32, development);
        QFETCH(qint32, animal);
        TestEnvironment env;
        ScriptedBoxes boxes;
        cProfile p;
        // CalculateKUA writes the error text when it fails. The preset word shows that success
        // leaves it alone, so callers must not read it after a true result.
        QString error = s("untouched");
        QVERIFY(p.CalculateKUA(error, birth, gender));
        QCOMPARE(error, s("untouched"));
        QCOMPARE(p.BIRTHDATE, birth);
        QCOMPARE(p.GENDER, gender);
        QCOMPARE(p.ADJBIRTHYEAR, year);
        QCOMPARE(p.KUANUMBER, kua);
        // A calculation changes the object and not the file, so the profile counts as unsaved.
        QVERIFY(p.IsDirty);
        QCOMPARE(p.oKUAYear->YearID, year);

        QCOMPARE(p.oDirection->KUA, kua);
        QCOMPARE(p.oDirection->DIRECTIONID, kua);
        QCOMPARE(p.oPersonalDirection->PERSONALDIRECTIONID, kua);
        QCOMPARE(p.oPersonalDirection->GENDER, setGender);
        QCOMPARE(p.oPersonalDirection->SUCCESSDIRECTIONID, success);
        QCOMPARE(p.oPersonalDirection->DEVELOPMENTDIRECTIONID, development);
        // These details are chosen through the columns of the direction row and not by the KUA
        // number itself, so their ids are compared with that row.
        QCOMPARE(p.oElement->ElementID, p.oDirection->ElementID);
        QCOMPARE(p.oColor->COLORID, p.oDirection->COLORID);
        QCOMPARE(p.oSymbol->SYMBOLID, p.oDirection->SYMBOLID);
        QCOMPARE(p.oTOD->TODID, p.oDirection->TODID);
        QCOMPARE(p.oTrigram->TRIGRAMID, p.oDirection->TRIGRAMID);
        QCOMPARE(p.oAnimal->AnimalID, animal);
        QCOMPARE(detailsFilled(p), 8);
        // A calculated profile has no id until InsertProfile gives it one.
        QCOMPARE(p.PROFILEID, 0);
        QCOMPARE(boxes.count(), 0);
    }

    void calculateKuaOfDate_data()
    {
        // These rows go to the overload that takes a typed date, with no text to read.
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<bool>("found");
        QTest::addColumn<qint32>("year");
        QTest::addColumn<qint32>("kua");
        QTest::newRow("the day before Li Chun") << QDate(1980, 2, 4) << s("M") << true << 1979 << 3;
        QTest::newRow("Li Chun itself, man") << QDate(1980, 2, 5) << s("M") << true << 1980 << 2;
        QTest::newRow("Li Chun itself, woman") << QDate(1980, 2, 5) << s("F") << true << 1980 << 4;
        // 1 January 2009 lies before Li Chun, so the year row is that of 2008, and with it the
        // number 5.
        QTest::newRow("New Year's Day") << QDate(2009, 1, 1) << s("F") << true << 2008 << 5;
        QTest::newRow("the last day of the year")
            << QDate(2009, 12, 31) << s("m") << true << 2009 << 9;
        // \"X\" is counted as a woman here too: 2013 gives 1, where a man gets 5.
        QTest::newRow("another gender text") << QDate(2013, 6, 1) << s("X") << true << 2013 << 1;
        // A year without a row starts on 4 February and has no KUA numbers.
        QTest::newRow("after the table") << QDate(2150, 6, 1) << s("F") << false << 2150 << 0;
        // January comes before the fallback start of 4 February, so 1899 - 1 = 1898.
        QTest::newRow("before the table, January")
            << QDate(1899, 1, 15) << s("M") << false << 1898 << 0;
    }

    void calculateKuaOfDate()
    {
        QFETCH(QDate, birth);
        QFETCH(QString, gender);
        QFETCH(bool, found);
        QFETCH(qint32, year);
        QFETCH(qint32, kua);
        TestEnvironment env;
        ScriptedBoxes boxes;
        cProfile p;
        QString error = s("untouched");
        QCOMPARE(p.CalculateKUA(error, birth, gender), found);
        QCOMPARE(error, found ? s("untouched") : s("Invalid Birthdate"));
        // The birth date, gender and solar year are set before the table is asked.
        QCOMPARE(p.BIRTHDATE, platform::shortDate(birth));
        QCOMPARE(p.BirthDate(), std::optional<QDate>(birth));
        QCOMPARE(p.GENDER, gender);
        QCOMPARE(p.ADJBIRTHYEAR, year);
        QCOMPARE(p.KUANUMBER, kua);
        // A failed calculation does not set the mark, even though it has already replaced the
        // date, the gender and the year.
        QCOMPARE(p.IsDirty, found);
        // Without a year row the details are not looked up, so there is nothing to compare.
        if (found) {
            QCOMPARE(p.oKUAYear->YearID, year);
            QCOMPARE(p.oDirection->KUA, kua);
        }
        QCOMPARE(boxes.count(), 0);
    }

    void invalidDateOfDate()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cProfile p;
        QString error;
        // An invalid date is refused before the fields are set. That differs from a year without a
        // row, where the date and the year are already taken when the calculation fails.
        QVERIFY(!p.CalculateKUA(error, QDate(), s("M")));
        QCOMPARE(error, s("Invalid Birthdate"));
        QCOMPARE(p.BIRTHDATE, QString());
        QCOMPARE(p.ADJBIRTHYEAR, 0);
        QCOMPARE(boxes.count(), 0);
    }

    void birthDateReadOnce()
    {
        // A date is read from text once, where it enters: the typed calculation reads only the
        // start of its KUA year row, a text birth date once more, and a save and reload read
        // the stored text once.
        TestEnvironment env;
        ScriptedBoxes boxes;
        cProfile p;
        QString error;
        // The counter keeps running, so each step is measured as the difference from a value taken
        // just before it.
        quint64 before = platform::parseCountForTesting();
        QVERIFY(p.CalculateKUA(error, QDate(1980, 6, 1), s("M")));
        QCOMPARE(platform::parseCountForTesting() - before, quint64(1)); // the row's start
        before = platform::parseCountForTesting();
        QVERIFY(p.CalculateKUA(error, s("6/1/1980"), s("M")));
        // Two readings: the text 6/1/1980 and the start in the row of 1980.
        QCOMPARE(platform::parseCountForTesting() - before, quint64(2));
        p.PROFILENAME = s("Pat");
        before = platform::parseCountForTesting();
        // An insert saves the row and then loads it again, which is why it reads dates at all.
        QVERIFY(p.InsertProfile());
        // The reload: the stored birth date, and the start of the KUA year row.
        QCOMPARE(platform::parseCountForTesting() - before, quint64(2));
        QCOMPARE(p.BIRTHDATE, s("6/1/1980"));
        QCOMPARE(p.BirthDate(), std::optional<QDate>(QDate(1980, 6, 1)));
        // The file holds the date in a form without a locale, while the profile shows the short
        // form 6/1/1980.
        QVERIFY(env.read(s("Profiles.xml")).contains("BIRTHDATE=\"1980-06-01T00:00:00\""));
        QCOMPARE(boxes.count(), 0);
    }

    void detailsOfOnePerson()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cProfile p;
        QString error;
        QVERIFY(p.CalculateKUA(error, s("6/1/1980"), s("M")));
        QCOMPARE(p.oDirection->DIRECTIONNAME, s("South-West"));
        QCOMPARE(p.oElement->ELEMENTNAME, s("Soil"));
        // The element carries a colour object of its own, fetched by the element's COLORID;
        // p.oColor below is the colour of the direction.
        QCOMPARE(p.oElement->oColor->COLORID, p.oElement->COLORID);
        QCOMPARE(p.oColor->COLORNAME, s("Black"));
        QCOMPARE(p.oSymbol->SYMBOLNAME, s("Earth"));
        QCOMPARE(p.oTOD->TODNAME, s("Afternoon"));
        QCOMPARE(p.oTrigram->TRIGRAMNAME, s("Kun (The Receptive)"));
        QCOMPARE(p.oAnimal->AnimalName, s("Monkey"));
        QCOMPARE(p.oPersonalDirection->GROUP, s("West"));
        QCOMPARE(p.oPersonalDirection->SUCCESSDIRECTION, s("North-East"));
    }

    void invalidBirthdate()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        cProfile p;
        QString error;
        QVERIFY(p.CalculateKUA(error, s("6/1/1980"), s("M")));
        // Cleared so that a failed calculation that set the mark would show in the comparison; it
        // is the last entry of state().
        p.IsDirty = false;
        const QStringList before = state(p);

        // Not a date: nothing changes.
        for (const QString& text : {s("not a date"), QString(), s("13/45/1980"), s("1980")}) {
            // Cleared in each pass, or the message of the pass before would satisfy the check.
            error.clear();
            QVERIFY(!p.CalculateKUA(error, text, s("F")));
            QCOMPARE(error, s("Invalid Birthdate"));
            QCOMPARE(state(p), before);
        }

        // A solar year without a row: the date, the gender and the year are already taken.
        error.clear();
        QVERIFY(!p.CalculateKUA(error, s("6/1/2150"), s("F")));
        QCOMPARE(error, s("Invalid Birthdate"));
        QCOMPARE(p.BIRTHDATE, s("6/1/2150"));
        QCOMPARE(p.GENDER, s("F"));
        QCOMPARE(p.ADJBIRTHYEAR, 2150);
        // Three entries may change: the birth date (2), the solar year (3) and the gender (4). The
        // KUA number, the details, the year row and the dirty mark still belong to the person of
        // 1980, so after this failure the object mixes two people and the caller must go by the
        // false result.
        QStringList expected = before;
        expected[2] = s("6/1/2150");
        expected[3] = s("2150");
        expected[4] = s("F");
        QCOMPARE(state(p), expected);

        // The first day of the table belongs to a year without a row.
        QVERIFY(!p.CalculateKUA(error, s("1/15/1899"), s("M")));
        // 15 January 1899 lies before Li Chun, so the solar year is 1898.
        QCOMPARE(p.ADJBIRTHYEAR, 1898);
        QCOMPARE(boxes.count(), 0);
    }

    // A KUA number that no direction carries: the details of the previous person stay.
    void detailsStopWhenNoDirectionMatches()
    {
        TestEnvironment env;
        // 12 lies outside the numbers 1 to 9 that the shipped directions carry, so the direction
        // look-up for a man of 1990 misses and the details that depend on it are not reached.
        env.write(s("KUAYears.xml"), recordFile({s("YEARID"), s("STARTDATE"), s("KUANUMBERMALE"),
                                                 s("KUANUMBERFEMALE"), s("ANIMALID")},
                                                {{{s("YEARID"), s("1980")},
                                                  {s("STARTDATE"), s("1980-02-05T00:00:00")},
                                                  {s("KUANUMBERMALE"), s("2")},
                                                  {s("KUANUMBERFEMALE"), s("4")},
                                                  {s("ANIMALID"), s("9")}},
                                                 {{s("YEARID"), s("1990")},
                                                  {s("STARTDATE"), s("1990-02-04T00:00:00")},
                                                  {s("KUANUMBERMALE"), s("12")},
                                                  {s("KUANUMBERFEMALE"), s("7")},
                                                  {s("ANIMALID"), s("7")}}}));
        ScriptedBoxes boxes;
        cProfile p;
        QString error;
        QVERIFY(p.CalculateKUA(error, s("6/1/1980"), s("M")));
        const QStringList before = state(p);
        // Still true: the year row gave a number, and details that cannot be found do not count as
        // a failed calculation.
        QVERIFY(p.CalculateKUA(error, s("6/1/1990"), s("M")));
        QCOMPARE(p.KUANUMBER, 12);
        QCOMPARE(p.oKUAYear->YearID, 1990);
        // mid(6, 8) takes entries 6 to 13. The KUA year row, which did change to 1990, is entry 14
        // and stays out of the comparison.
        QCOMPARE(state(p).mid(6, 8), before.mid(6, 8)); // direction .. animal
        QCOMPARE(boxes.count(), 0);
    }

    // The year row is missing (a typed KUA number, a birth date that gave year 0): the year and
    // the animal of the person loaded before do not carry over, whichever way the row is read.
    void missingYearRowClearsYearAndAnimal()
    {
        TestEnvironment env;
        // Both rows carry KUA number 4, so both lead to the same direction, and a leftover can
        // show in the year and the animal. Bob's empty date and year 0 match no year row.
        env.write(s("Profiles.xml"),
                  recordFile(kProfileColumns,
                             {profileRow("1", "Ann", "1978-06-01T00:00:00", "1978", "F", "4"),
                              profileRow("2", "Bob", "", "0", "M", "4")}));
        ScriptedBoxes boxes;
        cProfile p;
        QVERIFY(p.GetProfile(s("1")));
        QCOMPARE(p.oAnimal->AnimalName, s("Horse"));
        QCOMPARE(p.oKUAYear->YearID, 1978);

        QVERIFY(p.GetProfile(s("2")));
        // Year 0 has no row. The earlier row must be cleared explicitly, because a look-up class
        // keeps its fields when it misses.
        QCOMPARE(p.oKUAYear->YearID, 0);
        QCOMPARE(p.oKUAYear->AnimalID, 0);
        QCOMPARE(p.oAnimal->AnimalID, 0);
        QCOMPARE(p.oAnimal->AnimalName, QString());
        QCOMPARE(p.oDirection->KUA, 4); // the typed number's details still follow

        QVERIFY(p.GetProfile(s("1")));
        // Ann is loaded again so that the next step starts with a filled animal; otherwise an
        // empty one would prove nothing.
        QCOMPARE(p.oAnimal->AnimalName, s("Horse"));
        p.ADJBIRTHYEAR = 0;
        // The second way to a missing year: the loaded profile is saved with year 0, and the
        // update has to clear the animal just as loading another profile does.
        QVERIFY(p.UpdateProfile());
        QCOMPARE(p.oAnimal->AnimalName, QString());
        QCOMPARE(boxes.count(), 0);
    }

    // The stored birth date reads the same under every locale: saved under en_GB, read under
    // en_US it is still 7 January, and the next save keeps the year and the KUA number.
    void birthDateSurvivesAChangeOfLocale()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        // en_GB puts the day first, so 07/01/1980 is 7 January. That is before Li Chun and gives
        // solar year 1979; read with the month first it would be 1 July and 1980.
        QLocale::setDefault(QLocale(s("en_GB")));
        {
            // This object is gone before the locale changes, so the second profile can know the
            // date from the file alone.
            cProfile p;
            QString error;
            QVERIFY(p.CalculateKUA(error, s("07/01/1980"), s("F")));
            QCOMPARE(p.ADJBIRTHYEAR, 1979);
            p.PROFILENAME = s("Ann");
            QVERIFY(p.InsertProfile());
            QCOMPARE(p.BIRTHDATE, s("07/01/1980"));
        }
        // Index 0 is the only row saved, and index 2 is the BIRTHDATE column.
        QCOMPARE(storedRows(env.file(s("Profiles.xml"))).at(0).values.at(2),
                 s("1980-01-07T00:00:00"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        cProfile p;
        QVERIFY(p.GetProfile(s("1")));
        QCOMPARE(p.BIRTHDATE, s("1/7/1980"));
        QString error;
        // Calculating from the shown text is the critical step: had the file kept \"07/01/1980\",
        // en_US would read 1 July here and the year would jump from 1979 to 1980.
        QVERIFY(p.CalculateKUA(error, p.BIRTHDATE, p.GENDER));
        QCOMPARE(p.ADJBIRTHYEAR, 1979);
        QVERIFY(p.UpdateProfile());
        QCOMPARE(storedRows(env.file(s("Profiles.xml"))).at(0).values.at(2),
                 s("1980-01-07T00:00:00"));
        QCOMPARE(boxes.count(), 0);
    }

    void roundTripThroughProfiles()
    {
        TestEnvironment env;
        ScriptedBoxes boxes;
        {
            cProfile p;
            QString error;
            QVERIFY(p.CalculateKUA(error, s("2/5/1980"), s("F")));
            // The name holds the characters that need escaping in an XML attribute, so an escape
            // that is lost or applied twice shows both in the stored row and in the profile read
            // back.
            p.PROFILENAME = s("Ann & \"Bo\" <Lee>");
            QVERIFY(p.InsertProfile());
            // The insert hands its id back in the object: 1 when there was no row before.
            QCOMPARE(p.PROFILEID, 1);
            QVERIFY(!p.IsDirty);
            QCOMPARE(p.BIRTHDATE, s("2/5/1980"));
            QCOMPARE(p.KUANUMBER, 4);

            // The same object is used again. InsertProfile adds a second row from the new fields
            // and does not rewrite row 1, although PROFILEID is still 1 at this point.
            QVERIFY(p.CalculateKUA(error, s("6/1/2013"), s("M")));
            p.PROFILENAME = s("Carl");
            QVERIFY(p.InsertProfile());
            QCOMPARE(p.PROFILEID, 2);
            QCOMPARE(p.oDirection->DIRECTIONID, 5);
        }

        int columns = 0;
        QList<StoredRow> rows = storedRows(env.file(s("Profiles.xml")), &columns);
        // The saves must keep the schema as it was, one entry for each of the six columns.
        QCOMPARE(columns, 6);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].names, kProfileColumns);
        QCOMPARE(rows[0].values,
                 (QStringList{s("1"), s("Ann & \"Bo\" <Lee>"), s("1980-02-05T00:00:00"), s("1980"),
                              s("F"), s("4")}));
        QCOMPARE(rows[1].values, (QStringList{s("2"), s("Carl"), s("2013-06-01T00:00:00"),
                                              s("2013"), s("M"), s("5")}));

        // A new object reads the stored profile back with its details.
        cProfile q;
        QVERIFY(q.GetProfile(s("1")));
        QCOMPARE(q.PROFILEID, 1);
        QCOMPARE(q.PROFILENAME, s("Ann & \"Bo\" <Lee>"));
        QCOMPARE(q.BIRTHDATE, s("2/5/1980"));
        QCOMPARE(q.ADJBIRTHYEAR, 1980);
        QCOMPARE(q.GENDER, s("F"));
        QCOMPARE(q.KUANUMBER, 4);
        QCOMPARE(q.oDirection->DIRECTIONID, 4);
        QCOMPARE(q.oPersonalDirection->GENDER, s("F"));
        QCOMPARE(q.oAnimal->AnimalID, 9);
        QCOMPARE(detailsFilled(q), 8);
        QVERIFY(!q.IsDirty);

        // Update rewrites the row in place, never its id.
        q.PROFILENAME = s("Ann Lee");
        // Set by hand, not calculated: a man born in 1980 would have 2. The update stores the
        // fields as they stand and takes the details from the 7.
        q.KUANUMBER = 7;
        q.GENDER = s("M");
        q.IsDirty = true;
        QVERIFY(q.UpdateProfile());
        QVERIFY(!q.IsDirty);
        QCOMPARE(q.oDirection->DIRECTIONID, 7);
        QCOMPARE(q.oPersonalDirection->GENDER, s("M"));
        rows = storedRows(env.file(s("Profiles.xml")));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].values, (QStringList{s("1"), s("Ann Lee"), s("1980-02-05T00:00:00"),
                                              s("1980"), s("M"), s("7")}));
        // The other row must come through the rewrite unchanged.
        QCOMPARE(rows[1].values[1], s("Carl"));

        cProfile r;
        QVERIFY(r.GetProfile(s("1")));
        QCOMPARE(r.PROFILENAME, s("Ann Lee"));
        QCOMPARE(r.KUANUMBER, 7);

        // Delete removes the row; the fields still describe it.
        QVERIFY(q.DeleteProfile());
        QCOMPARE(q.PROFILENAME, s("Ann Lee"));
        rows = storedRows(env.file(s("Profiles.xml")), &columns);
        QCOMPARE(columns, 6);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].values[0], s("2"));
        QVERIFY(!q.GetProfile(s("1")));
        // The row is already gone, so the second delete finds nothing; it says so with false and
        // brings no box.
        QVERIFY(!q.DeleteProfile());

        // The next id follows the largest left.
        QVERIFY(q.InsertProfile());
        // The largest id left is 2, so the new one is 2 + 1 = 3, and the freed 1 is not handed out
        // again.
        QCOMPARE(q.PROFILEID, 3);
        QCOMPARE(storedRows(env.file(s("Profiles.xml"))).size(), 2);
        QCOMPARE(boxes.count(), 0);
    }

    void storedBirthDateShownAsShortDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date-time form") << s("en_US") << s("1975-08-14T00:00:00") << s("8/14/1975");
        QTest::newRow("short form") << s("en_US") << s("8/14/1975") << s("8/14/1975");
        // A two-digit year is completed to 1975 and shown with four digits.
        QTest::newRow("two-digit year") << s("en_US") << s("8/14/75") << s("8/14/1975");
        QTest::newRow("German") << s("de_DE") << s("1975-08-14T00:00:00") << s("14.08.1975");
        // Text that is no date is shown as it stands, so the user can see and correct it.
        QTest::newRow("not a date") << s("en_US") << s("Tuesday") << s("Tuesday");
        QTest::newRow("empty") << s("en_US") << QString() << QString();
    }

    void storedBirthDateShownAsShortDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        TestEnvironment env;
        // The locale has to be set before GetProfile, which is where the stored date is turned
        // into its short form.
        QLocale::setDefault(QLocale(locale));
        env.write(s("Profiles.xml"),
                  recordFile(kProfileColumns, {profileRow("5", "Eve", "", "1975", "M", "7")}));
        {
            // Set the birth date through the store so that any text survives as written.
            cXMLHandler x;
            QVERIFY(x.LoadDocument(env.file(s("Profiles.xml"))));
            // SetAttribute acts on the store's current row, which can only be Eve's here, since
            // the file holds no other.
            QVERIFY(x.SetAttribute(s("BIRTHDATE"), stored));
            // Without the save the text would stay in x, and GetProfile would read the empty date
            // from the file.
            QVERIFY(x.SaveDocument());
        }
        ScriptedBoxes boxes;
        cProfile p;
        QVERIFY(p.GetProfile(s("5")));
        QCOMPARE(p.BIRTHDATE, shown);
        // The year and the number come from their own stored columns and not from the date, so
        // they are the same for \"Tuesday\" and for an empty date.
        QCOMPARE(p.oKUAYear->YearID, 1975);
        QCOMPARE(p.oDirection->DIRECTIONID, 7);
        QCOMPARE(p.oAnimal->AnimalID, 4);
        QCOMPARE(boxes.count(), 0);
    }

    void getProfileWithoutId()
    {
        TestEnvironment env;
        env.write(
            s("Profiles.xml"),
            recordFile(kProfileColumns, {profileRow("5", "Eve", "8/14/1975", "1975", "F", "8")}));
        ScriptedBoxes boxes;
        HookCounter hook;
        cProfile p;
        // The object is still empty; the comparison below shows that starting a new profile
        // through the hook does not fill it.
        const QStringList before = state(p);
        // No last profile is stored yet, so the call goes to the hook and still returns true. A
        // true result does not prove that a profile was loaded.
        QVERIFY(p.GetProfile());
        QCOMPARE(hook.calls, 1);
        QVERIFY(p.GetProfile(QString()));
        QCOMPARE(hook.calls, 2);
        QCOMPARE(state(p), before);

        // The last profile used is taken from the settings.
        QVERIFY(
            clsRegistry().SaveSetting(HKEY_CURRENT_USER, StartUpKey(), s("LastProfile"), s("5")));
        QVERIFY(p.GetProfile());
        // Still 2: with a stored id the hook is not asked.
        QCOMPARE(hook.calls, 2);
        QCOMPARE(p.PROFILEID, 5);
        QCOMPARE(p.PROFILENAME, s("Eve"));

        // Without a hook, starting a new profile does nothing.
        CreateProfileHook() = {};
        // The emptied hook must be tested for before it is called, because calling an empty
        // std::function throws.
        p.CreateProfile();
        QCOMPARE(boxes.count(), 0);
    }

    void unknownIdChangesNothing()
    {
        TestEnvironment env;
        env.write(
            s("Profiles.xml"),
            recordFile(kProfileColumns, {profileRow("5", "Eve", "8/14/1975", "1975", "F", "8")}));
        ScriptedBoxes boxes;
        cProfile p;
        QVERIFY(p.GetProfile(s("5")));
        // Set by hand, so that a miss that cleared the mark would show in the comparison.
        p.IsDirty = true;
        const QStringList before = state(p);
        const auto files = snapshot(env);
        // \"05\" is the telling one: ids are compared as text, so it does not find the profile
        // stored as \"5\".
        for (const QString& id : {s("6"), s("05"), s("0"), s("Eve")})
            QVERIFY(!p.GetProfile(id));
        QCOMPARE(state(p), before);
        QCOMPARE(snapshot(env), files);
        QCOMPARE(boxes.count(), 0);
    }

    // A stored adjusted year or KUA number that cannot be read, or a KUA number outside 1 to 9
    // (a hand-edited file): one box naming the file, the profile and the field, and the profile
    // loaded with the readable fields and the others 0, as not worked out. No detail of the
    // person read before stays (it would be shown and advised as this one's); reading the same
    // row again at once repeats no box; nothing is written.
    void storedNumberNotReadable_data()
    {
        // The first two columns are the texts stored in the file; adjusted and number are what the
        // profile holds after loading, with 0 for a value that was not accepted.
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("kua");
        QTest::addColumn<int>("adjusted");
        QTest::addColumn<int>("number"); // the KUA number read
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Two kinds of message meet here. A value that is no whole number puts these two lines in
        // front and the class name in the title; a number that is readable but outside 1 to 9 has
        // neither.
        const QString mismatch = s("cProfile.Get Profile\r\n13-Type mismatch\r\n");
        const QString where = s("Profiles.xml, profile \"Eve\" (PROFILEID 5): ");
        const QString repair = s(". The profile is opened with these left empty: click "
                                 "Calculate, then Save, to put it right.");
        QTest::newRow("KUA number a word")
            << s("1975") << s("seven") << 1975 << 0 << s("cProfile.Get Profile")
            << mismatch + where + s("KUANUMBER \"seven\" is not a whole number") + repair;
        QTest::newRow("empty KUA number")
            << s("1975") << QString() << 1975 << 0 << s("cProfile.Get Profile")
            << mismatch + where + s("KUANUMBER \"\" is not a whole number") + repair;
        // Only the year is lost. The number 7 is readable, so the details that follow from it are
        // still looked up.
        QTest::newRow("adjusted year")
            << s("19 75") << s("7") << 0 << 7 << s("cProfile.Get Profile")
            << mismatch + where + s("ADJBIRTHYEAR \"19 75\" is not a whole number") + repair;
        // Two values of the same kind share one sentence, in the plural and joined by a comma.
        QTest::newRow("both") << s("xx") << s("abc") << 0 << 0 << s("cProfile.Get Profile")
                              << mismatch + where +
                                     s("ADJBIRTHYEAR \"xx\", KUANUMBER \"abc\" are not whole "
                                       "numbers") +
                                     repair;
        QTest::newRow("KUA number 12")
            << s("1975") << s("12") << 1975 << 0 << s("Get Profile")
            << where + s("KUANUMBER \"12\" is not a KUA number from 1 to 9") + repair;
        QTest::newRow("KUA number -3")
            << s("1975") << s("-3") << 1975 << 0 << s("Get Profile")
            << where + s("KUANUMBER \"-3\" is not a KUA number from 1 to 9") + repair;
        // Both kinds in one box: the sentences are joined by a semicolon, and the unreadable year
        // decides the title and the lines in front.
        QTest::newRow("year unreadable and KUA number 10")
            << s("x") << s("10") << 0 << 0 << s("cProfile.Get Profile")
            << mismatch + where + s("ADJBIRTHYEAR \"x\" is not a whole number; ") +
                   s("KUANUMBER \"10\" is not a KUA number from 1 to 9") + repair;
    }

    void storedNumberNotReadable()
    {
        QFETCH(QString, year);
        QFETCH(QString, kua);
        QFETCH(int, adjusted);
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, text);
        TestEnvironment env;
        FixtureRow row = profileRow("5", "Eve", "8/14/1975", "", "F", "");
        // Positions 3 and 5 are the adjusted year and the KUA number in kProfileColumns.
        row[3].second = year;
        row[5].second = kua;
        env.write(s("Profiles.xml"), recordFile(kProfileColumns, {row}));
        ScriptedBoxes boxes;
        cProfile p;
        QString error;
        // Fills all the details with another person first, so that something left over from him
        // would show after Eve is loaded.
        QVERIFY(p.CalculateKUA(error, s("6/1/2009"), s("M")));
        QCOMPARE(detailsFilled(p), 8);
        const auto files = snapshot(env);
        boxes.answer(platform::vbOK);
        // Loading succeeds in spite of the bad value; the box is the sign that something was left
        // out.
        QVERIFY(p.GetProfile(s("5")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, title);
        QCOMPARE(boxes.last().text, text);
        QCOMPARE(p.PROFILEID, 5);
        QCOMPARE(p.PROFILENAME, s("Eve"));
        QCOMPARE(p.BirthDate(), std::optional<QDate>(QDate(1975, 8, 14)));
        QCOMPARE(p.GENDER, s("F"));
        QCOMPARE(p.ADJBIRTHYEAR, adjusted);
        QCOMPARE(p.KUANUMBER, number);
        // Without a KUA number there must be no details at all. When only the year is bad, the
        // direction still follows from the number.
        if (number == 0)
            QCOMPARE(detailsFilled(p), 0);
        else
            QCOMPARE(p.oDirection->KUA, number);
        // A 0 put in place of an unreadable value is not a change made by the user, so the profile
        // does not ask to be saved.
        QVERIFY(!p.IsDirty);
        // The second read of the same row must stay silent: one answer was queued, and the count
        // has to remain 1.
        QVERIFY(p.GetProfile(s("5")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(snapshot(env), files);
    }

    // The largest id cannot be read: the store's error box, and nothing is written (an id of 0
    // would be written otherwise).
    void insertRefusedWhenLargestIdUnreadable_data()
    {
        QTest::addColumn<QString>("firstId");
        QTest::newRow("not a number") << s("abc");
        QTest::newRow("empty") << QString();
    }

    void insertRefusedWhenLargestIdUnreadable()
    {
        QFETCH(QString, firstId);
        TestEnvironment env;
        FixtureRow row = profileRow("", "Eve", "8/14/1975", "1975", "F", "8");
        // The id is put in as a QString, because profileRow takes C strings.
        row[0].second = firstId;
        // The second row has a readable id of 4. A maximum that skipped the bad id would be 4 and
        // lead to a new id of 5; the test asks for a refusal instead.
        env.write(s("Profiles.xml"),
                  recordFile(kProfileColumns,
                             {row, profileRow("4", "Fay", "1/1/1990", "1989", "F", "7")}));
        ScriptedBoxes boxes;
        cProfile p;
        // An unreadable id in one row does not stop another profile from being loaded.
        QVERIFY(p.GetProfile(s("4")));
        const QStringList before = state(p);
        const auto files = snapshot(env);
        boxes.answer(platform::vbOK);
        QVERIFY(!p.InsertProfile());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, s("cXMLHandler.Get Max"));
        QCOMPARE(state(p), before);
        QCOMPARE(snapshot(env), files);
        // The store in memory must still hold two rows as well, or a later save would write the
        // refused one.
        QCOMPARE(p.oXMLProfiles->RecordCount, 2);
    }

    // The writers act on the row the reader found: "07" (Ann) and "7" (Bob) are two people, and
    // an id stored as " 7 " is still Ann's row.
    void writersActOnTheRowTheReaderFound_data()
    {
        QTest::addColumn<QString>("annId");
        QTest::addColumn<bool>("bobFirst");
        QTest::newRow("leading zero") << s("07") << false;
        // With Bob in front, a search that compared ids as numbers would stop at his \"7\" before
        // it reached \"07\".
        QTest::newRow("leading zero after its twin") << s("07") << true;
        QTest::newRow("blanks") << s(" 7 ") << false;
        // Taken as a whole number, 7.25 would round to 7, which is Bob's id.
        QTest::newRow("fraction") << s("7.25") << false;
    }

    void writersActOnTheRowTheReaderFound()
    {
        QFETCH(QString, annId);
        QFETCH(bool, bobFirst);
        TestEnvironment env;
        FixtureRow ann = profileRow("", "Ann", "8/14/1975", "1975", "F", "8");
        ann[0].second = annId;
        const FixtureRow bob = profileRow("7", "Bob", "1/1/1990", "1989", "M", "2");
        env.write(s("Profiles.xml"),
                  recordFile(kProfileColumns,
                             bobFirst ? QList<FixtureRow>{bob, ann} : QList<FixtureRow>{ann, bob}));
        ScriptedBoxes boxes;
        cProfile p;
        QVERIFY(p.GetProfile(annId));
        QCOMPARE(p.PROFILENAME, s("Ann"));
        p.PROFILENAME = s("Ann Marie");
        // PROFILEID is a whole number, in which \"07\" and \"7\" look alike, so the update cannot
        // find its row by that field. It has to act on the row that GetProfile found.
        QVERIFY(p.UpdateProfile());
        QStringList names;
        for (const StoredRow& r : storedRows(env.file(s("Profiles.xml"))))
            names << r.values.at(1);
        // The order of the file is kept: the update changes the row where it stands.
        const QStringList expected = bobFirst ? QStringList{s("Bob"), s("Ann Marie")}
                                              : QStringList{s("Ann Marie"), s("Bob")};
        QCOMPARE(names, expected);
        // The update must leave the object on Ann's row, or this delete would remove Bob.
        QVERIFY(p.DeleteProfile());
        names.clear();
        for (const StoredRow& r : storedRows(env.file(s("Profiles.xml"))))
            names << r.values.at(1);
        QCOMPARE(names, QStringList{s("Bob")});
        QCOMPARE(boxes.count(), 0);
    }

    // Two profile objects (the pane's and a report window's): a save of one does not undo the
    // other's, and an update of a profile deleted through the other is refused with a box.
    void copiesDoNotUndoEachOther()
    {
        TestEnvironment env;
        env.write(
            s("Profiles.xml"),
            recordFile(kProfileColumns, {profileRow("5", "Eve", "8/14/1975", "1975", "F", "8"),
                                         profileRow("6", "Fay", "1/1/1990", "1989", "F", "7")}));
        ScriptedBoxes boxes;
        cProfile pane;
        cProfile other;
        QVERIFY(pane.GetProfile(s("5")));
        QVERIFY(other.GetProfile(s("6")));
        pane.PROFILENAME = s("Eve Renamed");
        // The other object read the file before this save, so what it holds in memory can still
        // have the old name.
        QVERIFY(pane.UpdateProfile());
        QVERIFY(other.InsertProfile());
        // The insert copies Fay under a new id: the largest is 6, so she gets 7. Written from
        // stale data, the save would also turn \"Eve Renamed\" back into \"Eve\", which the list
        // below rules out.
        QCOMPARE(other.PROFILEID, 7);
        QStringList names;
        for (const StoredRow& r : storedRows(env.file(s("Profiles.xml"))))
            names << r.values.at(1);
        const QStringList expected = {s("Eve Renamed"), s("Fay"), s("Fay")};
        QCOMPARE(names, expected);
        QVERIFY(other.GetProfile(s("5")));
        QVERIFY(other.DeleteProfile());
        // Taken after the delete, so the comparison at the end shows that the refused update did
        // not bring profile 5 back.
        const QByteArray after = env.read(s("Profiles.xml"));
        boxes.answer(platform::vbOK);
        // The pane still holds profile 5 as loaded, but its row is no longer in the file. The
        // update must notice that and not add the row again.
        QVERIFY(!pane.UpdateProfile());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, s("Update Profile"));
        QCOMPARE(env.read(s("Profiles.xml")), after);
    }

    // A save that fails is no success: the store's error box and false.
    void failedSave_data()
    {
        // The three writers are passed as functions, so one test body checks that they fail in the
        // same way.
        QTest::addColumn<std::function<bool(cProfile&)>>("operation");
        QTest::newRow("insert") << std::function<bool(cProfile&)>(
            [](cProfile& p) { return p.InsertProfile(); });
        QTest::newRow("update") << std::function<bool(cProfile&)>([](cProfile& p) {
            // The new name gives the update something that differs from the stored row.
            p.PROFILENAME = s("Renamed");
            return p.UpdateProfile();
        });
        QTest::newRow("delete") << std::function<bool(cProfile&)>(
            [](cProfile& p) { return p.DeleteProfile(); });
    }

    void failedSave()
    {
        QFETCH(std::function<bool(cProfile&)>, operation);
        TestEnvironment env;
        env.write(
            s("Profiles.xml"),
            recordFile(kProfileColumns, {profileRow("5", "Eve", "8/14/1975", "1975", "F", "8")}));
        ScriptedBoxes boxes;
        cProfile p;
        QVERIFY(p.GetProfile(s("5")));
        p.IsDirty = true;
        // A folder in the file's place cannot be written over.
        QVERIFY(QFile::remove(env.file(s("Profiles.xml"))));
        // The file has to be removed first, because a folder cannot be made under a name that is
        // taken.
        QVERIFY(QDir(env.folder()).mkdir(s("Profiles.xml")));
        boxes.answer(platform::vbOK);
        boxes.answer(platform::vbOK);
        QVERIFY(!operation(p));
        // The save's box, then the file read again, which a folder cannot be.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.shown().first().title, s("cXMLHandler.Save Document"));
        QCOMPARE(boxes.last().title, s("cXMLHandler.Load Document"));
        QCOMPARE(p.PROFILEID, 5);
        // The failed save keeps the id and the dirty mark, even for an insert, so the changes
        // still count as unsaved and can be saved again.
        QVERIFY(p.IsDirty);
    }

    // A reference file that is missing or broken: silent while the profile is created, then the
    // record store's box where the file is first used; the lookups stop there.
    void brokenReferenceFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("broken"); // else missing
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("result");
        // The number of details filled before the look-ups stop, in the order used by
        // detailsFilled: with no elements it is 2, for the direction and the personal directions.
        QTest::addColumn<int>("filled");
        // One box names the file; the look-ups that then fail on it add none.
        const QString find = s("cXMLHandler.Load Document");
        QTest::newRow("no KUA years")
            << s("KUAYears.xml") << false << QStringList{find} << false << 0;
        QTest::newRow("broken KUA years")
            << s("KUAYears.xml") << true << QStringList{find} << false << 0;
        // From here on the result is true: the KUA year table alone is needed for the number, and
        // the other files cost details but not the calculation.
        QTest::newRow("no directions")
            << s("Directions.xml") << false << QStringList{find} << true << 0;
        QTest::newRow("broken personal directions")
            << s("PersonalDirections.xml") << true << QStringList{find} << true << 1;
        QTest::newRow("no elements")
            << s("Elements.xml") << false << QStringList{find} << true << 2;
        // 3 and not 2: the element's own fields are filled before its colour is looked up, so the
        // element still counts. The element and the profile both need colours, yet the file is
        // reported once.
        QTest::newRow("no colours") << s("Colors.xml") << false << QStringList{find} << true << 3;
        QTest::newRow("no symbols") << s("Symbols.xml") << false << QStringList{find} << true << 4;
        QTest::newRow("no times of day")
            << s("TimeOfDay.xml") << false << QStringList{find} << true << 5;
        QTest::newRow("no trigrams") << s("Trigrams.xml") << true << QStringList{find} << true << 6;
        QTest::newRow("no animals") << s("Animals.xml") << false << QStringList{find} << true << 7;
    }

    void brokenReferenceFile()
    {
        QFETCH(QString, file);
        QFETCH(bool, broken);
        // The titles expected, not the boxes themselves; the ScriptedBoxes object is therefore
        // called shown in this test.
        QFETCH(QStringList, boxes);
        QFETCH(bool, result);
        QFETCH(int, filled);
        TestEnvironment env;
        if (broken)
            env.write(file, "<xml><s:Schema/><rs:data><z:row");
        else
            QVERIFY(QFile::remove(env.file(file)));
        // Taken after the file is removed or damaged, so it shows that the calculation neither
        // repairs nor recreates it.
        const auto files = snapshot(env);
        ScriptedBoxes shown;
        for (int i = 0; i < boxes.size(); ++i)
            shown.answer(platform::vbOK);
        cProfile p;
        QString error;
        // When the year table cannot be read, the error text is that of the box from after its
        // first hyphen, so the caller can show the same reason.
        QCOMPARE(p.CalculateKUA(error, s("6/1/1980"), s("M")), result);
        QStringList titles;
        for (const ShownBox& b : shown.shown())
            titles << b.title;
        // Comparing the lists checks the number and the order of the boxes along with their
        // titles.
        QCOMPARE(titles, boxes);
        QCOMPARE(detailsFilled(p), filled);
        // Without the table the date is not called invalid: the error names the file.
        if (!result)
            QCOMPARE(error, shown.shown().first().text.section(QLatin1Char('-'), 1));
        else
            QCOMPARE(p.KUANUMBER, 2);
        QCOMPARE(snapshot(env), files);
    }

    // A KUA year table put right after it could not be read counts at the next Calculate,
    // without a new box.
    void kuaYearsReadAgainOnceWhole()
    {
        TestEnvironment env;
        QVERIFY(QFile::remove(env.file(s("KUAYears.xml"))));
        ScriptedBoxes boxes;
        boxes.answer(platform::vbOK);
        cProfile p;
        QString error;
        QVERIFY(!p.CalculateKUA(error, s("6/1/1980"), s("M")));
        // The message gives the full path, so the user can see which folder was searched.
        QVERIFY(error.contains(env.file(s("KUAYears.xml"))));
        // The second try fails too, but the file has already been reported and brings no second
        // box.
        QVERIFY(!p.CalculateKUA(error, s("6/1/1980"), s("M")));
        QCOMPARE(boxes.count(), 1);
        // The file is put back while p lives: the same object has to notice it, without being made
        // anew.
        env.copyShipped(s("KUAYears.xml"));
        // Success does not touch the error text, so the old message has to be cleared for the
        // check below.
        error.clear();
        QVERIFY(p.CalculateKUA(error, s("6/1/1980"), s("M")));
        QCOMPARE(p.KUANUMBER, 2);
        QCOMPARE(error, QString());
        QCOMPARE(boxes.count(), 1);
    }

    // A missing Profiles.xml is said once and starts empty; the first save makes it again.
    void missingProfilesFile()
    {
        TestEnvironment env;
        QVERIFY(QFile::remove(env.file(s("Profiles.xml"))));
        ScriptedBoxes boxes;
        boxes.answer(platform::vbOK);
        cProfile p;
        // Starting with no profiles is a valid state, so loading returns true.
        QVERIFY(p.LoadProfiles());
        QCOMPARE(boxes.count(), 1);
        // The box is a notice and not the critical error that a missing reference file brings.
        QCOMPARE(boxes.last().style, platform::vbInformation + platform::vbOKOnly);
        QVERIFY(boxes.last().text.contains(s("Profiles.xml")));
        // The store is empty but usable: the look-up is a plain miss and adds no box.
        QVERIFY(!p.GetProfile(s("1")));
        QString error;
        QVERIFY(p.CalculateKUA(error, s("6/1/1980"), s("M")));
        p.PROFILENAME = s("Ann");
        QVERIFY(p.InsertProfile());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(p.PROFILEID, 1);
        QVERIFY(QFile::exists(env.file(s("Profiles.xml"))));
        // A second object has to read the file from disk, which shows that the new file is whole
        // and not just present.
        cProfile again;
        QVERIFY(again.GetProfile(s("1")));
        QCOMPARE(again.PROFILENAME, s("Ann"));
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
