// The Nine Ki advice window: its three modes, the date box and the date picker, the direction
// list, the Advise buttons with their messages, paging, printing and Save as HTML.

#include "../NineKiFixture.h"
#include "ModalWindow.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/ui/frmCalendar.h"
#include "nine_ki/ui/frmNineKi.h"
#include "platform/Dates.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/report/ui/VSPreview.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace
{

// Items are the test of emptiness: a page's header is held apart from them, so a page with a
// header and nothing else still counts as empty. The page count is compared first, so first() is
// reached only when there is exactly one page.
bool isEmptyPage(const VSPrinter& vp)
{
    return vp.PageCount() == 1 && vp.document().pages.first().items.isEmpty();
}

// Reads the first page only. A page without a header gives an empty string, so a comparison with
// an expected header fails with both texts shown instead of dereferencing an empty optional.
QString headerText(const VSPrinter& vp)
{
    const report::Page& page = vp.document().pages.first();
    return page.header ? itemText(*page.header) : QString();
}

// Saves a look at the window and its printed report when FS_REPORT_PNG_DIR names a folder.
void keepWindow(frmNineKi& w, const QString& name)
{
    // An unset variable and an empty one both read as an empty array, so an ordinary run leaves
    // here without showing the window or writing a file.
    const QByteArray dir = qgetenv("FS_REPORT_PNG_DIR");
    if (dir.isEmpty())
        return;
    const QString folder = QString::fromLocal8Bit(dir);
    QDir().mkpath(folder);
    w.resize(1200, 900);
    w.show();
    // Pending events are handled before the grab, so the picture shows the window laid out and
    // painted at its new size.
    QApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    QPdfWriter pdf(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    // The same document goes to the PDF as is on screen; nothing is calculated again for it. The
    // image kept next holds page 1 alone.
    w.vpReport->vp().PrintDoc(pdf);
    keepImage(renderPage(w.vpReport->vp(), 1), name + QStringLiteral("_page"));
}

} // namespace

// Drives the window through its own widgets and reads the results back from the two panes, the
// labels and the scripted boxes. Most tests build a window on the stack, so no window state passes
// from one test to the next; what they share is the environment, the person and the fixed date
// that init sets up. A box the window shows during a call must have its answer queued before that
// call, and the box count at the end shows that no other message appeared.
class TestFrmNineKi : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every data row as well as every plain test, so each row
    // gets a new environment and person.
    void init();
    void cleanup();
    void modeTexts_data();
    void modeTexts();
    void adviseEachMode_data();
    void adviseEachMode();
    void messages_data();
    void messages();
    void choosingADirectionEmptiesThePanes();
    void editingTheDateKeepsTheDocuments();
    void dateButtonOnAnEmptyBox();
    void dateButtonCancelledByTheKeyboard_data();
    void dateButtonCancelledByTheKeyboard();
    void dateButtonTakesThePick();
    void enterInTheDateBoxAdvises_data();
    void enterInTheDateBoxAdvises();
    void pagingAfterEachRebuild();
    void printPrintsTheReportOnShow();
    void saveAsHtml_data();
    void saveAsHtml();
    void saveAsHtmlFailureToldOnce();
    void entryProceduresOpenModally_data();
    void entryProceduresOpenModally();

private:
    // Declared before the person, so that even plain member destruction would take the person down
    // first, the same order as in cleanup.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<NineKiPerson> m_person;
};

void TestFrmNineKi::init()
{
    // The environment has to stand before the person is made, and cleanup undoes the two in the
    // opposite order.
    m_env = std::make_unique<TestEnvironment>();
    m_person = std::make_unique<NineKiPerson>(4);
    m_person->profile().PROFILENAME = QStringLiteral("Pat Ki");
    // Today is fixed because the date button falls back on it: with an empty box the tests expect
    // June 2026 in the picker and 15 June 2026 in the box, on whatever day they run.
    platform::setTodayForTesting(QDate(2026, 6, 15));
}

// Runs after a failed test too, since a failing check only returns from the test function. The
// fixed date therefore does not outlive the test that used it.
void TestFrmNineKi::cleanup()
{
    platform::setTodayForTesting(QDate());
    m_person.reset();
    m_env.reset();
}

