/*
 * Reads, writes, copies and lists a settings tree held by one shared store, and turns stored
 * values into display text. A call names a root, a key path and a value name; values are reduced
 * to text before they are saved. Copying and listing walk the tree depth first by calling the
 * reading and saving methods on each key and then themselves on its subkeys. Helpers throw VbError
 * on bad input, and the public operation's guard catches it under that operation's label. Display
 * goes the other way, from stored text to Windows-1252 bytes and then to hexadecimal.
 */
#include "clsRegistry.h"

#include "Global.h"
#include "platform/Dates.h"
#include "platform/SettingsStore.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <array>

namespace
{

const QString kDefaultCompany = QStringLiteral("Zelvo! Software");
const QString kProductName = QStringLiteral("Rozuv! Edid Orez");

platform::SettingsStore& store()
{
    return platform::SettingsStore::instance();
}

// Keeps the bit pattern, so a root passed as a negative 32-bit number reaches the store as its
// unsigned form: -2147483647 becomes 0x80000001.
quint32 rootOf(qint32 group)
{
    return static_cast<quint32>(group);
}

// "*" names the key's default value, which the store keeps under the empty name.
QString valueName(const QString& key)
{
    return key == QLatin1String("*") ? QString() : key;
}

// The text a value is stored as; numbers and dates in the forms the rest of the program reads.
QString textForm(const QVariant& v)
{
    // Rejected before the switch, so a missing value is an error and is not stored as empty text.
    if (!v.isValid() || v.isNull())
        throw platform::VbError(platform::ErrInvalidUseOfNull);
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return GeneralNumber(v.toDouble());
    case QMetaType::QDate:
        return platform::shortDate(v.toDate());
    case QMetaType::QDateTime:
        // The time of day is dropped; only the date part is stored.
        return platform::shortDate(v.toDateTime().date());
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray());
    default:
        break;
    }
    // Integers come this way, so 26 is stored as "26"; a type with no text conversion is a
    // mismatch error.
    if (!v.canConvert<QString>())
        throw platform::VbError(platform::ErrTypeMismatch);
    return v.toString();
}

// Windows-1252 characters of the bytes 0x80 to 0x9F; 0 where the code page leaves a byte unused.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toAnsi(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    // U+20AC matches entry 0 and gives 0x80. An entry of 0 marks an unused byte, which stands for
    // the character of the same number: U+0081 gives 0x81, and fromAnsi turns it back.
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == u || (kCp1252High[i] == 0 && u == 0x80 + i))
            return static_cast<char>(0x80 + i);
    // Characters outside the code page are lost here, so the original text cannot be recovered
    // from the bytes.
    return '?';
}

QChar fromAnsi(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] != 0)
        return QChar(kCp1252High[b - 0x80]);
    return QChar(char16_t(b));
}

QByteArray ansiBytes(const QVariant& v)
{
    // Must come before textForm, which reads bytes as Latin-1: byte 0x80 would become U+0080, for
    // which toAnsi has no match, and end up as "?".
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    const QString text = textForm(v);
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(toAnsi(c));
    return out;
}

// The first four bytes as a little-endian integer; missing bytes count as 0.
qint32 dwordOf(const QByteArray& bytes)
{
    // Empty data is an error, not 0, so a formatter gives its failure result instead of showing a
    // number.
    if (bytes.isEmpty())
        throw platform::VbError(platform::ErrSubscriptOutOfRange);
    quint32 n = 0;
    // Bytes 1A 00 00 00 give 26. Text is taken by character codes, not as digits: "26" is bytes 32
    // 36 and gives 0x00003632, or 13874. The unsigned cast stops bytes from 0x80 up from spreading
    // their sign into the higher bits.
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        n |= quint32(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return static_cast<qint32>(n);
}

QString hex8(qint32 n)
{
    // The unsigned cast keeps negative numbers at eight digits: -1 gives FFFFFFFF.
    return QStringLiteral("%1").arg(static_cast<quint32>(n), 8, 16, QLatin1Char('0')).toUpper();
}

// Of the bytes from 128 to 159, only 128, 145 and 146 are shown as characters; some dotted ones,
// such as 130, do have a character in the code page.
bool shownAsDot(unsigned char b)
{
    return b <= 31 || b == 127 || (b >= 129 && b <= 144) || (b >= 147 && b <= 159);
}

QString hexDump(const QByteArray& bytes)
{
    QString result;
    QString hex;
    QString text;
    auto addRow = [&] {
        if (!result.isEmpty())
            result += QStringLiteral("\r\n");
        // Each byte takes three characters, two digits and a blank, so eight fill 24; padding a
        // shorter row to 24 keeps the text column aligned.
        result += hex.leftJustified(24, QLatin1Char(' ')) + QLatin1Char('\t') + text;
        hex.clear();
        text.clear();
    };
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += QStringLiteral("%1 ").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        text += shownAsDot(b) ? QChar(u'.') : fromAnsi(b);
        if (text.size() == 8)
            addRow();
    }
    // Writes the bytes left over after the last full row; empty input gives a single row of 24
    // blanks and a tab.
    addRow();
    return result;
}

