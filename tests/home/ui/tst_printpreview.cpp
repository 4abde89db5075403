// The room report preview driven through PrintRoomReport: the caption band, paging, the zoom
// mode steps, printing the document on show and saving the report again as HTML.

#include "OffscreenScreen.h"
#include "RoomWindowSupport.h"
#include "ToolTips.h"
#include "foundation/ModuleState.h"
#include "foundation/ui/ElidedLabel.h"
#include "home/cLocation.h"
#include "home/ui/frmPrintPreview.h"
#include "platform/MessageBoxes.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

namespace
{

// Rooms 1 to count belong to home 1 and are named after their ids, so page n should carry "Room
// n". Even roomsOfHome(0) holds one row, room 99 of home 2: the empty home is tested with a file
// that is not empty. Keep count below 99, or two rows share an id.
QByteArray roomsOfHome(int count)
{
    QByteArray rows;
    for (int i = 1; i <= count; ++i)
        rows += roomRow(i, QByteArray("Room ").append(QByteArray::number(i)).constData()) + '\n';
    // A room of another home never shows.
    rows += roomRow(99, "Elsewhere", R"(LOCATIONID="2")");
    return roomsWith(rows);
}

// The header text of a page ("" without one).
QString headerOf(const VSPrinter& vp, int page)
{
    // Pages are indexed from 0 here, while PreviewPage() and the page label count from 1. The page
    // must exist.
    const auto& header = vp.document().pages.at(page).header;
    if (!header)
        return QString();
    QString text;
    // A header broken over several lines is joined without a separator.
    for (const report::TextLine& line : header->lines)
        text += line.text;
    return text;
}

struct PageState {
    QString label;
    bool prev;
    bool next;
};

PageState pageState(const frmPrintPreview& w)
{
    return {w.lblPageCount->text(), w.cmdPrev->isEnabled(), w.cmdNext->isEnabled()};
}

} // namespace

// PrintRoomReport does not return while its modal window is open, so the tests first set up a
// WhileShown step that acts on the window and then closes it. A failed QCOMPARE or QVERIFY inside
// the step leaves the lambda and not the test function, which goes on with its own checks. Answers
// for boxes are queued on home.boxes in the order in which the boxes appear.
class TestPrintPreview : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheHomesRooms();
    void longHomeNameKeepsTheCaptionSuffix_data();
    void longHomeNameKeepsTheCaptionSuffix();
    void pageControlsOnOpening_data();
    void pageControlsOnOpening();
    void paging();
    void zoomModeSteps();
    void printsTheDocumentOnShow_data();
    void printsTheDocumentOnShow();
    void saveAsHtmlWritesTheRoomsAsTheyAreNow();
    void saveAsHtmlCancelled();
    void saveAsHtmlUnwritableToldOnce();
    void withoutACurrentHome();
};

