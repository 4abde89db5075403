#pragma once
// The per-user settings tree: keys below numbered roots, each key holding named text values and
// subkeys. Key names match without regard to letter case; a stored "" is a value, distinct from
// a missing one. The tree lives in one JSON file under the user's configuration folder and is
// rewritten atomically after every change, or once for a whole batch of changes.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform
{

class SettingsStore
{
public:
    // The store of the running program (file from setFileForTesting, else
    // <AppConfigLocation>/settings.json).
    static SettingsStore& instance();
    static void setFileForTesting(const QString& path); // "" restores the default file

    // `path` is the key path below the root, parts separated by "\" ("SOFTWARE\A\B").
    bool keyExists(quint32 root, const QString& path);
    // Creates the key and its parents; false when the file cannot be written.
    bool createKey(quint32 root, const QString& path);
    std::optional<QString> value(quint32 root, const QString& path, const QString& name);
    // Creates the key as needed; false when the file cannot be written.
    bool setValue(quint32 root, const QString& path, const QString& name, const QString& data,
                  int type = 1);
    bool deleteValue(quint32 root, const QString& path, const QString& name);
    // Deletes the key `name` below `parent` with everything under it.
    bool deleteKey(quint32 root, const QString& parent, const QString& name);
    QStringList subKeys(quint32 root, const QString& path);
    struct Value {
        QString name;
        QString data;
        int type = 1;
    };
    QList<Value> values(quint32 root, const QString& path);

    // Drops the cached tree so the next call reads the file again (and the changes of an open
    // batch not yet written).
    void reload();

    // While a batch is open the changes go into the tree in memory only, each call answering
    // true, and the file is written once when the outermost batch ends. When that write fails,
    // the tree goes back to what the file holds and endBatch() gives false.
    void beginBatch();
    bool endBatch();

    // How many times this run has written the file.
    static int writeCount();

private:
    SettingsStore() = default;
    struct Impl;
    Impl* d();
};

} // namespace platform
