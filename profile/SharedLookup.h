#pragma once
// Lookup objects shared by the helpers that only fetch rows from them and read the fields at once
// (the colour and element look-ups of reports and the summary). Each is created on first use and
// created again when the data folder changed or one of its files changed size or time since, so
// a report of many rooms reads the reference files once instead of once per look-up.

#include "platform/Paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <memory>

template <class T> T& SharedLookup(const QStringList& fileNames)
{
    struct Stamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    static std::unique_ptr<T> object;
    static QList<Stamp> loaded;
    QList<Stamp> now;
    for (const QString& name : fileNames) {
        const QString path = platform::dataFolder() + name;
        const QFileInfo info(path);
        now.append({path, info.exists() ? info.size() : -1, info.lastModified()});
    }
    if (!object || now != loaded) {
        object = std::make_unique<T>();
        loaded = now;
    }
    return *object;
}
