#pragma once
// A room's length or width as the room editor shows and reads it: whole feet and whole inches
// on screen, inches (single precision) in the room record. No widgets.

#include <QString>
#include <optional>

// The largest size in inches a room may take: the largest whole number of inches that single
// precision still holds exactly, so every size reads back as the same feet and inches.
inline constexpr double kMaxRoomInches = 16777216.0;

// The size the editor stores when nothing positive was entered: ten feet.
inline constexpr float kDefaultRoomInches = 120.0f;

struct FeetAndInches {
    QString Feet;
    QString Inches;
};

// The stored size rounded to whole inches (halves to even) and split into feet (the remainder
// dropped) and the inches left over, both as plain decimal whole numbers: 125.5 gives "10" and
// "6", 134 gives "11" and "2". A size too large to be kept (beyond kMaxRoomInches) still shows,
// so that saving it is refused rather than the size silently replaced. A size that is not
// finite or beyond the 32-bit range gives two empty texts.
FeetAndInches ToFeetAndInches(float inches);

// The size of the feet and inches typed, in the user's number format (fractions allowed):
// feet x 12 + inches, each part counted only when its text is numeric ("abc" counts as
// nothing). A result of 0 or less becomes kDefaultRoomInches. nullopt (refused) when a part is
// numeric but negative or too large, when a part spells a number that is not finite ("inf",
// "nan"), or when the sum passes kMaxRoomInches.
std::optional<float> FromFeetAndInches(const QString& feet, const QString& inches);