QString typeName(qint32 type)
{
    static const std::array<const char*, 8> names = {"REG_NONE",      "REG_SZ",
                                                     "REG_EXPAND_SZ", "REG_BINARY",
                                                     "REG_DWORD",     "REG_DWORD_BIG_ENDIAN",
                                                     "REG_LINK",      "REG_MULTI_SZ"};
    // The type is the index into the table, so the range 0 to 7 is checked before the lookup.
    if (type < 0 || type >= qint32(names.size()))
        throw platform::VbError(platform::ErrSubscriptOutOfRange);
    return QString::fromLatin1(names[std::size_t(type)]);
}

} // namespace

// The two names are only kept for callers; no operation here builds a path from them, so Section
// must be the full path below the root.
clsRegistry::clsRegistry() : m_company(kDefaultCompany), m_appName(kProductName) {}

clsRegistry::Batch::Batch()
{
    store().beginBatch();
}

// Runs however the scope is left, by return or exception, so each begin gets its end.
clsRegistry::Batch::~Batch()
{
    store().endBatch();
}

void clsRegistry::setCompany(const QString& value)
{
    m_company = value.isEmpty() ? kDefaultCompany : value.trimmed();
}

QString clsRegistry::Company() const
{
    return m_company;
}

void clsRegistry::setAppName(const QString& value)
{
    m_appName = value.isEmpty() ? kProductName : value.trimmed();
}

QString clsRegistry::AppName() const
{
    return m_appName;
}

bool clsRegistry::DeleteSetting(qint32 GROUP, const QString& Section, const QString& Key)
{
    return Guarded(QStringLiteral("clsRegistry.DeleteSetting"), false, [&] {
        // An empty Key deletes a whole key with its subkeys, unlike in GetSetting, where it means
        // the default value. To delete only the default value, pass "*".
        if (!Key.isEmpty())
            return store().deleteValue(rootOf(GROUP), Section, valueName(Key));
        const qsizetype cut = Section.lastIndexOf(QLatin1Char('\\'));
        if (cut < 0)
            throw platform::VbError(platform::ErrInvalidProcedureCall);
        // The store wants parent and child apart: "A\B\C" becomes parent "A\B" and child "C".
        return store().deleteKey(rootOf(GROUP), Section.left(cut), Section.mid(cut + 1));
    });
}

QStringList clsRegistry::GetAllKeys(qint32 GROUP, const QString& Section)
{
    return Guarded(QStringLiteral("clsRegistry.GetAllKeys"), QStringList(), [&] {
        QStringList names = store().subKeys(rootOf(GROUP), Section);
        // The registry enumerates subkeys in their sorted order, letter case ignored.
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        return names;
    });
}

QList<clsRegistry::SettingRow> clsRegistry::GetAllSettings(qint32 GROUP, const QString& Section)
{
    return Guarded(QStringLiteral("clsRegistry.GetAllSettings"), QList<SettingRow>(), [&] {
        QList<SettingRow> rows;
        for (const auto& v : store().values(rootOf(GROUP), Section))
            rows.append({v.name, v.data, v.type});
        return rows;
    });
}

QString clsRegistry::GetSetting(qint32 GROUP, const QString& Section, const QString& Key,
                                const QString& Default)
{
    return Guarded(QStringLiteral("clsRegistry.GetSetting"), Default, [&] {
        // A stored text always carries its terminating NUL, so even "" has data and is returned.
        return store().value(rootOf(GROUP), Section, valueName(Key)).value_or(Default);
    });
}

