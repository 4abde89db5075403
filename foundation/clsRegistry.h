#pragma once
// Access to the per-user settings tree (platform::SettingsStore) in the layout the program has
// always used: a root, a key path of "\"-separated parts, named text values. Each call opens what
// it needs and closes it again; an instance holds no open key.
//
// A missing key or value is not an error: GetSetting gives its default, the Boolean operations
// false, the lists empty. The program's own errors are reported under "clsRegistry.<Operation>".

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The outline grid DisplayTree lists a key into: rows of separated columns, each row optionally
// an outline (subtotal) row at a level.
class RegistryOutlineGrid
{
public:
    virtual ~RegistryOutlineGrid() = default;
    // Its first character separates the columns of a row given to AddItem.
    virtual QString ClipSeparators() const = 0;
    virtual void AddItem(const QString& row) = 0;
    virtual qint32 Rows() const = 0;
    virtual void setIsSubtotal(qint32 row, bool value) = 0;
    virtual void setRowOutlineLevel(qint32 row, qint32 level) = 0;
};

class clsRegistry
{
public:
    clsRegistry();

    // While one is alive, the settings saved (by any instance) reach the settings file in one
    // write, when the outermost one ends; SaveSetting and DeleteSetting answer true meanwhile. A
    // failed write leaves the settings as they were before the batch and is not reported.
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    void setCompany(const QString& value); // "" restores the default name
    QString Company() const;
    void setAppName(const QString& value); // "" restores the product name
    QString AppName() const;

    // True when the value (or, without Key, the last key of Section with everything below it)
    // was deleted. Without Key, Section must contain a "\".
    bool DeleteSetting(qint32 GROUP, const QString& Section, const QString& Key = QString());
    // The names of the subkeys of Section; empty when it has none or does not exist.
    QStringList GetAllKeys(qint32 GROUP, const QString& Section);
    struct SettingRow {
        QString name;
        QString data;
        qint32 type = 1;
    };
    // The values of Section (name, data, registry type); empty when it has none.
    QList<SettingRow> GetAllSettings(qint32 GROUP, const QString& Section);
    // The value's text; Default when the key or the value is missing. A stored "" is returned as
    // "". "*" (or "") as Key is the key's default value.
    QString GetSetting(qint32 GROUP, const QString& Section, const QString& Key,
                       const QString& Default = QString());
    // Writes the text form of Setting (a null QVariant is an error) as type KeyType, REG_SZ (1)
    // when absent; the key is created as needed. True when written.
    bool SaveSetting(qint32 GROUP, const QString& Section, const QString& Key,
                     const QVariant& Setting, std::optional<qint32> KeyType = std::nullopt);
    // Copies every value of sSource and of its subkeys, recursively, to sDest.
    void CopyTree(qint32 GROUP, const QString& sSource, const QString& sDest);
    // Lists the values of sSource (name, formatted data, type name) and then its subkeys, each
    // followed by its own listing one level deeper, as outline rows of tbl.
    void DisplayTree(qint32 GROUP, const QString& sSource, RegistryOutlineGrid& tbl,
                     qint32 lOutlineLevel);
    // Display forms by registry type: 4 "0x0000001A (26)", 3 a hex dump of eight bytes a row;
    // any other type the text unchanged. The text is taken as bytes of the ANSI code page
    // (Windows-1252); a QByteArray is taken as it is.
    QString FormatValue(const QVariant& vValue, qint32 nType);
    QString FormatValues(const QVariant& vValue, qint16 nType);

private:
    QString m_company;
    QString m_appName;
};