void TestFrmNineKi::modeTexts_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dateLabel");
    QTest::addColumn<QString>("directionLabel"); // "" when hidden
    QTest::addColumn<QString>("info");
    // An empty text here means the same as for the direction label: the label must be hidden, and
    // its text is not compared.
    QTest::addColumn<QString>("dateInfo");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("moving")
        << "MOVE"
        << "Moving Advice"
        << "Enter Approximate Moving Date:"
        << "Select the direction of the move:"
        << "I would like to know which directions would be beneficial to move towards on the "
           "following date:"
        << "I would like to know in which years a move in this direction would be beneficial."
        << QStringList{QStringLiteral("Advise me on the best directions for a move"),
                       QStringLiteral("Advise me on the best years for a move")};
    QTest::newRow("renovating")
        << "RENOVATION"
        << "Renovation/Redecoration Advice"
        << "Enter Approximate Renovation Date:"
        << "Select the area of the renovation:"
        << "I would like to know which areas would be beneficial to renovate on the following "
           "date:"
        << "I would like to know in which years renovating in this area would be beneficial."
        << QStringList{QStringLiteral("Advise me on the best areas for renovation"),
                       QStringLiteral("Advise me on the best years to renovate")};
    // The chart needs no direction, so it has one tab, and both the direction label and the text
    // about years are hidden.
    QTest::newRow("chart") << "CHART"
                           << "Nine Ki Year Charts"
                           << "Enter Nine Ki Chart Date:"
                           << ""
                           << "I would like to know the Nine Ki Chart active on the following date:"
                           << ""
                           << QStringList{QStringLiteral("Advise me on the chart for the year")};
}

void TestFrmNineKi::modeTexts()
{
    QFETCH(QString, mode);
    QFETCH(QString, caption);
    QFETCH(QString, dateLabel);
    QFETCH(QString, directionLabel);
    QFETCH(QString, info);
    QFETCH(QString, dateInfo);
    QFETCH(QStringList, tabs);
    ScriptedBoxes boxes;
    frmNineKi w(mode);
    QCOMPARE(w.objectName(), QStringLiteral("frmNineKi"));
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.vsTop->text(), caption);
    // The name init gave the person, which shows that the window reads the current profile when it
    // is built.
    QCOMPARE(w.lblProfile->text(), QStringLiteral("Pat Ki"));
    QCOMPARE(w.lblMovedate->text(), dateLabel);
    QCOMPARE(w.lblInfo->text(), info);
    // isHidden reports an explicit hide, so it can be checked on a window that was never shown;
    // isVisible would be false here for every label.
    QCOMPARE(w.lblDirection->isHidden(), directionLabel.isEmpty());
    QCOMPARE(w.lblDateInfo->isHidden(), dateInfo.isEmpty());
    if (!directionLabel.isEmpty()) {
        QCOMPARE(w.lblDirection->text(), directionLabel);
        QCOMPARE(w.lblDateInfo->text(), dateInfo);
    }
    // The count is compared before the loop, so a missing tab is reported as a wrong count, and an
    // extra one cannot go unnoticed.
    QCOMPARE(w.tabMoving->count(), int(tabs.size()));
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(w.tabMoving->tabText(i), tabs.at(i));
    // The list goes clockwise round the compass in sixteen steps of 22.5 degrees, so index 2 is
    // North-East (45 degrees) and index 8 is South (180 degrees). Later tests choose directions by
    // these indexes. The list is filled in chart mode as well, although its label is hidden there.
    QCOMPARE(w.cboDirection->count(), 16);
    QCOMPARE(w.cboDirection->itemText(0), QStringLiteral("North"));
    QCOMPARE(w.cboDirection->itemText(1), QStringLiteral("North/North-East"));
    QCOMPARE(w.cboDirection->itemText(15), QStringLiteral("North/North-West"));
    QCOMPARE(w.cboDirection->currentIndex(), 0);
    QCOMPARE(w.txtMoveDate->text(), QString());
    QCOMPARE(w.cmdAdvise[0]->text(), QStringLiteral("&Advise"));
    // The two Advise buttons are told apart by this property, which matches their place in the
    // array and the tab they belong to.
    QCOMPARE(w.cmdAdvise[1]->property("Index").toInt(), 1);
    // Both panes start with an empty page.
    QVERIFY(isEmptyPage(w.vpCompass->vp()));
    QVERIFY(isEmptyPage(w.vpReport->vp()));
    QCOMPARE(w.vpCompass->vp().Zoom(), 38.0);
    QCOMPARE(w.vpReport->vp().ZoomMode(), 4);
    QCOMPARE(boxes.count(), 0);
}

