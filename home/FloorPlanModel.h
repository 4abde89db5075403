#pragma once
// The floor plan without widgets. Everything is in plan inches, the unit of the room record: the
// origin is the plan's top-left corner, x runs to the right and y downwards, and the plan spans
// the home's PLANWIDTH by PLANLENGTH.
//
// FloorPlanModel holds the boxes of the rooms of one floor in the order of their rows in
// Rooms.xml, the grab offset of the drag under way, and stores a dropped box's new place. The
// static helpers read rooms and outlines for any floor and step the plan size. Every row is read
// through the one room-row reader (StoredRoom.h); what an unreadable value means here is said at
// each reader below.
//
// Positions are kept as the numbers read or computed here, never taken back from a drawing, so
// repeated drags do not drift with the screen's resolution.

#include "foundation/cXMLHandler.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <optional>

class cLocation;

// One room as a box on the plan.
struct PlanRoom {
    qint32 RoomID = 0; // 0 when the stored id is not a whole number
    QString DESCRIPTION;
    double LEFT = 0;
    double TOP = 0;
    double WIDTH = 0;  // extent to the right
    double LENGTH = 0; // extent downwards
    // False when a position or size could not be read (ReadRooms: that value is 0).
    bool complete = true;

    QRectF rect() const { return QRectF(LEFT, TOP, WIDTH, LENGTH); }
};

// The outline of a room of the floor listed before the one on show, in whole inches.
struct PlanOutline {
    qint32 L = 0;
    qint32 T = 0;
    qint32 W = 0;
    qint32 H = 0;
    QString DESCRIPTION;
};

class FloorPlanModel
{
public:
    static constexpr qint32 DefaultPlanSize = 600;
    static constexpr qint32 ZoomStep = 100;

    // Rebuilds the boxes from the rows of `rooms` whose FLOORID is `floorId`, in row order; the
    // store is read as it stands (reloading it is the caller's business). A position or size that
    // cannot be read as a non-negative number (a size) or a number (a position) keeps the value
    // that box had after the fill before; a box that is new to this run starts as a copy of box
    // 0, which starts at 0, 0 with a size of 100 by 100. A room id that is not a whole number
    // gives RoomID 0. Never throws.
    void Fill(cXMLHandler& rooms, qint32 floorId);
    // No room on show (a home without floors, a new home being entered).
    void Clear() { m_count = 0; }

    int count() const { return m_count; }
    // Box `index` (0 <= index < count()).
    const PlanRoom& room(int index) const { return m_boxes.at(index); }
    // The position of the room with that id among the boxes on show, or -1.
    int indexOfRoom(qint32 roomId) const;

    // Drag: where the left button went down inside the dragged box, in plan inches from the
    // box's top-left corner, rounded to whole inches (halves to even). Throws ErrOverflow for a
    // point beyond the 32-bit range.
    void BeginDrag(const QPointF& pointInBox);
    qint32 GrabX = 0;
    qint32 GrabY = 0;
    // The top-left corner a box takes when dropped with the pointer at `planPoint`: the point
    // less the grab offset, in single precision as a box's position is kept. No bound applies: a
    // box may land partly or wholly outside the plan.
    QPointF DropPlace(const QPointF& planPoint) const;

    // Moves box `index` to `topLeft` and stores LEFT and TOP of its room (the general number form
    // of single precision values) in the home's copy of Rooms.xml, which is first read again
    // from disk so that rooms saved meanwhile from other copies are kept, then saved whole.
    // False when the room's row is no longer in the file (nothing is written) or the save failed
    // (its error box has shown). Throws platform::VbError for an index out of range or a missing
    // store, for the caller's labelled report.
    bool StorePlace(cLocation& home, int index, const QPointF& topLeft);

    // Every room on the floor in row order; a value that cannot be read is 0 and marks the room
    // incomplete. Never throws.
    static QList<PlanRoom> ReadRooms(cXMLHandler& rooms, qint32 floorId);

    // Appends the outlines of the rooms on the floor to `out`, each value rounded to a whole
    // number (halves to even). Throws platform::VbError at the first room whose position or size
    // is not a number, or whose right or bottom edge lies beyond the 32-bit range; the outlines
    // before it stay in `out`.
    static void ReadOutlines(cXMLHandler& rooms, qint32 floorId, QList<PlanOutline>& out);

    // The text of a box: the name with each blank replaced by a line break, one word a line.
    static QString BoxText(const QString& description);

    // The extent the plan is drawn at: the stored size, or DefaultPlanSize when that is 0 or
    // less (a size that cannot scale anything).
    static qint32 DrawnPlanSize(qint32 stored);
    // One zoom step of both plan sizes: out adds ZoomStep, in takes it away. A step that would
    // leave either size at 0 or less is refused: false, and nothing changes. Throws ErrOverflow
    // when a size would pass the 32-bit range.
    static bool Zoom(qint32& length, qint32& width, bool zoomIn);

private:
    QList<PlanRoom> m_boxes{PlanRoom{0, QString(), 0, 0, 100, 100, true}};
    int m_count = 0;
};
