// The record store's bookkeeping: the remembered largest id against a fresh walk, reloads in place,
// copies of one file that may not undo each other, changes that span files, and the files a
// save leaves behind.

#include "XmlTestSupport.h"
#include "foundation/cXMLHandler.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using platform::vbOK;

namespace
{

// Answers every box with OK and only counts them, for runs where a box is a result to compare.
class CountingBoxes final : public platform::BoxHandler
{
public:
    CountingBoxes() : m_previous(platform::boxHandler()) { platform::setBoxHandler(this); }
    ~CountingBoxes() override { platform::setBoxHandler(m_previous); }
    int messageBox(const QString&, int, const QString&) override
    {
        ++count;
        return vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    bool printDialog(QPrinter*, QWidget*) override { return false; }
    int count = 0;

private:
    platform::BoxHandler* m_previous;
};

// GetMax as a store that has never answered it before gives it, with the boxes it showed.
struct Walked {
    std::optional<qint32> max;
    int boxes = 0;
};

Walked freshMax(const cXMLHandler& x, const QString& column, CountingBoxes& boxes)
{
    cXMLHandler fresh;
    fresh.setXML(x.XML());
    const int before = boxes.count;
    Walked w{fresh.GetMax(column), 0};
    w.boxes = boxes.count - before;
    return w;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class tst_XmlCopies : public QObject
{
    Q_OBJECT
private slots:
    void rememberedMaxMatchesAWalk();
    void deleteKeepsResultRowsReadable();
    void reloadRepointsEveryField();
    void writerReloadsAnOlderCopy();
    void outsideChangeMakesCopyOlder();
    void changeOverFilesIsAllOrNothing();
    void failedSaveTellsTheReason();
    void writesDirectlyWhereNoFileCanBeMade();
    void removesStaleTemporaries();
    void maxResultTellsFailureFromValue();
};

// Random inserts, deletes and attribute writes: after each, the remembered largest id is the one a
// fresh walk finds, errors included.
void tst_XmlCopies::rememberedMaxMatchesAWalk()
{
    CountingBoxes boxes;
    TestEnvironment env(false);
    const QString key = u"PROFILEID"_s;
    const QStringList values = {u"1"_s,   u"9"_s,   u"20"_s, u"-1"_s, u"x"_s,          u""_s,
                                u"7.5"_s, u"8.5"_s, u"+3"_s, u"21"_s, u"2147483647"_s, u"3e10"_s};
    QRandomGenerator random(17);
    for (int round = 0; round < 40; ++round) {
        cXMLHandler x;
        QVERIFY(x.LoadDocument(copyFixture(env, u"ids_3_7_5.xml"_s)));
        for (int step = 0; step < 60; ++step) {
            switch (random.bounded(6)) {
            case 0:
                x.AddNew();
                x.SetAttribute(key, values[random.bounded(int(values.size()))]);
                break;
            case 1:
                if (x.RecordCount > 1)
                    x.Delete();
                break;
            case 2:
                x.SetAttribute(key, values[random.bounded(int(values.size()))]);
                break;
            case 3:
                if (random.bounded(3) == 0)
                    x.DeleteAttribute(key);
                break;
            case 4:
                x.MoveFirst();
                for (int i = random.bounded(4); i > 0; --i)
                    x.MoveNext();
                break;
            default:
                x.SetAttribute(u"FIRSTNAME"_s, u"n"_s);
                break;
            }
            const Walked expected = freshMax(x, key, boxes);
            const int before = boxes.count;
            const std::optional<qint32> got = x.GetMax(key);
            QCOMPARE(got, expected.max);
            QCOMPARE(boxes.count - before, expected.boxes);
        }
    }
}

// Deleting every row of a result list one by one keeps each readable through the list, as before.
void tst_XmlCopies::deleteKeepsResultRowsReadable()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, u"rooms.xml"_s)));
    QVERIFY(x.Query(u"//z:row[@FLOORID = '1']"_s));
    QCOMPARE(x.ResultCount, 4);
    for (qint32 i = 0; i < x.ResultCount; ++i) {
        QVERIFY(x.GetResult(i));
        QVERIFY(x.Delete(true));
    }
    QCOMPARE(x.RecordCount, 2);
    QStringList names;
    for (qint32 i = 0; i < x.ResultCount; ++i) {
        QVERIFY(x.GetResult(i));
        names << x.GetAttribute(u"ROOMID"_s, true);
    }
    QCOMPARE(names, QStringList({u"3"_s, u"9"_s, u"12"_s, u"4"_s}));
    // Removed rows cannot be removed again, and the next query sees only what is left.
    boxes.answer(vbOK);
    QVERIFY(!x.Delete(true));
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Delete"_s, platform::ErrInvalidProcedureCall);
    QVERIFY(x.Query(u"//z:row"_s));
    QCOMPARE(x.ResultCount, 2);
    QCOMPARE(x.GetMax(u"ROOMID"_s), std::optional<qint32>(7));
}

