#include "cLocation.h"

#include "DecimalMark.h"
#include "HomeHooks.h"
#include "StoredNumbers.h"
#include "foundation/Global.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/VbError.h"

#include <limits>

namespace
{

const QString kLocationId = QStringLiteral("LOCATIONID");
const QString kFloorId = QStringLiteral("FLOORID");
const QString kDescription = QStringLiteral("DESCRIPTION");
constexpr qint32 kDefaultPlanSize = 600;

cXMLHandler& require(const std::unique_ptr<cXMLHandler>& store)
{
    if (!store)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *store;
}

// A floor is named after its position among the home's floors. Above the tenth, floors made with
// a new home are all "Other Floor"; a floor added later carries its number.
QString FloorName(qint32 position, bool addedLater)
{
    static const char* const names[] = {
        "First Floor", "Second Floor",  "Third Floor",  "Fourth Floor", "Fifth Floor",
        "Sixth Floor", "Seventh Floor", "Eighth Floor", "Ninth Floor",  "Tenth Floor"};
    if (position >= 1 && position <= 10)
        return QString::fromLatin1(names[position - 1]);
    return addedLater ? QStringLiteral("Floor ") + QString::number(position)
                      : QStringLiteral("Other Floor");
}

// A plan size is the plan's scale: only a positive stored size is taken.
qint32 PlanSize(const QString& text)
{
    if (!IsNumeric(text))
        return kDefaultPlanSize;
    const qint32 size = CLng(text);
    return size > 0 ? size : kDefaultPlanSize;
}

double StoredFractionOrZero(const QString& text)
{
    return IsNumeric(text) ? StoredFraction(text) : 0;
}

// Deletes the rooms of the home on the floor. False when a matched row could not be removed.
bool DeleteRoomsOnFloor(cXMLHandler& rooms, const QString& home, const QString& floor,
                        bool& touched)
{
    if (!rooms.Query(cXMLHandler::RowQuery({{kLocationId, home}, {kFloorId, floor}})))
        return true;
    // The result list is fixed when the query runs: removing one row does not shift the others.
    for (qint32 i = 0; i < rooms.ResultCount; ++i) {
        if (!rooms.GetResult(i))
            continue;
        touched = true;
        if (!rooms.Delete(true))
            return false;
    }
    return true;
}

} // namespace

cLocation::cLocation() : m_dataFolder(platform::dataFolder()) {}

cLocation::~cLocation() = default;

bool cLocation::GetLocation(const QVariant& vLocation)
{
    return Guarded(QStringLiteral("cLocation.Get Location"), false, [&] {
        QString id = vLocation.toString();
        if (id.isEmpty()) {
            id = clsRegistry().GetSetting(HKEY_CURRENT_USER, StartUpKey(), LastLocationValue(),
                                          QString());
            if (id.isEmpty()) {
                CreateLocation();
                return true;
            }
        }
        cXMLHandler& locations = require(oXMLLocations);
        if (!locations.Find(kLocationId, id))
            return false;
        // Everything is read before any field changes, so a row that cannot be read leaves the
        // previous home in place.
        const QString idText = locations.GetAttribute(kLocationId);
        const qint32 locationId = IsNumeric(idText) ? CLng(idText) : 0;
        const QString description = locations.GetAttribute(kDescription);
        const qint32 planLength = PlanSize(locations.GetAttribute(QStringLiteral("PLANLENGTH")));
        const qint32 planWidth = PlanSize(locations.GetAttribute(QStringLiteral("PLANWIDTH")));
        const double north =
            StoredFractionOrZero(locations.GetAttribute(QStringLiteral("NORTHOFFSET")));
        const double labelX =
            StoredFractionOrZero(locations.GetAttribute(QStringLiteral("LABLEX")));
        const double labelY =
            StoredFractionOrZero(locations.GetAttribute(QStringLiteral("LABLEY")));
        LocationID = locationId;
        DESCRIPTION = description;
        PLANLENGTH = planLength;
        PLANWIDTH = planWidth;
        NORTHOFFSET = north;
        LABLEX = labelX;
        LABLEY = labelY;
        IsDirty = false;
        return true;
    });
}

void cLocation::CreateLocation()
{
    GuardedVoid(QStringLiteral("cLocation.Create Location"), [] {
        if (const auto& hook = home::CreateLocationHook())
            hook();
    });
}

bool cLocation::InsertLocation(const qint32& lNumFloors)
{
    Touched touched;
    const bool ok = Guarded(QStringLiteral("cLocation.Insert Location"), false,
                            [&] { return insertLocation(lNumFloors, touched); });
    if (!ok)
        reload(touched);
    return ok;
}

