/*
 * Turns the room rows of one floor into plan boxes, follows a dragged box and writes its new
 * corner back to the rooms store. Fill, ReadRooms and ReadOutlines walk the same floor query but
 * treat an unreadable value differently: the first keeps what the box held, the second takes 0,
 * the third throws. A drag runs through BeginDrag, DropPlace and StorePlace in that order.
 * m_count, not the length of m_boxes, says how many boxes are on show.
 */
#include "FloorPlanModel.h"

#include "StoredNumbers.h"
#include "StoredRoom.h"
#include "cLocation.h"
#include "foundation/Global.h"
#include "platform/Numbers.h"
#include "platform/VbError.h"

#include <limits>

namespace
{

const QString kRoomId = QStringLiteral("ROOMID");
const QString kFloorId = QStringLiteral("FLOORID");
const QString kLeft = QStringLiteral("LEFT");
const QString kTop = QStringLiteral("TOP");

bool QueryFloor(cXMLHandler& rooms, qint32 floorId)
{
    return rooms.Query(cXMLHandler::RowQuery({{kFloorId, QString::number(floorId)}}));
}

// A size must not be negative, as no box can have a negative extent.
std::optional<double> Size(const StoredValue<double>& value)
{
    // A negative size counts as unreadable: for -5, Fill keeps the old extent and ReadRooms takes
    // 0, and both mark the room incomplete.
    if (value.value && *value.value < 0)
        return std::nullopt;
    return value.value;
}

qint32 CheckedSum(qint32 a, qint32 b)
{
    // In 64 bits the sum itself cannot overflow: 2147483647 + 1 gives 2147483648, which is refused
    // instead of wrapping.
    const qint64 sum = qint64(a) + qint64(b);
    if (sum > std::numeric_limits<qint32>::max() || sum < std::numeric_limits<qint32>::min())
        throw platform::VbError(platform::ErrOverflow);
    return qint32(sum);
}

} // namespace

void FloorPlanModel::Fill(cXMLHandler& rooms, qint32 floorId)
{
    m_count = 0;
    if (!QueryFloor(rooms, floorId))
        return;
    for (qint32 i = 0; i < rooms.ResultCount; ++i) {
        if (!rooms.GetResult(i))
            continue;
        // Boxes are used again by later fills and never dropped; a new one copies box 0.
        if (m_count == m_boxes.size())
            m_boxes.append(m_boxes.front());
        // After a floor of 5 rooms, a floor of 3 reuses boxes 0 to 2 and leaves the other two in
        // the list beyond m_count.
        PlanRoom& box = m_boxes[m_count++];
        const StoredRoom row = ReadStoredRoom(rooms.ResultNode);
        box.DESCRIPTION = row.description;
        box.RoomID = row.roomId.valueOr(0);
        // A reused box may still carry false from an earlier fill; take only clears the flag.
        box.complete = true;
        const auto take = [&](double& field, const std::optional<double>& value) {
            if (value)
                field = *value;
            else
                box.complete = false;
        };
        take(box.TOP, row.top.value);
        take(box.LEFT, row.left.value);
        take(box.WIDTH, Size(row.width));
        take(box.LENGTH, Size(row.length));
    }
}

int FloorPlanModel::indexOfRoom(qint32 roomId) const
{
    // Boxes from m_count on may still carry ids of an earlier fill, so the search stops before
    // them. The first of duplicate ids wins.
    for (int i = 0; i < m_count; ++i)
        if (m_boxes.at(i).RoomID == roomId)
            return i;
    return -1;
}

void FloorPlanModel::BeginDrag(const QPointF& pointInBox)
{
    GrabX = platform::roundToLong(pointInBox.x());
    GrabY = platform::roundToLong(pointInBox.y());
}

// A grab at x 12.4 gives GrabX 12, so a drop at x 130.5 puts the left edge at 118.5.
QPointF FloorPlanModel::DropPlace(const QPointF& planPoint) const
{
    // A box's position is a single-precision value, worked out as such.
    const float left = float(planPoint.x()) - float(GrabX);
    const float top = float(planPoint.y()) - float(GrabY);
    return QPointF(double(left), double(top));
}

