// The record store against a full disk, links, FIFOs and character references that XML 1.0 does
// not allow: the file keeps its old content or its link, a save never blocks, the box gives the
// system's reason, and a file that holds a forbidden character is malformed, not shortened.

#include "XmlTestSupport.h"
#include "foundation/cXMLHandler.h"

#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using platform::vbOK;

namespace
{

// Files may grow to `limit` bytes while it lives (a full disk as a write sees it).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit now = m_old;
        now.rlim_cur = limit;
        m_ok = setrlimit(RLIMIT_FSIZE, &now) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    bool m_ok = false;
};

QByteArray bigger(cXMLHandler& x, int rows)
{
    for (int i = 0; i < rows; ++i) {
        x.AddNew();
        x.SetAttribute(u"PROFILEID"_s, QString::number(100 + i));
        x.SetAttribute(u"PROFILENAME"_s, QString(200, QLatin1Char('n')));
    }
    return x.XML().toUtf8();
}

} // namespace

class tst_XmlFaults : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void saveThroughALink();
    void fifoIsRefusedAtOnce();
    void forbiddenCharacterIsMalformed_data();
    void forbiddenCharacterIsMalformed();
};

void tst_XmlFaults::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<bool>("direct"); // no new file can be made beside it
    QTest::newRow("beside the file") << false;
    QTest::newRow("written in place") << true;
}

void tst_XmlFaults::fullDiskKeepsTheFile()
{
    QFETCH(bool, direct);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    // A name too long for a temporary name beside it makes the store write in place.
    const QString name = direct ? QString(240, QLatin1Char('r')) + u".xml"_s : u"ids.xml"_s;
    env.write(name, env.read(QFileInfo(copyFixture(env, u"ids_3_7_5.xml"_s)).fileName()));
    const QString path = env.file(name);
    const QByteArray before = fingerprint(path);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    bigger(x, 200);
    {
        FileSizeLimit limit(QFileInfo(path).size() + 100);
        QVERIFY(limit.ok());
        boxes.answer(vbOK);
        QVERIFY(!x.SaveDocument());
    }
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.endsWith(u"File too large"_s), qPrintable(boxes.last().text));
    QCOMPARE(fingerprint(path), before);
    // The copy holds what the file does not, until it is read again.
    QVERIFY(!x.IsCurrent());
    QVERIFY(x.Reload());
    QVERIFY(x.IsCurrent());
    QCOMPARE(x.RecordCount, 3);
}

void tst_XmlFaults::saveThroughALink()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString real = copyFixture(env, u"ids_3_7_5.xml"_s);
    QVERIFY(QDir(env.folder()).mkdir(u"elsewhere"_s));
    const QString target = env.file(u"elsewhere/ids.xml"_s);
    QVERIFY(QFile::rename(real, target));
    const QString link = env.file(u"ids_3_7_5.xml"_s);
    QVERIFY(QFile::link(target, link));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(link));
    QVERIFY(x.AddNew());
    x.SetAttribute(u"PROFILEID"_s, u"8"_s);
    QVERIFY(x.SaveDocument());
    QVERIFY(QFileInfo(link).isSymLink());
    cXMLHandler y;
    QVERIFY(y.LoadDocument(target));
    QCOMPARE(y.RecordCount, 4);
    // The second save too goes through the link.
    QVERIFY(x.AddNew());
    x.SetAttribute(u"PROFILEID"_s, u"9"_s);
    QVERIFY(x.SaveDocument());
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(y.LoadDocument(target));
    QCOMPARE(y.RecordCount, 5);
    QCOMPARE(boxes.count(), 0);
}

void tst_XmlFaults::fifoIsRefusedAtOnce()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, u"ids_3_7_5.xml"_s)));
    const QString fifo = env.file(u"pipe.xml"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument(fifo)); // returns: nothing waits for a reader
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Save Document"_s, platform::ErrPathFileAccess,
                     u"The file is not a plain file."_s);
}

void tst_XmlFaults::forbiddenCharacterIsMalformed_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("NUL") << QByteArray("Kit&#0;chen");
    QTest::newRow("U+0001") << QByteArray("Kit&#1;chen");
    QTest::newRow("hex U+0008") << QByteArray("Kit&#x8;chen");
    QTest::newRow("U+FFFE") << QByteArray("Kit&#65534;chen");
    QTest::newRow("beyond Unicode") << QByteArray("Kit&#x110000;chen");
    QTest::newRow("raw U+0001") << QByteArray("Kit\x01"
                                              "chen");
    // The file is looked through in blocks: a character is found wherever it falls in one, a
    // reference also when it starts in one block and ends in the next.
    for (int shift = 1; shift <= 17; ++shift) {
        const QByteArray pad(shift, 'x');
        QTest::newRow(qPrintable(QStringLiteral("NUL reference, shifted %1").arg(shift)))
            << pad + "&#0;chen";
        QTest::newRow(qPrintable(QStringLiteral("raw U+001F, shifted %1").arg(shift)))
            << pad + "\x1f";
    }
}

void tst_XmlFaults::forbiddenCharacterIsMalformed()
{
    QFETCH(QByteArray, value);
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, u"ids_3_7_5.xml"_s);
    QByteArray text = env.read(u"ids_3_7_5.xml"_s);
    const qsizetype at = text.indexOf("Bob");
    QVERIFY(at > 0);
    text.replace(at, 3, value);
    env.write(u"ids_3_7_5.xml"_s, text);
    cXMLHandler x;
    boxes.answer(vbOK);
    QVERIFY(!x.LoadDocument(path));
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Load Document"_s, platform::ErrXmlParse);
    QCOMPARE(x.LastError().kind, cXMLHandler::FileError::Kind::Malformed);
    QVERIFY(x.LastError().line > 1);
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument());
    boxes.take();
    QCOMPARE(env.read(u"ids_3_7_5.xml"_s), text);

    // Allowed references load as the characters they name.
    text.replace(value, "Kit&#9;&#x20;&#233;chen");
    env.write(u"ids_3_7_5.xml"_s, text);
    QVERIFY(x.LoadDocument(path));
    QStringList names;
    for (bool more = x.MoveFirst(); more; more = x.MoveNext())
        names << x.GetAttribute(u"FIRSTNAME"_s);
    QVERIFY2(names.contains(u"Kit\t \u00e9chen"_s), qPrintable(names.join(u'|')));
}

QTEST_GUILESS_MAIN(tst_XmlFaults)
#include "tst_xmlfaults.moc"
