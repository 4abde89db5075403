#pragma once
// Small record files for tests: the root with the four prefixes, the schema, and the rows given.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "../support/TestEnvironment.h"

using FixtureRow = QList<QPair<QString, QString>>;

inline QByteArray recordFile(const QStringList& columns, const QList<FixtureRow>& rows)
{
    QByteArray out = "<xml xmlns:s=\"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882\"\n"
                     "     xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\"\n"
                     "     xmlns:rs=\"urn:schemas-microsoft-com:rowset\"\n"
                     "     xmlns:z=\"#RowsetSchema\">\n"
                     "<s:Schema id=\"RowsetSchema\">\n"
                     "  <s:ElementType name=\"row\" content=\"eltOnly\">\n";
    for (const QString& c : columns)
        out += "    <s:AttributeType name=\"" + c.toUtf8() + "\"/>\n";
    out += "  </s:ElementType>\n</s:Schema>\n<rs:data>\n";
    for (const FixtureRow& row : rows) {
        out += "  <z:row";
        for (const auto& [name, value] : row)
            out += " " + name.toUtf8() + "=\"" + value.toHtmlEscaped().toUtf8() + "\"";
        out += "/>\n";
    }
    out += "</rs:data>\n</xml>\n";
    return out;
}

// Every file of the program folder with its bytes, to show that a failure wrote nothing.
inline QHash<QString, QByteArray> snapshot(const TestEnvironment& env)
{
    QHash<QString, QByteArray> files;
    const QDir dir(env.folder());
    for (const QString& name : dir.entryList(QDir::Files))
        files.insert(name, env.read(name));
    return files;
}
