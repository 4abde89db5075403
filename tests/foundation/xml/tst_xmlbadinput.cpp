// The record store on files it cannot use, and writing files back: every failure gets its box and
// result, and no failing operation changes a file on disk.

#include "XmlTestSupport.h"
#include "foundation/cXMLHandler.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using platform::vbOK;

namespace
{

// Flattens the rows under DataNode to one string each, such as "z:row PROFILEID=3" for a row with
// that one attribute. Rows and attributes stay in document order, so a changed order compares
// unequal just as a changed value does.
QStringList rowTexts(const cXMLHandler& x)
{
    QStringList out;
    for (pugi::xml_node row = x.DataNode.first_child(); row; row = row.next_sibling()) {
        QString line = QString::fromUtf8(row.name());
        for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute())
            line += QLatin1Char(' ') + QString::fromUtf8(a.name()) + QLatin1Char('=') +
                    QString::fromUtf8(a.value());
        out << line;
    }
    return out;
}

// The first entry is the root element's name, the rest are its attributes as name=value. pugixml
// treats namespace declarations as plain attributes, so a save that dropped one would show up
// here. Needs a handler whose Dom is set.
QStringList rootAttributes(const cXMLHandler& x)
{
    QStringList out;
    const pugi::xml_node root = x.Dom->document_element();
    out << QString::fromUtf8(root.name());
    for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute())
        out << QString::fromUtf8(a.name()) + QLatin1Char('=') + QString::fromUtf8(a.value());
    return out;
}

// Field names by index from 0 to FieldCount - 1, so two schemas with the same fields in another
// order still compare unequal.
QStringList schemaNames(cXMLHandler& x)
{
    QStringList out;
    for (qint32 i = 0; i < x.FieldCount; ++i)
        out << x.GetSchema(i);
    return out;
}

} // namespace

// Qt Test runs a slot that has a _data partner once for each row the partner adds. Each run builds
// its own boxes and environment, so rows share no files. The steps follow one pattern: queue vbOK
// just before the one call that should show a box, make the call, then let EXPECT_ERROR_BOX take
// that box and check its title, style and number.
class tst_XmlBadInput : public QObject
{
    Q_OBJECT
private slots:
    void unusableFiles_data();
    void unusableFiles();
    void failedReloadRefusesToSave();
    void neverLoadedRefusesToSave();
    void failedWriteKeepsFileAndDocument_data();
    void failedWriteKeepsFileAndDocument();

    void savedFileLoadsAgain_data();
    void savedFileLoadsAgain();
    void awkwardValuesSurviveSaving();
};

void tst_XmlBadInput::unusableFiles_data()
{
    QTest::addColumn<QString>("fixture"); // "" : no file at all
    QTest::addColumn<int>("number");
    // Compared as a prefix of what follows "could not be read: ", so it may stop early or be empty
    // when no position is expected.
    QTest::addColumn<QString>("where"); // "line, column" of a parse error

    QTest::newRow("missing file") << u""_s << int(platform::ErrFileNotFound) << u""_s;
    QTest::newRow("not XML") << u"not_xml.xml"_s << int(platform::ErrXmlParse)
                             << u"line 2, column 6: "_s;
    QTest::newRow("empty file") << u"empty_file.xml"_s << int(platform::ErrXmlParse)
                                << u"line 1, column 1: "_s;
    // Only "line " is required here, which asks for some position without tying the test to the
    // exact place where the parser gives up.
    QTest::newRow("cut off mid-file")
        << u"truncated.xml"_s << int(platform::ErrXmlParse) << u"line "_s;
    // The file gets past the parser and fails later, for want of the element that holds the rows.
    // Hence another error number and no position.
    QTest::newRow("no row container")
        << u"no_row_container.xml"_s << int(platform::ErrObjectNotSet) << u""_s;
}

