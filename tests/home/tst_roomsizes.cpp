// A room's size between the feet and inches on screen and the inches stored, without widgets.

#include "TestEnvironment.h"
#include "foundation/ModuleState.h"
#include "home/RoomSizes.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestRoomSizes : public QObject
{
    Q_OBJECT
private slots:
    void shown_data();
    void shown();
    void read_data();
    void read();
    void readWithTheUsersMark();
};

void TestRoomSizes::shown_data()
{
    QTest::addColumn<float>("inches");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("rest");
    QTest::newRow("whole feet") << 120.0f << "10"
                                << "0";
    QTest::newRow("feet and inches") << 134.0f << "11"
                                     << "2";
    QTest::newRow("half down to even") << 124.5f << "10"
                                       << "4";
    QTest::newRow("half up to even") << 125.5f << "10"
                                     << "6";
    QTest::newRow("under a foot") << 7.4f << "0"
                                  << "7";
    QTest::newRow("negative, as stored") << -50.0f << "-4"
                                         << "-2";
    QTest::newRow("too large to keep, still shown") << 20000006.0f << "1666667"
                                                    << "2";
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
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("stored");
    QTest::newRow("feet and inches") << "10"
                                     << "14" << true << 134.0f;
    QTest::newRow("nothing: ten feet") << ""
                                       << "" << true << 120.0f;
    QTest::newRow("zero: ten feet") << "0"
                                    << "0" << true << 120.0f;
    QTest::newRow("text counts as nothing") << "abc"
                                            << "30" << true << 30.0f;
    QTest::newRow("fractions") << "10.5"
                               << "0.25" << true << 126.25f;
    QTest::newRow("exponent") << "1e1"
                              << "" << true << 120.0f;
    QTest::newRow("largest size") << ""
                                  << "16777216" << true << 16777216.0f;
    QTest::newRow("one past the largest") << "1398101"
                                          << "5" << false << 0.0f;
    QTest::newRow("1e40") << "1e40"
                          << "" << false << 0.0f;
    QTest::newRow("beyond a double") << ""
                                     << "1e400" << false << 0.0f;
    QTest::newRow("inf") << "inf"
                         << "" << false << 0.0f;
    QTest::newRow("-Infinity") << ""
                               << "-Infinity" << false << 0.0f;
    QTest::newRow("nan") << ""
                         << " nan " << false << 0.0f;
    QTest::newRow("negative feet") << "-1"
                                   << "" << false << 0.0f;
    QTest::newRow("negative inches") << "10"
                                     << "-5" << false << 0.0f;
}

void TestRoomSizes::read()
{
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    QFETCH(bool, accepted);
    QFETCH(float, stored);
    TestEnvironment env(false);
    const std::optional<float> size = FromFeetAndInches(feet, inches);
    QCOMPARE(size.has_value(), accepted);
    if (accepted)
        QCOMPARE(*size, stored);
}

void TestRoomSizes::readWithTheUsersMark()
{
    TestEnvironment env(false);
    DecimalSeparator = QStringLiteral(",");
    QCOMPARE(FromFeetAndInches(QStringLiteral("10,5"), QString()), std::optional<float>(126.0f));
    QCOMPARE(FromFeetAndInches(QStringLiteral("10.5"), QString()), std::optional<float>(126.0f));
    DecimalSeparator = QStringLiteral(".");
}

QTEST_GUILESS_MAIN(TestRoomSizes)
#include "tst_roomsizes.moc"
