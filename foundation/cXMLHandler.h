#pragma once
// One XML record file held whole in memory: a cursor row, a result list from the last query,
// text attributes, appended and removed rows, the largest id of a column, and the whole file
// written back. Every change stays in memory until SaveDocument. Instances that hold copies of
// the same file do not see each other; the last to save decides the file's content.
//
// Failures: every operation but XML() reports its errors through ReportError under its label
// ("cXMLHandler.Find" ...) and returns its failure result (false, "", GetMax -1).

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <pugixml.hpp>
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

    // Loads the file (the given name replaces ExternalFileName). False, silently, when there is no
    // name or the file is missing or not well-formed; a document without a row container fails
    // into the error box. An instance whose load failed refuses to save. The other fields keep
    // their values (and stay safe to use) when a load fails.
    bool LoadDocument(const std::optional<QString>& vFilename = std::nullopt);
    // Writes the whole document through a temporary file and a rename, so a failed write never
    // leaves a truncated file. False after the error box when the file could not be written or
    // when the document was never loaded.
    bool SaveDocument(const std::optional<QString>& vFilename = std::nullopt);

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
    // value beyond 32 bits). Later rows whose value is missing or not numeric are skipped.
    std::optional<qint32> GetMax(const QString& sColumnName);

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
    // a name that is not an XML name is refused with the error box (it would spoil the file).
    bool SetAttribute(const QString& sAttributeName, const QVariant& vAttributeValue,
                      bool vResult = false);
    bool DeleteAttribute(const QString& sAttributeName, bool vResult = false);
    bool GetResult(qint32 lIndex);
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();

    // The document as XML text, as SaveDocument writes it ("" when there is none).
    QString XML() const;
    // Replaces the document by the parsed text; no other field changes. Text that does not parse
    // is ignored and the document stays as it was.
    void setXML(const QString& vNewValue);

private:
    // Only a document read from a file that loaded whole may be written back.
    bool m_loaded = false;
    // GetSchema and GetResult fail before their lists were ever selected.
    bool m_haveSchemaList = false;
    bool m_haveResultSet = false;
    // Documents replaced by a later load or by setXML: the fields that still point into them stay
    // valid, as the fields keep their values across those operations.
    std::vector<std::unique_ptr<pugi::xml_document>> m_retired;
    // Detached copies of removed rows that a field still referred to (see Delete).
    pugi::xml_document m_limbo;

    void retireDocument();
    void keepDetached(pugi::xml_node removed);
    bool selectFirst(const QByteArray& pattern, pugi::xpath_variable_set* vars);
    bool selectAll(const QByteArray& pattern, pugi::xpath_variable_set* vars);
    pugi::xml_node selectedRow(bool vResult) const { return vResult ? ResultNode : CurrentNode; }
    void requireRows() const;
};
