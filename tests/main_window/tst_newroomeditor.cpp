// The location pane's copy of Rooms.xml against the file: a room added through the real room
// editor, opened from the pane's Add Room, shows in the list as soon as the editor closes,
// whichever floor is picked and however the editor is left (Finish then Close, or Close and Yes
// to the save question); a room whose removal could not be saved stays listed, as it stays in
// the file.

#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include "home/ui/frmRoom.h"
#include "main_window/FloorPlanView.h"
#include "platform/ItemDataControls.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using platform::vbYes;
using namespace Qt::StringLiterals;

namespace
{

// Reads the file from FS_SOURCE_DATA_DIR and puts the rows right behind its opening data tag, so
// the schema and any rows already there stay as shipped. The match includes the line feed after
// the tag, and the file is opened without newline translation: in a file with other line ends
// nothing would be inserted and no error would show. A file that cannot be opened gives an empty
// array.
QByteArray shippedWith(const char* file, const QString& rows)
{
    QFile f(QStringLiteral(FS_SOURCE_DATA_DIR "/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(u"<rs:data>\n"_s, u"<rs:data>\n"_s + rows);
    return text.toUtf8();
}

// Only id, floor and name vary. Each box is 96 by 96 at TOP 0 and LEFT 0, which the drop test
// relies on when it presses at (10, 10). The name goes into the attribute unescaped, so it must
// hold no quote, "&" or "<".
QString roomRow(int id, int floor, const char* name)
{
    return QStringLiteral("  <z:row ROOMID=\"%1\" LOCATIONID=\"1\" FLOORID=\"%2\" ROOMTYPEID=\"2\" "
                          "FLOORTYPEID=\"1\" DESCRIPTION=\"%3\" TOP=\"0\" LEFT=\"0\" LENGTH=\"96\" "
                          "WIDTH=\"96\" RELATIVEDIRECTION=\"0\" HASENTRANCE=\"False\" "
                          "HASEXPOSEDBEAMS=\"False\" HASLOWCEILING=\"False\"/>\n")
        .arg(id)
        .arg(floor)
        .arg(QString::fromLatin1(name));
}

// Stores home 1 with a 600 by 600 plan, two floors and one room on each: Kitchen on floor 1, Bath
// on floor 2. With one room to a floor, the single list entry tells which floor is on show. The
// tests call it before start(), so that the window finds the home when it opens.
void writeHome(MainWindowFixture& f)
{
    f.env().write(u"Locations.xml"_s,
                  shippedWith("Locations.xml",
                              u"  <z:row LOCATIONID=\"1\" DESCRIPTION=\"Maple House\" "
                              "PLANLENGTH=\"600\" PLANWIDTH=\"600\" NORTHOFFSET=\"0\" "
                              "LABLEX=\"0\" LABLEY=\"0\"/>\n"_s));
    f.env().write(u"Floors.xml"_s,
                  shippedWith("Floors.xml",
                              u"  <z:row FLOORID=\"1\" LOCATIONID=\"1\" DESCRIPTION=\"First "
                              "Floor\"/>\n  <z:row FLOORID=\"2\" LOCATIONID=\"1\" "
                              "DESCRIPTION=\"Second Floor\"/>\n"_s));
    f.env().write(u"Rooms.xml"_s,
                  shippedWith("Rooms.xml", roomRow(1, 1, "Kitchen") + roomRow(2, 2, "Bath")));
}

// Gives the list's texts in row order. A list that is not found gives an empty result too, so a
// check for emptiness does not prove that the list exists.
QStringList entries(MainWindowFixture& f)
{
    QStringList out;
    auto* l = f.find<platform::ItemDataListBox>(u"lstRooms"_s);
    for (int i = 0; l && i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// `button` is the button that changed and `buttons` those held after the event: a press passes
// left and left, a move none and left, a release left and none. sendEvent delivers at once, so the
// widget has handled the event when this returns.
void send(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// No file may grow while it lives: every save fails as on a full disk.
class NoFileGrows
{
public:
    NoFileGrows()
    {
        // By default SIGXFSZ ends the process when a write passes the size limit. With the signal
        // ignored, the write fails with an error instead, and the program gets to report it.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit none = m_old;
        // Only the soft limit goes to 0. The hard limit stays as it was, because a process without
        // privileges could not raise that again in the destructor.
        none.rlim_cur = 0;
        m_ok = setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    // The limit holds for the whole process, so the tests keep the object in a block of its own
    // and check the files and boxes after the block has ended.
    ~NoFileGrows() { setrlimit(RLIMIT_FSIZE, &m_old); }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    bool m_ok = false;
};

} // namespace

class TestNewRoomEditor : public QObject
{
    Q_OBJECT
private slots:
    void newRoomShowsAtOnce_data();
    void newRoomShowsAtOnce();
    void unsavedRemovalKeepsTheRoom();
    void unsavedDropIsUndoneAtTheNextPick();
    void roomsFileReadAgainOnceWhole();
    void newRoomWithoutRoomsFile();
};

void TestNewRoomEditor::newRoomShowsAtOnce_data()
{
    // `floor` is a position in cboFloors, not a FLOORID: 0 is First Floor with Kitchen, 1 is
    // Second Floor with Bath. The new room is expected behind the stored one in each row.
    QTest::addColumn<int>("floor");
    QTest::addColumn<bool>("closeAndYes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first floor, Finish, Close")
        << 0 << false << QStringList{u"Kitchen"_s, u"Pantry"_s};
    QTest::newRow("second floor, Finish, Close")
        << 1 << false << QStringList{u"Bath"_s, u"Pantry"_s};
    QTest::newRow("first floor, Close, Yes") << 0 << true << QStringList{u"Kitchen"_s, u"Pantry"_s};
    QTest::newRow("second floor, Close, Yes") << 1 << true << QStringList{u"Bath"_s, u"Pantry"_s};
}

void TestNewRoomEditor::newRoomShowsAtOnce()
{
    QFETCH(int, floor);
    QFETCH(bool, closeAndYes);
    QFETCH(QStringList, expected);
    MainWindowFixture f;
    writeHome(f);
    f.setSetting(u"LastLocation"_s, u"1"_s);
    frmView* v = f.start();
    v->show();
    f.trigger(u"tlbNavigation_LOCATION"_s);
    auto* floors = f.find<platform::ItemDataComboBox>(u"cboFloors"_s);
    QVERIFY(floors);
    floors->setListIndex(floor);
    // One room before the editor opens, so a second entry afterwards can only come from the
    // editor.
    QCOMPARE(entries(f).size(), 1);

    // Set up before the click on cmdRoom, since the editor is handled while that click is still
    // running: runs() is compared straight after it.
    WhileShown<frmRoom> editor([&](frmRoom& w) {
        QTest::keyClicks(w.txtDescription, u"Pantry"_s);
        if (closeAndYes) {
            // The answer has to be waiting before cmdCancel is clicked, because the save question
            // comes up inside that click. After Finish the room is already saved and the same
            // click asks nothing.
            f.boxes().answer(vbYes);
        } else {
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        }
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
    f.click(u"cmdRoom"_s);
    QCOMPARE(editor.runs(), 1);
    QCOMPARE(entries(f), expected);
    auto* list = f.find<platform::ItemDataListBox>(u"lstRooms"_s);
    // The new room is also the selected one: with two entries expected, the current row must be 1.
    QCOMPARE(list->currentRow(), expected.size() - 1);
}

void TestNewRoomEditor::unsavedRemovalKeepsTheRoom()
{
    MainWindowFixture f;
    writeHome(f);
    f.setSetting(u"LastLocation"_s, u"1"_s);
    f.start();
    f.trigger(u"tlbNavigation_LOCATION"_s);
    auto* floors = f.find<platform::ItemDataComboBox>(u"cboFloors"_s);
    auto* list = f.find<platform::ItemDataListBox>(u"lstRooms"_s);
    QCOMPARE(entries(f), QStringList{u"Kitchen"_s});
    list->setListIndex(0);
    // The bytes of the file, not its parsed rows, are compared later, so even a half-written or
    // merely reformatted file would be noticed.
    const QByteArray before = f.env().read(u"Rooms.xml"_s);
    {
        const NoFileGrows full;
        QVERIFY(full.ok());
        f.boxes().answer(platform::vbOK);
        f.click(u"cmdDelRoom"_s);
    }
    // A single box, the one about the failed save, shows that the removal asked no question of its
    // own first.
    QCOMPARE(f.boxes().count(), 1);
    QCOMPARE(f.boxes().last().title, u"cXMLHandler.Save Document"_s);
    QCOMPARE(f.env().read(u"Rooms.xml"_s), before);
    QCOMPARE(entries(f), QStringList{u"Kitchen"_s});
    // Going to the other floor and back fills the list anew, which shows that the room is also
    // still in the data behind the list and not just left over on screen.
    floors->setListIndex(1);
    floors->setListIndex(0);
    QCOMPARE(entries(f), QStringList{u"Kitchen"_s});
}

// A box dropped where its place could not be saved goes back to the stored place when the floor
// is picked again.
void TestNewRoomEditor::unsavedDropIsUndoneAtTheNextPick()
{
    MainWindowFixture f;
    writeHome(f);
    f.setSetting(u"LastLocation"_s, u"1"_s);
    f.start();
    f.trigger(u"tlbNavigation_LOCATION"_s);
    auto* p = f.find<FloorPlanView>(u"picFloorPlan"_s);
    // The frame takes frameWidth() on both sides, so adding it twice leaves a viewport of exactly
    // 600 by 600. That equals the plan's size and gives scale 1.0, where one mouse pixel is one
    // plan unit.
    const int frame = 2 * p->frameWidth();
    p->setFixedSize(600 + frame, 600 + frame);
    f.view()->resize(1400, 900);
    QApplication::processEvents();
    QCOMPARE(p->scale(), 1.0);
    const QByteArray before = f.env().read(u"Rooms.xml"_s);
    {
        const NoFileGrows full;
        QVERIFY(full.ok());
        f.boxes().answer(platform::vbOK);
        QWidget* v = p->viewport();
        send(v, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        // The press at (10, 10) lands in the Kitchen box. The moves go through (60, 35), (110, 60)
        // and (160, 85) to (210, 110), where the button is released: a drag by 200 across and 100
        // down.
        for (int step = 1; step <= 4; ++step)
            send(v, QEvent::MouseMove, QPoint(10 + 50 * step, 10 + 25 * step), Qt::NoButton,
                 Qt::LeftButton);
        send(v, QEvent::MouseButtonRelease, QPoint(210, 110), Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(f.boxes().count(), 1);
    QCOMPARE(f.env().read(u"Rooms.xml"_s), before);
    auto* floors = f.find<platform::ItemDataComboBox>(u"cboFloors"_s);
    floors->setListIndex(1);
    floors->setListIndex(0);
    // Had the pane kept the dropped place in memory, the box would still be away from the corner
    // after the two picks.
    QCOMPARE(p->model().room(0).rect().topLeft(), QPointF(0, 0));
}

// A Rooms.xml that could not be read at start is read again at the next floor pick.
void TestNewRoomEditor::roomsFileReadAgainOnceWhole()
{
    MainWindowFixture f;
    writeHome(f);
    // The good content is kept to be put back later. The file is broken before start(), so the
    // window never sees it whole at first.
    const QByteArray whole = f.env().read(u"Rooms.xml"_s);
    f.env().write(u"Rooms.xml"_s, "<xml><broken");
    f.setSetting(u"LastLocation"_s, u"1"_s);
    f.boxes().answer(platform::vbOK);
    f.start();
    f.trigger(u"tlbNavigation_LOCATION"_s);
    QCOMPARE(f.boxes().count(), 1);
    QVERIFY(f.boxes().last().text.contains(u"Rooms.xml"_s));
    QVERIFY(entries(f).isEmpty());
    f.env().write(u"Rooms.xml"_s, whole);
    auto* floors = f.find<platform::ItemDataComboBox>(u"cboFloors"_s);
    floors->setListIndex(1);
    QCOMPARE(entries(f), QStringList{u"Bath"_s});
    floors->setListIndex(0);
    QCOMPARE(entries(f), QStringList{u"Kitchen"_s});
    // Still the one box from the start: reading the repaired file raised no other.
    QCOMPARE(f.boxes().count(), 1);
}

// With Rooms.xml gone, the home starts without rooms; the first room made in the editor makes
// the file again and shows at once.
void TestNewRoomEditor::newRoomWithoutRoomsFile()
{
    MainWindowFixture f;
    writeHome(f);
    QFile::remove(f.env().file(u"Rooms.xml"_s));
    f.setSetting(u"LastLocation"_s, u"1"_s);
    f.boxes().answer(platform::vbOK);
    f.start();
    f.trigger(u"tlbNavigation_LOCATION"_s);
    QCOMPARE(f.boxes().count(), 1);
    // An information box with OK only, so a missing file is reported as a notice and not as an
    // error.
    QCOMPARE(f.boxes().last().style, platform::vbInformation + platform::vbOKOnly);
    QVERIFY(entries(f).isEmpty());
    WhileShown<frmRoom> editor([&](frmRoom& w) {
        QTest::keyClicks(w.txtDescription, u"Pantry"_s);
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
    f.click(u"cmdRoom"_s);
    QCOMPARE(editor.runs(), 1);
    QCOMPARE(entries(f), QStringList{u"Pantry"_s});
    QVERIFY(QFile::exists(f.env().file(u"Rooms.xml"_s)));
    // The count has not moved since the start, so neither the editor's save nor the list's refresh
    // complained about the file that was not there.
    QCOMPARE(f.boxes().count(), 1);
}

QTEST_MAIN(TestNewRoomEditor)
#include "tst_newroomeditor.moc"
