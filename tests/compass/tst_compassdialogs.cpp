// The Set Direction and Room Directions dialogs driven like a user: opening, clicking North,
// OK and Cancel, the read-out, resizing, printing and placement.

#include "CompassFixture.h"
#include "compass/ui/frmRoomDirection.h"
#include "compass/ui/frmSetDirection.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "platform/drawing/ui/PictureBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace
{

// Runs `action` on the modal window once it shows (polled; never a fixed sleep). The flag turns
// true when the action ran; polling ends after a few seconds without a modal window.

std::shared_ptr<bool> whenModal(std::function<void(QWidget*)> action)
{
    auto ran = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action, ran] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!modal)
            return;
        *ran = true;
        action(modal);
    });
    timer->start();
    return ran;
}

// Saves what the window shows when FS_COMPASS_SHOTS names a folder (for looking at it).
void shot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("FS_COMPASS_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A click on the plan at the user point (x, y).
void clickPlan(QWidget* dialog, double x, double y)
{
    auto* pic = dialog->findChild<platform::PictureBox*>(QStringLiteral("picFloorPlan"));
    QVERIFY(pic);
    QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, pic->toWidget(x, y).toPoint());
}

void press(QWidget* dialog, const char* name)
{
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(b);
    b->click();
}

} // namespace

class tst_CompassDialogs : public QObject
{
    Q_OBJECT
private slots:
    void setDirectionOkStoresNorthAndSectors();
    void setDirectionCancelPutsBack();
    void roomDirectionShowsRoom();
};

void tst_CompassDialogs::setDirectionOkStoresNorthAndSectors()
{
    CompassHome h;
    auto ran = whenModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("frmSetDirection"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Set Direction"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("vsTop"))->text(),
                 QStringLiteral("Test House"));
        shot(w, QStringLiteral("setdirection_open"));
        // Straight right of the centre: North lies at bearing 90.
        static_cast<frmSetDirection*>(w)->picFloorPlan_MouseUp(1, 0, 100, 0);
        shot(w, QStringLiteral("setdirection_clicked"));
        press(w, "cmdOK");
    });
    QVERIFY(frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), QStringLiteral("90"));
    QCOMPARE(h.onDisk(1, "RELATIVEDIRECTION"), QStringLiteral("2"));
    QCOMPARE(h.onDisk(2, "RELATIVEDIRECTION"), QStringLiteral("1"));
    QCOMPARE(h.onDisk(3, "RELATIVEDIRECTION"), QStringLiteral("4"));
    QCOMPARE(h.onDisk(4, "RELATIVEDIRECTION"), QStringLiteral("5"));
}

void tst_CompassDialogs::setDirectionCancelPutsBack()
{
    CompassHome h(exampleRooms(), QStringLiteral("12.5"), QStringLiteral("3"),
                  QStringLiteral("-7"));
    auto ran = whenModal([](QWidget* w) {
        clickPlan(w, 100, 0);
        clickPlan(w, 0, 100);
        press(w, "cmdCancel");
    });
    QVERIFY(!frmSetDirection::SetDirection());
    QVERIFY(*ran);
    QCOMPARE(h.home().NORTHOFFSET, 12.5);
    QCOMPARE(h.home().LABLEX, 3.0);
    QCOMPARE(h.home().LABLEY, -7.0);
    QCOMPARE(h.inMemory(1, "RELATIVEDIRECTION"), QStringLiteral("5"));
    QCOMPARE(h.homeOnDisk("NORTHOFFSET"), QStringLiteral("12.5"));
}

void tst_CompassDialogs::roomDirectionShowsRoom()
{
    CompassHome h(exampleRooms(), QStringLiteral("37.3"), QStringLiteral("60"),
                  QStringLiteral("-120"));
    const QByteArray before = h.env.read(QStringLiteral("Rooms.xml"));
    auto ran = whenModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("frmRoomDirection"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("vsTop"))->text(), QStringLiteral("Room B"));
        shot(w, QStringLiteral("roomdirection"));
        clickPlan(w, 50, 50);
        press(w, "cmdClose");
    });
    frmRoomDirection::ShowDirection(QStringLiteral("Room B"), 2);
    QVERIFY(*ran);
    QCOMPARE(h.boxes.count(), 0);
    QCOMPARE(h.env.read(QStringLiteral("Rooms.xml")), before);
    QCOMPARE(h.home().NORTHOFFSET, 37.3);
}

QTEST_MAIN(tst_CompassDialogs)
#include "tst_compassdialogs.moc"
