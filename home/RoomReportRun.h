#pragma once
// What one room report run reads once and the analysers share: the saved rooms and the chart
// colours of the directions. The rooms are looked up by id through an index of the rows built at
// the first room asked for, so a report of a whole home reads each row once and never walks the
// file per room. The whole-home report looks its rooms up in the home's own copy of Rooms.xml
// (the rows its loop walks) when that copy is as current as the file; otherwise, and for the
// one-room report, the run reads Rooms.xml once itself.

#include "home/RoomTexts.h"
#include "home/cRoom.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>

class QFont;
class VSPrinter;
class cXMLHandler;

namespace roomreport
{

// The saved facts of one room that the analysers read.
struct RoomFacts {
    qint32 RoomID = 0;
    qint32 ROOMTYPEID = 0;
    qint32 FLOORTYPEID = 0;
    qint32 RelativeDirection = 0;
    bool HasEntrance = false;
    bool HASEXPOSEDBEAMS = false;
    bool HASLOWCEILING = false;
};

class Run
{
public:
    // A run that reads Rooms.xml itself, at the first room asked for.
    Run();
    // A run over the rows of `rooms` when it is given (a copy the caller keeps unchanged for the
    // run's lifetime), else as Run().
    explicit Run(cXMLHandler* rooms);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The saved row of the room: the first row whose ROOMID text is the id's decimal text, read
    // by the rules of cRoom::GetRoom. nullopt when there is no such row, when the rooms file
    // cannot be read (no box), or when the row is unreadable (after the "cRoom.Get Room" box).
    std::optional<RoomFacts> room(qint32 roomId);
    // The height of one line of plain text in the font, laid out once per run.
    double oneLineHeight(const QFont& font, double width, double tabStop);
    // GetDirectionColor(direction, shade), asked of the colour file once per run.
    qint32 directionColor(qint32 direction, qint32 shade);

private:
    void open();

    cXMLHandler* m_given = nullptr;
    std::unique_ptr<cRoom> m_own; // the run's own copy, when no copy was given
    cXMLHandler* m_rows = nullptr;
    bool m_opened = false;
    // The first row of each ROOMID text, in document order; the keys point into the document.
    std::unordered_map<std::string_view, pugi::xml_node> m_byId;
    bool m_indexed = false;
    std::array<std::array<std::optional<qint32>, 4>, 10> m_colors{};
    std::unordered_map<QString, double> m_lineHeights; // by font, width and tab stop
};

// The analysers over a shared run. The dispatch by room type: 1, 2 bedroom; 3, 11 bathroom;
// 4, 12 family room; 5 dining room; 6 kitchen; 7 home office; 8, 9 hall way; 10 closet; 13 gym.
// Any other type writes nothing.
void AnalyzeRoomOfType(Run& run, qint32 RoomTypeID, qint32 RoomID, VSPrinter& vp);
void drawChart(Run& run, VSPrinter& vp, qint32 X, qint32 Y, qint32 direction);
// The entrance paragraphs of a room holding an entrance of the home, at the current position:
// the personal paragraph (empty when the room lies in none of the person's directions, or the
// person has none), the location paragraph (none for the centre) and the back-door paragraph.
void AnalyzeEntranceWay(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeHallWay(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeCloset(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeGym(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeBedroom(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeFamilyRoom(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeBathroom(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeDiningRoom(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeKitchen(Run& run, qint32 RoomID, VSPrinter& vp);
void AnalyzeHomeOffice(Run& run, qint32 RoomID, VSPrinter& vp);

// Whether the current person's directions are worked out: all eight ids are direction numbers
// and all eight names are given. A person without them (none chosen, or a new profile being
// entered) gets no personal sentences: no direction lists, no beneficial test, no personal
// entrance or bathroom text.
bool personHasDirections();
// The first of the current person's directions, in the order Success, Health, Romance,
// Development, Bad Luck, Obstacle, Illness, Destruction (only the first `count` of them), whose
// number equals the sector: 0 to 7, or -1 for none. A person without directions has none.
int firstPersonalDirection(qint32 sector, int count = 8);
// The names of the current person's eight directions ("" each without a person).
roomtexts::Names personNames();

// The page positions every analyser uses.
inline constexpr qint32 kChartX = 3500;
inline constexpr qint32 kChartY = 3500;
inline constexpr double kGeneralTop = 2500;
inline constexpr double kBodyTop = 5800;
// The top of the chart's "S", the highest item of the frame, and the room kept between it and the
// page header above.
inline constexpr double kFrameTop = kChartY - 1900;
inline constexpr double kHeaderGap = 130;

// Frame steps 2 and 3 shared by every analyser: the chart, the general paragraph beside it, then
// the position of the body below both. All three move down together when the page header needs
// more lines than the band above the top margin holds.
void writeChartAndGeneral(Run& run, VSPrinter& vp, const RoomFacts& room, const QString& general);
// Whether the room's sector (0 to 9) and flooring (0 to 4) are ids the tables know; 0 is a room
// never classified or given no flooring.
bool withinTables(const RoomFacts& room);

} // namespace roomreport
