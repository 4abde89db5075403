#pragma once
// The fixed advice of the room report, kept as tables so that a reader finds "the bedroom,
// carpet" text in one place. A row is a list of fragments joined as they stand; fragments shared
// by several rows are named constants of the table files.
//
// Where the rows live: RoomTextsShort.cpp (hall way, closet, gym, entrance, the direction
// openings shared by every analyser, the shared low-ceiling text) and one file per analyser with
// personal advice (RoomTextsBedroom.cpp, RoomTextsFamilyRoom.cpp, RoomTextsBathroom.cpp,
// RoomTextsDiningRoom.cpp, RoomTextsKitchen.cpp, RoomTextsHomeOffice.cpp).

#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

namespace roomtexts
{

using Row = std::vector<const char*>;

// Texts joined into one paragraph as they stand, but where one text ends a sentence (".", "!",
// "?") and the next begins without a blank, one blank is put between them, so two sentences
// never run together ("...into your life. A door...").
QString JoinTexts(std::initializer_list<QString> texts);
// The fragments of a row joined by the same rule (Latin-1: every text is plain ASCII).
QString Join(const Row& row);

// A text with the person's direction names put in: "{S}", "{H}", "{R}", "{D}" for Success,
// Health, Romance and Development, "{BL}", "{OB}", "{IL}", "{DE}" for Bad Luck, Obstacle,
// Illness and Destruction. The text is read once from left to right, so a name that itself holds
// braces is written as it stands.
struct Names {
    QString S, H, R, D, BL, OB, IL, DE;
};
QString Fill(const char* text, const Names& names);

// The first sentence of every direction row of the six analysers with personal advice, by
// direction number 1 to 9.
extern const std::array<const char*, 9> kDirectionOpening;

// The low-ceiling paragraph of the family room, bathroom, dining room and home office.
extern const Row kSharedLowCeiling;

// Fragments that rows of several analysers share (defined in RoomTextsShort.cpp). They are
// arrays, so the tables of the other files may take their addresses during start-up.
extern const char kCarpetYin[];        // the first text of the bedroom and family room carpet rows
extern const char kCarpetStagnation[]; // their second text
extern const char kWoodCozy[];         // the first text of the bedroom and family room wood rows
extern const char kWoodMoreYang[];     // their second text
extern const char kWoodTree[];         // the first text of the other wood rows
extern const char kTileDepends[];      // the first text of every tile row
extern const char kCenterEmpty[];      // the last text of most centre rows
extern const char kNorthMeditation[];  // the dining room's and home office's North rows

// ---- Hall way, closet, gym -------------------------------------------------------------------

struct ShortRoomTexts {
    Row general;                // beside the chart
    std::vector<Row> body;      // below the chart, one paragraph each
    bool entranceFirst = false; // the entrance paragraphs come before the body, not after it
};
extern const ShortRoomTexts kHallWay;
extern const ShortRoomTexts kCloset;
extern const ShortRoomTexts kGym;

// ---- Entrance --------------------------------------------------------------------------------

// The personal paragraph by the first personal direction the entrance lies in, in the order
// Success, Health, Romance, Development, Bad Luck, Obstacle, Illness, Destruction.
extern const std::array<Row, 8> kEntrancePersonal;
// The location paragraph by direction number 1 to 9; the centre's row is empty (none written).
extern const std::array<Row, 9> kEntranceLocation;
extern const Row kEntranceBackDoor;

// ---- The six analysers with personal advice --------------------------------------------------

struct PersonalRoomTexts {
    Row general;
    // The text of each direction row after its opening sentence, by direction number 1 to 9.
    std::array<Row, 9> direction;
    // By flooring 1 carpet, 2 wood, 3 stone, 4 tile.
    std::array<Row, 4> flooring;
    const Row* beams = nullptr;      // null: the analyser writes no beams paragraph
    const Row* lowCeiling = nullptr; // null: no low-ceiling paragraph
    const Row* always =
        nullptr; // after the entrance whatever the flags (the kitchen's stove and sink)
};
extern const PersonalRoomTexts kBedroom;
extern const PersonalRoomTexts kFamilyRoom;
extern const PersonalRoomTexts kBathroom;
extern const PersonalRoomTexts kDiningRoom;
extern const PersonalRoomTexts kKitchen;
extern const PersonalRoomTexts kHomeOffice;

// The personal paragraphs, with the names put in by Fill.
extern const char* const kBeneficialList; // "Your most beneficial directions are ..."
extern const char* const kBedroomBeneficial;
extern const char* const kBedroomNotBeneficial;
extern const char* const kFamilyRoomBeneficial;
extern const char* const kFamilyRoomNotBeneficial;
extern const char* const kDiningRoomAdvice;
extern const char* const kHomeOfficeAdvice;
extern const Row kBathroomDrain;
// By the first of Success, Health, Romance, Development that the bathroom lies in.
extern const std::array<Row, 4> kBathroomPersonal;
extern const Row kBathroomMinimize;

} // namespace roomtexts
