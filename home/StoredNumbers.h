#pragma once
// Numbers read from and written to the home files. Positions, sizes and bearings are fractions in
// the user's number format; ids are whole numbers. Every reader throws platform::VbError, so the
// labelled operation around it reports the value it could not take.

#include <QString>
#include <QtGlobal>

// The fraction of a stored text (either decimal mark). Throws ErrTypeMismatch for text that is
// not a number and ErrOverflow for a value that is not finite or lies beyond the 32-bit whole
// number range, which no plan position, size or bearing can reach.
double StoredFraction(const QString& text);

// The text of a single-precision value in the general number form with DecimalSeparator, with
// no more digits than the value holds (12.1f gives "12.1", not "12.1000003814697"). Throws
// ErrOverflow for a value StoredFraction would refuse, so nothing is stored that cannot be read
// back.
QString SingleText(float value);
// A fraction's text in the general number form with DecimalSeparator; throws ErrOverflow as
// SingleText.
QString FractionText(double value);
