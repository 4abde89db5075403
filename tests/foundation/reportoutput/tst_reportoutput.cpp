// Printing and saving a report from a preview pane without a report window, as the room editor
// does.

#include "PdfTitle.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/modRooms.h"
#include "foundation/ui/ReportOutput.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QFile>
#include <QPrinter>
#include <QTest>
#include <stdexcept>

namespace
{

// Writes the smallest complete document. Tests use it both as the writer handed to
// SaveReportAsHtml and as a later document that must not reach the export file.
void writeDocument(VSPrinter& vp, const QString& text)
{
    vp.StartDoc();
    vp.Write(text);
    vp.EndDoc();
}

} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT
private slots:
    // The pane outlives each test, so the report setup is applied again before every test and data
    // row.
    void init() { InitializeReport(m_pane.vp()); }

    void savesWhatTheWriterProduces();
    void cancelStillWritesTheScreen();
    void unwritableFileIsToldOnceUnderTheLabel_data();
    void unwritableFileIsToldOnceUnderTheLabel();
    void dataFileGetsOnlyTheRefusal();
    void exportNameIsClearedWhenTheWriterThrows();
    void printsOnlyWhenConfirmed();
    void printIsNamedAsTheSavedFile_data();
    void printIsNamedAsTheSavedFile();

private:
    // Shared by all tests, including its printer. Output settings made on the printer remain, so
    // each printing test sets its own file name.
    VSPreview m_pane;
};

void TestReportOutput::savesWhatTheWriterProduces()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    const QString file = env.file(QStringLiteral("room.html"));
    // Queued first, because SaveReportAsHtml asks for the file name itself. The same box is
    // checked below for its title, prompt and suggested name.
    boxes.answerInput(file);
    VSPrinter& vp = m_pane.vp();
    QVERIFY(SaveReportAsHtml(vp, QStringLiteral("frmRoom.mnuFileSaveAs_Click"),
                             QStringLiteral("Smith & Sons <Home> Room Report"), [&] {
                                 vp.StartDoc();
                                 // Deliberately different from the caption passed in, so the title
                                 // check below can tell which of the two was used.
                                 vp.setHeader(QStringLiteral("Kitchen"));
                                 vp.Write(QStringLiteral("Kitchen analysis"));
                                 vp.EndDoc();
                             }));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Save to HTML"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("Please enter a fully qualified html filename to save the report to."));
    QCOMPARE(boxes.last().defaultText, env.folder() + QStringLiteral("/Temp.html"));
    const QString html = QString::fromUtf8(env.read(QStringLiteral("room.html")));
    QVERIFY(html.contains(QStringLiteral("Kitchen analysis")));
    // Titled with the caption the window shows, not the page's header.
    QVERIFY(
        html.contains(QStringLiteral("<title>Smith &amp; Sons &lt;Home&gt; Room Report</title>")));
    // The export name and title must last for one document only; if either stayed set, the next
    // document would be exported as well.
    QVERIFY(vp.ExportFile().isEmpty());
    QVERIFY(vp.ExportTitle().isEmpty());
    // A later document is not exported.
    QFile::remove(file);
    // The exported file has just been removed, so finding it again would mean this document was
    // exported too.
    writeDocument(vp, QStringLiteral("again"));
    QVERIFY(!QFile::exists(file));
}

void TestReportOutput::cancelStillWritesTheScreen()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    // Empty input stands for a cancelled box.
    boxes.answerInput(QString());
    int writes = 0;
    VSPrinter& vp = m_pane.vp();
    QVERIFY(!SaveReportAsHtml(vp, QStringLiteral("frmRoom.mnuFileSaveAs_Click"), QString(), [&] {
        ++writes;
        writeDocument(vp, QStringLiteral("on screen"));
    }));
    // The writer runs exactly once even on cancel, because it also fills the screen. Only the file
    // is left out, and the result is false.
    QCOMPARE(writes, 1);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!QFile::exists(env.file(QStringLiteral("Temp.html"))));
    QCOMPARE(vp.PageCount(), 1);
}

void TestReportOutput::unwritableFileIsToldOnceUnderTheLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("caller's label") << "frmRoom.mnuFileSaveAs_Click"
                                    << "frmRoom.mnuFileSaveAs_Click";
    // An empty label falls back to the printer's own default, VSPrinter.Export.
    QTest::newRow("no label") << ""
                              << "VSPrinter.Export";
}

void TestReportOutput::unwritableFileIsToldOnceUnderTheLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    TestEnvironment env;
    ScriptedBoxes boxes;
    env.write(QStringLiteral("plain.txt"), "x");
    // Uses a plain file as if it were a folder, so the export can't be opened whatever the user's
    // rights are.
    boxes.answerInput(env.file(QStringLiteral("plain.txt")) + QStringLiteral("/x.html"));
    boxes.answer(platform::vbOK);
    VSPrinter& vp = m_pane.vp();
    QVERIFY(!SaveReportAsHtml(vp, label, QString(),
                              [&] { writeDocument(vp, QStringLiteral("text")); }));
    // One box for the file name and one for the error. A third would mean that the printer and the
    // save function both reported the same failure.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, shown);
    // The mask keeps only the icon bits of the style, so the check doesn't depend on which buttons
    // the box has.
    QCOMPARE(boxes.last().style & 0x70, int(platform::vbCritical));
    QVERIFY2(boxes.last().text.startsWith(shown + QStringLiteral("\r\n75-")),
             qPrintable(boxes.last().text));
    QVERIFY(!vp.lastExportError().isEmpty());
    // The caller's label applies during the save only; afterwards the printer must be back on its
    // default.
    QCOMPARE(vp.ExportErrorLabel(), QStringLiteral("VSPrinter.Export"));
}

