#pragma once
// The home the room report benchmarks write: the shipped reference files copied into a program
// folder of its own, a Rooms.xml of home 1 with `count` rooms (every room type, sector, flooring
// and flag in turn) and a current person with all eight personal directions.

#include "BenchFiles.h"
#include "foundation/ModuleState.h"
#include "platform/Paths.h"
#include "profile/cPersonalDirection.h"
#include "profile/cProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The shipped data folder: "data" beside the executable or in one of the folders above it.
inline QString shippedDataFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 6; ++up) {
        if (QFile::exists(dir.filePath(QStringLiteral("data/Colors.xml"))))
            return dir.filePath(QStringLiteral("data"));
        if (!dir.cdUp())
            break;
    }
    return QString();
}

// Rooms.xml of home 1 with `count` rooms.
inline QByteArray benchRoomsFile(int count)
{
    QByteArray rows;
    const auto flag = [](bool on) { return QByteArray(on ? "True" : "False"); };
    for (int id = 1; id <= count; ++id)
        rows += "<z:row ROOMID=\"" + QByteArray::number(id) + "\" LOCATIONID=\"1\" FLOORID=\"" +
                QByteArray::number(id % 3 + 1) + "\" ROOMTYPEID=\"" +
                QByteArray::number(id % 13 + 1) + "\" FLOORTYPEID=\"" +
                QByteArray::number(id % 4 + 1) + "\" DESCRIPTION=\"Room " + QByteArray::number(id) +
                "\" TOP=\"10.5\" LEFT=\"20.25\" LENGTH=\"120\" WIDTH=\"96\" "
                "RELATIVEDIRECTION=\"" +
                QByteArray::number(id % 9 + 1) + "\" HASENTRANCE=\"" + flag(id % 5 == 0) +
                "\" HASEXPOSEDBEAMS=\"" + flag(id % 2 == 0) + "\" HASLOWCEILING=\"" +
                flag(id % 3 == 0) + "\"/>\n";
    return roomsRecordFile(rows);
}

// The program folder with the home, made the program's folder while it lives; the person is
// the current profile meanwhile.
class BenchRoomHome
{
public:
    // False from ok() when the shipped data folder was not found.
    explicit BenchRoomHome(int rooms)
    {
        const QString data = shippedDataFolder();
        m_ok = !data.isEmpty() && m_dir.isValid();
        if (!m_ok)
            return;
        for (const QString& name : QDir(data).entryList({QStringLiteral("*.xml")}, QDir::Files))
            QFile::copy(QDir(data).filePath(name), m_dir.filePath(name));
        QFile::remove(m_dir.filePath(QStringLiteral("Rooms.xml")));
        write(m_dir.filePath(QStringLiteral("Rooms.xml")), benchRoomsFile(rooms));
        platform::setAppPathForTesting(m_dir.path());
        PI = 314159265359.0 / 100000000000.0;
        DecimalSeparator = QStringLiteral(".");

        cPersonalDirection& p = *m_person.oPersonalDirection;
        p.SUCCESSDIRECTIONID = 8, p.SUCCESSDIRECTION = QStringLiteral("North-East");
        p.HEALTHDIRECTIONID = 7, p.HEALTHDIRECTION = QStringLiteral("West");
        p.ROMANCEDIRECTIONID = 6, p.ROMANCEDIRECTION = QStringLiteral("North-West");
        p.DEVELOPMENTDIRECTIONID = 2, p.DEVELOPMENTDIRECTION = QStringLiteral("South-West");
        p.BADLUCKDIRECTIONID = 3, p.BADLUCKDIRECTION = QStringLiteral("East");
        p.OBSTACLEDIRECTIONID = 4, p.OBSTACLEDIRECTION = QStringLiteral("South-East");
        p.ILLNESSDIRECTIONID = 9, p.ILLNESSDIRECTION = QStringLiteral("South");
        p.DESTRUCTIONDIRECTIONID = 1, p.DESTRUCTIONDIRECTION = QStringLiteral("North");
        CurrentProfile = &m_person;
    }
    ~BenchRoomHome()
    {
        CurrentProfile = nullptr;
        platform::setAppPathForTesting(QString());
    }
    BenchRoomHome(const BenchRoomHome&) = delete;
    BenchRoomHome& operator=(const BenchRoomHome&) = delete;

    bool ok() const { return m_ok; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    cProfile m_person;
    bool m_ok = false;
};
