#include "FloorPlanCompass.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/StoredRoom.h"
#include "platform/Numbers.h"
#include "platform/drawing/DrawSurface.h"

#include <cmath>
#include <limits>
#include <optional>
#include <pugixml.hpp>

namespace
{

using platform::DrawSurface;
using platform::FillStyle;
using platform::VbError;

struct WheelEntry {
    qint32 number;
    qint32 halfWidth;
    qint32 color; // red in the low byte
};

constexpr qint32 rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// From North counter-clockwise, 45 degrees a step; the cardinal sectors 30 degrees wide, the
// others 60, so that the eight tile the circle.
constexpr WheelEntry kWheel[8] = {
    {1, 15, rgb(255, 245, 213)}, // N
    {6, 30, rgb(226, 226, 226)}, // NW
    {7, 15, rgb(255, 170, 170)}, // W
    {2, 30, rgb(154, 154, 154)}, // SW
    {9, 15, rgb(218, 165, 200)}, // S
    {4, 30, rgb(170, 227, 255)}, // SE
    {3, 15, rgb(106, 234, 151)}, // E
    {8, 30, rgb(255, 255, 255)}, // NE
};

constexpr qint32 kRed = rgb(255, 0, 0);
constexpr double kRadiusOffset = 40;
// From a room's top left corner to its name's.
constexpr double kLabelOffset = 10;
constexpr float kSmallAngle = 0.01f;
constexpr double kSubstitute = 35999.0 / 100.0;

// 32-bit whole-number arithmetic that fails like the stored numbers' readings do.
qint32 checked(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw VbError(platform::ErrOverflow);
    return qint32(value);
}
qint32 add(qint32 a, qint32 b)
{
    return checked(qint64(a) + b);
}
qint32 sub(qint32 a, qint32 b)
{
    return checked(qint64(a) - b);
}

double requireFinite(double v)
{
    if (!std::isfinite(v))
        throw VbError(platform::ErrOverflow);
    return v;
}

} // namespace

FloorPlanCompass::Style FloorPlanCompass::SetDirectionStyle()
{
    Style s;
    s.dialog = QStringLiteral("frmSetDirection");
    return s;
}

FloorPlanCompass::Style FloorPlanCompass::RoomDirectionStyle()
{
    Style s;
    s.dialog = QStringLiteral("frmRoomDirection");
    s.markCentre = true;
    s.lettersInSectors = true;
    s.singleSubstitute = true;
    s.printCross = false;
    s.drawRooms = QStringLiteral("Draw Room");
    s.printRooms = QStringLiteral("Print Room");
    return s;
}

FloorPlanCompass::FloorPlanCompass(Style style) : m_style(std::move(style)) {}

double FloorPlanCompass::GetAngle(double x, double y) const
{
    return Guarded(label(QStringLiteral("GetAngle")), 0.0,
                   [&] { return requireFinite(BearingOf(x, y)); });
}

// ---- Pie slices and the wheel -------------------------------------------------------------------

void FloorPlanCompass::PieSlice(DrawSurface& obj, float X, float Y, float radius, qint32 color,
                                float start_ang, float end_ang) const
{
    GuardedVoid(label(QStringLiteral("PieSlice")), [&] {
        const float e = kSmallAngle;
        // The clockwise end is the counter-clockwise start.
        float a = CompassToRadians(end_ang);
        float b = CompassToRadians(start_ang);
        if (a == 0)
            a = e;
        if (b == 0)
            b = e;
        if (a > b)
            std::swap(a, b);
        if (b < 0) {
            a = float(a + 2 * PI);
            b = float(b + 2 * PI);
        }
        if (a > 0) {
            obj.Circle(X, Y, radius, color, -double(a), -double(b));
        } else {
            // The pie crosses drawing angle 0: two closed halves outlined in the fill colour,
            // then the outer edges in the line colour, so the seam between them does not show.
            const qint32 fill = obj.FillColor();
            obj.Circle(X, Y, radius, fill, -(2 * PI + a), -double(e));
            obj.Circle(X, Y, radius, fill, -double(e), -double(b));
            obj.Circle(X, Y, radius, color, -(2 * PI + a), double(e));
            obj.Circle(X, Y, radius, color, double(e), -double(b));
        }
        if (m_style.markCentre) {
            obj.setCurrentX(X);
            obj.setCurrentY(Y);
            obj.Print(QStringLiteral("X"));
        }
    });
}

void FloorPlanCompass::DrawCompass(DrawSurface& pic, double& North, float x, float y)
{
    GuardedVoid(label(QStringLiteral("Draw Compass")),
                [&] { wheel(pic, North, x, y, Face::Screen, true); });
}

void FloorPlanCompass::PrintCompass(DrawSurface& printer, double& North, float x, float y,
                                    bool colour)
{
    GuardedVoid(label(QStringLiteral("Print Compass")),
                [&] { wheel(printer, North, x, y, Face::Printer, colour); });
}