// A reload onto another file sets every field up as a first load: no cursor or result row of the
// earlier document stays readable or writable.
void tst_XmlCopies::reloadRepointsEveryField()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString empty = copyFixture(env, u"empty_row_container.xml"_s);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, u"ids_3_7_5.xml"_s)));
    QVERIFY(x.Find(u"PROFILEID"_s, 7));
    QVERIFY(x.Query(u"//z:row"_s));
    QVERIFY(x.GetResult(2));
    QVERIFY(x.LoadDocument(empty));
    QCOMPARE(x.RecordCount, 0);
    QCOMPARE(x.ResultCount, 0);
    QCOMPARE(x.GetAttribute(u"PROFILEID"_s), QString());
    QCOMPARE(x.GetAttribute(u"PROFILEID"_s, true), QString());
    QVERIFY(!x.SetAttribute(u"FIRSTNAME"_s, u"lost"_s));
    QVERIFY(!x.SetAttribute(u"FIRSTNAME"_s, u"lost"_s, true));
    boxes.answer(vbOK);
    QVERIFY(!x.GetResult(0));
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Get Result"_s, 91);
    QVERIFY(!x.MoveFirst());
    QCOMPARE(x.GetMax(u"PROFILEID"_s), std::nullopt);
    QVERIFY(x.SaveDocument());
    QVERIFY(!x.XML().contains(u"lost"_s));
}

// The program's own copies: a copy older than the file refuses to save; reloaded, it keeps the
// other copy's change.
void tst_XmlCopies::writerReloadsAnOlderCopy()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, u"rooms.xml"_s);
    cXMLHandler home;
    cXMLHandler room;
    QVERIFY(home.LoadDocument(path));
    QVERIFY(room.LoadDocument(path));
    int rules = 0;
    room.setLoadRule([&](cXMLHandler&) { ++rules; });

    QVERIFY(room.Find(u"ROOMID"_s, 5));
    room.SetAttribute(u"ROOMNAME"_s, u"Renamed"_s);
    QVERIFY(room.SaveDocument());
    QVERIFY(room.IsCurrent());
    QVERIFY(!home.IsCurrent());

    // The home's copy moves another room: refused until it is fresh.
    QVERIFY(home.Find(u"ROOMID"_s, 7));
    home.SetAttribute(u"ROOMNAME"_s, u"Moved"_s);
    boxes.answer(vbOK);
    QVERIFY(!home.SaveDocument());
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Save Document"_s, platform::ErrPathFileAccess);
    QVERIFY(home.Reload());
    QVERIFY(home.Find(u"ROOMID"_s, 7));
    home.SetAttribute(u"ROOMNAME"_s, u"Moved"_s);
    QVERIFY(home.SaveDocument());

    QVERIFY(!room.IsCurrent());
    QVERIFY(room.Reload());
    QCOMPARE(rules, 1);
    QVERIFY(room.Find(u"ROOMID"_s, 5));
    QCOMPARE(room.GetAttribute(u"ROOMNAME"_s), u"Renamed"_s);
    QVERIFY(room.Find(u"ROOMID"_s, 7));
    QCOMPARE(room.GetAttribute(u"ROOMNAME"_s), u"Moved"_s);
}

void tst_XmlCopies::outsideChangeMakesCopyOlder()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, u"ids_3_7_5.xml"_s);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    QVERIFY(x.IsCurrent());
    env.write(u"ids_3_7_5.xml"_s, env.read(u"ids_3_7_5.xml"_s).replace("Bob", "Robert"));
    QVERIFY(!x.IsCurrent());
    const QByteArray outside = fingerprint(path);
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument());
    boxes.take();
    QCOMPARE(fingerprint(path), outside);
    // A copy that never loaded does not hold what the file holds.
    cXMLHandler never;
    QVERIFY(!never.IsCurrent());
}

// Three files in one change: one that cannot be written leaves all three as they were.
void tst_XmlCopies::changeOverFilesIsAllOrNothing()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString a = copyFixture(env, u"ids_3_7_5.xml"_s);
    const QString b = copyFixture(env, u"rooms.xml"_s);
    const QString c = copyFixture(env, u"personal_directions.xml"_s);
    cXMLHandler x, y, z;
    QVERIFY(x.LoadDocument(a) && y.LoadDocument(b) && z.LoadDocument(c));
    for (cXMLHandler* s : {&x, &y, &z}) {
        QVERIFY(s->MoveFirst());
        QVERIFY(s->Delete());
    }
    const QByteArray before[] = {fingerprint(a), fingerprint(b), fingerprint(c)};
    const QStringList files = entries(env.folder());
    QFile::remove(c);
    QVERIFY(QDir(env.folder()).mkdir(u"personal_directions.xml"_s));
    boxes.answer(vbOK);
    QVERIFY(!cXMLHandler::SaveDocuments({&x, &y, &z}));
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Save Document"_s, platform::ErrPathFileAccess);
    QCOMPARE(fingerprint(a), before[0]);
    QCOMPARE(fingerprint(b), before[1]);
    QCOMPARE(entries(env.folder()), files); // no temporary file left

    QDir(env.folder()).rmdir(u"personal_directions.xml"_s);
    copyFixture(env, u"personal_directions.xml"_s);
    QVERIFY(z.Reload() && z.MoveFirst() && z.Delete());
    QVERIFY(cXMLHandler::SaveDocuments({&x, &y, &z}));
    QVERIFY(fingerprint(a) != before[0] && fingerprint(b) != before[1]);
    QVERIFY(x.IsCurrent() && y.IsCurrent() && z.IsCurrent());
    QCOMPARE(boxes.count(), 0);
}

