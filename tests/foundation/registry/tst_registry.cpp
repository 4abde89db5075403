/*
 * Exercises clsRegistry through its public calls: saving, reading, deleting, listing, copying,
 * displaying and formatting values. The settings live in the one SettingsStore instance and its
 * JSON file, not in a clsRegistry object, so a test may save through one object and read through
 * another. Tests count on starting with no stored values, which is why the environment is rebuilt
 * around each of them. Failures show up either as a false result or as a message box; a test
 * expecting a box creates ScriptedBoxes and queues an answer before making the failing call.
 */
#include "ScriptedBoxes.h"
#include "TestEnvironment.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "platform/SettingsStore.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using platform::SettingsStore;

namespace
{

// Held signed, as clsRegistry takes it: 0x80000001 becomes -2147483647. SettingsStore calls need
// the unsigned form, hence the quint32 casts in the tests, and the file names this root
// "80000001".
constexpr qint32 HKCU = HKEY_CURRENT_USER;
const QString kKey = QStringLiteral("SOFTWARE\\Test Co\\App");

// An outline grid that keeps its rows in memory.
class MemoryGrid final : public RegistryOutlineGrid
{
public:
    // One listed row. A level of -1 means setRowOutlineLevel was never called for it, which stays
    // distinct from level 0, a valid starting level for DisplayTree.
    struct Row {
        QString text;
        bool subtotal = false;
        qint32 level = -1;
    };
    QList<Row> rows;
    // The first character is what displayTree expects between the columns of a value row, as in
    // "Name|text|REG_SZ". Rows for subkeys end in two tabs instead.
    QString ClipSeparators() const override { return QStringLiteral("|;"); }
    void AddItem(const QString& row) override { rows.append({row}); }
    qint32 Rows() const override { return qint32(rows.size()); }
    // Indexes the list directly, as the level setter does, so the row must have been added with
    // AddItem before either is called.
    void setIsSubtotal(qint32 row, bool value) override { rows[row].subtotal = value; }
    void setRowOutlineLevel(qint32 row, qint32 level) override { rows[row].level = level; }
};

// Pads the hex column of binary output. That column is 24 wide: eight bytes at two digits and one
// space each.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each data row, so the rows of
// saveThenGet and formatValues don't see each other's values either.
class tst_Registry : public QObject
{
    Q_OBJECT
private slots:
    void init() { env = std::make_unique<TestEnvironment>(false); }
    // Destroys the environment before the next one is built. Without this, the assignment in init
    // would construct the new environment first and run the old one's destructor after it.
    void cleanup() { env.reset(); }

    void saveThenGet_data();
    void saveThenGet();
    void missingGivesDefault();
    void storedEmptyIsNotMissing();
    void namesIgnoreLetterCase();
    void defaultValueByStar();
    void keyTypeIsKept();
    void survivesReload();
    void nullSettingIsReported();
    void unwritableStoreGivesFalse();
    void damagedFileIsKeptAside();
    void batchWritesOnce();
    void failedBatchKeepsTheFile();

    void deleteValue();
    void deleteKey();
    void deleteKeyWithoutBackslashIsReported();
    void listsKeysAndSettings();
    void copyTree();
    void copyTreeIntoItsOwnSubkey();
    void displayTree();
    void displayTreeUnknownTypeIsReported();

    void formatValues_data();
    void formatValues();
    void formatValuesEmptyDwordIsReported();
    void formatValue();
    void companyAndAppName();

private:
    // A pointer rather than a plain member, because each test needs a new object. It is set for
    // the whole of a test body and null between tests.
    std::unique_ptr<TestEnvironment> env;
};

// Pairs a typed setting with the text GetSetting must return for it, since values of every type
// here read back as strings.
void tst_Registry::saveThenGet_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << QVariant(QStringLiteral("Hello")) << "Hello";
    QTest::newRow("whole number") << QVariant(12) << "12";
    QTest::newRow("negative") << QVariant(-7) << "-7";
    QTest::newRow("fraction") << QVariant(12.5) << "12.5";
    QTest::newRow("flag") << QVariant(true) << "True";
    // Month first and without leading zeros: year 2005, month 3, day 9 reads back as 3/9/2005.
    QTest::newRow("date") << QVariant(QDate(2005, 3, 9)) << "3/9/2005";
    QTest::newRow("blanks kept") << QVariant(QStringLiteral("  a b  ")) << "  a b  ";
}

