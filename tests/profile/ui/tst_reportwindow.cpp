// The report window on its own, in the forms later windows use: without a compass pane, zoom
// stepped through the modes, printing and saving the document on show.

#include "PdfTitle.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/modRooms.h"
#include "foundation/ui/ReportWindow.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace
{

// A window whose report is a number of one-line pages, built by Rebuild alone.
class PlainWindow : public ReportWindow
{
public:
    explicit PlainWindow(int pages)
        : ReportWindow(QStringLiteral("frmPlain"),
                       Options{false, ZoomSteps::Mode, OutputSteps::AsShown}),
          m_pages(pages)
    {
        InitializeReport(vpReport->vp());
        Rebuild();
    }
    int builds = 0;

protected:
    void BuildReport(VSPrinter& vp, bool) override
    {
        ++builds;
        for (int p = 1; p <= m_pages; ++p) {
            if (p > 1)
                vp.NewPage();
            vp.Write(QStringLiteral("Page text %1").arg(p));
        }
    }
    void Rebuild() override
    {
        VSPrinter& vp = vpReport->vp();
        vp.StartDoc();
        BuildReport(vp, false);
        vp.EndDoc();
        RefreshPageControls();
    }

private:
    int m_pages;
};

} // namespace

class TestReportWindow : public QObject
{
    Q_OBJECT
private slots:
    void withoutCompassPane();
    void zoomByMode();
    void printsTheDocumentOnShow();
    void savesTheDocumentOnShow();
};

void TestReportWindow::withoutCompassPane()
{
    TestEnvironment env;
    PlainWindow w(2);
    QVERIFY(!w.vpCompass);
    QVERIFY(!w.findChild<VSPreview*>(QStringLiteral("vpCompass")));
    QCOMPARE(w.lblPageCount->text(), QStringLiteral("Page 1 of 2"));
    QVERIFY(w.cmdNext->isEnabled());
}

void TestReportWindow::zoomByMode()
{
    TestEnvironment env;
    PlainWindow w(1);
    VSPrinter& vp = w.vpReport->vp();
    QCOMPARE(vp.ZoomMode(), 4);
    // Plus from mode 4 runs through 0 (at 100 per cent), 1, 2, 3, 4.
    for (int mode : {0, 1, 2, 3, 4}) {
        w.cmdPlus->click();
        QCOMPARE(vp.ZoomMode(), mode);
        if (mode == 0)
            QCOMPARE(vp.Zoom(), 100.0);
    }
    // Minus: 4 and 0 both step down to 3; 1 goes to 0 at 100 per cent.
    const int down[][2] = {{4, 3}, {3, 2}, {2, 1}, {1, 0}, {0, 3}};
    for (const auto& step : down) {
        QCOMPARE(vp.ZoomMode(), step[0]);
        vp.setZoom(50);
        vp.setZoomMode(step[0]);
        w.cmdMinus->click();
        QCOMPARE(vp.ZoomMode(), step[1]);
        if (step[1] == 0)
            QCOMPARE(vp.Zoom(), 100.0);
    }
}

void TestReportWindow::printsTheDocumentOnShow()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    PlainWindow w(3);
    const int before = w.builds;
    const QString pdf = env.file(QStringLiteral("out.pdf"));
    w.vpReport->printer().setOutputFormat(QPrinter::PdfFormat);
    w.vpReport->printer().setOutputFileName(pdf);
    w.vsTop->setText(QStringLiteral("Smith Home Plain Report"));
    w.cmdNext->click();
    boxes.answerPrint(true);
    w.cmdPrint->click();
    QCOMPARE(w.builds, before);                                         // not written again
    QCOMPARE(pdfTitle(pdf), QStringLiteral("Smith Home Plain Report")); // as Save as HTML titles it
    QCOMPARE(w.vpReport->vp().PreviewPage(), 2);
}

void TestReportWindow::savesTheDocumentOnShow()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    PlainWindow w(2);
    const int before = w.builds;
    const QString file = env.file(QStringLiteral("plain.html"));
    boxes.answerInput(file);
    w.mnuFileSaveAs->trigger();
    QCOMPARE(w.builds, before + 1); // written once, into the file and onto the screen
    QVERIFY(QString::fromUtf8(env.read(QStringLiteral("plain.html")))
                .contains(QStringLiteral("Page text 2")));
    QVERIFY(w.vpReport->vp().ExportFile().isEmpty());
    QCOMPARE(boxes.last().defaultText, env.folder() + QStringLiteral("/Temp.html"));

    // An unwritable name is told once, under the window's label.
    boxes.answerInput(env.file(QStringLiteral("plain.html")) + QStringLiteral("/x.html"));
    boxes.answer(1);
    w.mnuFileSaveAs_Click();
    QCOMPARE(boxes.last().title, QStringLiteral("frmPlain.mnuFileSaveAs_Click"));
    QVERIFY(boxes.allAnswered());
}

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
