/*
 * Runs a modal month calendar and hands back the date chosen in it. ShowCalendar opens a new
 * frmCalendar, places it, sets the start date and waits in exec(); meanwhile the window calls back
 * into step or SetDay, which change CurrentDate. CurrentDate is the master value: m_day, m_month
 * and m_year are copies of it, so renew has to follow a change. FillMonth sets FirstDay, the grid
 * index of the 1st, and SetDay relies on it to find the cell picked before.
 */
#include "clsCalendar.h"

#include "foundation/Global.h"
#include "frmCalendar.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"

#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace
{

// The calendar's range: a step outside it is refused, as the date arithmetic refuses it.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Gives nullopt for an invalid date and for types other than date, date-time and text, so a caller
// can test a value without catching an error. The time part of a date-time is dropped.
std::optional<QDate> asDate(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        if (v.toDate().isValid())
            return v.toDate();
        return std::nullopt;
    case QMetaType::QDateTime:
        if (v.toDateTime().isValid())
            return v.toDateTime().date();
        return std::nullopt;
    case QMetaType::QString:
        return platform::parseDate(v.toString());
    default:
        return std::nullopt;
    }
}

// The strict form of asDate: a value that is not a date raises a type mismatch, which the caller's
// guard receives.
QDate dateOf(const QVariant& v)
{
    const auto d = asDate(v);
    if (!d)
        throw platform::VbError(platform::ErrTypeMismatch);
    return *d;
}

// Text is tested with IsNumeric before CDbl converts it, so a missing or non-numeric argument
// comes back as nullopt and not as an error.
std::optional<double> numberOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return v.toDouble();
    case QMetaType::QString:
        if (IsNumeric(v.toString()))
            return CDbl(v.toString());
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Halves are kept as doubles and rounded once at the end. A 300 by 200 window in an 800 by 600
// area at (0, 0) goes to (250, 200).
QPoint centredIn(const QRect& area, const QSize& size)
{
    return QPoint(platform::roundToLong(area.left() + area.width() / 2.0 - size.width() / 2.0),
                  platform::roundToLong(area.top() + area.height() / 2.0 - size.height() / 2.0));
}

} // namespace

clsCalendar::clsCalendar() : HoldDate(QString()) {}

// Defined here because the header only forward-declares frmCalendar, and unique_ptr needs the full
// type to delete it.
clsCalendar::~clsCalendar() = default;

frmCalendar& clsCalendar::form()
{
    if (!m_form) {
        m_form = std::make_unique<frmCalendar>();
        m_form->mParent = this;
    }
    return *m_form;
}

QVariant clsCalendar::ShowCalendar(const QVariant& vPosition, QWidget* frm, const QVariant& lX,
                                   const QVariant& lY, const QVariant& vCurrentDate)
{
    QVariant result;
    GuardedVoid(QStringLiteral("clsCalendar.Show Calendar"), [&] {
        // Every opening starts with a fresh window.
        m_form.reset();
        frmCalendar& dlg = form();

        QScreen* screen = frm && frm->screen() ? frm->screen() : QGuiApplication::primaryScreen();
        const QRect screenArea = screen ? screen->geometry() : QRect(0, 0, 800, 600);
        // The frame is not known before the window is shown; centring uses the client size.
        const QSize size = dlg.size();
        const auto position = numberOf(vPosition);
        const int where = position ? platform::roundToLong(*position) : 0;
        if (where == 2 && frm) {
            dlg.move(centredIn(frm->frameGeometry(), size));
        } else if (where == 3) {
            // The arguments are twips, move() takes pixels: at 15 twips per pixel, 1500 becomes
            // 100.
            const auto x = numberOf(lX);
            const auto y = numberOf(lY);
            const platform::TwipScale scale = platform::twipsPerPixel(screen);
            dlg.move(x ? platform::roundToLong(*x / scale.x) : 0,
                     y ? platform::roundToLong(*y / scale.y) : 0);
        } else {
            dlg.move(centredIn(screenArea, size));
        }

        if (asDate(vCurrentDate)) {
            // Both keep the type the caller passed. If no day is picked and no step is made, the
            // caller gets back the same value, text included; after a change CurrentDate is a
            // QDate.
            HoldDate = vCurrentDate;
            CurrentDate = vCurrentDate;
        } else {
            HoldDate = QString();
            // This is text, and dateOf reads it back through parseDate just below, so the format
            // written here must stay readable to parseDate.
            CurrentDate = platform::mediumDate(platform::today());
        }
        renew();
        DisplayMonth(dateOf(CurrentDate));

        dlg.exec();
        result = CurrentDate;
    });
    // Outside the guarded body, so the window is also destroyed when an error ended that body
    // early.
    m_form.reset();
    return result;
}

