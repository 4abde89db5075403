/*
 * Drives the modal date picker with mouse clicks and key presses and compares the date it hands
 * back with the expected one. Most tests pass a script to showAndRun, which opens the picker
 * through clsCalendar::ShowCalendar and runs the script on the live window while that call is
 * still waiting. The script has to close the window itself, by OK, Cancel, a key or close(),
 * because the result exists only once ShowCalendar returns. The day grid is read through the label
 * array lblDay, where a day's index is the weekday column of the 1st plus the day minus one. Today
 * is pinned to 18 December 2026 before each test, so starts without a usable date give a fixed
 * result.
 */
#include "ModalWindow.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/ui/clsCalendar.h"
#include "foundation/ui/frmCalendar.h"
#include "platform/Dates.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace
{

using Action = std::function<void(frmCalendar&)>;

// Runs `action` on the date picker opened by `show`; a failed step never blocks the run.
ModalRun onPicker(const std::function<void()>& show, const Action& action)
{
    return RunWithModal(show, [&](QWidget* m) {
        // Another kind of modal window fails the cast, so the script is then not run on it.
        if (auto* dlg = qobject_cast<frmCalendar*>(m))
            action(*dlg);
    });
}

// Opens the picker at position 3 with x and y 0 and no owner, runs the script and returns what
// ShowCalendar returned. When the picker was not seen or was left open, the marker text comes back
// instead, which matches none of the expected values. That matters because a failing QCOMPARE or
// QVERIFY inside a script returns only from the script, before its closing click.
QVariant showAndRun(const QVariant& start, Action action)
{
    QVariant result;
    const ModalRun run = onPicker(
        [&] {
            clsCalendar cal;
            result = cal.ShowCalendar(3, nullptr, 0, 0, start);
        },
        action);
    if (!run.seen)
        qWarning("the date picker was never shown");
    if (run.leftOpen)
        qWarning("the script left the date picker open");
    return (run.seen && !run.leftOpen) ? result : QVariant(QStringLiteral("<script failed>"));
}

// A key pressed by the user: it goes to whatever holds the focus.
void press(Qt::Key key)
{
    // The focus is looked up afresh for every key, since the key before may have moved it, as Tab
    // does.
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "nothing holds the keyboard focus");
    QTest::keyClick(target, key);
}

// Gives the object name of the focus widget, or an empty text when nothing has the focus. The up
// arrow of the month pair reads "udMonth.up", so the two pairs can be told apart although their
// arrows share the names "up" and "down".
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QString();
    // The arrows of a spin button pair are named after the pair.
    if (qobject_cast<CalendarSpinButtons*>(w->parentWidget()))
        return w->parentWidget()->objectName() + u'.' + w->objectName();
    return w->objectName();
}

void click(QWidget* w)
{
    // Without a position, QTest clicks the centre of the widget.
    QTest::mouseClick(w, Qt::LeftButton);
}

// Finds a day by its text among the enabled labels, and gives null when the month shown has no
// such day. The same labels are refilled for another month, so a label must be looked up again
// after a month or year step.
QLabel* dayLabel(frmCalendar& dlg, int day)
{
    for (CalendarDayLabel* l : dlg.lblDay)
        if (l->isEnabled() && l->text() == QString::number(day))
            return l;
    return nullptr;
}

bool looksPicked(const QLabel* l)
{
    // Both marks are required: a label that is only bold or only filled does not count as picked.
    return l->font().bold() && l->autoFillBackground();
}

