// The six analysers with personal advice. They share one body: the personal paragraph, the
// sector, the flooring, the entrance, then beams, low ceiling and the kitchen's stove and sink;
// they differ in their texts (RoomTexts*.cpp) and in how the personal paragraph is made. A person
// without worked-out directions gets no personal sentences: the paragraph keeps only what it
// says without them (the bathroom's drain and minimizing advice), or is left out.

#include "RoomReportRun.h"
#include "RoomTexts.h"
#include "foundation/Global.h"
#include "platform/report/VSPrinter.h"

#include <functional>
#include <optional>

namespace roomreport
{

namespace
{

using namespace roomtexts;

// The personal paragraph of a room, or nullopt for an analyser that writes none.
using PersonalParagraph = std::function<std::optional<QString>(const RoomFacts&)>;

bool beneficial(const RoomFacts& room)
{
    return firstPersonalDirection(room.RelativeDirection, 4) >= 0;
}

void personalRoom(Run& run, const QString& label, const PersonalRoomTexts& texts,
                  const PersonalParagraph& personal, qint32 roomId, VSPrinter& vp)
{
    GuardedVoid(label, [&] {
        const std::optional<RoomFacts> room = run.room(roomId);
        if (!room || !withinTables(*room))
            return;
        writeChartAndGeneral(run, vp, *room, Join(texts.general));
        if (const std::optional<QString> paragraph = personal(*room))
            vp.Write(*paragraph);
        const qint32 d = room->RelativeDirection;
        vp.Write(d >= 1 && d <= 9
                     ? JoinTexts({QString::fromLatin1(kDirectionOpening[size_t(d - 1)]),
                                  Join(texts.direction[size_t(d - 1)])})
                     : QString());
        const qint32 f = room->FLOORTYPEID;
        vp.Write(f >= 1 && f <= 4 ? Join(texts.flooring[size_t(f - 1)]) : QString());
        if (room->HasEntrance)
            AnalyzeEntranceWay(run, roomId, vp);
        if (room->HASEXPOSEDBEAMS && texts.beams)
            vp.Write(Join(*texts.beams));
        if (room->HASLOWCEILING && texts.lowCeiling)
            vp.Write(Join(*texts.lowCeiling));
        if (texts.always)
            vp.Write(Join(*texts.always));
    });
}

} // namespace

namespace
{

// The direction list and the text after it, or nothing for a person without directions.
std::optional<QString> listAnd(const char* advice)
{
    if (!personHasDirections())
        return std::nullopt;
    const Names names = personNames();
    return JoinTexts({Fill(kBeneficialList, names), Fill(advice, names)});
}

} // namespace

void AnalyzeBedroom(Run& run, qint32 roomId, VSPrinter& vp)
{
    personalRoom(
        run, QStringLiteral("modRooms.Analyze Bedroom"), kBedroom,
        [](const RoomFacts& room) {
            return listAnd(beneficial(room) ? kBedroomBeneficial : kBedroomNotBeneficial);
        },
        roomId, vp);
}

void AnalyzeFamilyRoom(Run& run, qint32 roomId, VSPrinter& vp)
{
    personalRoom(
        run, QStringLiteral("modRooms.Analyze Family Room"), kFamilyRoom,
        [](const RoomFacts& room) {
            return listAnd(beneficial(room) ? kFamilyRoomBeneficial : kFamilyRoomNotBeneficial);
        },
        roomId, vp);
}

void AnalyzeBathroom(Run& run, qint32 roomId, VSPrinter& vp)
{
    personalRoom(
        run, QStringLiteral("modRooms.Analyze Bathroom"), kBathroom,
        [](const RoomFacts& room) -> std::optional<QString> {
            const int first = firstPersonalDirection(room.RelativeDirection, 4);
            return JoinTexts({Join(kBathroomDrain),
                              first >= 0 ? Join(kBathroomPersonal[size_t(first)]) : QString(),
                              Join(kBathroomMinimize)});
        },
        roomId, vp);
}

void AnalyzeDiningRoom(Run& run, qint32 roomId, VSPrinter& vp)
{
    personalRoom(
        run, QStringLiteral("modRooms.Analyze Dining Room"), kDiningRoom,
        [](const RoomFacts&) { return listAnd(kDiningRoomAdvice); }, roomId, vp);
}

void AnalyzeKitchen(Run& run, qint32 roomId, VSPrinter& vp)
{
    personalRoom(
        run, QStringLiteral("modRooms.Analyze Kitchen"), kKitchen,
        [](const RoomFacts&) -> std::optional<QString> { return std::nullopt; }, roomId, vp);
}

void AnalyzeHomeOffice(Run& run, qint32 roomId, VSPrinter& vp)
{
    personalRoom(
        run, QStringLiteral("modRooms.Analyze Home Office"), kHomeOffice,
        [](const RoomFacts&) { return listAnd(kHomeOfficeAdvice); }, roomId, vp);
}

} // namespace roomreport
