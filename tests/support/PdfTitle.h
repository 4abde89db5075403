#pragma once
// The title a PDF file was printed under, read from the file's bytes (the /Title of its document
// information, as Qt writes it: a literal string, UTF-16BE after a byte order mark).

#include <QByteArray>
#include <QFile>
#include <QString>

inline QString pdfTitle(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    const QByteArray pdf = f.readAll();
    const qsizetype key = pdf.indexOf("/Title (");
    if (key < 0)
        return QStringLiteral("<no title>");
    QByteArray bytes;
    for (qsizetype i = key + 8; i < pdf.size() && pdf[i] != ')'; ++i) {
        if (pdf[i] == '\\' && i + 1 < pdf.size())
            ++i; // an escaped byte
        bytes.append(pdf[i]);
    }
    if (!bytes.startsWith("\xFE\xFF"))
        return QString::fromLatin1(bytes);
    QString title;
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        title.append(QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1]))));
    return title;
}
