// The panes at their limits, on a 1024x768 screen: long names shortened in the status bar and
// the caption bands instead of widening the windows, name fields that take no more than the
// record files hold, the floor count of a new home, and floor commands without a floor.

#include "MainWindowFixture.h"
#include "ModalWindow.h"
#include "OffscreenScreen.h"
#include "ToolTips.h"

#include "foundation/ModuleState.h"
#include "foundation/ui/ElidedLabel.h"
#include "home/ui/frmRoom.h"
#include "main_window/StatusInfo.h"
#include "platform/ItemDataControls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

namespace
{

// A name of `length` characters that holds an "&", as people's names of homes do.
QString longName(int length)
{
    // The fixed beginning has 18 characters, so longName(200) adds 182 letters, running from a to
    // z over and over. A length below 18 returns the beginning uncut.
    QString name = QStringLiteral("Maple & Oak House ");
    for (int i = 0; name.size() < length; ++i)
        name += QChar(u'a' + i % 26);
    return name;
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Pastes `text` into the box as the user does: the clipboard, then Ctrl+V in the box.
void paste(QLineEdit* box, const QString& text)
{
    box->setFocus();
    // Selecting everything first makes the paste replace the old text, so the length measured
    // afterwards is that of the pasted text alone.
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Waits until the window is really exposed, since sizes and focus read earlier may not be settled.
// Returns false when that does not happen in time, and the callers check it.
bool showOnScreen(frmView* v)
{
    v->show();
    v->activateWindow();
    return QTest::qWaitForWindowExposed(v);
}

} // namespace

class TestPaneLimits : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowFitsTheScreenWithALongHomeName()
    {
        // The width checks below mean something only on this screen size, so it is confirmed
        // first. It must match the numbers given to FS_TEST_MAIN_ON_SCREEN.
        QCOMPARE(screenArea().size(), QSize(1024, 768));
        const QString name = longName(200);
        MainWindowFixture f;
        f.writeHome(name);
        // The profile's name as long, on the pane the window opens with.
        f.env().write(
            QStringLiteral("Profiles.xml"),
            profilesXml({{1, name, QStringLiteral("3/15/1984"), 1984, QStringLiteral("F"), 8}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();
        QVERIFY(showOnScreen(v));
        QCOMPARE(f.status(QStringLiteral("Profile")), name);
        QVERIFY(v->frameGeometry().width() <= screenArea().width());
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        QCOMPARE(f.status(QStringLiteral("Location")), name);
        // Lets the layout react to the new texts before the frame is measured; otherwise the old
        // width could pass the check.
        QCoreApplication::processEvents();
        QVERIFY2(v->frameGeometry().width() <= screenArea().width(),
                 qPrintable(QString::number(v->frameGeometry().width())));
        // The frame fitting now is not enough: a larger minimum width would push the window beyond
        // the screen at the next layout.
        QVERIFY(v->minimumSizeHint().width() <= screenArea().width());
        QVERIFY(screenArea().contains(v->frameGeometry()));

        auto* panel = qobject_cast<ElidedLabel*>(
            f.find<StatusInfo>(QStringLiteral("sbInfo"))->panel(QStringLiteral("Location")));
        QVERIFY(panel);
        QVERIFY(panel->isElided());
        // U+2026 is the ellipsis that marks the cut. The beginning is compared with its single "&"
        // to show that the sign is neither swallowed as a shortcut mark nor doubled.
        QVERIFY(panel->shownText().endsWith(QChar(0x2026)));
        QVERIFY(panel->shownText().startsWith(QStringLiteral("Maple & Oak")));
        QCOMPARE(toolTipOf(panel), name);
        auto* title = f.find<QWidget>(QStringLiteral("vsTopLocation"))->findChild<ElidedLabel*>();
        QVERIFY(title && title->isElided());
        QCOMPARE(toolTipOf(title), name);
        // A short name shows whole, with no tool tip of its own.
        panel->setText(QStringLiteral("Elm"));
        QVERIFY(!panel->isElided());
        QCOMPARE(toolTipOf(panel), QString());
    }

    void roomEditorFitsTheScreenWithALongRoomName()
    {
        const QString name = longName(134);
        MainWindowFixture f;
        f.writeHome(QStringLiteral("Maple House"), name);
        frmView* v = f.start();
        QVERIFY(showOnScreen(v));
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        auto* rooms = f.find<platform::ItemDataListBox>(QStringLiteral("lstRooms"));
        QCOMPARE(rooms->count(), 1);
        rooms->setListIndex(0);
        // Filled in while the editor is on screen and compared after it has closed, when its
        // widgets may no longer be read.
        QRect frame;
        QString caption, shown, tip;
        int pasted = 0;
        WhileShown<frmRoom> editor([&](frmRoom& w) {
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            frame = w.frameGeometry();
            caption = w.vsTop->text();
            auto* band = qobject_cast<ElidedLabel*>(w.vsTop);
            QVERIFY(band);
            shown = band->shownText();
            tip = toolTipOf(band);
            paste(w.txtDescription, QString(200000, u'r'));
            pasted = int(w.txtDescription->text().size());
            // The paste has changed the room, so closing asks whether to save. No leaves the
            // stored room alone, and the answer must be waiting before the click.
            f.boxes().answer(platform::vbNo);
            w.cmdCancel->click();
        });
        f.trigger(QStringLiteral("mnuLocationsOpenRoom"));
        QVERIFY(editor.ran());
        QVERIFY2(frame.width() <= screenArea().width(), qPrintable(QString::number(frame.width())));
        QCOMPARE(caption, name);
        QVERIFY(shown.size() < name.size());
        QCOMPARE(tip, name);
        // Of 200000 pasted characters the field keeps 255.
        QCOMPARE(pasted, 255);
    }

    void nameFieldsTakeAtMost255Characters_data()
    {
        QTest::addColumn<bool>("location");
        QTest::addColumn<bool>("stored"); // a record on show (the picker) or a new one
        QTest::addColumn<QString>("box");
        QTest::newRow("new profile") << false << false << "txtProfileName";
        QTest::newRow("profile picker") << false << true << "cboProfileName";
        QTest::newRow("new home") << true << false << "txtLocation";
        QTest::newRow("home picker") << true << true << "cboLocation";
    }

    void nameFieldsTakeAtMost255Characters()
    {
        QFETCH(bool, location);
        QFETCH(bool, stored);
        QFETCH(QString, box);
        MainWindowFixture f;
        // Stored records make the panes open on the pickers. Without them the window starts with a
        // new profile and a new home, whose names go into plain text fields.
        if (stored) {
            f.writeHome();
            f.env().write(QStringLiteral("Profiles.xml"),
                          profilesXml({{1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"),
                                        1984, QStringLiteral("F"), 8}}));
            f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        }
        frmView* v = f.start();
        QVERIFY(showOnScreen(v));
        if (location)
            f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        QLineEdit* edit = f.find<QLineEdit>(box);
        // The pickers are combo boxes, so the search for a line edit of that name finds nothing,
        // and the edit inside the combo box is used.
        if (!edit)
            edit = f.find<QComboBox>(box)->lineEdit();
        QVERIFY(edit && edit->isVisible());
        paste(edit, QString(200000, u'n'));
        QCOMPARE(edit->text().size(), 255);
        // The text is cut without a message.
        QCOMPARE(f.boxes().count(), 0);
    }

    void floorNameTakesAtMost255Characters()
    {
        MainWindowFixture f;
        f.writeHome();
        f.start();
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        // The text for the prompt is handed over first, because the prompt opens inside the rename
        // command. It has 300 characters, of which the floor's name keeps 255.
        f.boxes().answerInput(QString(300, u'f'));
        f.trigger(QStringLiteral("mnuLocationsRenameFloor"));
        auto* floors = f.find<QComboBox>(QStringLiteral("cboFloors"));
        QCOMPARE(floors->count(), 1);
        QCOMPARE(floors->itemText(0), QString(255, u'f'));
    }

    // A second new home starts at one floor again, not at the count typed for the first.
    void newHomeStartsAtOneFloor()
    {
        MainWindowFixture f;
        f.start();
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        QCOMPARE(f.text(QStringLiteral("txtNumFloors")), QStringLiteral("1"));
        f.type(QStringLiteral("txtLocation"), QStringLiteral("Tower"));
        // Three floors are typed for the first home so that a count carried over to the second
        // would show, both in the field and in the floors created for it.
        f.type(QStringLiteral("txtNumFloors"), QStringLiteral("3"));
        f.click(QStringLiteral("cmdSaveLocation"));
        QCOMPARE(f.find<QComboBox>(QStringLiteral("cboFloors"))->count(), 3);
        f.click(QStringLiteral("cmdNewLocation"));
        QVERIFY(f.shown(QStringLiteral("txtNumFloors")));
        QCOMPARE(f.text(QStringLiteral("txtNumFloors")), QStringLiteral("1"));
        f.type(QStringLiteral("txtLocation"), QStringLiteral("Cabin"));
        f.click(QStringLiteral("cmdSaveLocation"));
        QCOMPARE(f.find<QComboBox>(QStringLiteral("cboFloors"))->count(), 1);
        QCOMPARE(f.boxes().count(), 0);
    }

    void floorCommandsWaitForAFloor()
    {
        MainWindowFixture f;
        f.writeHome();
        f.start();
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        QVERIFY(f.enabled(QStringLiteral("mnuLocationsRenameFloor")));
        QVERIFY(f.enabled(QStringLiteral("mnuLocationsDeleteFloor")));
        // Yes to the question about deleting. The home has this one floor, so the list is empty
        // afterwards.
        f.boxes().answer(platform::vbYes);
        f.trigger(QStringLiteral("mnuLocationsDeleteFloor"));
        QCOMPARE(f.find<QComboBox>(QStringLiteral("cboFloors"))->count(), 0);
        QVERIFY(!f.enabled(QStringLiteral("mnuLocationsRenameFloor")));
        QVERIFY(!f.enabled(QStringLiteral("mnuLocationsDeleteFloor")));
        // New Floor has to stay enabled without a floor, as it is the way back from the empty
        // list.
        QVERIFY(f.enabled(QStringLiteral("mnuLocationsNewFloor")));
        // A new floor brings them back.
        f.boxes().answer(platform::vbOK);
        f.trigger(QStringLiteral("mnuLocationsNewFloor"));
        QVERIFY(f.enabled(QStringLiteral("mnuLocationsRenameFloor")));
        QVERIFY(f.enabled(QStringLiteral("mnuLocationsDeleteFloor")));
        QVERIFY(f.boxes().allAnswered());
    }
};

// Runs the tests on a screen of this size. The widths checked above and the comparison at the
// start of the first test depend on it.
FS_TEST_MAIN_ON_SCREEN(TestPaneLimits, 1024, 768)
#include "tst_panelimits.moc"
