// The error reporter and the general helpers of the shared module.

#include "ScriptedBoxes.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdlib>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace
{

// Records the one box shown and the pointer that showed while it was up.
class PointerProbe final : public platform::BoxHandler
{
public:
    // Takes the place of the current box handler for its lifetime, and the destructor puts that
    // one back. Nested handlers therefore have to end in the reverse order of their creation.
    PointerProbe() : m_previous(platform::boxHandler()) { platform::setBoxHandler(this); }
    ~PointerProbe() override { platform::setBoxHandler(m_previous); }
    // A copy would restore the previous handler a second time when it is destroyed.
    PointerProbe(const PointerProbe&) = delete;
    PointerProbe& operator=(const PointerProbe&) = delete;

    int messageBox(const QString& text, int style, const QString& title) override
    {
        ++count;
        this->text = text;
        this->style = style;
        this->title = title;
        // Qt returns null when no override pointer is set, which is recorded as -1.
        const QCursor* c = QGuiApplication::overrideCursor();
        pointer = c ? int(c->shape()) : -1;
        return platform::vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override
    {
        // qFail marks the running test as failed but does not leave the function, so a value still
        // has to be returned.
        QTest::qFail("unexpected input box", __FILE__, __LINE__);
        return QString();
    }
    bool printDialog(QPrinter*, QWidget*) override { return false; }

    int count = 0;
    QString text;
    int style = -1;
    QString title;
    // -2 means that no box has been shown yet, which differs from -1, a box shown without an
    // override pointer.
    int pointer = -2;

private:
    platform::BoxHandler* m_previous;
};

// A list whose item data are texts, for the letter-case rule.
class TextList final : public platform::ItemDataControl
{
public:
    // The real list and combo box in these tests hold numbers, which have no letter case. This one
    // gives FindInData texts through the same interface.
    explicit TextList(QStringList data) : m_data(std::move(data)) {}
    int listCount() const override { return int(m_data.size()); }
    // An index outside the list gives an empty text.
    QString itemDataText(int index) const override { return m_data.value(index); }
    int listIndex() const override { return m_index; }
    void setListIndex(int index) override
    {
        m_index = index;
        // Counted on every call, even when the index stays the same.
        ++clicks;
    }
    int clicks = 0;

private:
    QStringList m_data;
    int m_index = -1;
};

// Sets LC_MONETARY for one test and puts the previous one back.
class MonetaryLocale
{
public:
    // setlocale with a null name only asks for the current one. The answer is copied into a
    // std::string because a later setlocale call may overwrite the buffer it points to.
    MonetaryLocale() : m_previous(std::setlocale(LC_MONETARY, nullptr)) {}
    ~MonetaryLocale()
    {
        // The old locale goes back first, then LOCPATH. The temporary folder is a member and is
        // removed only after this body has run, so it outlasts the use of the locale compiled into
        // it.
        std::setlocale(LC_MONETARY, m_previous.c_str());
        if (m_setLocPath)
            qunsetenv("LOCPATH");
    }
    MonetaryLocale(const MonetaryLocale&) = delete;
    MonetaryLocale& operator=(const MonetaryLocale&) = delete;

    // False means the name is unknown to the system, and the locale then stays as it was.
    bool set(const char* name) { return std::setlocale(LC_MONETARY, name) != nullptr; }

    // German uses the comma; when the machine has no German locale, one is compiled into a
    // temporary folder from the system's locale sources, if it has them.
    bool setGerman()
    {
        if (set("de_DE.UTF-8"))
            return true;
        const QString localedef = QStandardPaths::findExecutable(u"localedef"_s);
        // A LOCPATH that is already set is left alone: it would be overwritten here and cleared by
        // the destructor, not restored.
        if (localedef.isEmpty() || !m_dir.isValid() || qEnvironmentVariableIsSet("LOCPATH"))
            return false;
        QProcess p;
        p.start(localedef,
                {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, m_dir.filePath(u"de_DE.UTF-8"_s)});
        // Only a finished, uncrashed run is asked for here. Whether it produced a usable locale is
        // settled by the set() at the end.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return false;
        // The C library looks for locales by name inside this folder, so LOCPATH names the parent
        // of the compiled de_DE.UTF-8.
        qputenv("LOCPATH", QFile::encodeName(m_dir.path()));
        m_setLocPath = true;
        return set("de_DE.UTF-8");
    }

private:
    std::string m_previous;
    QTemporaryDir m_dir;
    // Tells the destructor that LOCPATH was set here and has to be cleared.
    bool m_setLocPath = false;
};

// Fills a real control with ids, selects the entry at before, runs FindInData and returns the
// selection it leaves. clicks receives the number of Click signals sent by that call alone.
template <class Control>
int findIn(const QList<int>& ids, int before, const QString& id, int start, int notFound,
           int& clicks)
{
    Control ctl;
    for (int v : ids)
        ctl.addItemWithData(u"entry %1"_s.arg(v), v);
    {
        // Blocks signals only inside this scope: the starting selection must not be seen as a
        // click, while the call below must be able to send one.
        const QSignalBlocker quiet(&ctl);
        if constexpr (std::is_same_v<Control, platform::ItemDataComboBox>)
            ctl.setCurrentIndex(before);
        else
            ctl.setCurrentRow(before);
    }
    QSignalSpy spy(&ctl, &Control::Click);
    FindInData(ctl, id, start, notFound);
    // The spy was attached after the starting selection, so its count covers FindInData only.
    clicks = int(spy.count());
    return ctl.listIndex();
}

} // namespace

class tst_Global : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. PI is a variable and gets 3.14159265359 here, the precision
    // of the expected angles: half of it is the 1.570796326795 of the north row.
    void initTestCase() { PI = 314159265359.0 / 100000000000.0; }

    void reportErrorBox();
    void guardedReportsUnderItsLabel();

    void findInData_data();
    void findInData();
    void findInDataIgnoresLetterCase();

    void compassToRadians_data();
    void compassToRadians();
    void oppositeNumber();
    void formatBoolean_data();
    void formatBoolean();

    void regionalSetting();
    void regionalSettingCommaLocale();
    void numbersUseTheProgramsMark();
};

