// The room report's entry points, the dispatch by room type, the chart, the short analysers and
// the entrance analyser. The analysers with personal advice are in RoomAnalysisPersonal.cpp.

#include "RoomAnalysis.h"

#include "RoomReportRun.h"
#include "RoomTexts.h"
#include "cLocation.h"
#include "cRoom.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/modRooms.h"
#include "platform/Paths.h"
#include "platform/report/ReportText.h"
#include "platform/report/VSPrinter.h"
#include "profile/FengShui.h"
#include "profile/ReportCompass.h"
#include "profile/cPersonalDirection.h"
#include "profile/cProfile.h"

#include <QFileInfo>
#include <algorithm>

namespace roomreport
{

namespace
{

constexpr qint32 kWhite = 0xFFFFFF;

// Ends the document on every path out of an entry point once it was started, so the preview
// never holds a half-open document, also when a step in between failed.
class DocumentCloser
{
public:
    explicit DocumentCloser(VSPrinter& vp) : m_vp(vp) {}
    ~DocumentCloser()
    {
        IgnoreErrors([&] { m_vp.EndDoc(); });
    }
    DocumentCloser(const DocumentCloser&) = delete;
    DocumentCloser& operator=(const DocumentCloser&) = delete;

private:
    VSPrinter& m_vp;
};

void write(VSPrinter& vp, const roomtexts::Row& row)
{
    vp.Write(roomtexts::Join(row));
}

void shortRoom(Run& run, const QString& label, const roomtexts::ShortRoomTexts& texts,
               qint32 roomId, VSPrinter& vp)
{
    GuardedVoid(label, [&] {
        const std::optional<RoomFacts> room = run.room(roomId);
        if (!room || !withinTables(*room))
            return;
        writeChartAndGeneral(run, vp, *room, roomtexts::Join(texts.general));
        if (room->HasEntrance && texts.entranceFirst)
            entranceWay(run, roomId, vp);
        for (const roomtexts::Row& paragraph : texts.body)
            write(vp, paragraph);
        if (room->HasEntrance && !texts.entranceFirst)
            entranceWay(run, roomId, vp);
    });
}

} // namespace

int firstPersonalDirection(qint32 sector, int count)
{
    const cPersonalDirection* pd =
        CurrentProfile ? CurrentProfile->oPersonalDirection.get() : nullptr;
    if (!pd)
        return -1;
    const qint32 ids[] = {pd->SUCCESSDIRECTIONID, pd->HEALTHDIRECTIONID,
                          pd->ROMANCEDIRECTIONID, pd->DEVELOPMENTDIRECTIONID,
                          pd->BADLUCKDIRECTIONID, pd->OBSTACLEDIRECTIONID,
                          pd->ILLNESSDIRECTIONID, pd->DESTRUCTIONDIRECTIONID};
    for (int i = 0; i < std::min(count, 8); ++i)
        if (ids[i] == sector)
            return i;
    return -1;
}

roomtexts::Names personNames()
{
    const cPersonalDirection* pd =
        CurrentProfile ? CurrentProfile->oPersonalDirection.get() : nullptr;
    if (!pd)
        return {};
    return {pd->SUCCESSDIRECTION,     pd->HEALTHDIRECTION,     pd->ROMANCEDIRECTION,
            pd->DEVELOPMENTDIRECTION, pd->BADLUCKDIRECTION,    pd->OBSTACLEDIRECTION,
            pd->ILLNESSDIRECTION,     pd->DESTRUCTIONDIRECTION};
}

Run::Run() = default;
Run::~Run() = default;

std::optional<RoomFacts> Run::room(qint32 roomId)
{
    if (!m_rooms) {
        m_rooms = std::make_unique<cRoom>();
        // A rooms file that cannot be read holds no saved rooms: the pages keep their headers.
        // Its failure was told where it happened (the failed save of the room editor), so
        // the report adds no box of its own for every room.
        const QFileInfo file(platform::dataFolder() + QStringLiteral("Rooms.xml"));
        m_roomsReadable = file.isFile() && file.isReadable();
        if (m_roomsReadable)
            m_rooms->LoadRooms();
    }
    if (!m_roomsReadable || !m_rooms->GetRoom(roomId))
        return std::nullopt;
    const cRoom& r = *m_rooms;
    return RoomFacts{r.RoomID,      r.ROOMTYPEID,      r.FLOORTYPEID,  r.RelativeDirection,
                     r.HasEntrance, r.HASEXPOSEDBEAMS, r.HASLOWCEILING};
}

qint32 Run::directionColor(qint32 direction, qint32 shade)
{
    if (direction < 0 || direction >= qint32(m_colors.size()) || shade < 0 ||
        shade >= qint32(m_colors[0].size()))
        return GetDirectionColor(direction, shade);
    std::optional<qint32>& cached = m_colors[size_t(direction)][size_t(shade)];
    if (!cached)
        cached = GetDirectionColor(direction, shade);
    return *cached;
}

bool withinTables(const RoomFacts& room)
{
    return room.RelativeDirection >= 0 && room.RelativeDirection <= 9 && room.FLOORTYPEID >= 0 &&
           room.FLOORTYPEID <= 4;
}

namespace
{

double frameShift(const VSPrinter& vp)
{
    const QString header = vp.Header();
    if (header.isEmpty())
        return 0;
    // The header as the page will lay it out: centred between the margins, in the band above
    // the top margin, or from the band's top down when it needs more lines than the band holds.
    report::TextStyle style;
    style.fontName = vp.HdrFontName();
    style.fontSize = vp.HdrFontSize();
    style.bold = vp.HdrFontBold();
    style.italic = vp.HdrFontItalic();
    style.underline = vp.HdrFontUnderline();
    style.strikethru = vp.HdrFontStrikethru();
    const double width = vp.PageWidth() - vp.MarginLeft() - vp.MarginRight();
    double height = 0;
    for (const report::TextLine& line :
         report::layoutLines(header, report::makeFont(style), width, width, vp.IndentTab()))
        height += line.height;
    const double band = vp.MarginTop() - vp.MarginHeader();
    const double bottom = vp.MarginHeader() + (band > height ? (band + height) / 2 : height);
    return std::max(0.0, bottom + kHeaderGap - kFrameTop);
}

} // namespace

void writeChartAndGeneral(Run& run, VSPrinter& vp, const RoomFacts& room, const QString& general)
{
    // A room name long enough to need more lines than the header band holds moves the frame
    // down by what it takes, so the header never prints over the chart's "S".
    const double shift = frameShift(vp);
    drawChart(run, vp, kChartX, qint32(kChartY + shift), room.RelativeDirection);
    vp.setCurrentY(kGeneralTop + shift);
    const int page = vp.PageCount();
    PrintIndentedParagraph(vp, general, 0);
    // The body starts below the chart, or below the general paragraph when that runs past the
    // body's line, so the two never print over each other.
    if (vp.PageCount() == page)
        vp.setCurrentY(std::max(kBodyTop + shift, vp.CurrentY()));
}

void drawChart(Run& run, VSPrinter& vp, qint32 X, qint32 Y, qint32 direction)
{
    GuardedVoid(QStringLiteral("modRooms.Draw VP Chart"), [&] {
        const struct {
            const char* letter;
            double dx, dy;
        } letters[] = {{"S", -50, -1900}, {"N", -50, 1750}, {"E", -1900, -50}, {"W", 1750, -50}};
        for (const auto& l : letters) {
            vp.setCurrentY(Y + l.dy);
            vp.setCurrentX(X + l.dx);
            vp.Write(QLatin1StringView(l.letter));
        }
        vp.setBrushStyle(0);
        for (qint32 d = 1; d <= 9; ++d) {
            const bool own = d == direction;
            vp.setBrushColor(run.directionColor(d, own ? 2 : 3));
            if (d != 5)
                DrawCompassWedge(vp, X, Y, own ? 1600 : 1440, d);
        }
    });
}

void analyzeType(Run& run, qint32 roomTypeId, qint32 roomId, VSPrinter& vp)
{
    switch (roomTypeId) {
    case 1:
    case 2:
        bedroom(run, roomId, vp);
        break;
    case 3:
    case 11:
        bathroom(run, roomId, vp);
        break;
    case 4:
    case 12:
        familyRoom(run, roomId, vp);
        break;
    case 5:
        diningRoom(run, roomId, vp);
        break;
    case 6:
        kitchen(run, roomId, vp);
        break;
    case 7:
        homeOffice(run, roomId, vp);
        break;
    case 8:
    case 9:
        hallWay(run, roomId, vp);
        break;
    case 10:
        closet(run, roomId, vp);
        break;
    case 13:
        gym(run, roomId, vp);
        break;
    default:
        break; // a type the analysers do not know: the page keeps only its header
    }
}

void entranceWay(Run& run, qint32 roomId, VSPrinter& vp)
{
    GuardedVoid(QStringLiteral("modRooms.Analyze Entrance Way"), [&] {
        const std::optional<RoomFacts> room = run.room(roomId);
        if (!room)
            return;
        const int personal = firstPersonalDirection(room->RelativeDirection);
        vp.Write(personal < 0 ? QString()
                              : roomtexts::Join(roomtexts::kEntrancePersonal[size_t(personal)]));
        const qint32 d = room->RelativeDirection;
        if (d >= 1 && d <= 9 && d != 5)
            write(vp, roomtexts::kEntranceLocation[size_t(d - 1)]);
        write(vp, roomtexts::kEntranceBackDoor);
    });
}

void hallWay(Run& run, qint32 roomId, VSPrinter& vp)
{
    shortRoom(run, QStringLiteral("modRooms.Analyze Hall Way"), roomtexts::kHallWay, roomId, vp);
}

void closet(Run& run, qint32 roomId, VSPrinter& vp)
{
    shortRoom(run, QStringLiteral("modRooms.Analyze Closet"), roomtexts::kCloset, roomId, vp);
}

void gym(Run& run, qint32 roomId, VSPrinter& vp)
{
    shortRoom(run, QStringLiteral("modRooms.Analyze Gym"), roomtexts::kGym, roomId, vp);
}

} // namespace roomreport

