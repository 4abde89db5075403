/*
 * Records drawing calls as self-contained items and replays them onto a painter later. The drawing
 * methods fill an item from the current colours, font and position, and add() stamps it with the
 * user scale and announces the change, so later setting changes leave earlier items alone. The
 * static paint() walks such a list and maps each item through a ScaleMapping to device units.
 * BackdropCache sits on top of it, replaying the leading items into an image that it can reuse,
 * and painting the remaining items over that image.
 */
#include "DrawSurface.h"

#include "FittedText.h"
#include "platform/VbError.h"

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform
{

namespace
{

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Arc angles a caller's rounded pi pushes past 2 pi by no more than this are taken as 2 pi.
constexpr double kAngleHair = 1e-6;

// Red sits in the low byte, blue in the third: 0xFF8040 gives red 0x40, green 0x80, blue 0xFF.
// Bits above 24 are ignored.
QColor vbColor(qint32 c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

// ---- ScaleMapping -------------------------------------------------------------------------------

ScaleMapping::ScaleMapping(const UserScale& scale, const QRectF& device) : m_scale(scale)
{
    const double w = std::abs(scale.width);
    const double h = std::abs(scale.height);
    // The smaller ratio lets the whole user rectangle fit: 200 by 100 units on a 400 by 400 device
    // give min(2, 4) = 2, leaving 100 spare above and below. A zero side gets factor 1 instead of
    // a division by zero.
    m_factor = (w > 0 && h > 0) ? std::min(device.width() / w, device.height() / h) : 1.0;
    m_signX = scale.width < 0 ? -1.0 : 1.0;
    m_signY = scale.height < 0 ? -1.0 : 1.0;
    // The user rectangle's middle lands on the device rectangle's middle.
    m_origin = device.center();
}

QPointF ScaleMapping::toDevice(double x, double y) const
{
    // Measured from the middle, a negative width mirrors around it: left 200, width -200 has its
    // middle at 100, so with factor 2 and device middle 200, x = 200 lands on 200 + 100 * 2 * -1 =
    // 0, the left edge.
    const double cx = m_scale.left + m_scale.width / 2.0;
    const double cy = m_scale.top + m_scale.height / 2.0;
    return {m_origin.x() + (x - cx) * m_factor * m_signX,
            m_origin.y() + (y - cy) * m_factor * m_signY};
}

QPointF ScaleMapping::toUser(const QPointF& device) const
{
    const double cx = m_scale.left + m_scale.width / 2.0;
    const double cy = m_scale.top + m_scale.height / 2.0;
    return {cx + (device.x() - m_origin.x()) / (m_factor * m_signX),
            cy + (device.y() - m_origin.y()) / (m_factor * m_signY)};
}

// ---- DrawSurface --------------------------------------------------------------------------------

DrawSurface::DrawSurface(const QSizeF& deviceTwips)
{
    setDeviceSize(deviceTwips);
}

DrawSurface::~DrawSurface() = default;

void DrawSurface::setDeviceSize(const QSizeF& twips)
{
    m_device = twips;
    // Until a setter fixes the scale it follows the device, at least 1 unit a side so that neither
    // side is 0. Items already kept retain their old scale.
    if (!m_userScale)
        m_scale = {0, 0, std::max(1.0, twips.width()), std::max(1.0, twips.height())};
}

void DrawSurface::fixScale()
{
    m_userScale = true;
}

void DrawSurface::setScaleLeft(double v)
{
    fixScale();
    m_scale.left = v;
}

void DrawSurface::setScaleTop(double v)
{
    fixScale();
    m_scale.top = v;
}

void DrawSurface::setScaleWidth(double v)
{
    // Refused before fixScale(), so a rejected value leaves both the scale and its following of
    // the device unchanged.
    if (v == 0 || !std::isfinite(v))
        throw VbError(ErrInvalidProcedureCall);
    fixScale();
    m_scale.width = v;
}

void DrawSurface::setScaleHeight(double v)
{
    if (v == 0 || !std::isfinite(v))
        throw VbError(ErrInvalidProcedureCall);
    fixScale();
    m_scale.height = v;
}

void DrawSurface::add(DrawItem item)
{
    item.scale = m_scale;
    m_items.push_back(std::move(item));
    changed();
}

void DrawSurface::Line(float x1, float y1, float x2, float y2, std::optional<qint32> color)
{
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.color = color.value_or(m_foreColor);
    add(std::move(item));
    m_currentX = x2;
    m_currentY = y2;
}

double DrawSurface::arcAngle(double angle)
{
    double a = std::abs(angle);
    if (!std::isfinite(a))
        throw VbError(ErrOverflow);
    // 7.0 wraps to about 0.717, but 2 pi + 5e-7 becomes 2 pi: fmod would leave 5e-7 and shrink a
    // full turn to almost nothing.
    if (a > kTwoPi) {
        if (a - kTwoPi <= kAngleHair)
            a = kTwoPi;
        else
            a = std::fmod(a, kTwoPi);
    }
    return a;
}

void DrawSurface::Circle(float x, float y, float radius, std::optional<qint32> color,
                         std::optional<double> start, std::optional<double> end)
{
    DrawItem item;
    item.x1 = x;
    item.y1 = y;
    item.radius = std::abs(double(radius));
    item.color = color.value_or(m_foreColor);
    item.fillColor = m_fillColor;
    if (!start && !end) {
        item.kind = DrawItem::Kind::Circle;
        item.filled = m_fillStyle == FillStyle::Solid;
    } else {
        item.kind = DrawItem::Kind::Arc;
        // The signs must be read before arcAngle() drops them. Zero has no usable sign, as -0.0 <
        // 0 is false, so a radius line at angle 0 is asked for with -2 pi. arcAngle() can throw,
        // but that comes before add(), leaving the list untouched.
        const double s = start.value_or(0.0);
        const double e = end.value_or(kTwoPi);
        item.lineAtStart = s < 0;
        item.lineAtEnd = e < 0;
        item.start = arcAngle(s);
        item.end = arcAngle(e);
        item.filled = item.lineAtStart && item.lineAtEnd && m_fillStyle == FillStyle::Solid;
    }
    add(std::move(item));
}

DrawItem DrawSurface::textItem(const QString& text) const
{
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.x1 = m_currentX;
    item.y1 = m_currentY;
    item.color = m_foreColor;
    item.text = text;
    item.fontSize = m_fontSize;
    item.fontBold = m_fontBold;
    return item;
}

void DrawSurface::Print(const QString& text)
{
    add(textItem(text));
}

void DrawSurface::PrintInBox(const QString& text, double width, double height)
{
    DrawItem item = textItem(text);
    item.boxed = true;
    item.boxWidth = std::max(0.0, width);
    item.boxHeight = std::max(0.0, height);
    add(std::move(item));
}

void DrawSurface::Cls()
{
    m_items.clear();
    m_backdrop = 0;
    m_currentX = 0;
    m_currentY = 0;
    changed();
}

// ---- Painting -----------------------------------------------------------------------------------

void DrawSurface::paint(QPainter& painter, std::span<const DrawItem> items, const QRectF& device,
                        double lineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Each text font starts from the font the painter came with, so a size of 0 keeps the
    // painter's own size and no item inherits the previous item's.
    const QFont baseFont = painter.font();
    // Forces the first text to set its font, even when its size is 0 and it is not bold and thus
    // equals these starting values.
    bool fontSet = false;
    double fontSize = 0;
    bool fontBold = false;
    // Consecutive items mostly share one user system; the mapping is rebuilt only when it
    // changes.
    UserScale current = items.empty() ? UserScale{} : items.front().scale;
    ScaleMapping map(current, device);
    for (const DrawItem& item : items) {
        if (!(item.scale == current)) {
            current = item.scale;
            map = ScaleMapping(current, device);
        }
        QPen pen(vbColor(item.color), lineWidth);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // Clears the previous item's fill, which would otherwise also fill an open arc, as
        // drawPath closes open paths for filling.
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
        case DrawItem::Kind::Line:
            // Plan lines are mostly level or upright: smoothing them only blurs them.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.drawLine(map.toDevice(item.x1, item.y1), map.toDevice(item.x2, item.y2));
            painter.setRenderHint(QPainter::Antialiasing, true);
            break;
        case DrawItem::Kind::Circle: {
            const QPointF c = map.toDevice(item.x1, item.y1);
            const double r = item.radius * map.factor();
            if (item.filled)
                painter.setBrush(vbColor(item.fillColor));
            painter.drawEllipse(c, r, r);
            break;
        }
        case DrawItem::Kind::Arc: {
            const QPointF c = map.toDevice(item.x1, item.y1);
            const double r = item.radius * map.factor();
            const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
            // A start beyond the end runs through angle 0: from 3 pi/2 to pi/2 the difference is
            // -pi, plus 2 pi gives a half turn. Equal angles give an empty span. Angles are not
            // passed through the scale's signs, so a mirrored system still draws
            // counter-clockwise.
            double span = item.end - item.start;
            if (span < 0)
                span += kTwoPi;
            const double startDeg = item.start * 180.0 / std::numbers::pi;
            const double spanDeg = span * 180.0 / std::numbers::pi;
            QPainterPath path;
            if (item.lineAtStart && item.lineAtEnd) {
                path.moveTo(c);
                path.arcTo(box, startDeg, spanDeg);
                path.closeSubpath();
                if (item.filled)
                    painter.setBrush(vbColor(item.fillColor));
            } else {
                // Moves to the arc's start without drawing; otherwise arcTo() would add a line
                // from the path's origin.
                path.arcMoveTo(box, startDeg);
                path.arcTo(box, startDeg, spanDeg);
                // Device y grows downwards: the point at angle a is (cos a, -sin a).
                if (item.lineAtStart) {
                    path.moveTo(c);
                    path.lineTo(c.x() + r * std::cos(item.start), c.y() - r * std::sin(item.start));
                }
                if (item.lineAtEnd) {
                    path.moveTo(c);
                    path.lineTo(c.x() + r * std::cos(item.end), c.y() - r * std::sin(item.end));
                }
            }
            painter.drawPath(path);
            break;
        }
        case DrawItem::Kind::Text: {
            // Room names mostly share one font; changing the painter's font is not free.
            if (!fontSet || item.fontSize != fontSize || item.fontBold != fontBold) {
                QFont f = baseFont;
                if (item.fontSize > 0)
                    f.setPointSizeF(item.fontSize);
                f.setBold(item.fontBold);
                painter.setFont(f);
                fontSet = true;
                fontSize = item.fontSize;
                fontBold = item.fontBold;
            }
            const QPointF p = map.toDevice(item.x1, item.y1);
            if (item.boxed) {
                const QPointF far = map.toDevice(item.x1 + item.boxWidth, item.y1 + item.boxHeight);
                DrawFittedText(painter, QRectF(p, far).normalized(), item.text, TextLines::Single);
                break;
            }
            // The 1 by 1 rectangle only anchors the top left corner; TextDontClip lets the text
            // run past it. Its size follows the font, not the mapping factor.
            painter.drawText(QRectF(p, QSizeF(1, 1)),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                             item.text);
            break;
        }
        }
    }
    painter.restore();
}

void BackdropCache::paint(QPainter& painter, const std::vector<DrawItem>& items, size_t backdrop,
                          const QRectF& device, double lineWidth)
{
    // The mark may exceed this list's length; first() and subspan() below need a count within it.
    backdrop = std::min(backdrop, items.size());
    const std::span<const DrawItem> all(items);
    m_reused = false;
    if (backdrop == 0) {
        painter.fillRect(device, Qt::white);
        DrawSurface::paint(painter, all, device, lineWidth);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const std::span<const DrawItem> kept = all.first(backdrop);
    const bool same = !m_picture.isNull() && m_device == device && m_font == painter.font() &&
                      m_picture.devicePixelRatio() == ratio && m_items.size() == backdrop &&
                      std::equal(kept.begin(), kept.end(), m_items.begin());
    if (same) {
        m_reused = true;
    } else {
        // The image has device pixels: 300 by 200 at ratio 1.5 gives 450 by 300. It is at least 1
        // by 1, since QPainter cannot paint on a null image. The ratio set on it keeps the
        // painting in logical units.
        const QSize pixels = (device.size() * ratio).toSize().expandedTo(QSize(1, 1));
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::white);
        QPainter p(&m_picture);
        p.setFont(painter.font());
        // The picture has its own origin, so the backdrop is mapped from (0, 0) and put in place
        // by drawImage() below.
        DrawSurface::paint(p, kept, QRectF(QPointF(0, 0), device.size()), lineWidth);
        p.end();
        m_items.assign(kept.begin(), kept.end());
        m_device = device;
        m_font = painter.font();
    }
    // The picture carries the white ground, so it must go down before the remaining items.
    painter.drawImage(device.topLeft(), m_picture);
    DrawSurface::paint(painter, all.subspan(backdrop), device, lineWidth);
}

} // namespace platform