// The box must show the normal arrow even while the program shows the wait pointer, and the
// earlier pointer must be back afterwards.
void tst_Global::reportErrorBox()
{
    PointerProbe probe;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ReportError(u"cXMLHandler.Find"_s, 91, u"Object variable or With block variable not set"_s);
    QCOMPARE(probe.count, 1);
    QCOMPARE(probe.title, u"cXMLHandler.Find"_s);
    // The text is the label, a line break, then the number and the description joined by a hyphen.
    QCOMPARE(probe.text,
             u"cXMLHandler.Find\r\n91-Object variable or With block variable not set"_s);
    QCOMPARE(probe.style, int(platform::vbCritical)); // stop icon, one OK button
    QCOMPARE(probe.pointer, int(Qt::ArrowCursor));
    // Guards the next line, which would otherwise read through a null pointer.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Removes the test's own wait pointer, so the second report starts with no override at all.
    QGuiApplication::restoreOverrideCursor();

    // With the normal pointer showing, nothing is left overridden afterwards.
    ReportError(u"Global.FindInData"_s, 9, u"Subscript out of range"_s);
    QCOMPARE(probe.count, 2);
    // An arrow and not -1: an override is set for the box here too, and the next line checks that
    // it is taken off again.
    QCOMPARE(probe.pointer, int(Qt::ArrowCursor));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(probe.text, u"Global.FindInData\r\n9-Subscript out of range"_s);
}

// A failure inside Guarded ends the work, shows one box under the given label and yields the
// fallback value, here -1. IgnoreErrors swallows the failure without a box.
void tst_Global::guardedReportsUnderItsLabel()
{
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    bool ranOn = false;
    const int r = Guarded(u"cProfile.Load Profile"_s, -1, [&] {
        // "abc" is no number, so the conversion throws and the line after it is not reached.
        const int v = CLng(u"abc"_s);
        ranOn = true;
        return v;
    });
    QCOMPARE(r, -1);
    QVERIFY(!ranOn); // the rest of the work is skipped
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, u"cProfile.Load Profile"_s);
    QCOMPARE(boxes.last().text, u"cProfile.Load Profile\r\n13-Type mismatch"_s);

    // An unlabelled step's failure is ignored and the next one runs.
    int steps = 0;
    IgnoreErrors([&] { throw platform::VbError(platform::ErrOverflow); });
    IgnoreErrors([&] { ++steps; });
    QCOMPARE(steps, 1);
    // Still the one box from Guarded, so the ignored overflow showed nothing.
    QCOMPARE(boxes.count(), 1);
}

