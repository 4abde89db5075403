// Painting of report pages: pie slices and discs where the angles put them, text boxes turned
// about their corner, the page colour, the page structure of a written page, and printing on a
// paged device.

#include "ReportImages.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kPi = std::numbers::pi;
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kWhite = 0xFFFFFF;

QColor vb(qint32 c)
{
    return fromVbColor(c);
}

bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The point at `degrees` (counter-clockwise from 3 o'clock) and `radius` around (cx, cy).
QPointF polar(double cx, double cy, double radius, double degrees)
{
    const double a = degrees * kPi / 180.0;
    return {cx + radius * std::cos(a), cy - radius * std::sin(a)};
}

// Drawing angle of a compass bearing, as the report compasses compute it.
double compassToRadians(double bearing)
{
    return kPi / 2 - bearing * kPi / 180;
}

int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    return int(
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

class tst_ReportPaint : public QObject
{
    Q_OBJECT
private slots:
    void pieSlicesRunCounterClockwise_data();
    void pieSlicesRunCounterClockwise();
    void compassWedgesStandWhereTheirBearingsPointThem();
    void discsFillInTheBrushAndOutlineInThePen();
    void textBoxTurnsAboutItsTopLeftCorner_data();
    void textBoxTurnsAboutItsTopLeftCorner();
    void backColorPaintsEveryPageUntilTheNextStartDoc();
    void writtenPageKeepsItsStructure();
    void pageKeepsItsShapeInAnyTarget();
    void printingGivesOneSheetPerPage();
};

void tst_ReportPaint::pieSlicesRunCounterClockwise_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QList<double>>("inside");  // degrees that must be red
    QTest::addColumn<QList<double>>("outside"); // degrees that must stay white
    QTest::newRow("first quarter")
        << 0.0 << kPi / 2 << QList<double>{10, 45, 80} << QList<double>{-45, 135, 180, 270};
    QTest::newRow("up the page") << kPi / 3 << 2 * kPi / 3 << QList<double>{90}
                                 << QList<double>{0, 180, 270};
    QTest::newRow("across 3 o'clock")
        << -kPi / 6 << kPi / 6 << QList<double>{0, 20, -20} << QList<double>{90, 180, 270};
    QTest::newRow("start above end: the long way")
        << kPi << kPi / 2 << QList<double>{0, 200, 270, 315} << QList<double>{100, 135, 170};
    QTest::newRow("angles beyond a turn")
        << 2 * kPi + kPi / 2 << -kPi << QList<double>{135} << QList<double>{45, 270};
}

void tst_ReportPaint::pieSlicesRunCounterClockwise()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QList<double>, inside);
    QFETCH(QList<double>, outside);
    VSPrinter vp;
    vp.StartDoc();
    vp.setBrushColor(kRed);
    vp.setPenStyle(5);
    vp.DrawCircle(6000, 6000, 4000, start, end);
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    for (double deg : inside) {
        const QPointF p = polar(6000, 6000, 3000, deg);
        QVERIFY2(near(pixelAt(image, p.x(), p.y()), vb(kRed)), qPrintable(QString::number(deg)));
    }
    for (double deg : outside) {
        const QPointF p = polar(6000, 6000, 3000, deg);
        QVERIFY2(near(pixelAt(image, p.x(), p.y()), vb(kWhite)), qPrintable(QString::number(deg)));
    }
    // Nothing beyond the radius.
    const QPointF far = polar(6000, 6000, 4400, inside.first());
    QVERIFY(near(pixelAt(image, far.x(), far.y()), vb(kWhite)));
}

void tst_ReportPaint::compassWedgesStandWhereTheirBearingsPointThem()
{
    // South at the top, West on the right, North at the bottom, East on the left.
    struct Wedge {
        double start, end;
        qint32 color;
        double middle; // a bearing inside the wedge
    };
    const Wedge wedges[] = {
        {15, 345, 0x0000FF, 0},    {75, 15, 0x00FFFF, 45},    {105, 75, 0x808080, 90},
        {165, 105, 0xC0C0C0, 135}, {195, 165, 0x000000, 180}, {255, 195, 0x00FF00, 225},
        {285, 255, 0x008000, 270}, {345, 285, 0xFF0000, 315},
    };
    VSPrinter vp;
    vp.StartDoc();
    vp.setPenStyle(5);
    for (const Wedge& w : wedges) {
        vp.setBrushColor(w.color);
        vp.DrawCircle(6000, 6000, 5500, compassToRadians(w.start), compassToRadians(w.end));
    }
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    for (const Wedge& w : wedges) {
        // A bearing b lies at drawing angle 90 - b degrees.
        const QPointF p = polar(6000, 6000, 4000, 90 - w.middle);
        QVERIFY2(near(pixelAt(image, p.x(), p.y()), vb(w.color)),
                 qPrintable(QString::number(w.middle)));
    }
    QVERIFY(near(pixelAt(image, 6000, 6000 - 4000), vb(0x0000FF))); // South straight up
    QVERIFY(near(pixelAt(image, 6000 + 4000, 6000), vb(0x808080))); // West on the right
}

