#include "cXMLHandler.h"

#include "Global.h"
#include "RecordFile.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

using platform::VbError;

namespace
{

const char* const kRow = "z:row";

// Collects pugixml's output in memory, so the file itself is written in one go.
class ByteWriter final : public pugi::xml_writer
{
public:
    explicit ByteWriter(QByteArray& out) : m_out(out) {}
    void write(const void* data, size_t size) override
    {
        m_out.append(static_cast<const char*>(data), qsizetype(size));
    }

private:
    QByteArray& m_out;
};

QByteArray serialise(const pugi::xml_document& doc)
{
    QByteArray out;
    ByteWriter writer(out);
    doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return out;
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The text a value is stored and compared as: whole numbers by their decimal digits, fractional
// ones in the program's number form, flags as "True"/"False".
QString valueText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return GeneralNumber(v.toDouble());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(v.toULongLong());
    default:
        return v.toString();
    }
}

bool isNameStart(QChar c)
{
    return c.unicode() >= 0x80 || c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// An attribute name that pugixml would otherwise write as it stands and so produce a file that
// never loads again.
bool isXmlName(const QString& name)
{
    if (name.isEmpty() || !isNameStart(name[0]))
        return false;
    for (QChar c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

void requireName(const QString& name)
{
    if (!isXmlName(name))
        throw VbError(platform::ErrInvalidProcedureCall);
}

// Plain decimal digits with an optional minus, within the 32-bit range: the form every id is
// stored in, read without the general conversion. Anything else is left to that conversion.
std::optional<qint32> plainWholeNumber(const char* s)
{
    const bool negative = *s == '-';
    if (negative)
        ++s;
    if (!*s)
        return std::nullopt;
    qint64 v = 0;
    int digits = 0;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9' || ++digits > 10)
            return std::nullopt;
        v = v * 10 + (*s - '0');
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

// What one later row adds to GetMax: nothing (missing or not numeric), a value, or a value that
// cannot be told without the error GetMax would report.
struct Contribution {
    enum Kind { Skip, Value, Unknown } kind = Skip;
    qint32 value = 0;
};

Contribution contributionOf(const char* value)
{
    if (!value)
        return {};
    if (const std::optional<qint32> plain = plainWholeNumber(value))
        return {Contribution::Value, *plain};
    const QString text = QString::fromUtf8(value);
    if (!IsNumeric(text))
        return {};
    try {
        return {Contribution::Value, CLng(text)};
    } catch (...) {
        return {Contribution::Unknown, 0};
    }
}

bool isWithin(pugi::xml_node node, pugi::xml_node ancestor)
{
    for (; node; node = node.parent())
        if (node == ancestor)
            return true;
    return false;
}

// Runs the query and maps pugixml's complaints about the pattern to ErrXPath.
template <class F> auto runXPath(const QByteArray& pattern, pugi::xpath_variable_set* vars, F&& use)
{
    try {
        const pugi::xpath_query query(pattern.constData(), vars);
        if (!query)
            throw VbError(platform::ErrXPath, QString::fromUtf8(query.result().description()));
        return use(query);
    } catch (const pugi::xpath_exception& e) {
        throw VbError(platform::ErrXPath, QString::fromUtf8(e.result().description()));
    }
}

QByteArray quotedPattern(const QString& expression)
{
    QString p = expression;
    p.replace(QLatin1Char('\''), QLatin1Char('"'));
    return p.toUtf8();
}

struct BoundValues {
    pugi::xpath_variable_set vars;
    explicit BoundValues(const cXMLHandler::RowFilter& filter)
    {
        for (qsizetype i = 0; i < filter.values.size(); ++i)
            vars.set(("v" + QByteArray::number(i)).constData(),
                     filter.values[i].second.toUtf8().constData());
    }
};

// Where a parse stopped, as a reader of the file counts: lines from 1, characters from 1.
void lineAndColumn(const QByteArray& bytes, qint64 offset, qint64& line, qint64& column)
{
    line = 1;
    column = 1;
    const qint64 end = qMin<qint64>(offset, bytes.size());
    for (qint64 i = 0; i < end; ++i) {
        const auto c = uchar(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
}

bool allowedInXml(quint32 c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The offset of the first character XML 1.0 does not allow, written as it stands or as a
// character reference ("&#0;", "&#x1;"): the parser would take it and cut the value short at a
// NUL, or keep a character no file may hold. Only files in an encoding where such bytes stand
// for themselves (UTF-8 and its ASCII relatives) are searched; the parser judges the others.
std::optional<qint64> forbiddenCharacter(const char* data, qint64 size)
{
    if (size >= 2) {
        const auto a = uchar(data[0]);
        const auto b = uchar(data[1]);
        if ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF) || a == 0 || b == 0)
            return std::nullopt;
    }
    // Most of a file is plain text: a block of bytes with no control character and no '&' is
    // passed over whole, and only the blocks that hold one are looked at byte by byte.
    constexpr qint64 Block = 16;
    const auto plainBlock = [](const char* p) {
        unsigned look = 0;
        for (qint64 k = 0; k < Block; ++k) {
            const auto c = uchar(p[k]);
            look |= unsigned(c < 0x20) | unsigned(c == '&');
        }
        return look == 0;
    };
    for (qint64 i = 0; i < size;) {
        const qint64 blockEnd = std::min(size, i + Block);
        if (blockEnd - i == Block && plainBlock(data + i)) {
            i = blockEnd;
            continue;
        }
        for (; i < blockEnd; ++i) {
            const auto c = uchar(data[i]);
            if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
                return i;
            if (c != '&' || i + 2 >= size || data[i + 1] != '#')
                continue;
            qint64 j = i + 2;
            const bool hex = data[j] == 'x';
            if (hex)
                ++j;
            quint64 value = 0;
            qint64 digits = 0;
            for (; j < size; ++j, ++digits) {
                const char d = data[j];
                int v = -1;
                if (d >= '0' && d <= '9')
                    v = d - '0';
                else if (hex && d >= 'a' && d <= 'f')
                    v = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F')
                    v = d - 'A' + 10;
                if (v < 0)
                    break;
                if (value <= 0x10FFFF)
                    value = value * (hex ? 16 : 10) + quint64(v);
            }
            // Not a reference the parser would take: it judges the text itself.
            if (digits == 0 || j >= size || data[j] != ';')
                continue;
            if (!allowedInXml(value > 0x10FFFF ? 0xFFFFFFFFu : quint32(value)))
                return i;
        }
    }
    return std::nullopt;
}

// What each file's box last told, by absolute path, with the file's version: told once until
// the file or the reason changes.
QHash<QString, QString>& toldFiles()
{
    static QHash<QString, QString> told;
    return told;
}

QString versionText(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("none");
    return QString::number(info.size()) + QLatin1Char('@') +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

// Whether this is news about the file: not told before for this version and reason.
bool firstTelling(const QString& path, const QString& what)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const QString entry = what + QLatin1Char('|') + versionText(path);
    if (toldFiles().value(key) == entry)
        return false;
    toldFiles().insert(key, entry);
    return true;
}

// The user's own record files of the data folder, which start empty when they are missing.
bool isUserFile(const QString& path)
{
    static const QStringList names = {QStringLiteral("Profiles.xml"),
                                      QStringLiteral("Locations.xml"), QStringLiteral("Floors.xml"),
                                      QStringLiteral("Rooms.xml")};
    const QFileInfo info(path);
    return names.contains(info.fileName(), Qt::CaseInsensitive) &&
           QDir::cleanPath(info.absolutePath()) ==
               QDir::cleanPath(QDir(platform::dataFolder()).absolutePath());
}

} // namespace

cXMLHandler::cXMLHandler() = default;
cXMLHandler::~cXMLHandler() = default;

// A labelled operation of this copy: once the file's load failed and was told, a failure that
// follows from it gives the failure result without a box of its own.
template <class R, class F> R cXMLHandler::guard(const QString& label, R failure, F&& body)
{
    if (!m_quiet)
        return Guarded(label, std::move(failure), std::forward<F>(body));
    try {
        return std::forward<F>(body)();
    } catch (...) {
    }
    return failure;
}

QString cXMLHandler::FileError::text() const
{
    QString where;
    if (kind == Kind::Malformed && line > 0)
        where = QStringLiteral("line %1, column %2: ").arg(line).arg(column);
    return QStringLiteral("%1 could not be read: ").arg(QDir::toNativeSeparators(file)) + where +
           reason;
}

void cXMLHandler::requireRows() const
{
    if (!Dom || !DataNode)
        throw VbError(platform::ErrObjectNotSet);
}

void cXMLHandler::retireDocument()
{
    if (Dom)
        m_retired.push_back(std::move(Dom));
}

// Every field as on a new instance; the documents they pointed into can then be freed.
void cXMLHandler::resetFields()
{
    DataNode = pugi::xml_node();
    ResultNode = pugi::xml_node();
    SchemaNode = pugi::xml_node();
    CurrentNode = pugi::xml_node();
    ResultSet = pugi::xpath_node_set();
    SchemaAttributes = pugi::xpath_node_set();
    RecordCount = 0;
    ResultCount = 0;
    FieldCount = 0;
    m_haveSchemaList = false;
    m_haveResultSet = false;
    m_resultIndex.clear();
    m_resultIndexBuilt = false;
    m_knownMax.clear();
    m_limbo.reset();
    m_retired.clear();
}

void cXMLHandler::setUpFields()
{
    const pugi::xml_node root = Dom->document_element();
    SchemaNode = root.first_child();
    SchemaAttributes = Dom->select_nodes("//s:AttributeType");
    m_haveSchemaList = true;
    FieldCount = qint32(SchemaAttributes.size());
    DataNode = SchemaNode.next_sibling();
    if (!DataNode)
        throw VbError(platform::ErrObjectNotSet);
    qint32 rows = 0;
    for (pugi::xml_node n = DataNode.first_child(); n; n = n.next_sibling())
        ++rows;
    RecordCount = rows;
    if (RecordCount > 0)
        CurrentNode = DataNode.first_child();
}

cXMLHandler::FileStamp cXMLHandler::stampOf(const QString& path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified().toMSecsSinceEpoch();
    }
    return stamp;
}

// The program's count of saves of each file, by absolute path: a copy loaded before the last save
// of its file is older than the file, even when the file's time stamp cannot tell.
quint64& cXMLHandler::savesOf(const QString& path)
{
    static QHash<QString, quint64> saves;
    return saves[path];
}

void cXMLHandler::rememberVersion(const QString& path)
{
    m_stampPath = QFileInfo(path).absoluteFilePath();
    m_generation = savesOf(m_stampPath);
}

bool cXMLHandler::IsCurrent() const
{
    return m_loaded && !m_saveFailed && !olderThanFile();
}

// Another copy or program has written the file since this copy loaded or saved it.
bool cXMLHandler::olderThanFile() const
{
    const FileStamp now = stampOf(m_stampPath);
    // Where no file stands any more there is nothing newer to lose; reloading would only empty
    // the copy, and its save tells what is wrong.
    if (!now.exists || !QFileInfo(m_stampPath).isFile())
        return false;
    return savesOf(m_stampPath) != m_generation || !(now == m_stamp);
}

bool cXMLHandler::Reload()
{
    const bool ok = LoadDocument();
    if (m_loadRule)
        m_loadRule(*this);
    return ok;
}

bool cXMLHandler::LoadDocument(const std::optional<QString>& vFilename)
{
    return Guarded(QStringLiteral("cXMLHandler.Load Document"), false, [&] {
        if (vFilename)
            ExternalFileName = *vFilename;
        if (ExternalFileName.isEmpty()) {
            m_lastError = FileError{FileError::Kind::NoName, QString(),
                                    QStringLiteral("The file has no name."), 0, 0};
            return false;
        }
        records::removeStaleTemporariesOnce(ExternalFileName);
        return loadFile(ExternalFileName);
    });
}

void cXMLHandler::failLoad(FileError error, int number)
{
    // pugixml keeps what it parsed before a fault; a file that is not whole is empty.
    if (Dom)
        Dom->reset();
    m_lastError = std::move(error);
    m_quiet = true;
    const QString text = m_lastError.text();
    if (firstTelling(m_lastError.file, text))
        ReportError(QStringLiteral("cXMLHandler.Load Document"), number, text);
}

bool cXMLHandler::loadFile(const QString& path)
{
    using Kind = FileError::Kind;
    retireDocument();
    Dom = std::make_unique<pugi::xml_document>();
    m_loaded = false;
    // Taken before the file is read: a change made meanwhile makes this copy older.
    const FileStamp stamp = stampOf(path);
    if (!stamp.exists) {
        if (isUserFile(path))
            return loadEmptyForm(path);
        failLoad({Kind::Missing, path, QStringLiteral("The file was not found."), 0, 0},
                 platform::ErrFileNotFound);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failLoad({Kind::Unreadable, path, file.errorString(), 0, 0}, platform::ErrPathFileAccess);
        return false;
    }
    const auto malformed = [&](qint64 offset, const QString& reason) {
        // Counted on the file as it stands: the parser has changed its own buffer.
        QFile again(path);
        const QByteArray bytes = again.open(QIODevice::ReadOnly) ? again.readAll() : QByteArray();
        FileError error{Kind::Malformed, path, reason, 0, 0};
        lineAndColumn(bytes, offset, error.line, error.column);
        failLoad(std::move(error), platform::ErrXmlParse);
        return false;
    };
    const QString badCharacter =
        QStringLiteral("The file holds a character that XML 1.0 does not allow.");
    pugi::xml_parse_result parsed;
    if (file.isSequential()) {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            failLoad({Kind::Unreadable, path, file.errorString(), 0, 0},
                     platform::ErrPathFileAccess);
            return false;
        }
        if (const auto at = forbiddenCharacter(bytes.constData(), bytes.size()))
            return malformed(*at, badCharacter);
        parsed = Dom->load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default,
                                  pugi::encoding_auto);
    } else {
        // The file is read once into a buffer that the document parses in place and keeps.
        const qint64 size = file.size();
        void* buffer = pugi::get_memory_allocation_function()(size_t(size > 0 ? size : 1));
        if (!buffer)
            throw std::bad_alloc();
        if (file.read(static_cast<char*>(buffer), size) != size) {
            pugi::get_memory_deallocation_function()(buffer);
            failLoad({Kind::Unreadable, path, file.errorString(), 0, 0},
                     platform::ErrPathFileAccess);
            return false;
        }
        if (const auto at = forbiddenCharacter(static_cast<const char*>(buffer), size)) {
            pugi::get_memory_deallocation_function()(buffer);
            return malformed(*at, badCharacter);
        }
        parsed = Dom->load_buffer_inplace_own(buffer, size_t(size), pugi::parse_default,
                                              pugi::encoding_auto);
    }
    if (!parsed)
        return malformed(qint64(parsed.offset), QString::fromUtf8(parsed.description()));
    resetFields();
    try {
        setUpFields();
    } catch (const VbError&) {
        failLoad({Kind::Malformed, path, QStringLiteral("The file holds no rows element."), 0, 0},
                 platform::ErrObjectNotSet);
        return false;
    }
    loaded(path, stamp);
    return true;
}

// A missing user file: the copy holds the shipped empty form, and the next save makes the file.
bool cXMLHandler::loadEmptyForm(const QString& path)
{
    QFile form(QStringLiteral(":/emptyforms/") + QFileInfo(path).fileName());
    const QByteArray bytes = form.open(QIODevice::ReadOnly) ? form.readAll() : QByteArray();
    if (bytes.isEmpty() || !Dom->load_buffer(bytes.constData(), size_t(bytes.size()),
                                             pugi::parse_default, pugi::encoding_auto)) {
        failLoad({FileError::Kind::Missing, path, QStringLiteral("The file was not found."), 0, 0},
                 platform::ErrFileNotFound);
        return false;
    }
    resetFields();
    setUpFields();
    loaded(path, stampOf(path));
    const QString text = QStringLiteral("The file %1 was not found. It starts empty and is made "
                                        "again at the next save.")
                             .arg(QDir::toNativeSeparators(path));
    if (firstTelling(path, text))
        platform::MsgBox(text, platform::vbInformation + platform::vbOKOnly,
                         QFileInfo(path).fileName());
    return true;
}

void cXMLHandler::loaded(const QString& path, const FileStamp& stamp)
{
    m_loaded = true;
    m_saveFailed = false;
    m_quiet = false;
    m_lastError = FileError();
    m_stamp = stamp;
    rememberVersion(path);
    if (stamp.exists)
        toldFiles().remove(QFileInfo(path).absoluteFilePath());
}

QByteArray cXMLHandler::prepareSave(const std::optional<QString>& vFilename)
{
    if (vFilename)
        ExternalFileName = *vFilename;
    // A document that did not load whole would replace the file with less than it held.
    if (!m_loaded || !Dom) {
        if (m_lastError.kind != FileError::Kind::None &&
            m_lastError.kind != FileError::Kind::NoName)
            throw VbError(platform::ErrPathFileAccess,
                          m_lastError.text() + QStringLiteral(" The file was not written over."));
        throw VbError(platform::ErrPathFileAccess);
    }
    if (QFileInfo(ExternalFileName).absoluteFilePath() == m_stampPath && olderThanFile())
        throw VbError(platform::ErrPathFileAccess,
                      QStringLiteral("The file was changed by another window or program after "
                                     "this copy was read. This copy was not saved."));
    records::removeStaleTemporaries(ExternalFileName);
    return serialise(*Dom);
}

bool cXMLHandler::SaveDocument(const std::optional<QString>& vFilename)
{
    return SaveDocumentsImpl({this}, vFilename);
}

bool cXMLHandler::SaveDocuments(const std::vector<cXMLHandler*>& stores)
{
    return SaveDocumentsImpl(stores, std::nullopt);
}

bool cXMLHandler::SaveDocumentsImpl(const std::vector<cXMLHandler*>& stores,
                                    const std::optional<QString>& vFilename)
{
    const QString label = QStringLiteral("cXMLHandler.Save Document");
    std::vector<std::unique_ptr<records::PendingFile>> pending;
    // No copy of the set holds what its file holds now.
    const auto failed = [&] {
        for (cXMLHandler* store : stores)
            if (store)
                store->m_saveFailed = true;
    };
    // Every new content is written beside its file before any file is replaced.
    for (cXMLHandler* store : stores) {
        const bool ok = Guarded(label, false, [&] {
            if (!store)
                throw VbError(platform::ErrObjectNotSet);
            const QByteArray bytes = store->prepareSave(vFilename);
            auto file =
                std::make_unique<records::PendingFile>(store->ExternalFileName, stores.size() > 1);
            file->prepare(bytes);
            pending.push_back(std::move(file));
            return true;
        });
        if (!ok) {
            failed();
            return false;
        }
    }
    const bool ok = Guarded(label, false, [&] {
        std::vector<records::PendingFile*> files;
        for (const auto& file : pending)
            files.push_back(file.get());
        records::commitTogether(files);
        return true;
    });
    if (!ok) {
        failed();
        return false;
    }
    for (cXMLHandler* store : stores) {
        const QString path = QFileInfo(store->ExternalFileName).absoluteFilePath();
        ++savesOf(path);
        store->m_stamp = stampOf(path);
        store->m_saveFailed = false;
        store->rememberVersion(path);
    }
    return true;
}

bool cXMLHandler::Find(const QString& sAttributeName, const QVariant& vAttributeValue)
{
    return guard(QStringLiteral("cXMLHandler.Find"), false, [&] {
        const QString value = valueText(vAttributeValue);
        if (sAttributeName.isEmpty() || value.isEmpty())
            return false;
        requireRows();
        if (!isXmlName(sAttributeName))
            throw VbError(platform::ErrXPath);
        const QByteArray name = sAttributeName.toUtf8();
        const QByteArray wanted = value.toUtf8();
        // Every z:row of the document, in document order, as "//z:row" would select them.
        pugi::xml_node n = Dom->first_child();
        while (n) {
            if (n.type() == pugi::node_element && std::strcmp(n.name(), kRow) == 0) {
                const pugi::xml_attribute a = n.attribute(name.constData());
                if (a && std::strcmp(a.value(), wanted.constData()) == 0) {
                    CurrentNode = n;
                    return true;
                }
            }
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            while (n && !n.next_sibling())
                n = n.parent();
            if (n)
                n = n.next_sibling();
        }
        return false;
    });
}

bool cXMLHandler::selectFirst(const QByteArray& pattern, pugi::xpath_variable_set* vars)
{
    requireRows();
    const pugi::xpath_node hit =
        runXPath(pattern, vars, [&](const pugi::xpath_query& q) { return q.evaluate_node(*Dom); });
    if (!hit.node())
        return false;
    CurrentNode = hit.node();
    return true;
}

bool cXMLHandler::selectAll(const QByteArray& pattern, pugi::xpath_variable_set* vars)
{
    ResultSet = pugi::xpath_node_set();
    m_haveResultSet = false;
    ResultNode = Dom ? Dom->document_element().first_child() : pugi::xml_node();
    if (!ResultNode)
        throw VbError(platform::ErrObjectNotSet);
    pugi::xpath_node_set found = runXPath(
        pattern, vars, [&](const pugi::xpath_query& q) { return q.evaluate_node_set(ResultNode); });
    found.sort();
    ResultSet = std::move(found);
    m_resultIndex.clear();
    m_resultIndexBuilt = false;
    freeLimboIfUnused();
    m_haveResultSet = true;
    ResultCount = qint32(ResultSet.size());
    return true;
}

bool cXMLHandler::AdvFind(const QString& sQueryExpression)
{
    return guard(QStringLiteral("cXMLHandler.AdvFind"), false,
                 [&] { return selectFirst(quotedPattern(sQueryExpression), nullptr); });
}

bool cXMLHandler::Query(const QString& sQueryExpression)
{
    return guard(QStringLiteral("cXMLHandler.Query"), false,
                 [&] { return selectAll(quotedPattern(sQueryExpression), nullptr); });
}

cXMLHandler::RowFilter cXMLHandler::RowQuery(const QList<QPair<QString, QString>>& equals)
{
    RowFilter filter;
    filter.pattern = QString::fromLatin1(kRow).prepend(QStringLiteral("//"));
    QStringList tests;
    for (qsizetype i = 0; i < equals.size(); ++i)
        tests << QStringLiteral("@%1 = $v%2").arg(equals[i].first).arg(i);
    if (!tests.isEmpty())
        filter.pattern += QLatin1Char('[') + tests.join(QStringLiteral(" and ")) + QLatin1Char(']');
    filter.values = equals;
    return filter;
}

bool cXMLHandler::AdvFind(const RowFilter& filter)
{
    return guard(QStringLiteral("cXMLHandler.AdvFind"), false, [&] {
        BoundValues bound(filter);
        return selectFirst(filter.pattern.toUtf8(), &bound.vars);
    });
}

bool cXMLHandler::Query(const RowFilter& filter)
{
    return guard(QStringLiteral("cXMLHandler.Query"), false, [&] {
        BoundValues bound(filter);
        return selectAll(filter.pattern.toUtf8(), &bound.vars);
    });
}

std::optional<qint32> cXMLHandler::GetMax(const QString& sColumnName)
{
    const MaxResult result = GetMaxResult(sColumnName);
    return result.ok ? result.max : std::optional<qint32>(-1);
}

cXMLHandler::MaxResult cXMLHandler::GetMaxResult(const QString& sColumnName)
{
    return guard(QStringLiteral("cXMLHandler.Get Max"), MaxResult(), [&] {
        requireRows();
        const QByteArray name = sColumnName.toUtf8();
        for (const KnownMax& known : m_knownMax)
            if (known.column == name)
                return MaxResult{true, known.max};
        const std::optional<qint32> max = computeMax(name);
        m_knownMax.push_back({name, max});
        return MaxResult{true, max};
    });
}

std::optional<qint32> cXMLHandler::NextId(const QString& sColumnName)
{
    const MaxResult largest = GetMaxResult(sColumnName);
    if (!largest.ok)
        return std::nullopt;
    if (!largest.max)
        return 1;
    if (*largest.max == std::numeric_limits<qint32>::max())
        throw VbError(platform::ErrOverflow);
    return *largest.max + 1;
}

std::optional<qint32> cXMLHandler::computeMax(const QByteArray& name) const
{
    {
        std::optional<qint32> max;
        for (pugi::xml_node row = DataNode.first_child(); row; row = row.next_sibling()) {
            const pugi::xml_attribute a = row.attribute(name.constData());
            if (!max) {
                // The first row decides the start; it must hold a whole number.
                if (!a)
                    throw VbError(platform::ErrInvalidUseOfNull);
                const std::optional<qint32> plain = plainWholeNumber(a.value());
                max = plain ? *plain : CLng(QString::fromUtf8(a.value()));
                continue;
            }
            if (!a)
                continue;
            qint32 v = 0;
            if (const std::optional<qint32> plain = plainWholeNumber(a.value())) {
                v = *plain;
            } else {
                const QString text = QString::fromUtf8(a.value());
                if (!IsNumeric(text))
                    continue;
                v = CLng(text);
            }
            if (v > *max)
                max = v;
        }
        return max;
    }
}

// A later row's value changed from oldValue (nullptr: it had none): the remembered largest value
// of that column follows, or is forgotten when only a new walk can tell.
void cXMLHandler::maxOnAttributeChange(pugi::xml_node row, const QByteArray& name,
                                       const char* oldValue)
{
    if (m_knownMax.empty() || row.parent() != DataNode)
        return;
    for (auto it = m_knownMax.begin(); it != m_knownMax.end(); ++it) {
        if (it->column != name)
            continue;
        bool forget = row == DataNode.first_child() || !it->max;
        if (!forget) {
            const Contribution before = contributionOf(oldValue);
            const pugi::xml_attribute now = row.attribute(name.constData());
            const Contribution after = contributionOf(now ? now.value() : nullptr);
            if (before.kind == Contribution::Unknown || after.kind == Contribution::Unknown)
                forget = true;
            else if (after.kind == Contribution::Value && after.value > *it->max)
                it->max = after.value;
            else if (before.kind == Contribution::Value && before.value == *it->max &&
                     !(after.kind == Contribution::Value && after.value == *it->max))
                forget = true;
        }
        if (forget)
            m_knownMax.erase(it);
        return;
    }
}

void cXMLHandler::maxOnRemove(pugi::xml_node row)
{
    if (m_knownMax.empty())
        return;
    if (row == DataNode.first_child()) {
        // The first row decides where GetMax starts.
        m_knownMax.clear();
        return;
    }
    for (auto it = m_knownMax.begin(); it != m_knownMax.end();) {
        const pugi::xml_attribute a = row.attribute(it->column.constData());
        const Contribution c = contributionOf(a ? a.value() : nullptr);
        const bool forget = !it->max || c.kind == Contribution::Unknown ||
                            (c.kind == Contribution::Value && c.value >= *it->max);
        it = forget ? m_knownMax.erase(it) : it + 1;
    }
}

bool cXMLHandler::AddNew()
{
    return guard(QStringLiteral("cXMLHandler.Add New"), false, [&] {
        requireRows();
        // In a file without rows the new row becomes the first, which decides GetMax.
        if (!DataNode.first_child())
            m_knownMax.clear();
        const pugi::xml_node row = DataNode.append_child(kRow);
        if (!row)
            throw VbError(platform::ErrInvalidProcedureCall);
        CurrentNode = row;
        ++RecordCount;
        return true;
    });
}

size_t* cXMLHandler::resultPosition(pugi::xml_node node)
{
    if (!m_resultIndexBuilt) {
        m_resultIndex.clear();
        m_resultIndex.reserve(ResultSet.size());
        for (size_t i = 0; i < ResultSet.size(); ++i)
            if (const pugi::xml_node n = ResultSet[i].node())
                m_resultIndex.emplace(n.internal_object(), i);
        m_resultIndexBuilt = true;
    }
    const auto it = m_resultIndex.find(node.internal_object());
    return it == m_resultIndex.end() ? nullptr : &it->second;
}

void cXMLHandler::freeLimboIfUnused()
{
    if (!m_limbo)
        return;
    const pugi::xml_node limbo = m_limbo->root();
    const auto inLimbo = [&](pugi::xml_node n) { return n && n.root() == limbo; };
    if (inLimbo(CurrentNode) || inLimbo(ResultNode))
        return;
    for (const pugi::xpath_node& n : ResultSet)
        if (inLimbo(n.node()))
            return;
    m_limbo.reset();
}

void cXMLHandler::keepDetached(pugi::xml_node removed)
{
    // pugixml frees a removed node; a field that still refers to it gets a detached copy instead,
    // which reads as the row did and has no neighbours. Fields that pointed below it are cleared.
    pugi::xml_node copy;
    const auto copyOfRemoved = [&] {
        if (!copy) {
            if (!m_limbo)
                m_limbo = std::make_unique<pugi::xml_document>();
            copy = m_limbo->append_child("removed").append_copy(removed);
        }
        return copy;
    };
    const auto repoint = [&](pugi::xml_node& field) {
        if (!field || !isWithin(field, removed))
            return;
        field = field == removed ? copyOfRemoved() : pugi::xml_node();
    };
    repoint(CurrentNode);
    repoint(ResultNode);
    if (ResultSet.empty())
        return;
    // The result list's entries for the removed row and anything under it, found through the
    // index, so each delete costs the size of the row rather than of the list. pugixml offers
    // the list read-only; its storage is this object's own, so an entry is overwritten in place.
    auto* entries = const_cast<pugi::xpath_node*>(ResultSet.begin());
    pugi::xml_node n = removed;
    while (n) {
        if (size_t* pos = resultPosition(n)) {
            entries[*pos] = pugi::xpath_node(n == removed ? copyOfRemoved() : pugi::xml_node());
            m_resultIndex.erase(n.internal_object());
        }
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != removed && !n.next_sibling())
            n = n.parent();
        n = n == removed ? pugi::xml_node() : n.next_sibling();
    }
}