void TestPrintPreview::opensWithTheHomesRooms()
{
    CurrentHome home(roomsOfHome(2));
    // Set by the step, so a report that opened no window fails the test instead of passing
    // unchecked.
    bool shown = false;
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        shown = true;
        QCOMPARE(w.objectName(), QStringLiteral("frmPrintPreview"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Print Preview"));
        QCOMPARE(w.vsTop->text(), QStringLiteral("Maple House Room Report"));
        // The room report is expected to have no compass pane.
        QVERIFY(!w.vpCompass);
        QCOMPARE(w.vpPrintPreview->objectName(), QStringLiteral("vpPrintPreview"));
        QCOMPARE(w.cmdOK->objectName(), QStringLiteral("cmdOK"));
        QCOMPARE(w.cmdOK->text(), QStringLiteral("&OK"));
        QCOMPARE(w.lblZoom->text(), QStringLiteral("Zoom:"));
        const QList<QAction*> menu = w.mnuFile->actions();
        QCOMPARE(menu.size(), 4);
        QCOMPARE(menu.at(1)->text(), QStringLiteral("&Save as HTML"));
        QCOMPARE(menu.at(3)->objectName(), QStringLiteral("mnuFileExit"));
        QCOMPARE(menu.at(3)->text(), QStringLiteral("&Close"));
        const VSPrinter& vp = w.vpPrintPreview->vp();
        QCOMPARE(vp.ZoomMode(), 4);
        // Three rows are in the file, but room 99 is of home 2, so two pages remain, one for each
        // room of home 1.
        QCOMPARE(vp.PageCount(), 2);
        QCOMPARE(headerOf(vp, 0), QStringLiteral("Room 1"));
        QCOMPARE(headerOf(vp, 1), QStringLiteral("Room 2"));
        // An override cursor set while the report was built must be gone once the window is shown.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    QVERIFY(shown);
    QCOMPARE(home.boxes.count(), 0);
}

void TestPrintPreview::longHomeNameKeepsTheCaptionSuffix_data()
{
    QTest::addColumn<QString>("name");
    // Starts at 17 characters and grows by 12 a turn until it reaches 200: 16 turns give 209. The
    // ampersand has to survive as text in the caption.
    QString words = QStringLiteral("Maple & Oak House");
    while (words.size() < 200)
        words += QStringLiteral(" by the lake");
    QTest::newRow("many words") << words;
    // A name without a blank offers no word boundary at which it could be broken or shortened.
    QTest::newRow("one long word") << QString(255, u'W');
}

// On a 1024x768 screen a long home name is shortened in the caption band, and " Room Report"
// after it stays whole; the tool tip shows the whole caption, and the window fits the screen.
void TestPrintPreview::longHomeNameKeepsTheCaptionSuffix()
{
    QFETCH(QString, name);
    CurrentHome home(roomsOfHome(1));
    // Changed in memory after loading, so the caption must take the name from the location object
    // and not from Locations.xml.
    home.location->DESCRIPTION = name;
    const QString caption = name + QStringLiteral(" Room Report");
    QString text, shown, tip;
    QRect frame;
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        // The frame and the shortened text depend on the laid out window, so nothing is measured
        // before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        frame = w.frameGeometry();
        auto* band = qobject_cast<ElidedLabel*>(w.vsTop);
        QVERIFY(band);
        text = band->text();
        shown = band->shownText();
        tip = toolTipOf(band);
        // Measured with the band's own font, the shortened text has to fit between its margins.
        QVERIFY(band->fontMetrics().horizontalAdvance(shown) <= band->contentsRect().width());
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    QCOMPARE(home.boxes.count(), 0);
    QCOMPARE(text, caption);
    QVERIFY2(shown.endsWith(QStringLiteral("\u2026 Room Report")), qPrintable(shown));
    QVERIFY(shown.size() < caption.size());
    // The ending cut off here is 13 characters long, the ellipsis and the 12 of " Room Report".
    // What is left must be the unaltered start of the full caption.
    QVERIFY(caption.startsWith(shown.chopped(QStringLiteral("\u2026 Room Report").size())));
    QCOMPARE(tip, caption);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(frame.width() <= screen.width(), qPrintable(QString::number(frame.width())));
}

void TestPrintPreview::pageControlsOnOpening_data()
{
    QTest::addColumn<int>("rooms");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("next");
    QTest::newRow("no rooms") << 0 << "Page 1 of 1" << false;
    QTest::newRow("one room") << 1 << "Page 1 of 1" << false;
    QTest::newRow("three rooms") << 3 << "Page 1 of 3" << true;
}

void TestPrintPreview::pageControlsOnOpening()
{
    QFETCH(int, rooms);
    QFETCH(QString, label);
    QFETCH(bool, next);
    CurrentHome home(roomsOfHome(rooms));
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        const PageState s = pageState(w);
        QCOMPARE(s.label, label);
        // The preview opens on its first page, so Previous is off whatever the number of rooms.
        QVERIFY(!s.prev);
        QCOMPARE(s.next, next);
        // An empty home shows one blank page, without a header.
        if (rooms == 0)
            QVERIFY(headerOf(w.vpPrintPreview->vp(), 0).isEmpty());
        // Leaves through the menu's Close, where other tests use OK or the window's own close.
        w.mnuFileExit->trigger();
    });
    frmPrintPreview::PrintRoomReport();
    QVERIFY(step.ran());
}

