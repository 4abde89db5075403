#pragma once
// A picture surface that keeps its drawing: every call is kept in a display list in the user
// coordinates in force when it was made, and painted again whenever its face needs it (the
// screen widget on each paint, the printer at EndDoc). Used alone it is the recording face that
// tests read. Cls empties the list.
//
// Coordinates: a user system given by ScaleLeft, ScaleTop, ScaleWidth and ScaleHeight, x to the
// right and y downwards. Until a scale is set the system is the device's own in twips (1440 per
// inch), from (0, 0). A face maps the user rectangle onto its device with one uniform scale,
// centred (ScaleMapping), so circles stay round in a window that is not square.
//
// Colours are 24-bit values with red in the low byte (0x0000FF is red).

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace platform
{

// A user coordinate system: left edge, top edge, width and height.
struct UserScale {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
    bool operator==(const UserScale&) const = default;
};

// Maps a user rectangle onto a device rectangle with one uniform factor, the user rectangle
// centred in the device one (the spare room shows on two sides). toUser is the exact inverse.
class ScaleMapping
{
public:
    ScaleMapping(const UserScale& scale, const QRectF& device);
    QPointF toDevice(double x, double y) const;
    QPointF toUser(const QPointF& device) const;
    // Device units per user unit.
    double factor() const { return m_factor; }

private:
    double m_factor = 1;
    double m_signX = 1;
    double m_signY = 1;
    QPointF m_origin; // device point of the user point (left, top)
    UserScale m_scale;
};

enum class FillStyle { Solid = 0, Transparent = 1 };

// One kept drawing call, in the user system in force when it was made.
struct DrawItem {
    enum class Kind { Line, Circle, Arc, Text };
    Kind kind = Kind::Line;
    UserScale scale;
    double x1 = 0, y1 = 0; // line start; centre of a circle or arc; top left corner of a text
    double x2 = 0, y2 = 0; // line end
    double radius = 0;
    qint32 color = 0; // line and text colour
    // Arc: drawing angles in radians within [0, 2 pi], drawn counter-clockwise from start to end
    // as seen on the surface; a radius line at either end; with both, a closed pie.
    double start = 0;
    double end = 0;
    bool lineAtStart = false;
    bool lineAtEnd = false;
    bool filled = false; // circle or closed pie painted with fillColor inside
    qint32 fillColor = 0;
    QString text;
    // A text with a box (width and height from its corner, in the user system) is laid out
    // inside it (FitText); one without runs on a single line.
    bool boxed = false;
    double boxWidth = 0;
    double boxHeight = 0;
    double fontSize = 0;
    bool fontBold = false;
    bool operator==(const DrawItem&) const = default;
};

class DrawSurface
{
public:
    // `deviceTwips`: the size of the device, which the default coordinate system covers.
    explicit DrawSurface(const QSizeF& deviceTwips = QSizeF(7200, 7200));
    virtual ~DrawSurface();
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    // The user system. Setting any of the four fixes the system; until then it follows the
    // device size in twips. A width or height of 0 is refused (ErrInvalidProcedureCall).
    double ScaleLeft() const { return m_scale.left; }
    double ScaleTop() const { return m_scale.top; }
    double ScaleWidth() const { return m_scale.width; }
    double ScaleHeight() const { return m_scale.height; }
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    const UserScale& scale() const { return m_scale; }
    void setDeviceSize(const QSizeF& twips);
    QSizeF deviceSize() const { return m_device; }

    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    qint32 FillColor() const { return m_fillColor; }
    void setFillColor(qint32 color) { m_fillColor = color; }
    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 color) { m_foreColor = color; }
    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void setCurrentX(double v) { m_currentX = v; }
    void setCurrentY(double v) { m_currentY = v; }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }

    // A straight line in `color`, or in the foreground colour when none is given. The current
    // position moves to the end point.
    void Line(float x1, float y1, float x2, float y2, std::optional<qint32> color = std::nullopt);
    // A circle about (x, y) in `color` (the foreground colour when none is given). Without
    // angles the full circle, filled when the fill style is solid. With angles an arc from
    // `start` counter-clockwise to `end` (radians, 0 pointing right, pi/2 to the top); an omitted
    // start is 0 and an omitted end 2 pi. A negative angle stands for the same angle without its
    // sign and adds a radius line from the centre to that end; with both negative the figure is
    // a closed pie, filled when the fill style is solid. Angles beyond 2 pi (as a constant pi a
    // hair above the true one gives) are brought into range, never refused.
    void Circle(float x, float y, float radius, std::optional<qint32> color = std::nullopt,
                std::optional<double> start = std::nullopt,
                std::optional<double> end = std::nullopt);
    // The text with its top left corner at the current position, in the current font size and
    // weight and the foreground colour. The current position is left where it was.
    void Print(const QString& text);
    // The same, kept inside the box of `width` by `height` user units from the current
    // position: on one line, cut with "…" where it does not fit (FitText). The box is measured on
    // the face the drawing is painted on, at its size.
    void PrintInBox(const QString& text, double width, double height);
    // Empties the display list and puts the current position at (0, 0).
    void Cls();

    const std::vector<DrawItem>& items() const { return m_items; }

    // Marks the items drawn so far as the backdrop: the part of the drawing that a face may keep
    // as a picture and paint again while those items stay the same (BackdropCache). Cls clears
    // the mark.
    void markBackdrop() { m_backdrop = m_items.size(); }
    size_t backdropCount() const { return m_backdrop; }

    // An angle as the arc rule reads it: its size without the sign, within [0, 2 pi].
    static double arcAngle(double angle);

    // Paints the items onto the device rectangle of `painter`, lines `lineWidth` device units
    // wide. Each item is mapped with its own user system.
    static void paint(QPainter& painter, std::span<const DrawItem> items, const QRectF& device,
                      double lineWidth);

protected:
    // Called after every change of the display list (the screen face repaints).
    virtual void changed() {}

private:
    void add(DrawItem item);
    // A text at the current position in the current font and foreground colour.
    DrawItem textItem(const QString& text) const;
    void fixScale();

    UserScale m_scale;
    bool m_userScale = false;
    QSizeF m_device;
    FillStyle m_fillStyle = FillStyle::Transparent;
    qint32 m_fillColor = 0;
    qint32 m_foreColor = 0;
    double m_currentX = 0;
    double m_currentY = 0;
    double m_fontSize = 10;
    bool m_fontBold = false;
    std::vector<DrawItem> m_items;
    size_t m_backdrop = 0;
};

// Paints a display list as DrawSurface::paint does, on a white ground, keeping its backdrop
// (the items before the surface's mark, such as the antialiased sectors of a compass wheel) as
// a picture that is painted again as long as those items, the device rectangle, the device's
// pixel ratio and the painter's font stay the same, and made afresh when any of them changes.
class BackdropCache
{
public:
    void paint(QPainter& painter, const std::vector<DrawItem>& items, size_t backdrop,
               const QRectF& device, double lineWidth);
    // Whether the last paint used the kept picture.
    bool reused() const { return m_reused; }

private:
    std::vector<DrawItem> m_items;
    QImage m_picture;
    QRectF m_device;
    QFont m_font;
    bool m_reused = false;
};

} // namespace platform
