#pragma once
// Twips (1440 per inch) against pixels: window places, stored placements and the date picker's
// layout are given in twips and turned into pixels at the screen's logical DPI.

class QScreen;

namespace platform
{

inline constexpr double kTwipsPerInch = 1440.0;

struct TwipScale {
    double x = 15.0; // twips per pixel across
    double y = 15.0; // twips per pixel down
};

// The scale of `screen` (nullptr: the primary screen). A missing screen or one that reports no
// DPI counts as 96 DPI, 15 twips a pixel.
TwipScale twipsPerPixel(const QScreen* screen = nullptr);

} // namespace platform
