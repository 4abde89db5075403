#pragma once
// The error reporter, the guard that carries a procedure's label, and the general helpers.

#include "platform/VbError.h"

#include <QString>
#include <QVariant>
#include <exception>
#include <utility>

namespace platform
{
class ItemDataControl;
}

// Shows the critical error box: titled with the label, text label CR LF number "-" description,
// one OK button; the mouse pointer is the arrow while it shows and is restored afterwards.
// Never fails.
void ReportError(const QString& label, int number, const QString& description);

// Runs `body` as a procedure carrying `label`: any error it raises is reported under the label and
// `failure` is returned instead. Use for every labelled operation.
template <class R, class F> R Guarded(const QString& label, R failure, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (const platform::VbError& e) {
        ReportError(label, e.number(), e.description());
    } catch (const std::exception& e) {
        ReportError(label, platform::ErrInvalidProcedureCall, QString::fromLocal8Bit(e.what()));
    }
    return failure;
}

// The same for procedures without a result.
template <class F> void GuardedVoid(const QString& label, F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (const platform::VbError& e) {
        ReportError(label, e.number(), e.description());
    } catch (const std::exception& e) {
        ReportError(label, platform::ErrInvalidProcedureCall, QString::fromLocal8Bit(e.what()));
    }
}

// Runs a step whose errors are ignored (small procedures without a label go on after a failure).
template <class F> void IgnoreErrors(F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (...) {
    }
}

// A locale item of the user's locale, read from the C library's current locale (which the
// application object takes from the environment at start): 22 the monetary decimal separator, 14
// the decimal separator, "." when the locale gives none; an item it does not know gives a text of
// one NUL character.
QString GetRegionalSetting(qint32 item);

// Selects the first entry from StartIndex whose item data equals ID (as text, case ignored); when
// none does, NotFoundIndex. An empty control is left alone. The selection raises Click.
void FindInData(platform::ItemDataControl& ctl, const QString& ID, qint32 StartIndex,
                qint32 NotFoundIndex);

// PI/2 - bearing * PI/180, in single precision; bearing in degrees clockwise from North.
float CompassToRadians(float bearing);

// The opposite direction number: 10 - n.
qint32 OppositeNumber(qint32 n);

// "True" or "False" for a flag, "yes"/"no", "y"/"n", 1/0; anything else gives the flag false
// (a QVariant holding bool false).
QVariant FormatBoolean(const QVariant& value);

// Stored text <-> numbers with the program's decimal mark (DecimalSeparator); these throw
// platform::VbError like the conversions they wrap.
qint32 CLng(const QString& text);
double CDbl(const QString& text);
bool IsNumeric(const QString& text);
QString GeneralNumber(double value);
