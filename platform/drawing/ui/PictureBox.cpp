/*
 * Shows a surface's display list in a widget and turns pointer positions back into the drawing's
 * user coordinates. Painting and both conversions take the widget's rect as their target, so a
 * reported point matches what shows under the pointer. The nested surface asks for a repaint when
 * the drawing changes, and a resize first gives the surface its new size in twips and then tells
 * the listeners. Keys are offered to the listeners before the base widget gets them.
 */
#include "PictureBox.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace platform
{

class PictureBox::Surface final : public DrawSurface
{
public:
    explicit Surface(PictureBox& box) : m_box(box) {}

protected:
    // update() merely schedules a paint, and Qt merges pending requests, so a burst of drawing
    // calls doesn't paint once per call.
    void changed() override { m_box.update(); }

private:
    PictureBox& m_box;
};

namespace
{

// Takes a set, so it serves the buttons held during a move as well as the one just released: left
// and middle together give 1 + 4 = 5.
int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code += 1;
    if (buttons & Qt::RightButton)
        code += 2;
    if (buttons & Qt::MiddleButton)
        code += 4;
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code += 1;
    if (modifiers & Qt::ControlModifier)
        code += 2;
    if (modifiers & Qt::AltModifier)
        code += 4;
    return code;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), m_surface(std::make_unique<Surface>(*this))
{
    // Without tracking, Qt sends move events only while a button is down.
    setMouseTracking(true);
    setAutoFillBackground(false);
    // Qt no longer clears the widget before a paint, so paintEvent must cover the whole rect
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 120);
    updateDeviceSize();
}

PictureBox::~PictureBox() = default;

DrawSurface& PictureBox::surface()
{
    return *m_surface;
}

const DrawSurface& PictureBox::surface() const
{
    return *m_surface;
}

void PictureBox::updateDeviceSize()
{
    // A resolution of 0 would divide by zero below, so 96 takes its place. At 96, a width of 480
    // pixels is 480 * 1440 / 96 = 7200 twips.
    const double dpiX = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const double dpiY = logicalDpiY() > 0 ? logicalDpiY() : 96;
    m_surface->setDeviceSize(QSizeF(width() * 1440.0 / dpiX, height() * 1440.0 / dpiY));
}

QPointF PictureBox::toUser(const QPointF& widgetPoint) const
{
    return ScaleMapping(m_surface->scale(), QRectF(rect())).toUser(widgetPoint);
}

QPointF PictureBox::toWidget(double x, double y) const
{
    return ScaleMapping(m_surface->scale(), QRectF(rect())).toDevice(x, y);
}

QImage PictureBox::render() const
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font());
    DrawSurface::paint(p, m_surface->items(), QRectF(rect()), 1.0);
    paintFocus(p);
    return image;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_cache.paint(p, m_surface->items(), m_surface->backdropCount(), QRectF(rect()), 1.0);
    paintFocus(p);
}

void PictureBox::paintFocus(QPainter& painter) const
{
    if (!hasFocus())
        return;
    // Keyboard users see where their keys go: a frame in the highlight colour round the
    // drawing, which it leaves as it is.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path; moved in by 1, it covers the outermost two pixels
    // and isn't cut off at the edge.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.restore();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // Qt delivers key events already accepted. Clearing that first makes the test below show
    // whether a listener took the key.
    event->ignore();
    emit KeyDown(event);
    if (!event->isAccepted())
        QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF u = toUser(event->position());
    emit MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), float(u.x()),
                   float(u.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF u = toUser(event->position());
    // A release no longer lists its button in buttons(), so the code comes from button().
    emit MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), float(u.x()),
                 float(u.y()));
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateDeviceSize();
    // m_shownSize stays invalid until the first showEvent, so sizes set before then update the
    // surface without emitting Resize.
    if (isVisible() && m_shownSize.isValid() && size() != m_shownSize) {
        m_shownSize = size();
        emit Resize();
    }
}

void PictureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_shownSize = size();
}

} // namespace platform