void tst_Registry::saveThenGet()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, text);
    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Value"), setting));
    // The default differs from every expected text, so a value that was not stored can't pass by
    // accident.
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Value"), QStringLiteral("dflt")), text);
    const auto rows = reg.GetAllSettings(HKCU, kKey);
    QCOMPARE(rows.size(), 1);
    // With no type argument the value is stored as type 1, REG_SZ, even when the setting was a
    // number, a flag or a date.
    QCOMPARE(rows[0].type, 1);
}

// Covers both ways a value can be missing: first the whole key is absent, then the key exists but
// holds only another value.
void tst_Registry::missingGivesDefault()
{
    clsRegistry reg;
    QCOMPARE(reg.GetSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile"), QStringLiteral("0")),
             QStringLiteral("0"));
    // With no default given, the result is an empty string. QCOMPARE treats null and empty
    // QStrings as equal, so this doesn't tell the two apart.
    QCOMPARE(reg.GetSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile")), QString());
    QVERIFY(reg.SaveSetting(HKCU, StartUpKey(), QStringLiteral("LastLocation"), 3));
    // The key exists now, the value still does not.
    QCOMPARE(reg.GetSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile"), QStringLiteral("0")),
             QStringLiteral("0"));
    QCOMPARE(
        reg.GetSetting(HKCU, StartUpKey(), QStringLiteral("LastLocation"), QStringLiteral("0")),
        QStringLiteral("3"));
}

void tst_Registry::storedEmptyIsNotMissing()
{
    clsRegistry reg;
    // Storing 5 first makes the next save an overwrite, so a save that skipped empty text would
    // leave "5" behind and be caught.
    QVERIFY(reg.SaveSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile"), 5));
    // QString() arrives as a variant that holds a string, so it is stored as empty text. A variant
    // with no type at all is an error instead, as nullSettingIsReported shows.
    QVERIFY(reg.SaveSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile"), QString()));
    QCOMPARE(reg.GetSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile"), QStringLiteral("0")),
             QStringLiteral(""));
}

void tst_Registry::namesIgnoreLetterCase()
{
    clsRegistry reg;
    // Creates the key in the spelling that the listing at the end must still show, after a later
    // save through an all-lowercase path.
    QVERIFY(reg.SaveSetting(HKCU, kKey + QStringLiteral("\\frmView"), QStringLiteral("Top"), 10));
    QCOMPARE(
        reg.GetSetting(HKCU, kKey.toUpper() + QStringLiteral("\\FRMVIEW"), QStringLiteral("top")),
        QStringLiteral("10"));
    // Writing under another spelling replaces the value instead of adding a second one.
    QVERIFY(reg.SaveSetting(HKCU, kKey.toLower() + QStringLiteral("\\frmview"),
                            QStringLiteral("TOP"), 20));
    const auto rows = reg.GetAllSettings(HKCU, kKey + QStringLiteral("\\frmView"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].data, QStringLiteral("20"));
    // One key is listed, in its first spelling: the lowercase save found the existing key and did
    // not rename it.
    QCOMPARE(reg.GetAllKeys(HKCU, kKey), QStringList{QStringLiteral("frmView")});
}

// The name "*" stands for a key's unnamed default value in saving, reading and deleting alike.
void tst_Registry::defaultValueByStar()
{
    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("*"), QStringLiteral("unnamed")));
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Named"), QStringLiteral("named")));
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("*")), QStringLiteral("unnamed"));
    const auto rows = reg.GetAllSettings(HKCU, kKey);
    QCOMPARE(rows.size(), 2);
    // In a listing the default value carries an empty name, not "*", and comes before the named
    // ones.
    QCOMPARE(rows[0].name, QString());
    QCOMPARE(rows[0].data, QStringLiteral("unnamed"));
    // Must remove only the default value; the last check makes sure "*" was not taken as a
    // wildcard that also deletes "Named".
    QVERIFY(reg.DeleteSetting(HKCU, kKey, QStringLiteral("*")));
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("*"), QStringLiteral("gone")),
             QStringLiteral("gone"));
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Named")), QStringLiteral("named"));
}

