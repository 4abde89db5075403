// Checks the shipped data files: their record file form, and that the reference tables hold the
// traditional rows the program's look-ups, reports and pictures depend on.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <optional>
#include <pugixml.hpp>

namespace
{

using Row = QHash<QString, QString>;

// Result of one load. The loader returns at the first problem it meets, so when error is set,
// columns and rows may be empty or hold just what was read up to that point. Check error before
// drawing conclusions from the other two fields.
struct RecordFile {
    // Names from the schema in the order they were found. The form test compares this list as a
    // whole, so a swapped pair of columns fails as surely as a missing one.
    QStringList columns;
    // Rows in file order. The order carries meaning: several tests address a row by its index or
    // compare a whole column as a list.
    QList<Row> rows;
    QString error; // empty when the file has the record file form
};

QString dataPath(const QString& name)
{
    // The macro has to expand to a string literal, because it is joined to the slash at compile
    // time. The build must define it as the data directory without a trailing slash.
    return QStringLiteral(FS_SOURCE_DATA_DIR "/") + name;
}

QString str(const char* text)
{
    // pugixml returns an empty string for an absent attribute or a null node, so through this
    // helper absent and empty look alike. Code that must tell them apart has to ask the Row
    // whether it contains the key.
    return QString::fromUtf8(text);
}

// Reads one data file and checks the layout the record store relies on: the four prefixes
// declared on the root, the schema as the first child node, the row container as the second,
// and nothing but z:row elements inside it.
RecordFile loadRecordFile(const QString& name)
{
    // Steps run from the outside in: bytes, encoding, XML syntax, prefixes, the two containers,
    // columns, rows. Each step may rely on the earlier ones, and the first failure sets error and
    // ends the load.
    RecordFile result;
    QFile file(dataPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open");
        return result;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() hands back a lazy object; turning it into a QString is what runs the conversion.
    // The text itself is not used further, but without this assignment hasError() below would have
    // nothing to report.
    const QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) {
        result.error = QStringLiteral("not UTF-8");
        return result;
    }

    pugi::xml_document doc;
    // Comments, processing instructions and a doctype are dropped by the default options. Keeping
    // them as nodes makes the position checks below strict: a comment before the schema becomes
    // the first child and fails. Whitespace between elements is still dropped, so indentation does
    // not count as a child.
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi |
                             pugi::parse_declaration | pugi::parse_doctype;
    // The encoding is fixed to UTF-8 rather than detected, so the parser reads the bytes the same
    // way as the decoder check above.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.constData(), bytes.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        result.error = QStringLiteral("not well-formed: ") + str(parsed.description());
        return result;
    }
    // An XML declaration can stand nowhere but at the very start, so looking at the first node is
    // enough. A file without a declaration passes, as does one whose declaration names no
    // encoding, since UTF-8 is then the XML default.
    const pugi::xml_node decl = doc.first_child();
    if (decl.type() == pugi::node_declaration) {
        // Lower-casing first lets "UTF-8" and "utf-8" both pass.
        const QString encoding = str(decl.attribute("encoding").value()).toLower();
        if (!encoding.isEmpty() && encoding != QStringLiteral("utf-8")) {
            result.error = QStringLiteral("declares encoding ") + encoding;
            return result;
        }
    }

    // This is the first element of the document, whatever declaration or comments precede it. On a
    // missing element pugixml gives a null node, whose attributes read as empty and so fail the
    // prefix check.
    const pugi::xml_node root = doc.document_element();
    // pugixml does not resolve namespaces: an xmlns attribute is an ordinary attribute and
    // "s:Schema" is plain text. The tests for element names further down therefore mean something
    // only once each prefix is known to be bound to its expected URI. The comparison is exact,
    // including case.
    const struct {
        const char* attr;
        const char* uri;
    } prefixes[] = {{"xmlns:s", "uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882"},
                    {"xmlns:dt", "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"},
                    {"xmlns:rs", "urn:schemas-microsoft-com:rowset"},
                    {"xmlns:z", "#RowsetSchema"}};
    for (const auto& p : prefixes) {
        if (str(root.attribute(p.attr).value()) != str(p.uri)) {
            result.error = QStringLiteral("root lacks ") + str(p.attr);
            return result;
        }
    }

    // Both calls are harmless on a root without children: the sibling of a null node is again a
    // null node, its type is not node_element, and the checks below turn that into an error text.
    const pugi::xml_node schema = root.first_child();
    const pugi::xml_node data = schema.next_sibling();
    if (schema.type() != pugi::node_element || str(schema.name()) != QStringLiteral("s:Schema")) {
        result.error = QStringLiteral("first child of the root is not s:Schema");
        return result;
    }
    if (data.type() != pugi::node_element || str(data.name()) != QStringLiteral("rs:data")) {
        result.error = QStringLiteral("second child of the root is not rs:data");
        return result;
    }

    // The search covers the whole document rather than just the schema's direct children, so the
    // depth at which the attribute types are nested does not matter. The prefix in the query is
    // matched literally, as everywhere in pugixml.
    const pugi::xpath_node_set types = doc.select_nodes("//s:AttributeType");
    for (const pugi::xpath_node& t : types)
        result.columns << str(t.node().attribute("name").value());

    // An rs:data without children is valid and gives zero rows, which is what the form test
    // expects of the files listed there with a row count of 0.
    for (pugi::xml_node child = data.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || str(child.name()) != QStringLiteral("z:row")) {
            result.error = QStringLiteral("rs:data holds something other than z:row");
            return result;
        }
        // Just the attributes present in the file enter the hash. A column left out of a row is
        // thus absent, not empty, and the form test uses that difference to demand that every
        // column is written out.
        Row row;
        for (const pugi::xml_attribute& a : child.attributes()) {
            const QString attr = str(a.name());
            // This catches misspelt attributes. Without it a wrong name would be stored quietly,
            // and the fault would show later as a missing column with no hint of the cause.
            if (!result.columns.contains(attr)) {
                result.error = QStringLiteral("row attribute without a column: ") + attr;
                return result;
            }
            row.insert(attr, str(a.value()));
        }
        result.rows << row;
    }
    return result;
}

// A whole number written plainly: decimal digits, no sign, no leading zero, no blanks.
std::optional<int> plainNumber(const QString& text)
{
    // At most nine digits are accepted, so the largest value is 999999999. That is below the int
    // limit of 2147483647, and toInt() cannot overflow.
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]{0,8})$"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

int wordCount(const QString& text)
{
    // Runs of blanks count as one separator and empty parts are skipped, so leading or trailing
    // space adds no word and an empty text gives 0. A hyphenated term such as "South-West" is one
    // word.
    return int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
}