bool cLocation::insertLocation(qint32 floorCount, Touched& touched)
{
    cXMLHandler& locations = require(oXMLLocations);
    cXMLHandler& floors = require(oXMLFloors);
    const std::optional<qint32> homeId = NextId(locations, kLocationId);
    if (!homeId)
        return false;
    // The floors' ids count up from one reading of the largest, taken before anything is written
    // so that a file whose ids cannot be read leaves no half-made home.
    std::optional<qint32> firstFloorId;
    if (floorCount > 0) {
        firstFloorId = NextId(floors, kFloorId);
        if (!firstFloorId)
            return false;
        if (floorCount - 1 > std::numeric_limits<qint32>::max() - *firstFloorId)
            throw platform::VbError(platform::ErrOverflow);
    }

    touched.locations = true;
    locations.AddNew();
    locations.SetAttribute(kLocationId, QString::number(*homeId));
    locations.SetAttribute(kDescription, DESCRIPTION);
    if (!locations.SaveDocument())
        return false;
    touched.locations = false;

    GetLocation(*homeId);

    const QString home = QString::number(*homeId);
    for (qint32 position = 1; position <= floorCount; ++position) {
        touched.floors = true;
        floors.AddNew();
        floors.SetAttribute(kFloorId, QString::number(*firstFloorId + (position - 1)));
        floors.SetAttribute(kLocationId, home);
        floors.SetAttribute(kDescription, FloorName(position, false));
    }
    if (!floors.SaveDocument())
        return false;
    touched.floors = false;
    return true;
}

bool cLocation::UpdateLocation()
{
    Touched touched;
    const bool ok = Guarded(QStringLiteral("cLocation.Update Location"), false, [&] {
        cXMLHandler& locations = require(oXMLLocations);
        if (!locations.Find(kLocationId, LocationID))
            return false;
        touched.locations = true;
        locations.SetAttribute(kDescription, DESCRIPTION);
        locations.SetAttribute(QStringLiteral("PLANLENGTH"), QString::number(PLANLENGTH));
        locations.SetAttribute(QStringLiteral("PLANWIDTH"), QString::number(PLANWIDTH));
        if (!locations.SaveDocument())
            return false;
        touched.locations = false;
        IsDirty = false;
        return true;
    });
    if (!ok)
        reload(touched);
    return ok;
}

bool cLocation::UpdateNorthOffset()
{
    Touched touched;
    const bool ok = Guarded(QStringLiteral("cLocation.Update North Offset"), false, [&] {
        cXMLHandler& locations = require(oXMLLocations);
        if (!locations.Find(kLocationId, LocationID))
            return false;
        const QString north = GeneralNumber(NORTHOFFSET);
        const QString labelX = GeneralNumber(LABLEX);
        const QString labelY = GeneralNumber(LABLEY);
        touched.locations = true;
        locations.SetAttribute(QStringLiteral("NORTHOFFSET"), north);
        locations.SetAttribute(QStringLiteral("LABLEX"), labelX);
        locations.SetAttribute(QStringLiteral("LABLEY"), labelY);
        if (!locations.SaveDocument())
            return false;
        touched.locations = false;
        IsDirty = false;
        return true;
    });
    if (!ok)
        reload(touched);
    return ok;
}

bool cLocation::DeleteLocation()
{
    Touched touched;
    const bool ok = Guarded(QStringLiteral("cLocation.Delete Location"), false,
                            [&] { return deleteLocation(touched); });
    if (!ok)
        reload(touched);
    return ok;
}

bool cLocation::deleteLocation(Touched& touched)
{
    cXMLHandler& locations = require(oXMLLocations);
    cXMLHandler& floors = require(oXMLFloors);
    cXMLHandler& rooms = require(oXMLRooms);
    if (!locations.Find(kLocationId, LocationID))
        return false;
    const QString home = QString::number(LocationID);
    const QString title = QStringLiteral("Delete Location");
    if (floors.Query(cXMLHandler::RowQuery({{kLocationId, home}}))) {
        for (qint32 i = 0; i < floors.ResultCount; ++i) {
            if (!floors.GetResult(i))
                continue;
            const QString floor = floors.GetAttribute(kFloorId, true);
            if (!DeleteRoomsOnFloor(rooms, home, floor, touched.rooms)) {
                platform::MsgBox(QStringLiteral("Unable to delete a room for this location. "
                                                "Delete of Location was canceled."),
                                 platform::vbInformation + platform::vbOKOnly, title);
                return false;
            }
            touched.floors = true;
            if (!floors.Delete(true)) {
                platform::MsgBox(QStringLiteral("Unable to delete a floor for this location. "
                                                "Delete of Location was canceled."),
                                 platform::vbInformation + platform::vbOKOnly, title);
                return false;
            }
        }
    }
    touched.locations = true;
    if (!locations.Delete())
        return false;
    return saveCascade(touched, true);
}

