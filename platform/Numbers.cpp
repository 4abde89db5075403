/*
 * Turns text into numbers and back, with a strict scanner as the base of the readers that take a
 * decimal mark. The scanner checks the whole text by hand before Qt converts it, and its callers
 * turn an empty result into a type mismatch and an infinite one into an overflow. typedNumber
 * stands apart: it follows the default locale and reports failure by an empty optional instead of
 * throwing.
 */
#include "Numbers.h"

#include "VbError.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace platform
{
namespace
{

// Accepts [blanks][sign]digits[mark digits][e[sign]digits][blanks], with '.' or mark as the mark.
std::optional<double> parse(const QString& text, const QString& mark)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // One mark is enough for the scan below: with "," both "1,5" and "1.5" read as 1.5, while
    // "1.000,5" becomes "1.000.5" and is refused at its second point.
    if (!mark.isEmpty() && mark != QLatin1String("."))
        t.replace(mark, QStringLiteral("."));
    int i = 0;
    const int n = t.size();
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        ++i;
    int digits = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 leaves 0 to 9.
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the mark are enough: ".5" and "5." pass, "-" and "." do not.
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int exp = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++exp;
        }
        if (exp == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) // well-formed but beyond the range of a double
        return t.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
    return v;
}

} // namespace

bool isNumeric(const QString& text, const QString& mark)
{
    return parse(text, mark).has_value();
}

double toDouble(const QString& text, const QString& mark)
{
    const auto v = parse(text, mark);
    if (!v)
        throw VbError(ErrTypeMismatch);
    if (!std::isfinite(*v))
        throw VbError(ErrOverflow);
    return *v;
}

qint32 roundToLong(double value)
{
    if (!std::isfinite(value))
        throw VbError(ErrOverflow);
    // Rounding comes before the range test: 2147483647.4 becomes 2147483647 and fits, 2147483647.5
    // becomes 2147483648 and throws. The cast must come last, since casting a double outside the
    // range is undefined.
    const double r = std::nearbyint(value);
    if (r < double(std::numeric_limits<qint32>::min()) ||
        r > double(std::numeric_limits<qint32>::max()))
        throw VbError(ErrOverflow);
    return static_cast<qint32>(r);
}

qint32 toLong(const QString& text, const QString& mark)
{
    return roundToLong(toDouble(text, mark));
}

std::optional<double> typedNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool toBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const auto v = parse(t, QStringLiteral("."));
    if (!v)
        throw VbError(ErrTypeMismatch);
    return *v != 0.0;
}

QString generalNumber(double value, const QString& mark)
{
    if (!std::isfinite(value))
        throw VbError(ErrOverflow);
    // Negative zero compares equal too, so it is written without a sign.
    if (value == 0.0)
        return QStringLiteral("0");
    // 15 significant digits as the general number form; exponents (which read back too) only
    // for magnitudes no plan ever holds.
    QString s = QString::number(value, 'g', 15);
    if (mark != QLatin1String("."))
        s.replace(QLatin1Char('.'), mark);
    return s;
}

} // namespace platform