// The packing is the reverse of the usual 0xRRGGBB notation. For 0xFF8000 this gives 0, green()
// gives 128 and blue() gives 255, so the value is a blue and not an orange.
int red(int v)
{
    return v & 0xFF;
}
int green(int v)
{
    return (v >> 8) & 0xFF;
}
// The mask drops anything above 24 bits, so an oversized value would still look like a proper
// colour here. The colour test checks the range separately before it uses the channels.
int blue(int v)
{
    return (v >> 16) & 0xFF;
}
// Weighted brightness from 0.0 for black to 1.0 for white, as the three weights add up to 1. Pure
// green gives 0.7152. The weights are applied to the stored channel values without gamma
// correction, so the limits 0.5 and 0.15 in the colour test belong to this scale and not to a
// contrast ratio.
double luminance(int v)
{
    return (0.2126 * red(v) + 0.7152 * green(v) + 0.0722 * blue(v)) / 255.0;
}

// Indexed by direction number minus one: North is 1, Center is 5, South is 9. The list follows the
// file's row order, not the compass circle, and must not be sorted.
const QStringList kDirectionNames = {
    QStringLiteral("North"),      QStringLiteral("South-West"), QStringLiteral("East"),
    QStringLiteral("South-East"), QStringLiteral("Center"),     QStringLiteral("North-West"),
    QStringLiteral("West"),       QStringLiteral("North-East"), QStringLiteral("South")};

// Column name stems. Adding DIRECTIONID or DIRECTION gives the two columns of a kind, for example
// HEALTHDIRECTIONID and HEALTHDIRECTION. The order matters too: the first four are the good kinds,
// and DEVELOPMENT must stay at index 3, because the personal direction test relies on both.
const QStringList kDirectionKinds = {QStringLiteral("SUCCESS"), QStringLiteral("HEALTH"),
                                     QStringLiteral("ROMANCE"), QStringLiteral("DEVELOPMENT"),
                                     QStringLiteral("BADLUCK"), QStringLiteral("OBSTACLE"),
                                     QStringLiteral("ILLNESS"), QStringLiteral("DESTRUCTION")};

// Years whose start date in the table is 5 February. A year found neither here nor in the next
// list is taken to start on the 4th, so a year removed by mistake changes its expected date
// without any other sign.
const QList<int> kFifthFebruary = {1902, 1903, 1904, 1906, 1907, 1908, 1910, 1911, 1912,
                                   1915, 1916, 1919, 1920, 1923, 1924, 1927, 1928, 1931,
                                   1932, 1935, 1936, 1939, 1940, 1943, 1944, 1948, 1952,
                                   1956, 1960, 1964, 1968, 1972, 1976, 1980};
// Years that start on 3 February. The two lists share no year; the earlier one ends with 1980 and
// this one begins with 2017.
const QList<int> kThirdFebruary = {2017, 2021, 2025, 2029, 2033, 2037, 2041, 2045, 2049, 2050,
                                   2053, 2054, 2057, 2058, 2061, 2062, 2065, 2066, 2069, 2070,
                                   2073, 2074, 2077, 2078, 2081, 2082, 2083, 2085, 2086, 2087,
                                   2089, 2090, 2091, 2093, 2094, 2095, 2097, 2098, 2099};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills a table first, and the slot of the same name then runs once per row
// of that table. All slots share the files loaded at the start and do not change them.
class tst_DataFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its reserved name before any other slot, data slots included. That
    // order is needed, since elementTexts_data() already reads the loaded files.
    void initTestCase();

    void recordFileForm_data();
    void recordFileForm();
    void referencesResolve_data();
    void referencesResolve();
    void fixedNames_data();
    void fixedNames();

    void directions_data();
    void directions();
    void directionSummaries_data();
    void directionSummaries();

    void colors_data();
    void colors();
    void normalColorsDiffer_data();
    void normalColorsDiffer();

    void elements_data();
    void elements();
    void elementCycles();
    void elementTexts_data();
    void elementTexts();

    void animals_data();
    void animals();

    void personalDirections_data();
    void personalDirections();

    void kuaYearsCoverEveryYear();
    void kuaYears_data();
    void kuaYears();
    void kuaYearsKnownValues_data();
    void kuaYearsKnownValues();

private:
    // Returns a reference into m_files, or to a static placeholder for an unknown name. It stays
    // valid because nothing is inserted into the hash after initTestCase().
    const RecordFile& file(const QString& name) const;
    // The row of `file` whose `key` column is `id`, or an empty row.
    Row rowById(const QString& fileName, const QString& key, int id) const;
    // Gives a null string when no row has the id. A comparison with an expected name then fails,
    // so callers need no check of their own unless the expected name may be empty.
    QString directionName(int id) const;
    QString elementName(int id) const;

    // Keyed by bare file name. Filled once in initTestCase() and read from then on.
    QHash<QString, RecordFile> m_files;
};

void tst_DataFiles::initTestCase()
{
    // A file used in any data table below must be listed here as well; otherwise file() answers
    // with the "not loaded" placeholder and the tests on it fail.
    const QStringList names = {
        QStringLiteral("Profiles.xml"),   QStringLiteral("Locations.xml"),
        QStringLiteral("Floors.xml"),     QStringLiteral("Rooms.xml"),
        QStringLiteral("Directions.xml"), QStringLiteral("Colors.xml"),
        QStringLiteral("Elements.xml"),   QStringLiteral("KUAYears.xml"),
        QStringLiteral("Animals.xml"),    QStringLiteral("PersonalDirections.xml"),
        QStringLiteral("Symbols.xml"),    QStringLiteral("TimeOfDay.xml"),
        QStringLiteral("Trigrams.xml"),   QStringLiteral("RoomTypes.xml"),
        QStringLiteral("FloorTypes.xml")};
    // Load errors are stored, not asserted. A failure in initTestCase() would skip the whole run,
    // whereas this way recordFileForm() reports the error under the name of the broken file and
    // the tests on other files still run.
    for (const QString& n : names)
        m_files.insert(n, loadRecordFile(n));
}

const RecordFile& tst_DataFiles::file(const QString& name) const
{
    // Static, because a reference to it is returned and has to outlive the call.
    static const RecordFile missing{{}, {}, QStringLiteral("not loaded")};
    // The iterator is used instead of value() or the const operator[], since those return a copy
    // and the function would hand out a reference to a temporary.
    const auto it = m_files.constFind(name);
    return it == m_files.constEnd() ? missing : *it;
}

Row tst_DataFiles::rowById(const QString& fileName, const QString& key, int id) const
{
    // Keys are compared as text, so "07" would not match 7; the form test makes sure that keys are
    // written plainly. With repeated keys the first row wins, which is why the two rows per number
    // in PersonalDirections.xml are read by position instead.
    for (const Row& r : file(fileName).rows) {
        if (r.value(key) == QString::number(id))
            return r;
    }
    // An empty Row gives null strings for its columns, and toInt() turns those into 0. As the
    // looked-up ids start at 1, a broken reference followed through several tables ends in an
    // empty name, not in a wrong but plausible one.
    return {};
}

QString tst_DataFiles::directionName(int id) const
{
    return rowById(QStringLiteral("Directions.xml"), QStringLiteral("DIRECTIONID"), id)
        .value(QStringLiteral("DIRECTIONNAME"));
}

QString tst_DataFiles::elementName(int id) const
{
    return rowById(QStringLiteral("Elements.xml"), QStringLiteral("ELEMENTID"), id)
        .value(QStringLiteral("ELEMENTNAME"));
}

