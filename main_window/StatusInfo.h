#pragma once
// The main window's status bar: five panels addressed by key ("Help", "Profile", "Location",
// "Date", "Time"). The date and time panels keep themselves current. A text longer than its panel
// is shortened with "…" and shown whole in the panel's tool tip.

#include <QStatusBar>
#include <QString>

class QLabel;
class QTimer;

class StatusInfo : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusInfo(QWidget* parent = nullptr);

    // The panel of that key; nullptr for a key the bar does not have.
    QLabel* panel(const QString& key) const;
    QString panelText(const QString& key) const;
    void setPanelText(const QString& key, const QString& text);

private:
    void tick();
    QTimer* m_clock = nullptr;
};
