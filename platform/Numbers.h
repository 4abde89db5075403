#pragma once
// Conversions between stored text and numbers. Whole-number conversion rounds halves to even
// (2.5 -> 2, 3.5 -> 4). Fractional numbers use the decimal mark passed in, the same mark for
// reading and writing, so a value written can always be read back.
// Failures throw VbError: ErrTypeMismatch (13) for text that is not a number, ErrOverflow (6)
// for a value outside the 32-bit range or not finite.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform
{

// True when the text (blanks around it allowed) is a decimal number, written with '.' or `mark`
// as the decimal mark. Empty text is not numeric.
bool isNumeric(const QString& text, const QString& mark = QStringLiteral("."));

// The number of the text; throws ErrTypeMismatch when it is not numeric.
double toDouble(const QString& text, const QString& mark = QStringLiteral("."));

// The text as a 32-bit whole number, halves to even; throws on non-numeric or out of range.
qint32 toLong(const QString& text, const QString& mark = QStringLiteral("."));

// A double as a 32-bit whole number, halves to even; throws ErrOverflow when out of range or not
// finite.
qint32 roundToLong(double value);

// A number as a person types it in the user's number format (the default QLocale): its decimal
// mark, its group separator where the locale groups digits ("1,000" and "1,000.5" in English,
// "1.000" and "12,5" in German), its signs and an exponent, with blanks around. nullopt for any
// other text, the empty text, and numbers that are not finite ("inf", "nan", "1e400").
std::optional<double> typedNumber(const QString& text);

// "True"/"False" in any letter case, or a number (0 is false); throws ErrTypeMismatch otherwise.
bool toBool(const QString& text);

// The general number text of a value: up to 15 significant digits, no grouping, no trailing
// zeros, `mark` as the decimal mark ("12.5", "3", "-0.25").
QString generalNumber(double value, const QString& mark = QStringLiteral("."));

} // namespace platform
