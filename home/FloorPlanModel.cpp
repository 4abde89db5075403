#include "FloorPlanModel.h"

#include "StoredNumbers.h"
#include "cLocation.h"
#include "foundation/Global.h"
#include "platform/Numbers.h"
#include "platform/VbError.h"

#include <limits>

namespace
{

const QString kRoomId = QStringLiteral("ROOMID");
const QString kFloorId = QStringLiteral("FLOORID");
const QString kDescription = QStringLiteral("DESCRIPTION");
const QString kLeft = QStringLiteral("LEFT");
const QString kTop = QStringLiteral("TOP");
const QString kWidth = QStringLiteral("WIDTH");
const QString kLength = QStringLiteral("LENGTH");

bool QueryFloor(cXMLHandler& rooms, qint32 floorId)
{
    return rooms.Query(cXMLHandler::RowQuery({{kFloorId, QString::number(floorId)}}));
}

// A stored position of the result row; a size must also not be negative, as no box can have
// a negative extent.
std::optional<double> Position(cXMLHandler& rooms, const QString& name)
{
    std::optional<double> value;
    IgnoreErrors([&] { value = StoredFraction(rooms.GetAttribute(name, true)); });
    return value;
}

std::optional<double> Size(cXMLHandler& rooms, const QString& name)
{
    std::optional<double> value = Position(rooms, name);
    if (value && *value < 0)
        return std::nullopt;
    return value;
}

qint32 RoomId(cXMLHandler& rooms)
{
    qint32 id = 0;
    IgnoreErrors([&] { id = CLng(rooms.GetAttribute(kRoomId, true)); });
    return id;
}

qint32 CheckedSum(qint32 a, qint32 b)
{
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
        PlanRoom& box = m_boxes[m_count++];
        box.DESCRIPTION = rooms.GetAttribute(kDescription, true);
        box.RoomID = RoomId(rooms);
        box.complete = true;
        const auto take = [&](double& field, const std::optional<double>& value) {
            if (value)
                field = *value;
            else
                box.complete = false;
        };
        take(box.TOP, Position(rooms, kTop));
        take(box.LEFT, Position(rooms, kLeft));
        take(box.WIDTH, Size(rooms, kWidth));
        take(box.LENGTH, Size(rooms, kLength));
    }
}

int FloorPlanModel::indexOfRoom(qint32 roomId) const
{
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

QPointF FloorPlanModel::DropPlace(const QPointF& planPoint) const
{
    // A box's position is a single-precision value, worked out as such.
    const float left = float(planPoint.x()) - float(GrabX);
    const float top = float(planPoint.y()) - float(GrabY);
    return QPointF(double(left), double(top));
}

bool FloorPlanModel::StorePlace(cLocation& home, int index, const QPointF& topLeft)
{
    if (index < 0 || index >= m_count)
        throw platform::VbError(platform::ErrSubscriptOutOfRange);
    PlanRoom& box = m_boxes[index];
    const float left = float(topLeft.x());
    const float top = float(topLeft.y());
    const QString leftText = SingleText(left);
    const QString topText = SingleText(top);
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
        PlanRoom room;
        room.RoomID = RoomId(rooms);
        room.DESCRIPTION = rooms.GetAttribute(kDescription, true);
        const auto take = [&](double& field, const std::optional<double>& value) {
            field = value.value_or(0);
            room.complete = room.complete && value.has_value();
        };
        take(room.TOP, Position(rooms, kTop));
        take(room.LEFT, Position(rooms, kLeft));
        take(room.WIDTH, Size(rooms, kWidth));
        take(room.LENGTH, Size(rooms, kLength));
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
        PlanOutline o;
        o.L = CLng(rooms.GetAttribute(kLeft, true));
        o.T = CLng(rooms.GetAttribute(kTop, true));
        o.W = CLng(rooms.GetAttribute(kWidth, true));
        o.H = CLng(rooms.GetAttribute(kLength, true));
        // The far edges are drawn from these sums; they must exist as whole numbers.
        CheckedSum(o.L, o.W);
        CheckedSum(o.T, o.H);
        o.DESCRIPTION = rooms.GetAttribute(kDescription, true);
        out.append(o);
    }
}

QString FloorPlanModel::BoxText(const QString& description)
{
    QString text = description;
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
    if (newLength <= 0 || newWidth <= 0)
        return false;
    length = newLength;
    width = newWidth;
    return true;
}
