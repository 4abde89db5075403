// The kitchen advice: the sectors are weighed against the Fire of the stove.

#include "RoomTexts.h"

namespace roomtexts
{

namespace
{

// Commas decide the parts here: neighbouring literals without a comma merge into one, so this row
// has three parts, the first running up to "refridgerator ". Each part carries its own trailing
// space, because Join adds one only after a full stop, exclamation mark or question mark; without
// the space after "stove", the result would read "stoveand the water energy". The row is defined
// ahead of kKitchen, which holds its address and not a copy.
const Row kStoveAndSink = {
    "Ideally, the stove and the sink or other water feature such as a dishwasher or "
    "refridgerator ",
    "should not be placed next to each other in the room. The fire energy of the stove ",
    "and the water energy of the sink will clash creating a great imbalance of energy. ",
};

// The North-West row opens with the West's Metal sentence too.
constexpr const char kWestMetal[] =
    "The Metal Element energy of the West is destroyed by the Fire of the stove, and a kitchen "
    "here may slowly wear away the savings and good fortune of the family. ";

} // namespace

// The members are filled by position: the general row, nine direction rows, four flooring rows,
// then three pointers, so an entry moved or left out shifts what follows it. The direction rows
// keep the order of kDirectionOpening, North at index 0, the centre at 4 and South at 8. Shared
// constants such as kWoodTree enter a row as one part among the others. In the tile row
// kTileDepends stops in mid-sentence at "raising the yang ", so the part after it has to go on
// with "energy dramatically"; a new sentence there would break the text.
const PersonalRoomTexts kKitchen = {
    // general
    {
        "The best locations for a kitchen from the center of the home ",
        "are to the East or South-East. ",
        "The East and South-East are associated with activitiy, growth and creativity ",
        "and will produce nourishing, healthy meals.  These are also the best directions ",
        "to face while you are preparing your meals. ",
    },
    // direction, after the opening sentence
    {{
        // 1 North
        {
            "The energy of this location is quiet and still and will ",
            "not support the busy, active energy that a kitchen needs. ",
            "The Water Element energy of the North also clashes with the Fire of the stove, ",
            "which can lead to arguments in the family. ",
            "Place the stove away from the northern part of the room, ",
            "and bring in the Tree Element to link the two: ",
            "green plants, wooden cupboards and wooden utensils. ",
            "Tree is fed by Water and feeds Fire, so it turns the clash into support. ",
            "Good lighting and warm colors on the walls ",
            "will lift the quiet energy of this location.",
        },
        // 2 South-West
        {
            "The chi energy of this location too stagnant to provide for the busy, creative "
            "cooking of healthy meals. ",
            "Boost the Fire Element energy by adding red or purple pot holders, towels and "
            "accessories, since Fire feeds the Soil energy of the South-West and keeps it "
            "active. ",
            "Keep the work surfaces clear and the room bright.",
        },
        // 3 East
        {
            "The Tree Element energy of this location is active and will fuel the Fire of the "
            "stove, which makes it an excellent place for a kitchen. ",
            "Meals cooked here are nourishing and full of vitality. ",
            "Support it with green plants, wooden cupboards and chopping boards, and do not let "
            "steel and chrome dominate the room.",
        },
        // 4 South-East
        {
            "The Tree Element energy of this location is youthful and creative, and encourages "
            "the cook to try new dishes. ",
            "It feeds the Fire of the stove in a gentle, steady way. ",
            "Greens and soft blues, natural wood and fresh herbs on the window-sill will "
            "strengthen it.",
        },
        // 5 centre
        {
            "The center location is the most powerful location in a home and may be too strong "
            "for a kitchen: the heat of the stove spreads to the whole house and can make the "
            "household restless. ",
            "Keep the room clean and orderly, use earth colors and ceramic pieces, and set the "
            "stove against a wall rather than on an island in the middle. ",
            kCenterEmpty,
        },
        // 6 North-West
        {
            kWestMetal,
            "In the North-West the clash can also weaken the authority of the head of the "
            "household. ",
            "Soften it with the Soil Element, which Fire feeds and which feeds Metal: yellow or "
            "beige tiles, ceramic jars and terracotta pots, and keep the stove out of the "
            "North-West corner.",
        },
        // 7 West
        {
            kWestMetal,
            "Place the stove as far from the West wall as you can, and link the Fire and the "
            "Metal with stoneware and earthy colors. ",
            "White or silver accessories help the Metal energy hold its own.",
        },
        // 8 North-East
        {
            "The energy of this location is unstable and unpredictable and is a poor place to "
            "prepare food, as accidents and burnt meals are more likely. ",
            "Keep knives in a closed drawer and the stove out of the North-East corner. ",
            "Copper pans hung in view and stainless steel canisters bring in the Metal Element, "
            "which draws off the sharp Soil energy and keeps the cook calm.",
        },
        // 9 South
        {
            "The Fire Element energy of this location combines with the fire of the stove and "
            "may make the kitchen too hot, which leads to quick tempers and rushed meals. ",
            "Cool it with beige or yellow, ceramic tiles and square shapes from the Soil "
            "Element, which draws off the excess Fire. ",
            "Avoid red and purple here, and keep the stove away from the South wall.",
        },
    }},
    // flooring
    {{
        // 1 carpet
        {
            "Carpet or rugs will stagnate the flow of chi in a kitchen and soak up spills, "
            "grease and smells. ",
            "They are also unhygienic where food is prepared: choose a hard floor, with at most "
            "a washable mat in front of the sink.",
        },
        // 2 wood
        {
            kWoodTree,
            "It is a good choice for a kitchen in the North, where the Tree Element turns the "
            "clash of the Water and the stove's Fire into support, and in a quiet kitchen to the "
            "East or South-East. ",
            "In a kitchen to the South, where the Fire is already too strong, wood only feeds it: "
            "choose a pale, matt finish and lay stone or ceramic tiles around the stove. ",
            "Seal it against water and grease, and sweep it often.",
        },
        // 3 stone
        {
            "Stone floors, such as polished marble, keep the chi moving briskly and are easy to "
            "clean, which suits the busy energy of a kitchen. ",
            "Stone is cold and hard underfoot, so a washable mat where the cook stands adds "
            "comfort.",
        },
        // 4 tile
        {
            kTileDepends,
            "energy dramatically, which is desirable for most locations.  Only in a kitchen to "
            "the South, where the Fire is already strong, should you prefer matt tiles in earth "
            "colors.",
        },
    }},
    nullptr,
    nullptr,
    &kStoveAndSink,
};

} // namespace roomtexts