bool clsRegistry::SaveSetting(qint32 GROUP, const QString& Section, const QString& Key,
                              const QVariant& Setting, std::optional<qint32> KeyType)
{
    return Guarded(QStringLiteral("clsRegistry.SaveSetting"), false, [&] {
        const QString data = textForm(Setting);
        // KeyType only labels the value; the data is the same text whatever the type.
        return store().setValue(rootOf(GROUP), Section, valueName(Key), data, KeyType.value_or(1));
    });
}

void clsRegistry::CopyTree(qint32 GROUP, const QString& sSource, const QString& sDest)
{
    GuardedVoid(QStringLiteral("clsRegistry.CopyTree"), [&] {
        // Both lists are taken before anything is written, so copying a key into one of its own
        // subkeys copies what was there and stops instead of following its own copies.
        const QList<SettingRow> rows = GetAllSettings(GROUP, sSource);
        const QStringList keys = GetAllKeys(GROUP, sSource);
        // The default value is listed with an empty name; it is passed on as "*", which valueName
        // turns back into the empty name.
        for (const SettingRow& row : rows)
            SaveSetting(GROUP, sDest, row.name.isEmpty() ? QStringLiteral("*") : row.name, row.data,
                        row.type);
        // Each level rebuilds both paths: copying "A" to "X" with subkey "B" goes on with "A\B" to
        // "X\B".
        for (const QString& name : keys)
            CopyTree(GROUP, sSource + QLatin1Char('\\') + name, sDest + QLatin1Char('\\') + name);
    });
}

void clsRegistry::DisplayTree(qint32 GROUP, const QString& sSource, RegistryOutlineGrid& tbl,
                              qint32 lOutlineLevel)
{
    GuardedVoid(QStringLiteral("clsRegistry.DisplayTree"), [&] {
        const QString sep = tbl.ClipSeparators().left(1);
        // Marks the last row of the grid, so it must run right after AddItem and before the
        // recursion adds more rows.
        auto mark = [&] {
            const qint32 row = tbl.Rows() - 1;
            tbl.setIsSubtotal(row, true);
            tbl.setRowOutlineLevel(row, lOutlineLevel);
        };
        for (const SettingRow& row : GetAllSettings(GROUP, sSource)) {
            // typeName throws for a type above 7 before the row is added; that ends the listing of
            // this key, subkeys included, while rows already added stay.
            tbl.AddItem(row.name + sep + FormatValues(row.data, qint16(row.type)) + sep +
                        typeName(row.type));
            mark();
        }
        for (const QString& name : GetAllKeys(GROUP, sSource)) {
            tbl.AddItem(name + QStringLiteral("\t\t"));
            mark();
            // Called after the subkey's own row is marked, so its content follows directly below
            // it, one level deeper.
            DisplayTree(GROUP, sSource + QLatin1Char('\\') + name, tbl, lOutlineLevel + 1);
        }
    });
}

QString clsRegistry::FormatValue(const QVariant& vValue, qint32 nType)
{
    return Guarded(QStringLiteral("clsRegistry.FormatValue"), QString(), [&] {
        if (nType == 4)
            return QStringLiteral("0x") + hex8(dwordOf(ansiBytes(vValue)));
        const QString text = textForm(vValue);
        if (nType != 3)
            return text;
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            out += text[i];
            // The break follows characters 8, 16 and so on, so text of exactly eight characters
            // ends with one. Type 3 stays text here; FormatValues gives the hex dump.
            if (i % 8 == 7)
                out += QStringLiteral("\r\n");
        }
        return out;
    });
}

QString clsRegistry::FormatValues(const QVariant& vValue, qint16 nType)
{
    return Guarded(QStringLiteral("clsRegistry.FormatValues"), QString(), [&] {
        if (nType == 4) {
            const qint32 n = dwordOf(ansiBytes(vValue));
            // The decimal part is signed: bytes FF FF FF FF show as "0xFFFFFFFF (-1)".
            return QStringLiteral("0x") + hex8(n) + QStringLiteral(" (") + QString::number(n) +
                   QLatin1Char(')');
        }
        if (nType == 3)
            return hexDump(ansiBytes(vValue));
        return textForm(vValue);
    });
}
