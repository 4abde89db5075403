// HTML export of report documents: which document is written and when, what the file holds,
// escaping of the user's texts, and the failures (a data file name, a file that cannot be
// written) that must be seen and must leave nothing half-written behind.

#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/VSPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Gives an empty array both for an empty file and for one that cannot be opened. A check that some
// text is present then fails on a missing file, but a check that text is absent would pass, so the
// latter needs a positive check on the same file beside it.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The cast from qsizetype lets QCOMPARE set the result against an int literal or PageCount().
int count(const QString& haystack, const QString& needle)
{
    return int(haystack.count(needle));
}

// A small two-page report: a heading and paragraphs, then a page with a pie chart.
void writeReport(VSPrinter& vp, const QString& name)
{
    // Expected counts in the tests rest on these calls: two pages, one slice, one disc. When no
    // export title is set, the name comes out four times in the file: in the title, in the header
    // of both pages and in the heading.
    vp.setSpaceAfter(130);
    vp.StartDoc();
    vp.setHeader(name);
    vp.setFontBold(true);
    vp.setFontSize(14);
    // Colours carry red in the lowest byte, so 0x0000FF is pure red and is expected in the HTML as
    // #ff0000.
    vp.setTextColor(0x0000FF);
    vp.Write(QStringLiteral("Profile for a ") + name + QStringLiteral(" person"));
    vp.setFontBold(false);
    vp.setFontSize(11);
    vp.setTextColor(0);
    vp.Write(QStringLiteral("Your Element is Water.  It is characterized by the colors Black."));
    vp.NewPage();
    vp.setBrushColor(0x97EA6A);
    // The end angle is negative: -4.451 plus a full turn is about 1.832 radians, or 105 degrees,
    // and 1.309 is 75 degrees, so this is a slice of 30 degrees. Without angles, as in the next
    // call, the whole disc is drawn.
    vp.DrawCircle(6000, 7500, 5500, 1.309, -4.451);
    vp.DrawCircle(6000, 7500, 1650);
    vp.setCurrentY(1000);
    vp.setCurrentX(5950);
    vp.Write(QStringLiteral("S"));
    vp.EndDoc();
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the rows for the test of
// the same name. Each test makes its own VSPrinter, so settings do not carry over; the error
// reporter is static and does.
class tst_ReportExport : public QObject
{
    Q_OBJECT
private slots:
    // Runs after a test function even when it failed. Without it, a reporter installed by one test
    // would take the failures that another test expects to see in a message box.
    void cleanup() { VSPrinter::setErrorReporter(nullptr); }

    void fileHoldsEveryPageWithItsTextAndDrawings();
    void titleIsTheCaptionAndPagesReadInOrder();
    void usersTextsAreEscaped();
    void onlyDocumentsStartedWhileNamedAreWritten();
    void backslashesAreFolderSeparators();
    void programDataFileIsRefused_data();
    void programDataFileIsRefused();
    void unwritableFileIsReportedAndLeavesNothing_data();
    void unwritableFileIsReportedAndLeavesNothing();
    void failureGoesToTheInstalledReporter();
};

void tst_ReportExport::fileHoldsEveryPageWithItsTextAndDrawings()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.html"));
    VSPrinter vp;
    vp.setExportFile(file);
    writeReport(vp, QStringLiteral("Mary"));
    QVERIFY(vp.lastExportError().isEmpty());
    const QString html = QString::fromUtf8(readAll(file));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // One section per page, so a page lost or written twice shows here as a wrong count.
    QCOMPARE(count(html, QStringLiteral("<section class=\"page\"")), vp.PageCount());
    QCOMPARE(count(html, QStringLiteral("<div class=\"t hdr\"")), 2); // the header on each page
    QVERIFY(html.contains(QStringLiteral("<title>Mary</title>")));
    QVERIFY(html.contains(QStringLiteral(">Profile for a Mary person</span>")));
    // The two blanks after the period must reach the file as they were written.
    QVERIFY(html.contains(QStringLiteral(
        ">Your Element is Water.  It is characterized by the colors Black.</span>")));
    // The heading keeps its font and colour.
    const QRegularExpression heading(
        QStringLiteral("<p class=\"t\" style=\"[^\"]*font-size:14pt;color:#ff0000;"
                       "font-weight:bold[^\"]*\"><span[^>]*>Profile for a Mary"));
    QVERIFY(heading.match(html).hasMatch());
    // The drawings: one pie slice, one disc, in the brush colour, inline.
    QCOMPARE(count(html, QStringLiteral("<path d=\"M6000 7500")), 1);
    // The centre and radius appear with the same numbers that were passed to DrawCircle, so the
    // drawing keeps page twips as its coordinates.
    QCOMPARE(count(html, QStringLiteral("<circle cx=\"6000\" cy=\"7500\" r=\"1650\"")), 1);
    // From 0x97EA6A the lowest byte 6A is red, EA is green and 97 is blue, which gives #6aea97.
    QVERIFY(html.contains(QStringLiteral("fill=\"#6aea97\"")));
    // Self-contained: nothing is fetched from elsewhere.
    QVERIFY(!html.contains(QStringLiteral("src=")));
    QVERIFY(!html.contains(QStringLiteral("<link")));
}

