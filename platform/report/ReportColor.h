#pragma once
// Report colours are 24-bit whole numbers with red in the low byte, green in the middle byte and
// blue in the high byte (0x8080FF is red 255, green 128, blue 128). Bits above the 24 are ignored
// when a colour is drawn.

#include <QColor>
#include <QtGlobal>

namespace report
{

QColor fromVbColor(qint32 value);
qint32 toVbColor(const QColor& color);

// #rrggbb, for style sheets and SVG.
QString cssColor(qint32 value);

} // namespace report

using report::fromVbColor;