// The index of the one picked label, -1 when none or more than one is.
int pickedIndex(const frmCalendar& dlg)
{
    int found = -1;
    for (int i = 0; i < frmCalendar::kDayCount; ++i) {
        if (looksPicked(dlg.lblDay[std::size_t(i)])) {
            // A second hit ends the scan, so a step that marks the new day without clearing the
            // old one shows up as -1.
            if (found >= 0)
                return -1;
            found = i;
        }
    }
    return found;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one. init and cleanup run around every data row, so no row sees the
// environment of another.
class tst_Calendar : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>(false);
        // The rows without a usable start expect 18-Dec-2026, so the real date must not come
        // through.
        platform::setTodayForTesting(QDate(2026, 12, 18));
    }
    // Dropping the environment here means the old one is gone before init builds the next;
    // assigning over it in init would build the new one first.
    void cleanup() { env.reset(); }

    void okWithoutChange_data();
    void okWithoutChange();
    void cancelRestoresStart_data();
    void cancelRestoresStart();
    void closeBoxKeepsPickedDate();
    void windowDesign();
    void monthStartingSaturdayUsesAllLabels();
    void monthLengths_data();
    void monthLengths();
    void steps_data();
    void steps();
    void clickingDays();
    void placement_data();
    void placement();
    void setDayOnEmptyCellIsReported();
    void yearBeyondRangeIsRefused();
    void keyboardFocusAndTabOrder();
    void keyboardPicking_data();
    void keyboardPicking();

private:
    std::unique_ptr<TestEnvironment> env;
};

// A usable start comes back in the type it was given: a date as a date, a text as the same text.
// Without one, today comes back as text in the medium format. The columns are QVariant so that the
// comparison covers the type as well as the value.
void tst_Calendar::okWithoutChange_data()
{
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("date") << QVariant(QDate(2020, 3, 5)) << QVariant(QDate(2020, 3, 5));
    QTest::newRow("date text kept as given")
        << QVariant(QStringLiteral("3/5/2020")) << QVariant(QStringLiteral("3/5/2020"));
    QTest::newRow("no start: today, medium date")
        << QVariant() << QVariant(QStringLiteral("18-Dec-2026"));
    QTest::newRow("not a date: today")
        << QVariant(QStringLiteral("13/45/2020")) << QVariant(QStringLiteral("18-Dec-2026"));
    QTest::newRow("empty text: today")
        << QVariant(QString()) << QVariant(QStringLiteral("18-Dec-2026"));
}

// Presses OK on an untouched picker. The scan of top-level widgets also sees hidden windows, so a
// picker that was merely hidden and not destroyed fails the test.
void tst_Calendar::okWithoutChange()
{
    QFETCH(QVariant, start);
    QFETCH(QVariant, expected);
    const QVariant got = showAndRun(start, [](frmCalendar& dlg) { click(dlg.cmdOK); });
    QCOMPARE(got, expected);
    // The window is unloaded before ShowCalendar returns.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmCalendar*>(w));
}

// Cancelling hands back the start as it was given. With a start that is no date, the result is an
// empty text and not today's date, unlike OK.
void tst_Calendar::cancelRestoresStart_data()
{
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("valid start") << QVariant(QDate(2020, 3, 5)) << false
                                 << QVariant(QDate(2020, 3, 5));
    QTest::newRow("no valid start")
        << QVariant(QStringLiteral("nonsense")) << false << QVariant(QString());
    QTest::newRow("escape") << QVariant(QStringLiteral("3/5/2020")) << true
                            << QVariant(QStringLiteral("3/5/2020"));
}

void tst_Calendar::cancelRestoresStart()
{
    QFETCH(QVariant, start);
    QFETCH(bool, byEscape);
    QFETCH(QVariant, expected);
    const QVariant got = showAndRun(start, [&](frmCalendar& dlg) {
        // Month and day are both moved away from the start, so a cancel that kept either change
        // would be noticed: 5 March 2020 becomes 9 April 2020 before the picker is cancelled.
        click(dlg.udMonth->upButton());
        // The label is looked up after the month step, because the step refills the grid.
        click(dayLabel(dlg, 9));
        if (byEscape)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            click(dlg.cmdCancel);
    });
    QCOMPARE(got, expected);
}

// Closing the window without a button counts as accepting: the day clicked last is returned, not
// the start date.
void tst_Calendar::closeBoxKeepsPickedDate()
{
    const QVariant got = showAndRun(QDate(2020, 3, 5), [](frmCalendar& dlg) {
        click(dayLabel(dlg, 20));
        dlg.close();
    });
    QCOMPARE(got, QVariant(QDate(2020, 3, 20)));
}

