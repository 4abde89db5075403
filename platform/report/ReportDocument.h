#pragma once
// What a finished report document holds: pages of placed items in twips (1440 to the inch),
// measured from the top-left corner of the page, x to the right and y downwards. The painter, the
// HTML writer and tests read it; only VSPrinter builds it.

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <variant>

namespace report
{

// US Letter.
inline constexpr double kPageWidth = 12240.0;
inline constexpr double kPageHeight = 15840.0;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;

// The look of a piece of text. Sizes in points, the angle in tenths of a degree counter-clockwise,
// the colour in the 24-bit form of ReportColor.h.
struct TextStyle {
    QString fontName = QStringLiteral("Arial");
    double fontSize = 11.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    qint32 color = 0;
    int align = 6;
    double angle = 0.0;
};

// Horizontal placement of the lines of a text for an alignment code: codes 0, 3 and 6 set the
// lines flush left, 1, 4 and 7 flush right, 2, 5 and 8 centred (the three rows of codes differ
// only in the vertical placement of a text in a box, which this layout does not use).
enum class HAlign { Left, Right, Center };
HAlign horizontalAlign(int code);
inline bool isValidAlign(int code)
{
    return code >= 0 && code <= 8;
}

// One line of a text: its characters, the top-left corner of its line box relative to the
// item's origin, its natural width, its height (ascent + descent + leading) and its glyphs,
// positioned relative to that corner (the baseline lies at `ascent`).
struct TextLine {
    QString text;
    QPointF offset;
    double width = 0.0;
    double height = 0.0;
    double ascent = 0.0;
    QList<QGlyphRun> glyphs;
};

// A paragraph (or the part of it on one page), a text box, a header or a footer. The item turns by
// style.angle about its origin.
struct TextItem {
    enum Kind { Paragraph, Box, Header, Footer };
    Kind kind = Paragraph;
    QPointF origin;
    TextStyle style;
    double tabStop = 720.0; // the tab distance the lines were laid out with
    QList<TextLine> lines;
    // The rectangle covered before turning, relative to the origin.
    QRectF bounds() const;
};

// A filled shape outlined in a pen. Pie angles in degrees counter-clockwise from 3 o'clock,
// start in [0, 360), span in (0, 360).
struct ShapeItem {
    enum Kind { Disc, Pie, Rectangle };
    Kind kind = Disc;
    QRectF rect; // the circle's bounding square, or the rectangle
    double startDegrees = 0.0;
    double spanDegrees = 0.0;
    qint32 penColor = 0;
    int penStyle = 0;
    double penWidth = 1.0;
    qint32 brushColor = 0;
    int brushStyle = 0;
};

using PageItem = std::variant<TextItem, ShapeItem>;

struct Page {
    QList<PageItem> items; // in the order they were drawn; later ones cover earlier ones
    std::optional<TextItem> header;
    std::optional<TextItem> footer;
    QRectF border; // empty: no page border
};

struct Document {
    QList<Page> pages;
    qint32 backColor = 0xFFFFFF; // the page colour of every page
    double pageWidth = kPageWidth;
    double pageHeight = kPageHeight;
};

} // namespace report
