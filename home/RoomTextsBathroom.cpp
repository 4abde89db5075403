// The bathroom and laundry room advice. Water drains these rooms, so the sector rows weigh the
// room's water against the element of its location.

#include "RoomTexts.h"

namespace roomtexts
{

// Opens the bathroom's personal paragraph and is written whether or not the person has directions,
// so it must make sense without a personal sentence after it. Join adds a blank only after ".",
// "!" or "?", so the blank that ends the first fragment has to stay: without it the text would
// read "drainenergy". The extern declaration in RoomTexts.h gives this const external linkage;
// without that include it would be local to this file and AnalyzeBathroom could not link to it.
const Row kBathroomDrain = {
    "Because water drains from bathrooms and laundry rooms they have a tendency to drain ",
    "energy away from that location in the home. ",
};

namespace
{
// The middle of each personal sentence pair below. It continues a fragment ending in "strengthen "
// and breaks off after "you ", so the fragment that follows must start with a verb, as "have
// difficulty" or "lack vitality" do. Both joins fall inside a sentence, where Join adds no blank,
// so the blanks at the fragment ends must be kept. Rewording it changes all four rows at once.
constexpr const char kStrengthen[] =
    "the chi in other rooms in this same area of your home.  Otherwise, you may find that you ";
} // namespace

// AnalyzeBathroom picks the row with the index from firstPersonalDirection(sector, 4), so the
// order must stay Success, Health, Romance, Development; swapping rows would still compile but
// tell the person about the wrong direction. For a room in sector 3 and a person whose Success is
// 1 and Health is 3, the index is 1 and the Health row is written. A result of -1 is tested before
// indexing and leaves the sentence out. The count 4 in that call must not exceed the rows here, or
// the index could run past the array.
const std::array<Row, 4> kBathroomPersonal = {{
    // Success
    {
        "This room is located in your Success Direction. So, it may be necessary to strengthen ",
        kStrengthen,
        "have difficulty achieving success. ",
    },
    // Health
    {
        "This room is located in your Health Direction. So, it may be necessary to strengthen ",
        kStrengthen,
        "lack vitality and suffer from frequent illness. ",
    },
    // Romance
    {
        "This room is located in your Romance Direction. So, it may be necessary to strengthen ",
        kStrengthen,
        "have difficulty forming or maintaining romantic relationships. ",
    },
    // Development
    {
        "This room is located in your Development Direction. So, it may be necessary to "
        "strengthen ",
        kStrengthen,
        "have difficulty achieving personal and spiritual development. ",
    },
}};

// Closes the same paragraph, straight after the drain text when no personal row applies. Literals
// with no comma between them are merged by the compiler into one fragment, so this row holds five
// fragments, not one per source line. Each of the first four stops in mid-sentence and carries its
// own trailing blank; the last needs none because nothing follows it in the paragraph.
const Row kBathroomMinimize = {
    "You can help to minimize the draining effects of a bathroom or laundry room by keeping the "
    "door closed ",
    "and the toilet and washing machine lids down.  Chi tends to stagnate in these rooms, so it "
    "is important ",
    "to keep the room spotlessly clean and completely free of clutter.  Store all personal "
    "hygine items in ",
    "cabinets or drawers, out of sight. If the room has a window, allow as much light as "
    "possible to enter ",
    "the room by pulling the curtains back, and hanging a translucent shower curtain if "
    "necessary.",
};

namespace
{

// The Metal rows (North-West, West) and the North-East row close with this advice.
constexpr const char kMetalPots[] =
    "in silver or gold pots, and decorate with round patterns and fixture shapes.";

// The East and South-East rows differ only in their opening sentence.
const Row kTree = {
    "The Tree Element energy of this location is in balance with the water nature of a "
    "bathroom, since Water nourishes Tree, and this is one of the best places in the home for a "
    "bathroom or laundry room. ",
    "Enhance it with plants that enjoy humidity, green or light blue towels and bamboo or wooden "
    "accessories. ",
    "Keep metal fixtures plain and few, as Metal Element energy cuts the Tree energy.",
};

} // namespace

// The members are filled by position, so the order must follow PersonalRoomTexts. personalRoom
// reads direction[d - 1] and flooring[f - 1]: sector 9 takes the South row at index 8, and
// flooring 0 gives an empty text. The first null means exposed beams add no paragraph here, even
// when the room has them. Rows 3 and 4 copy kTree during start-up, so kTree must stay defined
// above this table. kSharedLowCeiling lives in another file, so its address is stored rather than
// its contents, which might not be built yet. Fragments before kMetalPots must end in mid-sentence
// with a blank.
const PersonalRoomTexts kBathroom = {
    // general
    {
        "The best locations for a bathroom or laundry room from the center of the home ",
        "are to the East or South-East. ",
        "These locations have the Tree Element energy which is compatible with ",
        "water nature of these types of rooms. ",
    },
    // direction, after the opening sentence
    {{
        // 1 North
        {
            "The Water Element energy of the North combines with the water nature of the room "
            "and may create an excess of Water energy, which can bring feelings of isolation "
            "and worry. ",
            "Let the Tree Element soak up the surplus: green towels, healthy plants and wooden "
            "accessories. ",
            "Keep the room warm and well lit, and mend a dripping tap at once.",
        },
        // 2 South-West
        {
            "The Soil Element energy of the South-West is destructive to the Water energy of a "
            "bathroom, and the clash can unsettle relationships and the well-being of the mother "
            "of the family. ",
            "Metal Element energy mediates between the two, as Soil feeds Metal and Metal feeds "
            "Water: white or grey tiles, a round mirror and chrome or brass fittings. ",
            "Avoid yellow and terracotta, which strengthen the Soil further.",
        },
        // 3 East
        kTree,
        // 4 South-East
        kTree,
        // 5 centre
        {
            "The center location is the most powerful location in a home.  Locating a bathroom "
            "here lets energy drain from the whole household, and the Soil energy of the center "
            "clashes with the water of the room. ",
            "Keep the door closed and ease the clash with the Metal Element, which the Soil feeds "
            "and which in turn feeds the Water: chrome taps, a metal-framed round mirror and "
            "white or silver towels. ",
            "Leave out beige, yellow and square ceramic pieces, which would only add to the "
            "Soil. ",
            kCenterEmpty,
        },
        // 6 North-West
        {
            "This location is associated with leadership and responsibility, and its Metal "
            "Element energy is drained by the water of the room, which may weaken the authority "
            "and the finances of the head of the family. ",
            "Build up the Metal with white and grey, chrome taps and a round mirror, keep any "
            "plants ",
            kMetalPots,
        },
        // 7 West
        {
            "The Metal Element energy of the West is drained by the water of the room, and money "
            "and joy may slip away from the home. ",
            "Keep the toilet lid down, choose white, silver and gold towels and accessories, and "
            "set a few small plants ",
            kMetalPots,
        },
        // 8 North-East
        {
            "The energy of this location is unstable and unpredictable.  The water of the room "
            "clashes with the Soil Element energy of the North-East, which can bring sudden "
            "setbacks in study and self-development. ",
            "Metal Element energy calms the clash: use white tiles and polished metal fittings, "
            "put toiletries in metal containers, and grow any greenery ",
            kMetalPots,
        },
        // 9 South
        {
            "The Fire Element energy of this location is destroyed by the water of the room, "
            "which may dampen your reputation and the recognition you receive for your work. ",
            "The Tree Element bridges the two, as Water feeds Tree and Tree feeds Fire: add "
            "green plants, wooden accessories and green towels. ",
            "A touch of red or purple in a picture or a soap dish keeps the Fire alive without "
            "overwhelming the room.",
        },
    }},
    // flooring
    {{
        // 1 carpet
        {
            "Carpet will tend to slow the chi energy of a bathroom even further, and it holds "
            "on to moisture and dirt. ",
            "A harder floor is best; if you keep the carpet, lay a washable mat that can be "
            "cleaned and dried often, and air the room every day.",
        },
        // 2 wood
        {
            kWoodTree,
            "However, this can slow the movement of the chi in a room that already tends to "
            "stagnate, and wood does not stand up well to constant water. ",
            "Seal the boards well, keep them dry and add a bright mat to keep the energy "
            "lively.",
        },
        // 3 stone
        {
            "Stone floors, such as polished marble, are a good choice for bathrooms, as they "
            "keep the chi moving and are easy to keep spotlessly clean. ",
            "Their cool, hard surface is very yang, so a soft bath mat and warm towels will add "
            "comfort.",
        },
        // 4 tile
        {
            kTileDepends,
            "energy dramatically, which is good for rooms that get a lot of moisture and tend "
            "to stagnate. ",
            "Tile is hygienic and easy to wipe dry; a plant and a soft mat keep the room from "
            "feeling cold.",
        },
    }},
    nullptr,
    &kSharedLowCeiling,
    nullptr,
};

} // namespace roomtexts