// ---- Public procedures -----------------------------------------------------------------------
// Each reads Rooms.xml and the chart colours afresh, as a report run of its own.

namespace
{
void onOwnRun(void (*analyser)(roomreport::Run&, qint32, VSPrinter&), qint32 roomId, VSPrinter& vp)
{
    roomreport::Run run;
    analyser(run, roomId, vp);
}
} // namespace

void DrawVPChart(VSPrinter& vp, const qint32& X, const qint32& Y, const qint32& Direction)
{
    roomreport::Run run;
    roomreport::drawChart(run, vp, X, Y, Direction);
}

void AnalyzeRoomOfType(const qint32& RoomTypeID, const qint32& RoomID, VSPrinter& vp)
{
    roomreport::Run run;
    roomreport::analyzeType(run, RoomTypeID, RoomID, vp);
}

void AnalyzeHallWay(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::hallWay, RoomID, vp);
}

void AnalyzeCloset(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::closet, RoomID, vp);
}

void AnalyzeGym(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::gym, RoomID, vp);
}

void AnalyzeEntranceWay(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::entranceWay, RoomID, vp);
}

void AnalyzeBedroom(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::bedroom, RoomID, vp);
}

void AnalyzeFamilyRoom(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::familyRoom, RoomID, vp);
}

void AnalyzeBathroom(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::bathroom, RoomID, vp);
}

