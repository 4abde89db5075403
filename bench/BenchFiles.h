#pragma once
// Record files written for the benchmarks: the record form with a minimal schema, and a plain
// write that tells on stderr when it fails.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <vector>

inline QByteArray recordFile(const std::vector<const char*>& columns, const QByteArray& rows)
{
    QByteArray out = "<xml xmlns:s=\"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882\" "
                     "xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\" "
                     "xmlns:rs=\"urn:schemas-microsoft-com:rowset\" xmlns:z=\"#RowsetSchema\">\n"
                     "<s:Schema id=\"RowsetSchema\">\n<s:ElementType name=\"row\">\n";
    for (const char* c : columns)
        out += QByteArray("<s:AttributeType name=\"") + c + "\"/>\n";
    out += "</s:ElementType>\n</s:Schema>\n<rs:data>\n" + rows + "</rs:data>\n</xml>\n";
    return out;
}

inline void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Rooms.xml with every column the room record reads, around the given rows.
inline QByteArray roomsRecordFile(const QByteArray& rows)
{
    return recordFile({"ROOMID", "LOCATIONID", "FLOORID", "ROOMTYPEID", "FLOORTYPEID",
                       "DESCRIPTION", "TOP", "LEFT", "LENGTH", "WIDTH", "RELATIVEDIRECTION",
                       "HASENTRANCE", "HASEXPOSEDBEAMS", "HASLOWCEILING"},
                      rows);
}
