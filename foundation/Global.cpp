/*
 * Provides helpers for the whole program: the error box, a locale query, a list search, compass
 * arithmetic and conversions between text and values. The number conversions hand DecimalSeparator
 * to the platform functions, so reading and writing agree on the mark. They have no guard, so an
 * error raised in them reaches the caller, whereas GetRegionalSetting and FindInData run inside
 * one.
 */
#include "Global.h"

#include "ModuleState.h"
#include "platform/ItemDataControl.h"
#include "platform/MessageBoxes.h"
#include "platform/Numbers.h"

#include <QCursor>
#include <QGuiApplication>
#include <clocale>

namespace
{

// Shows the arrow while it lives and then gives back whatever pointer was showing, also when the
// box could not be shown.
class ArrowPointer
{
public:
    // Override pointers need a QGuiApplication. The answer is kept so that the destructor undoes
    // only what was done here.
    ArrowPointer() : m_gui(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_gui)
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~ArrowPointer()
    {
        if (m_gui)
            QGuiApplication::restoreOverrideCursor();
    }
    // Qt stacks override cursors, so a copy would take one off too many when destroyed.
    ArrowPointer(const ArrowPointer&) = delete;
    ArrowPointer& operator=(const ArrowPointer&) = delete;

private:
    bool m_gui;
};

} // namespace

// Nothing may escape from here, since this runs while another error is being dealt with; a box
// that cannot be shown is dropped silently.
void ReportError(const QString& label, int number, const QString& description)
{
    try {
        const ArrowPointer arrow;
        platform::MsgBox(platform::errorBoxText(label, number, description),
                         platform::vbCritical + platform::vbOKOnly, label);
    } catch (...) {
    }
}

// Item 14 gives the decimal mark and 22 the monetary one. Any other item gives a string holding
// one NUL character, which is not the same as an empty string.
QString GetRegionalSetting(qint32 item)
{
    return Guarded(QStringLiteral("Global.GetRegionalSetting"), QString(), [&] {
        // The C library's locale is the user's: the application object adopts it from the
        // environment at start. It is read here, never changed.
        const lconv* lc = std::localeconv();
        const char* value = nullptr;
        if (item == 22)
            value = lc->mon_decimal_point;
        else if (item == 14)
            value = lc->decimal_point;
        else
            return QString(QChar(0));
        // The "C" locale has no monetary mark at all; the program's mark is then the point.
        if (!value || !*value)
            return QStringLiteral(".");
        // Decoded into a QString at once, because a later localeconv or setlocale call may
        // overwrite the buffer.
        return QString::fromLocal8Bit(value);
    });
}

void FindInData(platform::ItemDataControl& ctl, const QString& ID, qint32 StartIndex,
                qint32 NotFoundIndex)
{
    GuardedVoid(QStringLiteral("Global.FindInData"), [&] {
        const int count = ctl.listCount();
        if (count == 0)
            return;
        // The loop goes one step past the last entry, and that step means no match: with 3
        // entries, i = 3 selects NotFoundIndex. A StartIndex above count never enters the loop and
        // leaves the selection as it was.
        for (int i = StartIndex; i <= count; ++i) {
            if (i == count) {
                ctl.setListIndex(NotFoundIndex);
                return;
            }
            if (ctl.itemDataText(i).compare(ID, Qt::CaseInsensitive) == 0) {
                ctl.setListIndex(i);
                return;
            }
        }
    });
}

// Turns a clockwise bearing from north into a counter-clockwise angle from the x axis: 0 gives
// pi/2, 90 gives 0 and 180 gives -pi/2. The result is not brought into one turn, so 360 gives -3
// pi/2.
float CompassToRadians(float bearing)
{
    return static_cast<float>(PI / 2.0 - double(bearing) * PI / 180.0);
}

// A number and its opposite add up to 10: 1 gives 9, and 5 gives itself. The range of n is not
// checked.
qint32 OppositeNumber(qint32 n)
{
    return 10 - n;
}

// A recognised word gives the text "True" or "False", so "yes" becomes "True". Anything else gives
// a Boolean false, and the type of the result tells the two cases apart. Spaces are not trimmed,
// so " yes" is not recognised.
QVariant FormatBoolean(const QVariant& value)
{
    QString t;
    if (value.typeId() == QMetaType::Bool)
        t = value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    else
        t = value.toString().toUpper();
    if (t == QLatin1String("FALSE") || t == QLatin1String("N") || t == QLatin1String("NO") ||
        t == QLatin1String("0"))
        return QStringLiteral("False");
    if (t == QLatin1String("TRUE") || t == QLatin1String("Y") || t == QLatin1String("YES") ||
        t == QLatin1String("1"))
        return QStringLiteral("True");
    return QVariant(false);
}

qint32 CLng(const QString& text)
{
    return platform::toLong(text, DecimalSeparator);
}
double CDbl(const QString& text)
{
    return platform::toDouble(text, DecimalSeparator);
}
bool IsNumeric(const QString& text)
{
    return platform::isNumeric(text, DecimalSeparator);
}
QString GeneralNumber(double value)
{
    return platform::generalNumber(value, DecimalSeparator);
}
