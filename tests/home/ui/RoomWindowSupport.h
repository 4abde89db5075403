#pragma once
// Shared pieces of the room window tests: the fixture home made current, and a driver that acts
// on a modal window while its entry procedure waits in exec().

#include "HomeTestSupport.h"
#include "ModalWindow.h"
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

class cLocation;

// The fixture home (tests/home/fixtures) in a fresh program folder with the shipped reference
// files, home 1 ("Maple House") made CurrentLocation for the test's lifetime.
struct CurrentHome {
    TestEnvironment env;
    ScriptedBoxes boxes;
    std::unique_ptr<cLocation> location;

    explicit CurrentHome(const QByteArray& rooms = QByteArray(), qint32 locationId = 1);
    ~CurrentHome();
    // A stored value of a room, read from disk.
    QString stored(const char* roomId, const char* attribute) const;
    int roomCount() const;
};

// A Rooms.xml of the fixture schema holding `rows`.
QByteArray roomsWith(const QByteArray& rows);
// One room row of home 1 on floor 1 with the given id and description; `extra` replaces
// attributes ("LENGTH=\"125.5\"").
QByteArray roomRow(int id, const char* description, const QByteArray& extra = QByteArray());
