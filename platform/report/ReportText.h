#pragma once
// Text measurement at a fixed logical resolution of 1440 dots per inch: a font of n points is
// used at a pixel size of 20·n, unhinted and with design metrics, so one pixel is one twip and
// every length that comes out of the layout is a length on the page, the same on every machine
// and screen.

#include "platform/report/ReportDocument.h"

#include <QFont>

namespace report
{

// The installed family that stands for a family name of the program ("Arial" is Liberation
// Sans, "Times New Roman" Liberation Serif, "Courier New" Liberation Mono); other names as they
// are.
QString resolvedFamily(const QString& name);

// The font of a style, its pixel size in twips, unhinted.
QFont makeFont(const TextStyle& style);

// Breaks `text` into lines. CR LF, CR and LF each end a line (a text that ends with a break ends
// with an empty line; the empty text is one empty line). Words wrap at `firstWidth` on the first
// line and at `width` on the others; a width of 0 or less means no wrapping. A word wider than
// a whole line is split only when `splitLongWords` is set (else it runs past the width). Tabs
// advance to the next multiple of `tabStop` from the start of the line. The line offsets come
// back with x 0 and y growing by each line's height from 0.
QList<TextLine> layoutLines(const QString& text, const QFont& font, double firstWidth, double width,
                            double tabStop, bool splitLongWords = false);

// The lines of a page header or footer: broken like a paragraph at `width` (a word wider than the
// line is broken where it must, so no line is wider than `width`) and each line centred in it. A
// width of 0 or less means one unwrapped line per hard line, starting at 0.
QList<TextLine> captionLines(const QString& text, const QFont& font, double width, double tabStop);

// Underline and strike-out positions of a font, as distances below the baseline (the strike-out
// one is negative), and the thickness of both lines.
struct Decoration {
    double underline = 0.0;
    double strikeOut = 0.0;
    double thickness = 0.0;
};
Decoration decorationOf(const QFont& font);

} // namespace report
