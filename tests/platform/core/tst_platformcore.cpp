/*
 * Checks the conversions between text and numbers, booleans or dates, the calendar arithmetic, and
 * a settings tree kept in a file. Most conversion tests are table driven: a function ending in
 * _data fills the rows, and Qt Test runs the function of the same name once per row. The tests
 * share process-wide state, namely the default QLocale, the pinned current day and the file of the
 * settings store. Tests that change one of these set it back at their end, because later tests
 * read it too.
 */
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/VbError.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class tst_PlatformCore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot before the first test. Fixing the default locale makes rows such as
    // "2/3/1985" mean February 3 on a machine of any region.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void wholeNumbers_data();
    void wholeNumbers();
    void badNumbers_data();
    void badNumbers();
    void decimalMarkRoundTrip_data();
    void decimalMarkRoundTrip();
    void booleans();

    void dateForms_data();
    void dateForms();
    void datesInTheLocalesOrder_data();
    void datesInTheLocalesOrder();
    void shortDateRoundTrip_data();
    void shortDateRoundTrip();
    void calendarSteps();

    void settingsStore();
};

void tst_PlatformCore::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("blanks") << " 7 " << 7;
    QTest::newRow("negative") << "-3" << -3;
    // A half goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2. This row catches a
    // switch to ordinary rounding, which would give 3; for 3.5 and 1.5 both rules agree.
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("one and a half") << "1.5" << 2;
    QTest::newRow("9.4") << "9.4" << 9;
    QTest::newRow("leading zero") << "012" << 12;
    // The largest 32-bit signed value still converts; one more is the overflow row in
    // badNumbers_data.
    QTest::newRow("max") << "2147483647" << 2147483647;
}

void tst_PlatformCore::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(toLong(text), expected);
}

void tst_PlatformCore::badNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::newRow("empty") << "" << int(ErrTypeMismatch);
    QTest::newRow("word") << "abc" << int(ErrTypeMismatch);
    QTest::newRow("trailing junk") << "12x" << int(ErrTypeMismatch);
    QTest::newRow("two marks") << "1.2.3" << int(ErrTypeMismatch);
    // Well-formed text that is out of range is an overflow, not a type mismatch. Here the value is
    // one past the 32-bit maximum.
    QTest::newRow("too large") << "2147483648" << int(ErrOverflow);
    // This exceeds even a double, whose limit is near 1.8e308, so a failed conversion to double
    // must not simply be reported as a type mismatch.
    QTest::newRow("huge exponent") << "1e400" << int(ErrOverflow);
    // Qt's own text-to-double conversion accepts this word, so toLong has to turn it down
    // separately.
    QTest::newRow("nan word") << "nan" << int(ErrTypeMismatch);
}

void tst_PlatformCore::badNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    try {
        toLong(text);
        // Reached only if toLong returns normally. QFAIL records the failure and returns; it
        // throws nothing, so the handler below is not entered.
        QFAIL("no error raised");
    } catch (const VbError& e) {
        QCOMPARE(e.number(), error);
        QCOMPARE(e.description(), errorDescription(error));
    }
}

void tst_PlatformCore::decimalMarkRoundTrip_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("point") << "." << 12.5 << "12.5";
    QTest::newRow("comma") << "," << 12.5 << "12,5";
    // A whole value is written without a mark or trailing zeros, even when a mark is given.
    QTest::newRow("whole") << "," << 144.0 << "144";
    QTest::newRow("negative") << "." << -0.25 << "-0.25";
}

void tst_PlatformCore::decimalMarkRoundTrip()
{
    QFETCH(QString, mark);
    QFETCH(double, value);
    QFETCH(QString, text);
    // All three functions get the same mark, so the text one writes must be readable by the
    // others. With a comma, 12.5 becomes "12,5" and must come back as 12.5.
    QCOMPARE(generalNumber(value, mark), text);
    QCOMPARE(toDouble(text, mark), value);
    QVERIFY(isNumeric(text, mark));
}

void tst_PlatformCore::booleans()
{
    QVERIFY(toBool(QStringLiteral("True")));
    QVERIFY(toBool(QStringLiteral("tRUE")));
    QVERIFY(!toBool(QStringLiteral("false")));
    // Numeric text is accepted beside the two words: 0 is false and -1 is true. Text that is
    // neither raises VbError, as the last check shows.
    QVERIFY(!toBool(QStringLiteral("0")));
    QVERIFY(toBool(QStringLiteral("-1")));
    QVERIFY_THROWS_EXCEPTION(VbError, toBool(QStringLiteral("maybe")));
}

