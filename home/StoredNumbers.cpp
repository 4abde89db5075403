#include "StoredNumbers.h"

#include "foundation/Global.h"
#include "platform/VbError.h"

#include <charconv>
#include <cmath>
#include <limits>

double StoredFraction(const QString& text)
{
    const double value = CDbl(text);
    // Plan units are later rounded to 32-bit whole numbers and kept in single precision; a value
    // outside that range would make those conversions undefined.
    if (std::fabs(value) > double(std::numeric_limits<qint32>::max()))
        throw platform::VbError(platform::ErrOverflow);
    return value;
}

namespace
{
void requireReadable(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<qint32>::max()))
        throw platform::VbError(platform::ErrOverflow);
}
} // namespace

QString FractionText(double value)
{
    requireReadable(value);
    return GeneralNumber(value);
}

QString SingleText(float value)
{
    requireReadable(double(value));
    // The shortest text that reads back as the same single, widened to a double that prints the
    // same digits.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const double widened = QByteArray(buffer, int(result.ptr - buffer)).toDouble();
    return GeneralNumber(widened);
}