void tst_ReportPaint::discsFillInTheBrushAndOutlineInThePen()
{
    VSPrinter vp;
    vp.StartDoc();
    vp.setBrushColor(0x00C0FF);
    vp.setPenColor(0xFF0000);
    vp.setPenWidth(80);
    vp.DrawCircle(3000, 3000, 1650);
    vp.setBrushStyle(1); // transparent: only the outline
    vp.DrawCircle(9000, 3000, 1650);
    vp.setBrushStyle(0);
    vp.setBrushColor(0x97EA6A);
    vp.setPenStyle(5);
    vp.DrawRectangle(4600, 9000, 700, 12000); // corners in any order
    vp.EndDoc();
    const QImage image = renderPage(vp, 1);
    QVERIFY(near(pixelAt(image, 3000, 3000), vb(0x00C0FF)));
    QVERIFY(near(pixelAt(image, 3000 + 1650, 3000), vb(0xFF0000), 60));
    QVERIFY(near(pixelAt(image, 9000, 3000), vb(kWhite)));
    QVERIFY(near(pixelAt(image, 9000 - 1650, 3000), vb(0xFF0000), 60));
    QVERIFY(near(pixelAt(image, 2600, 10500), vb(0x97EA6A)));
    QVERIFY(near(pixelAt(image, 5000, 10500), vb(kWhite)));
}

void tst_ReportPaint::textBoxTurnsAboutItsTopLeftCorner_data()
{
    // Where the ink of "WWWWWW" must be, and where it must not be, relative to the corner, for
    // a text about 2400 twips long and 450 high.
    QTest::addColumn<double>("angle");
    QTest::addColumn<QRectF>("ink");
    QTest::addColumn<QRectF>("blank");
    QTest::newRow("upright") << 0.0 << QRectF(100, 50, 1800, 300)
                             << QRectF(-2500, -2500, 5000, 2400);
    QTest::newRow("quarter turn: up the page")
        << 900.0 << QRectF(50, -1900, 300, 1800) << QRectF(-2500, 100, 5000, 2400);
    QTest::newRow("half turn") << 1800.0 << QRectF(-1900, -350, 1800, 300)
                               << QRectF(-2500, 100, 5000, 2400);
    QTest::newRow("three quarters: down the page")
        << 2700.0 << QRectF(-350, 100, 300, 1800) << QRectF(-2500, -2500, 5000, 2400);
    QTest::newRow("47 degrees") << 470.0 << QRectF(900, -1300, 400, 400)
                                << QRectF(-2500, 600, 5000, 1900);
}

void tst_ReportPaint::textBoxTurnsAboutItsTopLeftCorner()
{
    QFETCH(double, angle);
    QFETCH(QRectF, ink);
    QFETCH(QRectF, blank);
    const QPointF corner(6000, 8000);
    VSPrinter vp;
    vp.setFontSize(20);
    vp.setFontBold(true);
    vp.StartDoc();
    vp.setTextAngle(angle);
    vp.TextBox(QStringLiteral("WWWWWW"), corner.x(), corner.y(), 5000, 0);
    vp.EndDoc();
    const QImage image = renderPage(vp, 1, 0.1);
    QVERIFY2(inkIn(image, ink.translated(corner), 0.1) > 20, "no ink where the text should be");
    QCOMPARE(inkIn(image, blank.translated(corner), 0.1), 0);
}

