// The report page helpers: the settings each applies, where their paragraphs stand, that the
// body style comes back after each, that page set-up keeps the document, and that headers reach
// every page.

#include "ScriptedBoxes.h"
#include "foundation/modRooms.h"
#include "platform/report/VSPrinter.h"

#include <QTemporaryDir>
#include <QTest>

using report::TextItem;

namespace
{

// Long enough to wrap onto three or more lines in the narrow column and, written 40 times, to run
// over several pages, so one text serves both the wrapping and the page-header tests.
const QString kLong = QStringLiteral(
    "It is important to choose a Compass Direction for your Bedroom, Living Room, or any other "
    "room where you will likely spend much of your time at home from your list of Beneficial "
    "Directions, and to avoid locating any of those rooms in one of your Problematic Compass "
    "Directions.");

// Pages count from 1 here and from 0 in the document, so page 2 reads pages.at(1). The result
// keeps the order of the page's items and leaves out the ones that are not text. The pointers
// refer to items the document holds, so use them before another StartDoc discards the pages.
QList<const TextItem*> textsOn(const VSPrinter& vp, int page)
{
    QList<const TextItem*> out;
    for (const auto& item : vp.document().pages.at(page - 1).items)
        if (const auto* t = std::get_if<TextItem>(&item))
            out.append(t);
    return out;
}

// The paragraph's origin plus the line's own offset gives its left edge on the page in twips,
// because each wrapped line carries its own offset. With a margin of 1440 and an indent of 5000
// the result is 6440.
double lineLeft(const TextItem& item, int line = 0)
{
    return (item.origin + item.lines.at(line).offset).x();
}

// Everything ResetTextStyle sets, as one comparable list.
QVariantList bodyStyle(const VSPrinter& vp)
{
    // The order must match kBody entry by entry, since the two lists are compared by position. A
    // setting added to the body style needs its value at the same place in both.
    return {vp.FontName(),   vp.FontBold(),    vp.FontItalic(),  vp.FontUnderline(),
            vp.FontSize(),   vp.TextColor(),   vp.TextAngle(),   vp.TextAlign(),
            vp.IndentLeft(), vp.IndentFirst(), vp.IndentRight(), vp.IndentTab(),
            vp.SpaceAfter(), vp.PenColor(),    vp.PenStyle(),    vp.PenWidth(),
            vp.BrushColor(), vp.BrushStyle()};
}

const QVariantList kBody = {QStringLiteral("Arial"),
                            false,
                            false,
                            false,
                            11.0,
                            0,
                            0.0,
                            6,
                            0.0,
                            0.0,
                            0.0,
                            720.0,
                            130.0,
                            0,
                            0,
                            1.0,
                            8421631,
                            0};

// A surface with every setting the helpers touch set to something else.
void scramble(VSPrinter& vp)
{
    vp.setToolTipText(QStringLiteral("tip"));
    vp.setFontName(QStringLiteral("Courier New"));
    vp.setFontBold(true);
    vp.setFontItalic(true);
    vp.setFontUnderline(true);
    vp.setFontSize(20);
    vp.setTextColor(0x123456);
    vp.setTextAngle(900);
    vp.setTextAlign(2);
    vp.setIndentLeft(5000);
    vp.setIndentFirst(100);
    vp.setIndentRight(200);
    vp.setIndentTab(300);
    vp.setSpaceAfter(0);
    vp.setPenColor(0xFF);
    vp.setPenStyle(2);
    vp.setPenWidth(40);
    vp.setBrushColor(0x97EA6A);
    vp.setBrushStyle(1);
    // The six margin setters share one signature, so a braced list of member pointers has a single
    // type and one loop body can call them all.
    for (auto set :
         {&VSPrinter::setMarginLeft, &VSPrinter::setMarginRight, &VSPrinter::setMarginTop,
          &VSPrinter::setMarginBottom, &VSPrinter::setMarginHeader, &VSPrinter::setMarginFooter})
        (vp.*set)(0);
    vp.setPageBorder(0);
    vp.setHeader(QStringLiteral("old header"));
    vp.setHdrColor(0xFF);
    vp.setFooter(QStringLiteral("old footer"));
    vp.setColumns(2);
    vp.setTableBorder(0);
    vp.setZoom(38);
    vp.setX1(1);
    vp.setY1(2);
    vp.setX2(3);
    vp.setY2(4);
}

} // namespace

