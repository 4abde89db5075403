/*
 * Turns error numbers into fixed descriptions and carries both in an exception. The number-only
 * constructor looks its text up here and delegates to the other, which also prepares the bytes
 * what() returns; errorBoxText joins the same parts for display.
 */
#include "VbError.h"

namespace platform
{

QString errorBoxText(const QString& label, int number, const QString& description)
{
    return label + QStringLiteral("\r\n") + QString::number(number) + QLatin1Char('-') +
           description;
}

QString errorDescription(int number)
{
    switch (number) {
    case ErrInvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow:
        return QStringLiteral("Overflow");
    case ErrSubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case ErrTypeMismatch:
        return QStringLiteral("Type mismatch");
    case ErrFileNotFound:
        return QStringLiteral("File not found");
    case ErrPathFileAccess:
        return QStringLiteral("Path/File access error");
    case ErrObjectNotSet:
        return QStringLiteral("Object variable or With block variable not set");
    case ErrInvalidUseOfNull:
        return QStringLiteral("Invalid use of Null");
    case ErrPrinter:
        return QStringLiteral("Printer error");
    case ErrXmlParse:
        return QStringLiteral("The document is not well-formed XML");
    case ErrXPath:
        return QStringLiteral("The query expression is not valid");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

VbError::VbError(int number) : VbError(number, errorDescription(number)) {}

// m_what reads the member m_description, not the moved-from parameter, and relies on m_description
// being declared, and so initialised, first. For 13 it holds "13 - Type mismatch".
VbError::VbError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QString::number(number).toUtf8() + " - " + m_description.toUtf8())
{
}

const char* VbError::what() const noexcept
{
    // The pointer stays valid only while this exception object lives, unmodified.
    return m_what.constData();
}

} // namespace platform