void tst_Registry::keyTypeIsKept()
{
    clsRegistry reg;
    // The last argument is the value type, here 3 for REG_BINARY. The data is still given as text.
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Bin"), QStringLiteral("AB"), 3));
    const auto rows = reg.GetAllSettings(HKCU, kKey);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].type, 3);
    // The type is not checked when the value is read.
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Bin")), QStringLiteral("AB"));
}

void tst_Registry::survivesReload()
{
    {
        clsRegistry reg;
        QVERIFY(reg.SaveSetting(HKCU, StartUpKey(), QStringLiteral("LastLocation"), 42));
        QVERIFY(reg.SaveSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile"), QString()));
    }
    QVERIFY(QFile::exists(env->file(QStringLiteral("settings.json"))));
    // Makes the store read its file again, so the checks below see what was written to disk rather
    // than what was left in memory.
    SettingsStore::instance().reload();
    clsRegistry reg;
    QCOMPARE(reg.GetSetting(HKCU, StartUpKey(), QStringLiteral("LastLocation")),
             QStringLiteral("42"));
    // Empty text must survive the trip through the file as a stored value; if it were dropped on
    // writing, the default "0" would come back.
    QCOMPARE(reg.GetSetting(HKCU, StartUpKey(), QStringLiteral("LastProfile"), QStringLiteral("0")),
             QStringLiteral(""));
}

void tst_Registry::nullSettingIsReported()
{
    ScriptedBoxes boxes;
    // Queued before the failing call, because the box is raised and answered inside SaveSetting.
    boxes.answer(platform::vbOK);
    clsRegistry reg;
    // A variant without a type is treated as Null, which cannot be stored: the call reports error
    // 94 and returns false.
    QVERIFY(!reg.SaveSetting(HKCU, kKey, QStringLiteral("Value"), QVariant()));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("clsRegistry.SaveSetting"));
    // Error boxes share one layout: the class and method, a line break, then the error number, a
    // hyphen and the message. The title repeats the first line.
    QCOMPARE(boxes.last().text,
             QStringLiteral("clsRegistry.SaveSetting\r\n94-Invalid use of Null"));
    QCOMPARE(boxes.last().style, int(platform::vbCritical));
    // The error must come before the store is touched, so not even an empty key is left behind.
    QVERIFY(!SettingsStore::instance().keyExists(quint32(HKCU), kKey));
}

void tst_Registry::unwritableStoreGivesFalse()
{
    // The settings file's folder is a plain file, so nothing can be written below it.
    env->write(QStringLiteral("blocker"), "x");
    // From here on the store uses a path that runs through the plain file "blocker". Opening or
    // creating that path fails whatever rights the user has.
    SettingsStore::setFileForTesting(env->file(QStringLiteral("blocker/settings.json")));
    clsRegistry reg;
    QVERIFY(!reg.SaveSetting(HKCU, kKey, QStringLiteral("Value"), 1));
    // A save that could not reach the file must not stay in memory either, otherwise this would
    // return "1".
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Value"), QStringLiteral("none")),
             QStringLiteral("none"));
}

