#pragma once
// One room of a home: one row of Rooms.xml in public fields, with record stores of its own for
// Rooms.xml and for the two read-only type lists (RoomTypes.xml, FloorTypes.xml). Each instance
// holds its own copy of Rooms.xml and saves the whole file from it; a writer first reloads the
// copy when another copy (the home's, another room's) has saved the file since, so no save
// undoes another's change. UpdateRoom of a room deleted meanwhile is refused with an
// information box.
//
// Call LoadRooms before GetRoom, InsertRoom, UpdateRoom or DeleteRoom; LoadRoomTypes and
// LoadFlooring before reading their stores. Errors are reported under "cRoom.<Operation>" and
// give false.

#include "foundation/cXMLHandler.h"
#include "home/StoredRoom.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class VSPrinter;

class cRoom
{
public:
    cRoom();
    ~cRoom();
    cRoom(const cRoom&) = delete;
    cRoom& operator=(const cRoom&) = delete;

    std::unique_ptr<cXMLHandler> oXMLRooms;      // this instance's copy of Rooms.xml
    std::unique_ptr<cXMLHandler> oXMLRoomTypes;  // RoomTypes.xml: ROOMTYPEID, ROOMTYPENAME
    std::unique_ptr<cXMLHandler> oXMLFloorTypes; // FloorTypes.xml: FLOORTYPEID, FLOORTYPENAME

    qint32 RoomID = 0;
    qint32 LocationID = 0;
    qint32 FLOORID = 0;
    qint32 ROOMTYPEID = 0;  // 1 to 13, chooses the analyser
    qint32 FLOORTYPEID = 0; // 1 carpet, 2 wood, 3 stone, 4 tile
    QString DESCRIPTION;
    float TOP = 0;                // inches from the plan's top
    float LEFT = 0;               // inches from the plan's left
    float Length = 0;             // extent from top to bottom of the plan, inches
    float WIDTH = 0;              // extent from left to right, inches
    qint32 RelativeDirection = 0; // direction number 1 to 9 seen from the centre of the home
    bool HasEntrance = false;
    bool HASEXPOSEDBEAMS = false;
    bool HASLOWCEILING = false;

    // The one-room report (defined in RoomAnalysis.cpp): starts a document, gives it the page
    // colour of the room's direction (white when the direction has none) and the room's name as
    // page header, writes the analysis of the saved row of RoomID by ROOMTYPEID, and ends the
    // document on every path. Errors: "cRoom.Analyze Room".
    void AnalyzeRoom(VSPrinter& vp);

    // Loads the row with that ROOMID. False when there is none, or after the error report when a
    // value is missing or unreadable; in both cases no field changes.
    bool GetRoom(const qint32& lRoomID);
    // After GetRoom has refused a row it found because a value could not be read: loads the
    // values that could be read into the fields, those that could not as 0, empty or False, and
    // RoomID as `lRoomID`, so that an editor can show the room for repair. Gives the attribute
    // names of the unreadable values (see StoredRoom::unreadable); empty, with no field changed,
    // when the last GetRoom found no row or read it whole.
    QList<QString> TakeReadableFields(const qint32& lRoomID);
    // Appends a row from the fields under a new id and saves; RoomID then holds the new id. False,
    // with RoomID unchanged and nothing kept in memory, when no id could be worked out, a size is
    // negative (the error box) or the file could not be written.
    bool InsertRoom();
    // Rewrites the row of RoomID from the fields and saves; false when there is no such row or
    // the file could not be written.
    bool UpdateRoom();
    // Deletes the row of RoomID and saves.
    bool DeleteRoom();

    // Each replaces its store with a fresh load; Rooms.xml then gets the user's decimal mark
    // (saved once when a value was rewritten). Always true.
    bool LoadRooms();
    bool LoadRoomTypes();
    bool LoadFlooring();

private:
    void takeFields(const StoredRoom& row);
    std::optional<StoredRoom> m_unreadRow; // the row the last GetRoom refused
    struct Stored {
        QString top, left, length, width;
    };
    Stored storedFields() const;
    void writeFields(cXMLHandler& rooms, const Stored& stored) const;
    // Runs `change` on the rooms copy under `label` and saves the copy. The copy is reloaded first
    // when another copy has saved the file since (`reloaded` tells `change`). `change` sets
    // `touched` once it has changed the copy; a change that was not saved is dropped by reloading
    // the file.
    using Change = std::function<bool(cXMLHandler& rooms, bool& touched, bool reloaded)>;
    bool changeRooms(const QString& label, const Change& change);
    QString m_dataFolder;
};
