#pragma once
// Shared pieces of the room window tests: the fixture home made current, and a driver that acts
// on a modal window while its entry procedure waits in exec().

#include "HomeTestSupport.h"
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

// Runs `step` once a modal window of type W shows (inside its entry procedure's exec). When the
// step leaves the window open, the driver fails the test and closes it, so nothing hangs.
template <class W> class WhileShown
{
public:
    explicit WhileShown(std::function<void(W&)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    bool ran() const { return m_ran; }

private:
    void poll()
    {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        m_timer.stop();
        m_ran = true;
        QPointer<W> guard(w);
        m_step(*w);
        if (guard && guard->isVisible()) {
            QTest::qFail("the step left the window open", __FILE__, __LINE__);
            static_cast<QDialog*>(guard.data())->done(0);
        }
    }

    std::function<void(W&)> m_step;
    QTimer m_timer;
    bool m_ran = false;
};
