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
#include <vector>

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
        m_storedId = idText;
        m_storedNumber = locationId;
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

// The one path of every writer. The stores it saves are brought up to date first (another copy
// of a file may have been saved since they were read), so no save undoes another's change. Then
// `change` runs and marks each store it changed; the stores of `saves` are saved as one change,
// in that order, so that either every file or none is written. When anything fails, every store
// changed is read again, so that memory holds what the disk holds.
bool cLocation::changeHome(const QString& label, std::initializer_list<Store> saves,
                           const std::function<bool(Touched&)>& change)
{
    Touched touched;
    const bool ok = Guarded(label, false, [&] {
        std::vector<cXMLHandler*> stores;
        for (Store s : saves) {
            cXMLHandler& store = require(storeOf(s));
            if (!store.IsCurrent())
                store.Reload();
            stores.push_back(&store);
        }
        if (!change(touched))
            return false;
        for (Store s : saves)
            touched.mark(s);
        if (!cXMLHandler::SaveDocuments(stores))
            return false;
        touched = Touched();
        return true;
    });
    if (!ok)
        reload(touched);
    return ok;
}

std::unique_ptr<cXMLHandler>& cLocation::storeOf(Store s)
{
    switch (s) {
    case Store::Rooms:
        return oXMLRooms;
    case Store::Floors:
        return oXMLFloors;
    case Store::Locations:
        break;
    }
    return oXMLLocations;
}

// The home's row: found by the id text its reader found it under, so that a writer acts on the
// very row GetLocation read even where several rows give the same number ("07" and "7").
// Without a reader's text (LocationID set by hand), by the number.
bool cLocation::findHome(cXMLHandler& locations, const QString& title)
{
    const bool byReader = !m_storedId.isEmpty() && m_storedNumber == LocationID;
    if (locations.Find(kLocationId, byReader ? m_storedId : QString::number(LocationID)))
        return true;
    // The row was there when this home was read: another window has deleted it since.
    if (byReader && !title.isEmpty())
        platform::MsgBox(QStringLiteral("This home is no longer in the file; it may have been "
                                        "deleted in another window. The change was not saved."),
                         platform::vbInformation + platform::vbOKOnly, title);
    return false;
}

bool cLocation::InsertLocation(const qint32& lNumFloors)
{
    qint32 homeId = 0;
    const bool ok =
        changeHome(QStringLiteral("cLocation.Insert Location"), {Store::Locations, Store::Floors},
                   [&](Touched& touched) { return insertLocation(lNumFloors, touched, homeId); });
    // The fields take the new home only once both files hold it.
    if (ok)
        GetLocation(homeId);
    return ok;
}

bool cLocation::insertLocation(qint32 floorCount, Touched& touched, qint32& homeIdOut)
{
    cXMLHandler& locations = require(oXMLLocations);
    cXMLHandler& floors = require(oXMLFloors);
    if (!cXMLHandler::CheckStorableTexts({DESCRIPTION}, QStringLiteral("Insert Location")))
        return false;
    const std::optional<qint32> homeId = locations.NextId(kLocationId);
    if (!homeId)
        return false;
    // The floors' ids count up from one reading of the largest, taken before anything is written
    // so that a file whose ids cannot be read leaves no half-made home.
    std::optional<qint32> firstFloorId;
    if (floorCount > 0) {
        firstFloorId = floors.NextId(kFloorId);
        if (!firstFloorId)
            return false;
        if (floorCount - 1 > std::numeric_limits<qint32>::max() - *firstFloorId)
            throw platform::VbError(platform::ErrOverflow);
    }

    touched.locations = true;
    locations.AddNew();
    locations.SetAttribute(kLocationId, QString::number(*homeId));
    locations.SetAttribute(kDescription, DESCRIPTION);

    const QString home = QString::number(*homeId);
    touched.floors = true;
    for (qint32 position = 1; position <= floorCount; ++position) {
        floors.AddNew();
        floors.SetAttribute(kFloorId, QString::number(*firstFloorId + (position - 1)));
        floors.SetAttribute(kLocationId, home);
        floors.SetAttribute(kDescription, FloorName(position, false));
    }
    homeIdOut = *homeId;
    return true;
}

bool cLocation::UpdateLocation()
{
    const QString title = QStringLiteral("Update Location");
    const bool ok = changeHome(
        QStringLiteral("cLocation.Update Location"), {Store::Locations}, [&](Touched& touched) {
            cXMLHandler& locations = require(oXMLLocations);
            if (!cXMLHandler::CheckStorableTexts({DESCRIPTION}, title) ||
                !findHome(locations, title))
                return false;
            touched.locations = true;
            locations.SetAttribute(kDescription, DESCRIPTION);
            locations.SetAttribute(QStringLiteral("PLANLENGTH"), QString::number(PLANLENGTH));
            locations.SetAttribute(QStringLiteral("PLANWIDTH"), QString::number(PLANWIDTH));
            return true;
        });
    if (ok)
        IsDirty = false;
    return ok;
}