void TestFrmNineKi::adviseEachMode_data()
{
    QTest::addColumn<QString>("mode");
    // Serves both as the tab to select and as the index of the Advise button to click. Chart mode
    // has tab 0 only.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("header");
    QTest::newRow("chart") << "CHART" << 0 << "Nine Ki Chart for year 2026";
    QTest::newRow("moving, directions") << "MOVE" << 0 << "Directions to move for year 2026";
    // North-East in the headers about years comes from list index 2, which the test selects for
    // every row. The headers about directions carry the year of the typed date instead.
    QTest::newRow("moving, years") << "MOVE" << 1 << "Years to move in the direction North-East";
    QTest::newRow("renovating, directions")
        << "RENOVATION" << 0 << "Areas to renovate/redecorate for year 2026";
    QTest::newRow("renovating, years")
        << "RENOVATION" << 1 << "Years to renovate/redecorate in the area North-East";
}

void TestFrmNineKi::adviseEachMode()
{
    QFETCH(QString, mode);
    QFETCH(int, tab);
    QFETCH(QString, header);
    ScriptedBoxes boxes;
    frmNineKi w(mode);
    // The inputs go in before the click because choosing a direction empties both panes; done
    // afterwards, it would wipe the report under test.
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    w.cboDirection->setListIndex(2);
    w.tabMoving->setCurrentIndex(tab);
    w.cmdAdvise[tab]->click();
    const VSPrinter& report = w.vpReport->vp();
    QCOMPARE(headerText(report), header);
    // The header in 10 point regular type.
    const report::TextItem& h = *report.document().pages.first().header;
    // The dereference above is reached only when the header exists: every row expects a non-empty
    // header, so a missing one has already failed the comparison and left the function.
    QCOMPARE(h.style.fontSize, 10.0);
    QVERIFY(!h.style.bold);
    QCOMPARE(h.style.fontName, QStringLiteral("Arial"));
    // The big compass in its pane.
    const VSPrinter& compass = w.vpCompass->vp();
    QVERIFY(!shapesOf(compass, 1).isEmpty());
    QCOMPARE(compass.Zoom(), 38.0);
    QCOMPARE(w.lblPageCount->text(),
             QStringLiteral("Page 1 of ") + QString::number(report.PageCount()));
    // Next depends on the number of pages the report came to, so the check holds for short and
    // long reports alike. Previous is disabled in either case, as a new report opens on page 1.
    QCOMPARE(w.cmdNext->isEnabled(), report.PageCount() > 1);
    QVERIFY(!w.cmdPrev->isEnabled());
    QCOMPARE(boxes.count(), 0);
    // Each row keeps its own files: a run of characters other than letters, digits and underscores
    // becomes one underscore, so "moving, directions" gives frmNineKi_moving_directions.
    keepWindow(w,
               QStringLiteral("frmNineKi_") +
                   QString::fromLatin1(QTest::currentDataTag())
                       .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_")));
}

void TestFrmNineKi::messages_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("date");
    // -1 clears the selection in the list. The rows about dates use 0, a valid choice, so that the
    // date is the only thing wrong.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    QTest::newRow("chart, empty date")
        << "CHART" << 0 << "" << 0 << "Advise on Nine Ki Chart"
        << "You must enter a valid date in the Chart Date field before the Nine Ki Chart can be "
           "provided."
        << "txtMoveDate";
    // No order of day and month makes this a date: neither 13 with 45 nor 45 with 13 names a day
    // of a month.
    QTest::newRow("moving, invalid date")
        << "MOVE" << 0 << "13/45/2026" << 0 << "Advise on Move Directions"
        << "You must enter a valid date in the Move Date field before advice on move directions "
           "can be provided."
        << "txtMoveDate";
    QTest::newRow("renovating, empty date")
        << "RENOVATION" << 0 << "" << 0 << "Advise on Renovation Areas"
        << "You must enter a valid date in the Renovation Date field before advice on renovation "
           "areas can be provided."
        << "txtMoveDate";
    QTest::newRow("moving years, no direction")
        << "MOVE" << 1 << "6/15/2026" << -1 << "Advice on Move Years"
        << "You must select a direction before advice on move years can be provided."
        << "cboDirection";
    // The date is empty as well, yet the message expected is about the area: advice on years does
    // not ask for a date. The row before has a good date and gives the matching message for a
    // move.
    QTest::newRow("renovation years, no area")
        << "RENOVATION" << 1 << "" << -1 << "Advice on Renovation Years"
        << "You must select an area before advice on renovation years can be provided."
        << "cboDirection";
}