// Each test builds its own VSPrinter, so settings and pages do not carry over from one to the
// next. The error reporter is the exception: it is set through a static call and has to be cleared
// by the test that relies on it.
class tst_ModRooms : public QObject
{
    Q_OBJECT
private slots:
    void initializeReportAppliesThePageSetUp();
    void initializeReportKeepsTheDocument();
    void resetTextStyleGivesTheBodyStyle();
    void headingsStandAtTheirIndentAndRestoreTheBody_data();
    void headingsStandAtTheirIndentAndRestoreTheBody();
    void indentedParagraphStandsBesideTheChart();
    void helpersKeepTheCurrentFontFace();
    void pageHeaderReachesEveryPage();
    void pageFooterTakesOnlyTheText();
    void exportFailureUsesTheProgramsErrorBox();
};

void tst_ModRooms::initializeReportAppliesThePageSetUp()
{
    VSPrinter vp;
    // Without this, a setting that InitializeReport forgot could pass merely because a new
    // VSPrinter already has the wanted value.
    scramble(vp);
    InitializeReport(vp);
    QCOMPARE(bodyStyle(vp), kBody);
    // Paired by position with the expected list below: four margins of 1440 twips, one inch each,
    // header and footer margins of 0, page border 3, one column, table border 7 and zoom mode 4.
    const QVariantList setUp = {vp.ToolTipText(), vp.MarginBottom(), vp.MarginFooter(),
                                vp.MarginLeft(),  vp.MarginHeader(), vp.MarginRight(),
                                vp.MarginTop(),   vp.PageBorder(),   vp.Header(),
                                vp.HdrColor(),    vp.Footer(),       vp.Columns(),
                                vp.TableBorder(), vp.ZoomMode(),     vp.X1(),
                                vp.Y1(),          vp.X2(),           vp.Y2()};
    const QVariantList expected = {QString(), 1440.0, 0.0,       1440.0, 0.0,       1440.0,
                                   1440.0,    3,      QString(), 0,      QString(), 1,
                                   7,         4,      0.0,       0.0,    0.0,       0.0};
    QCOMPARE(setUp, expected);
    // A window that wants a percentage zoom sets mode 0 and the zoom afterwards.
    vp.setZoomMode(0);
    // InitializeReport leaves zoom mode 4, so the mode has to be 0 before a percentage is set; 78
    // must then read back unchanged.
    vp.setZoom(78);
    QCOMPARE(vp.Zoom(), 78.0);
}

void tst_ModRooms::initializeReportKeepsTheDocument()
{
    VSPrinter vp;
    vp.StartDoc();
    vp.Write(QStringLiteral("page one"));
    vp.NewPage();
    vp.Write(QStringLiteral("page two"));
    vp.EndDoc();
    // Previewing the second page rather than the first makes a reset of the preview visible as
    // well as a loss of pages.
    vp.setPreviewPage(2);
    InitializeReport(vp);
    QCOMPARE(vp.PageCount(), 2);
    QCOMPARE(vp.PreviewPage(), 2);
    QCOMPARE(textsOn(vp, 2).first()->lines.first().text, QStringLiteral("page two"));
    // Only StartDoc discards them.
    vp.StartDoc();
    // A run with nothing written still leaves one page, so a count of 1 shows that the two earlier
    // pages are gone.
    vp.EndDoc();
    QCOMPARE(vp.PageCount(), 1);
}

void tst_ModRooms::resetTextStyleGivesTheBodyStyle()
{
    VSPrinter vp;
    scramble(vp);
    ResetTextStyle(vp);
    QCOMPARE(bodyStyle(vp), kBody);
    QCOMPARE(vp.MarginLeft(), 0.0); // the page set-up is not its business
    QCOMPARE(vp.Header(), QStringLiteral("old header"));
}

