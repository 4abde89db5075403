#pragma once
// The error model: a failing step throws VbError with a number and a description; procedures that
// carry a label catch it at their boundary (Guarded in foundation/Global.h) and hand it to the
// error reporter. Nothing may propagate past a handler into the Qt event loop.

#include <QString>
#include <exception>

namespace platform
{

// The error numbers the program raises, with their fixed descriptions.
enum ErrorNumber : int {
    ErrInvalidProcedureCall = 5,
    ErrOverflow = 6,
    ErrSubscriptOutOfRange = 9,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrPathFileAccess = 75,
    ErrObjectNotSet = 91,
    ErrInvalidUseOfNull = 94,
    ErrPrinter = 482,
    ErrXmlParse = 1001,
    ErrXPath = 1002,
};

// The description that belongs to an error number ("Type mismatch" for 13); "Application-defined
// or object-defined error" for numbers outside the table.
QString errorDescription(int number);

// The text of the critical error box: label CR LF number "-" description. The program's error
// reporter and the report surface's own reporter both show it.
QString errorBoxText(const QString& label, int number, const QString& description);

class VbError : public std::exception
{
public:
    explicit VbError(int number);
    VbError(int number, QString description);
    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

} // namespace platform