// ---------------------------------------------------------------------------------------------
// Form: columns in order (":i" marks a whole-number column), the number of rows, and the key
// sequence: the first key value and how many rows share each key.

void tst_DataFiles::recordFileForm_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("firstKey");
    QTest::addColumn<int>("rowsPerKey");

    // The defaults describe the common case of keys 1, 2, 3 and so on with one row each. The file
    // name doubles as the test tag, so it must not appear twice.
    auto add = [](const char* name, const char* columns, int rows, int firstKey = 1,
                  int perKey = 1) {
        QTest::newRow(name) << str(name) << str(columns) << rows << firstKey << perKey;
    };
    // A row count of 0 means that the file has to ship with its schema and no rows. Columns are
    // still compared, while the checks per row have nothing to visit.
    add("Profiles.xml", "PROFILEID:i PROFILENAME BIRTHDATE ADJBIRTHYEAR:i GENDER KUANUMBER:i", 0);
    add("Locations.xml",
        "LOCATIONID:i DESCRIPTION PLANLENGTH:i PLANWIDTH:i NORTHOFFSET LABLEX LABLEY", 0);
    add("Floors.xml", "FLOORID:i LOCATIONID:i DESCRIPTION", 0);
    add("Rooms.xml",
        "ROOMID:i LOCATIONID:i FLOORID:i ROOMTYPEID:i FLOORTYPEID:i DESCRIPTION TOP LEFT LENGTH "
        "WIDTH RELATIVEDIRECTION:i HASENTRANCE HASEXPOSEDBEAMS HASLOWCEILING",
        0);
    add("Directions.xml",
        "DIRECTIONID:i DIRECTIONNAME SUMMARY KUA:i COLORID:i TODID:i ELEMENTID:i SYMBOLID:i "
        "TRIGRAMID:i",
        9);
    add("Colors.xml", "COLORID:i COLORNAME COLORVALUE:i LIGHTCOLORVALUE:i BRIGHTCOLORVALUE:i", 14);
    add("Elements.xml",
        "ELEMENTID:i ELEMENTNAME DESCRIPTION DIRECTIONS DECORATINGCOLORS DECORATINGPATTERNS "
        "DECORATINGMATERIALS SUPPORTSELEMENTID:i SUPPORTEDBYELEMENTID:i DESTROYSELEMENTID:i "
        "DESTROYEDBYELEMENTID:i COLORID:i",
        5);
    // One row per year from 1899 to 2100, both included: 2100 - 1899 + 1 = 202.
    add("KUAYears.xml", "YEARID:i STARTDATE KUANUMBERMALE:i KUANUMBERFEMALE:i ANIMALID:i", 202,
        1899);
    add("Animals.xml", "ANIMALID:i ANIMALNAME ELEMENTID:i DIRECTIONID:i ANIMALDIRECTIONNAME", 12);
    // Nine numbers with two rows each, so the key column runs 1, 1, 2, 2 up to 9, 9.
    add("PersonalDirections.xml",
        "PERSONALDIRECTIONID:i GENDER GROUP SUCCESSDIRECTIONID:i SUCCESSDIRECTION "
        "HEALTHDIRECTIONID:i HEALTHDIRECTION ROMANCEDIRECTIONID:i ROMANCEDIRECTION "
        "DEVELOPMENTDIRECTIONID:i DEVELOPMENTDIRECTION BADLUCKDIRECTIONID:i BADLUCKDIRECTION "
        "OBSTACLEDIRECTIONID:i OBSTACLEDIRECTION ILLNESSDIRECTIONID:i ILLNESSDIRECTION "
        "DESTRUCTIONDIRECTIONID:i DESTRUCTIONDIRECTION",
        18, 1, 2);
    add("Symbols.xml", "SYMBOLID:i SYMBOLNAME", 8);
    add("TimeOfDay.xml", "TODID:i TODNAME", 8);
    // One row more than Symbols.xml and TimeOfDay.xml. The ninth has an empty name and serves the
    // Center, which has no trigram but still needs a row to refer to.
    add("Trigrams.xml", "TRIGRAMID:i TRIGRAMNAME", 9);
    add("RoomTypes.xml", "ROOMTYPEID:i ROOMTYPENAME", 13);
    add("FloorTypes.xml", "FLOORTYPEID:i FLOORTYPENAME", 4);
}

void tst_DataFiles::recordFileForm()
{
    QFETCH(QString, fileName);
    QFETCH(QString, columns);
    QFETCH(int, rowCount);
    QFETCH(int, firstKey);
    QFETCH(int, rowsPerKey);

    const RecordFile& f = file(fileName);
    // Comes first so that a load error is shown with its own text instead of as a puzzling
    // difference in the column lists.
    QVERIFY2(f.error.isEmpty(), qPrintable(f.error));

    QStringList names;
    QStringList numeric;
    for (const QString& c : columns.split(QLatin1Char(' '))) {
        // Cuts the marker off: "KUA:i" becomes "KUA", and a name without a colon is returned
        // unchanged.
        const QString n = c.section(QLatin1Char(':'), 0, 0);
        names << n;
        if (c.endsWith(QStringLiteral(":i")))
            numeric << n;
    }
    QCOMPARE(f.columns, names);
    QCOMPARE(f.rows.size(), rowCount);

    for (int i = 0; i < f.rows.size(); ++i) {
        const Row& r = f.rows[i];
        // contains() is used because value() would give an empty string for an absent column and
        // hide the gap. An attribute that is present but empty passes here, as the ninth trigram
        // name needs.
        for (const QString& c : names)
            QVERIFY2(r.contains(c), qPrintable(QStringLiteral("row %1 lacks %2").arg(i).arg(c)));
        for (const QString& c : numeric) {
            QVERIFY2(plainNumber(r.value(c)).has_value(),
                     qPrintable(QStringLiteral("row %1: %2=\"%3\" is not a plain whole number")
                                    .arg(i)
                                    .arg(c, r.value(c))));
        }
        // The first listed column must be the key. Integer division spreads the rows over the
        // keys: with two rows per key, row 5 must hold 1 + 5 / 2 = 3. Together with the row count
        // this rules out gaps, repeats and rows out of order.
        QCOMPARE(r.value(names.first()), QString::number(firstKey + i / rowsPerKey));
    }
}

// ---------------------------------------------------------------------------------------------