// Setting the selection counts as one click, even when it is set to -1 or to the entry already
// selected. No click means the selection was not touched.
void tst_Global::findInData_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("before"); // selected before the call
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("notFound");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("clicks");

    const QList<int> ids{4, 7, 9};
    // notFound is 0 here, yet an empty list has no entry 0 and stays unselected without a click.
    QTest::newRow("empty list") << QList<int>{} << -1 << u"7"_s << 0 << 0 << -1 << 0;
    QTest::newRow("7 is position 1") << ids << -1 << u"7"_s << 0 << 0 << 1 << 1;
    QTest::newRow("first entry") << ids << 2 << u"4"_s << 0 << -1 << 0 << 1;
    QTest::newRow("8 selects 0") << ids << 2 << u"8"_s << 0 << 0 << 0 << 1;
    QTest::newRow("8 selects nothing") << ids << 2 << u"8"_s << 0 << -1 << -1 << 1;
    QTest::newRow("already selected still clicks") << ids << 1 << u"7"_s << 0 << 0 << 1 << 1;
    // "07" equals 7 as a number but not as text, so the entry is not found.
    QTest::newRow("numbers compare as text") << ids << -1 << u"07"_s << 0 << -1 << -1 << 1;
    // The 4 is at position 0, before the start, so it is passed over.
    QTest::newRow("search starts at StartIndex") << ids << -1 << u"4"_s << 1 << -1 << -1 << 1;
    // A start equal to the count leaves nothing to search, and the notFound entry is selected.
    QTest::newRow("start at the end") << ids << 2 << u"7"_s << 3 << 0 << 0 << 1;
    // Past the count the call changes nothing: entry 2 stays selected and no click is sent,
    // although notFound is 0.
    QTest::newRow("start beyond the end") << ids << 2 << u"7"_s << 5 << 0 << 2 << 0;
}

void tst_Global::findInData()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, before);
    QFETCH(QString, id);
    QFETCH(int, start);
    QFETCH(int, notFound);
    QFETCH(int, selected);
    QFETCH(int, clicks);
    ScriptedBoxes boxes;
    // Starts at -1, which no row expects, so a count that was not filled in cannot pass.
    int comboClicks = -1;
    QCOMPARE(findIn<platform::ItemDataComboBox>(ids, before, id, start, notFound, comboClicks),
             selected);
    QCOMPARE(comboClicks, clicks);
    int listClicks = -1;
    QCOMPARE(findIn<platform::ItemDataListBox>(ids, before, id, start, notFound, listClicks),
             selected);
    QCOMPARE(listClicks, clicks);
}

// "Cd" and "cd" both match "cD" once case is ignored. The search takes the first, at position 1,
// and stops with one click.
void tst_Global::findInDataIgnoresLetterCase()
{
    TextList list({u"ab"_s, u"Cd"_s, u"cd"_s});
    FindInData(list, u"cD"_s, 0, -1);
    QCOMPARE(list.listIndex(), 1);
    QCOMPARE(list.clicks, 1);
}

// The angle is 90 minus the bearing, turned into radians: east is 0 and angles grow anticlockwise.
// It is not brought into a fixed range, so 345 gives 90 - 345 = -255 degrees, or -4.45.
void tst_Global::compassToRadians_data()
{
    QTest::addColumn<float>("bearing");
    QTest::addColumn<double>("radians");
    QTest::newRow("north") << 0.0f << 1.570796326795;
    QTest::newRow("east") << 90.0f << 0.0;
    QTest::newRow("south") << 180.0f << -1.570796326795;
    QTest::newRow("west") << 270.0f << -3.14159265359;
    QTest::newRow("345 is not wrapped") << 345.0f << -4.450589592586;
    QTest::newRow("full turn") << 360.0f << -4.712388980385;
    QTest::newRow("negative bearing") << -90.0f << 3.14159265359;
    QTest::newRow("half sector") << 22.5f << 1.178097245096;
}

void tst_Global::compassToRadians()
{
    QFETCH(float, bearing);
    QFETCH(double, radians);
    const float r = CompassToRadians(bearing);
    // The result is a float, whose neighbouring values near 4.7 lie about 5e-7 apart, so an exact
    // match with the double cannot be asked for.
    QVERIFY2(std::abs(double(r) - radians) < 1e-6, qPrintable(QString::number(double(r), 'g', 10)));
}

