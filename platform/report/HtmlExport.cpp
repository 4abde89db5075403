/*
 * Turns a report document into one HTML string and, as a separate step, writes a string to disk.
 * documentHtml emits the head and style rules and then one section per page, in which texts become
 * absolutely placed elements and shapes become inline SVG. Text positions are converted to points,
 * while shapes keep their twips because each drawing's viewBox is the page in twips. The helpers
 * return fragments and share no state, but the markup depends on the class rules in documentHtml,
 * so the two must change together.
 */
#include "HtmlExport.h"

#include "ReportColor.h"
#include "ReportPainter.h"

#include <QSaveFile>
#include <cmath>
#include <numbers>

namespace report
{
namespace
{

// Lengths in the file are points (20 twips each) for HTML and twips inside the SVG drawings.
QString num(double v)
{
    QString s = QString::number(v, 'f', 2);
    // Trailing zeros go, then the bare point: 12.50 becomes 12.5 and 3.00 becomes 3. Once the
    // point is gone the loop stops, so 100.00 ends as 100 and not as 1.
    while (s.contains(QLatin1Char('.')) &&
           (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    // A tiny negative such as -0.001 rounds to "-0.00" and is cut to "-0".
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString pt(double twips)
{
    return num(twips / kTwipsPerPoint) + QStringLiteral("pt");
}

// A font family name as a CSS string: only characters that cannot end the string or the
// attribute are kept.
QString cssFamily(const QString& name)
{
    QString clean;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
            c == QLatin1Char('_'))
            clean.append(c);
    }
    QString out = QStringLiteral("'%1',").arg(clean.trimmed());
    // Liberation Sans has the same character widths as Arial, so where Arial is not installed the
    // lines keep the widths they were laid out with.
    if (clean.trimmed().compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        out += QStringLiteral("'Liberation Sans',");
    return out + QStringLiteral("sans-serif");
}

// Each laid-out line becomes its own span, placed relative to the item's origin. The browser
// therefore never chooses a line break, and the lines stay as the layout made them.
QString textElement(const TextItem& item)
{
    const TextStyle& s = item.style;
    const char* tag = item.kind == TextItem::Paragraph ? "p" : "div";
    // Class t carries the placement rules; hdr and ftr add the z-index that lifts them above the
    // page's items.
    const char* cls = item.kind == TextItem::Header   ? "t hdr"
                      : item.kind == TextItem::Footer ? "t ftr"
                      : item.kind == TextItem::Box    ? "t box"
                                                      : "t";
    QString style = QStringLiteral("left:%1;top:%2;font-family:%3;font-size:%4pt;color:%5")
                        .arg(pt(item.origin.x()), pt(item.origin.y()), cssFamily(s.fontName),
                             num(s.fontSize), cssColor(s.color));
    if (s.bold)
        style += QStringLiteral(";font-weight:bold");
    if (s.italic)
        style += QStringLiteral(";font-style:italic");
    // CSS takes both decorations in one property, parted by a blank. With just one set, the join
    // leaves a blank at one end, which trimmed() removes.
    if (s.underline || s.strikethru)
        style += QStringLiteral(";text-decoration:") +
                 QStringList{s.underline ? QStringLiteral("underline") : QString(),
                             s.strikethru ? QStringLiteral("line-through") : QString()}
                     .join(QLatin1Char(' '))
                     .trimmed();
    if (!item.lines.isEmpty())
        style += QStringLiteral(";line-height:") + pt(item.lines.first().height);
    // Takes effect because class t sets white-space:pre, which keeps tab characters.
    style += QStringLiteral(";tab-size:") + pt(item.tabStop);
    if (s.angle != 0.0)
        style += QStringLiteral(";transform:rotate(-%1deg)").arg(num(s.angle / 10.0));

    QString out = QStringLiteral("<%1 class=\"%2\" style=\"%3\">")
                      .arg(QLatin1String(tag), QLatin1String(cls), style);
    for (const TextLine& line : item.lines) {
        // The three values go in through one arg() call, which substitutes in a single pass. With
        // chained calls, a report text containing "%2" would be taken for a place marker.
        out += QStringLiteral("<span style=\"left:%1;top:%2\">%3</span>")
                   .arg(pt(line.offset.x()), pt(line.offset.y()), line.text.toHtmlEscaped());
    }
    return out + QStringLiteral("</%1>\n").arg(QLatin1String(tag));
}

QString paintAttributes(const ShapeItem& shape)
{
    QString fill;
    switch (shape.brushStyle) {
    case 0:
        fill = QStringLiteral("fill=\"%1\"").arg(cssColor(shape.brushColor));
        break;
    case 1:
        fill = QStringLiteral("fill=\"none\"");
        break;
    default: // hatchings: a light wash of the brush colour
        fill = QStringLiteral("fill=\"%1\" fill-opacity=\"0.35\"").arg(cssColor(shape.brushColor));
        break;
    }
    // The pen comes from the painter's own function, so style codes and the hairline limit mean
    // the same on paper and in the file.
    const QPen pen = shapePen(shape);
    if (pen.style() == Qt::NoPen)
        return fill + QStringLiteral(" stroke=\"none\"");
    QString stroke = QStringLiteral(" stroke=\"%1\"").arg(cssColor(shape.penColor));
    // Width 0 is shapePen's mark for a hairline. SVG would draw no stroke at width 0, so it
    // becomes a width of 1 that ignores the drawing's scale.
    if (pen.widthF() == 0.0)
        stroke += QStringLiteral(" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"");
    else
        stroke += QStringLiteral(" stroke-width=\"%1\"").arg(num(pen.widthF()));
    // Dash lengths are in twips and don't grow with the pen: 120 60 is a 6 pt dash and a 3 pt gap.
    // A solid pen takes the default branch and needs no attribute.
    switch (pen.style()) {
    case Qt::DashLine:
        stroke += QStringLiteral(" stroke-dasharray=\"120 60\"");
        break;
    case Qt::DotLine:
        stroke += QStringLiteral(" stroke-dasharray=\"20 40\"");
        break;
    case Qt::DashDotLine:
        stroke += QStringLiteral(" stroke-dasharray=\"120 40 20 40\"");
        break;
    case Qt::DashDotDotLine:
        stroke += QStringLiteral(" stroke-dasharray=\"120 40 20 40 20 40\"");
        break;
    default:
        break;
    }
    return fill + stroke;
}

QString shapeElement(const ShapeItem& shape)
{
    const QString paint = paintAttributes(shape);
    const QPointF c = shape.rect.center();
    // For a disc or pie the rect is the circle's bounding square, so half its width is the radius.
    const double r = shape.rect.width() / 2;
    switch (shape.kind) {
    case ShapeItem::Disc:
        return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>")
            .arg(num(c.x()), num(c.y()), num(r), paint);
    case ShapeItem::Pie: {
        // Counter-clockwise on the page, whose y grows downwards: the arc's sweep flag is 0.
        const double a1 = shape.startDegrees * std::numbers::pi / 180.0;
        const double a2 = (shape.startDegrees + shape.spanDegrees) * std::numbers::pi / 180.0;
        // The sine is subtracted because y grows downwards: a start of 90 degrees gives (c.x, c.y
        // - r), straight above the centre.
        const QPointF p1(c.x() + r * std::cos(a1), c.y() - r * std::sin(a1));
        const QPointF p2(c.x() + r * std::cos(a2), c.y() - r * std::sin(a2));
        // The path runs from the centre to the start point, along the arc to the end point and
        // back. A span of 270 needs the large-arc flag 1, or the short arc between the same two
        // points would be drawn.
        return QStringLiteral("<path d=\"M%1 %2L%3 %4A%5 %5 0 %6 0 %7 %8Z\" %9/>")
            .arg(num(c.x()), num(c.y()), num(p1.x()), num(p1.y()), num(r),
                 shape.spanDegrees > 180.0 ? QStringLiteral("1") : QStringLiteral("0"), num(p2.x()),
                 num(p2.y()), paint);
    }
    case ShapeItem::Rectangle:
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" %5/>")
            .arg(num(shape.rect.x()), num(shape.rect.y()), num(shape.rect.width()),
                 num(shape.rect.height()), paint);
    }
    return {};
}

QString svgOpen(const Document& doc)
{
    // The style rules stretch the drawing over its whole section, so one viewBox unit is one twip
    // of the page. Without preserveAspectRatio none, a small rounding difference between the two
    // sizes would shift the drawing to keep its proportions.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" "
                          "preserveAspectRatio=\"none\">")
        .arg(num(doc.pageWidth), num(doc.pageHeight));
}

QString pageElement(const Document& doc, const Page& page, int number)
{
    QString out = QStringLiteral("<section class=\"page\" id=\"page%1\" style=\"width:%2;height:%3;"
                                 "background:%4\">\n")
                      .arg(QString::number(number), pt(doc.pageWidth), pt(doc.pageHeight),
                           cssColor(doc.backColor));
    // The border gets a drawing of its own ahead of the items, so they cover it as they do in
    // paintPage.
    if (!page.border.isEmpty()) {
        out += svgOpen(doc) +
               QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" "
                              "stroke=\"#808080\" stroke-width=\"10\"/></svg>\n")
                   .arg(num(page.border.x()), num(page.border.y()), num(page.border.width()),
                        num(page.border.height()));
    }
    // The header first, so that the page reads in order; it stays above the page's drawings
    // (z-index), as the painter draws it last.
    if (page.header)
        out += textElement(*page.header);
    // Items keep their drawing order; a run of shapes shares one drawing.
    bool inSvg = false;
    // inSvg tells whether a drawing is open. Shapes A and B, a text and shape C give one drawing
    // with A and B, the text, then a second drawing with C; elements placed later cover earlier
    // ones, so the stacking order holds.
    for (const PageItem& item : page.items) {
        if (const auto* shape = std::get_if<ShapeItem>(&item)) {
            if (!inSvg)
                out += svgOpen(doc) + QLatin1Char('\n');
            inSvg = true;
            out += shapeElement(*shape) + QLatin1Char('\n');
            continue;
        }
        if (inSvg)
            out += QStringLiteral("</svg>\n");
        inSvg = false;
        out += textElement(std::get<TextItem>(item));
    }
    // A page whose last item is a shape leaves its drawing open.
    if (inSvg)
        out += QStringLiteral("</svg>\n");
    if (page.footer)
        out += textElement(*page.footer);
    return out + QStringLiteral("</section>\n");
}

// The first page header's text, its lines joined by blanks; "Report" without a header.
QString headerTitle(const Document& doc)
{
    for (const Page& page : doc.pages) {
        // Pages without a header, or with one that has no lines, are passed over.
        if (page.header && !page.header->lines.isEmpty()) {
            QStringList parts;
            for (const TextLine& line : page.header->lines)
                parts << line.text.trimmed();
            return parts.join(QLatin1Char(' '));
        }
    }
    return QStringLiteral("Report");
}

} // namespace

QString normalizedExportPath(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString documentTitle(const Document& doc, const QString& title)
{
    // Trimming serves the test alone; a title that isn't blank is returned with its outer blanks.
    return title.trimmed().isEmpty() ? headerTitle(doc) : title;
}

QString documentHtml(const Document& doc, const QString& givenTitle)
{
    const QString title = documentTitle(doc, givenTitle);
    // Several rules carry the layout: position:relative on the page is what its items' offsets
    // count from, overflow:hidden cuts at the page edge, white-space:pre keeps runs of blanks, and
    // break-after puts each page on its own sheet in print.
    QString out =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>%1</title>\n<style>\n"
            "body{margin:0;padding:12pt 0;background:#7f7f7f}\n"
            ".page{position:relative;margin:0 auto 12pt auto;overflow:hidden;"
            "box-shadow:0 0 6pt rgba(0,0,0,.5)}\n"
            ".page>svg{position:absolute;left:0;top:0;width:100%;height:100%}\n"
            ".t{position:absolute;margin:0;padding:0;white-space:pre;transform-origin:0 0}\n"
            ".hdr,.ftr{z-index:1}\n"
            ".t>span{position:absolute;display:block}\n"
            "@media print{body{padding:0;background:none}"
            ".page{margin:0;box-shadow:none;break-after:page}}\n"
            "</style>\n</head>\n<body>\n")
            .arg(title.toHtmlEscaped());
    for (int i = 0; i < doc.pages.size(); ++i)
        out += pageElement(doc, doc.pages.at(i), i + 1);
    return out + QStringLiteral("</body>\n</html>\n");
}

bool writeHtmlFile(const QString& path, const QString& html, QString* reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    const QByteArray bytes = html.toUtf8();
    // The count is compared with the UTF-8 byte length, which exceeds the string's length once it
    // holds characters beyond ASCII.
    if (file.write(bytes) != bytes.size()) {
        if (reason)
            *reason = file.errorString();
        // After this the temporary file is dropped and an existing file at the path stays as it
        // was.
        file.cancelWriting();
        return false;
    }
    // The target is replaced here, so a failure can still surface after a complete write.
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace report
