// The profile and element report windows on the shared report window: opening, choosing,
// zoom, paging, printing, saving as HTML and placement.

#include "../reports/ReportFixture.h"
#include "OffscreenScreen.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/report/ui/VSPreview.h"
#include "profile/cElement.h"
#include "profile/cProfile.h"
#include "profile/ui/frmElements.h"
#include "profile/ui/frmProfiles.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

namespace
{

// The current person for the duration of a test.
class CurrentPerson
{
public:
    // Loads a profile of its own and publishes it through the global CurrentProfile. The windows
    // pick their first list entry from that global while they are built, so a test creates this
    // object before the window.
    explicit CurrentPerson(const QString& id)
    {
        m_profile = std::make_unique<cProfile>();
        m_profile->GetProfile(id);
        CurrentProfile = m_profile.get();
    }
    // The destructor body runs before m_profile is destroyed, so the global is cleared while the
    // profile still exists and never dangles. The tests declare the window after this object,
    // which means the window is gone before the global changes.
    ~CurrentPerson() { CurrentProfile = nullptr; }
    cProfile& profile() { return *m_profile; }

private:
    // Sole owner of the profile; CurrentProfile only borrows the pointer.
    std::unique_ptr<cProfile> m_profile;
};

// The documents the report pane finished while the window was writing for the printer or the
// HTML file.
class OutputWatch : public QObject
{
public:
    // The window is held by reference and must outlive the watch, so tests declare the watch after
    // the window. Anything the window built before the watch was attached, such as its opening
    // report, is not recorded.
    explicit OutputWatch(ReportWindow& w) : m_window(w)
    {
        // Passing this as the context object lets Qt drop the connection when the watch is
        // destroyed, so the lambda cannot run with a dead this pointer.
        connect(&w.vpReport->vp(), &VSPrinter::documentChanged, this, [this] {
            const VSPrinter& vp = m_window.vpReport->vp();
            // Two conditions pick out the output version. IsPrinting is true while the window
            // writes for the printer or the HTML file, which leaves out the rebuild for the
            // screen, and a closed document leaves out changes announced while pages are still
            // being written.
            if (m_window.IsPrinting() && !vp.IsDocOpen())
                documents.append(vp.document());
        });
    }
    // Copies taken at the moment each output document was finished. They stay valid after the pane
    // has been rewritten for the screen, which is what lets a test examine the undecorated version
    // afterwards.
    QList<report::Document> documents;

private:
    ReportWindow& m_window;
};

// Counts page objects by searching the raw PDF text, so it relies on the page dictionaries being
// stored uncompressed. An unreadable file gives -1, which can never equal a real page count.
int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps each byte to one character, so the binary parts of the file pass through
    // without decoding errors.
    const QString pdf = QString::fromLatin1(f.readAll());
    // The class [^s] demands one more character that is not an s. "/Type /Page" followed by a line
    // break counts, while the "/Type /Pages" node of the page tree does not; without it a
    // three-page file would give at least four.
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Lets the data-driven tests run the same steps on either window through the shared base class.
// Any kind other than "profiles" gives the elements window, so a misspelt row would silently test
// that one.
std::unique_ptr<ReportWindow> openWindow(const QString& kind)
{
    if (kind == QLatin1String("profiles"))
        return std::make_unique<frmProfiles>();
    return std::make_unique<frmElements>();
}

// The selection list belongs to the derived windows and not to ReportWindow, so it is looked up by
// object name. The result is null if the window has no such child, and callers use it unchecked.
platform::ItemDataComboBox* listOf(ReportWindow& w)
{
    return w.findChild<platform::ItemDataComboBox*>(w.objectName() == QLatin1String("frmProfiles")
                                                        ? QStringLiteral("cboProfiles")
                                                        : QStringLiteral("cboElements"));
}

// Whether every page of a document carries the side band, or none does.
bool everyPageBanded(const report::Document& doc)
{
    // A rectangle among the shape items is taken as the band; its position and size are not
    // examined. One page without a rectangle settles the answer.
    for (const report::Page& page : doc.pages) {
        bool band = false;
        for (const report::PageItem& item : page.items)
            if (const auto* s = std::get_if<report::ShapeItem>(&item))
                band = band || s->kind == report::ShapeItem::Rectangle;
        if (!band)
            return false;
    }
    // With no pages the loop has nothing to reject, so an empty document is turned down here
    // instead of passing as fully banded.
    return !doc.pages.isEmpty();
}

// This is not the opposite of everyPageBanded: a document with the band on only some pages fails
// both. An empty document passes here, which is why the print test also compares the number of
// pages.
bool noPageBanded(const report::Document& doc)
{
    for (const report::Page& page : doc.pages)
        for (const report::PageItem& item : page.items)
            if (const auto* s = std::get_if<report::ShapeItem>(&item))
                if (s->kind == report::ShapeItem::Rectangle)
                    return false;
    return true;
}

} // namespace

