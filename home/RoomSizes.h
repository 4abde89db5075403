#pragma once
// A room's length or width as the room editor shows and reads it: whole feet and whole inches
// on screen, inches (single precision) in the room record. No widgets.

#include <QString>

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
// "6", 134 gives "11" and "2". A size the editor cannot save (negative, or beyond
// kMaxRoomInches) still shows as stored, so that it is never silently replaced. A size that is
// not finite or beyond the 32-bit range gives two empty texts.
FeetAndInches ToFeetAndInches(float inches);

// The size read from the feet and inches typed, or which text keeps it from being a size.
struct SizeReading {
    enum class Fault {
        None,
        Feet,   // the Feet text is not a number a room can have in the user's format
        Inches, // the same for the Inches text
        Total,  // each part is a size, but together they pass kMaxRoomInches
    };
    Fault fault = Fault::None;
    float inches = kDefaultRoomInches; // the size when fault is None
    bool ok() const { return fault == Fault::None; }
};

// Feet x 12 + inches, each text read as a number in the user's number format (platform's
// typedNumber: the locale's decimal mark and group separator, fractions allowed). An empty text
// (or blanks) counts as nothing, and a result of 0 or less becomes kDefaultRoomInches. A text
// that is neither empty nor such a number, a negative part, a part that alone passes
// kMaxRoomInches, or a sum that does, is a fault: Feet is named before Inches.
SizeReading ReadFeetAndInches(const QString& feet, const QString& inches);
