#pragma once
// The home: one row of Locations.xml in public fields, plus the record stores of the three files
// that describe homes. Other windows query and write the stores directly; every writer here saves
// the whole file from its store, so their changes reach the file with the next save of that store.
// Before changing a store, every writer here reloads it when another copy (a room record's own
// Rooms.xml) has saved the file since (see cXMLHandler), so no save undoes another's change;
// windows that write the stores directly do the same.
//
// Results: true means the work was done and, for a writer, saved. False follows a miss (no box),
// a refused cascade (its information box), or an error report under "cLocation.<Operation>"; in
// every case no file has changed. A change over several files saves them as one change (all or
// none). When a writer or a cascade fails after changing a store, every store it changed is
// reloaded from disk, so nothing it was refused can be written out by a later save of that store.

#include "foundation/cXMLHandler.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <initializer_list>
#include <memory>

class VSPrinter;

class cLocation
{
public:
    cLocation();
    ~cLocation();
    cLocation(const cLocation&) = delete;
    cLocation& operator=(const cLocation&) = delete;

    std::unique_ptr<cXMLHandler> oXMLRooms;     // Rooms.xml, rows of every home
    std::unique_ptr<cXMLHandler> oXMLFloors;    // Floors.xml
    std::unique_ptr<cXMLHandler> oXMLLocations; // Locations.xml

    qint32 LocationID = 0; // 0 when the stored id is not numeric
    QString DESCRIPTION;
    qint32 PLANLENGTH = 0;  // plan height in inches; 600 for a home that stores none
    qint32 PLANWIDTH = 0;   // plan width in inches; 600 for a home that stores none
    double NORTHOFFSET = 0; // bearing of North on the plan in degrees, 0 = not set
    double LABLEX = 0;      // the plan point where the "N" mark stands
    double LABLEY = 0;
    bool IsDirty = false; // the main window holds unsaved edits of the home

    // Loads the home with that LOCATIONID (text or number). Without an id, the remembered
    // "LastLocation" is used; when there is none either, a new home is begun (CreateLocation) and
    // the result is true. False when the id is not in the file; the fields are then unchanged, as
    // they are after an error (a stored number beyond the 32-bit range or not finite).
    bool GetLocation(const QVariant& vLocation = QVariant());
    // Hands over to the main window's entry of a new home (home::CreateLocationHook). Writes
    // nothing.
    void CreateLocation();
    // Adds a home named DESCRIPTION with lNumFloors floors ("First Floor" .. "Tenth Floor", then
    // "Other Floor"), saves Locations.xml and Floors.xml and loads the new home. False when no new
    // id could be worked out or a file could not be saved: then neither file changed and the
    // fields still describe the previous home.
    bool InsertLocation(const qint32& lNumFloors);
    // The writers act on the row GetLocation read (by its stored id text; by LocationID when that
    // was set by hand).
    // Stores DESCRIPTION, PLANLENGTH, PLANWIDTH; false when the home is not in the file (with an
    // information box when the row GetLocation read has gone since).
    bool UpdateLocation();
    // Stores NORTHOFFSET, LABLEX, LABLEY; false as UpdateLocation.
    bool UpdateNorthOffset();
    // Deletes the current home, its floors and their rooms; saves Rooms.xml, Floors.xml,
    // Locations.xml as one change. Rooms whose floor is none of the home's floors stay. The
    // fields keep the deleted home's values.
    bool DeleteLocation();
    // Deletes the floor and the current home's rooms on it; saves Rooms.xml and Floors.xml as one
    // change. A floor of another home is refused (false, no box).
    bool DeleteFloor(const qint32& lFloorID);
    // Adds the next floor to the current home, named after its position ("Floor 11" and up).
    bool InsertFloor();
    // Stores the floor's name as given; false when the floor id is not in the file.
    bool RenameFloor(const qint32& lFloorID, const QString& sDescription);

    // The whole-home room report (defined in RoomAnalysis.cpp): one page per room of this home in
    // the order of oXMLRooms (only the rooms of floor vFloorID when one is given), each headed by
    // the room's name and analysed by its type. Nothing is started when the rooms cannot be
    // queried; once started, the document is ended on every path. Errors: "cLocation.Analyze
    // Rooms".
    void AnalyzeRooms(VSPrinter& vp, const QVariant& vFloorID = QVariant());

    // Each loads its store again from the file, in place (the store object stays the same);
    // Rooms.xml and Locations.xml then get the user's decimal mark (saved once when a value was
    // rewritten). Always true.
    bool LoadRooms();
    bool LoadFloors();
    bool LoadLocations();

private:
    enum class Store { Rooms, Floors, Locations };
    struct Touched {
        bool rooms = false;
        bool floors = false;
        bool locations = false;
        void mark(Store s)
        {
            (s == Store::Rooms ? rooms : s == Store::Floors ? floors : locations) = true;
        }
    };
    bool changeHome(const QString& label, std::initializer_list<Store> saves,
                    const std::function<bool(Touched&)>& change);
    std::unique_ptr<cXMLHandler>& storeOf(Store s);
    bool findHome(cXMLHandler& locations, const QString& title);
    bool insertLocation(qint32 floorCount, Touched& touched, qint32& homeId);
    bool deleteLocation(Touched& touched);
    bool deleteFloor(qint32 floorId, Touched& touched);
    void reload(const Touched& touched);
    void loadStore(std::unique_ptr<cXMLHandler>& store, const QString& file,
                   const std::function<void(cXMLHandler&)>& rule);
    QString path(const QString& file) const { return m_dataFolder + file; }

    QString m_dataFolder;
    // The id text of the row GetLocation read, and the number it gave.
    QString m_storedId;
    qint32 m_storedNumber = 0;
};
