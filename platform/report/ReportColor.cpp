/*
 * Converts between packed colour numbers and QColor by shifts and masks; cssColor turns 0x8080FF
 * into #ff8080, red first.
 */
#include "ReportColor.h"

#include <QString>

namespace report
{

QColor fromVbColor(qint32 value)
{
    const auto v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 toVbColor(const QColor& color)
{
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) |
                  (quint32(color.blue()) << 16));
}

QString cssColor(qint32 value)
{
    return fromVbColor(value).name(QColor::HexRgb);
}

} // namespace report
