// The picture surface: the arc rule on the recording face, painting (orientation, pies, fill),
// the uniform centred mapping and its inverse in a surface that is not square, the screen
// widget's pointer, and the printer face (a PDF printer, no printer at all).

#include "ScriptedBoxes.h"
#include "platform/VbError.h"
#include "platform/drawing/DrawSurface.h"
#include "platform/drawing/ui/PictureBox.h"
#include "platform/drawing/ui/PrinterSurface.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <numbers>

using platform::DrawItem;
using platform::DrawSurface;
using platform::FillStyle;

namespace
{

// The quotient is 3.14159265359, about 2e-13 above the true value, so twice it exceeds a full turn
// by about 4e-13.
constexpr double kPi = 314159265359.0 / 1e11; // the program's rounded pi
// Red sits in the lowest byte, the reverse of Qt's own 0xRRGGBB order.
constexpr qint32 kRed = 0x0000FF;

QImage paintOn(const DrawSurface& s, const QSize& size)
{
    // A new QImage holds undefined pixels, so it is filled before painting. White also fails
    // isRed, since its green and blue are high.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawSurface::paint(p, s.items(), QRectF(QPointF(0, 0), QSizeF(size)), 1.0);
    return image;
}

bool isRed(const QImage& image, const QPointF& at)
{
    const QColor c = image.pixelColor(at.toPoint());
    // The limits leave room for slight colour differences, but the sampled points should still lie
    // well away from edges, because at is rounded to a whole pixel.
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

// The surfaces are local to each test, so no scale, fill or font setting carries over. The printer
// factory is static, which is why both printer tests reset it.
class tst_DrawSurface : public QObject
{
    Q_OBJECT
private slots:
    void arcRule_data();
    void arcRule();
    void fullCircleFollowsFillStyle();
    void pieIsCounterClockwiseFromTheRight();
    void keepsDrawingUntilCls();
    void scaleDefaultsAndRefusals();
    void mappingNotSquare_data();
    void mappingNotSquare();
    void pictureBoxPointer();
    void printerToPdf();
    void noPrinterIsError482();
};

void tst_DrawSurface::arcRule_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // The sign of an angle is a flag: a negative one asks for a radius line at that end, and its
    // absolute value is the angle. So -0.5 gives lineAtStart and 0.5.
    QTest::addColumn<bool>("lineAtStart");
    QTest::addColumn<bool>("lineAtEnd");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<double>("startAngle");
    QTest::addColumn<double>("endAngle");
    QTest::newRow("plain arc") << 0.5 << 1.5 << false << false << false << 0.5 << 1.5;
    QTest::newRow("line at start") << -0.5 << 1.5 << true << false << false << 0.5 << 1.5;
    QTest::newRow("line at end") << 0.5 << -1.5 << false << true << false << 0.5 << 1.5;
    QTest::newRow("closed pie") << -0.5 << -1.5 << true << true << true << 0.5 << 1.5;
    // The rounded pi lies a hair above the true one: 2 * that pi is accepted as 2 pi.
    QTest::newRow("hair above 2pi")
        << -(2 * kPi) << -0.01 << true << true << true << 2 * std::numbers::pi << 0.01;
    // Larger angles lose a full turn: 7.0 - 6.2832 leaves about 0.7168.
    QTest::newRow("beyond 2pi wraps")
        << 7.0 << 1.0 << false << false << false << 7.0 - 2 * std::numbers::pi << 1.0;
}

void tst_DrawSurface::arcRule()
{
    QFETCH(double, start);
    QFETCH(double, end);
    DrawSurface s;
    // With a solid style in every row, filled depends only on whether both radius lines are asked
    // for.
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(kRed);
    s.Circle(1, 2, 3, 0x00FF00, start, end);
    // One call records one item; the radius lines are flags on the arc, not separate line items.
    QCOMPARE(s.items().size(), size_t(1));
    const DrawItem& a = s.items().front();
    QCOMPARE(a.kind, DrawItem::Kind::Arc);
    QTEST(a.lineAtStart, "lineAtStart");
    QTEST(a.lineAtEnd, "lineAtEnd");
    QTEST(a.filled, "filled");
    QFETCH(double, startAngle);
    QFETCH(double, endAngle);
    // The tolerance is wider than the 4e-13 excess of the rounded pi, so that row passes whether
    // or not the angle is cut to exactly 2 pi. Wrapping it to nearly 0 would fail.
    QVERIFY(std::abs(a.start - startAngle) < 1e-12);
    QVERIFY(std::abs(a.end - endAngle) < 1e-12);
    QCOMPARE(a.color, 0x00FF00);
    QCOMPARE(a.fillColor, kRed);
}

void tst_DrawSurface::fullCircleFollowsFillStyle()
{
    DrawSurface s;
    s.setForeColor(0x112233);
    s.Circle(0, 0, 5);
    // An item keeps the fill style in force when it was drawn: the first circle stays unfilled
    // after this change, and only the second is filled.
    s.setFillStyle(FillStyle::Solid);
    s.Circle(0, 0, 5);
    QCOMPARE(s.items()[0].kind, DrawItem::Kind::Circle);
    QVERIFY(!s.items()[0].filled);
    QVERIFY(s.items()[1].filled);
    // No colour was passed to Circle, so the outline takes the ForeColor set above.
    QCOMPARE(s.items()[1].color, 0x112233);
    // A pie without both radius lines is an arc and never filled.
    s.Circle(0, 0, 5, std::nullopt, -0.5, 1.0);
    QVERIFY(!s.items()[2].filled);
}

void tst_DrawSurface::pieIsCounterClockwiseFromTheRight()
{
    // A filled pie from 0 to pi/2 covers the upper right quarter (y grows downwards).
    DrawSurface s;
    // The user system runs from -100 to 100 on both axes over 200 pixels, so one unit is one pixel
    // and user (x, y) lands on pixel (x + 100, y + 100).
    s.setScaleLeft(-100);
    s.setScaleTop(-100);
    s.setScaleWidth(200);
    s.setScaleHeight(200);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(kRed);
    // Zero cannot carry the minus sign that asks for a radius line, so a tiny negative angle
    // stands in for it. Without both lines the pie would not be filled.
    s.Circle(0, 0, 80, 0, -0.0001, -(std::numbers::pi / 2));
    const QImage image = paintOn(s, QSize(200, 200));
    // Pixel (140, 60) is user (40, -40), about 57 units from the centre and so well inside the
    // radius of 80. The other two samples mirror it into the lower right and upper left quarters.
    QVERIFY(isRed(image, QPointF(140, 60)));
    QVERIFY(!isRed(image, QPointF(140, 140)));
    QVERIFY(!isRed(image, QPointF(60, 60)));
    // The same pie from pi/2 to 0 is the other three quarters.
    DrawSurface rest;
    rest.setScaleLeft(-100);
    rest.setScaleTop(-100);
    rest.setScaleWidth(200);
    rest.setScaleHeight(200);
    rest.setFillStyle(FillStyle::Solid);
    rest.setFillColor(kRed);
    // The end angle is smaller than the start, so the sweep goes on counter-clockwise past the
    // left and the bottom until it reaches the right side again.
    rest.Circle(0, 0, 80, 0, -(std::numbers::pi / 2), -0.0001);
    const QImage other = paintOn(rest, QSize(200, 200));
    QVERIFY(!isRed(other, QPointF(140, 60)));
    QVERIFY(isRed(other, QPointF(60, 60)));
    QVERIFY(isRed(other, QPointF(140, 140)));
}

void tst_DrawSurface::keepsDrawingUntilCls()
{
    DrawSurface s;
    s.setCurrentX(5);
    s.setCurrentY(6);
    s.setFontSize(24);
    s.setFontBold(true);
    s.Print(QStringLiteral("Title"));
    s.Line(0, 0, 10, 10);
    QCOMPARE(s.items().size(), size_t(2));
    // Print takes the position and font current at the call and stores them in the item.
    QCOMPARE(s.items()[0].x1, 5.0);
    QCOMPARE(s.items()[0].fontSize, 24.0);
    QVERIFY(s.items()[0].fontBold);
    // Line leaves the current position at its end point, here (10, 10).
    QCOMPARE(s.CurrentX(), 10.0);
    s.Cls();
    QVERIFY(s.items().empty());
    QCOMPARE(s.CurrentX(), 0.0);
    QCOMPARE(s.CurrentY(), 0.0);
}

void tst_DrawSurface::scaleDefaultsAndRefusals()
{
    DrawSurface s(QSizeF(1440, 2880));
    QCOMPARE(s.scale(), (platform::UserScale{0, 0, 1440, 2880}));
    // Until the program sets a scale of its own, the user system follows the device size.
    s.setDeviceSize(QSizeF(720, 720));
    QCOMPARE(s.ScaleWidth(), 720.0);
    // Setting just one of the scale values is enough to stop the system from following the device.
    s.setScaleWidth(500);
    // A user system stays when the device changes size.
    s.setDeviceSize(QSizeF(100, 100));
    QCOMPARE(s.ScaleWidth(), 500.0);
    try {
        s.setScaleHeight(0);
        QFAIL("a height of 0 was taken");
    } catch (const platform::VbError& e) {
        QCOMPARE(e.number(), int(platform::ErrInvalidProcedureCall));
    }
}

void tst_DrawSurface::mappingNotSquare_data()
{
    QTest::addColumn<QSizeF>("device");
    QTest::addColumn<QPointF>("topLeft"); // where the user corner (-100, -100) lands
    QTest::addColumn<double>("factor");
    // The smaller ratio wins: 400 / 200 is 2 and 200 / 200 is 1, so the factor is 1. The drawing
    // then takes 200 of the 400 units of width, and half of the rest, 100, lies to its left.
    QTest::newRow("wide") << QSizeF(400, 200) << QPointF(100, 0) << 1.0;
    // Here the spare room is vertical: (600 - 200) / 2 puts the corner 200 down.
    QTest::newRow("tall") << QSizeF(200, 600) << QPointF(0, 200) << 1.0;
    QTest::newRow("square") << QSizeF(50, 50) << QPointF(0, 0) << 0.25;
}

void tst_DrawSurface::mappingNotSquare()
{
    QFETCH(QSizeF, device);
    QFETCH(QPointF, topLeft);
    QFETCH(double, factor);
    const platform::ScaleMapping map({-100, -100, 200, 200}, QRectF(QPointF(0, 0), device));
    QCOMPARE(map.factor(), factor);
    QCOMPARE(map.toDevice(-100, -100), topLeft);
    // User (0, 0) is the middle of the user rectangle, so centring puts it in the middle of the
    // device whatever its shape.
    QCOMPARE(map.toDevice(0, 0), QPointF(device.width() / 2, device.height() / 2));
    for (const QPointF& p : {QPointF(0, 0), QPointF(37.25, -80.5), QPointF(-100, 100)})
        QCOMPARE(map.toUser(map.toDevice(p.x(), p.y())), p);
}

void tst_DrawSurface::pictureBoxPointer()
{
    // In a window wider than high the circle stays round, and the pointer reads the user
    // point drawn under it.
    platform::PictureBox box;
    // The ratios are 600 / 200 = 3 and 300 / 200 = 1.5, so one user unit is 1.5 pixels both ways
    // and the origin lies at (300, 150).
    box.resize(600, 300);
    DrawSurface& s = box.surface();
    s.setScaleLeft(-100);
    s.setScaleTop(-100);
    s.setScaleWidth(200);
    s.setScaleHeight(200);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(kRed);
    s.Circle(0, 0, 50);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.render();
    // The samples at 45 and 55 straddle the radius of 50 on both axes. An oval would miss on at
    // least one of them.
    const QPointF right = box.toWidget(45, 0);
    const QPointF below = box.toWidget(0, 45);
    QVERIFY(isRed(image, right));
    QVERIFY(isRed(image, below));
    QVERIFY(!isRed(image, box.toWidget(55, 0)));
    QVERIFY(!isRed(image, box.toWidget(0, 55)));

    // A QSignalSpy records only what is emitted after its construction, so both exist before the
    // first mouse event.
    QSignalSpy moves(&box, &platform::PictureBox::MouseMove);
    QSignalSpy ups(&box, &platform::PictureBox::MouseUp);
    // This maps to (300 + 111, 150 - 45) = (411, 105), whole pixels, so toPoint loses nothing and
    // the exact comparison below can hold. The click at (-50, 24) maps to (225, 186) in the same
    // way.
    QTest::mouseMove(&box, box.toWidget(74, -30).toPoint());
    // The move may arrive only through the event loop, so the check is retried until it does. More
    // than one may come, hence last().
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(2).toFloat(), 74.0f);
    QCOMPARE(moves.last().at(3).toFloat(), -30.0f);
    QTest::mouseClick(&box, Qt::RightButton, Qt::ShiftModifier, box.toWidget(-50, 24).toPoint());
    QCOMPARE(ups.size(), 1);
    // The signal's arguments are button, shift state, x and y. The right button is reported as 2
    // and the Shift key as 1.
    QCOMPARE(ups.last().at(0).toInt(), 2);
    QCOMPARE(ups.last().at(1).toInt(), 1);
    QCOMPARE(ups.last().at(2).toFloat(), -50.0f);
    QCOMPARE(ups.last().at(3).toFloat(), 24.0f);