// Each test builds its own TestEnvironment first, so it is destroyed last, after the windows that
// use its files. The slots ending in _data supply the rows for the test of the same name, which
// runs once per row.
class TestReportWindows : public QObject
{
    Q_OBJECT
private slots:
    void profilesWindowOpens();
    void profilesSelection_data();
    void profilesSelection();
    void choosingNeverTouchesTheCurrentProfile();
    void elementsWindowOpens();
    void elementsSelection_data();
    void elementsSelection();
    void profileBandOnEveryScreenPage();
    void zoomSteps_data();
    void zoomSteps();
    void paging();
    void onePageReportDisablesPaging();
    void print_data();
    void print();
    void saveAsHtml_data();
    void saveAsHtml();
    void saveAsHtmlCancelled();
    void saveAsHtmlRefusesADataFile();
    void saveAsHtmlUnwritable();
    void emptyProfileList();
    void placementIsKept();
    void firstRunFitsTheScreen();
};

// Opens the window with three profiles and no current person. The scripted boxes exist before the
// window does, so a message raised during construction would show up in the count checked at the
// end.
void TestReportWindows::profilesWindowOpens()
{
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    frmProfiles w;
    QCOMPARE(w.objectName(), QStringLiteral("frmProfiles"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Profiles"));
    QCOMPARE(w.lblProfile->text(), QStringLiteral("Profile:"));
    QCOMPARE(w.lblInfo->text(),
             QStringLiteral(
                 "The KUA/Nine Ki Number calculated from a person's date of birth determines "
                 "their primary Compass Direction.  The Eight Directions of the compass, plus the "
                 "Center, are associated with one of the five Elements.  A person's Compass "
                 "Direction and Element can give them insight into how to arrange and decorate "
                 "their home to best harmonize with their energy."));
    // The widgets are found by object name, and the name doubles as the failure message, so a
    // failing run tells which one is missing.
    for (const char* name :
         {"cboProfiles", "vsTop", "vpCompass", "vpReport", "lblZoom", "cmdMinus", "cmdPlus",
          "lblPageCount", "cmdPrev", "cmdNext", "cmdPrint", "cmdClose"})
        QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QCOMPARE(w.lblZoom->text(), QStringLiteral("Zoom:"));
    QCOMPARE(w.cmdPrint->text(), QStringLiteral("&Print"));
    QCOMPARE(w.cmdClose->text(), QStringLiteral("&Close"));
    QCOMPARE(w.mnuFile->objectName(), QStringLiteral("mnuFile"));
    QCOMPARE(w.mnuFile->title(), QStringLiteral("&File"));
    const QList<QAction*> entries = w.mnuFile->actions();
    // actions() also returns the separator, so three commands make four entries.
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(0)->objectName(), QStringLiteral("mnuFilePrint"));
    QCOMPARE(entries.at(0)->text(), QStringLiteral("&Print"));
    QCOMPARE(entries.at(1)->objectName(), QStringLiteral("mnuFileSaveAs"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("&Save as HTML"));
    QVERIFY(entries.at(2)->isSeparator());
    QCOMPARE(entries.at(3)->objectName(), QStringLiteral("mnuFileClose"));
    QCOMPARE(entries.at(3)->text(), QStringLiteral("&Close"));

    // The profiles in file order with their ids.
    QCOMPARE(w.cboProfiles->count(), 3);
    QCOMPARE(w.cboProfiles->itemText(0), QStringLiteral("John Smith"));
    QCOMPARE(w.cboProfiles->itemText(2), QStringLiteral("Chris Centre"));
    // List rows count from 0 while the profile ids here count from 1: row 1, the second entry,
    // carries id 2.
    QCOMPARE(w.cboProfiles->itemDataAt(1), 2);

    // The compass pane at 38 per cent without margins, the report at 78 per cent.
    const VSPrinter& compass = w.vpCompass->vp();
    QCOMPARE(compass.ZoomMode(), 0);
    QCOMPARE(compass.Zoom(), 38.0);
    QCOMPARE(compass.MarginLeft(), 0.0);
    QCOMPARE(compass.MarginTop(), 0.0);
    QCOMPARE(compass.PageCount(), 1);
    const VSPrinter& report = w.vpReport->vp();
    QCOMPARE(report.ZoomMode(), 0);
    QCOMPARE(report.Zoom(), 78.0);
    QCOMPARE(report.PageCount(), 3);
    QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 3"));
    QVERIFY(w.cmdNext->isEnabled());
    QVERIFY(!w.cmdPrev->isEnabled());
    QVERIFY(w.cmdPrint->isEnabled());
    QVERIFY(w.mnuFilePrint->isEnabled());
    QVERIFY(w.mnuFileSaveAs->isEnabled());
    QCOMPARE(boxes.count(), 0);
}

// The middle row differs from the last in that a CurrentPerson object does exist, but its id 9
// matches no list entry. Both must fall back to the first entry. Id 2 is found at row 1.
void TestReportWindows::profilesSelection_data()
{
    QTest::addColumn<QString>("current"); // "" for no current person
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("the current person") << "2" << 1 << "Mary Jones";
    QTest::newRow("current person not in the file") << "9" << 0 << "John Smith";
    QTest::newRow("no current person") << "" << 0 << "John Smith";
}

void TestReportWindows::profilesSelection()
{
    QFETCH(QString, current);
    QFETCH(int, index);
    QFETCH(QString, caption);
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    std::unique_ptr<CurrentPerson> person;
    // An empty id creates no person at all, leaving CurrentProfile alone. The order matters: the
    // window chooses its entry in its constructor, so a person set afterwards would come too late.
    if (!current.isEmpty())
        person = std::make_unique<CurrentPerson>(current);
    frmProfiles w;
    QCOMPARE(w.cboProfiles->currentIndex(), index);
    QCOMPARE(w.vsTop->text(), caption);
    QCOMPARE(w.profile().PROFILENAME, caption);
    // The header is optional. QCOMPARE leaves the test when it fails, so the next line
    // dereferences the header only when there is one.
    QCOMPARE(w.vpReport->vp().document().pages.first().header.has_value(), true);
    QCOMPARE(itemText(*w.vpReport->vp().document().pages.first().header), caption);
    QCOMPARE(boxes.count(), 0);
}

// The window keeps a profile object of its own for the entry chosen. The test starts from person 1
// and picks the third entry, so both the window's profile and the global one can be told apart by
// name and KUA number (5 against 2).
void TestReportWindows::choosingNeverTouchesTheCurrentProfile()
{
    TestEnvironment env;
    writeProfiles(env);
    CurrentPerson person(QStringLiteral("1"));
    frmProfiles w;
    w.cboProfiles->setListIndex(2);
    QCOMPARE(w.vsTop->text(), QStringLiteral("Chris Centre"));
    QCOMPARE(w.profile().KUANUMBER, 5);
    // The pointer alone would not reveal a profile overwritten in place, so the fields behind it
    // are compared as well.
    QCOMPARE(CurrentProfile, &person.profile());
    QCOMPARE(CurrentProfile->PROFILEID, 1);
    QCOMPARE(CurrentProfile->PROFILENAME, QStringLiteral("John Smith"));
    QCOMPARE(CurrentProfile->KUANUMBER, 2);
}

// No profiles are written here: the five elements and the opening report do not depend on them.
void TestReportWindows::elementsWindowOpens()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    frmElements w;
    QCOMPARE(w.objectName(), QStringLiteral("frmElements"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Elements"));
    QCOMPARE(w.lblElement->text(), QStringLiteral("Element:"));
    QCOMPARE(w.lblInfo->text(),
             QStringLiteral(
                 "The Eight Directions of the compass, plus the Center, are associated with one "
                 "of the five Elements.  Each Element has a characteristic energy which can be "
                 "maintained by decorating in the Element's colors, patterns and materials.  Or, "
                 "its energy can be calmed or enhanced by decorating with the colors, patterns "
                 "and materials associated with another Element."));
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("cboElements")));
    QCOMPARE(w.cboElements->count(), 5);
    const QStringList names = {QStringLiteral("Tree"), QStringLiteral("Fire"),
                               QStringLiteral("Soil"), QStringLiteral("Metal"),
                               QStringLiteral("Water")};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.cboElements->itemText(i), names.at(i));
        // The ids follow the row plus one, so Tree at row 0 has id 1 and Water at row 4 has id 5.
        // The order of the names is therefore part of what is checked.
        QCOMPARE(w.cboElements->itemDataAt(i), i + 1);
    }
    QCOMPARE(w.vpCompass->vp().Zoom(), 38.0);
    QCOMPARE(w.vpReport->vp().Zoom(), 78.0);
    QCOMPARE(boxes.count(), 0);
}