void tst_ReportPaint::backColorPaintsEveryPageUntilTheNextStartDoc()
{
    VSPrinter vp;
    vp.StartDoc();
    vp.setBackColor(0xC0FFC0);
    vp.NewPage();
    vp.EndDoc();
    for (int page = 1; page <= 2; ++page)
        QVERIFY(near(pixelAt(renderPage(vp, page), 100, 100), vb(0xC0FFC0), 2));
    vp.StartDoc(); // the printed and exported versions come out without colour
    vp.EndDoc();
    QVERIFY(near(pixelAt(renderPage(vp, 1), 100, 100), vb(kWhite), 0));
}

void tst_ReportPaint::writtenPageKeepsItsStructure()
{
    VSPrinter vp;
    vp.setSpaceAfter(130);
    vp.setPageBorder(3);
    vp.StartDoc();
    vp.setHeader(QStringLiteral("Mary Smith"));
    vp.setHdrFontBold(true);
    vp.setHdrFontSize(14);
    vp.setFontBold(true);
    vp.setFontUnderline(true);
    vp.setFontSize(14);
    vp.Write(QStringLiteral("Beneficial Compass Directions"));
    const double headingBottom = vp.CurrentY() - 130;
    vp.setFontBold(false);
    vp.setFontUnderline(false);
    vp.setFontSize(11);
    const double bodyTop = vp.CurrentY();
    for (int i = 0; i < 6; ++i)
        vp.Write(QStringLiteral("Your Success (Sheng Chi) Direction is South-East. Energize the "
                                "rooms in this area of your home to ensure success in "
                                "relationships and business."));
    const double bodyBottom = vp.CurrentY();
    vp.EndDoc();

    const double s = 0.1;
    const QImage image = renderPage(vp, 1, s);
    // Ink in the body, none in the side margins or below the text.
    QVERIFY(inkIn(image, QRectF(1440, bodyTop, 9360, bodyBottom - bodyTop), s) > 1000);
    QCOMPARE(inkIn(image, QRectF(400, 1500, 1000, 13000), s), 0);
    QCOMPARE(inkIn(image, QRectF(10850, 1500, 1000, 13000), s), 0);
    QCOMPARE(inkIn(image, QRectF(1440, bodyBottom + 200, 9360, 14000 - bodyBottom), s), 0);
    // The header stands in the top margin.
    QVERIFY(inkIn(image, QRectF(1440, 400, 9360, 1000), s) > 100);
    // The heading is heavier than the body: more ink for each unit of its width.
    const auto density = [&](double top, double bottom) {
        return double(inkIn(image, QRectF(1440, top, 5000, bottom - top), s)) / (bottom - top);
    };
    QVERIFY(density(1440, headingBottom) > 1.3 * density(bodyTop, bodyTop + 253));
    // The page border: a grey frame a quarter of the way into the margins.
    const QColor frame = pixelAt(image, 360, 8000, s);
    QVERIFY2(frame.red() < 200 && std::abs(frame.red() - frame.blue()) < 10,
             qPrintable(frame.name()));
}

void tst_ReportPaint::pageKeepsItsShapeInAnyTarget()
{
    VSPrinter vp;
    vp.StartDoc();
    vp.setBackColor(kRed);
    vp.EndDoc();
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    vp.paintPage(painter, 1, QRectF(0, 0, 400, 200));
    vp.paintPage(painter, 2, QRectF(0, 0, 400, 200)); // no such page: nothing
    painter.end();
    // 8.5 by 11: 155 pixels wide in the middle of the 400.
    QCOMPARE(image.pixelColor(200, 100), vb(kRed));
    QCOMPARE(image.pixelColor(110, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(290, 100), QColor(Qt::black));
}

void tst_ReportPaint::printingGivesOneSheetPerPage()
{
    QTemporaryDir dir;
    VSPrinter vp;
    vp.setSpaceAfter(130);
    {
        QPdfWriter empty(dir.filePath(QStringLiteral("none.pdf")));
        QVERIFY(!vp.PrintDoc(empty)); // nothing to print
    }
    vp.StartDoc();
    for (int i = 0; i < 60; ++i)
        vp.Write(QStringLiteral("Line %1 of a report that runs over a few pages.").arg(i));
    vp.NewPage();
    vp.DrawCircle(6000, 7500, 5500);
    vp.EndDoc();
    QVERIFY(vp.PageCount() >= 3);

    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    {
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setResolution(300);
        QVERIFY(vp.PrintDoc(pdf));
    }
    QCOMPARE(pdfPages(file), vp.PageCount());
}

QTEST_MAIN(tst_ReportPaint)
#include "tst_reportpaint.moc"