// The box of a failed write names the system's reason.
void tst_XmlCopies::failedSaveTellsTheReason()
{
    if (!QFileInfo(u"/dev/full"_s).exists())
        QSKIP("no full device here");
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, u"ids_3_7_5.xml"_s)));
    boxes.answer(vbOK);
    QVERIFY(!x.SaveDocument(u"/dev/full"_s));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.endsWith(u"No space left on device"_s),
             qPrintable(boxes.last().text));
}

// A name so long that no temporary name fits beside it: the file is written in place.
void tst_XmlCopies::writesDirectlyWhereNoFileCanBeMade()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString name = QString(240, QLatin1Char('r')) + u".xml"_s;
    env.write(name, env.read(QFileInfo(copyFixture(env, u"ids_3_7_5.xml"_s)).fileName()));
    QFile::remove(env.file(u"ids_3_7_5.xml"_s));
    cXMLHandler x;
    QVERIFY(x.LoadDocument(env.file(name)));
    QVERIFY(x.AddNew());
    x.SetAttribute(u"PROFILEID"_s, u"8"_s);
    QVERIFY(x.SaveDocument());
    QCOMPARE(entries(env.folder()), QStringList({name}));
    cXMLHandler y;
    QVERIFY(y.LoadDocument(env.file(name)));
    QCOMPARE(y.RecordCount, 4);
    QCOMPARE(boxes.count(), 0);
}

// Temporary files of saves that were cut off go when the folder is first read and at the next
// save of their file; other files, and a running program's fresh temporary file, stay.
void tst_XmlCopies::removesStaleTemporaries()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    const QString path = copyFixture(env, u"ids_3_7_5.xml"_s);
    const QString own = u"ids_3_7_5.xml.fs-%1-3.tmp"_s.arg(QCoreApplication::applicationPid());
    const QString gone = u"ids_3_7_5.xml.fs-2147483646-1.tmp"_s; // no such process
    const QString otherGone = u"other.xml.fs-2147483646-1.tmp"_s;
    const QStringList kept = {u"ids_3_7_5.xml.backup"_s, u"ids_3_7_5.xml.fs-x.tmp"_s,
                              u"ids_3_7_5.xml.fs-1-1.tmp"_s};
    for (const QString& f : kept + QStringList{own, gone, otherGone})
        env.write(f, "partial");
    cXMLHandler x;
    QVERIFY(x.LoadDocument(path));
    QStringList expected = kept + QStringList{u"ids_3_7_5.xml"_s};
    expected.sort();
    QCOMPARE(entries(env.folder()), expected);
    // Left by a save of this program that was cut off after the folder was read.
    env.write(own, "partial");
    QVERIFY(x.SaveDocument());
    QCOMPARE(entries(env.folder()), expected);
}

// A largest id of -1 is a value, not a failure.
void tst_XmlCopies::maxResultTellsFailureFromValue()
{
    ScriptedBoxes boxes;
    TestEnvironment env(false);
    cXMLHandler x;
    QVERIFY(x.LoadDocument(copyFixture(env, u"ids_3_7_5.xml"_s)));
    for (bool more = x.MoveFirst(); more; more = x.MoveNext())
        x.SetAttribute(u"PROFILEID"_s, u"-1"_s);
    const cXMLHandler::MaxResult value = x.GetMaxResult(u"PROFILEID"_s);
    QVERIFY(value.ok);
    QCOMPARE(value.max, std::optional<qint32>(-1));
    QVERIFY(x.MoveFirst());
    QVERIFY(x.DeleteAttribute(u"PROFILEID"_s));
    boxes.answer(vbOK);
    const cXMLHandler::MaxResult failed = x.GetMaxResult(u"PROFILEID"_s);
    QVERIFY(!failed.ok);
    EXPECT_ERROR_BOX(boxes, u"cXMLHandler.Get Max"_s, platform::ErrInvalidUseOfNull);
}

QTEST_GUILESS_MAIN(tst_XmlCopies)
#include "tst_xmlcopies.moc"