void TestFrmNineKi::messages()
{
    QFETCH(QString, mode);
    QFETCH(int, tab);
    QFETCH(QString, date);
    QFETCH(int, direction);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    ScriptedBoxes boxes;
    frmNineKi w(mode);
    w.txtMoveDate->setText(date);
    w.cboDirection->setCurrentIndex(direction);
    // The answer is queued before the click because the box opens, and must be answered, while
    // click() is still running.
    boxes.answer(platform::vbOK);
    w.cmdAdvise[tab]->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, title);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().style, int(platform::vbInformation));
    // The focus is read from the window itself, which remembers the child that last asked for it,
    // so the check works without showing the window or making it active. The user lands on the
    // field to correct.
    QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), focus);
    QVERIFY(isEmptyPage(w.vpReport->vp()));
    QVERIFY(isEmptyPage(w.vpCompass->vp()));
    // No override cursor may be left behind when the advice is refused; otherwise it would stay
    // over the whole application.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestFrmNineKi::choosingADirectionEmptiesThePanes()
{
    ScriptedBoxes boxes;
    frmNineKi w(QStringLiteral("MOVE"));
    w.cboDirection->setListIndex(8);
    // No date was typed: advice on years works from the direction alone, and the header below
    // proves a report was built.
    w.cmdAdvise[1]->click();
    QVERIFY(!isEmptyPage(w.vpReport->vp()));
    QCOMPARE(headerText(w.vpReport->vp()), QStringLiteral("Years to move in the direction South"));
    // The report on show is for South, so moving the choice to index 4 must clear it and the
    // compass; they would otherwise stand beside a direction they were not worked out for.
    w.cboDirection->setListIndex(4);
    QVERIFY(isEmptyPage(w.vpReport->vp()));
    QVERIFY(isEmptyPage(w.vpCompass->vp()));
    QCOMPARE(w.vpCompass->vp().Zoom(), 38.0);
    QCOMPARE(boxes.count(), 0);
}

void TestFrmNineKi::editingTheDateKeepsTheDocuments()
{
    ScriptedBoxes boxes;
    frmNineKi w(QStringLiteral("CHART"));
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    w.cmdAdvise[0]->click();
    const int pages = w.vpReport->vp().PageCount();
    const auto items = w.vpReport->vp().document().pages.first().items.size();
    // Taking off the last digit changes the text as a user's typing would. Unlike a new direction,
    // it must leave both the page count and the items of the first page as they were.
    w.txtMoveDate->setText(QStringLiteral("6/15/202"));
    QCOMPARE(w.vpReport->vp().PageCount(), pages);
    QCOMPARE(w.vpReport->vp().document().pages.first().items.size(), items);
    // Only the page set-up is applied again.
    QCOMPARE(w.vpCompass->vp().ZoomMode(), 4);
    QCOMPARE(boxes.count(), 0);
}

void TestFrmNineKi::dateButtonOnAnEmptyBox()
{
    ScriptedBoxes boxes;
    frmNineKi w(QStringLiteral("MOVE"));
    QString shown;
    // The click does not return until the picker closes, so the second callable is what works the
    // picker while it is open. A QVERIFY in there leaves only the callable, not the test; the
    // month it stores is therefore compared again outside.
    QVERIFY(withModal([&] { w.cmdDate->click(); },
                      [&](QWidget* m) {
                          auto* calendar = qobject_cast<frmCalendar*>(m);
                          QVERIFY(calendar);
                          shown = calendar->lblMonth->text() + u' ' + calendar->lblYear->text();
                          calendar->cmdCancel->click();
                      }));
    QCOMPARE(shown, QStringLiteral("June 2026"));
    // Cancel keeps the start date: today.
    QCOMPARE(w.txtMoveDate->text(), platform::shortDate(QDate(2026, 6, 15)));
    QCOMPARE(boxes.count(), 0);
}

