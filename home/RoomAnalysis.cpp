// The room report's entry points, the run with its rooms index, the dispatch by room type, the
// chart, the short analysers and the entrance analyser. The analysers with personal advice are in
// RoomAnalysisPersonal.cpp.

#include "RoomAnalysis.h"

#include "RoomReportRun.h"
#include "RoomTexts.h"
#include "StoredRoom.h"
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
#include <QFontMetricsF>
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

const char kRoomIdColumn[] = "ROOMID";

// One row of Rooms.xml in the analysers' facts, by the error rules of cRoom::GetRoom: a row with
// a value that cannot be read is refused with the same box.
std::optional<RoomFacts> readRoomRow(pugi::xml_node row)
{
    return Guarded(QStringLiteral("cRoom.Get Room"), std::optional<RoomFacts>(), [&] {
        const StoredRoom room = ReadStoredRoom(row);
        room.requireWhole();
        return std::optional<RoomFacts>(RoomFacts{
            room.roomId.get(), room.roomTypeId.get(), room.floorTypeId.get(), room.sector.get(),
            room.hasEntrance.get(), room.hasExposedBeams.get(), room.hasLowCeiling.get()});
    });
}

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
            AnalyzeEntranceWay(run, roomId, vp);
        for (const roomtexts::Row& paragraph : texts.body)
            write(vp, paragraph);
        if (room->HasEntrance && !texts.entranceFirst)
            AnalyzeEntranceWay(run, roomId, vp);
    });
}

} // namespace

namespace
{

const cPersonalDirection* currentDirections()
{
    return CurrentProfile ? CurrentProfile->oPersonalDirection.get() : nullptr;
}

// The person's direction numbers in the order Success, Health, Romance, Development, Bad Luck,
// Obstacle, Illness, Destruction.
std::array<qint32, 8> directionIds(const cPersonalDirection& pd)
{
    return {pd.SUCCESSDIRECTIONID,     pd.HEALTHDIRECTIONID,     pd.ROMANCEDIRECTIONID,
            pd.DEVELOPMENTDIRECTIONID, pd.BADLUCKDIRECTIONID,    pd.OBSTACLEDIRECTIONID,
            pd.ILLNESSDIRECTIONID,     pd.DESTRUCTIONDIRECTIONID};
}

} // namespace

bool personHasDirections()
{
    const cPersonalDirection* pd = currentDirections();
    if (!pd)
        return false;
    const std::array<qint32, 8> ids = directionIds(*pd);
    const roomtexts::Names n = personNames();
    const QString* names[] = {&n.S, &n.H, &n.R, &n.D, &n.BL, &n.OB, &n.IL, &n.DE};
    return std::all_of(ids.begin(), ids.end(), [](qint32 id) { return id >= 1 && id <= 9; }) &&
           std::none_of(std::begin(names), std::end(names),
                        [](const QString* name) { return name->trimmed().isEmpty(); });
}

int firstPersonalDirection(qint32 sector, int count)
{
    if (!personHasDirections())
        return -1;
    const std::array<qint32, 8> ids = directionIds(*currentDirections());
    for (int i = 0; i < std::min(count, 8); ++i)
        if (ids[size_t(i)] == sector)
            return i;
    return -1;
}

roomtexts::Names personNames()
{
    const cPersonalDirection* pd = currentDirections();
    if (!pd)
        return {};
    return {pd->SUCCESSDIRECTION,     pd->HEALTHDIRECTION,     pd->ROMANCEDIRECTION,
            pd->DEVELOPMENTDIRECTION, pd->BADLUCKDIRECTION,    pd->OBSTACLEDIRECTION,
            pd->ILLNESSDIRECTION,     pd->DESTRUCTIONDIRECTION};
}

Run::Run() = default;
Run::Run(cXMLHandler* rooms) : m_given(rooms) {}
Run::~Run() = default;

void Run::open()
{
    m_opened = true;
    // A rooms file that cannot be read holds no saved rooms: the pages keep their headers. Its
    // failure was told where it happened (the failed save of the room editor), so the report
    // adds no box of its own for every room.
    const QFileInfo file(platform::dataFolder() + QStringLiteral("Rooms.xml"));
    if (!file.isFile() || !file.isReadable())
        return;
    if (m_given) {
        m_rows = m_given;
    } else {
        m_own = std::make_unique<cRoom>();
        m_own->LoadRooms();
        m_rows = m_own->oXMLRooms.get();
    }
    if (!m_rows || !m_rows->Dom || !m_rows->DataNode)
        return; // no rows to index: each look-up goes through the record's own search
    // Every z:row of the document in document order, as the record's search walks them; the
    // first row of an id is the one found.
    for (const pugi::xpath_node& row : m_rows->Dom->select_nodes("//z:row"))
        if (const pugi::xml_attribute id = row.node().attribute(kRoomIdColumn); id && *id.value())
            m_byId.emplace(std::string_view(id.value()), row.node());
    m_indexed = true;
}

std::optional<RoomFacts> Run::room(qint32 roomId)
{
    if (!m_opened)
        open();
    if (m_indexed) {
        const QByteArray key = QByteArray::number(roomId);
        const auto hit = m_byId.find(std::string_view(key.constData(), size_t(key.size())));
        if (hit == m_byId.end())
            return std::nullopt;
        return readRoomRow(hit->second);
    }
    // A file that loaded without rows: the record's search reports what is wrong, as it did for
    // every room before the index.
    if (!m_own || !m_rows || !m_own->GetRoom(roomId))
        return std::nullopt;
    const cRoom& r = *m_own;
    return RoomFacts{r.RoomID,      r.ROOMTYPEID,      r.FLOORTYPEID,  r.RelativeDirection,
                     r.HasEntrance, r.HASEXPOSEDBEAMS, r.HASLOWCEILING};
}