// The file is titled with the caption named for it, and each page section holds its header
// first, then the page's own output, then its footer, the header still drawn above a drawing that
// reaches into the top margin.
void tst_ReportExport::titleIsTheCaptionAndPagesReadInOrder()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.html"));
    VSPrinter vp;
    vp.setExportFile(file);
    vp.setExportTitle(QStringLiteral("Smith Home Room Report"));
    vp.StartDoc();
    vp.setExportTitle(QStringLiteral("too late")); // the title is taken at StartDoc
    vp.setHeader(QStringLiteral("Kitchen"));
    vp.setFooter(QStringLiteral("page foot"));
    // The circle covers y from -300 to 1300, all of it above the top margin at 1440, so it shares
    // its space with the header.
    vp.DrawCircle(6000, 500, 800);
    vp.Write(QStringLiteral("Kitchen analysis"));
    vp.NewPage();
    // Page one took "Kitchen" when NewPage finished it, so this name goes to page two.
    vp.setHeader(QStringLiteral("Bedroom"));
    vp.Write(QStringLiteral("Bedroom analysis"));
    vp.EndDoc();
    QVERIFY(vp.lastExportError().isEmpty());
    const QString html = QString::fromUtf8(readAll(file));
    QVERIFY2(html.contains(QStringLiteral("<title>Smith Home Room Report</title>")),
             qPrintable(html.left(300)));
    // Splitting at the opening tag leaves the file's head as part 0 and the two pages as parts 1
    // and 2, hence the i + 1 below.
    const QStringList sections = html.split(QStringLiteral("<section class=\"page\""));
    QCOMPARE(sections.size(), 3);
    const QStringList rooms = {QStringLiteral("Kitchen"), QStringLiteral("Bedroom")};
    for (int i = 0; i < 2; ++i) {
        const QString& page = sections.at(i + 1);
        const qsizetype header = page.indexOf(QStringLiteral("<div class=\"t hdr\""));
        const qsizetype body = page.indexOf(QStringLiteral(">%1 analysis<").arg(rooms.at(i)));
        const qsizetype footer = page.indexOf(QStringLiteral("<div class=\"t ftr\""));
        QVERIFY(header >= 0 && body >= 0 && footer >= 0);
        // The closing angle bracket in the pattern keeps "Kitchen analysis" from matching, so what
        // is found is the header's own text.
        QVERIFY(page.indexOf(QStringLiteral(">%1<").arg(rooms.at(i))) > header);
        QVERIFY2(header < body && body < footer, qPrintable(page));
        // Page two has no drawing; indexOf then gives -1 and the comparison would fail, so the
        // second page is let through.
        QVERIFY(header < page.indexOf(QStringLiteral("<svg")) || i == 1);
    }
    // Later elements normally paint over earlier ones. As the header comes first in the section,
    // it needs this rule to stay above the drawing.
    QVERIFY(html.contains(QStringLiteral(".hdr,.ftr{z-index:1}")));

    // Without a title named, the first page's header titles the file, as before.
    vp.setExportTitle(QString());
    writeReport(vp, QStringLiteral("Mary"));
    QVERIFY(QString::fromUtf8(readAll(file)).contains(QStringLiteral("<title>Mary</title>")));
}

void tst_ReportExport::usersTextsAreEscaped()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.html"));
    // Holds angle brackets, double quotes, an ampersand and an apostrophe. The first three must be
    // replaced by entities, while the apostrophe is expected unchanged.
    const QString name = QStringLiteral("<script>alert(\"x\")</script> & Tom's");
    VSPrinter vp;
    vp.setExportFile(file);
    writeReport(vp, name);
    // The file has already been written by EndDoc inside writeReport, so this font name first
    // takes effect in the document started further down.
    vp.setFontName(QStringLiteral("Arial\"><script>"));
    const QString html = QString::fromUtf8(readAll(file));
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    QVERIFY(html.contains(
        QStringLiteral("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Tom's")));
    QCOMPARE(count(html, QStringLiteral("&lt;script&gt;")), 4); // title, two headers, heading

    // A font name cannot break out of the style attribute either.
    vp.StartDoc();
    vp.Write(QStringLiteral("x"));
    vp.EndDoc();
    report::Document doc = vp.document();
    const QString other = report::documentHtml(doc);
    QVERIFY(!other.contains(QStringLiteral("<script>")));
    // The quote and the angle brackets are dropped from the family name rather than turned into
    // entities: Arial"><script> becomes Arialscript.
    QVERIFY(other.contains(QStringLiteral("font-family:'Arialscript'")));
}