void FloorPlanCompass::wheel(DrawSurface& obj, double& North, float x, float y, Face face,
                             bool colour)
{
    if (face == Face::Screen)
        SetPicScaleMode(obj);
    else
        SetPrinterScaleMode(obj);
    const bool solid = face == Face::Screen || colour;
    obj.setFillStyle(solid ? FillStyle::Solid : FillStyle::Transparent);
    const double substitute = m_style.singleSubstitute ? double(float(kSubstitute)) : kSubstitute;
    const float r = float(platform::roundToLong(obj.ScaleWidth() / 2 - kRadiusOffset));
    double centres[8] = {};

    for (int index = 0; index < 8; ++index) {
        const WheelEntry& w = kWheel[index];
        Sectors[size_t(index)].Number = w.number;
        obj.setFillColor(w.color);
        const double End = double(platform::roundToLong(requireFinite(North + w.halfWidth)) % 360);
        double Start = North - w.halfWidth;
        if (Start < 0)
            Start = Start + 360;
        else if (Start == 0)
            Start = substitute;
        Sectors[size_t(index)].StartAngle = Start;
        Sectors[size_t(index)].EndAngle = End;
        const qint32 line = (face == Face::Printer && !colour) ? 0 : w.color;
        if (Start > End) {
            PieSlice(obj, 0, 0, r, line, float(Start), 360);
            PieSlice(obj, 0, 0, r, line, kSmallAngle, float(End));
        } else {
            PieSlice(obj, 0, 0, r, line, float(Start), float(End));
        }
        centres[index] = North;
        North = North - 45;
        if (North < 0)
            North = North + 360;
        else if (North == 0)
            North = substitute;
    }

    obj.setFillStyle(FillStyle::Transparent);
    obj.Circle(0, 0, r);
    // Everything so far depends on North and the scale only: a screen may keep it as a picture.
    obj.markBackdrop();
    // The letters last, so that no sector covers them.
    if (m_style.lettersInSectors) {
        cardinalLetters(obj, centres, face);
        return;
    }
    const auto letter = [&](float px, float py, const char* text) {
        obj.setCurrentX(px);
        obj.setCurrentY(py);
        obj.Print(QString::fromLatin1(text));
    };
    // The clicked point and its turns by 180, 90 and 270 degrees clockwise about the centre.
    letter(x, y, "N");
    letter(-x, -y, "S");
    letter(-y, x, "E");
    letter(y, -x, "W");
}

void FloorPlanCompass::cardinalLetters(DrawSurface& obj, const double (&centres)[8],
                                       Face face) const
{
    static const char* const letters[8] = {"N", nullptr, "W", nullptr, "S", nullptr, "E", nullptr};
    double across = 0;
    double down = 0;
    if (face == Face::Screen) {
        across = platform::roundToLong(obj.ScaleHeight() / 4 - 35);
        down = platform::roundToLong(obj.ScaleWidth() / 4 - 35);
    } else {
        across = platform::roundToLong(obj.ScaleHeight() / 4 - 100);
        down = platform::roundToLong(obj.ScaleWidth() / 4 - 50);
    }
    for (int index = 0; index < 8; index += 2) {
        // A little counter-clockwise of the middle, so that the letter, which hangs right and
        // down from its corner, stays inside its sector. The point lies on that bearing, at the
        // distance the two radii give along it: moving it off the ray (as along each axis) would
        // take it into the neighbouring sector.
        const double bearing = DegreesToRadians(centres[index] - 5);
        const double sx = std::sin(bearing);
        const double sy = -std::cos(bearing);
        double distance = std::hypot(across * sx, down * sy);
        if (face == Face::Screen)
            distance += 20;
        obj.setCurrentX(distance * sx);
        obj.setCurrentY(distance * sy);
        obj.Print(QString::fromLatin1(letters[index]));
    }
}

// ---- Plan scale ---------------------------------------------------------------------------------

