/*
 * Turns a stored size into feet and inches texts, and typed texts back into a size, passing both
 * typed parts through one helper that reports failure as nullopt.
 */
#include "RoomSizes.h"

#include "platform/Numbers.h"
#include "platform/VbError.h"

#include <optional>

namespace
{

// The inches one part contributes, or nullopt when the part cannot be a size.
std::optional<double> part(const QString& text, double inchesPerUnit)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> value = platform::typedNumber(text);
    if (!value)
        return std::nullopt;
    const double inches = *value * inchesPerUnit;
    // A negative part is refused even if the sum would be positive: 10 feet and -1 inches is an
    // Inches fault.
    if (inches < 0 || inches > kMaxRoomInches)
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
    // Division truncates toward zero, so -13 gives "-1" and "-1".
    return {QString::number(n / 12), QString::number(n % 12)};
}

SizeReading ReadFeetAndInches(const QString& feet, const QString& inches)
{
    using Fault = SizeReading::Fault;
    const std::optional<double> fromFeet = part(feet, 12.0);
    if (!fromFeet)
        return {Fault::Feet};
    const std::optional<double> fromInches = part(inches, 1.0);
    if (!fromInches)
        return {Fault::Inches};
    // Inches may pass 11: 5 feet and 14 inches make 60 + 14 = 74.
    const double total = *fromFeet + *fromInches;
    if (total > kMaxRoomInches)
        return {Fault::Total};
    if (total <= 0)
        return {Fault::None, kDefaultRoomInches};
    return {Fault::None, static_cast<float>(total)};
}
