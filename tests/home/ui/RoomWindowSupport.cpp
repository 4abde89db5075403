/*
 * Writes a home's XML files into the test's own folder, loads them through cLocation and makes the
 * result the global CurrentLocation until the object goes. Checks read the files again from disk,
 * so they see what was stored and not the copy in memory. The row builders prepare the rooms
 * document, which the constructor writes before it loads.
 */
#include "RoomWindowSupport.h"

#include "foundation/ModuleState.h"
#include "home/cLocation.h"

#include <QRegularExpression>

CurrentHome::CurrentHome(const QByteArray& rooms, qint32 locationId)
{
    env.write(QStringLiteral("Rooms.xml"),
              rooms.isEmpty() ? fixture(QStringLiteral("Rooms.xml")) : rooms);
    env.write(QStringLiteral("Floors.xml"), fixture(QStringLiteral("Floors.xml")));
    env.write(QStringLiteral("Locations.xml"), fixture(QStringLiteral("Locations.xml")));
    location = std::make_unique<cLocation>();
    location->LoadLocations();
    location->LoadFloors();
    location->LoadRooms();
    location->GetLocation(locationId);
    CurrentLocation = location.get();
}

CurrentHome::~CurrentHome()
{
    // Runs before the members are destroyed, so the global does not point at a deleted cLocation.
    CurrentLocation = nullptr;
}

QString CurrentHome::stored(const char* roomId, const char* attribute) const
{
    return cell(env, QStringLiteral("Rooms.xml"), "ROOMID", roomId, attribute);
}

int CurrentHome::roomCount() const
{
    return int(column(env, QStringLiteral("Rooms.xml"), "ROOMID").size());
}

QByteArray roomsWith(const QByteArray& rows)
{
    return withRows(QStringLiteral("Rooms.xml"), rows);
}

QByteArray roomRow(int id, const char* description, const QByteArray& extra)
{
    // The description goes in last, so a "%1" inside it is not filled with the id.
    QString row =
        QStringLiteral(R"(<z:row ROOMID="%1" LOCATIONID="1" FLOORID="1" ROOMTYPEID="2" )"
                       R"(FLOORTYPEID="2" DESCRIPTION="%2" TOP="0" LEFT="0" LENGTH="144" )"
                       R"(WIDTH="120" RELATIVEDIRECTION="3" HASENTRANCE="False" )"
                       R"(HASEXPOSEDBEAMS="False" HASLOWCEILING="False"/>)")
            .arg(id)
            .arg(QString::fromUtf8(description).toHtmlEscaped());
    // Each NAME="value" of `extra` replaces the attribute of that name.
    static const QRegularExpression pair(QStringLiteral(R"re((\w+)="([^"]*)")re"));
    for (const QRegularExpressionMatch& m : pair.globalMatch(QString::fromUtf8(extra))) {
        // The \b stops a name from matching the end of a longer one. A name the row lacks changes
        // nothing.
        const QRegularExpression old(QStringLiteral(R"re(\b%1="[^"]*")re").arg(m.captured(1)));
        row.replace(old, m.captured(0));
    }
    return row.toUtf8();
}
