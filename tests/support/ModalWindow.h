#pragma once
// Acting on a modal window in a test: `open` runs the code that shows it with exec(); once the
// window is up, `act` gets it (and should close it), and `open` can return. Polls every 10 ms
// for QApplication::activeModalWidget(), never sleeps. False when no modal window came up within
// `timeoutMs`.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

inline bool withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act,
                      int timeoutMs = 10000)
{
    bool seen = false;
    QTimer poll;
    QDeadlineTimer deadline(timeoutMs);
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            poll.stop();
            seen = true;
            act(m);
        } else if (deadline.hasExpired()) {
            poll.stop();
        }
    });
    poll.start();
    open();
    return seen;
}
