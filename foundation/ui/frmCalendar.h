#pragma once
// The date picker window: one month as a grid of day numbers under the month's name and the year,
// spin buttons for month and year, OK and Cancel. It holds no date of its own: every event goes to
// mParent (the clsCalendar that shows it), which fills the labels.

#include <QDialog>
#include <QLabel>
#include <array>

class QPushButton;
class QToolButton;
class clsCalendar;

// A pair of up/down arrow buttons with no value of their own.
class CalendarSpinButtons : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarSpinButtons(QWidget* parent = nullptr);
    // The same as pressing the arrows.
    void up() { emit UpClick(); }
    void down() { emit DownClick(); }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void UpClick();
    void DownClick();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

// A label that reports a click with the left button (only while enabled).
class CalendarDayLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The keyboard's way into the day grid: it lies under the day labels and takes the focus.
// Left/Right move the picked day by one, Up/Down by a week, PageUp/PageDown by a month; other
// keys (Enter, Escape, Tab) go on to the window.
class CalendarDayGrid : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarDayGrid(QWidget* parent = nullptr);

signals:
    void MoveDays(int days);
    void MoveMonths(int months);
    void FocusChanged(bool focused);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class frmCalendar : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDayCount = 37;
    enum class DayLook { Empty, Plain, Picked };

    explicit frmCalendar(QWidget* parent = nullptr);

    clsCalendar* mParent = nullptr;

    QLabel* lblMonth;
    QLabel* lblYear;
    CalendarSpinButtons* udMonth;
    CalendarSpinButtons* udYear;
    std::array<QLabel*, 7> lblwk{};
    std::array<CalendarDayLabel*, kDayCount> lblDay{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    CalendarDayGrid* dayGrid;

    // Empty: disabled, no caption, transparent, regular type. Plain: enabled, transparent,
    // regular. Picked: opaque highlight background, bold. The caption of a day is set apart.
    void setDayLook(int index, DayLook look);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void forward(void (clsCalendar::*step)());
    void udMonth_DownClick();
    void udMonth_UpClick();
    void udYear_DownClick();
    void udYear_UpClick();
    void onCancel();
    void moveDays(int days);
    void moveMonths(int months);
    void showGridFocus();

    int m_picked = -1;
};
