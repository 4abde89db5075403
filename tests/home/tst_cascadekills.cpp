// The three cascades of the home record (Delete Location, a new home, Delete Floor) killed by
// SIGKILL after each step of their save that reaches the disk (every write, flush, rename and
// removal): once the folder is read again, the three files are all of the old version or all of
// the new, never a mix, and nothing of the change is left lying about.

#include "HomeTestSupport.h"
#include "foundation/RecordFile.h"
#include "foundation/cXMLHandler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QStringList kFiles = {QStringLiteral("Locations.xml"), QStringLiteral("Floors.xml"),
                            QStringLiteral("Rooms.xml")};

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("missing");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QList<QByteArray> hashes(const QString& folder)
{
    QList<QByteArray> out;
    for (const QString& f : kFiles)
        out << hashOf(QDir(folder).filePath(f));
    return out;
}

void writeHome(const QString& folder)
{
    for (const QString& f : kFiles) {
        QFile out(QDir(folder).filePath(f));
        if (out.open(QIODevice::WriteOnly))
            out.write(fixture(f));
    }
}

struct Run {
    int exitCode = -1;
    bool killed = false;
    int steps = 0;
};

Run runChild(const QString& folder, const QString& cascade, int killAt)
{
    QProcess child;
    child.start(QStringLiteral(FS_CASCADE_CHILD), {folder, cascade, QString::number(killAt)});
    child.waitForFinished(60000);
    Run r;
    r.killed = child.exitStatus() == QProcess::CrashExit;
    r.exitCode = child.exitCode();
    r.steps = child.readAllStandardOutput().trimmed().toInt();
    return r;
}

} // namespace

class tst_CascadeKills : public QObject
{
    Q_OBJECT
private slots:
    void killedAtEveryStep_data();
    void killedAtEveryStep();
};

void tst_CascadeKills::killedAtEveryStep_data()
{
    QTest::addColumn<QString>("cascade");
    QTest::newRow("Delete Location") << QStringLiteral("deletelocation");
    QTest::newRow("new home") << QStringLiteral("newhome");
    QTest::newRow("Delete Floor") << QStringLiteral("deletefloor");
}

void tst_CascadeKills::killedAtEveryStep()
{
    QFETCH(QString, cascade);
    QTemporaryDir base;
    const QString start = base.filePath(QStringLiteral("start"));
    QVERIFY(QDir().mkpath(start));
    writeHome(start);
    const QList<QByteArray> before = hashes(start);

    // The change run to its end gives the new version and the number of steps.
    const QString whole = base.filePath(QStringLiteral("whole"));
    QVERIFY(QDir().mkpath(whole));
    writeHome(whole);
    const Run full = runChild(whole, cascade, 0);
    QCOMPARE(full.exitCode, 0);
    QVERIFY(full.steps > 0);
    const QList<QByteArray> after = hashes(whole);
    QVERIFY(after != before);

    int oldStates = 0;
    int newStates = 0;
    for (int k = 1; k <= full.steps; ++k) {
        const QString folder = base.filePath(QStringLiteral("kill-%1").arg(k));
        QVERIFY(QDir().mkpath(folder));
        writeHome(folder);
        const Run r = runChild(folder, cascade, k);
        QVERIFY2(r.killed, qPrintable(QStringLiteral("step %1 was not killed").arg(k)));
        // The first reading of the folder completes or drops what the child left.
        cXMLHandler first;
        QVERIFY(first.LoadDocument(QDir(folder).filePath(kFiles[0])));
        const QList<QByteArray> now = hashes(folder);
        QList<int> which;
        for (int i = 0; i < kFiles.size(); ++i)
            which << (now[i] == before[i] ? 0 : now[i] == after[i] ? 1 : 2);
        const bool allOld = now == before;
        const bool allNew = now == after;
        QVERIFY2(allOld || allNew, qPrintable(QStringLiteral("step %1 left a mix: %2 %3 %4")
                                                  .arg(k)
                                                  .arg(which[0])
                                                  .arg(which[1])
                                                  .arg(which[2])));
        (allNew ? newStates : oldStates) += 1;
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), [] {
            QStringList sorted = kFiles;
            sorted.sort();
            return sorted;
        }());
    }
    qInfo("%s: %d kills, %d left all old, %d all new, 0 mixed", qPrintable(cascade), full.steps,
          oldStates, newStates);
}

QTEST_GUILESS_MAIN(tst_CascadeKills)
#include "tst_cascadekills.moc"