void tst_ModRooms::headingsStandAtTheirIndentAndRestoreTheBody_data()
{
    QTest::addColumn<bool>("sub");
    QTest::addColumn<double>("callerIndent");
    QTest::addColumn<double>("expectedIndent");
    QTest::addColumn<double>("size");
    // The same caller's indent of 5000 gives 0 through PrintHeading and 5000 through
    // PrintSubHeading. The last row shows that a sub-heading adds no indent of its own.
    QTest::newRow("heading ignores the caller's indent") << false << 5000.0 << 0.0 << 14.0;
    QTest::newRow("sub-heading at the caller's indent") << true << 5000.0 << 5000.0 << 12.0;
    QTest::newRow("sub-heading without indent") << true << 0.0 << 0.0 << 12.0;
}

void tst_ModRooms::headingsStandAtTheirIndentAndRestoreTheBody()
{
    QFETCH(bool, sub);
    QFETCH(double, callerIndent);
    QFETCH(double, expectedIndent);
    QFETCH(double, size);
    VSPrinter vp;
    InitializeReport(vp);
    vp.StartDoc();
    // A known starting height lets the test see that the heading is printed exactly there, with no
    // space added above it.
    vp.setCurrentY(2000);
    vp.setIndentLeft(callerIndent);
    const QString text = QStringLiteral("Beneficial Directions for the year 2024");
    if (sub)
        PrintSubHeading(vp, text, 0x0000FF);
    else
        PrintHeading(vp, text, 0x0000FF);
    // Written with no style set in between, so its look and place depend wholly on what the helper
    // left behind. The leading tab does not move the line's left edge, which is still expected at
    // 1440.
    vp.Write(QStringLiteral("\tNorth"));
    vp.EndDoc();

    const auto texts = textsOn(vp, 1);
    const TextItem& heading = *texts.at(0);
    // The indent counts from the left margin: 1440 + 5000 = 6440 for the indented sub-heading,
    // 1440 for the other two rows.
    QCOMPARE(lineLeft(heading), 1440 + expectedIndent);
    QCOMPARE(heading.origin.y(), 2000.0);
    QCOMPARE(heading.style.bold, true);
    QCOMPARE(heading.style.underline, true);
    QCOMPARE(heading.style.fontSize, size);
    QCOMPARE(heading.style.color, 0x0000FF);
    // The next text is in the body style at indent 0.
    const TextItem& body = *texts.at(1);
    QCOMPARE(lineLeft(body), 1440.0);
    QCOMPARE(body.style.bold, false);
    QCOMPARE(body.style.underline, false);
    QCOMPARE(body.style.fontSize, 11.0);
    QCOMPARE(body.style.color, 0);
    QCOMPARE(bodyStyle(vp), kBody);
}

void tst_ModRooms::indentedParagraphStandsBesideTheChart()
{
    VSPrinter vp;
    InitializeReport(vp);
    vp.StartDoc();
    vp.setCurrentY(2500);
    PrintIndentedParagraph(vp, kLong, 0);
    const double afterGeneral = vp.CurrentY();
    // Moves below the indented paragraph, so that the next Write starts a full-width body
    // paragraph with no settings changed by the caller.
    vp.setCurrentY(5800);
    vp.Write(kLong);
    vp.EndDoc();

    const TextItem& general = *textsOn(vp, 1).at(0);
    QCOMPARE(general.origin.y(), 2500.0);
    QVERIFY(general.lines.size() >= 3); // a narrow column beside the chart
    for (int i = 0; i < general.lines.size(); ++i) {
        QCOMPARE(lineLeft(general, i), 1440.0 + 5000.0);
        // 12240 twips is a page 8.5 inches wide; less the right margin of 1440 the text must end
        // by 10800. From 6440 that leaves a column of 4360. The 0.01 absorbs rounding in the
        // floating-point sum.
        QVERIFY(lineLeft(general, i) + general.lines.at(i).width <= 12240 - 1440 + 0.01);
    }
    QCOMPARE(general.style.fontSize, 12.0);
    QCOMPARE(general.style.bold, false);
    // Three lines of 12 points at 20 twips a point take 720 twips, so the position must have moved
    // below 3220, and text that follows does not overprint the paragraph.
    QVERIFY(afterGeneral > 2500 + 3 * 12 * 20);
    const TextItem& body = *textsOn(vp, 1).at(1);
    QCOMPARE(lineLeft(body), 1440.0);
    QCOMPARE(body.style.fontSize, 11.0);
}

