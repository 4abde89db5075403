#pragma once
// A name laid out inside a box, in the lines its drawing asks for (one word a line, or the whole
// name on one line), every line no wider than the box and no line below its bottom. A line wider
// than the box, and the last line that fits when more text follows, end in "…". A box too narrow
// or too low for one line (or for "…") gets no text at all.

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace platform
{

// How a name is put into lines before it is fitted to its box.
enum class TextLines {
    WordEach, // every word on a line of its own
    Single,   // the whole name on one line
};

// The lines of `text` in a box of `box` device units, measured with `metrics`; line i stands
// with its top at i * metrics.lineSpacing() below the box's top.
QStringList FitText(const QString& text, const QFontMetricsF& metrics, const QSizeF& box,
                    TextLines lines);

// Draws FitText's lines in the painter's font and pen, the first with its top left corner at
// the box's top left corner.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, TextLines lines);

} // namespace platform
