/*
 * Keeps one room as plain fields and moves it between them and its row in an own copy of
 * Rooms.xml. Reading goes through ReadStoredRoom and takeFields. Writing goes through changeRooms,
 * which refreshes the store, runs the caller's step, saves, and reloads the store if a started
 * change did not reach the disk. The stores start empty, so LoadRooms must run before a room is
 * read or written; without it the calls fail with an object-not-set error. Room types and floor
 * types are loaded separately and are not written here.
 */
#include "cRoom.h"

#include "DecimalMark.h"
#include "StoredNumbers.h"
#include "StoredRoom.h"
#include "foundation/Global.h"
#include "platform/MessageBoxes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/VbError.h"

namespace
{

const QString kRoomId = QStringLiteral("ROOMID");

// Throws instead of dereferencing a null store. The callers run it inside Guarded, so an unloaded
// store ends as a false result.
cXMLHandler& require(const std::unique_ptr<cXMLHandler>& store)
{
    if (!store)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *store;
}

QString Flag(bool value)
{
    return FormatBoolean(QVariant(value)).toString();
}

} // namespace

cRoom::cRoom() : m_dataFolder(platform::dataFolder()) {}

cRoom::~cRoom() = default;

bool cRoom::GetRoom(const qint32& lRoomID)
{
    // Drops the row kept by an earlier failed read, so that TakeReadableFields cannot hand out
    // values of another room when this call fails before reading a row.
    m_unreadRow.reset();
    return Guarded(QStringLiteral("cRoom.Get Room"), false, [&] {
        cXMLHandler& rooms = require(oXMLRooms);
        if (!rooms.Find(kRoomId, lRoomID))
            return false;
        const StoredRoom row = ReadStoredRoom(rooms.CurrentNode);
        // Read in full before any field changes: a row that fails part-way must not leave a mix
        // of two rooms that a later UpdateRoom would write out.
        m_unreadRow = row;
        // Throws on the first unreadable value, which leaves the row in m_unreadRow for
        // TakeReadableFields. When it passes, the kept copy is cleared and the fields are taken.
        row.requireWhole();
        m_unreadRow.reset();
        takeFields(row);
        return true;
    });
}

// After GetRoom's check every value is present and the fallbacks stay unused. They matter for
// TakeReadableFields: a row with TOP "abc" gives TOP 0 and keeps its other readable values.
void cRoom::takeFields(const StoredRoom& row)
{
    RoomID = row.roomId.valueOr(0);
    LocationID = row.locationId.valueOr(0);
    FLOORID = row.floorId.valueOr(0);
    ROOMTYPEID = row.roomTypeId.valueOr(0);
    FLOORTYPEID = row.floorTypeId.valueOr(0);
    DESCRIPTION = row.description;
    TOP = float(row.top.valueOr(0));
    LEFT = float(row.left.valueOr(0));
    Length = float(row.length.valueOr(0));
    WIDTH = float(row.width.valueOr(0));
    RelativeDirection = row.sector.valueOr(0);
    HasEntrance = row.hasEntrance.valueOr(false);
    HASEXPOSEDBEAMS = row.hasExposedBeams.valueOr(false);
    HASLOWCEILING = row.hasLowCeiling.valueOr(false);
}

// Second step after GetRoom failed on an unreadable value: takes what could be read and returns
// the attribute names that could not, such as TOP. It works once per failed read; a second call,
// or one after a successful read or a missed id, returns an empty list and leaves the fields
// alone.
QList<QString> cRoom::TakeReadableFields(const qint32& lRoomID)
{
    if (!m_unreadRow)
        return {};
    const StoredRoom row = *m_unreadRow;
    m_unreadRow.reset();
    takeFields(row);
    // The row was found by this id; its own may be what could not be read.
    RoomID = lRoomID;
    return row.unreadable();
}

// The stored forms of the fractions, worked out before anything is written.
cRoom::Stored cRoom::storedFields() const
{
    return {SingleText(TOP), SingleText(LEFT), SingleText(Length), SingleText(WIDTH)};
}

// The thirteen columns after ROOMID, in their stored forms.
void cRoom::writeFields(cXMLHandler& rooms, const Stored& stored) const
{
    const QString& top = stored.top;
    const QString& left = stored.left;
    const QString& length = stored.length;
    const QString& width = stored.width;
    // SetAttribute writes to the store's current row, so the caller must have just added or found
    // the row meant.
    rooms.SetAttribute(QStringLiteral("LOCATIONID"), QString::number(LocationID));
    rooms.SetAttribute(QStringLiteral("FLOORID"), QString::number(FLOORID));
    rooms.SetAttribute(QStringLiteral("ROOMTYPEID"), QString::number(ROOMTYPEID));
    rooms.SetAttribute(QStringLiteral("FLOORTYPEID"), QString::number(FLOORTYPEID));
    rooms.SetAttribute(QStringLiteral("DESCRIPTION"), DESCRIPTION);
    rooms.SetAttribute(QStringLiteral("TOP"), top);
    rooms.SetAttribute(QStringLiteral("LEFT"), left);
    rooms.SetAttribute(QStringLiteral("LENGTH"), length);
    rooms.SetAttribute(QStringLiteral("WIDTH"), width);
    rooms.SetAttribute(QStringLiteral("RELATIVEDIRECTION"), QString::number(RelativeDirection));
    rooms.SetAttribute(QStringLiteral("HASENTRANCE"), Flag(HasEntrance));
    rooms.SetAttribute(QStringLiteral("HASEXPOSEDBEAMS"), Flag(HASEXPOSEDBEAMS));
    rooms.SetAttribute(QStringLiteral("HASLOWCEILING"), Flag(HASLOWCEILING));
}

