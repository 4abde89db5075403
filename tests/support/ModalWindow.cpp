/*
 * A 5 ms timer armed before the blocking `open` call ticks inside the modal window's own event
 * loop, and its callback fills the result returned once `open` comes back.
 */
#include "ModalWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

ModalRun RunWithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act,
                      int timeoutMs)
{
    ModalRun run;
    QTimer poll;
    poll.setInterval(5);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (deadline.hasExpired())
                poll.stop();
            return;
        }
        // Stopped before `act`, which may itself run the event loop; another tick would run the
        // step twice.
        poll.stop();
        run.seen = true;
        const QPointer<QWidget> window(modal);
        act(modal);
        if (window && window->isVisible()) {
            run.leftOpen = true;
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->done(0);
            else
                window->close();
        }
    });
    poll.start();
    open();
    return run;
}