void FloorPlanCompass::extents()
{
    RoomExtents e{MinLeft, MinTop, MaxRight, MaxBottom, CenterX, CenterY};
    // The fields keep what was worked out before a failure.
    const auto keep = [&] {
        MinLeft = e.MinLeft;
        MinTop = e.MinTop;
        MaxRight = e.MaxRight;
        MaxBottom = e.MaxBottom;
        CenterX = e.CenterX;
        CenterY = e.CenterY;
    };
    try {
        MeasureRooms(m_rooms, e);
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

void FloorPlanCompass::planScale(DrawSurface& obj, Face face)
{
    extents();
    const qint32 s = std::max(sub(MaxRight, MinLeft), sub(MaxBottom, MinTop));
    const qint32 edge = platform::roundToLong(-(s / 2.0 + 100));
    obj.setScaleLeft(edge);
    if (face == Face::Screen) {
        obj.setScaleTop(edge);
        obj.setScaleWidth(add(s, 200));
        obj.setScaleHeight(add(s, 200));
    } else {
        obj.setScaleTop(platform::roundToLong(-(s / 2.0 + 300)));
        obj.setScaleWidth(add(s, 200));
        obj.setScaleHeight(add(s, 600));
    }
}

void FloorPlanCompass::SetPicScaleMode(DrawSurface& pic)
{
    GuardedVoid(label(QStringLiteral("Set Pic ScaleMode")), [&] { planScale(pic, Face::Screen); });
}

void FloorPlanCompass::SetPrinterScaleMode(DrawSurface& printer)
{
    GuardedVoid(label(QStringLiteral("Set Printer ScaleMode")),
                [&] { planScale(printer, Face::Printer); });
}

std::optional<qint32> FloorPlanCompass::PicScaleTop() const
{
    try {
        // Worked out apart, so that a failure leaves the fields as the last drawing set them.
        RoomExtents e;
        MeasureRooms(m_rooms, e);
        const qint32 s = std::max(sub(e.MaxRight, e.MinLeft), sub(e.MaxBottom, e.MinTop));
        return platform::roundToLong(-(s / 2.0 + 100));
    } catch (...) {
        return std::nullopt;
    }
}

// ---- Rooms --------------------------------------------------------------------------------------

void FloorPlanCompass::DrawRooms(DrawSurface& pic)
{
    SetPicScaleMode(pic);
    GuardedVoid(label(m_style.drawRooms), [&] { rooms(pic, Face::Screen); });
}

void FloorPlanCompass::PrintRooms(DrawSurface& printer)
{
    GuardedVoid(label(m_style.printRooms), [&] { rooms(printer, Face::Printer); });
}

void FloorPlanCompass::rooms(DrawSurface& obj, Face face)
{
    for (const CompassRoom& r : m_rooms) {
        // The values in the order the rows were always read; the first unreadable one ends the
        // drawing there.
        const qint32 floor = r.floor.get();
        r.left.get();
        r.top.get();
        r.width.get();
        r.length.get();
        if (floor == m_floorOnShow)
            drawRoom(obj, r);
    }
    marker(obj, face == Face::Screen || m_style.printCross);
}

void FloorPlanCompass::drawRoom(DrawSurface& obj, const CompassRoom& r) const
{
    const qint32 L = *r.left.value;
    const qint32 T = *r.top.value;
    const float x0 = float(sub(L, CenterX));
    const float x1 = float(sub(add(L, *r.width.value), CenterX));
    const float y0 = float(sub(T, CenterY));
    const float y1 = float(sub(add(T, *r.length.value), CenterY));
    obj.Line(x0, y0, x1, y0);
    obj.Line(x0, y1, x1, y1);
    obj.Line(x0, y0, x0, y1);
    obj.Line(x1, y0, x1, y1);
    obj.setCurrentX(x0 + 10);
    obj.setCurrentY(y0 + 10);
    // The name stays inside the room's box, as far from its right and lower edges as from the
    // others, so that it never runs over the next room or its name.
    obj.PrintInBox(r.description, double(x1) - x0 - 2 * kLabelOffset,
                   double(y1) - y0 - 2 * kLabelOffset);
}

void FloorPlanCompass::Select(cXMLHandler& rooms, qint32 floorOnShow)
{
    m_rooms.clear();
    m_floorOnShow = floorOnShow;
    m_selectedFrom = rooms.Dom.get();
    const qint32 count = rooms.ResultCount;
    m_rooms.reserve(size_t(std::max(count, 0)));
    for (qint32 i = 0; i < count; ++i) {
        // A row that cannot be selected reads as a row without values, as its empty texts did.
        const bool selected = rooms.GetResult(i);
        m_rooms.push_back(
            CompassRoomOf(ReadStoredRoom(selected ? rooms.ResultNode : pugi::xml_node())));
    }
}

RoomSectors FloorPlanCompass::Classify() const
{
    return classifyRooms(m_rooms, CenterX, CenterY, Sectors);
}

void FloorPlanCompass::StoreSectors(cXMLHandler& rooms) const
{
    if (rooms.Dom.get() != m_selectedFrom || rooms.ResultCount != qint32(m_rooms.size()))
        throw VbError(platform::ErrObjectNotSet);
    const RoomSectors sectors = Classify();
    const QString relativeDirection = QStringLiteral("RELATIVEDIRECTION");
    for (size_t i = 0; i < sectors.number.size(); ++i) {
        if (!sectors.number[i])
            continue;
        if (!rooms.GetResult(qint32(i)))
            throw VbError(platform::ErrSubscriptOutOfRange);
        rooms.SetAttribute(relativeDirection, QString::number(*sectors.number[i]), true);
    }
}

void FloorPlanCompass::marker(DrawSurface& obj, bool cross) const
{
    if (cross) {
        obj.Line(0, -30, 0, 30);
        obj.Line(-30, 0, 30, 0);
    }
    obj.Circle(0, 0, 10);
    obj.setFillStyle(FillStyle::Solid);
    obj.setFillColor(kRed);
    obj.Circle(0, 0, 5);
    obj.setFillStyle(FillStyle::Transparent);
    obj.setFillColor(0);
}