void clsCalendar::renew()
{
    const QDate d = dateOf(CurrentDate);
    m_day = d.day();
    m_month = d.month();
    m_year = d.year();
}

void clsCalendar::DisplayMonth(const QDate& d)
{
    GuardedVoid(QStringLiteral("clsCalendar.DisplayMonth"), [&] {
        frmCalendar& dlg = form();
        dlg.lblYear->setText(QString::number(d.year()));
        dlg.lblMonth->setText(platform::monthName(d.month()));
        FillMonth(d);
    });
}

void clsCalendar::FillMonth(const QDate& d)
{
    GuardedVoid(QStringLiteral("clsCalendar.FillMonth"), [&] {
        const qint32 n = DaysPerMonth(d.year(), d.month());
        const QDate first = platform::addDays(d, -(d.day() - 1));
        // The grid starts with Sunday, so this is the number of blank cells before the 1st. In a
        // 31-day month that starts on a Wednesday it is 3, and cells 3 to 33 show 1 to 31.
        FirstDay = platform::weekday(first) - 1;
        frmCalendar& dlg = form();
        for (int i = 0; i < frmCalendar::kDayCount; ++i) {
            if (i < FirstDay || i >= FirstDay + n) {
                dlg.setDayLook(i, frmCalendar::DayLook::Empty);
                continue;
            }
            const int day = i - FirstDay + 1;
            dlg.lblDay[std::size_t(i)]->setText(QString::number(day));
            dlg.setDayLook(i, day == d.day() ? frmCalendar::DayLook::Picked
                                             : frmCalendar::DayLook::Plain);
        }
    });
}

// Counts the days from the 1st to the 1st of the next month, which takes care of leap years: 29
// for February 2024. After an error the result is 0, and FillMonth then blanks the whole grid.
qint32 clsCalendar::DaysPerMonth(int year, int month)
{
    return Guarded(QStringLiteral("clsCalendar.DaysPerMonth"), qint32(0), [&] {
        const QDate first(year, month, 1);
        if (!first.isValid())
            throw platform::VbError(platform::ErrInvalidProcedureCall);
        return qint32(platform::daysBetween(first, first.addMonths(1)));
    });
}

void clsCalendar::step(const QString& label, int months, int years, int days)
{
    GuardedVoid(label, [&] {
        const QDate from = dateOf(CurrentDate);
        const QDate to =
            platform::addDays(platform::addYears(platform::addMonths(from, months), years), days);
        // Tested before CurrentDate is assigned, so a refused step, such as a month forward from
        // December 9999, leaves the date and the grid as they were.
        if (!to.isValid() || to.year() < kFirstYear || to.year() > kLastYear)
            throw platform::VbError(platform::ErrInvalidProcedureCall);
        CurrentDate = to;
        renew();
        DisplayMonth(to);
    });
}

void clsCalendar::DecrementMonth()
{
    step(QStringLiteral("clsCalendar.DecrementMonth"), -1, 0);
}
void clsCalendar::IncrementMonth()
{
    step(QStringLiteral("clsCalendar.IncrementMonth"), 1, 0);
}
void clsCalendar::DecrementYear()
{
    step(QStringLiteral("clsCalendar.DecrementYear"), 0, -1);
}
void clsCalendar::IncrementYear()
{
    step(QStringLiteral("clsCalendar.IncrementYear"), 0, 1);
}

void clsCalendar::MoveDay(qint32 Days)
{
    step(QStringLiteral("clsCalendar.MoveDay"), 0, 0, Days);
}

void clsCalendar::SetDay(qint32 Index)
{
    GuardedVoid(QStringLiteral("clsCalendar.Set Day"), [&] {
        if (Index < 0 || Index >= frmCalendar::kDayCount)
            throw platform::VbError(platform::ErrSubscriptOutOfRange);
        frmCalendar& dlg = form();
        // Read before the looks change, so a cell whose text does not convert leaves the old pick
        // in place.
        const qint32 k = CLng(dlg.lblDay[std::size_t(Index)]->text());
        // Unmarks the old cell first, so picking the same day again ends as Picked. With FirstDay
        // 3 and m_day 15 the old cell is 17.
        const int picked = FirstDay + m_day - 1;
        if (picked >= 0 && picked < frmCalendar::kDayCount)
            dlg.setDayLook(picked, frmCalendar::DayLook::Plain);
        dlg.setDayLook(Index, frmCalendar::DayLook::Picked);
        // The month stays the same, so adding the difference is enough and the grid is not
        // refilled: from 15 to 20 adds 5 days. m_day must hold the old day until this is done,
        // hence renew comes last.
        CurrentDate = platform::addDays(dateOf(CurrentDate), k - m_day);
        renew();
    });
}