void tst_ModRooms::helpersKeepTheCurrentFontFace()
{
    VSPrinter vp;
    InitializeReport(vp);
    vp.setFontName(QStringLiteral("Times New Roman"));
    vp.StartDoc();
    PrintHeading(vp, QStringLiteral("Elements"), 0);
    // PrintHeading has put the face back to Arial by now, so a caller that wants another face must
    // set it again before each helper.
    vp.setFontName(QStringLiteral("Courier New"));
    PrintIndentedParagraph(vp, QStringLiteral("beside"), 0);
    vp.EndDoc();
    QCOMPARE(textsOn(vp, 1).at(0)->style.fontName, QStringLiteral("Times New Roman"));
    QCOMPARE(textsOn(vp, 1).at(1)->style.fontName, QStringLiteral("Courier New"));
    QCOMPARE(vp.FontName(), QStringLiteral("Arial")); // the body style again
}

void tst_ModRooms::pageHeaderReachesEveryPage()
{
    VSPrinter vp;
    InitializeReport(vp);
    vp.StartDoc();
    // Called after StartDoc, when the first page is already open; that page must get the header
    // too.
    SetPageHeader(vp, QStringLiteral("Mary Smith"), 0);
    // The repeated text forces automatic page breaks, and the NewPage after it adds an explicit
    // one with nothing written on its page. Both kinds of page must carry the header.
    for (int i = 0; i < 40; ++i)
        vp.Write(kLong);
    vp.NewPage();
    vp.EndDoc();
    QVERIFY(vp.PageCount() >= 4);
    QCOMPARE(vp.HdrFontName(), QStringLiteral("Arial"));
    QCOMPARE(vp.HdrFontSize(), 14.0);
    QCOMPARE(vp.HdrFontBold(), true);
    QCOMPARE(vp.HdrFontItalic(), false);
    QCOMPARE(vp.HdrFontStrikethru(), false);
    QCOMPARE(vp.HdrFontUnderline(), false);
    for (const auto& page : vp.document().pages) {
        QVERIFY(page.header.has_value());
        QCOMPARE(page.header->lines.first().text, QStringLiteral("Mary Smith"));
        QCOMPARE(page.header->style.fontSize, 14.0);
        QCOMPARE(page.header->style.bold, true);
        QCOMPARE(page.header->style.color, 0);
    }
}

void tst_ModRooms::pageFooterTakesOnlyTheText()
{
    VSPrinter vp;
    InitializeReport(vp);
    // A colour different from the one passed next shows that SetPageFooter leaves the header
    // colour alone: its colour argument must not turn 0x00FF00 into 0x0000FF.
    vp.setHdrColor(0x00FF00);
    SetPageFooter(vp, QStringLiteral("* note: adjusted"), 0x0000FF);
    QCOMPARE(vp.Footer(), QStringLiteral("* note: adjusted"));
    QCOMPARE(vp.HdrColor(), 0x00FF00);
    QCOMPARE(vp.Header(), QString());
}

void tst_ModRooms::exportFailureUsesTheProgramsErrorBox()
{
    QTemporaryDir dir;
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    VSPrinter vp;
    InitializeReport(vp);
    // The folder "missing" is not created inside the temporary directory, so the export file
    // cannot be opened and EndDoc has to return false.
    vp.setExportFile(dir.filePath(QStringLiteral("missing/Temp.html")));
    vp.StartDoc();
    vp.Write(QStringLiteral("report"));
    QVERIFY(!vp.EndDoc());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("VSPrinter.Export"));
    QCOMPARE(boxes.last().style, int(platform::vbCritical));
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("VSPrinter.Export\r\n75-")));
    // The reporter belongs to the class, not to vp, and would otherwise stay in place after this
    // test ends.
    VSPrinter::setErrorReporter(nullptr);
}

QTEST_MAIN(tst_ModRooms)
#include "tst_modrooms.moc"