bool cXMLHandler::Delete(bool vResult)
{
    return guard(QStringLiteral("cXMLHandler.Delete"), false, [&] {
        const pugi::xml_node row = selectedRow(vResult);
        if (!row)
            throw VbError(platform::ErrObjectNotSet);
        if (!vResult) {
            if (row.next_sibling())
                CurrentNode = row.next_sibling();
            else if (row.previous_sibling())
                CurrentNode = row.previous_sibling();
        }
        requireRows();
        if (row.parent() != DataNode)
            throw VbError(platform::ErrInvalidProcedureCall);
        maxOnRemove(row);
        keepDetached(row);
        DataNode.remove_child(row);
        --RecordCount;
        return true;
    });
}

QString cXMLHandler::GetSchema(qint32 lIndex)
{
    return guard(QStringLiteral("cXMLHandler.Get Schema"), QString(), [&] {
        if (!m_haveSchemaList)
            throw VbError(platform::ErrObjectNotSet);
        if (lIndex < 0 || size_t(lIndex) >= SchemaAttributes.size())
            return QString();
        return QString::fromUtf8(SchemaAttributes[size_t(lIndex)].node().attribute("name").value());
    });
}

QString cXMLHandler::GetAttribute(const QString& sAttribute, bool vResult)
{
    return guard(QStringLiteral("cXMLHandler.Get Attribute"), QString(), [&] {
        const pugi::xml_node row = selectedRow(vResult);
        if (!row)
            return QString();
        return QString::fromUtf8(row.attribute(sAttribute.toUtf8().constData()).value());
    });
}