void TestReportWindows::elementsSelection_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("the current person's element") << "2" << 1 << "Fire"; // KUA 9: South, Fire
    QTest::newRow("KUA 5: the centre's element") << "3" << 2 << "Soil";
    QTest::newRow("no current person") << "" << 0 << "Tree";
}

// The window starts on the element that belongs to the current person, reached through the KUA
// number. The list row, the caption and the element object must agree, since a list set without
// loading its element would pass the first check alone.
void TestReportWindows::elementsSelection()
{
    QFETCH(QString, current);
    QFETCH(int, index);
    QFETCH(QString, caption);
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    std::unique_ptr<CurrentPerson> person;
    if (!current.isEmpty())
        person = std::make_unique<CurrentPerson>(current);
    frmElements w;
    QCOMPARE(w.cboElements->currentIndex(), index);
    QCOMPARE(w.vsTop->text(), caption);
    QCOMPARE(w.element().ELEMENTNAME, caption);
    QCOMPARE(boxes.count(), 0);
}

void TestReportWindows::profileBandOnEveryScreenPage()
{
    TestEnvironment env;
    writeProfiles(env);
    CurrentPerson person(QStringLiteral("2"));
    frmProfiles w;
    const VSPrinter& vp = w.vpReport->vp();
    QCOMPARE(vp.PageCount(), 3);
    QVERIFY(everyPageBanded(vp.document()));
    // The page colour comes from the colour object of the profile the window loaded, so it is
    // compared with that object and not with a fixed value.
    QCOMPARE(vp.BackColor(), w.profile().oColor->LIGHTCOLORVALUE);
    // The band stands behind everything else on each page, the chart included.
    for (const report::Page& page : vp.document().pages) {
        // Items are drawn in list order, so the first one lies at the back. get_if gives null when
        // that item is not a shape, and the && in the next line keeps the null from being
        // dereferenced.
        const auto* first = std::get_if<report::ShapeItem>(&page.items.first());
        QVERIFY(first && first->kind == report::ShapeItem::Rectangle);
    }
    // Preview pages count from 1. The rendered images are only kept for looking at; nothing is
    // compared with them here.
    for (int p = 1; p <= vp.PageCount(); ++p)
        keepImage(renderPage(vp, p), QStringLiteral("frmProfiles_report_page%1").arg(p));
    keepImage(renderPage(w.vpCompass->vp(), 1), QStringLiteral("frmProfiles_compass"));
}

