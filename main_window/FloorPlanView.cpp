#include "FloorPlanView.h"

#include "platform/drawing/FittedText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>

// One room box. It is laid out in plan inches but painted in device pixels, so its name keeps
// the window's font size at every zoom step and stays inside the box, as on a small window of
// its own.
class RoomBoxItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 1 };

    explicit RoomBoxItem(int index) : m_index(index)
    {
        // A box repaints from its picture until its size, text, colour or the scale changes:
        // painting hundreds of names again for every frame of a drag would not keep up.
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }

    int type() const override { return Type; }
    int index() const { return m_index; }
    QRectF boundingRect() const override { return m_rect; }

    void setGeometry(const PlanRoom& room)
    {
        const QRectF rect(0, 0, std::max(0.0, room.WIDTH), std::max(0.0, room.LENGTH));
        if (rect != m_rect) {
            prepareGeometryChange();
            m_rect = rect;
        }
        setPos(room.LEFT, room.TOP);
    }
    void setText(const QString& text)
    {
        if (text != m_text) {
            m_text = text;
            update();
        }
    }
    void setColor(const QColor& color)
    {
        if (color != m_color) {
            m_color = color;
            update();
        }
    }
    const QColor& color() const { return m_color; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) override
    {
        const QRect device = painter->worldTransform().mapRect(m_rect).toAlignedRect();
        painter->save();
        painter->resetTransform();
        painter->setClipRect(device);
        painter->fillRect(device, m_color);
        painter->setPen(FloorPlanView::boxFrameColor());
        painter->drawRect(device.adjusted(0, 0, -1, -1));
        painter->setPen(widget ? widget->palette().color(QPalette::Text) : QColor(Qt::black));
        // One word a line, inside the frame: 3 pixels from its sides and 2 from its top and
        // bottom.
        platform::DrawFittedText(*painter, QRectF(device).adjusted(3, 2, -3, -2), m_text,
                                 platform::TextLines::WordEach);
        painter->restore();
    }

private:
    int m_index;
    QRectF m_rect;
    QString m_text;
    QColor m_color = Qt::white;
};

FloorPlanView::FloorPlanView(QWidget* parent) : QGraphicsView(parent)
{
    m_scene = new QGraphicsScene(this);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHint(QPainter::Antialiasing, false);
    setMouseTracking(false);

    m_dragOutline = new QGraphicsRectItem();
    QPen dashed(Qt::black, 0, Qt::DashLine);
    dashed.setCosmetic(true);
    m_dragOutline->setPen(dashed);
    m_dragOutline->setZValue(1e9);
    m_dragOutline->hide();
    m_scene->addItem(m_dragOutline);
    applyScale();
}

FloorPlanView::~FloorPlanView() = default;

void FloorPlanView::setPlanSize(qint32 width, qint32 length)
{
    m_plan = QSizeF(FloorPlanModel::DrawnPlanSize(width), FloorPlanModel::DrawnPlanSize(length));
    applyScale();
}

void FloorPlanView::applyScale()
{
    const QSize port = viewport()->size();
    const double sx = port.width() / m_plan.width();
    const double sy = port.height() / m_plan.height();
    // One scale for both directions: the whole plan fits, and a square stays square.
    m_scale = std::max(1e-6, std::min(sx, sy));
    // The scene spans exactly what the viewport shows, so nothing scrolls and the plan's origin
    // stays at the top-left corner.
    m_scene->setSceneRect(0, 0, port.width() / m_scale, port.height() / m_scale);
    setTransform(QTransform::fromScale(m_scale, m_scale));
    viewport()->update();
}

void FloorPlanView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    applyScale();
}

RoomBoxItem* FloorPlanView::box(int index) const
{
    return index >= 0 && index < m_boxes.size() ? m_boxes.at(index) : nullptr;
}

void FloorPlanView::showRooms()
{
    const QColor window = palette().color(QPalette::Base);
    for (int i = 0; i < m_model.count(); ++i) {
        if (i == m_boxes.size()) {
            auto* item = new RoomBoxItem(i);
            m_scene->addItem(item);
            m_boxes.append(item);
        }
        RoomBoxItem* item = m_boxes.at(i);
        const PlanRoom& room = m_model.room(i);
        item->setGeometry(room);
        item->setText(room.DESCRIPTION);
        item->setColor(window);
        item->setZValue(i);
        item->show();
    }
    for (int i = m_model.count(); i < m_boxes.size(); ++i)
        m_boxes.at(i)->hide();
    m_front = m_model.count();
    m_selected = -1;
}

void FloorPlanView::hideRooms()
{
    endDrag();
    for (RoomBoxItem* item : m_boxes)
        item->hide();
    m_selected = -1;
}

void FloorPlanView::updateRoom(int index)
{
    if (RoomBoxItem* item = box(index); item && index < m_model.count())
        item->setGeometry(m_model.room(index));
}