void tst_Registry::damagedFileIsKeptAside()
{
    // JSON cut off in the middle of a key name, as an interrupted write might leave it.
    const QByteArray damaged = "{\"80000001\": {\"keys\": {\"SOFT";
    env->write(QStringLiteral("settings.json"), damaged);
    SettingsStore::instance().reload();
    clsRegistry reg;
    // An unreadable file counts as an empty store: reading gives the default and does not fail.
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Value"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Value"), 1));
    QCOMPARE(env->read(QStringLiteral("settings.json.bad")), damaged);
    // Reading the file again shows that the save produced a complete new settings.json beside the
    // .bad copy.
    SettingsStore::instance().reload();
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Value")), QStringLiteral("1"));
    // Only the damaged file is kept aside; later writes replace the good one.
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Value"), 2));
    QCOMPARE(env->read(QStringLiteral("settings.json.bad")), damaged);
}

// Saves and deletes inside a batch, nested batches included, reach the file in one write when
// the outermost batch ends; a batch that changed nothing writes nothing.
void tst_Registry::batchWritesOnce()
{
    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Old"), 1));
    // The counter belongs to the class and already includes the save above, so the checks compare
    // against this starting number instead of fixed totals.
    const int before = SettingsStore::writeCount();
    {
        // The write happens when this object is destroyed, so the new count can only be checked
        // after the closing brace.
        const clsRegistry::Batch batch;
        QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Top"), 120));
        QVERIFY(reg.SaveSetting(HKCU, kKey + QStringLiteral("\\Sub"), QStringLiteral("Left"),
                                QStringLiteral("240")));
        {
            // Ends before the outer batch does. The unchanged count checked just after it shows
            // that closing an inner batch does not write.
            const clsRegistry::Batch inner;
            QVERIFY(reg.DeleteSetting(HKCU, kKey, QStringLiteral("Old")));
        }
        QCOMPARE(SettingsStore::writeCount(), before);
        // Read back before the write, from the tree in memory.
        QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Top")), QStringLiteral("120"));
    }
    QCOMPARE(SettingsStore::writeCount(), before + 1);
    // Drops the tree in memory, so the next three checks prove that the single write held both
    // saves and the delete.
    SettingsStore::instance().reload();
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Top")), QStringLiteral("120"));
    QCOMPARE(reg.GetSetting(HKCU, kKey + QStringLiteral("\\Sub"), QStringLiteral("Left")),
             QStringLiteral("240"));
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Old"), QStringLiteral("gone")),
             QStringLiteral("gone"));
    {
        // Only reads happen in this batch, so its end must leave the count at before + 1.
        const clsRegistry::Batch nothing;
        QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Top")), QStringLiteral("120"));
    }
    QCOMPARE(SettingsStore::writeCount(), before + 1);
    // Outside a batch every change is written at once again.
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Top"), 130));
    QCOMPARE(SettingsStore::writeCount(), before + 2);
}

// A batch whose write fails leaves the settings as the file holds them, not half changed in
// memory for a later write to store.
void tst_Registry::failedBatchKeepsTheFile()
{
    env->write(QStringLiteral("blocker"), "x");
    SettingsStore::setFileForTesting(env->file(QStringLiteral("blocker/settings.json")));
    clsRegistry reg;
    {
        const clsRegistry::Batch batch;
        // True even though the file can't be written: within a batch the result covers only the
        // change in memory. The failure comes later, when the batch ends, and the caller gets no
        // false from this call.
        QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Value"), 1));
    }
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("Value"), QStringLiteral("none")),
             QStringLiteral("none"));
    // The key created inside the batch is gone as well, not just its value.
    QVERIFY(!SettingsStore::instance().keyExists(quint32(HKCU), kKey));
}

