// A room's size between the feet and inches on screen and the inches stored, without widgets.

#include "TestEnvironment.h"
#include "home/RoomSizes.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

// Covers both directions of the conversion: shown checks stored inches turned into two texts, read
// checks two typed texts turned into inches or into the fault that names the wrong field.
class TestRoomSizes : public QObject
{
    Q_OBJECT
private slots:
    void shown_data();
    void shown();
    void read_data();
    void read();
};

void TestRoomSizes::shown_data()
{
    QTest::addColumn<float>("inches");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("rest");
    QTest::newRow("whole feet") << 120.0f << "10"
                                << "0";
    // 134 = 11 * 12 + 2.
    QTest::newRow("feet and inches") << 134.0f << "11"
                                     << "2";
    // Inches are rounded to a whole number before the split, with halves going to the even
    // neighbour: 124.5 becomes 124, or 10 feet 4, while 125.5 becomes 126, or 10 feet 6.
    QTest::newRow("half down to even") << 124.5f << "10"
                                       << "4";
    QTest::newRow("half up to even") << 125.5f << "10"
                                     << "6";
    QTest::newRow("under a foot") << 7.4f << "0"
                                  << "7";
    // Both parts keep the sign, because the division truncates towards zero: -50 = -4 * 12 - 2.
    QTest::newRow("negative, as stored") << -50.0f << "-4"
                                         << "-2";
    QTest::newRow("too large to keep, still shown") << 20000006.0f << "1666667"
                                                    << "2";
    // A value that does not fit a 32-bit integer gives two empty texts, as do infinity and NaN.
    QTest::newRow("beyond 32 bits") << 1e10f << ""
                                    << "";
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << ""
                              << "";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << ""
                                  << "";
}

void TestRoomSizes::shown()
{
    QFETCH(float, inches);
    QFETCH(QString, feet);
    QFETCH(QString, rest);
    const FeetAndInches shown = ToFeetAndInches(inches);
    QCOMPARE(shown.Feet, feet);
    QCOMPARE(shown.Inches, rest);
}

void TestRoomSizes::read_data()
{
    using Fault = SizeReading::Fault;
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<float>("stored");
    const auto row = [](const char* name, const char* locale, const char* feet, const char* inches,
                        Fault fault, float stored) {
        // fromUtf8 is needed for the French row, whose narrow no-break space lies outside Latin-1.
        QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(feet)
                            << QString::fromUtf8(inches) << fault << stored;
    };
    const Fault ok = Fault::None;
    row("feet and inches", "en_US", "10", "14", ok, 134.0f);
    // Empty, blank and zero input all stand for ten feet, so 120 is stored and not 0.
    row("nothing: ten feet", "en_US", "", "", ok, 120.0f);
    row("blanks count as nothing", "en_US", "  ", " ", ok, 120.0f);
    row("zero: ten feet", "en_US", "0", "0", ok, 120.0f);
    row("fractions", "en_US", "10.5", "0.25", ok, 126.25f);
    row("exponent", "en_US", "1e1", "", ok, 120.0f);
    // 16777216 is 2 to the power of 24; up to there a float holds every whole number exactly.
    row("largest size", "en_US", "", "16777216", ok, 16777216.0f);
    row("grouped thousands", "en_US", "1,000", "", ok, 12000.0f);
    row("grouped with a fraction", "en_US", "", "1,000.5", ok, 1000.5f);
    row("comma as a mark in English", "en_US", "12,5", "", Fault::Feet, 0);
    row("group misplaced", "en_US", "", "1,00", Fault::Inches, 0);
    row("text", "en_US", "abc", "30", Fault::Feet, 0);
    row("text in the inches", "en_US", "10", "abc", Fault::Inches, 0);
    // 1398101 * 12 + 5 = 16777217. Each field is acceptable alone, so the fault is the total.
    row("one past the largest", "en_US", "1398101", "5", Fault::Total, 0);
    // 1e40 fits a double but not a float, and is blamed on the feet, not on the total.
    row("1e40", "en_US", "1e40", "", Fault::Feet, 0);
    row("beyond a double", "en_US", "", "1e400", Fault::Inches, 0);
    row("inf", "en_US", "inf", "", Fault::Feet, 0);
    row("-Infinity", "en_US", "", "-Infinity", Fault::Inches, 0);
    row("nan", "en_US", "", " nan ", Fault::Inches, 0);
    row("negative feet", "en_US", "-1", "", Fault::Feet, 0);
    row("negative inches", "en_US", "10", "-5", Fault::Inches, 0);
    row("German mark", "de_DE", "12,5", "", ok, 150.0f);
    row("German thousands", "de_DE", "1.000", "", ok, 12000.0f);
    row("point as a mark in German", "de_DE", "12.5", "", Fault::Feet, 0);
    // The same text means 1000 feet in English, but one foot here, hence 12 inches.
    row("German comma is the mark", "de_DE", "1,000", "", ok, 12.0f);
    row("French thousands", "fr_FR", "1\u202f000", "", ok, 12000.0f);
    row("French thousands, typed blank", "fr_FR", "1 000", "", ok, 12000.0f);
}

void TestRoomSizes::read()
{
    using Fault = SizeReading::Fault;
    QFETCH(QString, locale);
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    QFETCH(Fault, fault);
    QFETCH(float, stored);
    TestEnvironment env(false);
    // ReadFeetAndInches takes no locale argument, so the row's locale is set as the default around
    // the call.
    QLocale::setDefault(QLocale(locale));
    const SizeReading size = ReadFeetAndInches(feet, inches);
    // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave the
    // row's locale in force for later rows.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(size.fault, fault);
    // The 0 in the rows with a fault is only a filler and is not compared.
    if (fault == Fault::None)
        QCOMPARE(size.inches, stored);
}

QTEST_GUILESS_MAIN(TestRoomSizes)
#include "tst_roomsizes.moc"