// A file that cannot be read is told by one box that names it and the reason; what then fails on
// that copy gives its failure result without boxes of its own, and the file is never written.
void tst_XmlBadInput::unusableFiles()
{
    QFETCH(QString, fixture);
    QFETCH(int, number);
    QFETCH(QString, where);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    // An empty fixture name picks a path at which nothing was created.
    const QString path =
        fixture.isEmpty() ? env.file(QStringLiteral("Missing.xml")) : copyFixture(env, fixture);
    // For the missing file this is the word "missing", so the comparison after the refused save
    // also proves that no file was created.
    const QByteArray before = fingerprint(path);

    cXMLHandler x;
    boxes.answer(vbOK);
    QVERIFY(!x.LoadDocument(path));
    const QString head = QDir::toNativeSeparators(path) + u" could not be read: "_s;
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Load Document"), number);
    const QString told = x.LastError().text();
    // The box check above was given no description, so the wording is checked here through
    // LastError: native path, fixed phrase, then the position.
    QVERIFY2(told.startsWith(head + where), qPrintable(told));
    QCOMPARE(x.LastError().file, path);
    // The path is remembered although the load failed. That is what lets LoadDocument() without an
    // argument try the same file again below.
    QCOMPARE(x.ExternalFileName, path);
    QCOMPARE(x.RecordCount, 0);

    // A second copy of the same file, and this copy loading it again, tell nothing new.
    cXMLHandler second;
    QVERIFY(!second.LoadDocument(path));
    QVERIFY(!x.LoadDocument());
    // The first box was already taken by EXPECT_ERROR_BOX, so zero means that neither repeated
    // load showed one.
    QCOMPARE(boxes.count(), 0);

    QVERIFY(!x.Find(QStringLiteral("PROFILEID"), 3));
    QVERIFY(!x.AdvFind(QStringLiteral("//z:row[@PROFILEID = '3']")));
    QVERIFY(!x.Query(QStringLiteral("//z:row[@PROFILEID = '3']")));
    // Here -1 stands for failure, yet it can also be a real largest id. GetMaxResult has an ok
    // flag that separates the two.
    QCOMPARE(x.GetMax(QStringLiteral("PROFILEID")), std::optional<qint32>(-1));
    QVERIFY(!x.AddNew());
    QVERIFY(!x.MoveFirst());
    QVERIFY(!x.MoveLast());
    QCOMPARE(x.GetAttribute(QStringLiteral("PROFILEID")), QString());
    QVERIFY(!x.SetAttribute(QStringLiteral("PROFILEID"), QStringLiteral("1")));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!x.IsCurrent());

    // Writing back would replace what could not be read: refused, naming the file.
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument());
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Save Document"),
                     platform::ErrPathFileAccess);
    QCOMPARE(fingerprint(path), before);

    // Once the file changes, its state is told again.
    QTest::qWait(20);
    {
        // Opening for writing creates the file in the "missing file" row, so every row ends in a
        // parse error here, whatever its first error was. The block closes the file, and so
        // flushes it, before the reload.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<broken");
    }
    boxes.answer(vbOK);
    QVERIFY(!x.LoadDocument());
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Load Document"), platform::ErrXmlParse);
}

void tst_XmlBadInput::failedReloadRefusesToSave()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString good = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    const QString bad = copyFixture(env, QStringLiteral("not_xml.xml"));
    const QByteArray goodBefore = fingerprint(good);
    const QByteArray badBefore = fingerprint(bad);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(good));
    // Moves from the first row, id 3, to the second, id 7, so the check after the failed load
    // covers the cursor position as well as the data.
    QVERIFY(x.MoveNext());
    boxes.answer(vbOK);
    QVERIFY(!x.LoadDocument(bad));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Load Document"), platform::ErrXmlParse);
    // The fields keep what they held and stay usable.
    QCOMPARE(x.GetAttribute(QStringLiteral("PROFILEID")), QStringLiteral("7"));
    QCOMPARE(x.RecordCount, 3);
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument());
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Save Document"),
                     platform::ErrPathFileAccess);
    boxes.answer(vbOK);
    // Naming the file that did load does not help: after a failed load the save is refused for
    // that path too.
    QVERIFY(!x.SaveDocument(good));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Save Document"),
                     platform::ErrPathFileAccess);
    QCOMPARE(fingerprint(good), goodBefore);
    QCOMPARE(fingerprint(bad), badBefore);
}

void tst_XmlBadInput::neverLoadedRefusesToSave()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    const QByteArray before = fingerprint(path);
    cXMLHandler x;
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument(path));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Save Document"),
                     platform::ErrPathFileAccess);
    // Content set as text does not make it a loaded file either.
    x.setXML(QStringLiteral("<xml><a/><b/></xml>"));
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument());
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Save Document"),
                     platform::ErrPathFileAccess);
    QCOMPARE(fingerprint(path), before);
    const QString fresh = env.file(QStringLiteral("Fresh.xml"));
    boxes.answer(vbOK);
    // Nothing would be overwritten at this path, and the save is still refused. The check below
    // makes sure that not even an empty file appears.
    QVERIFY(!x.SaveDocument(fresh));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Save Document"),
                     platform::ErrPathFileAccess);
    QVERIFY(!QFile::exists(fresh));
}

void tst_XmlBadInput::failedWriteKeepsFileAndDocument_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << u"no/such/folder/ids.xml"_s;
    QTest::newRow("a folder") << u"sub"_s;
    QTest::newRow("no name") << u""_s;
}

