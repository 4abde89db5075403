#pragma once
// One XML record file held whole in memory: a cursor row, a result list from the last query,
// text attributes, appended and removed rows, the largest id of a column, and the whole file
// written back. Every change stays in memory until SaveDocument.
//
// Several copies of one file (the home's Rooms.xml and each room record's own): a copy never
// sees another's unsaved changes, and no save may undo a change that another copy has saved.
// Each copy remembers which version of the file it loaded or last saved (a save count kept by
// the program for each file, and the file's size and modification time for changes made by
// other programs). SaveDocument refuses, with its error box, to write a copy that is older than
// the file. A writer therefore gets a fresh copy before it changes anything:
//
//     if (!store.IsCurrent())
//         store.Reload();            // in place: every field is set up again, unsaved changes go
//     if (!store.Find(key, id))      // the row may be gone now (deleted through another copy):
//         ...                        // refuse, and tell the user
//     store.SetAttribute(...);
//     store.SaveDocument();
//
// Reload runs the owner's load rule (setLoadRule; the home files' decimal-mark rule), so the copy
// reads as after the owner's own load. A copy that did not load, or whose last save failed, is
// not current: it does not hold what the file holds.
//
// Writing: the new content goes to a temporary file beside the file and replaces it in one
// step, so a failed or interrupted write never leaves a truncated file; temporary files left by
// interrupted saves are removed at the next save of that file and when a folder is first read.
// Where no new file can be created in the folder but the file itself is writable, the file is
// written directly (its old content is put back when the write fails). SaveDocuments writes a
// change that spans several files: all or none, also when the program dies part-way (see
// RecordFile.h). A file that is a symbolic link is written where it points.
//
// Files that cannot be read: LoadDocument keeps why in LastError() (the file, the reason, and the
// line and column of a parse error). Once per file and version of it, one error box names the
// file and the reason; the operations that then fail on that copy give their failure results
// without boxes of their own. A missing user file (Profiles, Locations, Floors, Rooms.xml of the
// data folder) is not an error: the copy starts from the shipped empty form, one information box
// says so, and the next save makes the file again. A file that could not be read is never written
// over.
//
// Failures: every operation but XML() reports its errors through ReportError under its label
// ("cXMLHandler.Find" ...) and returns its failure result (false, "", GetMax -1). A failed save's
// box carries the system's reason ("No space left on device").

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <unordered_map>
#include <vector>

class cXMLHandler
{
public:
    cXMLHandler();
    ~cXMLHandler();
    cXMLHandler(const cXMLHandler&) = delete;
    cXMLHandler& operator=(const cXMLHandler&) = delete;

    // The whole file; a new, empty document at each load (none before the first).
    std::unique_ptr<pugi::xml_document> Dom;
    pugi::xml_node DataNode;   // the row container
    pugi::xml_node ResultNode; // the current result row
    pugi::xml_node SchemaNode; // the schema element
    pugi::xpath_node_set ResultSet;
    pugi::xpath_node_set SchemaAttributes;
    pugi::xml_node CurrentNode; // the cursor row
    qint32 RecordCount = 0;
    qint32 ResultCount = 0;
    qint32 FieldCount = 0;
    QString ExternalFileName;

    // Loads the file (the given name replaces ExternalFileName). False when there is no name (no
    // box) or the file is missing, unreadable or malformed (the file's box, once; see the
    // header); a file holding a character reference that XML 1.0 does not allow ("&#0;") is
    // malformed. A missing user file loads the empty form (true). An instance whose load failed
    // refuses to save. A load that succeeds sets every field up as on a new instance (no cursor
    // row in a file without rows, no result row or list, ResultCount 0) and frees the earlier
    // document; when a load fails the other fields keep their values (and stay safe to use).
    bool LoadDocument(const std::optional<QString>& vFilename = std::nullopt);

