// The preview pane: page size at a zoom percentage and in the fitting modes, which pages it
// shows, repainting when the document or the page on show changes, and printing through the
// print dialog seam onto a PDF printer.

#include "ReportImages.h"
#include "ScriptedBoxes.h"
#include "platform/report/ui/VSPreview.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Three pages: text, text, a disc.
void threePages(VSPrinter& vp)
{
    // The fifty paragraphs with their spacing overflow the first page onto a second, and NewPage
    // then opens the third for the disc. The check at the end holds this count, since the tests
    // below ask for page 3 by number.
    vp.setSpaceAfter(130);
    vp.StartDoc();
    vp.setHeader(QStringLiteral("Home Room Report"));
    for (int i = 0; i < 50; ++i)
        vp.Write(QStringLiteral("Paragraph %1 of the room report.").arg(i));
    vp.NewPage();
    // Red sits in the low byte of these colour values, so 0x0000FF paints pure red.
    vp.setBrushColor(0x0000FF);
    vp.DrawCircle(6000, 6000, 4000);
    vp.EndDoc();
    QCOMPARE(vp.PageCount(), 3);
}

// The pane shown on the (offscreen) screen, so its viewport has its real size.
void showPane(VSPreview& pane)
{
    // The caller must resize the pane first. The viewport is measured only after the window is
    // exposed.
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
}

int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The [^s] keeps the page tree node, "/Type /Pages", out of the count. Latin-1 maps each byte
    // to one character, so binary data in the PDF cannot upset the decoding.
    return int(QString::fromLatin1(f.readAll())
                   .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

// Qt Test runs each private slot and feeds it the rows of the slot with the same name plus
// "_data". Every test builds its own pane, so none depends on what another left behind.
class tst_ReportPreview : public QObject
{
    Q_OBJECT
private slots:
    void percentageZoomSetsThePageSize_data();
    void percentageZoomSetsThePageSize();
    void fittingModes_data();
    void fittingModes();
    void showsThePageOnShowAndRepaints();
    void largePagesScroll();
    void followsItsObjectName();
    void printDialogCanBeCancelledOrConfirmed();
};

void tst_ReportPreview::percentageZoomSetsThePageSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("compass pane 38") << 38.0;
    QTest::newRow("report pane 78") << 78.0;
    QTest::newRow("after minus 8") << 8.0;
    QTest::newRow("fractional 66.5") << 66.5;
}

void tst_ReportPreview::percentageZoomSetsThePageSize()
{
    QFETCH(double, zoom);
    VSPreview pane;
    pane.resize(600, 500);
    showPane(pane);
    threePages(pane.vp());
    pane.vp().setZoomMode(0);
    pane.vp().setZoom(zoom);
    // At 96 dpi and 38 percent the page is 8.5 * 96 * 0.38 = 310.08 pixels wide. The tolerance of
    // 0.01 therefore fails a rectangle rounded to whole pixels.
    const QRectF r = pane.pageRect(1);
    QVERIFY(std::abs(r.width() - 8.5 * pane.logicalDpiX() * zoom / 100) < 0.01);
    QVERIFY(std::abs(r.height() - 11 * pane.logicalDpiY() * zoom / 100) < 0.01);
    QCOMPARE(pane.effectiveZoom(), zoom);
}

void tst_ReportPreview::fittingModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("paneSize");
    QTest::newRow("1 page width") << 1 << QSize(600, 400);
    QTest::newRow("2 two pages") << 2 << QSize(900, 500);
    QTest::newRow("3 page height") << 3 << QSize(900, 500);
    QTest::newRow("4 whole page, wide pane") << 4 << QSize(900, 500);
    QTest::newRow("4 whole page, tall pane") << 4 << QSize(300, 900);
}

void tst_ReportPreview::fittingModes()
{
    QFETCH(int, mode);
    QFETCH(QSize, paneSize);
    VSPreview pane;
    pane.resize(paneSize);
    showPane(pane);
    threePages(pane.vp());
    pane.vp().setZoomMode(mode);
    QCoreApplication::processEvents(); // scroll bars that are no longer needed go
    // Scroll bars take room from the viewport, so its size is read after the events have run.
    const QSizeF view = pane.viewport()->size();
    const QRectF r = pane.pageRect(1);
    const QRectF viewRect(QPointF(0, 0), view);
    switch (mode) {
    case 1:
        QVERIFY(r.width() > view.width() - 60 && r.width() <= view.width());
        // A page more than 540 wide is over 698 high, well past a pane of 400.
        QVERIFY(r.height() > view.height()); // the rest is scrolled to
        break;
    case 2:
        QCOMPARE(pane.pagesOnShow(), (QList<int>{1, 2}));
        QVERIFY(viewRect.contains(r) && viewRect.contains(pane.pageRect(2)));
        QVERIFY(pane.pageRect(2).left() > r.right());
        pane.vp().setPreviewPage(3); // the last page stands alone
        QCOMPARE(pane.pagesOnShow(), QList<int>{3});
        break;
    case 3:
        QVERIFY(r.height() > view.height() - 60 && r.height() <= view.height());
        break;
    default:
        QVERIFY(viewRect.contains(r));
        // Either side may be the one that limits the fit: in 900 by 500 it is the height, in 300
        // by 900 the width.
        QVERIFY(r.width() > view.width() - 60 || r.height() > view.height() - 60);
        break;
    }
    // The control reads back the magnification the pane fitted.
    QVERIFY(std::abs(pane.vp().Zoom() - pane.effectiveZoom()) < 1e-9);
    QCOMPARE(pane.vp().ZoomMode(), mode);
}

