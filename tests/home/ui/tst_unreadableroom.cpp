// A room whose row holds a value that cannot be read (an edited file) opens in the real room
// editor after its one error box: the readable values shown, the unreadable ones empty, and a
// save repairs the row.

#include "RoomWindowSupport.h"
#include "home/cRoom.h"
#include "home/ui/frmRoom.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestUnreadableRoom : public QObject
{
    Q_OBJECT
private slots:
    void opensForRepair_data();
    void opensForRepair();
};

void TestUnreadableRoom::opensForRepair_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("attribute"); // the value repaired, read back from disk
    QTest::addColumn<QString>("repaired");

    QTest::newRow("entrance yes") << QByteArray(R"(HASENTRANCE="yes")")
                                  << QStringLiteral("13-Type mismatch")
                                  << QStringLiteral("HASENTRANCE") << QStringLiteral("True");
    QTest::newRow("direction abc")
        << QByteArray(R"(RELATIVEDIRECTION="abc")") << QStringLiteral("13-Type mismatch")
        << QStringLiteral("RELATIVEDIRECTION") << QString();
    QTest::newRow("length abc") << QByteArray(R"(LENGTH="abc")")
                                << QStringLiteral("13-Type mismatch") << QStringLiteral("LENGTH")
                                << QStringLiteral("132");
    QTest::newRow("length 1e30") << QByteArray(R"(LENGTH="1e30")") << QStringLiteral("6-Overflow")
                                 << QStringLiteral("LENGTH") << QStringLiteral("132");
}

void TestUnreadableRoom::opensForRepair()
{
    QFETCH(QByteArray, edit);
    QFETCH(QString, error);
    QFETCH(QString, attribute);
    QFETCH(QString, repaired);
    CurrentHome home(roomsWith(roomRow(1, "Den", edit)));
    home.boxes.answer(platform::vbOK);
    QString picked;
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // The one box, before the editor showed.
        const QList<ShownBox> shown = home.boxes.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().text, QStringLiteral("cRoom.Get Room\r\n") + error);
        // What could be read is shown.
        QCOMPARE(w.txtDescription->text(), QStringLiteral("Den"));
        QCOMPARE(w.txtWidthFt->text(), QStringLiteral("10"));
        QCOMPARE(w.cboRoomType->itemDataAt(w.cboRoomType->currentIndex()), 2);
        QCOMPARE(w.cboFloors->itemDataAt(w.cboFloors->currentIndex()), 1);
        QVERIFY(!w.chkEntrance->isChecked());
        // The unreadable value is empty, and the user puts it right.
        if (attribute == QLatin1String("LENGTH")) {
            QCOMPARE(w.txtLengthFt->text(), QString());
            QCOMPARE(w.txtLengthIn->text(), QString());
            QTest::keyClicks(w.txtLengthFt, QStringLiteral("11"));
        } else {
            QCOMPARE(w.txtLengthFt->text(), QStringLiteral("12"));
        }
        if (attribute == QLatin1String("RELATIVEDIRECTION")) {
            QCOMPARE(w.cboLocation->currentIndex(), -1);
            w.cboLocation->setListIndex(1);
            picked = QString::number(w.cboLocation->itemDataAt(1));
        } else {
            QCOMPARE(w.cboLocation->itemDataAt(w.cboLocation->currentIndex()), 3);
        }
        if (attribute == QLatin1String("HASENTRANCE"))
            QTest::mouseClick(w.chkEntrance, Qt::LeftButton);
        QVERIFY(w.cmdOK->isEnabled());
        w.cmdOK->click();
        QCOMPARE(home.boxes.count(), 0);
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(1));
    QVERIFY(step.ran());
    QCOMPARE(home.stored("1", attribute.toLatin1().constData()),
             repaired.isEmpty() ? picked : repaired);
    // The row reads whole again.
    cRoom again;
    again.LoadRooms();
    QVERIFY(again.GetRoom(1));
    QCOMPARE(again.DESCRIPTION, QStringLiteral("Den"));
    QCOMPARE(home.boxes.count(), 0);
}

QTEST_MAIN(TestUnreadableRoom)
#include "tst_unreadableroom.moc"