// Walks from page 1 to 3 and back. On page 2 both buttons are on; at either end the button that
// would leave the document goes off.
void TestPrintPreview::paging()
{
    CurrentHome home(roomsOfHome(3));
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        VSPrinter& vp = w.vpPrintPreview->vp();
        w.cmdNext->click();
        QCOMPARE(vp.PreviewPage(), 2);
        QVERIFY(w.cmdPrev->isEnabled());
        QVERIFY(w.cmdNext->isEnabled());
        w.cmdNext->click();
        QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 3 of 3"));
        QVERIFY(!w.cmdNext->isEnabled());
        w.cmdPrev->click();
        w.cmdPrev->click();
        QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 3"));
        QVERIFY(!w.cmdPrev->isEnabled());
        QVERIFY(w.cmdNext->isEnabled());
        w.close();
    });
    frmPrintPreview::PrintRoomReport();
    QVERIFY(step.ran());
}

void TestPrintPreview::zoomModeSteps()
{
    CurrentHome home(roomsOfHome(1));
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        VSPrinter& vp = w.vpPrintPreview->vp();
        // Plus from 4 runs through 0 at 100 per cent, 1, 2, 3, 4.
        for (int mode : {0, 1, 2, 3, 4}) {
            w.cmdPlus->click();
            QCOMPARE(vp.ZoomMode(), mode);
            if (mode == 0)
                QCOMPARE(vp.Zoom(), 100.0);
        }
        // Minus: 4 3 2 1 0 at 100 per cent, then 0 goes to 3, not 4.
        vp.setZoom(60);
        // The plus run ended at mode 4 with the zoom at 100. Setting the zoom to 60 makes the
        // later check for 100 at mode 0 mean something, and mode 4 is set after it so that the
        // minus run starts from there whatever setZoom leaves.
        vp.setZoomMode(4);
        for (int mode : {3, 2, 1, 0, 3}) {
            w.cmdMinus->click();
            QCOMPARE(vp.ZoomMode(), mode);
            if (mode == 0)
                QCOMPARE(vp.Zoom(), 100.0);
        }
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    QVERIFY(step.ran());
    QCOMPARE(home.boxes.count(), 0);
}

void TestPrintPreview::printsTheDocumentOnShow_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button, confirmed") << true << false;
    QTest::newRow("menu, confirmed") << true << true;
    QTest::newRow("cancelled") << false << true;
}

void TestPrintPreview::printsTheDocumentOnShow()
{
    QFETCH(bool, confirmed);
    QFETCH(bool, fromMenu);
    CurrentHome home(roomsOfHome(3));
    const QString pdf = home.env.file(QStringLiteral("rooms.pdf"));
    home.boxes.answerPrint(confirmed);
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        QPrinter& printer = w.vpPrintPreview->printer();
        // Output goes to a PDF in the test folder, so the existence of that file tells whether
        // anything was printed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        w.cmdNext->click();
        // Counting starts after the Next click, so paging cannot add to the number.
        int documents = 0;
        connect(&w.vpPrintPreview->vp(), &VSPrinter::documentChanged, &w,
                [&documents] { ++documents; });
        if (fromMenu)
            w.mnuFilePrint->trigger();
        else
            w.cmdPrint->click();
        QCOMPARE(documents, 0); // printed as shown, not written again
        // Printing leaves the preview on the page the user had turned to.
        QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 2 of 3"));
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    QCOMPARE(QFile::exists(pdf), confirmed);
    // The single box is the print question.
    QCOMPARE(home.boxes.count(), 1);
}