    // Resizing a shown box is reported; the drawing keeps its place relative to the centre.
    QSignalSpy resized(&box, &platform::PictureBox::Resize);
    box.resize(300, 600);
    // The count is read without waiting, so Resize has to be emitted during the call to resize.
    QCOMPARE(resized.size(), 1);
    QCOMPARE(box.toWidget(0, 0), QPointF(150, 300));
}

void tst_DrawSurface::printerToPdf()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    platform::PrinterSurface::setPrinterFactory([pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    auto paper = platform::PrinterSurface::Open();
    // Open has already used the factory, so it can be cleared here, before any check that might
    // leave the function early.
    platform::PrinterSurface::setPrinterFactory({});
    // The default system is the printable area in twips, from its top left corner.
    QCOMPARE(paper->ScaleLeft(), 0.0);
    QCOMPARE(paper->ScaleTop(), 0.0);
    // A twip is 1/1440 inch, so 8000 is about 5.6 inches. The bound checks the unit without
    // depending on an exact paper size.
    QVERIFY(paper->ScaleWidth() > 8000);
    paper->Print(QStringLiteral("Title"));
    paper->setScaleLeft(-250);
    paper->setScaleTop(-450);
    paper->setScaleWidth(500);
    paper->setScaleHeight(900);
    paper->Circle(0, 0, 210);
    // EndDoc finishes the document and drops the recorded items, so the file is opened only after
    // it.
    paper->EndDoc();
    QVERIFY(paper->items().empty());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("%PDF"));
}

void tst_DrawSurface::noPrinterIsError482()
{
    // A factory that returns an empty pointer plays the part of a system with no printer. Open
    // must then throw instead of returning a surface.
    platform::PrinterSurface::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    try {
        platform::PrinterSurface::Open();
        QFAIL("opened without a printer");
    } catch (const platform::VbError& e) {
        QCOMPARE(e.number(), 482);
        QCOMPARE(e.description(), QStringLiteral("Printer error"));
    }
    platform::PrinterSurface::setPrinterFactory({});
}

// PictureBox is a widget, so this main must create a full QApplication, unlike a test that needs
// no GUI.
QTEST_MAIN(tst_DrawSurface)
#include "tst_drawsurface.moc"