void tst_DataFiles::referencesResolve_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("targetKey");

    // The tag is built from file and column, for example "Directions.xml.COLORID", so a failure
    // names the reference at once. The formatted tag and the strings are copies, and the pointers
    // passed in need to live just for the call.
    auto add = [](const char* f, const char* c, const char* t, const char* k) {
        QTest::addRow("%s.%s", f, c) << str(f) << str(c) << str(t) << str(k);
    };
    add("Directions.xml", "COLORID", "Colors.xml", "COLORID");
    add("Directions.xml", "TODID", "TimeOfDay.xml", "TODID");
    add("Directions.xml", "ELEMENTID", "Elements.xml", "ELEMENTID");
    add("Directions.xml", "SYMBOLID", "Symbols.xml", "SYMBOLID");
    add("Directions.xml", "TRIGRAMID", "Trigrams.xml", "TRIGRAMID");
    add("Elements.xml", "COLORID", "Colors.xml", "COLORID");
    add("Elements.xml", "SUPPORTSELEMENTID", "Elements.xml", "ELEMENTID");
    add("Elements.xml", "SUPPORTEDBYELEMENTID", "Elements.xml", "ELEMENTID");
    add("Elements.xml", "DESTROYSELEMENTID", "Elements.xml", "ELEMENTID");
    add("Elements.xml", "DESTROYEDBYELEMENTID", "Elements.xml", "ELEMENTID");
    add("KUAYears.xml", "ANIMALID", "Animals.xml", "ANIMALID");
    // KUA numbers are matched against the KUA column, not the direction id. The two are equal in
    // every direction row, which directions() checks, but the reference itself runs through KUA.
    add("KUAYears.xml", "KUANUMBERMALE", "Directions.xml", "KUA");
    add("KUAYears.xml", "KUANUMBERFEMALE", "Directions.xml", "KUA");
    add("Animals.xml", "ELEMENTID", "Elements.xml", "ELEMENTID");
    add("Animals.xml", "DIRECTIONID", "Directions.xml", "DIRECTIONID");
    add("PersonalDirections.xml", "PERSONALDIRECTIONID", "Directions.xml", "DIRECTIONID");
    for (const QString& kind : kDirectionKinds) {
        // The bytes are held in a named variable because add() receives a bare pointer into them.
        const QByteArray column = (kind + QStringLiteral("DIRECTIONID")).toUtf8();
        add("PersonalDirections.xml", column.constData(), "Directions.xml", "DIRECTIONID");
    }
}

void tst_DataFiles::referencesResolve()
{
    QFETCH(QString, fileName);
    QFETCH(QString, column);
    QFETCH(QString, target);
    QFETCH(QString, targetKey);

    // Collecting the target keys first makes each lookup a single hash probe. If the target file
    // did not load, the set is empty and the first row fails.
    QSet<QString> keys;
    for (const Row& r : file(target).rows)
        keys.insert(r.value(targetKey));
    // Guards against a hollow pass: with no rows to visit, the loop below would succeed without
    // having checked anything.
    QVERIFY(!file(fileName).rows.isEmpty());
    for (const Row& r : file(fileName).rows) {
        QVERIFY2(
            keys.contains(r.value(column)),
            qPrintable(
                QStringLiteral("%1=\"%2\" has no row in %3").arg(column, r.value(column), target)));
    }
}

// ---------------------------------------------------------------------------------------------
// Names shown to the user are also the keys of the pictures, so they are fixed to the letter.

void tst_DataFiles::fixedNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("names");

    // The names must be listed in the row order of the file, because the whole column is compared
    // as one list.
    auto add = [](const char* tag, const char* f, const char* c, const QStringList& names) {
        QTest::newRow(tag) << str(f) << str(c) << names;
    };
    add("directions", "Directions.xml", "DIRECTIONNAME", kDirectionNames);
    // Rows 1 to 9 are the direction colours and rows 10 to 14 the element colours. That is why
    // Green, Red and Blue occur twice: Green, for instance, is row 3 for East and row 10 for Tree.
    // A colour name alone therefore does not identify a row.
    add("colors", "Colors.xml", "COLORNAME",
        {QStringLiteral("Off White"), QStringLiteral("Black"), QStringLiteral("Green"),
         QStringLiteral("Blue"), QStringLiteral("Orange"), QStringLiteral("Grey"),
         QStringLiteral("Red"), QStringLiteral("White"), QStringLiteral("Purple"),
         QStringLiteral("Green"), QStringLiteral("Red"), QStringLiteral("Yellow"),
         QStringLiteral("Silver"), QStringLiteral("Blue")});
    add("elements", "Elements.xml", "ELEMENTNAME",
        {QStringLiteral("Tree"), QStringLiteral("Fire"), QStringLiteral("Soil"),
         QStringLiteral("Metal"), QStringLiteral("Water")});
    add("animals", "Animals.xml", "ANIMALNAME",
        {QStringLiteral("Rat"), QStringLiteral("Ox"), QStringLiteral("Tiger"),
         QStringLiteral("Rabbit"), QStringLiteral("Dragon"), QStringLiteral("Snake"),
         QStringLiteral("Horse"), QStringLiteral("Sheep"), QStringLiteral("Monkey"),
         QStringLiteral("Rooster"), QStringLiteral("Dog"), QStringLiteral("Boar")});
    add("symbols", "Symbols.xml", "SYMBOLNAME",
        {QStringLiteral("Water"), QStringLiteral("Earth"), QStringLiteral("Thunder"),
         QStringLiteral("Wind"), QStringLiteral("Heaven"), QStringLiteral("Lake"),
         QStringLiteral("Mountain"), QStringLiteral("Fire")});
    add("times of day", "TimeOfDay.xml", "TODNAME",
        {QStringLiteral("Night"), QStringLiteral("Afternoon"), QStringLiteral("Morning-Sunrise"),
         QStringLiteral("Mid-Morning"), QStringLiteral("Late Evening - Dusk"),
         QStringLiteral("Early Evening - Sunset"), QStringLiteral("Early Morning"),
         QStringLiteral("Midday")});
    // The order follows the direction numbers with 5 left out, so from direction 6 onwards the
    // trigram id is one lower than the direction: Chien, direction 6, is row 5. The empty name at
    // the end is row 9. Symbols and times of day shift in the same way but have no ninth row.
    add("trigrams", "Trigrams.xml", "TRIGRAMNAME",
        {QStringLiteral("Kan (The Abysmal)"), QStringLiteral("Kun (The Receptive)"),
         QStringLiteral("Chen (The Arousing)"), QStringLiteral("Sun (The Gentle)"),
         QStringLiteral("Chien (The Creative)"), QStringLiteral("Tui (The Joyous)"),
         QStringLiteral("Ken (Keeping Still)"), QStringLiteral("Li (The Clinging)"), QString()});
    add("room types", "RoomTypes.xml", "ROOMTYPENAME",
        {QStringLiteral("Master Bedroom"), QStringLiteral("Bedroom"), QStringLiteral("Bathroom"),
         QStringLiteral("Family Room"), QStringLiteral("Dining Room"), QStringLiteral("Kitchen"),
         QStringLiteral("Home Office"), QStringLiteral("Hallway"), QStringLiteral("Entrance Hall"),
         QStringLiteral("Closet / Storage Room"), QStringLiteral("Laundry Room"),
         QStringLiteral("Living Room"), QStringLiteral("Gym / Exercise Room")});
    add("floor types", "FloorTypes.xml", "FLOORTYPENAME",
        {QStringLiteral("Carpet"), QStringLiteral("Wood"), QStringLiteral("Stone"),
         QStringLiteral("Tile")});
}

