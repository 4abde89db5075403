#include "RoomSizes.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "platform/Numbers.h"

#include <cmath>

namespace
{

// "inf", "-Infinity", "nan" and the like: the number reader does not take them as numbers, but
// they are plainly meant as one and no room can have that size.
bool spellsNonFinite(const QString& text)
{
    QString t = text.trimmed().toLower();
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    return t == QLatin1String("inf") || t == QLatin1String("infinity") || t == QLatin1String("nan");
}

// The inches one part contributes, or nullopt when the part is refused. A text that is not a
// number contributes nothing.
std::optional<double> part(const QString& text, double inchesPerUnit)
{
    if (spellsNonFinite(text))
        return std::nullopt;
    if (!IsNumeric(text))
        return 0.0;
    // A well-formed number beyond the range of a double ("1e400") is refused as too large.
    double value = HUGE_VAL;
    try {
        value = CDbl(text);
    } catch (const platform::VbError&) {
    }
    const double inches = value * inchesPerUnit;
    if (!std::isfinite(inches) || inches < 0 || inches > kMaxRoomInches)
        return std::nullopt;
    return inches;
}

} // namespace

FeetAndInches ToFeetAndInches(float inches)
{
    qint32 n = 0;
    try {
        n = platform::roundToLong(double(inches));
    } catch (const platform::VbError&) {
        return {};
    }
    return {QString::number(n / 12), QString::number(n % 12)};
}

std::optional<float> FromFeetAndInches(const QString& feet, const QString& inches)
{
    const std::optional<double> fromFeet = part(feet, 12.0);
    const std::optional<double> fromInches = part(inches, 1.0);
    if (!fromFeet || !fromInches)
        return std::nullopt;
    const double total = *fromFeet + *fromInches;
    if (total > kMaxRoomInches)
        return std::nullopt;
    if (total <= 0)
        return kDefaultRoomInches;
    return static_cast<float>(total);
}