void tst_ReportPreview::showsThePageOnShowAndRepaints()
{
    VSPreview pane;
    pane.resize(400, 500);
    showPane(pane);
    pane.vp().setZoomMode(4);
    QCOMPARE(pane.pagesOnShow(), QList<int>{}); // nothing before a document
    threePages(pane.vp());
    QCOMPARE(pane.pagesOnShow(), QList<int>{1});

    const auto pageImage = [&](int page) {
        const QImage shot = pane.viewport()->grab().toImage();
        // Trimming two pixels from each side keeps the page's edge out of the comparison.
        return shot.copy(pane.pageRect(page).toAlignedRect().adjusted(2, 2, -2, -2));
    };
    const QImage first = pageImage(1);
    QVERIFY(!first.isNull());
    pane.vp().setPreviewPage(3);
    const QImage third = pageImage(3);
    QVERIFY(first != third);
    // Page 3 shows the blue disc in the middle of the page.
    const QColor middle = third.pixelColor(third.width() / 2, int(third.height() * 6000 / 15840.0));
    // The sample lies 6000 of 15840 twips down and halfway across, at 6120 of 12240. That is 120
    // twips from the disc's centre, far inside its radius of 4000.
    QCOMPARE(middle, fromVbColor(0x0000FF));

    // A new document shows at once, from its first page.
    pane.vp().StartDoc();
    // The colour must follow StartDoc, which resets the back colour.
    pane.vp().setBackColor(0x00FF00);
    pane.vp().EndDoc();
    QCOMPARE(pane.pagesOnShow(), QList<int>{1});
    const QImage fresh = pageImage(1);
    QCOMPARE(fresh.pixelColor(fresh.width() / 2, fresh.height() / 2), fromVbColor(0x00FF00));
}

void tst_ReportPreview::largePagesScroll()
{
    VSPreview pane;
    pane.resize(400, 400);
    showPane(pane);
    threePages(pane.vp());
    pane.vp().setZoom(25);
    QCOMPARE(pane.verticalScrollBar()->maximum(), 0);
    // At 96 dpi the page grows from 204 by 264 pixels to 1224 by 1584, too big for the pane both
    // ways.
    pane.vp().setZoom(150);
    QVERIFY(pane.verticalScrollBar()->maximum() > 0);
    QVERIFY(pane.horizontalScrollBar()->maximum() > 0);
    const double top = pane.pageRect(1).top();
    // The range exceeds 200 here, so the value is not clamped and the page moves up by exactly
    // that much.
    pane.verticalScrollBar()->setValue(200);
    QCOMPARE(pane.pageRect(1).top(), top - 200);
}

void tst_ReportPreview::followsItsObjectName()
{
    VSPreview pane;
    pane.setObjectName(QStringLiteral("vpReport"));
    QCOMPARE(pane.vp().objectName(), QStringLiteral("vpReport"));

    // Declared before the pane, the shared control outlives it.
    VSPrinter shared;
    VSPreview other(&shared);
    QCOMPARE(&other.vp(), &shared);
}

void tst_ReportPreview::printDialogCanBeCancelledOrConfirmed()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    VSPreview pane;
    threePages(pane.vp());
    // Set before any printing, so the output goes to the temporary file and needs no real printer.
    pane.printer().setOutputFormat(QPrinter::PdfFormat);
    pane.printer().setOutputFileName(file);

    ScriptedBoxes boxes;
    boxes.answerPrint(false);
    QVERIFY(!pane.PrintDialog(0));
    boxes.answerPrint(true);
    QVERIFY(pane.PrintDialog(0));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().kind, ShownBox::Print);

    QVERIFY(pane.PrintDoc());
    QCOMPARE(pdfPages(file), pane.vp().PageCount());
}

QTEST_MAIN(tst_ReportPreview)
#include "tst_reportpreview.moc"
