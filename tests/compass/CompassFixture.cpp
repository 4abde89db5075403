/*
 * Builds a small home on disk for tests and reads single attributes back out of it. The
 * constructor puts rows into template files, writes them to the test folder, loads a cLocation
 * from them and publishes it through the CurrentLocation and CurrentFloorID globals, which the
 * destructor clears. Because those globals are shared, only one CompassHome should be alive at a
 * time.
 */
#include "CompassFixture.h"

#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"

#include <QFile>
#include <QRegularExpression>
#include <pugixml.hpp>

namespace
{

QByteArray fixtureFile(const QString& name)
{
    QFile f(QStringLiteral(FS_TEST_DIR "/fixtures/") + name);
    // qFatal ends the program, so callers never receive empty bytes for a missing file.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

QByteArray withRows(const QString& name, const QString& rows)
{
    QString text = QString::fromUtf8(fixtureFile(name));
    // The match is exact: the template must hold an empty rs:data element split by one line feed,
    // and the rows must bring their own closing newline.
    text.replace(QStringLiteral("<rs:data>\n</rs:data>"),
                 QStringLiteral("<rs:data>\n") + rows + QStringLiteral("</rs:data>"));
    return text.toUtf8();
}

// A parse failure and a missing row each give their own marker text, while a found row that lacks
// the attribute gives an empty string. A missing key reads as 0, so an id of 0 would match rows
// without one.
QString attributeOf(const QByteArray& xml, const char* key, int id, const char* attribute)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), size_t(xml.size())))
        return QStringLiteral("<unreadable>");
    for (const pugi::xpath_node& n : doc.select_nodes("//z:row"))
        if (n.node().attribute(key).as_int() == id)
            return QString::fromUtf8(n.node().attribute(attribute).value());
    return QStringLiteral("<none>");
}

} // namespace

// Values follow the struct's order: left, top, width, length. A spans 0 to 200 across and 0 to 100
// down, B 200 to 300 and 0 to 300, so floor 1 measures 300 by 300. Counting room 4 by mistake
// would push the extent out to 5010.
QList<RoomRow> exampleRooms()
{
    return {
        {1, 1, 1, QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("200"), QStringLiteral("100")},
        {2, 1, 1, QStringLiteral("B"), QStringLiteral("200"), QStringLiteral("0"),
         QStringLiteral("100"), QStringLiteral("300")},
        {3, 1, 2, QStringLiteral("C"), QStringLiteral("0"), QStringLiteral("100"),
         QStringLiteral("200"), QStringLiteral("200")},
        {4, 2, 3, QStringLiteral("Elsewhere"), QStringLiteral("5000"), QStringLiteral("5000"),
         QStringLiteral("10"), QStringLiteral("10")},
    };
}

QByteArray CompassHome::roomsFile(const QList<RoomRow>& rooms)
{
    QString rows;
    // The columns run TOP, LEFT, LENGTH, WIDTH, unlike RoomRow, so room A is written with LENGTH
    // 100 and WIDTH 200. The last arg call fills %4 to %9 in one pass, so a percent sign in a name
    // is not taken for a place marker.
    for (const RoomRow& r : rooms)
        rows += QStringLiteral("  <z:row ROOMID=\"%1\" LOCATIONID=\"%2\" FLOORID=\"%3\" "
                               "ROOMTYPEID=\"1\" FLOORTYPEID=\"1\" DESCRIPTION=\"%4\" TOP=\"%5\" "
                               "LEFT=\"%6\" LENGTH=\"%7\" WIDTH=\"%8\" RELATIVEDIRECTION=\"%9\" "
                               "HASENTRANCE=\"False\" HASEXPOSEDBEAMS=\"False\" "
                               "HASLOWCEILING=\"False\"/>\n")
                    .arg(r.id)
                    .arg(r.location)
                    .arg(r.floor)
                    .arg(r.name, r.top, r.left, r.length, r.width, r.direction);
    return withRows(QStringLiteral("Rooms.xml"), rows);
}

CompassHome::CompassHome(const QList<RoomRow>& rooms, const QString& north, const QString& labelX,
                         const QString& labelY, int floor)
{
    env.write(QStringLiteral("Rooms.xml"), roomsFile(rooms));
    env.write(QStringLiteral("Floors.xml"),
              withRows(QStringLiteral("Floors.xml"),
                       QStringLiteral("  <z:row FLOORID=\"1\" LOCATIONID=\"1\" DESCRIPTION=\"First "
                                      "Floor\"/>\n  <z:row FLOORID=\"2\" LOCATIONID=\"1\" "
                                      "DESCRIPTION=\"Second Floor\"/>\n")));
    env.write(QStringLiteral("Locations.xml"),
              withRows(QStringLiteral("Locations.xml"),
                       QStringLiteral("  <z:row LOCATIONID=\"1\" DESCRIPTION=\"Test House\" "
                                      "PLANLENGTH=\"600\" PLANWIDTH=\"600\" NORTHOFFSET=\"%1\" "
                                      "LABLEX=\"%2\" LABLEY=\"%3\"/>\n  <z:row LOCATIONID=\"2\" "
                                      "DESCRIPTION=\"Other\"/>\n")
                           .arg(north, labelX, labelY)));
    m_home = std::make_unique<cLocation>();
    m_home->LoadLocations();
    m_home->LoadFloors();
    m_home->LoadRooms();
    m_home->GetLocation(1);
    CurrentLocation = m_home.get();
    CurrentFloorID = floor;
}

CompassHome::~CompassHome()
{
    // This body runs before m_home is destroyed, so the global is not left pointing at a deleted
    // home.
    CurrentLocation = nullptr;
    CurrentFloorID = 0;
}

QString CompassHome::onDisk(int roomId, const char* attribute) const
{
    return attributeOf(env.read(QStringLiteral("Rooms.xml")), "ROOMID", roomId, attribute);
}

QString CompassHome::inMemory(int roomId, const char* attribute) const
{
    return attributeOf(m_home->oXMLRooms->XML().toUtf8(), "ROOMID", roomId, attribute);
}

QString CompassHome::homeOnDisk(const char* attribute) const
{
    return attributeOf(env.read(QStringLiteral("Locations.xml")), "LOCATIONID", 1, attribute);
}