void tst_Global::oppositeNumber()
{
    // A number and its opposite add up to 10, so 5 is its own opposite.
    const int expected[] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(OppositeNumber(n), expected[n - 1]);
}

// A recognised value becomes the text True or False. Anything else comes back as the Boolean
// false, so a caller can tell "no" from "not understood" by the type.
void tst_Global::formatBoolean_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    const QVariant t(u"True"_s);
    const QVariant f(u"False"_s);
    const QVariant flagFalse(false);
    QTest::newRow("flag true") << QVariant(true) << t;
    QTest::newRow("yes") << QVariant(u"yes"_s) << t;
    QTest::newRow("text 1") << QVariant(u"1"_s) << t;
    QTest::newRow("number 1") << QVariant(1) << t;
    QTest::newRow("Y") << QVariant(u"Y"_s) << t;
    QTest::newRow("tRuE") << QVariant(u"tRuE"_s) << t;
    QTest::newRow("flag false") << QVariant(false) << f;
    QTest::newRow("n") << QVariant(u"n"_s) << f;
    QTest::newRow("text 0") << QVariant(u"0"_s) << f;
    QTest::newRow("number 0") << QVariant(0) << f;
    QTest::newRow("No") << QVariant(u"No"_s) << f;
    QTest::newRow("false text") << QVariant(u"false"_s) << f;
    QTest::newRow("other word") << QVariant(u"maybe"_s) << flagFalse;
    // Only 1 counts as true among the numbers here; -1 is not recognised.
    QTest::newRow("minus one") << QVariant(-1) << flagFalse;
    QTest::newRow("two") << QVariant(u"2"_s) << flagFalse;
    QTest::newRow("empty") << QVariant(u""_s) << flagFalse;
    QTest::newRow("no value") << QVariant() << flagFalse;
    // Blanks are not trimmed before the comparison.
    QTest::newRow("blank around") << QVariant(u" yes"_s) << flagFalse;
}

void tst_Global::formatBoolean()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    const QVariant got = FormatBoolean(value);
    // The types are compared first, so that the text False and the Boolean false cannot pass for
    // each other.
    QCOMPARE(got.typeId(), expected.typeId());
    QCOMPARE(got, expected);
}

void tst_Global::regionalSetting()
{
    ScriptedBoxes boxes;
    const QString mark = GetRegionalSetting(22);
    QCOMPARE(mark.size(), 1);
    // The size check is not enough, since the answer for an unknown code, a single null character,
    // has length 1 as well.
    QVERIFY(mark != QString(QChar(0)));
    QCOMPARE(GetRegionalSetting(14).size(), 1);
    // An unknown code gives one null character, not an empty text.
    QCOMPARE(GetRegionalSetting(9999), QString(QChar(0)));
    QCOMPARE(GetRegionalSetting(-1), QString(QChar(0)));

    // The "C" locale has no monetary mark; the program still gets one.
    MonetaryLocale locale;
    QVERIFY(locale.set("C"));
    // The C locale's monetary mark is an empty string, so the point comes from a fallback.
    QCOMPARE(GetRegionalSetting(22), u"."_s);
    // The unknown codes were answered without an error box.
    QCOMPARE(boxes.count(), 0);
}

// Skipped, not failed, where a German locale can neither be found nor compiled.
void tst_Global::regionalSettingCommaLocale()
{
    MonetaryLocale locale;
    if (!locale.setGerman())
        QSKIP("no German locale on this machine");
    QCOMPARE(GetRegionalSetting(22), u","_s);
    // Reading it changes nothing.
    QCOMPARE(QByteArray(std::setlocale(LC_MONETARY, nullptr)), QByteArray("de_DE.UTF-8"));
}

void tst_Global::numbersUseTheProgramsMark()
{
    const QString saved = DecimalSeparator;
    // The mark is shared by the conversions, so setting it by hand is enough and no locale is
    // involved. The old value is put back at the end.
    DecimalSeparator = u","_s;
    QCOMPARE(GeneralNumber(12.5), u"12,5"_s);
    // A number written with the comma has to be read back unchanged.
    QCOMPARE(CDbl(GeneralNumber(12.5)), 12.5);
    // Rounding halves up would give 3; 2 fits rounding a half to the even neighbour.
    QCOMPARE(CLng(u"2,5"_s), 2);
    QVERIFY(IsNumeric(u"0,25"_s));
    DecimalSeparator = saved;
}

QTEST_MAIN(tst_Global)
#include "tst_global.moc"