// Checks captions, fonts, positions and colours against fixed values. The checks run inside the
// script because the window exists only while ShowCalendar is waiting.
void tst_Calendar::windowDesign()
{
    showAndRun(QDate(2024, 2, 10), [](frmCalendar& dlg) {
        QCOMPARE(dlg.objectName(), QStringLiteral("frmCalendar"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Calendar"));
        QVERIFY(dlg.isModal());
        QCOMPARE(dlg.cmdOK->text(), QStringLiteral("&OK"));
        QCOMPARE(dlg.cmdCancel->text(), QStringLiteral("&Cancel"));
        QCOMPARE(dlg.lblMonth->text(), QStringLiteral("February"));
        QCOMPARE(dlg.lblYear->text(), QStringLiteral("2024"));
        QCOMPARE(dlg.lblMonth->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(dlg.lblYear->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("udMonth")));
        QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("udYear")));
        const QStringList heads = {QStringLiteral("Sun"), QStringLiteral("Mon"),
                                   QStringLiteral("Tue"), QStringLiteral("Wed"),
                                   QStringLiteral("Thu"), QStringLiteral("Fri"),
                                   QStringLiteral("Sat")};
        for (int c = 0; c < 7; ++c) {
            QLabel* h = dlg.findChild<QLabel*>(QStringLiteral("lblwk_%1").arg(c));
            QVERIFY(h);
            QCOMPARE(h->text(), heads[c]);
            QCOMPARE(h->y(), 66); // 990 twips
            // The first column starts at 135 / 15 = 9 pixels and the columns are 585 / 15 = 39
            // pixels apart.
            QCOMPARE(h->x(), 9 + 39 * c);
        }
        // Twips 135 + 585 col, 1215 + 405 row, 600 by 420, at 15 twips a pixel.
        for (int i : {0, 8, 36}) {
            QLabel* l = dlg.findChild<QLabel*>(QStringLiteral("lblDay_%1").arg(i));
            QVERIFY(l);
            // Index 36 is column 1 of row 5, so it belongs at x = 9 + 39 = 48 and y = 81 + 135 =
            // 216. The labels are 40 by 28 on a step of 39 by 27, so neighbours overlap by one
            // pixel.
            QCOMPARE(l->geometry(), QRect(9 + 39 * (i % 7), 81 + 27 * (i / 7), 40, 28));
        }
        // 1 February 2024 is a Thursday; the 10th is picked.
        QCOMPARE(dlg.lblDay[3]->text(), QString());
        QVERIFY(!dlg.lblDay[3]->isEnabled());
        QCOMPARE(dlg.lblDay[4]->text(), QStringLiteral("1"));
        // Thursday is column 4 counted from Sunday as 0, so the 10th is at 4 + 10 - 1 = 13.
        QCOMPARE(pickedIndex(dlg), 13);
        // The neighbour on the left, the 9th, must carry neither mark.
        QVERIFY(!dlg.lblDay[12]->font().bold());
        QVERIFY(!dlg.lblDay[12]->autoFillBackground());
        // Compared with the dialog's own palette, so the check holds under any colour scheme.
        QCOMPARE(dlg.lblDay[13]->palette().color(QPalette::Window),
                 dlg.palette().color(QPalette::Highlight));
        QVERIFY(!dlg.lblDay[3]->autoFillBackground());
        // Setting this variable to a file path saves a picture of the picker there; the checks do
        // not depend on it.
        if (!qEnvironmentVariableIsEmpty("FS_GRAB_CALENDAR"))
            dlg.grab().save(qEnvironmentVariable("FS_GRAB_CALENDAR"));
        click(dlg.cmdOK);
    });
}

// The longest layout a month can need: 6 blank cells and 31 days make 37 cells, so the 31st lands
// on index 36, the last label.
void tst_Calendar::monthStartingSaturdayUsesAllLabels()
{
    // 1 March 2025 is a Saturday.
    showAndRun(QDate(2025, 3, 15), [](frmCalendar& dlg) {
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!dlg.lblDay[std::size_t(i)]->isEnabled());
            QCOMPARE(dlg.lblDay[std::size_t(i)]->text(), QString());
        }
        for (int i = 6; i < frmCalendar::kDayCount; ++i) {
            QVERIFY(dlg.lblDay[std::size_t(i)]->isEnabled());
            QCOMPARE(dlg.lblDay[std::size_t(i)]->text(), QString::number(i - 5));
        }
        // The 15th is at 6 + 15 - 1 = 20.
        QCOMPARE(pickedIndex(dlg), 20);
        click(dlg.lblDay[36]);
        click(dlg.cmdOK);
    });
}

