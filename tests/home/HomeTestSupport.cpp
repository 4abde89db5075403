/*
 * Gives the home tests their input and reads back what the code under test saved. Fixture texts
 * are loaded as they are or with their rows swapped, written into a program folder and loaded
 * through cLocation. The readers parse the file on disk afresh on each call, so a test sees what
 * was saved and not what a store holds in memory. A file that does not parse comes back as a
 * marker text, which then shows up in the failed comparison.
 */
#include "HomeTestSupport.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstring>
#include <pugixml.hpp>

// Tests in folders below this one name this folder's fixtures.
#ifndef FS_HOME_FIXTURE_DIR
#define FS_HOME_FIXTURE_DIR FS_TEST_DIR "/fixtures/"
#endif

QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(FS_HOME_FIXTURE_DIR) + name);
    // qFatal ends the whole test program, so callers need not check for an empty result.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

QByteArray withRows(const QString& name, const QByteArray& rows)
{
    QString text = QString::fromUtf8(fixture(name));
    // Needs a literal opening and closing tag in the fixture; without the pair the text comes back
    // unchanged.
    static const QRegularExpression data(QStringLiteral("<rs:data>.*</rs:data>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    text.replace(data, QStringLiteral("<rs:data>\n") + QString::fromUtf8(rows) +
                           QStringLiteral("\n</rs:data>"));
    return text.toUtf8();
}

namespace
{
bool parse(const TestEnvironment& env, const QString& file, pugi::xml_document& doc)
{
    const QByteArray bytes = env.read(file);
    return bool(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
}
} // namespace

QStringList column(const TestEnvironment& env, const QString& file, const char* attribute)
{
    pugi::xml_document doc;
    QStringList out;
    // The marker keeps a broken file apart from a readable one without rows, which gives an empty
    // list.
    if (!parse(env, file, doc))
        return {QStringLiteral("<unreadable>")};
    // A row without the attribute adds an empty text, so the list's size is also the number of
    // rows.
    for (const pugi::xpath_node& n : doc.select_nodes("//z:row"))
        out << QString::fromUtf8(n.node().attribute(attribute).value());
    return out;
}

QString cell(const TestEnvironment& env, const QString& file, const char* key, const char* id,
             const char* attribute)
{
    pugi::xml_document doc;
    if (!parse(env, file, doc))
        return QStringLiteral("<unreadable>");
    for (const pugi::xpath_node& n : doc.select_nodes("//z:row"))
        if (std::strcmp(n.node().attribute(key).value(), id) == 0)
            return QString::fromUtf8(n.node().attribute(attribute).value());
    return QStringLiteral("<none>");
}

FixtureHome::FixtureHome(const QByteArray& rooms, const QByteArray& floors,
                         const QByteArray& locations)
{
    // The stores are loaded from these files, so all three must be written first.
    env.write(QStringLiteral("Rooms.xml"), rooms);
    env.write(QStringLiteral("Floors.xml"), floors);
    env.write(QStringLiteral("Locations.xml"), locations);
    loc.LoadLocations();
    loc.LoadFloors();
    loc.LoadRooms();
}

void blockFile(const TestEnvironment& env, const QString& name)
{
    // The file has to go first: mkdir cannot create a folder where a file has the same name.
    QFile::remove(env.file(name));
    QDir(env.folder()).mkdir(name);
}

QStringList takeTitles(ScriptedBoxes& boxes)
{
    QStringList titles;
    for (const ShownBox& b : boxes.take())
        titles << b.title;
    return titles;
}

QStringList strings(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}
