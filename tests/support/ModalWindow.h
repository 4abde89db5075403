#pragma once
// Running code while a modal window is open. A test calls the code that shows the window with
// exec() and hands over what to do once it is up; the helper waits for the active modal window
// by polling the event loop (no fixed sleep), runs the step on it and makes sure the window is
// gone before `open` returns, so a failed step never blocks the run.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

struct ModalRun {
    bool seen = false;     // a modal window came up and the step ran on it
    bool leftOpen = false; // the step left it open (the helper then closed it)
};

// Runs `open` and, once a modal window is active, `act` on it. A window `act` leaves open is
// closed (a dialog with done(0), else close()). Waits at most `timeoutMs` for the window.
ModalRun RunWithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act,
                      int timeoutMs = 10000);

// The same, telling only whether a modal window came up within `timeoutMs`.
inline bool withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act,
                      int timeoutMs = 10000)
{
    return RunWithModal(open, act, timeoutMs).seen;
}

// For entry procedures that show their window themselves (frmRoom::OpenRoom): armed before the
// call, it runs `step` once a modal window of type W shows. A step that leaves the window open
// fails the test, and the window is closed, so nothing hangs. again() arms it for the next
// opening.
template <class W> class WhileShown
{
public:
    explicit WhileShown(std::function<void(W&)> step) : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    void again() { m_timer.start(); }
    bool ran() const { return m_runs > 0; }
    int runs() const { return m_runs; }

private:
    void poll()
    {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        m_timer.stop();
        ++m_runs;
        const QPointer<W> guard(w);
        m_step(*w);
        if (guard && guard->isVisible()) {
            QTest::qFail("the step left the window open", __FILE__, __LINE__);
            static_cast<QDialog*>(guard.data())->done(0);
        }
    }

    std::function<void(W&)> m_step;
    QTimer m_timer;
    int m_runs = 0;
};