void TestPrintPreview::saveAsHtmlWritesTheRoomsAsTheyAreNow()
{
    CurrentHome home(roomsOfHome(3));
    const QString file = home.env.file(QStringLiteral("Temp.html"));
    // The file name given to the input box that Save as HTML will open.
    home.boxes.answerInput(file);
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        w.cmdNext->click();
        // A room added meanwhile is in the file and on screen.
        home.env.write(QStringLiteral("Rooms.xml"), roomsOfHome(4));
        // The order matters: the new file has to be on disk before this reload, and the reload has
        // to come before the save, which builds the report again from the current home.
        CurrentLocation->LoadRooms();
        w.mnuFileSaveAs->trigger();
        QCOMPARE(home.boxes.last().defaultText, file);
        QCOMPARE(w.vpPrintPreview->vp().PageCount(), 4);
        // Building the report again goes back to the first page, although page 2 was on show.
        QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 4"));
        QVERIFY(!w.cmdPrev->isEnabled());
        // The export name is cleared after the save, so that a later document is not written to
        // the same file.
        QVERIFY(w.vpPrintPreview->vp().ExportFile().isEmpty());
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    const QString html = QString::fromUtf8(home.env.read(QStringLiteral("Temp.html")));
    QVERIFY(html.contains(QStringLiteral("Room 4")));
    QVERIFY(!html.contains(QStringLiteral("Elsewhere")));
    // Titled as the window's caption band, not after the first room.
    QVERIFY(html.contains(QStringLiteral("<title>Maple House Room Report</title>")));
    QCOMPARE(home.boxes.count(), 1);
}

void TestPrintPreview::saveAsHtmlCancelled()
{
    CurrentHome home(roomsOfHome(2));
    // A null string plays the user cancelling the input box.
    home.boxes.answerInput(QString());
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        w.mnuFileSaveAs->trigger();
        QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 2"));
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    QVERIFY(QDir(home.env.folder()).entryList({QStringLiteral("*.html")}).isEmpty());
}

void TestPrintPreview::saveAsHtmlUnwritableToldOnce()
{
    CurrentHome home(roomsOfHome(2));
    // Rooms.xml is a file, so no path can lie below it and the write fails.
    home.boxes.answerInput(home.env.file(QStringLiteral("Rooms.xml")) + QStringLiteral("/x.html"));
    home.boxes.answer(platform::vbOK);
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        w.mnuFileSaveAs->trigger();
        QVERIFY(w.vpPrintPreview->vp().ExportFile().isEmpty());
        QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 2"));
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    // The input box and one error box: the failure is told once.
    QCOMPARE(home.boxes.count(), 2);
    QCOMPARE(home.boxes.last().title, QStringLiteral("frmPrintPreview.mnuFileSaveAs_Click"));
    QVERIFY(home.boxes.allAnswered());
}

void TestPrintPreview::withoutACurrentHome()
{
    CurrentHome home;
    // The object is still needed for its folder and scripted boxes; just the global is taken away.
    CurrentLocation = nullptr;
    home.boxes.answer(platform::vbOK);
    WhileShown<frmPrintPreview> step([&](frmPrintPreview& w) {
        QFAIL("no window may open");
        w.cmdOK->click();
    });
    frmPrintPreview::PrintRoomReport();
    // The error box is the whole outcome, so the step must not have run.
    QVERIFY(!step.ran());
    QCOMPARE(home.boxes.count(), 1);
    QCOMPARE(home.boxes.last().title, QStringLiteral("frmPrintPreview.PrintRoomReport"));
}

// The caption test leans on this width: on a much wider screen a long name might fit without being
// shortened.
FS_TEST_MAIN_ON_SCREEN(TestPrintPreview, 1024, 768)
#include "tst_printpreview.moc"
