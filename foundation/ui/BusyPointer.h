#pragma once
// The hourglass for the lifetime of the guard, for any window that works for a while: set at
// construction, restored when the guard goes (also when an error leaves the scope) or earlier by
// restore(), never twice.

#include <QCursor>
#include <QGuiApplication>

class BusyPointer
{
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { restore(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void restore()
    {
        if (m_active) {
            m_active = false;
            QGuiApplication::restoreOverrideCursor();
        }
    }

private:
    bool m_active = true;
};