    // Why the last LoadDocument failed.
    struct FileError {
        enum class Kind { None, NoName, Missing, Unreadable, Malformed };
        Kind kind = Kind::None;
        QString file;    // the path as given
        QString reason;  // the system's or the parser's words
        qint64 line = 0; // from 1, for a malformed file
        qint64 column = 0;
        // "<file> could not be read: line 3, column 7: <reason>".
        QString text() const;
    };
    const FileError& LastError() const { return m_lastError; }
    // Writes the whole document (see the header). False after the error box when the file could
    // not be written, when the document was never loaded, or when another copy (or program) has
    // written the file since this copy loaded or saved it.
    bool SaveDocument(const std::optional<QString>& vFilename = std::nullopt);
    // Saves the stores, in the order given, as one change: every file's new content is written
    // first, and the files are replaced only when all were written. When one fails (its error
    // box, as SaveDocument's), no file changes and the result is false.
    static bool SaveDocuments(const std::vector<cXMLHandler*>& stores);

    // True when no copy of this program and no other program has written the file since this
    // copy loaded or saved it, or when no file stands there now; false when the copy did not load
    // or its last save failed.
    bool IsCurrent() const;
    // Loads ExternalFileName again in place (LoadDocument) and runs the load rule; the result is
    // LoadDocument's.
    bool Reload();
    // What the owner does to a freshly loaded copy; Reload runs it after the load.
    void setLoadRule(std::function<void(cXMLHandler&)> rule) { m_loadRule = std::move(rule); }

    // The first row whose attribute's text equals the value (a number compares by its decimal
    // text) becomes the cursor row. An empty name or value: false without searching. The value is
    // compared directly, never pasted into a query; a name that is not an XML name is an error.
    // Like "//z:row", it searches the whole document in document order.
    bool Find(const QString& sAttributeName, const QVariant& vAttributeValue);
    // The first row the XPath pattern selects becomes the cursor row. Every "'" is read as '"',
    // so a value holding either quote cannot be written into a pattern: use RowQuery for values.
    // An invalid pattern: the error box (1002 and pugixml's description) and false.
    bool AdvFind(const QString& sQueryExpression);
    // All rows the pattern selects (from the schema element) become ResultSet, in document order;
    // true also when none matched. An invalid pattern empties ResultSet and keeps ResultCount.
    bool Query(const QString& sQueryExpression);

    // A pattern over rows whose attributes equal the given values, with the values bound as XPath
    // variables so no value can change the query: RowQuery({{"LOCATIONID", "3"}}).
    struct RowFilter {
        QString pattern;
        QList<QPair<QString, QString>> values; // ($v0, $v1, ...) in order
    };
    static RowFilter RowQuery(const QList<QPair<QString, QString>>& equals);
    bool AdvFind(const RowFilter& filter);
    bool Query(const RowFilter& filter);

    // The largest whole-number value of the column: nullopt when the file has no rows, -1 after
    // the error box (no rows loaded, a first row whose value is missing or not a whole number, a
    // value beyond 32 bits). Later rows whose value is missing or not numeric are skipped. The
    // result is remembered and kept current through AddNew, Delete, SetAttribute and
    // DeleteAttribute, so repeated calls do not walk the rows; a change made to the document
    // through the pugixml fields directly is not seen (Reload or a new load forgets it).
    std::optional<qint32> GetMax(const QString& sColumnName);
    // GetMax's value as a result of its own: a failure (after the error box) is told apart from a
    // largest id of -1.
    struct MaxResult {
        bool ok = false;
        std::optional<qint32> max; // nullopt: no rows
    };
    MaxResult GetMaxResult(const QString& sColumnName);
    // The id rule: the id for a new row is the column's largest value plus 1, or 1 in a file
    // without rows. nullopt when the largest value could not be read (GetMax has shown its error
    // box), so no row may be written. Not labelled: throws platform::VbError(ErrOverflow) when the
    // largest id is already the greatest 32-bit value, for the writer's own label to report.
    std::optional<qint32> NextId(const QString& sColumnName);

