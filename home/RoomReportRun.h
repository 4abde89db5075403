#pragma once
// What one room report run reads once and the analysers share: the saved rooms (Rooms.xml,
// loaded at the first room asked for) and the chart colours of the directions. A report of a
// whole home thus reads Rooms.xml once instead of once per room; the output is the same.

#include "home/RoomTexts.h"
#include "home/cRoom.h"

#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>

class VSPrinter;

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
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The saved row of the room; nullopt when it is not in Rooms.xml, when that file cannot be
    // read (no box), or when the row is unreadable (after the error report of cRoom::GetRoom).
    std::optional<RoomFacts> room(qint32 roomId);
    // GetDirectionColor(direction, shade), asked of the colour file once per run.
    qint32 directionColor(qint32 direction, qint32 shade);

private:
    std::unique_ptr<cRoom> m_rooms;
    bool m_roomsReadable = false;
    std::array<std::array<std::optional<qint32>, 4>, 10> m_colors{};
};

// The analysers over a shared run; the public procedures of RoomAnalysis.h each make their own.
void drawChart(Run& run, VSPrinter& vp, qint32 X, qint32 Y, qint32 direction);
void analyzeType(Run& run, qint32 roomTypeId, qint32 roomId, VSPrinter& vp);
void entranceWay(Run& run, qint32 roomId, VSPrinter& vp);
void hallWay(Run& run, qint32 roomId, VSPrinter& vp);
void closet(Run& run, qint32 roomId, VSPrinter& vp);
void gym(Run& run, qint32 roomId, VSPrinter& vp);
void bedroom(Run& run, qint32 roomId, VSPrinter& vp);
void familyRoom(Run& run, qint32 roomId, VSPrinter& vp);
void bathroom(Run& run, qint32 roomId, VSPrinter& vp);
void diningRoom(Run& run, qint32 roomId, VSPrinter& vp);
void kitchen(Run& run, qint32 roomId, VSPrinter& vp);
void homeOffice(Run& run, qint32 roomId, VSPrinter& vp);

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