void tst_DataFiles::fixedNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, column);
    QFETCH(QStringList, names);

    QStringList actual;
    for (const Row& r : file(fileName).rows)
        actual << r.value(column);
    QCOMPARE(actual, names);
}

// ---------------------------------------------------------------------------------------------

void tst_DataFiles::directions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("timeOfDay");
    QTest::addColumn<QString>("trigram");

    auto add = [](int id, const char* element, const char* symbol, const char* tod,
                  const char* trigram) {
        QTest::addRow("%d", id) << id << str(element) << str(symbol) << str(tod) << str(trigram);
    };
    add(1, "Water", "Water", "Night", "Kan (The Abysmal)");
    add(2, "Soil", "Earth", "Afternoon", "Kun (The Receptive)");
    add(3, "Tree", "Thunder", "Morning-Sunrise", "Chen (The Arousing)");
    add(4, "Tree", "Wind", "Mid-Morning", "Sun (The Gentle)");
    // The Center shares symbol and time of day with South-West, direction 2, as those tables have
    // eight rows for nine directions. Its trigram is the row with the empty name.
    add(5, "Soil", "Earth", "Afternoon", "");
    add(6, "Metal", "Heaven", "Late Evening - Dusk", "Chien (The Creative)");
    add(7, "Metal", "Lake", "Early Evening - Sunset", "Tui (The Joyous)");
    add(8, "Soil", "Mountain", "Early Morning", "Ken (Keeping Still)");
    add(9, "Fire", "Fire", "Midday", "Li (The Clinging)");
}

void tst_DataFiles::directions()
{
    QFETCH(int, id);
    QFETCH(QString, element);
    QFETCH(QString, symbol);
    QFETCH(QString, timeOfDay);
    QFETCH(QString, trigram);

    // Follows the ids stored in the direction row into four other tables and compares the names
    // found there. A wrong id in Directions.xml and a renamed row in a side table are thus both
    // noticed.
    const Row d = rowById(QStringLiteral("Directions.xml"), QStringLiteral("DIRECTIONID"), id);
    QVERIFY(!d.isEmpty());
    // Lo Shu numbering: the direction's number is also its KUA number and its colour id.
    QCOMPARE(d.value(QStringLiteral("KUA")), QString::number(id));
    QCOMPARE(d.value(QStringLiteral("COLORID")), QString::number(id));
    QCOMPARE(elementName(d.value(QStringLiteral("ELEMENTID")).toInt()), element);

    const Row s = rowById(QStringLiteral("Symbols.xml"), QStringLiteral("SYMBOLID"),
                          d.value(QStringLiteral("SYMBOLID")).toInt());
    QCOMPARE(s.value(QStringLiteral("SYMBOLNAME")), symbol);
    const Row t = rowById(QStringLiteral("TimeOfDay.xml"), QStringLiteral("TODID"),
                          d.value(QStringLiteral("TODID")).toInt());
    QCOMPARE(t.value(QStringLiteral("TODNAME")), timeOfDay);
    const Row g = rowById(QStringLiteral("Trigrams.xml"), QStringLiteral("TRIGRAMID"),
                          d.value(QStringLiteral("TRIGRAMID")).toInt());
    // Needed for the Center: its expected trigram name is empty, and a reference to no row at all
    // would give an empty name too. Without this check a broken id would pass.
    QVERIFY(!g.isEmpty());
    QCOMPARE(g.value(QStringLiteral("TRIGRAMNAME")), trigram);
    // The trigram picture is chosen by position: the eight trigrams take 1 to 8.
    if (!trigram.isEmpty())
        QVERIFY(d.value(QStringLiteral("TRIGRAMID")).toInt() <= 8);
}

void tst_DataFiles::directionSummaries_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("mentions");

    // The listed words are searched without regard to case and in any order, so the wording of a
    // summary may change freely as long as these terms remain.
    auto add = [](int id, const QStringList& mentions) {
        QTest::addRow("%d", id) << id << mentions;
    };
    add(1, {QStringLiteral("Kan"), QStringLiteral("Water"), QStringLiteral("middle son"),
            QStringLiteral("winter"), QStringLiteral("night")});
    add(2, {QStringLiteral("Kun"), QStringLiteral("Soil"), QStringLiteral("mother"),
            QStringLiteral("late summer"), QStringLiteral("afternoon")});
    add(3, {QStringLiteral("Chen"), QStringLiteral("Tree"), QStringLiteral("eldest son"),
            QStringLiteral("spring"), QStringLiteral("sunrise")});
    add(4, {QStringLiteral("Sun"), QStringLiteral("Tree"), QStringLiteral("eldest daughter"),
            QStringLiteral("spring"), QStringLiteral("morning")});
    // Number 5 has no trigram and no directions of its own, so its summary must state which
    // directions men and women take instead. personalDirections_data() applies the same rule, 2
    // for men and 8 for women.
    add(5, {QStringLiteral("no trigram"), QStringLiteral("pivot"), QStringLiteral("Soil"),
            QStringLiteral("men of number 5 take the directions of South-West"),
            QStringLiteral("women those of North-East")});
    add(6, {QStringLiteral("Chien"), QStringLiteral("Metal"), QStringLiteral("father"),
            QStringLiteral("autumn"), QStringLiteral("dusk")});
    add(7, {QStringLiteral("Tui"), QStringLiteral("Metal"), QStringLiteral("youngest daughter"),
            QStringLiteral("autumn"), QStringLiteral("sunset")});
    add(8, {QStringLiteral("Ken"), QStringLiteral("Soil"), QStringLiteral("youngest son"),
            QStringLiteral("winter"), QStringLiteral("early morning")});
    add(9, {QStringLiteral("Li"), QStringLiteral("Fire"), QStringLiteral("middle daughter"),
            QStringLiteral("summer"), QStringLiteral("midday")});
}

void tst_DataFiles::directionSummaries()
{
    QFETCH(int, id);
    QFETCH(QStringList, mentions);

    const QString summary =
        rowById(QStringLiteral("Directions.xml"), QStringLiteral("DIRECTIONID"), id)
            .value(QStringLiteral("SUMMARY"));
    // Both limits are inclusive. A missing row gives an empty summary with 0 words and fails here.
    const int words = wordCount(summary);
    QVERIFY2(words >= 70 && words <= 130, qPrintable(QStringLiteral("%1 words").arg(words)));
    // Summaries carry their own full stop, unlike the element descriptions, which must not have
    // one.
    QVERIFY(summary.endsWith(QLatin1Char('.')));
    QCOMPARE(summary, summary.trimmed());
    QVERIFY2(summary.contains(QStringLiteral("number %1").arg(id)),
             "tells the traits of a person of that number");
    for (const QString& m : mentions)
        QVERIFY2(summary.contains(m, Qt::CaseInsensitive), qPrintable(m));
}

// ---------------------------------------------------------------------------------------------
// Colour values hold red in the low byte. The light shade is a page background under black text,
// the bright shade a side band on it (also under text), and 0 is what the colour look-ups give for
// "no colour".

void tst_DataFiles::colors_data()
{
    QTest::addColumn<int>("id");
    for (int id = 1; id <= 14; ++id)
        QTest::addRow("%d", id) << id;
}

