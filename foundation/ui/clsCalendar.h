#pragma once
// The date picker: holds the date being picked and drives frmCalendar. Create one per use and
// call ShowCalendar, which shows the window modally and returns the date.

#include <QVariant>
#include <memory>

class QWidget;
class QDate;
class frmCalendar;

class clsCalendar
{
public:
    clsCalendar();
    ~clsCalendar();
    clsCalendar(const clsCalendar&) = delete;
    clsCalendar& operator=(const clsCalendar&) = delete;

    // The date being picked: a QDate, or a text that reads as a date.
    QVariant CurrentDate;
    // The start date given, or "" when none was valid; Cancel restores it.
    QVariant HoldDate;

    // Shows the calendar and returns the date picked: CurrentDate when the window is closed by
    // OK or its close box, HoldDate by Cancel, an empty QVariant after an error.
    // vPosition 1: centred on the screen; 2: centred on frm (on the screen without one);
    // 3: frame at (lX, lY) twips, each 0 when not numeric; anything else as 1.
    // vCurrentDate: the start date (QDate or text); when missing or not a date the calendar
    // starts on today, as medium-date text, and HoldDate is "".
    QVariant ShowCalendar(const QVariant& vPosition, QWidget* frm = nullptr,
                          const QVariant& lX = QVariant(), const QVariant& lY = QVariant(),
                          const QVariant& vCurrentDate = QVariant());

    // One calendar month or year back or forward (a day beyond the end of the target month
    // becomes its last day); the new month is shown with the same day picked.
    void DecrementMonth();
    void IncrementMonth();
    void DecrementYear();
    void IncrementYear();
    // Moves the picked day by Days (negative: back), into another month where it leads there.
    void MoveDay(qint32 Days);
    // Picks the day shown by lblDay(Index).
    void SetDay(qint32 Index);

    // The window while it is loaded (loaded on first use).
    frmCalendar& form();

private:
    qint32 DaysPerMonth(int year, int month);
    void FillMonth(const QDate& d);
    void DisplayMonth(const QDate& d);
    void renew();
    void step(const QString& label, int months, int years, int days = 0);

    qint32 FirstDay = 0;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
    std::unique_ptr<frmCalendar> m_form;
};