void tst_PlatformCore::dateForms_data()
{
    QTest::addColumn<QString>("text");
    // An invalid QDate in this column means that parseDate must return no value.
    QTest::addColumn<QDate>("expected");
    QTest::newRow("ado date-time, T replaced") << "1970-02-04 00:00:00" << QDate(1970, 2, 4);
    QTest::newRow("ado date-time, another time") << "1970-02-04 13:05:09" << QDate(1970, 2, 4);
    // The shape is right, but February 1985 has 28 days. The text must be refused, not rolled over
    // into March.
    QTest::newRow("ado date-time, impossible day") << "1985-02-30 00:00:00" << QDate();
    QTest::newRow("iso") << "2009-12-31" << QDate(2009, 12, 31);
    QTest::newRow("iso with blanks") << " 2009-12-31 " << QDate(2009, 12, 31);
    QTest::newRow("iso, impossible day") << "2009-02-29" << QDate();
    QTest::newRow("iso shape, letters") << "abcd-02-03" << QDate();
    QTest::newRow("short us") << "2/3/1985" << QDate(1985, 2, 3);
    QTest::newRow("two-digit 05") << "2/3/05" << QDate(2005, 2, 3);
    // Two-digit years split between 29 and 30: 29 is read as 2029, 30 as 1930.
    QTest::newRow("two-digit 29") << "2/3/29" << QDate(2029, 2, 3);
    QTest::newRow("two-digit 30") << "2/3/30" << QDate(1930, 2, 3);
    QTest::newRow("medium") << "18-Dec-2026" << QDate(2026, 12, 18);
    QTest::newRow("long words") << "February 4, 1999" << QDate(1999, 2, 4);
    QTest::newRow("with am/pm time") << "2/3/1985 12:00:00 AM" << QDate(1985, 2, 3);
    QTest::newRow("not a date") << "hello" << QDate();
    QTest::newRow("impossible day") << "2/30/1985" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void tst_PlatformCore::dateForms()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const auto d = parseDate(text);
    // Once this passes, d holds a value exactly when a date is expected, so the guarded
    // dereference below skips no row that should have parsed.
    QCOMPARE(d.has_value(), expected.isValid());
    if (d)
        QCOMPARE(*d, expected);
}

void tst_PlatformCore::datesInTheLocalesOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    const QDate jan7(1980, 1, 7);
    const QDate feb4(1980, 2, 4);
    QTest::newRow("en_US unpadded") << "en_US"
                                    << "1/7/1980" << jan7;
    QTest::newRow("en_US padded") << "en_US"
                                  << "01/07/1980" << jan7;
    QTest::newRow("en_US two-digit year") << "en_US"
                                          << "2/4/80" << feb4;
    // Day and month are both 12 or less, so a month-first reading would also succeed and give July
    // 1. Only the locale's order makes this January 7.
    QTest::newRow("en_GB unpadded") << "en_GB"
                                    << "7/1/1980" << jan7;
    QTest::newRow("en_GB across Li Chun") << "en_GB"
                                          << "4/2/1980" << feb4;
    QTest::newRow("en_GB padded") << "en_GB"
                                  << "07/01/1980" << jan7;
    QTest::newRow("en_GB two-digit year") << "en_GB"
                                          << "7/1/80" << jan7;
    // Read day first, this asks for month 13. A fallback to month first would wrongly yield
    // January 13.
    QTest::newRow("en_GB no 13th month") << "en_GB"
                                         << "1/13/1980" << QDate();
    QTest::newRow("fr_FR unpadded") << "fr_FR"
                                    << "7/1/1980" << jan7;
    QTest::newRow("fr_FR padded") << "fr_FR"
                                  << "07/01/1980" << jan7;
    QTest::newRow("fr_FR two-digit year") << "fr_FR"
                                          << "04/02/80" << feb4;
    QTest::newRow("de_DE unpadded") << "de_DE"
                                    << "7.1.1980" << jan7;
    QTest::newRow("de_DE padded") << "de_DE"
                                  << "07.01.1980" << jan7;
    QTest::newRow("de_DE two-digit year") << "de_DE"
                                          << "07.01.80" << jan7;
    // The month name is German, so it has to be matched against the names of the current locale,
    // not English ones.
    QTest::newRow("de_DE long without weekday") << "de_DE"
                                                << "7. Januar 1980" << jan7;
    QTest::newRow("de_DE iso") << "de_DE"
                               << "1980-01-07" << jan7;
}

// Every form the locale writes, padded or not, reads back in the locale's own order of day and
// month; the month-first reading is no fallback in a day-first locale.
void tst_PlatformCore::datesInTheLocalesOrder()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QLocale::setDefault(QLocale(locale));
    const auto d = parseDate(text);
    // A default-constructed QLocale takes the default in force at that moment, so it must be
    // created after setDefault.
    const QLocale loc;
    const QDate jan7(1980, 1, 7);
    // What the locale itself writes reads back.
    const QStringList written = {loc.toString(jan7, QLocale::ShortFormat),
                                 loc.toString(jan7, QLocale::LongFormat), shortDate(jan7),
                                 mediumDate(jan7)};
    // QCOMPARE leaves the function on failure, so the US locale is restored before the comparison.
    // The row's locale is then set again, because parseDate must read the written forms under it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(d.value_or(QDate()), expected);
    QLocale::setDefault(QLocale(locale));
    for (const QString& s : written)
        QVERIFY2(parseDate(s).value_or(QDate()) == jan7, qPrintable(s));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_PlatformCore::shortDateRoundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("ja_JP") << "ja_JP";
}