// firstIndex is the weekday column of the 1st, with Sunday as 0, and days is the length of the
// month. The start days include the first and last of a month, so the picked mark is tested at the
// ends of the grid's filled part too.
void tst_Calendar::monthLengths_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<int>("days");
    QTest::newRow("leap February") << QDate(2024, 2, 29) << 4 << 29;
    QTest::newRow("February") << QDate(2023, 2, 1) << 3 << 28;
    // The two century years differ: 2000 is divisible by 400 and has a 29 February, 1900 is not
    // and has none.
    QTest::newRow("February 2000") << QDate(2000, 2, 12) << 2 << 29;
    QTest::newRow("February 1900") << QDate(1900, 2, 12) << 4 << 28;
    QTest::newRow("April") << QDate(2026, 4, 30) << 3 << 30;
    QTest::newRow("December") << QDate(2026, 12, 31) << 2 << 31;
}

void tst_Calendar::monthLengths()
{
    QFETCH(QDate, start);
    QFETCH(int, firstIndex);
    QFETCH(int, days);
    showAndRun(start, [&](frmCalendar& dlg) {
        // Walks the whole grid, so cells before the 1st and after the last day are checked to be
        // blank and disabled as well.
        for (int i = 0; i < frmCalendar::kDayCount; ++i) {
            const bool isDay = i >= firstIndex && i < firstIndex + days;
            QCOMPARE(dlg.lblDay[std::size_t(i)]->isEnabled(), isDay);
            QCOMPARE(dlg.lblDay[std::size_t(i)]->text(),
                     isDay ? QString::number(i - firstIndex + 1) : QString());
        }
        // For 30 April 2026 this is 3 + 30 - 1 = 32.
        QCOMPARE(pickedIndex(dlg), firstIndex + start.day() - 1);
        click(dlg.cmdOK);
    });
}

// One step of a spin button keeps the day of the month where it can. Where the new month is
// shorter, the day drops to its last one, so 31 January 2023 becomes 28 February and not a day in
// March.
void tst_Calendar::steps_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("31 Jan + month")
        << QDate(2023, 1, 31) << "udMonth" << true << QDate(2023, 2, 28);
    QTest::newRow("31 Jan + month, leap")
        << QDate(2024, 1, 31) << "udMonth" << true << QDate(2024, 2, 29);
    QTest::newRow("31 Mar - month")
        << QDate(2024, 3, 31) << "udMonth" << false << QDate(2024, 2, 29);
    // A month step past either end of the year carries into the year.
    QTest::newRow("December + month")
        << QDate(2024, 12, 15) << "udMonth" << true << QDate(2025, 1, 15);
    QTest::newRow("January - month")
        << QDate(2024, 1, 10) << "udMonth" << false << QDate(2023, 12, 10);
    // Neither 2025 nor 2023 is a leap year, so the year steps have to shorten the day as the month
    // steps do.
    QTest::newRow("29 Feb + year") << QDate(2024, 2, 29) << "udYear" << true << QDate(2025, 2, 28);
    QTest::newRow("29 Feb - year") << QDate(2024, 2, 29) << "udYear" << false << QDate(2023, 2, 28);
    QTest::newRow("year + 1") << QDate(1987, 6, 9) << "udYear" << true << QDate(1988, 6, 9);
}