bool cXMLHandler::SetAttribute(const QString& sAttributeName, const QVariant& vAttributeValue,
                               bool vResult)
{
    return guard(QStringLiteral("cXMLHandler.Set Attribute"), false, [&] {
        pugi::xml_node row = selectedRow(vResult);
        if (!row)
            return false;
        requireName(sAttributeName);
        const QByteArray name = sAttributeName.toUtf8();
        const QString text = valueText(vAttributeValue);
        if (!IsStorableText(text))
            throw VbError(platform::ErrInvalidProcedureCall,
                          QStringLiteral("The text holds characters that cannot be stored in "
                                         "the file."));
        pugi::xml_attribute a = row.attribute(name.constData());
        const bool had = bool(a);
        const QByteArray oldValue =
            had && !m_knownMax.empty() ? QByteArray(a.value()) : QByteArray();
        if (!a)
            a = row.append_attribute(name.constData());
        if (!a || !a.set_value(text.toUtf8().constData()))
            throw VbError(platform::ErrInvalidProcedureCall);
        maxOnAttributeChange(row, name, had ? oldValue.constData() : nullptr);
        const QString readBack = QString::fromUtf8(row.attribute(name.constData()).value());
        return !isNumber(vAttributeValue) && readBack == text;
    });
}

bool cXMLHandler::IsStorableText(const QString& text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20) {
            if (c != 0x9 && c != 0xA && c != 0xD)
                return false;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= n || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            return false;
        }
    }
    return true;
}