void tst_Registry::deleteValue()
{
    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("A"), 1));
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("B"), 2));
    // The lowercase name must find "A", since deleting ignores letter case just as reading does.
    QVERIFY(reg.DeleteSetting(HKCU, kKey, QStringLiteral("a")));
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("A"), QStringLiteral("-")),
             QStringLiteral("-"));
    QCOMPARE(reg.GetSetting(HKCU, kKey, QStringLiteral("B")), QStringLiteral("2"));
    // Deleting a value or key that isn't there returns false without raising a box, unlike the
    // invalid calls tested elsewhere.
    QVERIFY(!reg.DeleteSetting(HKCU, kKey, QStringLiteral("A")));
    QVERIFY(!reg.DeleteSetting(HKCU, kKey + QStringLiteral("\\Nowhere"), QStringLiteral("B")));
}

void tst_Registry::deleteKey()
{
    clsRegistry reg;
    QVERIFY(
        reg.SaveSetting(HKCU, kKey + QStringLiteral("\\frmView\\Deeper"), QStringLiteral("X"), 1));
    QVERIFY(reg.SaveSetting(HKCU, kKey + QStringLiteral("\\StartUp"), QStringLiteral("X"), 1));
    // Called without a value name, DeleteSetting removes the key itself along with everything
    // below it, here "Deeper". The sibling "StartUp" must stay.
    QVERIFY(reg.DeleteSetting(HKCU, kKey + QStringLiteral("\\FRMVIEW")));
    QCOMPARE(reg.GetAllKeys(HKCU, kKey), QStringList{QStringLiteral("StartUp")});
    QVERIFY(!reg.DeleteSetting(HKCU, kKey + QStringLiteral("\\frmView")));
}