bool cLocation::UpdateNorthOffset()
{
    const QString title = QStringLiteral("Update North Offset");
    const bool ok = changeHome(QStringLiteral("cLocation.Update North Offset"), {Store::Locations},
                               [&](Touched& touched) {
                                   cXMLHandler& locations = require(oXMLLocations);
                                   if (!findHome(locations, title))
                                       return false;
                                   const QString north = FractionText(NORTHOFFSET);
                                   const QString labelX = FractionText(LABLEX);
                                   const QString labelY = FractionText(LABLEY);
                                   touched.locations = true;
                                   locations.SetAttribute(QStringLiteral("NORTHOFFSET"), north);
                                   locations.SetAttribute(QStringLiteral("LABLEX"), labelX);
                                   locations.SetAttribute(QStringLiteral("LABLEY"), labelY);
                                   return true;
                               });
    if (ok)
        IsDirty = false;
    return ok;
}

bool cLocation::DeleteLocation()
{
    return changeHome(QStringLiteral("cLocation.Delete Location"),
                      {Store::Rooms, Store::Floors, Store::Locations},
                      [&](Touched& touched) { return deleteLocation(touched); });
}

bool cLocation::deleteLocation(Touched& touched)
{
    cXMLHandler& locations = require(oXMLLocations);
    cXMLHandler& floors = require(oXMLFloors);
    cXMLHandler& rooms = require(oXMLRooms);
    if (!findHome(locations, QString()))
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
    return locations.Delete();
}

bool cLocation::DeleteFloor(const qint32& lFloorID)
{
    return changeHome(QStringLiteral("cLocation.Delete Floor"), {Store::Rooms, Store::Floors},
                      [&](Touched& touched) { return deleteFloor(lFloorID, touched); });
}

bool cLocation::deleteFloor(qint32 floorId, Touched& touched)
{
    cXMLHandler& floors = require(oXMLFloors);
    cXMLHandler& rooms = require(oXMLRooms);
    if (!floors.Find(kFloorId, floorId))
        return false;
    // Only a floor of the current home: another home's rooms would be left without their floor.
    const QString home = QString::number(LocationID);
    if (floors.GetAttribute(kLocationId) != home)
        return false;
    if (!DeleteRoomsOnFloor(rooms, home, QString::number(floorId), touched.rooms)) {
        platform::MsgBox(
            QStringLiteral("Unable to delete a room for this floor. Delete of Floor was canceled."),
            platform::vbInformation + platform::vbOKOnly, QStringLiteral("Delete Floor"));
        return false;
    }
    touched.floors = true;
    return floors.Delete();
}

bool cLocation::InsertFloor()
{
    return changeHome(
        QStringLiteral("cLocation.Insert Floor"), {Store::Floors}, [&](Touched& touched) {
            cXMLHandler& floors = require(oXMLFloors);
            const QString home = QString::number(LocationID);
            const qint32 count =
                floors.Query(cXMLHandler::RowQuery({{kLocationId, home}})) ? floors.ResultCount : 0;
            const std::optional<qint32> id = floors.NextId(kFloorId);
            if (!id)
                return false;
            touched.floors = true;
            floors.AddNew();
            floors.SetAttribute(kFloorId, QString::number(*id));
            floors.SetAttribute(kLocationId, home);
            floors.SetAttribute(kDescription, FloorName(count + 1, true));
            return true;
        });
}

bool cLocation::RenameFloor(const qint32& lFloorID, const QString& sDescription)
{
    return changeHome(
        QStringLiteral("cLocation.Rename Floor"), {Store::Floors}, [&](Touched& touched) {
            cXMLHandler& floors = require(oXMLFloors);
            if (!cXMLHandler::CheckStorableTexts({sDescription}, QStringLiteral("Rename Floor")) ||
                !floors.Find(kFloorId, lFloorID))
                return false;
            touched.floors = true;
            floors.SetAttribute(kDescription, sDescription);
            return true;
        });
}

// Each store is loaded again in place, so that a reference to it held across a box stays good.
bool cLocation::LoadRooms()
{
    return Guarded(QStringLiteral("cLocation.Load Rooms"), false, [&] {
        loadStore(oXMLRooms, QStringLiteral("Rooms.xml"), ApplyRoomsDecimalMark);
        return true;
    });
}

bool cLocation::LoadFloors()
{
    return Guarded(QStringLiteral("cLocation.Load Floors"), false, [&] {
        loadStore(oXMLFloors, QStringLiteral("Floors.xml"), {});
        return true;
    });
}

bool cLocation::LoadLocations()
{
    return Guarded(QStringLiteral("cLocation.Load Locations"), false, [&] {
        loadStore(oXMLLocations, QStringLiteral("Locations.xml"), ApplyLocationsDecimalMark);
        return true;
    });
}

void cLocation::loadStore(std::unique_ptr<cXMLHandler>& store, const QString& file,
                          const std::function<void(cXMLHandler&)>& rule)
{
    if (!store)
        store = std::make_unique<cXMLHandler>();
    store->setLoadRule(rule);
    store->LoadDocument(path(file));
    if (rule)
        rule(*store);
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