void tst_XmlBadInput::failedWriteKeepsFileAndDocument()
{
    QFETCH(QString, target);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("sub")));
    const QByteArray before = fingerprint(path);
    // Listed after "sub" is made, so any difference later comes from the failed save.
    const QStringList filesBefore =
        QDir(env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    QVERIFY(x.AddNew());
    x.SetAttribute(QStringLiteral("PROFILEID"), 8);
    // Taken after the new row is added, so the later comparison proves that the failed save kept
    // unsaved edits.
    const QString text = x.XML();
    // The "no name" row must pass a truly empty path; joining an empty target to the folder would
    // not give one.
    const QString where = target.isEmpty() ? QString() : env.file(target);
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument(where));
    EXPECT_ERROR_BOX(boxes, QStringLiteral("cXMLHandler.Save Document"),
                     platform::ErrPathFileAccess);
    // The failed target replaces the remembered file name, which is why the later save names path
    // explicitly.
    QCOMPARE(x.ExternalFileName, where);
    QCOMPARE(x.XML(), text);
    QCOMPARE(x.RecordCount, 4);
    QCOMPARE(fingerprint(path), before);
    QVERIFY(QFileInfo(env.file(QStringLiteral("sub"))).isDir());
    // Nothing half-written is left behind.
    QCOMPARE(QDir(env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);

    // The same document still saves where it can.
    QVERIFY(x.SaveDocument(path));
    cXMLHandler y;
    QVERIFY(y.LoadDocument(path));
    // Three rows from the fixture and the one added before the failed save.
    QCOMPARE(y.RecordCount, 4);
}

void tst_XmlBadInput::savedFileLoadsAgain_data()
{
    QTest::addColumn<QString>("source");
    const QDir data(QStringLiteral(FS_SOURCE_DATA_DIR));
    for (const QString& name : data.entryList({QStringLiteral("*.xml")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << data.filePath(name);
    const QDir fixtures(QStringLiteral(FS_TEST_DIR "/fixtures"));
    QTest::newRow("rooms fixture") << fixtures.filePath(QStringLiteral("rooms.xml"));
    QTest::newRow("empty rows fixture")
        << fixtures.filePath(QStringLiteral("empty_row_container.xml"));
}

void tst_XmlBadInput::savedFileLoadsAgain()
{
    QFETCH(QString, source);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = env.file(QStringLiteral("copy.xml"));
    QVERIFY(QFile::copy(source, path));
    // QFile::copy carries the source's permissions over, so a copy of a read-only file could not
    // be saved without this.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    cXMLHandler original;
    QVERIFY(original.LoadDocument(path));
    QVERIFY(original.SaveDocument());
    cXMLHandler reloaded;
    QVERIFY(reloaded.LoadDocument(path));
    // The original still holds in memory what it read before saving, so these comparisons set the
    // first reading against what the saved file gives.
    QCOMPARE(reloaded.RecordCount, original.RecordCount);
    QCOMPARE(reloaded.FieldCount, original.FieldCount);
    QCOMPARE(schemaNames(reloaded), schemaNames(original));
    QCOMPARE(rootAttributes(reloaded), rootAttributes(original));
    QCOMPARE(rowTexts(reloaded), rowTexts(original));
    QVERIFY(env.read(QStringLiteral("copy.xml")).startsWith("<?xml version=\"1.0\""));
    // Saving again changes nothing more.
    const QByteArray once = fingerprint(path);
    // This copy was read from the first save's output, so an equal hash means that writing and
    // reading have settled and repeated saves do not drift.
    QVERIFY(reloaded.SaveDocument());
    QCOMPARE(fingerprint(path), once);
}

void tst_XmlBadInput::awkwardValuesSurviveSaving()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, QStringLiteral("ids_3_7_5.xml"));
    // Each value strains a different part of writing an attribute: characters that need escaping,
    // text beyond ASCII, line breaks and tabs, which an XML reader turns into blanks unless they
    // are written as character references, blanks at the edges, and the marks that end CDATA or
    // bound comments.
    const QStringList values = {
        QStringLiteral("<tag> & \"both\" 'quotes'"),
        QStringLiteral("Zoë Ångström 東京"),
        QStringLiteral("two\nlines\tand\r\nbreaks"),
        QStringLiteral("  blanks around  "),
        QStringLiteral("]]> --> <!--"),
    };
    {
        cXMLHandler x;
        QVERIFY(x.LoadDocument(path));
        for (qsizetype i = 0; i < values.size(); ++i) {
            QVERIFY(x.AddNew());
            // The five values get ids 100 to 104, clear of the fixture's 3, 7 and 5, so Find below
            // can only land on the added rows.
            x.SetAttribute(QStringLiteral("PROFILEID"), qint32(100 + i));
            QVERIFY(x.SetAttribute(QStringLiteral("FIRSTNAME"), values[i]));
        }
        QVERIFY(x.SaveDocument());
    }
    // Looks at the raw bytes: the name must be stored as UTF-8, since a character reference for
    // the ë would load equally well and go unnoticed below.
    QVERIFY(env.read(QStringLiteral("ids_3_7_5.xml")).contains(QStringLiteral("Zoë").toUtf8()));
    cXMLHandler y;
    QVERIFY(y.LoadDocument(path));
    // 3 fixture rows and 5 added ones make 8.
    QCOMPARE(y.RecordCount, 3 + qint32(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        QVERIFY(y.Find(QStringLiteral("PROFILEID"), qint32(100 + i)));
        QCOMPARE(y.GetAttribute(QStringLiteral("FIRSTNAME")), values[i]);
    }
}

QTEST_GUILESS_MAIN(tst_XmlBadInput)
#include "tst_xmlbadinput.moc"