// The step given as `change` sets `touched` just before its first edit and returns false to give
// up. `touched` lives outside the guarded block, so it is still set when the step or the save
// throws, and the reload below then drops the edit.
bool cRoom::changeRooms(const QString& label, const Change& change)
{
    bool touched = false;
    const bool ok = Guarded(label, false, [&] {
        cXMLHandler& rooms = require(oXMLRooms);
        // Another copy (the home's, another room's) may have saved the file since this one was
        // read: the change goes into the file as it is now.
        const bool reloaded = !rooms.IsCurrent();
        if (reloaded)
            rooms.Reload();
        if (!change(rooms, touched, reloaded) || !rooms.SaveDocument())
            return false;
        // Cleared only once the save has succeeded; from here memory and disk agree and no reload
        // is needed.
        touched = false;
        return true;
    });
    // A row that is not on disk must not be written by a later save of this copy.
    if (touched)
        LoadRooms();
    return ok;
}

bool cRoom::InsertRoom()
{
    qint32 newId = 0;
    const bool ok = changeRooms(
        QStringLiteral("cRoom.Insert Room"), [&](cXMLHandler& rooms, bool& touched, bool) {
            if (!cXMLHandler::CheckStorableTexts({DESCRIPTION}, QStringLiteral("Insert Room")))
                return false;
            // The plan's reader takes no negative size: such a row would never be drawn whole.
            if (!(Length >= 0) || !(WIDTH >= 0))
                throw platform::VbError(platform::ErrInvalidProcedureCall,
                                        QStringLiteral("The length and width of a room cannot be "
                                                       "negative. The room was not saved."));
            const std::optional<qint32> id = rooms.NextId(kRoomId);
            if (!id)
                return false;
            const Stored stored = storedFields();
            // Set before AddNew, so that a failure between adding the row and filling its last
            // column also discards the half-filled row.
            touched = true;
            rooms.AddNew();
            rooms.SetAttribute(kRoomId, QString::number(*id));
            writeFields(rooms, stored);
            newId = *id;
            return true;
        });
    // The record takes the new id only when the row is on disk; after a failed insert RoomID keeps
    // its former value.
    if (ok)
        RoomID = newId;
    return ok;
}

bool cRoom::UpdateRoom()
{
    return changeRooms(
        QStringLiteral("cRoom.Update Room"), [&](cXMLHandler& rooms, bool& touched, bool reloaded) {
            if (!cXMLHandler::CheckStorableTexts({DESCRIPTION}, QStringLiteral("Update Room")))
                return false;
            // Find also makes the row current for writeFields. A miss shows the box only if the
            // store was just reloaded; otherwise the result is a silent false.
            if (!rooms.Find(kRoomId, RoomID)) {
                // The row was deleted through another copy since this one read it.
                if (reloaded)
                    platform::MsgBox(QStringLiteral("This room is no longer in the file; it may "
                                                    "have been deleted in another window. The "
                                                    "change was not saved."),
                                     platform::vbInformation + platform::vbOKOnly,
                                     QStringLiteral("Update Room"));
                return false;
            }
            const Stored stored = storedFields();
            touched = true;
            writeFields(rooms, stored);
            return true;
        });
}

bool cRoom::DeleteRoom()
{
    return changeRooms(QStringLiteral("cRoom.Delete Room"),
                       [&](cXMLHandler& rooms, bool& touched, bool) {
                           if (!rooms.Find(kRoomId, RoomID))
                               return false;
                           // Set before the deletion, so that one reporting failure also leads to
                           // a fresh read of the file. The fields, RoomID included, keep the
                           // deleted room's values.
                           touched = true;
                           return rooms.Delete();
                       });
}

bool cRoom::LoadRooms()
{
    return Guarded(QStringLiteral("cRoom.Load Rooms"), false, [&] {
        // Replaces the store object, unlike cLocation, which loads in place: references to the old
        // store must not be used after this call. changeRooms calls it only after its own
        // reference has gone out of scope.
        oXMLRooms = std::make_unique<cXMLHandler>();
        oXMLRooms->setLoadRule(ApplyRoomsDecimalMark);
        oXMLRooms->LoadDocument(m_dataFolder + QStringLiteral("Rooms.xml"));
        ApplyRoomsDecimalMark(*oXMLRooms);
        return true;
    });
}

bool cRoom::LoadRoomTypes()
{
    return Guarded(QStringLiteral("cRoom.Load Room Types"), false, [&] {
        // The new store is in place before the file is read, so a load that throws does not bring
        // the previous list back.
        oXMLRoomTypes = std::make_unique<cXMLHandler>();
        oXMLRoomTypes->LoadDocument(m_dataFolder + QStringLiteral("RoomTypes.xml"));
        return true;
    });
}

bool cRoom::LoadFlooring()
{
    return Guarded(QStringLiteral("cRoom.Load Flooring"), false, [&] {
        oXMLFloorTypes = std::make_unique<cXMLHandler>();
        oXMLFloorTypes->LoadDocument(m_dataFolder + QStringLiteral("FloorTypes.xml"));
        return true;
    });
}