double Run::oneLineHeight(const QFont& font, double width, double tabStop)
{
    const QString key = font.key() + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') +
                        QString::number(tabStop);
    const auto known = m_lineHeights.find(key);
    if (known != m_lineHeights.end())
        return known->second;
    const QList<report::TextLine> lines =
        report::layoutLines(QStringLiteral("Room"), font, width, width, tabStop);
    const double height = lines.isEmpty() ? 0 : lines.first().height;
    m_lineHeights.emplace(key, height);
    return height;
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

// A header that surely takes one line: plain printable ASCII (no line break, tab or character
// that another font would have to draw) well inside the width.
bool surelyOneLine(const QString& header, const QFont& font, double width)
{
    for (const QChar c : header)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return QFontMetricsF(font).horizontalAdvance(header) <= 0.9 * width;
}

double frameShift(Run& run, const VSPrinter& vp)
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
    const QFont font = report::makeFont(style);
    const double width = vp.PageWidth() - vp.MarginLeft() - vp.MarginRight();
    double height = 0;
    if (surelyOneLine(header, font, width)) {
        height = run.oneLineHeight(font, width, vp.IndentTab());
    } else {
        for (const report::TextLine& line :
             report::captionLines(header, font, width, vp.IndentTab()))
            height += line.height;
    }
    const double band = vp.MarginTop() - vp.MarginHeader();
    const double bottom = vp.MarginHeader() + (band > height ? (band + height) / 2 : height);
    return std::max(0.0, bottom + kHeaderGap - kFrameTop);
}

} // namespace

void writeChartAndGeneral(Run& run, VSPrinter& vp, const RoomFacts& room, const QString& general)
{
    // A room name long enough to need more lines than the header band holds moves the frame
    // down by what it takes, so the header never prints over the chart's "S".
    const double shift = frameShift(run, vp);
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

namespace
{

// The analyser of each room type, as an index from ROOMTYPEID 1 to 13.
using Analyser = void (*)(Run&, qint32, VSPrinter&);
constexpr Analyser kAnalyserOfType[] = {
    AnalyzeBedroom,    // 1
    AnalyzeBedroom,    // 2
    AnalyzeBathroom,   // 3
    AnalyzeFamilyRoom, // 4
    AnalyzeDiningRoom, // 5
    AnalyzeKitchen,    // 6
    AnalyzeHomeOffice, // 7
    AnalyzeHallWay,    // 8
    AnalyzeHallWay,    // 9
    AnalyzeCloset,     // 10
    AnalyzeBathroom,   // 11
    AnalyzeFamilyRoom, // 12
    AnalyzeGym,        // 13
};

} // namespace

void AnalyzeRoomOfType(Run& run, qint32 RoomTypeID, qint32 RoomID, VSPrinter& vp)
{
    // A type the analysers do not know: the page keeps only its header.
    if (RoomTypeID >= 1 && RoomTypeID <= qint32(std::size(kAnalyserOfType)))
        kAnalyserOfType[size_t(RoomTypeID - 1)](run, RoomID, vp);
}

void AnalyzeEntranceWay(Run& run, qint32 roomId, VSPrinter& vp)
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

void AnalyzeHallWay(Run& run, qint32 roomId, VSPrinter& vp)
{
    shortRoom(run, QStringLiteral("modRooms.Analyze Hall Way"), roomtexts::kHallWay, roomId, vp);
}

void AnalyzeCloset(Run& run, qint32 roomId, VSPrinter& vp)
{
    shortRoom(run, QStringLiteral("modRooms.Analyze Closet"), roomtexts::kCloset, roomId, vp);
}

void AnalyzeGym(Run& run, qint32 roomId, VSPrinter& vp)
{
    shortRoom(run, QStringLiteral("modRooms.Analyze Gym"), roomtexts::kGym, roomId, vp);
}

} // namespace roomreport

// ---- Public procedures -----------------------------------------------------------------------

void DrawVPChart(VSPrinter& vp, const qint32& X, const qint32& Y, const qint32& Direction)
{
    roomreport::Run run;
    roomreport::drawChart(run, vp, X, Y, Direction);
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
        roomreport::AnalyzeRoomOfType(run, ROOMTYPEID, RoomID, vp);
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
        // The rooms are looked up in the copy the loop walks, unless another copy has saved the
        // file since this one was read: then the run reads the file as saved.
        roomreport::Run run(rooms.IsCurrent() ? &rooms : nullptr);
        for (qint32 i = 0; i < count; ++i) {
            if (!rooms.GetResult(i))
                continue;
            SetPageHeader(vp, rooms.GetAttribute(QStringLiteral("DESCRIPTION"), true), 0);
            const QString type = rooms.GetAttribute(QStringLiteral("ROOMTYPEID"), true);
            bool known = false;
            const qint32 typeId = type.toInt(&known);
            // Only the texts "1" to "13" choose an analyser ("01" or " 1" do not).
            if (known && typeId >= 1 && typeId <= 13 && type == QString::number(typeId))
                roomreport::AnalyzeRoomOfType(
                    run, typeId, CLng(rooms.GetAttribute(QStringLiteral("ROOMID"), true)), vp);
            if (i < count - 1)
                vp.NewPage();
        }
    });
}
