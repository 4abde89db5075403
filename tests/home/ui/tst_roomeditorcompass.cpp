// The room editor's Compass button in the program as the location pane opens the editor: the
// real Room Directions view of the room as stored.

#include "RoomWindowSupport.h"
#include "compass/ui/frmRoomDirection.h"
#include "home/ui/frmRoom.h"
#include "main_window/LocationPane.h"
#include "platform/MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestRoomEditorCompass : public QObject
{
    Q_OBJECT
private slots:
    void compassOpensRoomDirections();
};

void TestRoomEditorCompass::compassOpensRoomDirections()
{
    CurrentHome home;
    QStringList seen;
    WhileShown<frmRoom> editor([&](frmRoom& w) {
        QVERIFY(w.cmdCompass->isEnabled());
        // The stored name is shown, not the one typed and not yet saved.
        w.txtDescription->setText(QStringLiteral("Not saved"));
        WhileShown<frmRoomDirection> compass([&](frmRoomDirection& c) {
            seen << c.windowTitle() + QLatin1Char('|') + c.vsTop->text() + QLatin1Char('=') +
                        QString::number(c.RoomID);
            QTest::mouseClick(c.cmdClose, Qt::LeftButton);
        });
        // Alt+C, the button's access key, to the widget with the keyboard.
        w.activateWindow();
        w.txtDescription->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        // The button clicks itself a moment after its key, as it shows itself pressed.
        QTRY_VERIFY(compass.ran());
        home.boxes.answer(platform::vbNo);
        w.cmdCancel->click();
    });
    // The way the location pane opens a room.
    QVERIFY(!locationDialogs().OpenRoom(1));
    QVERIFY(editor.ran());
    QCOMPARE(seen, QStringList{QStringLiteral("Room Directions|Kitchen=1")});
    QCOMPARE(home.boxes.count(), 1); // only the save question
}

QTEST_MAIN(TestRoomEditorCompass)
#include "tst_roomeditorcompass.moc"