bool FloorPlanModel::StorePlace(cLocation& home, int index, const QPointF& topLeft)
{
    // Tested against m_count because the list may be longer and would accept the index of a
    // leftover box.
    if (index < 0 || index >= m_count)
        throw platform::VbError(platform::ErrSubscriptOutOfRange);
    PlanRoom& box = m_boxes[index];
    const float left = float(topLeft.x());
    const float top = float(topLeft.y());
    const QString leftText = SingleText(left);
    const QString topText = SingleText(top);
    // The box moves before the file is touched, so it keeps the new place even when the row is
    // gone or the save fails.
    box.LEFT = double(left);
    box.TOP = double(top);

    // The room editor and the compass dialogs save the whole file from copies of their own;
    // saving this copy as it was loaded would drop the rooms they added since.
    home.LoadRooms();
    if (!home.oXMLRooms)
        throw platform::VbError(platform::ErrObjectNotSet);
    cXMLHandler& rooms = *home.oXMLRooms;
    if (!rooms.Find(kRoomId, box.RoomID))
        return false;
    // SetAttribute names no row: it relies on the Find above having selected this room's.
    rooms.SetAttribute(kLeft, leftText);
    rooms.SetAttribute(kTop, topText);
    return rooms.SaveDocument();
}

QList<PlanRoom> FloorPlanModel::ReadRooms(cXMLHandler& rooms, qint32 floorId)
{
    QList<PlanRoom> out;
    if (!QueryFloor(rooms, floorId))
        return out;
    for (qint32 i = 0; i < rooms.ResultCount; ++i) {
        if (!rooms.GetResult(i))
            continue;
        const StoredRoom row = ReadStoredRoom(rooms.ResultNode);
        PlanRoom room;
        room.RoomID = row.roomId.valueOr(0);
        room.DESCRIPTION = row.description;
        const auto take = [&](double& field, const std::optional<double>& value) {
            field = value.value_or(0);
            room.complete = room.complete && value.has_value();
        };
        take(room.TOP, row.top.value);
        take(room.LEFT, row.left.value);
        take(room.WIDTH, Size(row.width));
        take(room.LENGTH, Size(row.length));
        out.append(room);
    }
    return out;
}

void FloorPlanModel::ReadOutlines(cXMLHandler& rooms, qint32 floorId, QList<PlanOutline>& out)
{
    if (!QueryFloor(rooms, floorId) || rooms.ResultCount < 1)
        return;
    for (qint32 i = 0; i < rooms.ResultCount; ++i) {
        if (!rooms.GetResult(i))
            continue;
        const StoredRoom row = ReadStoredRoom(rooms.ResultNode);
        PlanOutline o;
        // A value that cannot be read throws here, before the append, so out never receives a
        // half-filled outline.
        o.L = platform::roundToLong(row.left.get());
        o.T = platform::roundToLong(row.top.get());
        o.W = platform::roundToLong(row.width.get());
        o.H = platform::roundToLong(row.length.get());
        // The far edges are drawn from these sums; they must exist as whole numbers.
        CheckedSum(o.L, o.W);
        CheckedSum(o.T, o.H);
        o.DESCRIPTION = row.description;
        out.append(o);
    }
}

QString FloorPlanModel::BoxText(const QString& description)
{
    QString text = description;
    // Each blank is replaced on its own, so two in a row leave an empty line.
    text.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return text;
}

qint32 FloorPlanModel::DrawnPlanSize(qint32 stored)
{
    return stored > 0 ? stored : DefaultPlanSize;
}

bool FloorPlanModel::Zoom(qint32& length, qint32& width, bool zoomIn)
{
    const qint32 step = zoomIn ? -ZoomStep : ZoomStep;
    const qint32 newLength = CheckedSum(length, step);
    const qint32 newWidth = CheckedSum(width, step);
    // Both sizes are tested before either is stored: 300 by 100 zoomed in would give 200 by 0, so
    // both stay as they were.
    if (newLength <= 0 || newWidth <= 0)
        return false;
    length = newLength;
    width = newWidth;
    return true;
}