void AnalyzeDiningRoom(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::diningRoom, RoomID, vp);
}

void AnalyzeKitchen(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::kitchen, RoomID, vp);
}

void AnalyzeHomeOffice(const qint32& RoomID, VSPrinter& vp)
{
    onOwnRun(roomreport::homeOffice, RoomID, vp);
}

// ---- Entry points ----------------------------------------------------------------------------

void cRoom::AnalyzeRoom(VSPrinter& vp)
{
    GuardedVoid(QStringLiteral("cRoom.Analyze Room"), [&] {
        InitializeReport(vp);
        vp.StartDoc();
        const roomreport::DocumentCloser closer(vp);
        roomreport::Run run;
        // The colour look-up gives 0 for "no colour row": such a room keeps a white page rather
        // than black text on a black one.
        const qint32 back = run.directionColor(RelativeDirection, 3);
        vp.setBackColor(back == 0 ? roomreport::kWhite : back);
        SetPageHeader(vp, DESCRIPTION, 0);
        roomreport::analyzeType(run, ROOMTYPEID, RoomID, vp);
    });
}

void cLocation::AnalyzeRooms(VSPrinter& vp, const QVariant& vFloorID)
{
    GuardedVoid(QStringLiteral("cLocation.Analyze Rooms"), [&] {
        if (!oXMLRooms)
            return;
        cXMLHandler& rooms = *oXMLRooms;
        QList<QPair<QString, QString>> equals = {
            {QStringLiteral("LOCATIONID"), QString::number(LocationID)}};
        if (vFloorID.isValid() && !vFloorID.isNull())
            equals.append({QStringLiteral("FLOORID"), vFloorID.toString()});
        if (!rooms.Query(cXMLHandler::RowQuery(equals)))
            return;
        const qint32 count = rooms.ResultCount;
        InitializeReport(vp);
        vp.StartDoc();
        const roomreport::DocumentCloser closer(vp);
        roomreport::Run run;
        for (qint32 i = 0; i < count; ++i) {
            if (!rooms.GetResult(i))
                continue;
            SetPageHeader(vp, rooms.GetAttribute(QStringLiteral("DESCRIPTION"), true), 0);
            const QString type = rooms.GetAttribute(QStringLiteral("ROOMTYPEID"), true);
            bool known = false;
            const qint32 typeId = type.toInt(&known);
            // Only the texts "1" to "13" choose an analyser ("01" or " 1" do not).
            if (known && typeId >= 1 && typeId <= 13 && type == QString::number(typeId))
                roomreport::analyzeType(
                    run, typeId, CLng(rooms.GetAttribute(QStringLiteral("ROOMID"), true)), vp);
            if (i < count - 1)
                vp.NewPage();
        }
    });
}
