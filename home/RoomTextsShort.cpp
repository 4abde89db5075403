// The hall way, closet, gym and entrance advice, and the texts every analyser shares.

#include "RoomTexts.h"

namespace roomtexts
{

namespace
{

// Joins two pieces and repairs just one kind of seam: a sentence end followed directly by text.
// "life." and "A door" become "life. A door", while "the stove " and "and" are joined as they are.
// After a comma or a letter nothing is inserted, so a piece that breaks off in mid-sentence must
// bring its own space. Spaces already present are kept, even double ones.
void append(QString& out, QStringView next)
{
    // The two emptiness tests come first because front() and back() must not be called on an empty
    // string. They also keep an empty piece from leaving a stray space behind.
    if (!out.isEmpty() && !next.isEmpty() && !next.front().isSpace()) {
        const QChar last = out.back();
        if (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?'))
            out += QLatin1Char(' ');
    }
    out += next;
}

} // namespace

// Joins finished paragraphs with the same seam rule as Join uses for the parts of a row. An empty
// text adds nothing, so a caller can pass a paragraph that may be empty without testing it first.
// An empty list gives an empty string.
QString JoinTexts(std::initializer_list<QString> texts)
{
    QString out;
    for (const QString& text : texts)
        append(out, text);
    return out;
}

// Turns a row into one running text, part by part in row order. A row without text, such as the
// centre entry of kEntranceLocation, gives an empty string.
QString Join(const Row& row)
{
    QString out;
    // The parts are decoded as Latin-1, one byte to one character, so a UTF-8 character typed into
    // a literal would come out as two or more wrong ones. A null part decodes to an empty string
    // and adds nothing.
    for (const char* part : row)
        append(out, QString::fromLatin1(part));
    return out;
}

// Replaces the placeholders in one pass from left to right. Inserted names go straight to the
// output and are not scanned again, so a name that itself contains "{S}" stays as it is. A brace
// that starts none of the keys is copied like other text.
QString Fill(const char* text, const Names& names)
{
    const QString t = QLatin1StringView(text);
    // The table points at the caller's strings and copies none of them; it lives no longer than
    // this call, during which names stays valid. The closing brace belongs to each key, so no key
    // is the beginning of another and the order of the entries does not affect the result.
    const struct {
        QLatin1StringView key;
        const QString* name;
    } keys[] = {{QLatin1StringView("{S}"), &names.S},   {QLatin1StringView("{H}"), &names.H},
                {QLatin1StringView("{R}"), &names.R},   {QLatin1StringView("{D}"), &names.D},
                {QLatin1StringView("{BL}"), &names.BL}, {QLatin1StringView("{OB}"), &names.OB},
                {QLatin1StringView("{IL}"), &names.IL}, {QLatin1StringView("{DE}"), &names.DE}};
    QString out;
    qsizetype i = 0;
    // The loop has no step of its own: each pass moves i on, either by the length of a matched key
    // or by one character. A new branch must do the same, or the loop will not end.
    while (i < t.size()) {
        bool matched = false;
        if (t.at(i) == QLatin1Char('{')) {
            for (const auto& k : keys) {
                // The view compares in place without copying the rest of the text. Near the end it
                // may be shorter than the key, as with a final "{B"; startsWith is then false and
                // the brace is copied.
                if (QStringView(t).mid(i).startsWith(k.key)) {
                    out += *k.name;
                    // Skips the whole placeholder. In "to {BL} now" the brace is at index 3 and
                    // the key has 4 characters, so i becomes 7, the space before "now".
                    i += k.key.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched)
            out += t.at(i++);
    }
    return out;
}

// Index 0 is North and index 8 is South, in the order of the numbered direction rows, so a row
// marked 6 belongs to index 5 here. The centre has a sentence of its own at index 4. Reordering
// this array alone would put the wrong opening in front of the advice.
const std::array<const char*, 9> kDirectionOpening = {
    "The location of this room is to the North of the center of your home. ",
    "The location of this room is to the South-West of the center of your home. ",
    "The location of this room is to the East of the center of your home. ",
    "The location of this room is to the South-East of the center of your home. ",
    "The location of this room is in the center of your home. ",
    "The location of this room is to the North-West of the center of your home. ",
    "The location of this room is to the West of the center of your home. ",
    "The location of this room is to the North-East of the center of your home. ",
    "The location of this room is to the South of the center of your home. ",
};

// Four parts that make one paragraph. The last one ends in a full stop without a space; append
// supplies the space when more text follows.
const Row kSharedLowCeiling = {
    "A low ceiling will tend to concentrate energy and direct it downward. ",
    "This can cause unsettled energy in the room. To offset this, try to 'raise' the ceiling by  ",
    "boosting the Tree Element energy of the room. Do this with tall plants, curtains with "
    "vertical stripes ",
    "and light fixtures that project light upwards.",
};

// A complete sentence with its trailing space, so it can stand alone or be followed by
// kCarpetStagnation.
const char kCarpetYin[] =
    "Carpet will tend to increase the yin value of the room, making it cozier and more relaxed. ";
// Opens with "However" and speaks of "it", so it needs a sentence about the carpet before it.
const char kCarpetStagnation[] = "However, it may slow the chi in the room to the point of "
                                 "stagnation. ";
// Shares its first half with kWoodTree but ends on cosiness instead of the Tree Element; a row
// that used both would say the same thing twice.
const char kWoodCozy[] =
    "Wood floors will tend to increase the yin value of the room, making it cozier and more "
    "relaxed. ";
// Contrasts wood with carpet and starts with "However", so it has to follow a sentence about wood
// floors such as kWoodCozy.
const char kWoodMoreYang[] =
    "However, it is more yang than a carpeted room.  A few rugs will add warmth where you sit or "
    "rest, while the open boards keep the chi circulating freely.";
// Ends as a full sentence, so the kitchen's wood row can go straight on with "It is a good
// choice".
const char kWoodTree[] = "Wood floors will tend to increase the yin value of the room, bringing "
                         "more Tree Element energy in. ";
// Deliberately unfinished: the next part must begin with the noun that "yang" describes, as the
// kitchen's tile row does with "energy dramatically". The trailing space is needed because append
// adds none after a letter.
const char kTileDepends[] =
    "The effect of tile on the room depends on the type of tile.  Glazed or polished tiles are "
    "hard and shiny, reflect light and speed up the chi, raising the yang ";
// Has no trailing space, which does no harm: it ends in a full stop, so append separates it from
// what follows.
const char kCenterEmpty[] =
    "Ideally, the center of your home should be kept as empty and free of clutter as possible.";
// Has no full stop, so the part after it must continue or close the sentence; append adds spaces
// but no punctuation.
const char kNorthMeditation[] =
    "The Water Element energy of the North is best for solitary reflection and meditation ";

// ---- Hall way, closet, gym -------------------------------------------------------------------

const ShortRoomTexts kHallWay = {
    {
        "The location of hallways, in general, is not too critical.  However, if the hallway ",
        "is part of the entrance to the home, the location of the room and the entrance ",
        "will bring the type of energy from that location into the home.  ",
    },
    {{
        "A long hallway or entrance way will have a tendency to channel chi quickly through the "
        "house. ",
        "This is particularly bad if the hall runs from the front door to the back door.  This "
        "will cause ",
        "all of the energy entering the house to flow straight through and out the other side of "
        "the house. ",
        "If this is true for your hallway, place a screen between the front door and back doors "
        "to interrupt ",
        "the flow of chi and encourage it to circulate around the house.  ",
    }},
    true,
};

// The second member holds two rows here, where the hall way and the gym have one. The first row
// ends in "available." without a space and the second begins with "Be sure", so the two need the
// seam rule of append; plain concatenation would give "available.Be sure".
const ShortRoomTexts kCloset = {
    {
        "The location of closets or store rooms are not too critical, because you will not "
        "spend ",
        "too much of your time in these rooms.  Since the North-East is unfavorable for ",
        "most other types of rooms, it is a good place to locate storage space or closets. ",
    },
    {
        {
            "The greatest danger for closets and storage rooms is that the energy will tend to "
            "stagnate ",
            "here.  This is particularly true if there is any clutter.  Stack boxes in ",
            "uniform sizes, leaving space between one stack of boxes and the next.  Hang ",
            "all hangable clothes, and organize any shoes that are present.  Try to keep ",
            "the floor as clear as possible by using a hanging shoe tree if available.",
        },
        {
            "Be sure to clean and vacuum this room as often as you do your other rooms.  ",
            "And at least once a year, you should go through the items here and discard ",
            "any item that you do not need, or that you do not absolutely love. ",
        },
    },
    false,
};

// The general text ends in "workouts." without a space, so joining it to the advice "Keep workout
// equipment" also relies on append to separate the sentences.
const ShortRoomTexts kGym = {
    {
        "Gym equipment is often set up in rooms in the house with other functions, such as the "
        "bedroom.  ",
        "If you have a room set aside for gym equipment, the Center of the house is a good "
        "location ",
        "for this room.  The Center of the house has the most intense chi energy, and could help "
        "energize ",
        "your workouts.",
    },
    {{
        "Keep workout equipment orderly and clean.  Place dumbbells and weights in a rack if "
        "possible.  ",
    }},
    false,
};

// ---- Entrance --------------------------------------------------------------------------------

const std::array<Row, 8> kEntrancePersonal = {{
    // Success
    {
        "This entrance is located in your success direction.  An entrance located in this "
        "direction ",
        "will ensure great success in all of your business and personal endeavors.",
    },
    // Health
    {
        "This entrance is located in your good health direction.  An entrance located in this "
        "direction ",
        "will ensure vitality and good health for you.",
    },
    // Romance
    {
        "This entrance is located in your romance direction.  An entrance located in this "
        "direction ",
        "will bring romance into your home.  This can either be in the form of a new romance ",
        "or a rekindling of an existing romance.",
    },
    // Development
    {
        "This entrance is located in your personal and professional development direction.  An "
        "entrance ",
        "located in this direction ensures healthy growth and development in your life.",
    },
    // Bad Luck
    {
        "This entrance is located in your unlucky direction.  An entrance located in this "
        "direction ",
        "will bring minor bad luck into your home such as accidents, irritations and arguments.",
    },
    // Obstacle
    {
        "This entrance is located in your obstacle direction.  An entrance located in this "
        "direction ",
        "will bring a host of obstacles to business and personal development into your home.",
    },
    // Illness
    {
        "This entrance is located in your illness or killing direction.  An entrance located in "
        "this direction ",
        "will bring energy into your home that will drain your vitality and threaten your "
        "health.",
    },
    // Destruction
    {
        "This entrance is located in your destructive or total loss direction.  An entrance "
        "located in this direction ",
        "will have the most negative impact on you.  It may help bring about the failure of "
        "business or ",
        "personal relationships or even an untimely death.",
    },
}};

namespace
{
// Shared by the South-West, North-West and West rows, so a change of wording reaches all three. It
// must stay a part of its own, with a comma before it: the North-West part ahead of it ends in
// "life." without a space, and merged literals would read "life.A door".
constexpr const char kWestGroupDoor[] =
    "A door in a West Group color, black, dull red or grey, and polished metal fittings will help "
    "balance the chi here.";
} // namespace

// Uses the same nine positions as kDirectionOpening, but each filled row brings its own opening
// sentence about "this entrance", so putting the room's opening in front would state the location
// twice. The centre row is empty yet has to stay: without it North-West would move from index 5 to
// index 4, and the rows after it would move as well. Join turns the empty row into an empty
// string, which JoinTexts then passes over.
const std::array<Row, 9> kEntranceLocation = {{
    // 1 North
    {
        "The location of this entrance is to the North of the center of your home. ",
        "The energy of the North is associated with spirituality, contemplation and sex. ",
        "An entrance in this direction will give the home a still, cool, yin quality ",
        "and is too quiet for a comfortable home. Boost the chi with a bright red door and shiny "
        "brass fittings.",
    },
    // 2 South-West
    {
        "The location of this entrance is to the South-West of the center of your home. ",
        "The chi energy of this location is slow and sometimes stagnant or unstable.  ",
        kWestGroupDoor,
    },
    // 3 East
    {
        "The location of this entrance is to the East of the center of your home. ",
        "The Tree Element energy of this location is active and focused and is good for young "
        "people who ",
        "are starting a career or family. Support the Tree Element energy with a door in an East "
        "Group color ",
        "of light green or a cream color. Wood fittings would be better than metal fittings, as "
        "Metal Element ",
        "energy destroys the Tree Element energy.",
    },
    // 4 South-East
    {
        "The location of this entrance is to the South-East of the center of your home. ",
        "The Tree Element energy of this location is calm and creative and is good for young "
        "people who ",
        "are growing and attending school. Support the Tree Element energy with a door in an East "
        "Group color ",
        "of dark green, blue, or a cream color. Wood fittings would be better than metal "
        "fittings, as Metal Element ",
        "energy destroys the Tree Element energy.",
    },
    // 5 the centre: no location paragraph
    {},
    // 6 North-West
    {
        "The location of this entrance is to the North-West of the center of your home. ",
        "This location is associated with leadership and responsibility, and will bring order "
        "and control into your life.",
        kWestGroupDoor,
    },
    // 7 West
    {
        "The location of this entrance is to the West of the center of your home. ",
        "An entrance in this location will invite financial gain, romance and joy into the home ",
        "but it can also lead to a lack of motivation. ",
        kWestGroupDoor,
    },
    // 8 North-East
    {
        "The location of this entrance is to the North-East of the center of your home. ",
        "The energy of this location is sometimes harsh and piercing. An entrance here will "
        "bring this unstable quickly ",
        "changing energy into the house. ",
        "A Bright white door will help to deflect this energy away from the home. You may also "
        "want to hang a pa kua mirror ",
        "outside and above the door pointing North-East.",
    },
    // 9 South
    {
        "The location of this entrance is to the South of the center of your home. ",
        "The Fire Element energy of this location makes it lively location good for gaining "
        "notoriety. ",
        "However, it may be a little too active for a happy home, leading to disharmony in the "
        "family. ",
        "A door in an East Group color of green or blue, or a in the South's color of purple will "
        "be best ",
        "here. Wood fittings would be better than metal fittings, as Metal Element ",
        "energy is destroyed by the Fire Element energy of the South.",
    },
}};

// Names no direction, so the text fits an entrance in whichever sector it lies. It has four parts,
// each made of merged literals and each ending in a space; the first three break off in
// mid-sentence and depend on that space.
const Row kEntranceBackDoor = {
    "An entrance way that leads directly towards the backdoor or into a bathroom can cause all of "
    "the energy that ",
    "enters the home to be immediately drained away. If this is true for your entrance way, "
    "place ",
    "a screen between the front door and backdoor or bathroom to interrupt the flow of chi and to "
    "make it ",
    "circulate around the house. ",
};

} // namespace roomtexts
