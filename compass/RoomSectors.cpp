/*
 * Turns stored room rows into whole-number rectangles, finds the box around them and assigns the
 * centre of a rectangle to a compass sector. CompassRoomOf keeps a reading error inside its field,
 * and the error is raised only when MeasureRooms or classifyRooms calls get() on that field.
 * MeasureRooms lets it go to its caller, while classifyRooms catches it and returns the row index
 * and error number. Edges are summed in 64 bits and narrowed by checked, so one past 32 bits
 * raises an overflow error and does not wrap.
 */
#include "RoomSectors.h"

#include "platform/Numbers.h"
#include "platform/VbError.h"

#include <limits>

namespace
{

using platform::VbError;

qint32 checked(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw VbError(platform::ErrOverflow);
    return qint32(value);
}

// An error already in v is passed on without a value. A number that roundToLong rejects becomes an
// error number here, so one bad field does not stop the row's other fields from being read.
StoredValue<qint32> wholeOf(const StoredValue<double>& v)
{
    StoredValue<qint32> out;
    out.error = v.error;
    if (!v.value)
        return out;
    try {
        out.value = platform::roundToLong(*v.value);
        out.error = 0;
    } catch (const VbError& e) {
        out.error = e.number();
    }
    return out;
}

} // namespace

CompassRoom CompassRoomOf(const StoredRoom& row)
{
    CompassRoom room;
    room.floor = row.floorId;
    room.left = wholeOf(row.left);
    room.top = wholeOf(row.top);
    room.width = wholeOf(row.width);
    room.length = wholeOf(row.length);
    room.description = row.description;
    return room;
}

void MeasureRooms(const std::vector<CompassRoom>& rooms, RoomExtents& out)
{
    if (rooms.empty())
        throw VbError(platform::ErrTypeMismatch);
    const CompassRoom& first = rooms.front();
    qint32 L = first.left.get();
    qint32 T = first.top.get();
    qint32 W = first.width.get();
    qint32 H = first.length.get();
    out.MinLeft = L;
    out.MaxRight = checked(qint64(L) + W);
    out.MinTop = T;
    out.MaxBottom = checked(qint64(T) + H);
    for (const CompassRoom& r : rooms) {
        L = r.left.get();
        T = r.top.get();
        W = r.width.get();
        H = r.length.get();
        if (L < out.MinLeft)
            out.MinLeft = L;
        if (const qint32 right = checked(qint64(L) + W); right > out.MaxRight)
            out.MaxRight = right;
        if (T < out.MinTop)
            out.MinTop = T;
        if (const qint32 bottom = checked(qint64(T) + H); bottom > out.MaxBottom)
            out.MaxBottom = bottom;
    }
    // Half the span is added in double, so a half survives until the rounding: edges 10 and 25
    // give 7.5 + 10 = 17.5, which becomes 18. The span must itself fit 32 bits.
    out.CenterX = platform::roundToLong(double(checked(qint64(out.MaxRight) - out.MinLeft)) / 2 +
                                        out.MinLeft);
    out.CenterY =
        platform::roundToLong(double(checked(qint64(out.MaxBottom) - out.MinTop)) / 2 + out.MinTop);
}

RoomSectors classifyRooms(const std::vector<CompassRoom>& rooms, qint32 centerX, qint32 centerY,
                          const SectorTable& sectors)
{
    RoomSectors out;
    // Sized before the loop, so rooms after an early stop still have an entry.
    out.number.assign(rooms.size(), std::nullopt);
    for (size_t i = 0; i < rooms.size(); ++i) {
        const CompassRoom& r = rooms[i];
        try {
            // The value is not used; the call makes an unreadable floor stop the classification
            // here.
            r.floor.get();
            const qint32 L = r.left.get();
            const qint32 T = r.top.get();
            const qint32 W = r.width.get();
            const qint32 H = r.length.get();
            // A room that cannot be drawn has no centre either.
            checked(qint64(L) + W - centerX);
            checked(qint64(T) + H - centerY);
            // Dividing by 2.0 keeps the half: left 10, centerX 4 and width 5 give 6 + 2.5 = 8.5.
            const double x = double(checked(qint64(L) - centerX)) + W / 2.0;
            const double y = double(checked(qint64(T) - centerY)) + H / 2.0;
            if (const CompassSector* s = SectorOf(sectors, BearingOf(x, y)))
                out.number[i] = s->Number;
        } catch (const VbError& e) {
            out.stoppedAt = int(i);
            out.error = e.number();
            break;
        }
    }
    return out;
}
