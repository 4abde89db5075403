/*
 * Keeps a tree of nested keys with named, typed values in memory and stores it as one JSON file.
 * Access to the tree goes through d(), which loads the file on first use. Reads walk down from a
 * root id, while changes go through modify, which rebuilds the path and saves at once or, inside a
 * batch, leaves the saving to the outermost endBatch. When a save fails, the earlier tree is put
 * back, so memory does not run ahead of the file. Key and value names match without regard to case
 * and keep the spelling they were first stored with.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform
{

namespace
{
const QString kKeys = QStringLiteral("keys");
const QString kValues = QStringLiteral("values");
const QString kData = QStringLiteral("data");
const QString kType = QStringLiteral("type");

QString g_testFile;
int g_writes = 0;

QStringList splitPath(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return parts;
}

// The stored spelling of `name` among the object's keys, matched without regard to case.
QString findName(const QJsonObject& obj, const QString& name)
{
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return QString();
}
} // namespace

struct SettingsStore::Impl {
    bool loaded = false;
    bool unreadable = false; // the file exists but holds no settings tree
    QString file;
    QJsonObject tree; // root id -> key object {keys:{}, values:{}}
    // Open beginBatch calls; batches may nest, and changes are written when the count returns to
    // zero.
    int batchDepth = 0;
    bool batchChanged = false;
    QJsonObject beforeBatch; // the tree as the file holds it, while a batch has changed it

    void load()
    {
        if (loaded)
            return;
        // Set before reading, so a missing file counts as loaded with an empty tree and is not
        // looked for again on every access.
        loaded = true;
        file = g_testFile;
        if (file.isEmpty()) {
            const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
            file = QDir(dir).filePath(QStringLiteral("settings.json"));
        }
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
            tree = doc.object();
            // An empty or blank file is a plain fresh start. Any other content that is not a JSON
            // object, such as "[1]", leaves the tree empty and makes save keep a copy first.
            unreadable = !bytes.trimmed().isEmpty() &&
                         (error.error != QJsonParseError::NoError || !doc.isObject());
        }
    }

    bool save()
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        // A damaged file is kept beside the new one instead of being overwritten unseen.
        if (unreadable) {
            const QString aside = file + QStringLiteral(".bad");
            // QFile::copy does not overwrite, so an earlier copy has to go first. If the copy
            // fails, the save is given up and the damaged file stays as it is.
            QFile::remove(aside);
            if (!QFile::copy(file, aside))
                return false;
            unreadable = false;
        }
        // QSaveFile writes to a temporary file and replaces the real one in commit, so a failed
        // write leaves the old settings whole.
        QSaveFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(QJsonDocument(tree).toJson(QJsonDocument::Indented));
        if (!f.commit())
            return false;
        ++g_writes;
        return true;
    }

    // Walks to the key; returns false when a part is missing (and create is false).
    // `chain` receives the objects from the root key down to the key itself.
    bool walk(quint32 root, const QStringList& parts, QList<QJsonObject>& chain,
              QStringList& names) const
    {
        const QString rootName = QString::number(root, 16);
        // A root that was never written reads as an empty object, so an empty path is found under
        // any root id.
        chain.append(tree.value(rootName).toObject());
        names.append(rootName);
        for (const QString& part : parts) {
            const QJsonObject keys = chain.last().value(kKeys).toObject();
            const QString stored = findName(keys, part);
            if (stored.isEmpty())
                return false;
            chain.append(keys.value(stored).toObject());
            names.append(stored);
        }
        return true;
    }

    std::optional<QJsonObject> key(quint32 root, const QString& path) const
    {
        QList<QJsonObject> chain;
        QStringList names;
        if (!walk(root, splitPath(path), chain, names))
            return std::nullopt;
        return chain.last();
    }

    // Applies `edit` to the key (created with its parents when missing) and writes the tree back.
    template <class Edit> bool modify(quint32 root, const QString& path, Edit edit)
    {
        const QStringList parts = splitPath(path);
        const QString rootName = QString::number(root, 16);
        // JSON objects are values, so the chain holds copies: nothing reaches the tree until they
        // are put back below.
        QList<QJsonObject> chain{tree.value(rootName).toObject()};
        QStringList names{rootName};
        for (const QString& part : parts) {
            const QJsonObject keys = chain.last().value(kKeys).toObject();
            QString stored = findName(keys, part);
            // A missing part takes the caller's spelling and starts as an empty object.
            if (stored.isEmpty())
                stored = part;
            chain.append(keys.value(stored).toObject());
            names.append(stored);
        }
        if (!edit(chain.last()))
            return false;
        // Works from the bottom up, because a parent must receive its child after the child has
        // changed. For "A\B" the chain is root, A, B: B goes into A, A into the root, and the root
        // then into the tree.
        for (qsizetype i = chain.size() - 1; i > 0; --i) {
            QJsonObject keys = chain[i - 1].value(kKeys).toObject();
            keys.insert(names[i], chain[i]);
            chain[i - 1].insert(kKeys, keys);
        }
        const QJsonObject before = tree;
        tree.insert(rootName, chain.first());
        if (batchDepth > 0) {
            // Only the first change of a batch takes the copy. A later one would hold changes the
            // file lacks, and a failed endBatch could not return to the stored state.
            if (!batchChanged)
                beforeBatch = before;
            batchChanged = true;
            return true;
        }
        if (!save()) {
            tree = before;
            return false;
        }
        return true;
    }
};

SettingsStore& SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

SettingsStore::Impl* SettingsStore::d()
{
    // One Impl serves the whole program; load returns at once when the file has been read.
    static Impl impl;
    impl.load();
    return &impl;
}

void SettingsStore::setFileForTesting(const QString& path)
{
    g_testFile = path;
    instance().reload();
}

void SettingsStore::reload()
{
    Impl* impl = d();
    impl->loaded = false;
    impl->unreadable = false;
    impl->tree = QJsonObject();
    // Batched changes not yet saved are dropped with the tree. batchDepth stays, so an open batch
    // still needs its endBatch.
    impl->batchChanged = false;
    impl->beforeBatch = QJsonObject();
    impl->load();
}

void SettingsStore::beginBatch()
{
    ++d()->batchDepth;
}

bool SettingsStore::endBatch()
{
    Impl* impl = d();
    // The order of the tests matters: a call without an open batch must not take the count below
    // zero. With two batches open, the first call lowers 2 to 1 and returns, and the second saves
    // if anything changed.
    if (impl->batchDepth == 0 || --impl->batchDepth > 0 || !impl->batchChanged)
        return true;
    impl->batchChanged = false;
    const bool saved = impl->save();
    if (!saved)
        impl->tree = impl->beforeBatch;
    impl->beforeBatch = QJsonObject();
    return saved;
}

int SettingsStore::writeCount()
{
    return g_writes;
}

bool SettingsStore::keyExists(quint32 root, const QString& path)
{
    return d()->key(root, path).has_value();
}

bool SettingsStore::createKey(quint32 root, const QString& path)
{
    // An existing key returns early, which spares a write of the file.
    if (keyExists(root, path))
        return true;
    return d()->modify(root, path, [](QJsonObject&) { return true; });
}

std::optional<QString> SettingsStore::value(quint32 root, const QString& path, const QString& name)
{
    const auto k = d()->key(root, path);
    if (!k)
        return std::nullopt;
    const QJsonObject values = k->value(kValues).toObject();
    const QString stored = findName(values, name);
    // findName gives empty text both for no match and for a value whose name is empty; contains
    // tells the two apart.
    if (stored.isEmpty() && !values.contains(name))
        return std::nullopt;
    return values.value(stored.isEmpty() ? name : stored).toObject().value(kData).toString();
}

bool SettingsStore::setValue(quint32 root, const QString& path, const QString& name,
                             const QString& data, int type)
{
    return d()->modify(root, path, [&](QJsonObject& key) {
        QJsonObject values = key.value(kValues).toObject();
        // Writing "size" over a stored "Size" replaces its data and type under the old spelling,
        // instead of adding a second value.
        QString stored = findName(values, name);
        if (stored.isEmpty())
            stored = name;
        values.insert(stored, QJsonObject{{kData, data}, {kType, type}});
        key.insert(kValues, values);
        return true;
    });
}

bool SettingsStore::deleteValue(quint32 root, const QString& path, const QString& name)
{
    // Looked up before modify is called, since modify would create a missing key on the way to
    // deleting from it.
    const auto k = d()->key(root, path);
    if (!k)
        return false;
    const QJsonObject values = k->value(kValues).toObject();
    QString stored = findName(values, name);
    if (stored.isEmpty() && !values.contains(name))
        return false;
    if (stored.isEmpty())
        stored = name;
    return d()->modify(root, path, [&](QJsonObject& key) {
        QJsonObject v = key.value(kValues).toObject();
        v.remove(stored);
        key.insert(kValues, v);
        return true;
    });
}

bool SettingsStore::deleteKey(quint32 root, const QString& parent, const QString& name)
{
    const auto k = d()->key(root, parent);
    if (!k)
        return false;
    // The name is matched as one direct child and is not split at backslashes.
    const QString stored = findName(k->value(kKeys).toObject(), name.trimmed());
    if (stored.isEmpty())
        return false;
    return d()->modify(root, parent, [&](QJsonObject& key) {
        QJsonObject keys = key.value(kKeys).toObject();
        // The subkeys and values below go with it, as they are nested inside the removed object.
        keys.remove(stored);
        key.insert(kKeys, keys);
        return true;
    });
}

QStringList SettingsStore::subKeys(quint32 root, const QString& path)
{
    const auto k = d()->key(root, path);
    if (!k)
        return {};
    return k->value(kKeys).toObject().keys();
}

QList<SettingsStore::Value> SettingsStore::values(quint32 root, const QString& path)
{
    QList<Value> out;
    const auto k = d()->key(root, path);
    if (!k)
        return out;
    const QJsonObject values = k->value(kValues).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QJsonObject v = it.value().toObject();
        // An entry without a numeric type is reported as type 1.
        out.append({it.key(), v.value(kData).toString(), v.value(kType).toInt(1)});
    }
    return out;
}

} // namespace platform
