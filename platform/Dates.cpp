#include "Dates.h"

#include "VbError.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace platform
{
namespace
{

QDate g_today;

QString fourDigitYear(QString format)
{
    // Locale formats often use "yy"; widen it so the year is never ambiguous.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// Splits off a trailing time of day ("12:00:00", "12:00:00 AM", "00:00").
QString withoutTime(const QString& text)
{
    static const QRegularExpression time(
        QStringLiteral("\\s+\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?(\\s*[AaPp][Mm])?\\s*$"));
    QString t = text.trimmed();
    t.remove(time);
    return t.trimmed();
}

QDate tryFormat(const QString& text, const QString& format)
{
    QDate d = QLocale().toDate(text, format);
    if (!d.isValid())
        d = QDate::fromString(text, format);
    return d;
}

// Reads a date written with a two-digit year in a numeric form, applying the year window.
QDate tryTwoDigitYear(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{2})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    int a = m.captured(1).toInt();
    int b = m.captured(3).toInt();
    int y = m.captured(4).toInt();
    y += y < 30 ? 2000 : 1900;
    // The locale decides whether the day or the month comes first.
    const QString fmt = QLocale().dateFormat(QLocale::ShortFormat);
    const bool dayFirst = fmt.indexOf(QLatin1Char('d')) < fmt.indexOf(QLatin1Char('M'));
    return dayFirst ? QDate(y, b, a) : QDate(y, a, b);
}

} // namespace

std::optional<QDate> parseDate(const QString& text)
{
    const QString t = withoutTime(text);
    if (t.isEmpty())
        return std::nullopt;
    const QLocale loc;
    const QString formats[] = {
        QStringLiteral("yyyy-MM-dd"),        fourDigitYear(loc.dateFormat(QLocale::ShortFormat)),
        loc.dateFormat(QLocale::LongFormat), QStringLiteral("d-MMM-yyyy"),
        QStringLiteral("M/d/yyyy"),          QStringLiteral("d.M.yyyy"),
        QStringLiteral("MMMM d, yyyy"),      QStringLiteral("MMMM d yyyy"),
        QStringLiteral("d MMMM yyyy"),       QStringLiteral("d MMM yyyy"),
        QStringLiteral("MMM d, yyyy"),       QStringLiteral("yyyy/M/d"),
    };
    for (const QString& f : formats) {
        const QDate d = tryFormat(t, f);
        if (d.isValid())
            return d;
    }
    const QDate d = tryTwoDigitYear(t);
    if (d.isValid())
        return d;
    return std::nullopt;
}

bool isDate(const QString& text)
{
    return parseDate(text).has_value();
}

QDate toDate(const QString& text)
{
    const auto d = parseDate(text);
    if (!d)
        throw VbError(ErrTypeMismatch);
    return *d;
}

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, fourDigitYear(QLocale().dateFormat(QLocale::ShortFormat)));
}

QString mediumDate(const QDate& date)
{
    return QLocale().toString(date, QStringLiteral("d-MMM-yyyy"));
}

QString monthName(int month)
{
    return QLocale().standaloneMonthName(month, QLocale::LongFormat);
}

int weekday(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

QDate addDays(const QDate& date, qint64 days)
{
    return date.addDays(days);
}
QDate addMonths(const QDate& date, int months)
{
    return date.addMonths(months);
}
QDate addYears(const QDate& date, int years)
{
    return date.addYears(years);
}
qint64 daysBetween(const QDate& from, const QDate& to)
{
    return from.daysTo(to);
}

QDate today()
{
    return g_today.isValid() ? g_today : QDate::currentDate();
}
void setTodayForTesting(const QDate& date)
{
    g_today = date;
}

} // namespace platform
