#pragma once
// Shared pieces of the home tests: the fixture home (two homes; the first with two floors of
// three rooms each and a room whose floor is none of its floors), files read straight from disk,
// and a way to make one file unwritable.

#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "home/cLocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>

// A fixture file of tests/home/fixtures.
QByteArray fixture(const QString& name);
// The fixture file with its rows replaced by `rows` (z:row elements).
QByteArray withRows(const QString& name, const QByteArray& rows);
// One attribute of every z:row of a file on disk, in document order (nested rows included).
QStringList column(const TestEnvironment& env, const QString& file, const char* attribute);
// The attribute of the first row whose `key` attribute equals `id`; "<none>" when there is none.
QString cell(const TestEnvironment& env, const QString& file, const char* key, const char* id,
             const char* attribute);
// Replaces the file by a folder of the same name, so the next save of it fails.
void blockFile(const TestEnvironment& env, const QString& name);
// The fixture home (the files given, else the fixture files) in a fresh program folder, with all
// three stores of the home loaded.
struct FixtureHome {
    TestEnvironment env{false};
    ScriptedBoxes boxes;
    cLocation loc;

    explicit FixtureHome(const QByteArray& rooms = fixture(QStringLiteral("Rooms.xml")),
                         const QByteArray& floors = fixture(QStringLiteral("Floors.xml")),
                         const QByteArray& locations = fixture(QStringLiteral("Locations.xml")));
    QByteArray disk(const QString& name) const { return env.read(name); }
};

// A list of texts written as literals.
QStringList strings(std::initializer_list<const char*> items);
// The titles of the boxes shown so far, which are then forgotten.
QStringList takeTitles(ScriptedBoxes& boxes);