void tst_DataFiles::colors()
{
    QFETCH(int, id);
    const Row c = rowById(QStringLiteral("Colors.xml"), QStringLiteral("COLORID"), id);
    QVERIFY(!c.isEmpty());
    // Text that is not a number becomes 0 here, and the range check below rejects it along with a
    // real 0.
    const int bright = c.value(QStringLiteral("BRIGHTCOLORVALUE")).toInt();
    const int normal = c.value(QStringLiteral("COLORVALUE")).toInt();
    const int light = c.value(QStringLiteral("LIGHTCOLORVALUE")).toInt();
    // The upper limit is three full bytes. This check has to precede the shade checks, because the
    // channel functions mask off higher bits and would judge a different colour.
    for (int v : {bright, normal, light})
        QVERIFY2(v > 0 && v <= 0xFFFFFF, qPrintable(QString::number(v)));
    // 0xC8 is 200 of 255. With all three channels at least that high, the luminance of a light
    // shade cannot fall below about 0.78. In the messages the hexadecimal digits read blue, green,
    // red from the left.
    QVERIFY2(red(light) >= 0xC8 && green(light) >= 0xC8 && blue(light) >= 0xC8,
             qPrintable(QStringLiteral("light shade %1 is not pale").arg(light, 6, 16)));
    // The band lies behind body text, so black type must stay readable on it too.
    QVERIFY2(luminance(bright) >= 0.5,
             qPrintable(QStringLiteral("bright shade %1 is too dark for text").arg(bright, 6, 16)));
    // Together with the lower limit of 0.5 this leaves a narrow window for the bright shade. Even
    // against pure white, with a luminance of 1.0, it may reach at most 0.85, and a darker page
    // background lowers that further.
    QVERIFY2(luminance(light) - luminance(bright) >= 0.15,
             qPrintable(QStringLiteral("bright shade %1 does not stand out from %2")
                            .arg(bright, 6, 16)
                            .arg(light, 6, 16)));
}

void tst_DataFiles::normalColorsDiffer_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The compass finds the person's own direction by comparing normal values, and the element
    // compass its element the same way.
    QTest::newRow("directions") << 1 << 9;
    // The ranges are tested apart, so a direction and an element may share a value, but two rows
    // inside one range may not.
    QTest::newRow("elements") << 10 << 14;
}

void tst_DataFiles::normalColorsDiffer()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QSet<QString> seen;
    for (int id = first; id <= last; ++id) {
        // Comparing text is as good as comparing numbers here, since the form test admits one
        // spelling per number.
        const QString v = rowById(QStringLiteral("Colors.xml"), QStringLiteral("COLORID"), id)
                              .value(QStringLiteral("COLORVALUE"));
        QVERIFY2(!seen.contains(v), qPrintable(QStringLiteral("colour %1 repeats").arg(id)));
        seen.insert(v);
    }
}

// ---------------------------------------------------------------------------------------------

void tst_DataFiles::elements_data()
{
    // Both relations step around the ring 1 to 5. An element supports the next one and destroys
    // the one after that, wrapping from 5 to 1. Fire, 2, supports 3 and destroys 4; looking
    // backwards, it is supported by 1 and destroyed by 5.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("supports");
    QTest::addColumn<int>("supportedBy");
    QTest::addColumn<int>("destroys");
    QTest::addColumn<int>("destroyedBy");
    QTest::addColumn<QString>("colorName");

    // 1 Tree, 2 Fire, 3 Soil, 4 Metal, 5 Water.
    QTest::newRow("Tree") << 1 << 2 << 5 << 3 << 4 << QStringLiteral("Green");
    QTest::newRow("Fire") << 2 << 3 << 1 << 4 << 5 << QStringLiteral("Red");
    QTest::newRow("Soil") << 3 << 4 << 2 << 5 << 1 << QStringLiteral("Yellow");
    QTest::newRow("Metal") << 4 << 5 << 3 << 1 << 2 << QStringLiteral("Silver");
    QTest::newRow("Water") << 5 << 1 << 4 << 2 << 3 << QStringLiteral("Blue");
}

void tst_DataFiles::elements()
{
    QFETCH(int, id);
    QFETCH(int, supports);
    QFETCH(int, supportedBy);
    QFETCH(int, destroys);
    QFETCH(int, destroyedBy);
    QFETCH(QString, colorName);

    const Row e = rowById(QStringLiteral("Elements.xml"), QStringLiteral("ELEMENTID"), id);
    QCOMPARE(e.value(QStringLiteral("SUPPORTSELEMENTID")).toInt(), supports);
    QCOMPARE(e.value(QStringLiteral("SUPPORTEDBYELEMENTID")).toInt(), supportedBy);
    QCOMPARE(e.value(QStringLiteral("DESTROYSELEMENTID")).toInt(), destroys);
    QCOMPARE(e.value(QStringLiteral("DESTROYEDBYELEMENTID")).toInt(), destroyedBy);

    // Element colours are the rows after the nine direction colours.
    const int colorId = e.value(QStringLiteral("COLORID")).toInt();
    // Fire is element 2, so its colour must be row 11, the second Red in the colour table. The Red
    // of row 7 belongs to a direction and would be wrong here even though the name is the same.
    QCOMPARE(colorId, 9 + id);
    QCOMPARE(rowById(QStringLiteral("Colors.xml"), QStringLiteral("COLORID"), colorId)
                 .value(QStringLiteral("COLORNAME")),
             colorName);
}

// Checks the structure of the two relations without the literal ids used in elements(), so a
// mistake copied into both that table and the data would still show up as a broken cycle.
void tst_DataFiles::elementCycles()
{
    const QList<Row>& rows = file(QStringLiteral("Elements.xml")).rows;
    QCOMPARE(rows.size(), 5);
    // Gives 0 for an unknown id or an unreadable value, and 0 leads to 0 again. A broken link
    // therefore runs to 0 and fails the comparisons instead of ending the walk early.
    auto link = [&](int id, const char* column) {
        return rowById(QStringLiteral("Elements.xml"), QStringLiteral("ELEMENTID"), id)
            .value(str(column))
            .toInt();
    };
    for (int id = 1; id <= 5; ++id) {
        // Each relation and its reverse describe the same cycle.
        QCOMPARE(link(link(id, "SUPPORTSELEMENTID"), "SUPPORTEDBYELEMENTID"), id);
        QCOMPARE(link(link(id, "DESTROYSELEMENTID"), "DESTROYEDBYELEMENTID"), id);
        QVERIFY(link(id, "DESTROYSELEMENTID") != id);
        QVERIFY(link(id, "DESTROYEDBYELEMENTID") != id);
        QVERIFY(link(id, "SUPPORTSELEMENTID") != link(id, "DESTROYSELEMENTID"));
    }
    // Both cycles pass through all five elements before they return.
    for (const char* column : {"SUPPORTSELEMENTID", "DESTROYSELEMENTID"}) {
        // Starting at 1, the support walk visits 1, 2, 3, 4, 5 and the destroy walk 1, 3, 5, 2, 4.
        // Both end conditions are needed: an element linked to itself would also be back at 1
        // after five steps, but with just one id visited.
        QSet<int> visited;
        int id = 1;
        for (int step = 0; step < 5; ++step) {
            visited.insert(id);
            id = link(id, column);
        }
        QCOMPARE(id, 1);
        QCOMPARE(visited.size(), 5);
    }
}