void tst_Calendar::steps()
{
    QFETCH(QDate, start);
    QFETCH(QString, control);
    QFETCH(bool, up);
    QFETCH(QDate, expected);
    const QVariant got = showAndRun(start, [&](frmCalendar& dlg) {
        // The control is found by the object name in the data row, so one body serves both pairs
        // of arrows.
        auto* ud = dlg.findChild<CalendarSpinButtons*>(control);
        QVERIFY(ud);
        click(up ? ud->upButton() : ud->downButton());
        // The window is checked before OK and the returned date after it, so display and result
        // cannot drift apart unnoticed.
        QCOMPARE(dlg.lblMonth->text(), platform::monthName(expected.month()));
        QCOMPARE(dlg.lblYear->text(), QString::number(expected.year()));
        const int picked = pickedIndex(dlg);
        // Must come before the index is used: -1 cast to std::size_t would point far outside the
        // array.
        QVERIFY(picked >= 0);
        QCOMPARE(dlg.lblDay[std::size_t(picked)]->text(), QString::number(expected.day()));
        click(dlg.cmdOK);
    });
    QCOMPARE(got, QVariant(expected));
}

void tst_Calendar::clickingDays()
{
    const QVariant got = showAndRun(QDate(2026, 12, 18), [](frmCalendar& dlg) {
        // 1 December 2026 is a Tuesday.
        QLabel* old = dayLabel(dlg, 18);
        // The label of the 18th was fetched before this click, because the check below needs that
        // very label to see its marks removed.
        click(dayLabel(dlg, 3));
        QVERIFY(!looksPicked(old));
        // The 1st is in column 2, so the 3rd is at 2 + 3 - 1 = 4.
        QCOMPARE(pickedIndex(dlg), 4);
        // An empty cell is disabled and ignores the click.
        click(dlg.lblDay[0]);
        QCOMPARE(pickedIndex(dlg), 4);
        // December's 31 days fill indexes 2 to 32, which leaves 36 blank at the far end.
        click(dlg.lblDay[36]);
        QCOMPARE(pickedIndex(dlg), 4);
        // Steps keep the day picked last.
        dlg.udMonth->up();
        QCOMPARE(dlg.lblMonth->text(), QStringLiteral("January"));
        QCOMPARE(dlg.lblDay[std::size_t(pickedIndex(dlg))]->text(), QStringLiteral("3"));
        // The step has moved the picker to January 2027, so this is the 31st of that month.
        click(dayLabel(dlg, 31));
        click(dlg.cmdOK);
    });
    QCOMPARE(got, QVariant(QDate(2027, 1, 31)));
}

// Position 3 takes x and y in twips, 1 centres on the screen and 2 centres on the owner window.
// Position 2 without an owner and an unlisted number such as 7 fall back to the screen.
void tst_Calendar::placement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("withWindow");
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<QString>("expected"); // "screen", "window" or "x,y"
    // At 15 twips a pixel, 1500 and 3000 become 100 and 200.
    QTest::newRow("3 at twips") << 3 << false << QVariant(1500) << QVariant(3000) << "100,200";
    QTest::newRow("3 numeric text") << 3 << false << QVariant(QStringLiteral("1500"))
                                    << QVariant(QStringLiteral("750.0")) << "100,50";
    // A coordinate that is no number counts as 0 for its own axis only; y still gives 200.
    QTest::newRow("3 non-numeric x")
        << 3 << false << QVariant(QStringLiteral("left")) << QVariant(3000) << "0,200";
    QTest::newRow("3 missing both") << 3 << true << QVariant() << QVariant() << "0,0";
    // The coordinates are filled in to show that centring ignores them.
    QTest::newRow("1 screen") << 1 << true << QVariant(1500) << QVariant(1500) << "screen";
    QTest::newRow("2 window") << 2 << true << QVariant() << QVariant() << "window";
    QTest::newRow("2 without window") << 2 << false << QVariant() << QVariant() << "screen";
    QTest::newRow("other") << 7 << false << QVariant(1500) << QVariant(1500) << "screen";
}

