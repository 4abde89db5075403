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
quint64 g_parses = 0;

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
    // A time of day has a colon; a date alone is not run through the pattern.
    if (t.contains(QLatin1Char(':')))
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

// True when the locale writes the day before the month in its short form.
bool localeDayFirst()
{
    const QString fmt = QLocale().dateFormat(QLocale::ShortFormat);
    return fmt.indexOf(QLatin1Char('d')) < fmt.indexOf(QLatin1Char('M'));
}

// Reads a numeric date of day and month in the locale's own order, with or without leading
// zeros, with a two-digit year (window 00-29 -> 2000s) or a four-digit one. Qt's own parser
// wants exactly two digits for "dd" and "MM", so "7/1/1980" would otherwise fall through to a
// month-first reading in a day-first locale.
QDate tryLocaleNumeric(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})\\s*([/.-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{4}|\\d{2})\\.?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    int y = m.captured(4).toInt();
    if (m.captured(4).size() == 2)
        y += y < 30 ? 2000 : 1900;
    return localeDayFirst() ? QDate(y, b, a) : QDate(y, a, b);
}

// The locale's long form without its weekday ("dddd, d. MMMM yyyy" -> "d. MMMM yyyy"), the way
// dates are usually typed.
QString longFormWithoutWeekday(const QLocale& loc)
{
    QString f = loc.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*"));
    f.remove(weekday);
    return f.trimmed();
}

} // namespace

quint64 parseCountForTesting()
{
    return g_parses;
}

QString storedDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00");
}

namespace
{

// The form dates are stored in ("1984-03-15", or "1984-03-15 00:00:00" as the stored
// "1984-03-15T00:00:00" is handed in), read directly; any other text, and a stored form that
// names no day, go the long way.
std::optional<QDate> storedForm(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 10 && t.size() != 19)
        return std::nullopt;
    const auto digits = [&](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (t.at(i) < u'0' || t.at(i) > u'9')
                return -1;
            value = value * 10 + (t.at(i).unicode() - u'0');
        }
        return value;
    };
    if (t.at(4) != u'-' || t.at(7) != u'-')
        return std::nullopt;
    if (t.size() == 19 && (t.at(10) != u' ' || t.at(13) != u':' || t.at(16) != u':' ||
                           digits(11, 2) < 0 || digits(14, 2) < 0 || digits(17, 2) < 0))
        return std::nullopt;
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<QDate> parseDate(const QString& text)
{
    ++g_parses;
    if (const auto stored = storedForm(text))
        return stored;
    const QString t = withoutTime(text);
    if (t.isEmpty())
        return std::nullopt;
    const QLocale loc;
    if (const QDate iso = tryFormat(t, QStringLiteral("yyyy-MM-dd")); iso.isValid())
        return iso;
    // Day and month as the locale orders them come before any fixed numeric form: a numeric
    // text that fits the locale's order is never read the other way round.
    if (const QDate numeric = tryLocaleNumeric(t); numeric.isValid())
        return numeric;
    QStringList formats = {
        fourDigitYear(loc.dateFormat(QLocale::ShortFormat)),
        loc.dateFormat(QLocale::LongFormat),
        longFormWithoutWeekday(loc),
        QStringLiteral("d-MMM-yyyy"),
        QStringLiteral("d.M.yyyy"),
        QStringLiteral("MMMM d, yyyy"),
        QStringLiteral("MMMM d yyyy"),
        QStringLiteral("d MMMM yyyy"),
        QStringLiteral("d MMM yyyy"),
        QStringLiteral("MMM d, yyyy"),
        QStringLiteral("yyyy/M/d"),
    };
    // The month-first numeric form only where the locale itself writes the month first.
    if (!localeDayFirst())
        formats.insert(4, QStringLiteral("M/d/yyyy"));
    for (const QString& f : formats) {
        const QDate d = tryFormat(t, f);
        if (d.isValid())
            return d;
    }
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