void tst_DataFiles::elementTexts_data()
{
    // The tags come from the loaded file, so this slot depends on initTestCase() having run.
    QTest::addColumn<int>("id");
    for (int id = 1; id <= 5; ++id)
        QTest::addRow("%s", qPrintable(elementName(id))) << id;
}

void tst_DataFiles::elementTexts()
{
    QFETCH(int, id);
    const Row e = rowById(QStringLiteral("Elements.xml"), QStringLiteral("ELEMENTID"), id);

    // The reports add the full stop after the description.
    const QString description = e.value(QStringLiteral("DESCRIPTION"));
    // The word range is inclusive and lower than that for direction summaries; a missing row fails
    // with 0 words.
    const int words = wordCount(description);
    QVERIFY2(words >= 35 && words <= 70, qPrintable(QStringLiteral("%1 words").arg(words)));
    QCOMPARE(description, description.trimmed());
    QVERIFY(!description.endsWith(QLatin1Char('.')));

    // The decorating lists stand inside sentences: lower case, no closing punctuation.
    static const QRegularExpression list(QStringLiteral("^[a-z][a-z ,-]*[a-z]$"));
    for (const char* column : {"DECORATINGCOLORS", "DECORATINGPATTERNS", "DECORATINGMATERIALS"}) {
        // The pattern needs at least two characters, begins and ends with a lower-case letter and
        // allows blanks, commas and hyphens between. A list such as "green, light blue" passes; a
        // capital, a digit or a closing full stop does not.
        const QString v = e.value(str(column));
        QVERIFY2(list.match(v).hasMatch(), qPrintable(str(column) + QStringLiteral(": ") + v));
    }

    // DIRECTIONS names, as a phrase, exactly the directions of this element.
    QStringList expected;
    // The expected names are worked out from Directions.xml, so the phrase and the element ids
    // there cannot drift apart. For Soil these are South-West, Center and North-East.
    for (const Row& d : file(QStringLiteral("Directions.xml")).rows) {
        if (d.value(QStringLiteral("ELEMENTID")) == QString::number(id))
            expected << d.value(QStringLiteral("DIRECTIONNAME"));
    }
    // Splits "A, B and C" into three names. A comma directly before "and" does not work: the comma
    // and its blank are taken first, which leaves "and C" as a name, and the comparison fails.
    QStringList named =
        e.value(QStringLiteral("DIRECTIONS")).split(QRegularExpression(QStringLiteral(", | and ")));
    // Both lists are sorted because the phrase may name the directions in any order.
    named.sort();
    expected.sort();
    QCOMPARE(named, expected);
}

// ---------------------------------------------------------------------------------------------

void tst_DataFiles::animals_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("directionId");
    QTest::addColumn<QString>("directionName");

    auto add = [](int id, const char* element, int dir, const char* dirName) {
        QTest::addRow("%d", id) << id << str(element) << dir << str(dirName);
    };
    // Twelve animals share eight directions. Rat, Rabbit, Horse and Rooster have a main direction
    // to themselves, while the other eight stand in pairs on the four corner directions. Ox and
    // Tiger, for example, both have direction 8, told apart by the first part of the name.
    add(1, "Water", 1, "North");
    add(2, "Soil", 8, "North/North-East");
    add(3, "Tree", 8, "East/North-East");
    add(4, "Tree", 3, "East");
    add(5, "Soil", 4, "East/South-East");
    add(6, "Fire", 4, "South/South-East");
    add(7, "Fire", 9, "South");
    add(8, "Soil", 2, "South/South-West");
    add(9, "Metal", 2, "West/South-West");
    add(10, "Metal", 7, "West");
    add(11, "Soil", 6, "West/North-West");
    add(12, "Water", 6, "North/North-West");
}

void tst_DataFiles::animals()
{
    QFETCH(int, id);
    QFETCH(QString, element);
    QFETCH(int, directionId);
    // This local hides the member function of the same name, hence the explicit this-> in the last
    // comparison. For a name without a slash, such as "East", the section taken there is the whole
    // name.
    QFETCH(QString, directionName);

    const Row a = rowById(QStringLiteral("Animals.xml"), QStringLiteral("ANIMALID"), id);
    QCOMPARE(elementName(a.value(QStringLiteral("ELEMENTID")).toInt()), element);
    QCOMPARE(a.value(QStringLiteral("DIRECTIONID")).toInt(), directionId);
    QCOMPARE(a.value(QStringLiteral("ANIMALDIRECTIONNAME")), directionName);
    // A half-sector name is that of a half of the animal's sector: its second part names the
    // sector itself.
    QCOMPARE(directionName.section(QLatin1Char('/'), -1), this->directionName(directionId));
}

// ---------------------------------------------------------------------------------------------
// Direction ids in the order Success, Health, Romance, Development, Bad Luck, Obstacle, Illness,
// Destruction.

void tst_DataFiles::personalDirections_data()
{
    // The row index is passed along because each number has a row for men and one for women, and a
    // lookup by id would find just the first. The position is twice the number minus two, plus one
    // for women: number 3, F is row 5.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QList<int>>("directions");

    // Keyed by direction number, with no entry for 5. Set 1 reads: success 4, health 3, romance 9,
    // development 1, then the unfavourable 7, 8, 6 and 2.
    const QHash<int, QList<int>> sets = {
        {1, {4, 3, 9, 1, 7, 8, 6, 2}}, {2, {8, 7, 6, 2, 3, 4, 9, 1}}, {3, {9, 1, 4, 3, 2, 6, 8, 7}},
        {4, {1, 9, 3, 4, 6, 2, 7, 8}}, {6, {7, 8, 2, 6, 4, 3, 1, 9}}, {7, {6, 2, 8, 7, 1, 9, 4, 3}},
        {8, {2, 6, 7, 8, 9, 1, 3, 4}}, {9, {3, 4, 1, 9, 8, 7, 2, 6}}};
    int position = 0;
    for (int id = 1; id <= 9; ++id) {
        // M has to come before F, as position counts up in this order and must match the order of
        // the rows in the file.
        for (const char* gender : {"M", "F"}) {
            // Number 5 has no direction: men take the set of 2, women that of 8.
            const int set = id != 5 ? id : (str(gender) == QStringLiteral("M") ? 2 : 8);
            QTest::addRow("%d %s", id, gender) << position++ << id << str(gender) << sets[set];
        }
    }
}