void tst_PlatformCore::shortDateRoundTrip()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // January 2 would read as February 1 if the order were swapped, and the other two dates lie
    // outside the 1930 to 2029 range that two-digit years reach.
    for (const QDate d : {QDate(2005, 1, 2), QDate(1899, 12, 31), QDate(2100, 2, 28)}) {
        const QString s = shortDate(d);
        // The short form must carry the full year: two digits could not tell 1899 from 1999, and
        // the round trip below would fail.
        QVERIFY2(s.contains(QString::number(d.year())), qPrintable(s));
        QCOMPARE(parseDate(s).value_or(QDate()), d);
        QCOMPARE(parseDate(mediumDate(d)).value_or(QDate()), d);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_PlatformCore::calendarSteps()
{
    // February has no 31st, so the day is cut to the month's last: 28 in 2025 and 29 in the leap
    // year 2024. Adding a year to February 29 follows the same rule.
    QCOMPARE(addMonths(QDate(2025, 1, 31), 1), QDate(2025, 2, 28));
    QCOMPARE(addMonths(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    QCOMPARE(addYears(QDate(2024, 2, 29), 1), QDate(2025, 2, 28));
    // Days count from Sunday as 1 to Saturday as 7. QDate::dayOfWeek counts from Monday, so its
    // result cannot be used unchanged.
    QCOMPARE(weekday(QDate(2026, 12, 20)), 1); // a Sunday
    QCOMPARE(weekday(QDate(2026, 12, 19)), 7); // a Saturday
    // The result is signed, second date minus first, so an earlier second date gives a negative
    // count.
    QCOMPARE(daysBetween(QDate(2026, 2, 4), QDate(2026, 2, 3)), qint64(-1));
    setTodayForTesting(QDate(2001, 5, 6));
    QCOMPARE(today(), QDate(2001, 5, 6));
    // An invalid date removes the pin, after which today() follows the system clock again.
    setTodayForTesting(QDate());
    QCOMPARE(today(), QDate::currentDate());
}

void tst_PlatformCore::settingsStore()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.json"));
    // The file must be redirected before the first read or write, so that the test starts from an
    // empty tree in its own folder.
    SettingsStore::setFileForTesting(file);
    auto& s = SettingsStore::instance();
    const quint32 hkcu = 0x80000001u;
    const QString key = QStringLiteral("SOFTWARE\\Zelvo! Software\\App\\StartUp");
    QVERIFY(!s.value(hkcu, key, QStringLiteral("LastProfile")));
    QVERIFY(s.setValue(hkcu, key, QStringLiteral("LastProfile"), QString()));
    // The optional tells a stored value from a missing one; its text does not. Before the write
    // the same lookup gave no value at all.
    QCOMPARE(s.value(hkcu, key, QStringLiteral("LastProfile")), std::optional<QString>(QString()));
    // Key paths and value names ignore case, so this overwrites the entry made above instead of
    // adding a second one. The count of 1 below proves it.
    QVERIFY(s.setValue(hkcu, key.toUpper(), QStringLiteral("lastprofile"), QStringLiteral("12")));
    QCOMPARE(*s.value(hkcu, key, QStringLiteral("LastProfile")), QStringLiteral("12"));
    QCOMPARE(s.values(hkcu, key).size(), 1);

    s.reload(); // read back from the file
    QCOMPARE(*s.value(hkcu, key.toLower(), QStringLiteral("LASTPROFILE")), QStringLiteral("12"));
    // Only the direct child is listed, without its path. It keeps the spelling of the first write,
    // although a later write used upper case.
    QCOMPARE(s.subKeys(hkcu, QStringLiteral("SOFTWARE\\Zelvo! Software")),
             QStringList{QStringLiteral("App")});
    QVERIFY(s.deleteValue(hkcu, key, QStringLiteral("LastProfile")));
    QVERIFY(!s.value(hkcu, key, QStringLiteral("LastProfile")));
    // The parent path and the name of the child to delete are passed separately, and the child's
    // name also ignores case.
    QVERIFY(s.deleteKey(hkcu, QStringLiteral("SOFTWARE\\Zelvo! Software\\App"),
                        QStringLiteral("startup")));
    QVERIFY(!s.keyExists(hkcu, key));

    // A folder in place of the file: the write fails, the tree in memory is unchanged.
    SettingsStore::setFileForTesting(dir.path());
    // A failed write is reported by the return value, not by an exception, and the new value must
    // not stay visible in memory.
    QVERIFY(!s.setValue(hkcu, key, QStringLiteral("X"), QStringLiteral("1")));
    QVERIFY(!s.value(hkcu, key, QStringLiteral("X")));
    // Ends the use of the temporary folder before dir deletes it on leaving the function.
    SettingsStore::setFileForTesting(QString());
}

// This main creates no GUI application, so the tests run without a display. The moc output is
// included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_PlatformCore)
#include "tst_platformcore.moc"
