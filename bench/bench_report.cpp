// Times of the report surface on a document of 50 pages of paragraphs: laying it out, painting
// every page into a screen-sized image, writing its HTML and printing it to PDF.

#include "BenchTiming.h"
#include "foundation/modRooms.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/VSPrinter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace
{

const QString kParagraph = QStringLiteral(
    "Your Beneficial Compass Directions are the areas of your home that are most compatible "
    "with your energy. Energize the rooms in these areas of your home to enhance their "
    "beneficial effects, by decorating in the Colors, Patterns, Textures and Shapes associated "
    "with each Beneficial Direction and their associated Elements.");

// Paragraphs and headings until the document has `pages` pages.
void writeDocument(VSPrinter& vp, int pages)
{
    InitializeReport(vp);
    vp.StartDoc();
    SetPageHeader(vp, QStringLiteral("Benchmark Report"), 0);
    int n = 0;
    // Reaching the page count only means that the last page has begun, so the second test keeps
    // writing until the cursor on it has come down to 12000. Both conditions must fail before the
    // loop ends.
    while (vp.PageCount() < pages || vp.CurrentY() < 12000) {
        // A heading comes before paragraphs 0, 8, 16 and so on; at n = 16 it reads "Heading 3".
        if (n % 8 == 0)
            PrintHeading(vp, QStringLiteral("Heading %1").arg(n / 8 + 1), 0);
        vp.Write(kParagraph);
        ++n;
    }
    vp.EndDoc();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    constexpr int kPages = 50;
    constexpr int kRuns = 5;

    VSPrinter vp;
    // Each run writes into the same printer, so the page count read next and the painting and HTML
    // steps below use the document left by the last run.
    const double layout = bestOf(kRuns, [&] { writeDocument(vp, kPages); });
    const int pages = vp.PageCount();

    const double paint = paintEveryPage(kRuns, vp);

    QString html;
    // The text is kept outside the timed call because its size is printed at the end.
    const double buildHtml = bestOf(kRuns, [&] { html = report::documentHtml(vp.document()); });

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.html"));
    vp.setExportFile(file);
    // This figure includes the layout as well, so its excess over the first row is roughly the
    // cost of exporting. The export file is cleared afterwards so that the PDF step runs without
    // it.
    const double export_ = bestOf(kRuns, [&] { writeDocument(vp, kPages); });
    vp.setExportFile(QString());

    // The writer lives inside the timed call, so creating the PDF file and finishing it count
    // towards the figure.
    const double pdf = bestOf(1, [&] {
        QPdfWriter writer(dir.filePath(QStringLiteral("bench.pdf")));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(300);
        vp.PrintDoc(writer);
    });

    std::printf("report surface, %d pages of paragraphs (best of %d runs)\n", pages, kRuns);
    std::printf("%-40s %10s %12s\n", "step", "total ms", "ms per page");
    // Every step is divided by the same page count: 12.5 ms over 50 pages prints as 0.250.
    const auto row = [&](const char* name, double ms) {
        std::printf("%-40s %10.2f %12.3f\n", name, ms, ms / pages);
    };
    row("lay out (StartDoc .. EndDoc)", layout);
    row("paint every page at 100% (816x1056)", paint);
    row("build the HTML text", buildHtml);
    row("lay out and export to an HTML file", export_);
    row("print to PDF at 300 dpi (one run)", pdf);
    std::printf("HTML size: %lld bytes\n", static_cast<long long>(html.toUtf8().size()));
    return 0;
}