void tst_DataFiles::personalDirections()
{
    QFETCH(int, position);
    QFETCH(int, id);
    QFETCH(QString, gender);
    QFETCH(QList<int>, directions);

    const QList<Row>& rows = file(QStringLiteral("PersonalDirections.xml")).rows;
    // Indexing a QList past its end is not allowed, so a short or unloaded file has to stop here.
    QVERIFY(position < rows.size());
    const Row& r = rows[position];
    QCOMPARE(r.value(QStringLiteral("PERSONALDIRECTIONID")), QString::number(id));
    QCOMPARE(r.value(QStringLiteral("GENDER")), gender);

    // Number 5 counts as West for both genders, which agrees with the sets it borrows, since 2 and
    // 8 are both West numbers.
    const bool eastGroup = id == 1 || id == 3 || id == 4 || id == 9;
    QCOMPARE(r.value(QStringLiteral("GROUP")),
             eastGroup ? QStringLiteral("East") : QStringLiteral("West"));

    QList<int> ids;
    // Reads the pairs in the order of kDirectionKinds, so ids lines up with the expected list. The
    // name stored next to an id repeats data from Directions.xml and is compared with it here.
    for (const QString& kind : kDirectionKinds) {
        const int d = r.value(kind + QStringLiteral("DIRECTIONID")).toInt();
        ids << d;
        QCOMPARE(r.value(kind + QStringLiteral("DIRECTION")), directionName(d));
    }
    QCOMPARE(ids, directions);

    // Every outer direction exactly once; the Development direction is the person's own (for 5,
    // that of the set taken); the four good directions are those of the person's own group.
    QList<int> sorted = ids;
    // A copy is sorted, because the checks further down still need ids in its original order.
    std::sort(sorted.begin(), sorted.end());
    // The extra parentheses keep the preprocessor from splitting the list at its commas. The
    // Center, 5, is missing on purpose.
    QCOMPARE(sorted, (QList<int>{1, 2, 3, 4, 6, 7, 8, 9}));
    const int own = id != 5 ? id : (gender == QStringLiteral("M") ? 2 : 8);
    QCOMPARE(ids[3], own);
    const QSet<int> eastDirections = {1, 3, 4, 9};
    // For number 1 the first four ids, 4, 3, 9 and 1, must all be East and the last four, 7, 8, 6
    // and 2, all West. For a West number the loop expects the reverse.
    const bool ownEast = eastDirections.contains(own);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(eastDirections.contains(ids[i]), i < 4 ? ownEast : !ownEast);
}

// ---------------------------------------------------------------------------------------------

void tst_DataFiles::kuaYearsCoverEveryYear()
{
    // Compares by position, so a gap, a repeated year or two swapped rows fails at the first row
    // that is off.
    const QList<Row>& rows = file(QStringLiteral("KUAYears.xml")).rows;
    QCOMPARE(rows.size(), 2100 - 1899 + 1);
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].value(QStringLiteral("YEARID")), QString::number(1899 + i));
}

void tst_DataFiles::kuaYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("day");
    for (int year = 1899; year <= 2100; ++year) {
        // The two lists hold the exceptions and 4 is the default. For example 1902 gives 5, 2017
        // gives 3 and 1984 gives 4.
        const int day = kFifthFebruary.contains(year) ? 5 : kThirdFebruary.contains(year) ? 3 : 4;
        QTest::addRow("%d", year) << year << day;
    }
}

// Works out the whole row from the year. For 1984 the start is "1984-02-04T00:00:00", the
// remainder mod 9 is 4, which gives 7 for men and 8 for women, and the animal is (1984 - 4) % 12 +
// 1 = 1, the Rat.
void tst_DataFiles::kuaYears()
{
    QFETCH(int, year);
    QFETCH(int, day);

    const Row r = rowById(QStringLiteral("KUAYears.xml"), QStringLiteral("YEARID"), year);
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.value(QStringLiteral("STARTDATE")),
             QStringLiteral("%1-02-%2T00:00:00").arg(year).arg(day, 2, 10, QLatin1Char('0')));

    // The year taken mod 9; a number above 9 drops by 9, so 9 stays 9 and never becomes 0.
    const int m = year % 9;
    // 11 - m lies between 3 and 11, and 2 - m is the same number less 9. A remainder of 0 gives 2,
    // 1 gives 1, and 2 gives 9 without a drop, as in the year 2000.
    const int male = 11 - m > 9 ? 2 - m : 11 - m;
    // m + 4 lies between 4 and 12, and m - 5 is that less 9. For 1986 the remainder is 6, so 10
    // drops to 1, while the male number is 11 - 6 = 5.
    const int female = m + 4 > 9 ? m - 5 : m + 4;
    QCOMPARE(r.value(QStringLiteral("KUANUMBERMALE")).toInt(), male);
    QCOMPARE(r.value(QStringLiteral("KUANUMBERFEMALE")).toInt(), female);

    // 1900, 1912, ... are years of the Rat (1).
    QCOMPARE(r.value(QStringLiteral("ANIMALID")).toInt(), (year - 4) % 12 + 1);
}

// Published values, independent of the rules above.
void tst_DataFiles::kuaYearsKnownValues_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("male");
    QTest::addColumn<int>("female");
    QTest::addColumn<QString>("animal");

    // The first and last year of the table are included, along with years that give the special
    // number 5 and the limit 9, where a slip in the wrap-around would show first.
    QTest::newRow("1899") << 1899 << 2 << 4 << QStringLiteral("Boar");
    QTest::newRow("1975") << 1975 << 7 << 8 << QStringLiteral("Rabbit");
    QTest::newRow("1984") << 1984 << 7 << 8 << QStringLiteral("Rat");
    QTest::newRow("1990 female 5") << 1990 << 1 << 5 << QStringLiteral("Horse");
    QTest::newRow("1998") << 1998 << 2 << 4 << QStringLiteral("Tiger");
    QTest::newRow("2000") << 2000 << 9 << 6 << QStringLiteral("Dragon");
    QTest::newRow("1986 male 5") << 1986 << 5 << 1 << QStringLiteral("Tiger");
    QTest::newRow("2009 male 9") << 2009 << 9 << 6 << QStringLiteral("Ox");
    QTest::newRow("2100") << 2100 << 8 << 7 << QStringLiteral("Monkey");
}

void tst_DataFiles::kuaYearsKnownValues()
{
    QFETCH(int, year);
    QFETCH(int, male);
    QFETCH(int, female);
    QFETCH(QString, animal);

    const Row r = rowById(QStringLiteral("KUAYears.xml"), QStringLiteral("YEARID"), year);
    QCOMPARE(r.value(QStringLiteral("KUANUMBERMALE")).toInt(), male);
    QCOMPARE(r.value(QStringLiteral("KUANUMBERFEMALE")).toInt(), female);
    // Follows ANIMALID to the name, so the numbering of the animals is tested together with the
    // year's own value.
    QCOMPARE(rowById(QStringLiteral("Animals.xml"), QStringLiteral("ANIMALID"),
                     r.value(QStringLiteral("ANIMALID")).toInt())
                 .value(QStringLiteral("ANIMALNAME")),
             animal);
}

// No application object is created; the tests use files, strings and regular expressions, which do
// not need one. The moc include below is required because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_APPLESS_MAIN(tst_DataFiles)
#include "tst_datafiles.moc"
