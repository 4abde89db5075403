// The dining room advice: the East side suits the morning meals, the West side the evening ones.

#include "RoomTexts.h"

namespace roomtexts
{

// This sentence names no directions and holds no token, so it makes sense only after text that
// lists them. With kBeneficialList in front, "these directions" means the four named there, and
// the space at the end of that list separates the two sentences. Put after anything else, such as
// a direction row, it would point at nothing or at the wrong places. It is about the way a chair
// faces, not about where the room lies, so it holds for a dining room in any sector. It ends
// without a space, so it is best placed last or followed by a separator.
const char* const kDiningRoomAdvice =
    "Try to arrange the dining room table so that your chair faces one of these directions.";

namespace
{

// The East and South-East rows differ only in their opening sentence.
const Row kTree = {
    "The Tree Element energy of this location is active and supports a healthy appetite and "
    "lively conversation, which makes it especially good for breakfast and lunch. ",
    "A wooden table, green plants and the morning sun will strengthen it. ",
    "Keep metal and glass to a few pieces, as Metal Element energy cuts the Tree energy.",
};

} // namespace

// Some rows are built from shared fragments that stop in mid-sentence. kNorthMeditation runs on
// into "and is not an ideal location" and kTileDepends into "energy dramatically", so rewording
// either constant must leave a text these endings can complete, here and in the other tables that
// use them. Both East and South-East take kTree; to give one its own advice, replace that entry,
// as editing kTree changes both. The general text praises West, North-West, East and South-East,
// and rows 7, 6, 3 and 4 agree with it, so change them together. The first null pointer means this
// room has no beam advice.
const PersonalRoomTexts kDiningRoom = {
    // general
    {
        "The best locations for a dining room from the center of the home ",
        "are to the West, North-West, East or South-East. ",
        "The East and South-East are associated with Sunrise and the Morning time of day ",
        "and would be best suited for meals early in the day. The West and North-West are ",
        "associated with Sunset and Dusk and would be best suited for evening meals.",
    },
    // direction, after the opening sentence
    {{
        // 1 North
        {
            kNorthMeditation,
            "and is not an ideal location for a dining room.  Meals here may feel quiet and "
            "subdued, and conversation may not flow. ",
            "Bring in the Tree Element, which the Water feeds, with a wooden table, green plants "
            "and a bowl of fresh fruit, and use soft, warm lighting to lift the chi.",
        },
        // 2 South-West
        {
            "The chi energy of this location too stagnant to provide for lively family meals, "
            "and people may linger at the table without really enjoying it. ",
            "Draw off the heavy Soil Element energy with the Metal Element, which the Soil feeds: "
            "a round metal bowl, silver candlesticks and white table linen under bright "
            "lighting. ",
            "Leave out red and orange, as Fire would feed the Soil further, and clear the table "
            "between meals so the energy does not settle.",
        },
        // 3 East
        kTree,
        // 4 South-East
        kTree,
        // 5 centre
        {
            "The center location is the most powerful location in a home and may be too intense "
            "for relaxed meals, though it can help to bring the family together. ",
            "A square or rectangular table, earth colors and soft lighting will keep the Soil "
            "Element energy steady. ",
            kCenterEmpty,
        },
        // 6 North-West
        {
            "This location has a very formal energy and is best suited for formal dinners and "
            "for entertaining business guests in the evening. ",
            "Support its Metal Element energy with white or cream table linen, silver or gold "
            "tableware and a round or oval table. ",
            "Avoid strong reds, which weaken Metal, and keep the lighting warm rather than "
            "harsh.",
        },
        // 7 West
        {
            "The energy of the West supports romance and entertainment and is ideal for relaxed "
            "evening meals and dinner parties. ",
            "Enhance its Metal Element energy with a round table, metal candlesticks and soft "
            "white or pale gold linen. ",
            "A few ceramic dishes from the Soil Element, which feeds Metal, will strengthen it "
            "further, while red candles and table decorations would weaken it.",
        },
        // 8 North-East
        {
            "The energy of this location is unstable and unpredictable and is probably not a "
            "good place for a dining room, as meals may feel hurried and tense. ",
            "Hang a wind chime of metal rods near the door to break up the sharp energy as it "
            "enters, and eat at a round table, as round shapes belong to the Metal Element that "
            "drains the Soil. ",
            "Eating at regular times in a tidy room will bring some stability.",
        },
        // 9 South
        {
            "The Fire Element energy of this location is too passionate for relaxed dining and "
            "may lead to heated discussions and overeating. ",
            "Calm it with the Soil Element, which the Fire feeds: beige or yellow table linen, "
            "ceramic dishes and a square table. ",
            "Avoid red and very bright lights, and keep candles for special occasions.",
        },
    }},
    // flooring
    {{
        // 1 carpet
        {
            "Carpet or rugs will slow the flow of chi around the dining table and hold on to "
            "spills and crumbs, which lets the energy stagnate. ",
            "If you like a rug under the table, choose a flat, washable one large enough for the "
            "chairs, and clean it often.",
        },
        // 2 wood
        {
            kWoodTree,
            "It is a good choice for a dining room, as its warmth helps people relax and enjoy "
            "their meal. ",
            "Keep it polished so that the chi moves freely around the table.",
        },
        // 3 stone
        {
            "Stone floors, such as polished marble, may cause the chi to be too active for a "
            "relaxed meal, and the hard surface makes the room noisy. ",
            "A large rug under the table, upholstered chairs and curtains will soften the sound "
            "and settle the energy.",
        },
        // 4 tile
        {
            kTileDepends,
            "energy dramatically, which may be too intense for a dining room.  A rug under the "
            "table and warm, low lighting will help diners linger over their meals.",
        },
    }},
    nullptr,
    &kSharedLowCeiling,
    nullptr,
};

} // namespace roomtexts
