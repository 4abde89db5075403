#pragma once
// Running code while a modal window is open. A test calls the code that shows the window with
// exec() and hands over what to do once it is up; the helper waits for the active modal window
// by polling the event loop (no fixed sleep), runs the step on it and makes sure the window is
// gone before `open` returns, so a failed step never blocks the run.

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