// A key path with no backslash can hold values but can't be deleted as a key: the call raises
// error 5, returns false and leaves the stored value in place.
void tst_Registry::deleteKeyWithoutBackslashIsReported()
{
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKCU, QStringLiteral("SOFTWARE"), QStringLiteral("X"), 1));
    QVERIFY(!reg.DeleteSetting(HKCU, QStringLiteral("SOFTWARE")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("clsRegistry.DeleteSetting"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("clsRegistry.DeleteSetting\r\n5-Invalid procedure call or argument"));
    QCOMPARE(reg.GetSetting(HKCU, QStringLiteral("SOFTWARE"), QStringLiteral("X")),
             QStringLiteral("1"));
}

void tst_Registry::listsKeysAndSettings()
{
    clsRegistry reg;
    QVERIFY(reg.GetAllKeys(HKCU, kKey).isEmpty());
    QVERIFY(reg.GetAllSettings(HKCU, kKey).isEmpty());
    // Saved out of order and in mixed case on purpose. The listing must sort without regard to
    // case: a plain character sort would put "StartUp" and "Zed" before "aaa".
    for (const char* name : {"frmView", "StartUp", "aaa", "Zed"})
        QVERIFY(reg.SaveSetting(HKCU, kKey + QLatin1Char('\\') + QLatin1String(name),
                                QStringLiteral("v"), 1));
    QCOMPARE(reg.GetAllKeys(HKCU, kKey),
             (QStringList{QStringLiteral("aaa"), QStringLiteral("frmView"),
                          QStringLiteral("StartUp"), QStringLiteral("Zed")}));
    // A key with subkeys but no values lists no settings.
    QVERIFY(reg.GetAllSettings(HKCU, kKey).isEmpty());
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Top"), 15));
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Dw"), QStringLiteral("x"), 4));
    const auto rows = reg.GetAllSettings(HKCU, kKey);
    QCOMPARE(rows.size(), 2);
    // Values are sorted by name too, so "Dw" comes first although it was saved after "Top".
    QCOMPARE(rows[0].name, QStringLiteral("Dw"));
    QCOMPARE(rows[0].type, 4);
    QCOMPARE(rows[1].name, QStringLiteral("Top"));
    QCOMPARE(rows[1].data, QStringLiteral("15"));
}

void tst_Registry::copyTree()
{
    clsRegistry reg;
    const QString src = kKey + QStringLiteral("\\Src");
    // Neither "Copy" nor "Here" exists yet, so the copy has to create both levels.
    const QString dst = kKey + QStringLiteral("\\Copy\\Here");
    QVERIFY(reg.SaveSetting(HKCU, src, QStringLiteral("*"), QStringLiteral("root default")));
    QVERIFY(reg.SaveSetting(HKCU, src, QStringLiteral("A"), QStringLiteral("")));
    QVERIFY(reg.SaveSetting(HKCU, src + QStringLiteral("\\Sub"), QStringLiteral("B"),
                            QStringLiteral("b"), 3));
    QVERIFY(reg.SaveSetting(HKCU, src + QStringLiteral("\\Sub\\Leaf"), QStringLiteral("C"), 3));
    // Made directly through the store, because saving a setting would also put a value in the key.
    // It gives the copy a key with nothing in it.
    QVERIFY(SettingsStore::instance().createKey(quint32(HKCU), src + QStringLiteral("\\Empty")));

    reg.CopyTree(HKCU, src, dst);
    QCOMPARE(reg.GetSetting(HKCU, dst, QStringLiteral("*")), QStringLiteral("root default"));
    // The non-empty default tells a copied empty value from one the copy left out.
    QCOMPARE(reg.GetSetting(HKCU, dst, QStringLiteral("A"), QStringLiteral("missing")),
             QStringLiteral(""));
    const auto sub = reg.GetAllSettings(HKCU, dst + QStringLiteral("\\Sub"));
    QCOMPARE(sub.size(), 1);
    QCOMPARE(sub[0].data, QStringLiteral("b"));
    QCOMPARE(sub[0].type, 3);
    QCOMPARE(reg.GetSetting(HKCU, dst + QStringLiteral("\\Sub\\Leaf"), QStringLiteral("C")),
             QStringLiteral("3"));
    // A key without values is created only as far as a value below it needs it.
    QCOMPARE(reg.GetAllKeys(HKCU, dst), QStringList{QStringLiteral("Sub")});
    // The source is untouched.
    QCOMPARE(reg.GetAllKeys(HKCU, src),
             (QStringList{QStringLiteral("Empty"), QStringLiteral("Sub")}));
}

// The target lies inside the source, so the copy adds keys to the very tree it is reading.
// Starting from A=1 and Child with B=2, Child must gain A=1 and a new Child\Child must hold B=2.
void tst_Registry::copyTreeIntoItsOwnSubkey()
{
    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("A"), 1));
    QVERIFY(reg.SaveSetting(HKCU, kKey + QStringLiteral("\\Child"), QStringLiteral("B"), 2));
    reg.CopyTree(HKCU, kKey, kKey + QStringLiteral("\\Child"));
    QCOMPARE(reg.GetSetting(HKCU, kKey + QStringLiteral("\\Child"), QStringLiteral("A")),
             QStringLiteral("1"));
    QCOMPARE(reg.GetSetting(HKCU, kKey + QStringLiteral("\\Child\\Child"), QStringLiteral("B")),
             QStringLiteral("2"));
    // The copy must stop here. Following the keys it had just created would nest Child inside
    // Child without end.
    QVERIFY(reg.GetAllKeys(HKCU, kKey + QStringLiteral("\\Child\\Child")).isEmpty());
}

