#include "FittedText.h"

#include <QPainter>
#include <cmath>

namespace platform
{

namespace
{

// The line cut so that it ends in "…" within `width`; empty when not even "…" fits.
QString elided(const QString& line, const QFontMetricsF& metrics, double width)
{
    const QString out = metrics.elidedText(line, Qt::ElideRight, width);
    return metrics.horizontalAdvance(out) <= width ? out : QString();
}

} // namespace

QStringList FitText(const QString& text, const QFontMetricsF& metrics, const QSizeF& box,
                    TextLines form)
{
    const double width = box.width();
    const double height = box.height();
    if (!(width > 0) || !(height >= metrics.height()))
        return {};
    const qsizetype maxLines =
        qsizetype(std::floor((height - metrics.height()) / std::max(1.0, metrics.lineSpacing()))) +
        1;

    const QString simple = text.simplified();
    QStringList lines;
    if (form == TextLines::Single) {
        if (!simple.isEmpty())
            lines.append(simple);
    } else {
        lines = simple.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    if (lines.size() > maxLines) {
        // The last line that fits shows that more follows.
        QString last = lines.at(maxLines - 1);
        for (qsizetype i = maxLines; i < lines.size(); ++i)
            last += QLatin1Char(' ') + lines.at(i);
        lines.resize(maxLines);
        lines.last() = elided(last, metrics, width);
    }
    for (QString& l : lines)
        if (metrics.horizontalAdvance(l) > width)
            l = elided(l, metrics, width);
    // A line that could not be shown ends the text: what follows it would read as its start.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).isEmpty()) {
            lines.resize(i);
            break;
        }
    return lines;
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, TextLines form)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QStringList lines = FitText(text, metrics, box.size(), form);
    double top = box.top();
    for (const QString& line : lines) {
        painter.drawText(QPointF(box.left(), top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}

} // namespace platform