    bool AddNew();
    // Removes the current result row (vResult true) or the cursor row (the cursor moves to the
    // next row, else the previous one). A field that still refers to the removed row keeps a
    // detached copy of it: it reads as before, has no neighbours and cannot be removed again.
    bool Delete(bool vResult = false);
    QString GetSchema(qint32 lIndex);
    // "" when there is no selected row or no such attribute.
    QString GetAttribute(const QString& sAttribute, bool vResult = false);
    // Writes the text form of the value; true when a text value reads back equal (a number
    // argument gives false, though it is written). False without a box when no row is selected;
    // a name that is not an XML name, and a value holding a character that XML 1.0 does not allow
    // (control characters, U+0000, U+FFFE, U+FFFF, a lone surrogate), are refused with the error
    // box: they would spoil the file or be cut short.
    bool SetAttribute(const QString& sAttributeName, const QVariant& vAttributeValue,
                      bool vResult = false);
    bool DeleteAttribute(const QString& sAttributeName, bool vResult = false);
    // Whether every character of the text may stand in a file (XML 1.0: tab, line feed, carriage
    // return and everything from U+0020 but the surrogates, U+FFFE and U+FFFF).
    static bool IsStorableText(const QString& text);
    // For the writers, before they change anything: false after an information box titled
    // `title` when one of the texts holds a character that cannot be stored.
    static bool CheckStorableTexts(const QStringList& texts, const QString& title);
    bool GetResult(qint32 lIndex);
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();

    // The document as XML text, as SaveDocument writes it ("" when there is none).
    QString XML() const;
    // Replaces the document by the parsed text and sets the fields up from it as a load does.
    // Text that does not parse is ignored and the document stays as it was.
    void setXML(const QString& vNewValue);

private:
    // Only a document read from a file that loaded whole may be written back.
    bool m_loaded = false;
    // The last save of this copy failed: memory holds what the file does not.
    bool m_saveFailed = false;
    // The file's load failed and was told: later failures on this copy add no box.
    bool m_quiet = false;
    FileError m_lastError;
    // GetSchema and GetResult fail before their lists were ever selected.
    bool m_haveSchemaList = false;
    bool m_haveResultSet = false;
    // Documents replaced by a load that failed: the fields still point into them. Freed by the
    // next load that succeeds or by setXML, which set every field up again.
    std::vector<std::unique_ptr<pugi::xml_document>> m_retired;
    // Detached copies of removed rows that a field still referred to (see Delete); freed once no
    // field points into it.
    std::unique_ptr<pugi::xml_document> m_limbo;
    // Where each node of ResultSet stands in it, built at the first Delete after a Query.
    std::unordered_map<const void*, size_t> m_resultIndex;
    bool m_resultIndexBuilt = false;
    // GetMax's remembered results by column.
    struct KnownMax {
        QByteArray column;
        std::optional<qint32> max;
    };
    std::vector<KnownMax> m_knownMax;
    // The version of the file this copy holds.
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;
        bool operator==(const FileStamp&) const = default;
    };
    QString m_stampPath;
    FileStamp m_stamp;
    quint64 m_generation = 0;
    std::function<void(cXMLHandler&)> m_loadRule;

    void retireDocument();
    void resetFields();
    void setUpFields();
    void freeLimboIfUnused();
    void keepDetached(pugi::xml_node removed);
    size_t* resultPosition(pugi::xml_node node);
    void maxOnAttributeChange(pugi::xml_node row, const QByteArray& name, const char* oldValue);
    void maxOnRemove(pugi::xml_node row);
    std::optional<qint32> computeMax(const QByteArray& name) const;
    static FileStamp stampOf(const QString& path);
    static quint64& savesOf(const QString& path);
    void rememberVersion(const QString& path);
    QByteArray prepareSave(const std::optional<QString>& vFilename);
    static bool SaveDocumentsImpl(const std::vector<cXMLHandler*>& stores,
                                  const std::optional<QString>& vFilename);
    bool selectFirst(const QByteArray& pattern, pugi::xpath_variable_set* vars);
    bool selectAll(const QByteArray& pattern, pugi::xpath_variable_set* vars);
    pugi::xml_node selectedRow(bool vResult) const { return vResult ? ResultNode : CurrentNode; }
    void requireRows() const;
    bool olderThanFile() const;
    bool loadFile(const QString& path);
    void failLoad(FileError error, int number);
    bool loadEmptyForm(const QString& path);
    void loaded(const QString& path, const FileStamp& stamp);
    template <class R, class F> R guard(const QString& label, R failure, F&& body);
};