void TestReportWindows::zoomSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QList<double>>("steps");
    // Each click takes off 10, and 8 is still accepted as a result. From 8 the next step would
    // give -2 and from 10 it would give 0; both end at 10. That is why the list rises from 8 to 10
    // and then stays there.
    QTest::newRow("minus from 78")
        << 78.0 << false << QList<double>{68, 58, 48, 38, 28, 18, 8, 10, 10};
    // Each click adds 10 with a ceiling of 100: 98 would become 108 and stops at 100, and a
    // further click changes nothing. The row from 95 reaches the ceiling from a value off the
    // usual series, 105 becoming 100.
    QTest::newRow("plus from 78") << 78.0 << true << QList<double>{88, 98, 100, 100};
    QTest::newRow("plus from 95") << 95.0 << true << QList<double>{100};
    QTest::newRow("minus from 18") << 18.0 << false << QList<double>{8, 10};
}

void TestReportWindows::zoomSteps()
{
    QFETCH(double, start);
    QFETCH(bool, plus);
    QFETCH(QList<double>, steps);
    TestEnvironment env;
    writeProfiles(env);
    frmProfiles w;
    VSPrinter& vp = w.vpReport->vp();
    // Sets the starting point directly, because the window itself opens at 78. The wanted values
    // then build on one another, each click starting from the zoom the previous one left.
    vp.setZoom(start);
    for (double want : steps) {
        (plus ? w.cmdPlus : w.cmdMinus)->click();
        QCOMPARE(vp.Zoom(), want);
        // These windows step by percentage, so the mode must stay 0 throughout, unlike a window
        // set up with ZoomSteps::Mode.
        QCOMPARE(vp.ZoomMode(), 0);
    }
    QCOMPARE(w.vpCompass->vp().Zoom(), 38.0); // the compass pane keeps its zoom
}