void tst_Registry::displayTree()
{
    clsRegistry reg;
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Name"), QStringLiteral("text")));
    // Built character by character because a string literal would end at the first zero. The four
    // characters are the bytes of 26, lowest first.
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Num"),
                            QString(QChar(26)) + QChar(0) + QChar(0) + QChar(0), 4));
    QVERIFY(reg.SaveSetting(HKCU, kKey + QStringLiteral("\\Sub"), QStringLiteral("Inner"),
                            QStringLiteral("i"), 2));
    QVERIFY(reg.SaveSetting(HKCU, kKey + QStringLiteral("\\Sub\\Deep"), QStringLiteral("Z"),
                            QStringLiteral("z"), 7));
    MemoryGrid grid;
    // The last argument is the level for the key's own values and subkey names. Each step down
    // adds one, so with 1 the contents of "Sub" get 2 and those of "Deep" get 3.
    reg.DisplayTree(HKCU, kKey, grid, 1);
    QCOMPARE(grid.Rows(), 6);
    // A key's values come first, then each subkey's name row followed directly by its contents.
    const QList<QPair<QString, int>> expected = {
        {QStringLiteral("Name|text|REG_SZ"), 1},
        {QStringLiteral("Num|0x0000001A (26)|REG_DWORD"), 1},
        {QStringLiteral("Sub\t\t"), 1},
        {QStringLiteral("Inner|i|REG_EXPAND_SZ"), 2},
        {QStringLiteral("Deep\t\t"), 2},
        {QStringLiteral("Z|z|REG_MULTI_SZ"), 3},
    };
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(grid.rows[i].text, expected[i].first);
        QCOMPARE(grid.rows[i].level, expected[i].second);
        QVERIFY(grid.rows[i].subtotal);
    }
}

void tst_Registry::displayTreeUnknownTypeIsReported()
{
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    clsRegistry reg;
    // Type 11 has no display name, so building this row fails with error 9.
    QVERIFY(reg.SaveSetting(HKCU, kKey, QStringLiteral("Odd"), QStringLiteral("x"), 11));
    // Would be listed after "Odd", so its absence shows that the listing ends at the error and
    // doesn't skip ahead.
    QVERIFY(reg.SaveSetting(HKCU, kKey + QStringLiteral("\\Sub"), QStringLiteral("A"), 1));
    MemoryGrid grid;
    reg.DisplayTree(HKCU, kKey, grid, 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("clsRegistry.DisplayTree\r\n9-Subscript out of range"));
    // The listing stops at the failing row.
    QCOMPARE(grid.Rows(), 0);
}

void tst_Registry::formatValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    const QString hex26 = QString(QChar(26)) + QChar(0) + QChar(0) + QChar(0);
    // DWORD bytes run from lowest to highest, so 1A 00 00 00 is 0x0000001A, followed by its
    // decimal value 26.
    QTest::newRow("dword 26") << QVariant(hex26) << 4 << "0x0000001A (26)";
    QTest::newRow("dword bytes") << QVariant(QByteArray("\x1A\x00\x00\x00", 4)) << 4
                                 << "0x0000001A (26)";
    // The hex part shows the raw bits while the decimal part is signed, so all bits set reads as
    // -1.
    QTest::newRow("dword all bits")
        << QVariant(QByteArray("\xFF\xFF\xFF\xFF", 4)) << 4 << "0xFFFFFFFF (-1)";
    // Missing high bytes count as zero: 01 02 becomes 0x00000201, which is 2 * 256 + 1 = 513.
    QTest::newRow("dword short value")
        << QVariant(QByteArray("\x01\x02", 2)) << 4 << "0x00000201 (513)";
    // Text is taken as raw bytes and not parsed as a number. The digits '2' and '6' are 0x32 and
    // 0x36, giving 0x3632, or 13874.
    QTest::newRow("dword from text digits")
        << QVariant(QStringLiteral("26")) << 4 << "0x00003632 (13874)";
    // Each full group of eight ends its line, so a length that is a multiple of eight leaves one
    // more line with blank hex and no text.
    QTest::newRow("binary eight bytes")
        << QVariant(QByteArray("ABCDEFGH")) << 3
        << QStringLiteral("41 42 43 44 45 46 47 48 \tABCDEFGH\r\n") + blanks(24) +
               QStringLiteral("\t");
    // Three bytes take eight characters without a trailing space, and 16 blanks bring the hex
    // column to 24. The byte 01 has no printable form and shows as a dot.
    QTest::newRow("binary short") << QVariant(QByteArray("AB\x01", 3)) << 3
                                  << QStringLiteral("41 42 01") + blanks(16) +
                                         QStringLiteral("\tAB.");
    QTest::newRow("binary empty") << QVariant(QByteArray()) << 3
                                  << blanks(24) + QStringLiteral("\t");
    QTest::newRow("binary nine bytes")
        << QVariant(QByteArray("123456789")) << 3
        << QStringLiteral("31 32 33 34 35 36 37 38 \t12345678\r\n39") + blanks(22) +
               QStringLiteral("\t9");
    // Control bytes, DEL and the unused or quote-free upper bytes show as dots; the euro sign,
    // the single quotes and Latin-1 letters show as themselves.
    QTest::newRow("binary text column")
        << QVariant(QByteArray("\x00\x7F\x80\x81\x91\x92\x93\xE9", 8)) << 3
        << QStringLiteral("00 7F 80 81 91 92 93 E9 \t..\u20AC.\u2018\u2019.\u00E9\r\n") +
               blanks(24) + QStringLiteral("\t");
    // Text is turned into single code page bytes before the dump: the euro sign becomes 80 and the
    // accented e becomes E9, then both are mapped back for the text column.
    QTest::newRow("binary from text in code page")
        << QVariant(QStringLiteral("\u20AC\u00E9")) << 3
        << QStringLiteral("80 E9") + blanks(19) + QStringLiteral("\t\u20AC\u00E9");
    QTest::newRow("text unchanged") << QVariant(QStringLiteral("plain")) << 1 << "plain";
    QTest::newRow("multi unchanged") << QVariant(QStringLiteral("a b")) << 7 << "a b";
}