// Calls onPicker directly, since showAndRun fixes the position, the owner and the coordinates.
void tst_Calendar::placement()
{
    QFETCH(int, position);
    QFETCH(bool, withWindow);
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(QString, expected);
    QWidget owner;
    owner.setGeometry(40, 30, 500, 400);
    QPoint at;
    QSize size;
    const ModalRun run = onPicker(
        [&] {
            clsCalendar cal;
            cal.ShowCalendar(position, withWindow ? &owner : nullptr, x, y, QDate(2020, 1, 1));
        },
        [&](frmCalendar& dlg) {
            // Position and size are copied out while the window exists; it is gone once
            // ShowCalendar has returned.
            at = dlg.pos();
            size = dlg.size();
            click(dlg.cmdOK);
        });
    // Checked first, because at and size are set only by the script.
    QVERIFY(run.seen);
    QPoint want;
    if (expected == QLatin1String("screen")) {
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        want = QPoint(s.x() + s.width() / 2 - size.width() / 2,
                      s.y() + s.height() / 2 - size.height() / 2);
    } else if (expected == QLatin1String("window")) {
        const QRect f = owner.frameGeometry();
        want = QPoint(f.x() + f.width() / 2 - size.width() / 2,
                      f.y() + f.height() / 2 - size.height() / 2);
    } else {
        const QStringList xy = expected.split(QLatin1Char(','));
        want = QPoint(xy[0].toInt(), xy[1].toInt());
    }
    // One pixel of slack on each axis allows for halves of odd widths and heights being rounded
    // differently.
    QVERIFY2(qAbs(at.x() - want.x()) <= 1 && qAbs(at.y() - want.y()) <= 1,
             qPrintable(QStringLiteral("at %1,%2, want %3,%4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(want.x())
                            .arg(want.y())));
}

// Picking a blank cell through the class itself must show an error box and leave the date alone.
// The mouse cannot get there, since blank labels are disabled and ignore clicks.
void tst_Calendar::setDayOnEmptyCellIsReported()
{
    ScriptedBoxes boxes;
    // Set before the picker opens, because the error box appears in the middle of the script.
    boxes.answer(platform::vbOK);
    const QVariant got = showAndRun(QDate(2026, 12, 18), [](frmCalendar& dlg) {
        dlg.mParent->SetDay(0);
        // The 18th stays picked, at 2 + 18 - 1 = 19.
        QCOMPARE(pickedIndex(dlg), 19);
        click(dlg.cmdOK);
    });
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("clsCalendar.Set Day"));
    QCOMPARE(boxes.last().text, QStringLiteral("clsCalendar.Set Day\r\n13-Type mismatch"));
    QCOMPARE(got, QVariant(QDate(2026, 12, 18)));
}

// The year 9999 is the last one the picker accepts. A step beyond it is reported as error 5, and
// both the caption and the returned date stay as they were.
void tst_Calendar::yearBeyondRangeIsRefused()
{
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    const QVariant got = showAndRun(QDate(9999, 6, 1), [](frmCalendar& dlg) {
        dlg.udYear->up();
        QCOMPARE(dlg.lblYear->text(), QStringLiteral("9999"));
        click(dlg.cmdOK);
    });
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("clsCalendar.IncrementYear\r\n5-Invalid procedure call or argument"));
    QCOMPARE(got, QVariant(QDate(9999, 6, 1)));
}

void tst_Calendar::keyboardFocusAndTabOrder()
{
    const QVariant got = showAndRun(QDate(2024, 2, 10), [](frmCalendar& dlg) {
        // Focus belongs to the active window, so until the picker is active focusWidget can be
        // null and press would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(focusName(), QStringLiteral("dayGrid"));
        // The picked day is framed while the days hold the focus.
        const auto framed = [&dlg] {
            // The picked index is read at each call, so the check follows the day as it moves.
            return dlg.lblDay[std::size_t(pickedIndex(dlg))]->frameShape() != QFrame::NoFrame;
        };
        QVERIFY(framed());
        // The walk starts on the day grid, so the grid comes last and closes the circle.
        const QStringList cycle = {QStringLiteral("udMonth.up"), QStringLiteral("udMonth.down"),
                                   QStringLiteral("udYear.up"),  QStringLiteral("udYear.down"),
                                   QStringLiteral("cmdOK"),      QStringLiteral("cmdCancel"),
                                   QStringLiteral("dayGrid")};
        for (const QString& next : cycle) {
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), next);
        }
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("cmdCancel"));
        // The frame must vanish when the focus leaves the days, although the picked day itself
        // stays the same.
        QVERIFY(!framed());
        press(Qt::Key_Tab);
        // Back on the grid, the arrows move the day again; a click on a day keeps the grid's focus.
        press(Qt::Key_Right);
        QCOMPARE(dlg.lblDay[std::size_t(pickedIndex(dlg))]->text(), QStringLiteral("11"));
        // From 11 February the month step leads to 11 March, the click picks the 20th, Left goes
        // back to the 19th and Return accepts it, which gives 19 March 2024.
        click(dlg.udMonth->upButton());
        click(dayLabel(dlg, 20));
        QCOMPARE(focusName(), QStringLiteral("dayGrid"));
        press(Qt::Key_Left);
        press(Qt::Key_Return);
    });
    QCOMPARE(got, QVariant(QDate(2024, 3, 19)));
}

