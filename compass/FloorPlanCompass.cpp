#include "FloorPlanCompass.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"
#include "platform/Numbers.h"
#include "platform/drawing/DrawSurface.h"

#include <cmath>
#include <limits>
#include <optional>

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

cXMLHandler& roomStore()
{
    if (!CurrentLocation || !CurrentLocation->oXMLRooms)
        throw VbError(platform::ErrObjectNotSet);
    return *CurrentLocation->oXMLRooms;
}

// Plain decimal digits with an optional minus, within 32 bits: how positions are mostly stored.
std::optional<qint32> plainWhole(const char* s)
{
    const bool negative = *s == '-';
    if (negative)
        ++s;
    if (!*s)
        return std::nullopt;
    qint64 v = 0;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9')
            return std::nullopt;
        v = v * 10 + (*s - '0');
        if (v > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

// An attribute of the current result row as a whole number, halves to even. A redraw reads
// every selected room several times, so the common stored form is read without the general
// conversion; anything else (fractions, blanks, the user's decimal mark, empty text) goes
// through it and fails like it.
qint32 whole(cXMLHandler& rooms, const char* name)
{
    const char* text = rooms.ResultNode.attribute(name).value();
    if (const std::optional<qint32> v = plainWhole(text))
        return *v;
    return CLng(QString::fromUtf8(text));
}

constexpr const char* kFloorId = "FLOORID";
constexpr const char* kLeft = "LEFT";
constexpr const char* kTop = "TOP";
constexpr const char* kWidth = "WIDTH";
constexpr const char* kLength = "LENGTH";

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
    s.classify = false;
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
        if (m_style.lettersInSectors && index % 2 == 0)
            cardinalLetter(obj, index, North, face);
        North = North - 45;
        if (North < 0)
            North = North + 360;
        else if (North == 0)
            North = substitute;
    }

    obj.setFillStyle(FillStyle::Transparent);
    obj.Circle(0, 0, r);
    if (m_style.lettersInSectors)
        return;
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

void FloorPlanCompass::cardinalLetter(DrawSurface& obj, int index, double centreBearing,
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
    // A little counter-clockwise of the middle, so that the letter, which hangs right and down
    // from its corner, stays inside its sector.
    const double bearing = DegreesToRadians(centreBearing - 5);
    double px = across * std::sin(bearing);
    double py = -down * std::cos(bearing);
    if (face == Face::Screen) {
        px += px < 0 ? -20 : 20;
        py += py < 0 ? -20 : 20;
    }
    obj.setCurrentX(px);
    obj.setCurrentY(py);
    obj.Print(QString::fromLatin1(letters[index]));
}

// ---- Plan scale ---------------------------------------------------------------------------------

void FloorPlanCompass::extents(cXMLHandler& rooms)
{
    rooms.GetResult(0);
    qint32 L = whole(rooms, kLeft);
    qint32 T = whole(rooms, kTop);
    qint32 W = whole(rooms, kWidth);
    qint32 H = whole(rooms, kLength);
    MinLeft = L;
    MaxRight = add(L, W);
    MinTop = T;
    MaxBottom = add(T, H);
    const qint32 count = rooms.ResultCount;
    for (qint32 i = 0; i < count; ++i) {
        rooms.GetResult(i);
        L = whole(rooms, kLeft);
        T = whole(rooms, kTop);
        W = whole(rooms, kWidth);
        H = whole(rooms, kLength);
        if (L < MinLeft)
            MinLeft = L;
        if (add(L, W) > MaxRight)
            MaxRight = add(L, W);
        if (T < MinTop)
            MinTop = T;
        if (add(T, H) > MaxBottom)
            MaxBottom = add(T, H);
    }
    CenterX = platform::roundToLong(double(sub(MaxRight, MinLeft)) / 2 + MinLeft);
    CenterY = platform::roundToLong(double(sub(MaxBottom, MinTop)) / 2 + MinTop);
}

void FloorPlanCompass::planScale(DrawSurface& obj, Face face)
{
    cXMLHandler& rooms = roomStore();
    extents(rooms);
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

std::optional<qint32> FloorPlanCompass::PicScaleTop()
{
    try {
        // A scratch copy, so that a failure leaves the fields as the last drawing set them.
        FloorPlanCompass probe(m_style);
        probe.extents(roomStore());
        const qint32 s =
            std::max(sub(probe.MaxRight, probe.MinLeft), sub(probe.MaxBottom, probe.MinTop));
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
    cXMLHandler& store = roomStore();
    const bool classify = face == Face::Screen && m_style.classify;
    const QString relativeDirection = QStringLiteral("RELATIVEDIRECTION");
    const qint32 count = store.ResultCount;
    for (qint32 i = 0; i < count; ++i) {
        store.GetResult(i);
        Room r{};
        r.floor = whole(store, kFloorId);
        r.left = whole(store, kLeft);
        r.top = whole(store, kTop);
        r.width = whole(store, kWidth);
        r.length = whole(store, kLength);
        if (r.floor == CurrentFloorID)
            drawRoom(obj, store, r);
        if (!classify)
            continue;
        // The centre keeps its halves; it is measured from the centre of all selected rooms.
        const double x = double(sub(r.left, CenterX)) + r.width / 2.0;
        const double y = double(sub(r.top, CenterY)) + r.length / 2.0;
        const CompassSector* sector = SectorOf(Sectors, GetAngle(x, y));
        if (sector)
            store.SetAttribute(relativeDirection, QString::number(sector->Number), true);
    }
    marker(obj, face == Face::Screen || m_style.printCross);
}

void FloorPlanCompass::drawRoom(DrawSurface& obj, cXMLHandler& rooms, const Room& r) const
{
    const float x0 = float(sub(r.left, CenterX));
    const float x1 = float(sub(add(r.left, r.width), CenterX));
    const float y0 = float(sub(r.top, CenterY));
    const float y1 = float(sub(add(r.top, r.length), CenterY));
    obj.Line(x0, y0, x1, y0);
    obj.Line(x0, y1, x1, y1);
    obj.Line(x0, y0, x0, y1);
    obj.Line(x1, y0, x1, y1);
    obj.setCurrentX(x0 + 10);
    obj.setCurrentY(y0 + 10);
    obj.Print(rooms.GetAttribute(QStringLiteral("DESCRIPTION"), true));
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