void TestFrmNineKi::dateButtonCancelledByTheKeyboard_data()
{
    QTest::addColumn<QString>("typed");
    // 0 stands for no key and makes the test click Cancel with the mouse instead.
    QTest::addColumn<int>("key"); // the key that cancels the picker
    QTest::addColumn<QDate>("kept");
    QTest::newRow("empty box, Escape") << QString() << int(Qt::Key_Escape) << QDate(2026, 6, 15);
    QTest::newRow("empty box, Alt+C") << QString() << int(Qt::Key_C) << QDate(2026, 6, 15);
    QTest::newRow("empty box, a click on Cancel") << QString() << 0 << QDate(2026, 6, 15);
    QTest::newRow("a word, Escape") << "soon" << int(Qt::Key_Escape) << QDate(2026, 6, 15);
    // A typed date is the picker's start date, so cancelling keeps 20 January 2024, but the box
    // then shows it in the short date format and not as it was typed.
    QTest::newRow("a date, Escape") << "2024-01-20" << int(Qt::Key_Escape) << QDate(2024, 1, 20);
}

void TestFrmNineKi::dateButtonCancelledByTheKeyboard()
{
    // The button pressed with the space bar, the picker cancelled from the keyboard (or by a
    // click): the box takes the start date, today when it held no date.
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QDate, kept);
    ScriptedBoxes boxes;
    frmNineKi w(QStringLiteral("CHART"));
    w.show();
    // Key events depend on focus, so the window must be on screen before the button is given the
    // focus and the space bar is sent.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.txtMoveDate->setText(typed);
    w.cmdDate->setFocus();
    bool shown = false;
    QVERIFY(withModal([&] { QTest::keyClick(w.cmdDate, Qt::Key_Space); },
                      [&](QWidget* m) {
                          shown = qobject_cast<frmCalendar*>(m) != nullptr;
                          // Keys go to whichever child of the picker has the focus, as they would
                          // from a real keyboard, and to the picker itself when none has.
                          QWidget* target = m->focusWidget() ? m->focusWidget() : m;
                          if (key == 0) {
                              auto* calendar = qobject_cast<frmCalendar*>(m);
                              QTest::mouseClick(calendar->cmdCancel, Qt::LeftButton);
                          } else if (key == Qt::Key_C) {
                              // Alt is pressed, held through the C and then released, which gives
                              // the picker the full sequence of a mnemonic and leaves no modifier
                              // down for the next row.
                              QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
                              QTest::keyClick(target, Qt::Key_C, Qt::AltModifier);
                              QTest::keyRelease(target, Qt::Key_Alt);
                          } else {
                              QTest::keyClick(target, Qt::Key(key));
                          }
                      }));
    QVERIFY(shown);
    QCOMPARE(w.txtMoveDate->text(), platform::shortDate(kept));
    QCOMPARE(boxes.count(), 0);
}

void TestFrmNineKi::enterInTheDateBoxAdvises_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("header");
    // Return and the keypad's Enter are different key codes in Qt, so each has its own row;
    // handling one does not cover the other.
    QTest::newRow("chart, Return")
        << "CHART" << int(Qt::Key_Return) << "Nine Ki Chart for year 2026";
    QTest::newRow("chart, keypad Enter")
        << "CHART" << int(Qt::Key_Enter) << "Nine Ki Chart for year 2026";
    QTest::newRow("moving, Return")
        << "MOVE" << int(Qt::Key_Return) << "Directions to move for year 2026";
}

void TestFrmNineKi::enterInTheDateBoxAdvises()
{
    QFETCH(QString, mode);
    QFETCH(int, key);
    QFETCH(QString, header);
    ScriptedBoxes boxes;
    frmNineKi w(mode);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.txtMoveDate->setFocus();
    // Typed character by character, so the window also passes through each unfinished date on the
    // way; none of them may raise a message, as no answer is queued yet.
    QTest::keyClicks(w.txtMoveDate, QStringLiteral("6/15/2026"));
    QTest::keyClick(w.txtMoveDate, Qt::Key(key));
    QCOMPARE(headerText(w.vpReport->vp()), header);
    // Enter must advise and leave the window open, not be taken as a key that closes it. The same
    // is checked again after the message below.
    QVERIFY(w.isVisible());
    QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 1"));
    // With no date, Enter tells the user, as the button does.
    w.txtMoveDate->clear();
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.txtMoveDate, Qt::Key(key));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().style, int(platform::vbInformation));
    QVERIFY(w.isVisible());
}