bool cXMLHandler::CheckStorableTexts(const QStringList& texts, const QString& title)
{
    for (const QString& text : texts) {
        if (IsStorableText(text))
            continue;
        platform::MsgBox(QStringLiteral("The text holds characters that cannot be stored, such as "
                                        "control characters. Remove them and save again."),
                         platform::vbInformation + platform::vbOKOnly, title);
        return false;
    }
    return true;
}

bool cXMLHandler::DeleteAttribute(const QString& sAttributeName, bool vResult)
{
    return guard(QStringLiteral("cXMLHandler.Delete Attribute"), false, [&] {
        pugi::xml_node row = selectedRow(vResult);
        if (!row)
            throw VbError(platform::ErrObjectNotSet);
        const QByteArray name = sAttributeName.toUtf8();
        const pugi::xml_attribute a = row.attribute(name.constData());
        if (a) {
            const QByteArray oldValue(a.value());
            row.remove_attribute(a);
            maxOnAttributeChange(row, name, oldValue.constData());
        }
        return !row.attribute(name.constData());
    });
}

bool cXMLHandler::GetResult(qint32 lIndex)
{
    return guard(QStringLiteral("cXMLHandler.Get Result"), false, [&] {
        if (!m_haveResultSet)
            throw VbError(platform::ErrObjectNotSet);
        if (lIndex < 0 || size_t(lIndex) >= ResultSet.size() || !ResultSet[size_t(lIndex)].node()) {
            ResultNode = pugi::xml_node();
            return false;
        }
        ResultNode = ResultSet[size_t(lIndex)].node();
        return true;
    });
}