void TestReportWindows::paging()
{
    TestEnvironment env;
    writeProfiles(env);
    frmProfiles w;
    const VSPrinter& vp = w.vpReport->vp();
    QCOMPARE(vp.PageCount(), 3);
    struct Step {
        QPushButton* button;
        int page;
        bool prev, next;
    };
    // The rows form one walk, 1 to 2 to 3 and back to 2 and 1, so their order cannot be changed.
    // Page 2 is reached from both sides and needs both buttons enabled; each end page disables the
    // button that would leave the range.
    const Step steps[] = {{w.cmdNext, 2, true, true},
                          {w.cmdNext, 3, true, false},
                          {w.cmdPrev, 2, true, true},
                          {w.cmdPrev, 1, false, true}};
    for (const Step& s : steps) {
        s.button->click();
        QCOMPARE(vp.PreviewPage(), s.page);
        QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page %1 of 3").arg(s.page));
        QCOMPARE(w.cmdPrev->isEnabled(), s.prev);
        QCOMPARE(w.cmdNext->isEnabled(), s.next);
    }
    // A new choice starts again on page 1.
    w.cmdNext_Click();
    // The walk ended on page 1 and the click above moved to page 2. The new profile also has three
    // pages, so page 2 would still be valid; only a deliberate restart brings the preview back to
    // 1.
    w.cboProfiles->setListIndex(1);
    QCOMPARE(vp.PreviewPage(), 1);
    QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 3"));
    QVERIFY(!w.cmdPrev->isEnabled());
    QVERIFY(w.cmdNext->isEnabled());
}

// With a single page, the first and the last page coincide, so both buttons must be disabled
// together.
void TestReportWindows::onePageReportDisablesPaging()
{
    TestEnvironment env;
    frmElements w;
    QCOMPARE(w.vpReport->vp().PageCount(), 1);
    QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 1"));
    QVERIFY(!w.cmdNext->isEnabled());
    QVERIFY(!w.cmdPrev->isEnabled());
    // The band on the one page, on the element's light page colour.
    QVERIFY(everyPageBanded(w.vpReport->vp().document()));
    keepImage(renderPage(w.vpReport->vp(), 1), QStringLiteral("frmElements_report"));
    keepImage(renderPage(w.vpCompass->vp(), 1), QStringLiteral("frmElements_compass"));
}

// Cancelling is tried from the button for profiles and from the menu for elements, so both ways in
// are covered for both answers.
void TestReportWindows::print_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("menu");
    QTest::newRow("profiles, confirmed") << "profiles" << true << false;
    QTest::newRow("profiles, cancelled") << "profiles" << false << false;
    QTest::newRow("profiles, from the menu") << "profiles" << true << true;
    QTest::newRow("elements, confirmed") << "elements" << true << false;
    QTest::newRow("elements, cancelled") << "elements" << false << true;
}