void TestFrmNineKi::dateButtonTakesThePick()
{
    ScriptedBoxes boxes;
    frmNineKi w(QStringLiteral("CHART"));
    w.txtMoveDate->setText(QStringLiteral("2024-01-20"));
    QVERIFY(withModal([&] { w.cmdDate->click(); },
                      [&](QWidget* m) {
                          auto* calendar = qobject_cast<frmCalendar*>(m);
                          QVERIFY(calendar);
                          // One step up from January: the day stays, so 20 January 2024 becomes 20
                          // February 2024.
                          calendar->udMonth->up();
                          calendar->cmdOK->click();
                      }));
    QCOMPARE(w.txtMoveDate->text(), platform::shortDate(QDate(2024, 2, 20)));
    QCOMPARE(boxes.count(), 0);
}

void TestFrmNineKi::pagingAfterEachRebuild()
{
    ScriptedBoxes boxes;
    // A person of KUA 2 renovating North over five years has a long report.
    m_person->setKua(2);
    frmNineKi w(QStringLiteral("RENOVATION"));
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    w.cmdAdvise[0]->click();
    QCOMPARE(w.vpReport->vp().PageCount(), 1);
    QVERIFY(!w.cmdNext->isEnabled());
    // Make the report longer than a page by a footer-free long list: many runs of the years.
    VSPrinter& vp = w.vpReport->vp();
    // The document is replaced directly on the pane's printer, past the Advise button: StartDoc
    // opens page 1 and the two NewPage calls make three pages. The window has to pick up the new
    // count by itself.
    vp.StartDoc();
    vp.NewPage();
    vp.NewPage();
    vp.EndDoc();
    // The handler is called directly, which works whatever the state of the button; click() does
    // nothing on a disabled one. Two calls go from page 1 to page 3.
    w.cmdNext_Click();
    w.cmdNext_Click();
    QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 3 of 3"));
    QVERIFY(w.cmdPrev->isEnabled());
    // A one-page report after a longer one leaves Next and Previous disabled.
    w.cmdAdvise[0]->click();
    // The window stood on page 3 of 3, so both the current page and the count must be reset by the
    // new report, not only the count.
    QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 1"));
    QVERIFY(!w.cmdNext->isEnabled());
    QVERIFY(!w.cmdPrev->isEnabled());
    QCOMPARE(boxes.count(), 0);
}

void TestFrmNineKi::printPrintsTheReportOnShow()
{
    ScriptedBoxes boxes;
    frmNineKi w(QStringLiteral("MOVE"));
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    w.cmdAdvise[0]->click();
    int rebuilt = 0;
    // Connected after the report was built, so the counter sees only changes made by printing. It
    // must stay at 0: the button and the menu item print the document on show and do not work it
    // out again.
    connect(&w.vpReport->vp(), &VSPrinter::documentChanged, this, [&] { ++rebuilt; });
    boxes.answerPrint(false);
    w.cmdPrint->click();
    boxes.answerPrint(false);
    w.mnuFilePrint->trigger();
    // One print box for each of the two ways to print, and no message besides.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().kind, ShownBox::Print);
    QCOMPARE(rebuilt, 0);
}

void TestFrmNineKi::saveAsHtml_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chart") << "CHART" << 0 << "Chart highlights for the year 2026";
    QTest::newRow("moving, years") << "MOVE" << 1 << "Years to move in the direction North-East";
}