void TestReportOutput::dataFileGetsOnlyTheRefusal()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    // Read beforehand so that the last check can prove the file was left byte for byte as it was.
    const QByteArray before = env.read(QStringLiteral("Profiles.xml"));
    boxes.answerInput(env.file(QStringLiteral("Profiles.xml")));
    boxes.answer(platform::vbOK);
    VSPrinter& vp = m_pane.vp();
    QVERIFY(!SaveReportAsHtml(vp, QStringLiteral("frmRoom.mnuFileSaveAs_Click"), QString(),
                              [&] { writeDocument(vp, QStringLiteral("text")); }));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Save to HTML"));
    // The refusal is a warning under the same title as the file name box, not a critical export
    // error. The count of two shows that no export error follows it.
    QCOMPARE(boxes.last().style & 0x70, int(platform::vbExclamation));
    QCOMPARE(env.read(QStringLiteral("Profiles.xml")), before);
}

void TestReportOutput::exportNameIsClearedWhenTheWriterThrows()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    boxes.answerInput(env.file(QStringLiteral("x.html")));
    VSPrinter& vp = m_pane.vp();
    bool thrown = false;
    try {
        SaveReportAsHtml(vp, QStringLiteral("frmRoom.mnuFileSaveAs_Click"),
                         QStringLiteral("Kitchen"), [&] {
                             // Throws with the document still open, the hardest case for cleaning
                             // up: EndDoc never runs, yet the export name, title and label must
                             // all be reset.
                             vp.StartDoc();
                             throw std::runtime_error("writer failed");
                         });
    } catch (const std::runtime_error&) {
        // The exception must reach the caller and not be swallowed or turned into a false result.
        thrown = true;
    }
    QVERIFY(thrown);
    QVERIFY(vp.ExportFile().isEmpty());
    QVERIFY(vp.ExportTitle().isEmpty());
    QCOMPARE(vp.ExportErrorLabel(), QStringLiteral("VSPrinter.Export"));
    // The document opened for the file is not exported by a later StartDoc/EndDoc either.
    writeDocument(vp, QStringLiteral("later"));
    QVERIFY(!QFile::exists(env.file(QStringLiteral("x.html"))));
}

void TestReportOutput::printsOnlyWhenConfirmed()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    VSPrinter& vp = m_pane.vp();
    writeDocument(vp, QStringLiteral("to print"));
    const QString pdf = env.file(QStringLiteral("out.pdf"));
    // Sends the output to a PDF file, so printing can be checked without a device: the file exists
    // only if something was printed.
    m_pane.printer().setOutputFormat(QPrinter::PdfFormat);
    m_pane.printer().setOutputFileName(pdf);
    boxes.answerPrint(false);
    QVERIFY(!PrintShownReport(m_pane, QString()));
    QVERIFY(!QFile::exists(pdf));
    boxes.answerPrint(true);
    QVERIFY(PrintShownReport(m_pane, QString()));
    QVERIFY(QFile::exists(pdf));
    // Both print dialogs are counted, the declined one included, and no other box appeared.
    QCOMPARE(boxes.count(), 2);
}

// The name is the caption, else the page header, else "Report". A caption of blanks only counts as
// none, as the last row shows.
void TestReportOutput::printIsNamedAsTheSavedFile_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("expected");
    QTest::newRow("caption") << QStringLiteral("Smith Home Room Report")
                             << QStringLiteral("Kitchen")
                             << QStringLiteral("Smith Home Room Report");
    QTest::newRow("no caption: the header")
        << QString() << QStringLiteral("Kitchen") << QStringLiteral("Kitchen");
    QTest::newRow("blank caption, no header")
        << QStringLiteral("  ") << QString() << QStringLiteral("Report");
}

void TestReportOutput::printIsNamedAsTheSavedFile()
{
    QFETCH(QString, title);
    QFETCH(QString, header);
    QFETCH(QString, expected);
    TestEnvironment env;
    ScriptedBoxes boxes;
    VSPrinter& vp = m_pane.vp();
    // Set before the document is written and set in every row, even when empty, because the pane
    // keeps the header of the row before.
    vp.setHeader(header);
    writeDocument(vp, QStringLiteral("to print"));
    const QString pdf = env.file(QStringLiteral("named.pdf"));
    m_pane.printer().setOutputFormat(QPrinter::PdfFormat);
    m_pane.printer().setOutputFileName(pdf);
    boxes.answerPrint(true);
    QVERIFY(PrintShownReport(m_pane, title));
    QCOMPARE(pdfTitle(pdf), expected);
    // The same name the saved file takes.
    const QString html = env.file(QStringLiteral("named.html"));
    boxes.answerInput(html);
    QVERIFY(SaveReportAsHtml(vp, QStringLiteral("x"), title,
                             [&] { writeDocument(vp, QStringLiteral("to print")); }));
    QFile f(html);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // None of the expected names holds a character that HTML escapes, so they can be compared as
    // they stand.
    QVERIFY(f.readAll().contains(QStringLiteral("<title>%1</title>").arg(expected).toUtf8()));
}

// Needs a GUI application, unlike the registry tests, because the pane and its QPrinter are
// created as part of the test object.
QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