// Each row lists the keys to press, the last one closing the picker, and the month caption
// expected just before that last key.
void tst_Calendar::keyboardPicking_data()
{
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("month");
    // The QVariant parameters turn dates and texts into the column type, which QTest requires of
    // the values streamed into a row.
    const auto row = [](const char* name, QVariant start, QList<int> keys, QVariant expected,
                        const char* month) {
        QTest::newRow(name) << start << keys << expected << QString::fromLatin1(month);
    };
    row("Enter at once: start date", QDate(2020, 3, 5), {Qt::Key_Return}, QDate(2020, 3, 5),
        "March");
    // The keypad key has its own code and must accept too. Once the day has moved, a start given
    // as text comes back as a real date.
    row("keypad Enter", QStringLiteral("3/5/2020"), {Qt::Key_Right, Qt::Key_Enter},
        QDate(2020, 3, 6), "March");
    row("Right past month end", QDate(2024, 1, 31), {Qt::Key_Right, Qt::Key_Return},
        QDate(2024, 2, 1), "February");
    row("Left into leap February", QDate(2024, 3, 1), {Qt::Key_Left, Qt::Key_Return},
        QDate(2024, 2, 29), "February");
    // Down adds seven days: 28 December 2024 becomes 4 January 2025.
    row("Down across the year", QDate(2024, 12, 28), {Qt::Key_Down, Qt::Key_Return},
        QDate(2025, 1, 4), "January");
    row("Up a week", QDate(2024, 3, 3), {Qt::Key_Up, Qt::Key_Return}, QDate(2024, 2, 25),
        "February");
    // PageUp and PageDown step by a month and shorten the day as the spin buttons do.
    row("PageDown from 31 Jan", QDate(2023, 1, 31), {Qt::Key_PageDown, Qt::Key_Return},
        QDate(2023, 2, 28), "February");
    row("PageUp from 31 Mar", QDate(2024, 3, 31), {Qt::Key_PageUp, Qt::Key_Return},
        QDate(2024, 2, 29), "February");
    // The day goes to 12 March and then 12 April, so the caption reads April while the result is
    // still the start date.
    row("Escape after moving", QDate(2020, 3, 5), {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Escape},
        QDate(2020, 3, 5), "April");
    // The picker opens on today, 18 December 2026, so Right stays in December.
    row("Escape without a valid start", QStringLiteral("nonsense"), {Qt::Key_Right, Qt::Key_Escape},
        QString(), "December");
}

void tst_Calendar::keyboardPicking()
{
    QFETCH(QVariant, start);
    QFETCH(QList<int>, keys);
    QFETCH(QVariant, expected);
    QFETCH(QString, month);
    const QVariant got = showAndRun(start, [&](frmCalendar& dlg) {
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        for (int k : keys) {
            // The grid shows where the day is before the window closes.
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
                // Has to be read before the key is sent, as the key closes the window.
                QCOMPARE(dlg.lblMonth->text(), month);
                QVERIFY(pickedIndex(dlg) >= 0);
            }
            press(Qt::Key(k));
        }
    });
    QCOMPARE(got, expected);
}

// Supplies main with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(tst_Calendar)
#include "tst_calendar.moc"