void tst_Registry::formatValues()
{
    QFETCH(QVariant, value);
    QFETCH(int, type);
    QFETCH(QString, expected);
    clsRegistry reg;
    QCOMPARE(reg.FormatValues(value, qint16(type)), expected);
}

void tst_Registry::formatValuesEmptyDwordIsReported()
{
    ScriptedBoxes boxes;
    boxes.answer(platform::vbOK);
    clsRegistry reg;
    // With no bytes at all there is no first byte to read, so error 9 is reported and the result
    // is empty. A value that is merely short is filled up instead.
    QCOMPARE(reg.FormatValues(QString(), 4), QString());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("clsRegistry.FormatValues\r\n9-Subscript out of range"));
}

// Simpler than FormatValues: binary text is only broken after every eight characters, with no hex
// column, and a DWORD has no decimal part.
void tst_Registry::formatValue()
{
    clsRegistry reg;
    QCOMPARE(reg.FormatValue(QStringLiteral("plain"), 1), QStringLiteral("plain"));
    QCOMPARE(reg.FormatValue(QStringLiteral("ABCDEFGHIJ"), 3), QStringLiteral("ABCDEFGH\r\nIJ"));
    QCOMPARE(reg.FormatValue(QByteArray("\x1A\x00\x00\x00", 4), 4), QStringLiteral("0x0000001A"));
}

void tst_Registry::companyAndAppName()
{
    clsRegistry reg;
    // Remembered rather than compared with a fixed text, so the check after the reset holds
    // whatever the built-in company name is.
    const QString company = reg.Company();
    QVERIFY(!company.isEmpty());
    QCOMPARE(reg.AppName(), QStringLiteral("Rozuv! Edid Orez"));
    reg.setCompany(QStringLiteral("  Other Co  "));
    QCOMPARE(reg.Company(), QStringLiteral("Other Co"));
    // Setting an empty name brings back the built-in one; it does not leave the name blank. Other
    // names are stored with outer blanks trimmed.
    reg.setCompany(QString());
    QCOMPARE(reg.Company(), company);
    reg.setAppName(QStringLiteral(" X "));
    QCOMPARE(reg.AppName(), QStringLiteral("X"));
    reg.setAppName(QString());
    QCOMPARE(reg.AppName(), QStringLiteral("Rozuv! Edid Orez"));
}

// Runs without a GUI application, so no test here can show a real message box. The .moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_registry.moc"