void TestFrmNineKi::saveAsHtml()
{
    QFETCH(QString, mode);
    QFETCH(int, tab);
    QFETCH(QString, expected);
    ScriptedBoxes boxes;
    frmNineKi w(mode);
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    w.cboDirection->setListIndex(2);
    // Advise is never clicked before the save: the menu item builds the report itself, and the
    // selected tab decides which one.
    w.tabMoving->setCurrentIndex(tab);
    const QString file = m_env->file(QStringLiteral("advice.html"));
    boxes.answerInput(file);
    w.mnuFileSaveAs->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Save to HTML"));
    QCOMPARE(boxes.last().defaultText, platform::appPath() + QStringLiteral("/Temp.html"));
    QFile html(file);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(html.readAll());
    QVERIFY(written.contains(expected));
    // Titled with the window caption, not the page header.
    QVERIFY(written.contains(QStringLiteral("<title>%1</title>").arg(w.windowTitle())));
    // The screen keeps the report just built, and later reports are not exported.
    QCOMPARE(w.vpReport->vp().ExportFile(), QString());
    QVERIFY(!isEmptyPage(w.vpReport->vp()));
    // Closed before it is removed, because Windows does not delete a file that is open. Once it is
    // gone, a file found after the next Advise could only come from an export left switched on.
    html.close();
    QFile::remove(file);
    w.cmdAdvise[tab]->click();
    QVERIFY(!QFile::exists(file));

    // Cancel exports nothing; the report is rebuilt all the same.
    boxes.answerInput(QString());
    w.mnuFileSaveAs->trigger();
    QVERIFY(!isEmptyPage(w.vpReport->vp()));
    // The first save showed one input box and the cancelled one a second; Advise in between and
    // the cancel itself say nothing.
    QCOMPARE(boxes.count(), 2);
}

void TestFrmNineKi::saveAsHtmlFailureToldOnce()
{
    ScriptedBoxes boxes;
    frmNineKi w(QStringLiteral("CHART"));
    w.txtMoveDate->setText(QStringLiteral("6/15/2026"));
    // The folders do not exist, so the file cannot be created. Two answers are queued, one for the
    // input box and one for the error box that follows it.
    boxes.answerInput(m_env->file(QStringLiteral("no/such/folder/advice.html")));
    boxes.answer(platform::vbOK);
    w.mnuFileSaveAs->trigger();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("frmNineKi.mnuFileSaveAs_Click"));
    QCOMPARE(boxes.last().style, int(platform::vbCritical));
    // The export file must be cleared after a failure too; left set, it would send the next report
    // to the same bad path.
    QCOMPARE(w.vpReport->vp().ExportFile(), QString());
    // The next save to a good file works and says nothing.
    boxes.answerInput(m_env->file(QStringLiteral("chart.html")));
    w.mnuFileSaveAs->trigger();
    // Only the input box was added to the two before it, so a successful save brings no message of
    // its own.
    QCOMPARE(boxes.count(), 3);
    QVERIFY(QFile::exists(m_env->file(QStringLiteral("chart.html"))));
}

void TestFrmNineKi::entryProceduresOpenModally_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("AdviseMove") << 0 << "Moving Advice";
    QTest::newRow("AdviseRenovation") << 1 << "Renovation/Redecoration Advice";
    QTest::newRow("AdviseYearlyChart") << 2 << "Nine Ki Year Charts";
}

void TestFrmNineKi::entryProceduresOpenModally()
{
    QFETCH(int, entry);
    QFETCH(QString, caption);
    ScriptedBoxes boxes;
    QString shown;
    bool emptyDate = false;
    // Each entry procedure makes its own window and returns only when that window closes, so the
    // test never holds the window and reaches it through withModal.
    auto open = [&] {
        if (entry == 0)
            frmNineKi::AdviseMove();
        else if (entry == 1)
            frmNineKi::AdviseRenovation();
        else
            frmNineKi::AdviseYearlyChart();
    };
    // Each opening starts afresh.
    for (int round = 0; round < 2; ++round) {
        // The first round leaves a date in the box before closing. The second must find the box
        // empty, which fails if a window or its contents are kept between openings.
        QVERIFY(withModal(open, [&](QWidget* m) {
            auto* w = qobject_cast<frmNineKi*>(m);
            QVERIFY(w);
            shown = w->windowTitle();
            // Read before the next line types a date, and stored outside the callable so that the
            // test itself can check it.
            emptyDate = w->txtMoveDate->text().isEmpty();
            w->txtMoveDate->setText(QStringLiteral("6/15/2026"));
            w->mnuFileClose->trigger();
        }));
        QCOMPARE(shown, caption);
        QVERIFY(emptyDate);
    }
    // Closing through the menu must end the modal state as well as hide the window.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(boxes.count(), 0);
}

// The macro supplies main with a QApplication, which the widgets need. The moc file is included
// after it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFrmNineKi)
#include "tst_frmnineki.moc"
