// The bedroom advice: beside the chart the best locations, then the person's directions, the
// room's sector, its flooring, the beams and the low ceiling.

#include "RoomTexts.h"

namespace roomtexts
{

// The four tokens in braces mark where the direction names go and have to be replaced before
// anyone reads the text. To the compiler they are ordinary characters, so a misspelt token still
// builds and would be shown as it stands. The closing space lets another sentence follow directly;
// kDiningRoomAdvice, which speaks of "these directions" without naming them, reads on from this
// one. A const at namespace scope is private to its source file unless an earlier declaration
// makes it extern, so losing such a declaration would hide the text from other files.
const char* const kBeneficialList = "Your most beneficial directions are {S}, {H}, {R} and {D}. ";

// For a room that already lies in a good direction. It lists the four directions to avoid, with a
// different set of tokens from kBedroomNotBeneficial, which lists the four to look for; copying
// one list into the other text would reverse the advice. The sentence order matters too: "those
// directions" at the end must mean the beneficial ones, and it does so because the sentence about
// a beneficial bedroom stands between it and the places to avoid. The text ends without a space,
// so anything appended needs its own gap.
const char* const kBedroomBeneficial =
    "This location is in one of your beneficial directions.  "
    "You should not place your bedroom in a room located {BL}, {IL}, {OB} or {DE} "
    "from the center of your home. "
    "It is very important that the bedroom you sleep in is located in a direction "
    "which is beneficial to you.  You should also try to position the head of your bed in "
    "one of those directions.";

// The counterpart of kBedroomBeneficial: their opening sentences contradict each other, so only
// one of the two can be true of a given room and person. It uses the same four tokens as
// kBeneficialList but joins them with "or", since a room in one of these directions is enough. The
// advice then steps down from moving the bedroom to turning the bed, so it still helps someone
// with no other room to choose. The neighbouring literals form one string; a comma slipped between
// them would break this declaration, whereas in a Row it would quietly start a new piece.
const char* const kBedroomNotBeneficial =
    "This location is not in one of your beneficial directions. "
    "Ideally, you should place your bedroom in a room located {S}, {H}, {R} or {D} "
    "from the center of your home. "
    "It is very important that the bedroom you sleep in is located in a direction "
    "which is beneficial to you.  If you cannot choose a bedroom in one of your "
    "beneficial directions, then you should try to position the head of your bed in "
    "one of those directions.";

namespace
{

// A Row holds pieces of text in reading order, and the commas decide where a piece ends: the nine
// literals here make five pieces, because neighbours without a comma join into one. A piece may
// stop in mid-sentence, as "from head " does before "to foot", so the pieces have to stay together
// and in order. Each brings its own trailing space; without it, joining them end to end would give
// "headto foot". The unnamed namespace lets the family room and home office files define their own
// kBeams without a clash at link time.
const Row kBeams = {
    "Exposed beams in a bedroom may cause problems.  Beams tend to send cutting energy down into "
    "the room. ",
    "This can drain your vitality and cause unsettled sleep.  If the beam crosses the bed from "
    "head ",
    "to foot, it can effectively separate couples sleeping there, causing problems in the "
    "relationship. ",
    "Try to orient the bed so that it is not directly beneath a beam.  If this is not possible, "
    "try hanging ",
    "a canopy over the bed, or cover the beam with a piece of fabric. ",
};

// The bedroom has its own wording here, while the other three tables point at kSharedLowCeiling,
// so an edit to this row leaves those rooms unchanged. The remedies all work against the downward
// push named in the first piece: tall plants, vertical stripes and light thrown upwards. Pieces
// and sentences do not line up, since the second piece ends at "ceiling by" and the third carries
// on with "boosting". Unlike kBeams, the last piece has no closing space, so text placed after it
// must supply one.
const Row kLowCeiling = {
    "A low ceiling will tend to concentrate energy and direct it downward. ",
    "This can cause unsettled sleep and active dreams.  To offset this, try to 'raise' the "
    "ceiling by  ",
    "boosting the Tree Element energy of the room.  Do this with tall plants, curtains with "
    "vertical stripes ",
    "and light fixtures that project light upwards.",
};

} // namespace

// The entries are matched by position alone, so their order is what ties a text to its meaning.
// The direction rows follow the numbers in their comments: North-West is 6 and sits at index 5
// counted from zero, and tile, flooring 4, sits at index 3. Swapping two rows compiles and gives
// advice for the wrong direction. So does swapping the beams and low ceiling pointers, which have
// the same type. Both point to objects with static storage, so they stay valid until the program
// ends. No row contains a token in braces, so the rows need no replacement step.
const PersonalRoomTexts kBedroom = {
    // general
    {
        "The best locations for an adult bedroom from the center of the home ",
        "are to the North, North-West and the West.  Good locations for ",
        "children, students and young adults are to the South-East and East.",
    },
    // direction, after the opening sentence
    {{
        // 1 North
        {
            "This location has a still, spiritual chi energy which is particularly good for "
            "those ",
            "who need deep rest and relaxation.  Young people may benefit from rasing the chi "
            "energy ",
            "of this room by adding warm colors such as red, pink and purple.",
        },
        // 2 South-West
        {
            "The chi energy of this location may be too stagnant for a restful bedroom, and the "
            "Soil Element energy of the South-West can leave the sleeper cautious and slow to "
            "start the day. ",
            "It suits an older person who values comfort and security better than a young "
            "couple. ",
            "Keep the room bright and uncluttered, and draw off the heavy Soil energy with a "
            "little Metal: white or grey linen and round brass or silver lamps. ",
            "Deep browns and ochres would only add to the stillness.",
        },
        // 3 East
        {
            "The Tree Element energy of this location is ideal for young people and for those "
            "starting a career, as it carries the rising energy of the sunrise. ",
            "It is too active for older adults who need deep rest. ",
            "Support it with soft greens, wooden furniture and a healthy plant, with a touch of "
            "blue from the Water Element that feeds the Tree. ",
            "Keep metal furniture and white or grey bedding to a minimum, as Metal Element "
            "energy cuts the Tree Element energy.",
        },
        // 4 South-East
        {
            "The Tree Element energy of this location supports creativity and learning, which "
            "makes it a good bedroom for a child or a student. ",
            "Its energy is gentler than that of the East and favors steady growth over sudden "
            "bursts of activity. ",
            "Decorate with greens and light blues, natural wood and fabrics with long vertical "
            "stripes, and give the room a desk or a bookshelf for study. ",
            "Avoid large metal pieces, which weaken the Tree Element and unsettle sleep.",
        },
        // 5 centre
        {
            "The center location is the most powerful location in a home.  The energy of the "
            "whole household passes through it, so a bedroom here is seldom private, and its "
            "heavy Soil Element energy can leave the sleeper weighed down by the cares of the "
            "family and slow to wake. ",
            "If you must sleep here, let a little Metal Element energy draw off the surplus Soil "
            "with white or cream linen and a round brass lamp, leave out ochre and heavy "
            "earthenware, and keep the bed away from the exact middle of the room. ",
            "The center of your home should be kept as empty and free of clutter as possible.",
        },
        // 6 North-West
        {
            "This location is associated with leadership and responsibility, and is therefore "
            "the traditional place for the bedroom of the heads of the household. ",
            "Its Metal Element energy gives a settled, mature atmosphere and helps older adults "
            "rest while keeping control of their affairs. ",
            "Support it with white, cream, grey or soft gold, round and oval shapes, and a "
            "ceramic lamp or pottery, as the Soil Element feeds Metal. ",
            "It suits children less well: they may grow too serious or try to take charge of "
            "the home.",
        },
        // 7 West
        {
            "This location is associated with romance and activity.  The Metal Element energy of "
            "the setting sun makes it a pleasant bedroom for a couple and encourages contentment "
            "and pleasure. ",
            "It can make its sleeper a little lazy, so it suits adults better than students. ",
            "Use soft whites, creams and pale greys with touches of gold, round shapes and fine "
            "fabrics, and a ceramic lamp from the Soil Element, which feeds Metal. ",
            "Keep reds and pinks to a few small accents, as Fire Element energy melts Metal.",
        },
        // 8 North-East
        {
            "The energy of this location is unbalanced, and quickly shifting.  Its sharp Soil "
            "Element energy can bring nightmares and restlessness, so it is a poor choice for "
            "any bedroom. ",
            "If you must sleep here, set the bed with a solid headboard against a wall, dress it "
            "in heavy, soft fabrics to slow the shifting chi, and let a brass or silver bedside "
            "lamp draw off the piercing Soil energy. ",
            "Keep the room tidy and make sure no sharp corner of furniture points at the bed.",
        },
        // 9 South
        {
            "The Fire Element energy of this location makes it a poor choice for a bedroom: its "
            "bright, passionate energy makes deep sleep difficult and can stir up quarrels "
            "between couples. ",
            "If this room must be a bedroom, let some Soil Element energy absorb the fire: beige "
            "or yellow linen, ceramic lamps and low, square furniture. ",
            "Avoid red, purple and strong lighting, and keep candles and electronics out of the "
            "room.",
        },
    }},
    // flooring
    {{
        // 1 carpet
        {
            kCarpetYin,
            kCarpetStagnation,
            "Adding shiny metal furniture or glass table-tops, touches of red or other bright "
            "colors may help ",
            "to keep the chi moving.",
        },
        // 2 wood (the family room's wood row too)
        {
            kWoodCozy,
            kWoodMoreYang,
        },
        // 3 stone
        {
            "Stone floors, such as polished marble may be too yang for a bedroom.  Their cold, "
            "hard surface hurries the chi along and can make the room feel unwelcoming at "
            "night. ",
            "Cover most of the floor with a large, soft rug and hang fabric curtains to bring "
            "back the yin quality that restful sleep needs.",
        },
        // 4 tile
        {
            kTileDepends,
            "energy dramatically, making it to yang for a bedroom.  Matt terracotta or unglazed "
            "tiles are calmer and closer to the Soil Element. ",
            "Whatever the tile, lay rugs around the bed and choose soft fabrics to make the room "
            "restful.",
        },
    }},
    &kBeams,
    &kLowCeiling,
    nullptr,
};

} // namespace roomtexts