bool cXMLHandler::MoveFirst()
{
    return guard(QStringLiteral("cXMLHandler.Move First"), false, [&] {
        requireRows();
        const pugi::xml_node first = DataNode.first_child();
        if (!first)
            return false;
        CurrentNode = first;
        return true;
    });
}

bool cXMLHandler::MoveLast()
{
    return guard(QStringLiteral("cXMLHandler.Move Last"), false, [&] {
        requireRows();
        if (RecordCount <= 0)
            return false;
        pugi::xml_node n = DataNode.first_child();
        for (qint32 i = 0; n && i < RecordCount - 1; ++i)
            n = n.next_sibling();
        if (!n)
            return false;
        CurrentNode = n;
        return true;
    });
}

bool cXMLHandler::MoveNext()
{
    return guard(QStringLiteral("cXMLHandler.Move Next"), false, [&] {
        if (!CurrentNode)
            throw VbError(platform::ErrObjectNotSet);
        const pugi::xml_node next = CurrentNode.next_sibling();
        if (!next)
            return false;
        CurrentNode = next;
        return true;
    });
}

bool cXMLHandler::MovePrevious()
{
    return guard(QStringLiteral("cXMLHandler.Move Previous"), false, [&] {
        if (!CurrentNode)
            throw VbError(platform::ErrObjectNotSet);
        const pugi::xml_node previous = CurrentNode.previous_sibling();
        if (!previous)
            return false;
        CurrentNode = previous;
        return true;
    });
}

QString cXMLHandler::XML() const
{
    QString text;
    IgnoreErrors([&] {
        if (Dom)
            text = QString::fromUtf8(serialise(*Dom));
    });
    return text;
}

void cXMLHandler::setXML(const QString& vNewValue)
{
    IgnoreErrors([&] {
        auto doc = std::make_unique<pugi::xml_document>();
        const QByteArray bytes = vNewValue.toUtf8();
        // Text that does not parse leaves the document as it was rather than emptying it.
        if (!doc->load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default,
                              pugi::encoding_utf8))
            return;
        // Nothing may go on pointing into the replaced document, which is freed here.
        resetFields();
        Dom = std::move(doc);
        setUpFields();
    });
}