void TestReportWindows::print()
{
    QFETCH(QString, kind);
    QFETCH(bool, confirm);
    QFETCH(bool, menu);
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    std::unique_ptr<ReportWindow> w = openWindow(kind);
    // Taken from the screen version before printing; the output version, the PDF and the restored
    // screen are all measured against it.
    const int pages = w->vpReport->vp().PageCount();
    const QString pdf = env.file(QStringLiteral("printed.pdf"));
    // Sending the output to a PDF file lets the test run without a printer and leaves a file whose
    // existence and page count can be checked.
    w->vpReport->printer().setOutputFormat(QPrinter::PdfFormat);
    w->vpReport->printer().setOutputFileName(pdf);
    // This takes the zoom from 78 to 68, so finding 78 at the end proves the report was set up
    // anew and not merely left alone.
    w->cmdMinus->click(); // the user's zoom does not survive the rebuild
    OutputWatch watch(*w);

    // The answer has to be queued before the command is triggered, because the dialog is asked for
    // and answered inside that call.
    boxes.answerPrint(confirm);
    if (menu)
        w->mnuFilePrint->trigger();
    else
        w->cmdPrint->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().kind, ShownBox::Print);
    // The printed version: no page colour and no band on any page.
    QCOMPARE(watch.documents.size(), 1);
    QCOMPARE(watch.documents.first().backColor, 0xFFFFFF);
    QVERIFY(noPageBanded(watch.documents.first()));
    QCOMPARE(watch.documents.first().pages.size(), pages);
    QCOMPARE(QFile::exists(pdf), confirm);
    if (confirm)
        QCOMPARE(pdfPageCount(pdf), pages);
    // The screen shows the decorated report again at 78 per cent.
    const VSPrinter& vp = w->vpReport->vp();
    QVERIFY(!w->IsPrinting());
    // A page colour other than white is demanded of the elements window only; for profiles this
    // line passes with either colour. The rectangle check below applies to both.
    QVERIFY(vp.BackColor() != 0xFFFFFF || kind == QLatin1String("profiles"));
    QVERIFY(!rectanglesOf(vp, 1).isEmpty());
    QCOMPARE(vp.Zoom(), 78.0);
    QCOMPARE(w->lblPageCount->text(), QStringLiteral("Page 1 of %1").arg(pages));
}

void TestReportWindows::saveAsHtml_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name"); // what the page header shows
    QTest::newRow("profiles") << "profiles"
                              << "John Smith";
    QTest::newRow("elements") << "elements"
                              << "Tree";
}

void TestReportWindows::saveAsHtml()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    std::unique_ptr<ReportWindow> w = openWindow(kind);
    OutputWatch watch(*w);
    // Moves the zoom from 78 to 88, so that the 78 checked later can only come from the rebuild
    // for the screen.
    w->cmdPlus->click();
    const QString file = env.file(QStringLiteral("report.html"));
    boxes.answerInput(file);
    w->mnuFileSaveAs->trigger();

    QCOMPARE(boxes.count(), 1);
    const ShownBox box = boxes.last();
    QCOMPARE(box.kind, ShownBox::Input);
    QCOMPARE(box.title, QStringLiteral("Save to HTML"));
    QCOMPARE(box.text,
             QStringLiteral("Please enter a fully qualified html filename to save the report to."));
    QCOMPARE(box.defaultText, env.folder() + QStringLiteral("/Temp.html"));
    QVERIFY(QFile::exists(file));
    const QString html = QString::fromUtf8(env.read(QStringLiteral("report.html")));
    QVERIFY(html.contains(name));
    // The HTML title is the caption shown above the report, read from the window so that the same
    // check serves both kinds.
    QVERIFY(html.contains(QStringLiteral("<title>%1</title>").arg(w->vsTop->text())));
    // The file holds the output version; the screen the decorated one again.
    QCOMPARE(watch.documents.size(), 1);
    QVERIFY(noPageBanded(watch.documents.first()));
    QVERIFY(w->vpReport->vp().ExportFile().isEmpty());
    // The band on every page is required of the profiles window. For elements the next line asks
    // only for a rectangle on page 1.
    QVERIFY(everyPageBanded(w->vpReport->vp().document()) || kind == QLatin1String("elements"));
    QVERIFY(!rectanglesOf(w->vpReport->vp(), 1).isEmpty());
    QCOMPARE(w->vpReport->vp().Zoom(), 78.0);
    // Later documents are not exported.
    QFile::remove(file);
    // The file is deleted first, so it could exist again only if this rebuild were still exported.
    // An export name left set on the report surface would bring it back.
    listOf(*w)->setListIndex(1);
    QVERIFY(!QFile::exists(file));
}

