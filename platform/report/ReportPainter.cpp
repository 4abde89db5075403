/*
 * Draws one page of a document, scaled and centred in a target rectangle. paintPage sets a
 * transform under which the helpers work in page twips, then paints from back to front:
 * background, border, items, header, footer. Text is drawn from glyph runs stored in the document,
 * so no line is laid out again here. shapePen and shapeBrush turn style codes into Qt objects and
 * need no painter.
 */
#include "ReportPainter.h"

#include "ReportColor.h"
#include "ReportText.h"

#include <QPainter>

namespace report
{
namespace
{

// Pens thinner than this many twips are drawn one device pixel wide, so outlines stay visible at
// every zoom.
constexpr double kHairline = 15.0;

void paintText(QPainter& p, const TextItem& item)
{
    const bool decorated = item.style.underline || item.style.strikethru;
    // The font is built just for texts that need the position and thickness of their bars.
    const Decoration deco = decorated ? decorationOf(makeFont(item.style)) : Decoration{};
    const QColor color = fromVbColor(item.style.color);
    p.save();
    // Moving before turning makes the item turn about its own origin; the other way round it would
    // swing about the page corner.
    p.translate(item.origin);
    if (item.style.angle != 0.0)
        p.rotate(-item.style.angle / 10.0); // counter-clockwise on a page whose y grows downwards
    p.setPen(color);
    for (const TextLine& line : item.lines) {
        for (const QGlyphRun& run : line.glyphs)
            p.drawGlyphRun(line.offset, run);
        // Underline and strike-out are filled bars centred on their distance from the baseline,
        // hence the half thickness taken off. A line without width gets none.
        if (decorated && line.width > 0) {
            const double baseline = line.offset.y() + line.ascent;
            if (item.style.underline)
                p.fillRect(QRectF(line.offset.x(), baseline + deco.underline - deco.thickness / 2,
                                  line.width, deco.thickness),
                           color);
            if (item.style.strikethru)
                p.fillRect(QRectF(line.offset.x(), baseline + deco.strikeOut - deco.thickness / 2,
                                  line.width, deco.thickness),
                           color);
        }
    }
    p.restore();
}

void paintShape(QPainter& p, const ShapeItem& shape)
{
    // Pen and brush are set for each shape and left on the painter; paintPage restores the
    // caller's at the end.
    p.setPen(shapePen(shape));
    p.setBrush(shapeBrush(shape));
    switch (shape.kind) {
    case ShapeItem::Disc:
        p.drawEllipse(shape.rect);
        break;
    case ShapeItem::Pie:
        // Qt counts pie angles in sixteenths of a degree, so 90 becomes 1440. Its zero and
        // direction match ShapeItem's, so no sign changes.
        p.drawPie(shape.rect, int(std::lround(shape.startDegrees * 16)),
                  int(std::lround(shape.spanDegrees * 16)));
        break;
    case ShapeItem::Rectangle:
        p.drawRect(shape.rect);
        break;
    }
}

} // namespace

QPen shapePen(const ShapeItem& shape)
{
    // The style code is the index, so the order matters. A code that fails the check below gets a
    // solid line and never reaches the array.
    static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                          Qt::SolidLine};
    const Qt::PenStyle style =
        isValidPenStyle(shape.penStyle) ? styles[shape.penStyle] : Qt::SolidLine;
    // Qt draws a pen of width 0 one pixel wide at any scale. A width of 10 twips becomes 0, while
    // 15 stays 15.
    QPen pen(fromVbColor(shape.penColor), shape.penWidth < kHairline ? 0.0 : shape.penWidth, style);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush shapeBrush(const ShapeItem& shape)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle style =
        isValidBrushStyle(shape.brushStyle) ? styles[shape.brushStyle] : Qt::SolidPattern;
    return QBrush(fromVbColor(shape.brushColor), style);
}

void paintPage(QPainter& painter, const Document& doc, int index, const QRectF& target)
{
    // Returns before the painter is touched, so a bad index or an empty target draws nothing.
    if (index < 0 || index >= doc.pages.size() || target.isEmpty())
        return;
    const Page& page = doc.pages.at(index);
    // The smaller ratio fits both sides. A 12240 by 15840 page in a 612 by 1000 target takes 0.05,
    // measures 612 by 792 and starts 104 below the target's top.
    const double scale = std::min(target.width() / doc.pageWidth, target.height() / doc.pageHeight);
    const QSizeF size(doc.pageWidth * scale, doc.pageHeight * scale);
    const QPointF topLeft(target.center().x() - size.width() / 2,
                          target.center().y() - size.height() / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(topLeft);
    painter.scale(scale, scale);
    const QRectF pageRect(0, 0, doc.pageWidth, doc.pageHeight);
    // Intersecting keeps any clip the caller has set.
    painter.setClipRect(pageRect, Qt::IntersectClip);
    painter.fillRect(pageRect, fromVbColor(doc.backColor));

    if (!page.border.isEmpty()) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 10.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(page.border);
    }
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            paintText(painter, *text);
        else
            paintShape(painter, std::get<ShapeItem>(item));
    }
    // Painted after the items, so the header and footer stay on top.
    if (page.header)
        paintText(painter, *page.header);
    if (page.footer)
        paintText(painter, *page.footer);
    painter.restore();
}

} // namespace report
