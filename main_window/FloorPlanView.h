#pragma once
// The floor plan on screen (picFloorPlan): a scene in plan inches drawn with one uniform scale,
// so the whole plan of PLANWIDTH by PLANLENGTH fits the view with its origin at the top-left
// corner and a square room stays square whatever the view's shape. The pointer is mapped back
// with the inverse of that scale.
//
// The view draws what its FloorPlanModel holds: one box (recRoom) per room on show with its
// name inside it (broken at its blanks where the box is too narrow, cut with "…" where it does
// not fit), the selected box highlighted; and behind them the outlines of another floor, in
// lighter dashed lines with lighter names, kept inside the outlines in the same way. It changes
// no data: it turns the pointer into signals, and the owner calls the model and then
// refreshes the view.
//
// A drag is driven by mouse press, move and release on this widget: the left button down on a
// box reports boxPressed, moving the pointer by the platform's drag distance starts the drag
// (a dashed outline of the box follows the pointer), and the release inside the view reports
// boxDropped. A release before the drag started, or outside the view, drops nothing.

#include "home/FloorPlanModel.h"

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPointF>
#include <QtGlobal>

class QGraphicsScene;
class QGraphicsRectItem;
class RoomBoxItem;

class FloorPlanView : public QGraphicsView
{
    Q_OBJECT
public:
    // The background of the selected room's box: RGB(200, 220, 250).
    static QColor selectedColor() { return QColor(200, 220, 250); }
    // The frame of a room box, drawn solid.
    static QColor boxFrameColor() { return QColor(96, 96, 96); }
    // The outlines of the floor before and their names: lighter than the boxes' frames and
    // names, and the lines dashed, so they are not taken for rooms of the floor on show.
    static QColor outlineColor() { return QColor(165, 165, 165); }

    explicit FloorPlanView(QWidget* parent = nullptr);
    ~FloorPlanView() override;

    FloorPlanModel& model() { return m_model; }
    const FloorPlanModel& model() const { return m_model; }

    // The plan's extent in inches; a size of 0 or less is drawn as FloorPlanModel's default.
    void setPlanSize(qint32 width, qint32 length);
    QSizeF planSize() const { return m_plan; }

    // Shows a box for each room of the model (hiding the rest) with no box selected. Boxes are
    // kept for later fills, as the model keeps them.
    void showRooms();
    // Hides every box.
    void hideRooms();
    // Moves box `index` to the model's place for it.
    void updateRoom(int index);
    // Highlights box `index` (-1: none) and brings it in front of the others; every other box
    // gets the window colour.
    void setSelectedRoom(int index);
    int selectedRoom() const { return m_selected; }
    void bringToFront(int index);

    // The outlines of the floor before the one on show, drawn behind the boxes.
    void setOutlines(const QList<PlanOutline>& outlines);
    // Clears the plan's own drawing (the outlines).
    void clearDrawing() { setOutlines({}); }
    const QList<PlanOutline>& outlines() const { return m_outlines; }

    // Mapping between the viewport and the plan.
    QPointF toPlan(const QPointF& viewportPoint) const;
    QPointF toViewport(const QPointF& planPoint) const;
    // Viewport pixels per plan inch, the same across and down.
    double scale() const { return m_scale; }
    // The visible box at the viewport point (the front one), or -1.
    int roomAt(const QPointF& viewportPoint) const;
    // Whether box `index` is shown, and its background colour (for tests and the pane).
    bool isRoomShown(int index) const;
    QColor roomColor(int index) const;
    bool isDragging() const { return m_dragging; }

signals:
    // A button went down on box `index`; pointInBox in plan inches from its top-left corner,
    // globalPos for a pop-up menu.
    void boxPressed(int index, Qt::MouseButton button, const QPointF& pointInBox,
                    const QPoint& globalPos);
    void boxDoubleClicked(int index);
    // The dragged box `index` was released with the pointer at `planPoint`, over box `target`
    // (the front box there, possibly the dragged one itself) or over the plan (-1).
    void boxDropped(int index, int target, const QPointF& planPoint);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void applyScale();
    void endDrag();
    RoomBoxItem* box(int index) const;

    FloorPlanModel m_model;
    QGraphicsScene* m_scene = nullptr;
    QList<RoomBoxItem*> m_boxes;
    QGraphicsRectItem* m_dragOutline = nullptr;
    QList<PlanOutline> m_outlines;
    QSizeF m_plan{FloorPlanModel::DefaultPlanSize, FloorPlanModel::DefaultPlanSize};
    double m_scale = 1;
    int m_selected = -1;
    qreal m_front = 1;

    // The drag under way: the box, where the button went down, whether it has moved far enough.
    int m_dragIndex = -1;
    QPointF m_pressPos;
    bool m_dragging = false;
};