void TestReportWindows::saveAsHtmlCancelled()
{
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    frmProfiles w;
    OutputWatch watch(w);
    // An empty answer plays the part of a cancelled input box. The default name Temp.html must not
    // be used in its place.
    boxes.answerInput(QString());
    w.mnuFileSaveAs_Click();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!QFile::exists(env.file(QStringLiteral("Temp.html"))));
    // Written for the output and again for the screen all the same.
    QCOMPARE(watch.documents.size(), 1);
    QVERIFY(everyPageBanded(w.vpReport->vp().document()));
}

void TestReportWindows::saveAsHtmlRefusesADataFile()
{
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    frmProfiles w;
    // The contents are kept for a byte-for-byte comparison, since a file that merely still exists
    // could have been overwritten.
    const QByteArray before = env.read(QStringLiteral("Profiles.xml"));
    boxes.answerInput(env.file(QStringLiteral("Profiles.xml")));
    boxes.answer(platform::vbOK);
    w.mnuFileSaveAs_Click();
    // The refusal is told once, by its own notice.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Save to HTML"));
    // The style combines buttons and icon in one number. The mask 0x70 keeps only the icon part,
    // so the buttons do not affect the comparison.
    QCOMPARE(boxes.last().style & 0x70, int(platform::vbExclamation));
    QCOMPARE(env.read(QStringLiteral("Profiles.xml")), before);
    QVERIFY(everyPageBanded(w.vpReport->vp().document()));
}

void TestReportWindows::saveAsHtmlUnwritable()
{
    TestEnvironment env;
    writeProfiles(env);
    ScriptedBoxes boxes;
    std::unique_ptr<ReportWindow> w = openWindow(QStringLiteral("profiles"));
    // A file name below a file cannot be written.
    boxes.answerInput(env.file(QStringLiteral("Profiles.xml")) + QStringLiteral("/report.html"));
    boxes.answer(platform::vbOK);
    w->mnuFileSaveAs->trigger();
    QCOMPARE(boxes.count(), 2);
    const ShownBox error = boxes.last();
    // A failed write is reported by the handler's own error box, titled with window and handler
    // name, in contrast to the refusal of a data file, which keeps the title of the save dialog.
    QCOMPARE(error.title, QStringLiteral("frmProfiles.mnuFileSaveAs_Click"));
    QCOMPARE(error.style & 0x70, int(platform::vbCritical));
    QVERIFY2(error.text.startsWith(QStringLiteral("frmProfiles.mnuFileSaveAs_Click\r\n75-")),
             qPrintable(error.text));
    // The screen shows the decorated report again, and the surface reports its own failures
    // again afterwards.
    QVERIFY(everyPageBanded(w->vpReport->vp().document()));

    // A second window, to show that the error label follows the window. It shares the scripted
    // boxes, so its question and error bring the running count from 2 to 4.
    frmElements e;
    boxes.answerInput(env.file(QStringLiteral("Elements.xml")) + QStringLiteral("/x.html"));
    boxes.answer(platform::vbOK);
    e.mnuFileSaveAs_Click();
    QCOMPARE(boxes.last().title, QStringLiteral("frmElements.mnuFileSaveAs_Click"));
    QCOMPARE(boxes.count(), 4);
}

