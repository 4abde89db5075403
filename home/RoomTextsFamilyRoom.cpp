// The family and living room advice.

#include "RoomTexts.h"

namespace roomtexts
{

// Used when the room already lies in a good direction, so it approves the choice and asks for no
// change, unlike kFamilyRoomNotBeneficial. It holds no tokens and can be shown as it stands, where
// the bedroom texts need direction names filled in first. There is no space at the end, so a
// following sentence needs its own.
const char* const kFamilyRoomBeneficial =
    "This location is in one of your beneficial directions. "
    "It would be a good choice for a room in which you will likely spend much of your time at "
    "home.";

// Here the remedy moves from the room to the seat: a family room is not easily relocated, but a
// sofa can be turned, so the text asks which way people face rather than where the room lies. It
// speaks of "your most beneficial directions" without naming them and has no tokens, so a reader
// who does not know them needs a list such as kBeneficialList nearby. Its first sentence is the
// opposite of the one in kFamilyRoomBeneficial, and showing both for one room would be a
// contradiction.
const char* const kFamilyRoomNotBeneficial =
    "This location is not in one of your beneficial directions. "
    "If this is a room where you will spend a great deal of your time at home, you should "
    "arrange "
    "the furniture so that you are facing one of your most beneficial directions when you sit in "
    "this room.";

namespace
{

// Four literals make just two pieces here, against five in the bedroom's row of the same name, so
// code that walks a Row cannot count on a fixed number of texts. Each piece holds whole sentences
// and ends in a space, so more text can follow. The advice is about furniture instead of the bed,
// which is why the room does not borrow the bedroom's wording. Only this file can see the name,
// and the table below hands the row out by address.
const Row kBeams = {
    "Beams tend to send cutting energy down into the room. This can drain your vitality and "
    "cause unsettled energy in the room. ",
    "Try to orient the furniture so that it is not directly beneath a beam.  If this is not "
    "possible, try covering the beams with a piece of fabric. ",
};

// The East and South-East rows differ only in their opening sentence.
const Row kTree = {
    "The Tree Element energy of this location is active and creative.  It makes a lively room "
    "for a young family, for hobbies, games and homework done together. ",
    "Support it with greens, natural wood, bamboo and healthy plants, and a little blue from "
    "the Water Element, which feeds the Tree. ",
    "Keep large metal pieces and white or grey walls to a minimum, as Metal Element energy "
    "destroys the Tree Element energy.",
};

} // namespace

// The colors and materials follow one cycle, which new advice should respect: Water feeds Tree,
// Tree feeds Fire, Fire feeds Soil and Soil feeds Metal. To strengthen a direction, a row adds the
// element that feeds it, as row 6 adds ceramics (Soil) for Metal; to calm one, it adds the element
// it feeds, as row 8 uses round shapes (Metal) to draw off Soil. Metal also cuts Tree, Tree
// destroys Soil and Fire melts Metal, hence the warnings. The general text recommends South-East,
// South, South-West and West, so rows 4, 9, 2 and 7 have to stay favorable.
const PersonalRoomTexts kFamilyRoom = {
    // general
    {
        "The best locations for a family/living room from the center of the home ",
        "are to the South-East, South, South-West and the West. ",
        "The location of choice should be determined by the character you ",
        "wish the room to have. This will be influenced by the Element energy ",
        "of that location.",
    },
    // direction, after the opening sentence
    {{
        // 1 North
        {
            "The Water Element energy of the North is best for solitary reflection and "
            "meditation. ",
            "A family room here may feel cool and subdued when everyone gathers in it. ",
            "Bring it to life with the Tree Element, which Water feeds: healthy plants, wooden "
            "furniture and fabrics in fresh greens. ",
            "Good lamps and a few warm accents in cushions or pictures will make the room "
            "inviting in the evening.",
        },
        // 2 South-West
        {
            "The chi energy of this location is stable and provides a settled, comfortable "
            "atmosphere for family life, so it is a good room for relaxing together. ",
            "The Soil Element energy of the South-West encourages harmony and caring "
            "relationships. ",
            "Support it with yellow, beige and terracotta, square cushions and ceramic pieces, "
            "with a little Fire Element red or orange in the lamps to keep it warm. ",
            "Go easy on plants and green, as Tree Element energy destroys Soil.",
        },
        // 3 East
        kTree,
        // 4 South-East
        kTree,
        // 5 centre
        {
            "The center location is the most powerful location in a home.  Its strong Soil "
            "Element energy draws everyone together, but it may be too intense ",
            "for a relaxed family room.  Keep the furniture near the walls, use warm earth tones "
            "and low, square shapes, and leave the middle of the room open. ",
            kCenterEmpty,
        },
        // 6 North-West
        {
            "This location is associated with leadership and responsibility, and is a good "
            "place for a formal living room in which you receive guests or hold family "
            "discussions. ",
            "Its Metal Element energy brings order and dignity rather than playfulness. ",
            "White, grey, silver and gold, round tables and arched shapes suit it, with a few "
            "ceramic pieces from the Soil Element, which feeds Metal. ",
            "Strong reds would weaken this energy, as Fire melts Metal.",
        },
        // 7 West
        {
            "The trigram for the West is called 'The Joyous', and well suits a room for "
            "entertaining, conversation and enjoyment. ",
            "The Metal Element energy of the setting sun encourages relaxation and romance at "
            "the end of the day. ",
            "Use soft whites, silver and gold accents, round or oval tables and gentle evening "
            "light, with a few terracotta or ceramic pieces from the Soil Element, which feeds "
            "Metal. ",
            "This energy can tip into idleness, so keep the floor clear and give the room a "
            "bright lamp for games and conversation rather than adding water or red, which would "
            "drain or melt the Metal.",
        },
        // 8 North-East
        {
            "The energy of this location is sometimes harsh and piercing.  Not a restful place, "
            "it may bring tension and quick tempers when the family spends long hours here. ",
            "Take the edge off it with the round shapes of the Metal Element, which the Soil "
            "feeds: an oval rug, a round coffee table and a bowl of copper or brass. ",
            "Deep seats with their backs to a wall and a clear path through the room will help "
            "the chi settle.",
        },
        // 9 South
        {
            "The Fire Element energy of this location makes it lively location for "
            "entertaining.  Parties, celebrations and social evenings go well here. ",
            "Support it with warm reds, oranges and purples, triangular shapes and bright "
            "lighting, with green plants from the Tree Element to keep the fire fed. ",
            "If the room feels too hot or tempers flare, a few yellow or beige Soil Element "
            "pieces will calm it.",
        },
    }},
    // flooring
    {{
        // 1 carpet
        {
            kCarpetYin,
            kCarpetStagnation,
            "Adding metal furniture or glass table-tops, touches of red or other bright colors "
            "may help ",
            "to keep the chi moving.",
        },
        // 2 wood: as the bedroom's
        {
            kWoodCozy,
            kWoodMoreYang,
        },
        // 3 stone
        {
            "Stone floors, such as polished marble may be too yang for a family room.  Hard "
            "stone echoes with every voice and footstep, which makes it hard for the family to "
            "unwind. ",
            "Large rugs under the seating, upholstered chairs and heavy curtains will soften "
            "the sound and slow the chi to a comfortable pace.",
        },
        // 4 tile
        {
            kTileDepends,
            "energy dramatically, making it to yang for a family/living room where people want "
            "to unwind. ",
            "Rugs under the sofa, cushions and wooden furniture will soften the room, while the "
            "tile stays easy to clean.",
        },
    }},
    &kBeams,
    &kSharedLowCeiling,
    nullptr,
};

} // namespace roomtexts
