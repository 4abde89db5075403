/*
 * Builds a status bar whose labels are found by object name instead of through stored pointers.
 * The constructor names each label "sbInfo_" plus its key, and panel() searches the children for
 * that name, so both must use the same prefix. A one-second timer calls tick, which writes through
 * setPanelText like any other caller.
 */
#include "StatusInfo.h"

#include "foundation/ui/ElidedLabel.h"
#include "platform/Dates.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

StatusInfo::StatusInfo(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sbInfo"));
    const QStringList keys{QStringLiteral("Help"), QStringLiteral("Profile"),
                           QStringLiteral("Location"), QStringLiteral("Date"),
                           QStringLiteral("Time")};
    for (const QString& key : keys) {
        // A long name is shortened rather than widening the window; its tool tip shows it whole.
        auto* label = new ElidedLabel(this);
        label->setObjectName(QStringLiteral("sbInfo_") + key);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMargin(2);
        // Spare width is shared 2:1:1 between Help, Profile and Location; the permanent date and
        // time labels sit at the far end without a stretch.
        if (key == QLatin1String("Help"))
            addWidget(label, 2);
        else if (key == QLatin1String("Profile") || key == QLatin1String("Location"))
            addWidget(label, 1);
        else
            addPermanentWidget(label);
    }
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &StatusInfo::tick);
    m_clock->start(1000);
    // Fills both panels at once, as the first timeout comes a second later.
    tick();
}

QLabel* StatusInfo::panel(const QString& key) const
{
    return findChild<QLabel*>(QStringLiteral("sbInfo_") + key);
}

QString StatusInfo::panelText(const QString& key) const
{
    const QLabel* p = panel(key);
    return p ? p->text() : QString();
}

void StatusInfo::setPanelText(const QString& key, const QString& text)
{
    if (QLabel* p = panel(key))
        p->setText(text);
}

void StatusInfo::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    setPanelText(QStringLiteral("Date"), platform::shortDate(now.date()));
    setPanelText(QStringLiteral("Time"), QLocale().toString(now.time(), QLocale::ShortFormat));
}
