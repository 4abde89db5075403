#pragma once
// The tool tip a widget shows when the pointer rests on its middle, as the window system asks
// for it (a tool tip help event); "" when it shows none.

#include <QApplication>
#include <QHelpEvent>
#include <QString>
#include <QTest>
#include <QToolTip>
#include <QWidget>

inline QString toolTipOf(QWidget* w)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("<a tool tip stays>");
    const QPoint at = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