void tst_ReportExport::onlyDocumentsStartedWhileNamedAreWritten()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Temp.html"));
    VSPrinter vp;

    vp.StartDoc();
    vp.setExportFile(file); // named after StartDoc: not this document
    vp.Write(QStringLiteral("screen version"));
    // EndDoc also returns true when there was nothing to export.
    QVERIFY(vp.EndDoc());
    QVERIFY(!QFile::exists(file));

    vp.StartDoc();
    vp.Write(QStringLiteral("output version"));
    QVERIFY(!QFile::exists(file)); // written when the document ends
    QVERIFY(vp.EndDoc());
    QVERIFY(readAll(file).contains("output version"));

    vp.setExportFile(QString()); // ends exporting
    vp.StartDoc();
    vp.Write(QStringLiteral("screen again"));
    vp.EndDoc();
    // The file must still hold the earlier document. This also proves that it could be read, which
    // gives the next check its meaning.
    QVERIFY(readAll(file).contains("output version"));
    QVERIFY(!readAll(file).contains("screen again"));
    // A temporary file left beside the export would appear in this list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Temp.html")});
}

void tst_ReportExport::backslashesAreFolderSeparators()
{
    QTemporaryDir dir;
    VSPrinter vp;
    // Mixes the forward slashes of dir.path() with one backslash. Where a backslash is an ordinary
    // character in file names, an unconverted path would put an oddly named file next to the
    // temporary folder.
    vp.setExportFile(dir.path() + QStringLiteral("\\Temp.html"));
    writeReport(vp, QStringLiteral("Ann"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Temp.html"))));
}

void tst_ReportExport::programDataFileIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("profiles") << QStringLiteral("Profiles.xml");
    QTest::newRow("rooms, other case") << QStringLiteral("ROOMS.XML");
    QTest::newRow("reference file") << QStringLiteral("Colors.xml");
}

void tst_ReportExport::programDataFileIsRefused()
{
    QFETCH(QString, name);
    const TestEnvironment env(false);
    // Recognisable content, compared byte for byte afterwards to show that the export did not
    // touch the file.
    const QByteArray stored = "<xml>the user's data</xml>";
    env.write(name, stored);
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    VSPrinter vp;
    vp.setExportFile(env.file(name));
    writeReport(vp, QStringLiteral("Mary"));

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Save to HTML"));
    // A refused name is shown as an exclamation, while a file that cannot be written is shown as
    // critical in the test further down.
    QCOMPARE(boxes.last().style, int(platform::vbExclamation));
    QVERIFY(boxes.last().text.contains(QStringLiteral("program's own data files")));
    QCOMPARE(env.read(name), stored);
    QVERIFY(!vp.lastExportError().isEmpty());
    QCOMPARE(vp.PageCount(), 2); // the document itself is whole
}

void tst_ReportExport::unwritableFileIsReportedAndLeavesNothing_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/report.html");
    QTest::newRow("a folder's name") << QStringLiteral("folder");
}

void tst_ReportExport::unwritableFileIsReportedAndLeavesNothing()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    // Made for both rows, so that the folder listing at the end can be the same whichever path is
    // tried.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString path = dir.filePath(relative);
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    VSPrinter vp;
    vp.setExportFile(path);
    vp.StartDoc();
    vp.Write(QStringLiteral("text"));
    // The failure shows in the result of EndDoc, in the message box and in lastExportError(); the
    // checks below take the other two.
    QVERIFY(!vp.EndDoc());

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("VSPrinter.Export"));
    QCOMPARE(boxes.last().style, int(platform::vbCritical));
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("VSPrinter.Export\r\n75-")));
    QVERIFY(boxes.last().text.contains(path));
    QVERIFY(!vp.lastExportError().isEmpty());
    // Nothing half-written: the folder holds only what it held.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("folder")});
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
}

namespace
{
// Kept at file level because the reporter is a free function with no object to store into.
QStringList g_reported;
void recordReport(const QString& label, int number, const QString&)
{
    // Joins label and number, as in "VSPrinter.Export 75", and leaves the message text out because
    // it would contain the temporary path.
    g_reported << label + QLatin1Char(' ') + QString::number(number);
}
} // namespace

void tst_ReportExport::failureGoesToTheInstalledReporter()
{
    // The list outlives a test, so it is emptied before the count below is relied on.
    g_reported.clear();
    VSPrinter::setErrorReporter(&recordReport);
    QTemporaryDir dir;
    VSPrinter vp;
    vp.setExportFile(dir.filePath(QStringLiteral("missing/x.html")));
    writeReport(vp, QStringLiteral("Mary"));
    QCOMPARE(g_reported, QStringList{QStringLiteral("VSPrinter.Export 75")});
    // A later good name succeeds and clears the error.
    vp.setExportFile(dir.filePath(QStringLiteral("x.html")));
    writeReport(vp, QStringLiteral("Mary"));
    QVERIFY(vp.lastExportError().isEmpty());
    // Still the one entry from the failed export: a successful one reports nothing.
    QCOMPARE(g_reported.size(), 1);
}

// Supplies main() with the application object that Qt's font code needs. The moc file is included
// below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_ReportExport)
#include "tst_reportexport.moc"