bool cLocation::DeleteFloor(const qint32& lFloorID)
{
    Touched touched;
    const bool ok = Guarded(QStringLiteral("cLocation.Delete Floor"), false,
                            [&] { return deleteFloor(lFloorID, touched); });
    if (!ok)
        reload(touched);
    return ok;
}

bool cLocation::deleteFloor(qint32 floorId, Touched& touched)
{
    cXMLHandler& floors = require(oXMLFloors);
    cXMLHandler& rooms = require(oXMLRooms);
    if (!floors.Find(kFloorId, floorId))
        return false;
    if (!DeleteRoomsOnFloor(rooms, QString::number(LocationID), QString::number(floorId),
                            touched.rooms)) {
        platform::MsgBox(
            QStringLiteral("Unable to delete a room for this floor. Delete of Floor was canceled."),
            platform::vbInformation + platform::vbOKOnly, QStringLiteral("Delete Floor"));
        return false;
    }
    touched.floors = true;
    if (!floors.Delete())
        return false;
    return saveCascade(touched, false);
}

// Rooms first, then floors, then (for a home) the home: a save that fails stops the cascade with
// nothing on disk that points at a deleted row. Each store saved is no longer touched.
bool cLocation::saveCascade(Touched& touched, bool withHome)
{
    if (!require(oXMLRooms).SaveDocument())
        return false;
    touched.rooms = false;
    if (!require(oXMLFloors).SaveDocument())
        return false;
    touched.floors = false;
    if (withHome) {
        if (!require(oXMLLocations).SaveDocument())
            return false;
        touched.locations = false;
    }
    return true;
}

bool cLocation::InsertFloor()
{
    Touched touched;
    const bool ok = Guarded(QStringLiteral("cLocation.Insert Floor"), false, [&] {
        cXMLHandler& floors = require(oXMLFloors);
        const QString home = QString::number(LocationID);
        const qint32 count =
            floors.Query(cXMLHandler::RowQuery({{kLocationId, home}})) ? floors.ResultCount : 0;
        const std::optional<qint32> id = NextId(floors, kFloorId);
        if (!id)
            return false;
        touched.floors = true;
        floors.AddNew();
        floors.SetAttribute(kFloorId, QString::number(*id));
        floors.SetAttribute(kLocationId, home);
        floors.SetAttribute(kDescription, FloorName(count + 1, true));
        if (!floors.SaveDocument())
            return false;
        touched.floors = false;
        return true;
    });
    if (!ok)
        reload(touched);
    return ok;
}

bool cLocation::RenameFloor(const qint32& lFloorID, const QString& sDescription)
{
    Touched touched;
    const bool ok = Guarded(QStringLiteral("cLocation.Rename Floor"), false, [&] {
        cXMLHandler& floors = require(oXMLFloors);
        if (!floors.Find(kFloorId, lFloorID))
            return false;
        touched.floors = true;
        floors.SetAttribute(kDescription, sDescription);
        if (!floors.SaveDocument())
            return false;
        touched.floors = false;
        return true;
    });
    if (!ok)
        reload(touched);
    return ok;
}

bool cLocation::LoadRooms()
{
    return Guarded(QStringLiteral("cLocation.Load Rooms"), false, [&] {
        oXMLRooms = std::make_unique<cXMLHandler>();
        oXMLRooms->LoadDocument(path(QStringLiteral("Rooms.xml")));
        ApplyDecimalMark(*oXMLRooms, {QStringLiteral("TOP"), QStringLiteral("LEFT"),
                                      QStringLiteral("LENGTH"), QStringLiteral("WIDTH")});
        return true;
    });
}

bool cLocation::LoadFloors()
{
    return Guarded(QStringLiteral("cLocation.Load Floors"), false, [&] {
        oXMLFloors = std::make_unique<cXMLHandler>();
        oXMLFloors->LoadDocument(path(QStringLiteral("Floors.xml")));
        return true;
    });
}

bool cLocation::LoadLocations()
{
    return Guarded(QStringLiteral("cLocation.Load Locations"), false, [&] {
        oXMLLocations = std::make_unique<cXMLHandler>();
        oXMLLocations->LoadDocument(path(QStringLiteral("Locations.xml")));
        ApplyDecimalMark(*oXMLLocations, {QStringLiteral("NORTHOFFSET"), QStringLiteral("LABLEX"),
                                          QStringLiteral("LABLEY")});
        return true;
    });
}

// Rows changed in memory and not saved are dropped by reading the files again, so that the next
// save of a store (a dragged room, a renamed floor) cannot write out what was refused.
void cLocation::reload(const Touched& touched)
{
    if (touched.rooms)
        LoadRooms();
    if (touched.floors)
        LoadFloors();
    if (touched.locations)
        LoadLocations();
}
