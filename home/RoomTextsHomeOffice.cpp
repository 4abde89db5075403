// The home office advice.

#include "RoomTexts.h"

namespace roomtexts
{

// Only two of the four beneficial directions appear here, each tied to its label: {S} to Success
// and {D} to Development. Swapping the tokens would still compile but put the wrong direction
// under each label. With North put in for {S} and East for {D}, it ends "your Success Direction -
// North, or your Development Direction - East. ". Because it names its own directions, it does not
// need a list in front of it as kDiningRoomAdvice does. It also closes with a space, so another
// sentence can follow directly, which is not so for the dining room text.
const char* const kHomeOfficeAdvice =
    "Try to arrange the your desk so that your chair faces either your Success Direction - {S}, "
    "or your Development Direction - {D}. ";

namespace
{

// Five pieces that make three sentences when joined. The first stops at "the room, " and the
// second completes it with "which can bring headaches"; the fourth likewise runs on into the fifth
// at "and place an uplight". Showing a piece alone or on its own line would therefore leave broken
// sentences. The uplight answers the beam directly, since its light rises against energy said to
// press down. The warning covers both desk and chair, because either one under a beam puts the
// worker there.
const Row kBeams = {
    "Exposed beams in a home office may cause problems.  Beams send cutting energy down into "
    "the room, ",
    "which can bring headaches, a feeling of pressure and poor concentration. ",
    "Never place your desk or chair directly beneath a beam, or your work will weigh you "
    "down. ",
    "If you cannot avoid it, soften the beam by painting it the color of the ceiling or "
    "draping it with fabric, ",
    "and place an uplight beneath it to lift the energy. ",
};

// The East and South-East rows end with this.
constexpr const char kVerticalStripes[] = "of long vertical stripes.";

} // namespace

// Rows 3 and 4 both finish with kVerticalStripes, so the piece before it has to end in a noun and
// a space: "curtains or pictures " and "artwork or wallpaper " each lead into "of long vertical
// stripes." Rewording that ending changes both rows. Rows 2 and 8 draw off Soil with metal
// objects, and row 1 turns Water into growth through plants and wood. The general text has only
// two pieces and names North-West, East, South-East and South, which rows 6, 3, 4 and 9 support.
// Beams come first among the closing pointers, then the low ceiling, which is shared with the
// dining and family rooms.
const PersonalRoomTexts kHomeOffice = {
    // general
    {
        "The best locations for a home office from the center of the home ",
        "are to the North-West, East, South-East or South. ",
    },
    // direction, after the opening sentence
    {{
        // 1 North
        {
            kNorthMeditation,
            "and is not an ideal location for a home office.  It may suit writing, research or "
            "quiet planning, but it does little to drive a business forward. ",
            "Plants and a wooden desk bring in the Tree Element, which turns the still Water "
            "energy into growth, and bright lighting will keep you alert.",
        },
        // 2 South-West
        {
            "The chi energy of this location is too stagnant for a productive office, and you "
            "may find it hard to start new projects or meet deadlines here. ",
            "Lift it with bright lighting and metal desk accessories, which draw off the heavy "
            "Soil energy, and keep the walls light rather than brown or ochre. ",
            "File your papers and keep the desk clear.",
        },
        // 3 East
        {
            "The Tree Element energy of this location is active and good for starting a new "
            "business or a new career, and it supports ambition and quick decisions. ",
            "Place healthy plants near the desk, choose wooden furniture, and hang curtains or "
            "pictures ",
            kVerticalStripes,
        },
        // 4 South-East
        {
            "The Tree Element energy of this location is creative and good for the steady "
            "growth of wealth and for work that needs imagination, such as writing or design. ",
            "Strengthen it with greens and blues, a small water feature that feeds the Tree, and "
            "artwork or wallpaper ",
            kVerticalStripes,
        },
        // 5 centre
        {
            "The center location is the most powerful location in a home and may be too "
            "distracting for focused work, as the activity of the whole household flows around "
            "it. ",
            "Try to keep the center of the room free from any furniture.  Set the desk against a "
            "solid wall and use earth colors and square shapes to steady the Soil energy.",
        },
        // 6 North-West
        {
            "This location supports wisdom and responsibility and is a good location for "
            "running a business, planning and making important decisions. ",
            "Its Metal Element energy favors organization and authority. ",
            "Support it with white, grey or gold, metal desk lamps and round shapes, and a few "
            "ceramic pieces from the Soil Element to feed the Metal.",
        },
        // 7 West
        {
            "The energy of the West supports finance, but it also supports pleasure and "
            "relaxation, which can make it hard to keep your mind on work. ",
            "It suits an office for bookkeeping and money matters better than one for long "
            "hours of hard work. ",
            "Keep the desk tidy, strengthen the Metal with metal filing cabinets and round "
            "shapes, and do not make the room too cozy.",
        },
        // 8 North-East
        {
            "The energy of this location is unstable and unpredictable and is a poor location "
            "for a home office, though its sharp energy can help with short bursts of study. ",
            "Sit with a solid wall behind you, keep your files in closed metal cabinets, and let "
            "a brass desk lamp draw off the restless Soil energy. ",
            "Take regular breaks, as long hours here tire the mind.",
        },
        // 9 South
        {
            "The Fire Element energy of this location will help attract recognition and fame, "
            "and it suits work in the public eye, sales or the arts. ",
            "Support it with a touch of red or purple, good lighting and green plants, since "
            "Tree feeds Fire. ",
            "Too much red will overheat the room and lead to stress, so use it sparingly.",
        },
    }},
    // flooring
    {{
        // 1 carpet
        {
            "Carpet or rugs will slow the flow of chi in an office, which can help you "
            "concentrate but may also make you sluggish. ",
            "Choose a low pile in a lively color, or a hard floor with a rug under the desk, and "
            "keep the floor free of piles of paper.",
        },
        // 2 wood
        {
            kWoodTree,
            "It is a good choice for a home office, as the Tree Element energy supports growth "
            "and new ideas. ",
            "A mat beneath the desk chair will protect the boards and add a little calm.",
        },
        // 3 stone
        {
            "Stone floors, such as polished marble, may cause the chi to be too active for good "
            "concentration.  A rug under the desk, fabric curtains and a few plants will slow "
            "the energy enough to let you focus.",
        },
        // 4 tile
        {
            kTileDepends,
            "energy dramatically, which may be too intense for a home office.  A large rug and "
            "wooden furniture will calm the room and help you concentrate for longer.",
        },
    }},
    &kBeams,
    &kSharedLowCeiling,
    nullptr,
};

} // namespace roomtexts