void TestReportWindows::emptyProfileList()
{
    TestEnvironment env; // the shipped Profiles.xml holds no profile
    ScriptedBoxes boxes;
    frmProfiles w;
    QCOMPARE(w.cboProfiles->count(), 0);
    // An empty list has no selection, hence -1 and not 0. Neither pane writes a document, so both
    // page counts are 0 and the caption stays empty.
    QCOMPARE(w.cboProfiles->currentIndex(), -1);
    QCOMPARE(w.vpCompass->vp().PageCount(), 0);
    QCOMPARE(w.vpReport->vp().PageCount(), 0);
    QCOMPARE(w.vsTop->text(), QString());
    // Nothing to print or save: the entries are disabled, before and after the window shows.
    for (bool shown : {false, true}) {
        if (shown) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        // Checked in both rounds because showing the window could enable the commands again. Close
        // must keep working, or an empty window could not be left by its own controls.
        QVERIFY(!w.cmdPrint->isEnabled());
        QVERIFY(!w.mnuFilePrint->isEnabled());
        QVERIFY(!w.mnuFileSaveAs->isEnabled());
        QVERIFY(w.cmdClose->isEnabled());
        QVERIFY(w.mnuFileClose->isEnabled());
    }
    // Called directly, they do nothing: no dialog, no file.
    w.cmdPrint_Click();
    // The handlers are called directly because click() on a disabled button does nothing in Qt, so
    // going through the buttons would not reach them. No answers are queued, so the count below
    // must remain 0.
    w.mnuFilePrint_Click();
    w.mnuFileSaveAs_Click();
    w.cmdNext_Click();
    w.cmdMinus_Click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(w.vpReport->vp().PageCount(), 0);
}

void TestReportWindows::placementIsKept()
{
    TestEnvironment env;
    writeProfiles(env);
    {
        frmProfiles w;
        w.show();
        // Size and position are set after showing and before closing, as the placement is stored
        // when the window closes. The inner scope destroys this window before the registry is read
        // and a second one is opened.
        w.resize(900, 700);
        w.move(40, 50);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.cmdClose_Click();
        QVERIFY(!w.isVisible());
    }
    clsRegistry reg;
    const QString key = AppRegistryBase() + QStringLiteral("\\frmProfiles");
    QCOMPARE(reg.GetSetting(HKEY_CURRENT_USER, key, QStringLiteral("WindowState"), QString()),
             QStringLiteral("NORMAL"));
    QVERIFY(!reg.GetSetting(HKEY_CURRENT_USER, key, QStringLiteral("Width"), QString()).isEmpty());
    frmProfiles again;
    QCOMPARE(again.size(), QSize(900, 700));

    // The menu's Close does the same for the element window, under its own name.
    {
        frmElements e;
        e.show();
        // A size different from the 900 by 700 stored above shows that each window has its own
        // entry: a shared one would make the two sizes overwrite each other.
        e.resize(640, 480);
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.mnuFileClose->trigger();
        QVERIFY(!e.isVisible());
    }
    frmElements reopened;
    QCOMPARE(reopened.size(), QSize(640, 480));
}

// Designed for a larger screen, both windows still show their Print and Close row on the small
// test screen the first time they open.
void TestReportWindows::firstRunFitsTheScreen()
{
    TestEnvironment env;
    writeProfiles(env);
    // The available area leaves out space reserved by the desktop, such as a task bar, so it is
    // stricter than the full screen size.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& kind : {QStringLiteral("profiles"), QStringLiteral("elements")}) {
        std::unique_ptr<ReportWindow> w = openWindow(kind);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The frame geometry includes the title bar and borders, which are known only once the
        // window is on screen; hence the wait for exposure first.
        QVERIFY2(area.contains(w->frameGeometry()), qPrintable(kind));
        // The button's position is relative to its parent, so its corner is converted to screen
        // coordinates before it is compared with the screen area.
        const QRect closeButton(w->cmdClose->mapToGlobal(QPoint(0, 0)), w->cmdClose->size());
        QVERIFY2(area.contains(closeButton), qPrintable(kind));
    }
}

// The stored placements these tests keep need a screen that holds them.
FS_TEST_MAIN_ON_SCREEN(TestReportWindows, 1280, 1024)
#include "tst_reportwindows.moc"
