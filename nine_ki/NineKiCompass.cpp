/*
 * Draws the parts of a Nine Ki compass one at a time: pie slices, numbers, letters, animal signs
 * and the year caption. The slices, numbers, letters and animals are looked up by name in constant
 * tables. Those tables hold angles, or positions as factors of the radius, so the same entries
 * serve a large and a small compass. Nothing is remembered here between calls, but the brush,
 * print position and text angle set on the surface stay there for the next call. The order in
 * which a caller draws the parts therefore matters.
 */
#include "NineKiCompass.h"

#include "foundation/Global.h"
#include "platform/report/VSPrinter.h"
#include "profile/FengShui.h"

#include <QLatin1StringView>

namespace nineki
{

// Even indexes hold the whole sectors and odd ones the halves: 1 and 3 are the halves of the
// corner at 2.
const char* const kSectorNames[16] = {
    "North", "North/North-East", "North-East", "East/North-East",
    "East",  "East/South-East",  "South-East", "South/South-East",
    "South", "South/South-West", "South-West", "West/South-West",
    "West",  "West/North-West",  "North-West", "North/North-West",
};

const char* const kLetterOrder[8] = {"South",      "South-West", "South-East", "North",
                                     "North-East", "East",       "West",       "North-West"};

namespace
{

// Bearings count from the top of the page, where South lies, so North (195 to 165) is centred on
// 180. North-East runs from 255 to 195, and its halves meet at 225; all three carry direction 8,
// so they share one default colour.
struct NamedSlice {
    const char* name;
    SectorSlice slice;
};

// The corner sectors span 60 degrees and their halves 30; the slice runs from the start
// bearing's drawing angle counter-clockwise to the end bearing's.
constexpr NamedSlice kSlices[] = {
    {"North", {195, 165, 1}},
    {"North/North-West", {165, 135, 6}},
    {"West/North-West", {135, 105, 6}},
    {"North-West", {165, 105, 6}},
    {"West", {105, 75, 7}},
    {"West/South-West", {75, 45, 2}},
    {"South/South-West", {45, 15, 2}},
    {"South-West", {75, 15, 2}},
    {"South", {15, 345, 9}},
    {"South/South-East", {345, 315, 4}},
    {"East/South-East", {315, 285, 4}},
    {"South-East", {345, 285, 4}},
    {"East", {285, 255, 3}},
    {"East/North-East", {255, 225, 8}},
    {"North/North-East", {225, 195, 8}},
    {"North-East", {255, 195, 8}},
};

// A print position as factors of R plus a fixed offset in twips.
struct Place {
    const char* name;
    double dy;
    double yOffset;
    double dx;
    double xOffset;
};

// Negative factors go up and left. The offsets of -50 twips don't grow with R, so they shift a
// small compass's numbers as far as a large one's.
constexpr Place kNumberPlaces[] = {
    {"South", -0.9, 0, 0, -50},         {"South-West", -0.6, 0, 0.6, 0},
    {"South-East", -0.62, 0, -0.67, 0}, {"North", 0.8, 0, 0, -50},
    {"North-East", 0.55, 0, -0.65, 0},  {"East", 0, -50, -0.9, 0},
    {"West", 0, -50, 0.87, 0},          {"North-West", 0.5, 0, 0.6, 0},
    {"Center", -0.025, 0, -0.025, 0},
};

struct Letters {
    Place place;
    const char* text;
};

// Not symmetric: South-West stands at 0.8 R where South-East stands at 0.85 R, and North-East
// mixes the two.
constexpr Letters kLetters[] = {
    {{"South", -1.15, 0, 0, -50}, "S"},         {{"South-West", -0.8, 0, 0.8, 0}, "SW"},
    {{"South-East", -0.85, 0, -0.85, 0}, "SE"}, {{"North", 1.05, 0, 0, -50}, "N"},
    {{"North-East", 0.8, 0, -0.85, 0}, "NE"},   {{"East", 0, -50, -1.1, 0}, "E"},
    {{"West", 0, -50, 1.05, 0}, "W"},           {{"North-West", 0.8, 0, 0.8, 0}, "NW"},
};

// The position is the top left of the text box, not its middle: with centre 6000, 6000 and R 5000,
// Rat starts at 6250, 9000.
struct AnimalPlace {
    const char* name;
    double angle; // tenths of a degree
    double dx;    // left = X + dx * R
    double dy;    // top = Y + dy * R
};

// Monkey and Tiger lie at 35 degrees, not 30.
constexpr AnimalPlace kAnimals[] = {
    {"Rabbit", 0, -0.8, -0.03},  {"Dragon", 3300, -0.65, -0.42}, {"Snake", 3000, -0.3, -0.65},
    {"Horse", 900, -0.05, -0.5}, {"Sheep", 600, 0.15, -0.35},    {"Monkey", 350, 0.35, -0.25},
    {"Rooster", 0, 0.5, -0.03},  {"Dog", 3300, 0.5, 0.2},        {"Boar", 3000, 0.3, 0.38},
    {"Rat", 2700, 0.05, 0.6},    {"Ox", 600, -0.4, 0.65},        {"Tiger", 350, -0.7, 0.35},
};

// The match is exact, including case. The result points into the table itself; nullptr means no
// entry has that name.
template <class T>
const T* findByName(const T* begin, const T* end, const QString& name, const char* T::*field)
{
    for (const T* it = begin; it != end; ++it)
        if (name == QLatin1StringView(it->*field))
            return it;
    return nullptr;
}

void moveTo(VSPrinter& vp, double X, double Y, double R, const Place& p)
{
    // With Y 6000 and R 5000, the number for South prints at 6000 - 0.9 * 5000 = 1500.
    vp.setCurrentY(Y + p.dy * R + p.yOffset);
    vp.setCurrentX(X + p.dx * R + p.xOffset);
}

} // namespace

bool SectorSliceOf(const QString& name, SectorSlice& slice)
{
    const NamedSlice* s =
        findByName(std::begin(kSlices), std::end(kSlices), name, &NamedSlice::name);
    if (!s)
        return false;
    // Written only on success; for an unknown name the caller's slice keeps its old values.
    slice = s->slice;
    return true;
}

void DrawDirection(VSPrinter& vp, double X, double Y, double R, const QString& name,
                   std::optional<qint32> color)
{
    GuardedVoid(QStringLiteral("cNineKi.DrawDirection"), [&] {
        SectorSlice slice{};
        const bool known = SectorSliceOf(name, slice);
        if (color)
            vp.setBrushColor(*color);
        else
            vp.setBrushColor(known ? GetDirectionColor(slice.direction, 3) : 0);
        if (!known)
            return;
        vp.DrawCircle(X, Y, R, CompassToRadians(slice.startBearing),
                      CompassToRadians(slice.endBearing));
    });
}

void DrawNumber(VSPrinter& vp, double X, double Y, double R, const QString& name, qint32 number)
{
    GuardedVoid(QStringLiteral("cNineKi.DrawNumber"), [&] {
        if (const Place* p =
                findByName(std::begin(kNumberPlaces), std::end(kNumberPlaces), name, &Place::name))
            moveTo(vp, X, Y, R, *p);
        vp.Write(QString::number(number));
    });
}

void DrawLetters(VSPrinter& vp, double X, double Y, double R, const QString& name)
{
    GuardedVoid(QStringLiteral("cNineKi.DrawLetters"), [&] {
        // Searched by hand because the name sits inside the nested Place, which findByName's
        // member pointer can't reach.
        for (const Letters& l : kLetters) {
            if (name != QLatin1StringView(l.place.name))
                continue;
            moveTo(vp, X, Y, R, l.place);
            vp.Write(QString::fromLatin1(l.text));
            return;
        }
    });
}

void DrawAnimal(VSPrinter& vp, double X, double Y, double R, const QString& animal)
{
    GuardedVoid(QStringLiteral("cNineKi.DrawAnimal"), [&] {
        const AnimalPlace* a =
            findByName(std::begin(kAnimals), std::end(kAnimals), animal, &AnimalPlace::name);
        if (a) {
            vp.setTextAngle(a->angle);
            vp.TextBox(animal, X + a->dx * R, Y + a->dy * R, 5000, 0);
        }
        // Done for unknown names too, so that text printed later doesn't come out slanted.
        vp.setTextAngle(0);
    });
}

void DrawYearCaption(VSPrinter& vp, double X, double Y, double R, qint32 year)
{
    vp.setBrushStyle(0);
    // One tenth of R above the rim: with Y 6000 and R 5000 the caption stands at 500.
    vp.setCurrentY(Y - R * 11.0 / 10.0);
    vp.setCurrentX(X - R);
    vp.Write(QStringLiteral("Year ") + QString::number(year));
}

} // namespace nineki