void FloorPlanView::setSelectedRoom(int index)
{
    const QColor window = palette().color(QPalette::Base);
    for (int i = 0; i < m_model.count() && i < m_boxes.size(); ++i)
        m_boxes.at(i)->setColor(i == index ? selectedColor() : window);
    m_selected = index;
    bringToFront(index);
}

void FloorPlanView::bringToFront(int index)
{
    if (RoomBoxItem* item = box(index))
        item->setZValue(++m_front);
}

void FloorPlanView::setOutlines(const QList<PlanOutline>& outlines)
{
    m_outlines = outlines;
    // The outlines are drawn with the background, which the view caches by default.
    resetCachedContent();
    viewport()->update();
}

QPointF FloorPlanView::toPlan(const QPointF& viewportPoint) const
{
    return viewportTransform().inverted().map(viewportPoint);
}

QPointF FloorPlanView::toViewport(const QPointF& planPoint) const
{
    return viewportTransform().map(planPoint);
}

int FloorPlanView::roomAt(const QPointF& viewportPoint) const
{
    const QList<QGraphicsItem*> hits =
        m_scene->items(toPlan(viewportPoint), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem* item : hits)
        if (item->type() == RoomBoxItem::Type && item->isVisible())
            return static_cast<RoomBoxItem*>(item)->index();
    return -1;
}

bool FloorPlanView::isRoomShown(int index) const
{
    const RoomBoxItem* item = box(index);
    return item && item->isVisible();
}

QColor FloorPlanView::roomColor(int index) const
{
    const RoomBoxItem* item = box(index);
    return item ? item->color() : QColor();
}

void FloorPlanView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const int index = roomAt(at);
    if (index < 0)
        return;
    if (event->button() == Qt::LeftButton) {
        m_dragIndex = index;
        m_pressPos = at;
        m_dragging = false;
    }
    const QPointF inBox = toPlan(at) - m_boxes.at(index)->pos();
    emit boxPressed(index, event->button(), inBox, event->globalPosition().toPoint());
}

void FloorPlanView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragIndex < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF at = event->position();
    if (!m_dragging) {
        if ((at - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragging = true;
        const QRectF size = m_boxes.at(m_dragIndex)->boundingRect();
        m_dragOutline->setRect(size);
        m_dragOutline->show();
    }
    m_dragOutline->setPos(m_model.DropPlace(toPlan(at)));
}

void FloorPlanView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragIndex < 0)
        return;
    const int index = m_dragIndex;
    const bool dropped = m_dragging && viewport()->rect().contains(event->position().toPoint());
    const QPointF at = event->position();
    endDrag();
    if (dropped)
        emit boxDropped(index, roomAt(at), toPlan(at));
}

void FloorPlanView::mouseDoubleClickEvent(QMouseEvent* event)
{
    endDrag();
    const int index = roomAt(event->position());
    if (index >= 0 && event->button() == Qt::LeftButton)
        emit boxDoubleClicked(index);
}

void FloorPlanView::endDrag()
{
    m_dragIndex = -1;
    m_dragging = false;
    m_dragOutline->hide();
}

void FloorPlanView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Beyond the plan's extent the window colour shows, so the plan's edge can be seen.
    painter->fillRect(rect, palette().color(QPalette::Window));
    painter->fillRect(QRectF(QPointF(0, 0), m_plan).intersected(rect),
                      palette().color(QPalette::Base));
    if (m_outlines.isEmpty())
        return;

    // One pixel wide at every zoom step, dashed and light: another floor's rooms, not this one's.
    QPen pen(outlineColor(), 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    // One pixel beyond the lines, for skipping outlines outside the exposed part (the names
    // stay inside their outlines).
    const double perPixel = 1.0 / m_scale;
    for (const PlanOutline& o : m_outlines) {
        const QRectF box(o.L, o.T, o.W, o.H);
        if (!rect.intersects(box.adjusted(-perPixel, -perPixel, perPixel, perPixel)))
            continue;
        painter->drawLine(QPointF(o.L, o.T), QPointF(double(o.L) + o.W, o.T));
        painter->drawLine(QPointF(o.L, double(o.T) + o.H),
                          QPointF(double(o.L) + o.W, double(o.T) + o.H));
        painter->drawLine(QPointF(o.L, o.T), QPointF(o.L, double(o.T) + o.H));
        painter->drawLine(QPointF(double(o.L) + o.W, o.T),
                          QPointF(double(o.L) + o.W, double(o.T) + o.H));
        // The name stands with its top-left corner 10 inches right of and below the room's,
        // in the window's font size whatever the scale, and stays inside the outline.
        const QPointF at = painter->worldTransform().map(QPointF(o.L + 10.0, o.T + 10.0));
        const QPointF far =
            painter->worldTransform().map(QPointF(double(o.L) + o.W, double(o.T) + o.H)) -
            QPointF(3, 2);
        painter->save();
        painter->resetTransform();
        painter->setPen(outlineColor());
        platform::DrawFittedText(*painter, QRectF(at, far), o.DESCRIPTION,
                                 platform::TextLines::Single);
        painter->restore();
    }
}
