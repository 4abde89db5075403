// The room editor driven through NewRoom and OpenRoom: controls, lists, sizes in feet and
// inches, the modes and the save question, each refusal, printing and saving as HTML.

#include "OffscreenScreen.h"
#include "RoomWindowSupport.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "home/cLocation.h"
#include "home/cRoom.h"
#include "home/ui/frmRoom.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

namespace
{

// Title of the boxes about sizes, floors and a missing room. The refusal of a new room without a
// description is titled "OK" instead.
const QString kInfoTitle = QStringLiteral("Room");

// The texts of the boxes shown so far ("title: text"), which are then forgotten.
QStringList takeBoxes(ScriptedBoxes& boxes)
{
    // take() clears the record as well, so a later count() covers just the boxes shown since.
    QStringList out;
    for (const ShownBox& b : boxes.take())
        out << b.title + QStringLiteral(": ") + b.text;
    return out;
}

// Fills the size boxes through setText, which raises textChanged but not textEdited, unlike the
// keys sent by typeInto. Without the last two arguments the width is 12 ft with the inches left
// blank.
void typeSize(frmRoom& w, const QString& lengthFt, const QString& lengthIn,
              const QString& widthFt = QStringLiteral("12"), const QString& widthIn = QString())
{
    w.txtLengthFt->setText(lengthFt);
    w.txtLengthIn->setText(lengthIn);
    w.txtWidthFt->setText(widthFt);
    w.txtWidthIn->setText(widthIn);
}

// Replaces the box's text as a person does: the focus to it, Ctrl+A, then the keys of the text
// (or Delete for an empty one).
void typeInto(QLineEdit* box, const QString& text)
{
    // The first key replaces the selected old text. An empty text sends no key of its own, which
    // is why Delete is needed for it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // The char form of keyClick is used for ASCII alone. Other characters, such as the narrow
        // no-break space in French thousands, go as key events that carry the character as their
        // text.
        if (c.unicode() < 128) {
            QTest::keyClick(box, c.toLatin1());
        } else { // a key of a keyboard that writes that character
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Fails if the box dropped a character, for example through a validator or a length limit. It
    // returns from this helper and not from the calling test, which goes on.
    QCOMPARE(box->text(), text);
}

QStringList entries(const platform::ItemDataComboBox& c)
{
    // One "text=id" for each entry in list order, so a single compare checks names, ids and
    // sequence.
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i) + QLatin1Char('=') + QString::number(c.itemDataAt(i));
    return out;
}

} // namespace

// NewRoom takes a home id and a floor id, OpenRoom a room id, and both wait in a modal window that
// the WhileShown step has to close. They return true if anything was saved while the window was
// open, even when later edits were thrown away, and false otherwise. The steps read results
// through home.stored(), so a save that changed just the window would fail. Box answers are queued
// in the order in which the boxes come.
class TestRoomEditor : public QObject
{
    Q_OBJECT
private slots:
    // This and cleanup() run around each test and each data row, so an override cursor left behind
    // is caught where it was left.
    void init() { QCOMPARE(QGuiApplication::overrideCursor(), nullptr); }
    void cleanup() { QCOMPARE(QGuiApplication::overrideCursor(), nullptr); }

    void newRoomShowsTheEmptyForm();
    void newRoomSavedThenEdited();
    void sizesAreReadAndShown_data();
    void sizesAreReadAndShown();
    void openingRoundsHalvesToEven();
    void badSizesAreRefused_data();
    void badSizesAreRefused();
    void newRoomNeedsADescription();
    void closeYesWithARefusedSaveStaysOpen();
    void noFloorSelected();
    void roomOfAnotherHomeKeepsItsFloor();
    void failedInsertStaysAnInsert();
    void missingRoomOpensNothing();
    void unknownIdsOpenUnselected();
    void unreadableTypeListKeepsTheStoredIds_data();
    void unreadableTypeListKeepsTheStoredIds();
    void unreadableRoomsFileRefusesTheSaveWithABox();
    void closeQuestion_data();
    void closeQuestion();
    void closeBoxAsksToo();
    void emptiedDescriptionStoresUnknown();
    void ampersandShownLiterally();
    void print_data();
    void print();
    void saveAsHtml();
    void saveAsHtmlCancelled();
    void saveAsHtmlUnwritableToldOnce();
    void placementIsKept();
    void storedSizeThatCannotBeSavedIsKept_data();
    void storedSizeThatCannotBeSavedIsKept();
    void typedSizesInTheUsersFormat_data();
    void typedSizesInTheUsersFormat();
    void withoutACurrentHome();
    void compassShowsTheStoredRoom();
};

void TestRoomEditor::newRoomShowsTheEmptyForm()
{
    CurrentHome home;
    home.boxes.answer(vbNo); // the save question of a new room
    bool shown = false;
    WhileShown<frmRoom> step([&](frmRoom& w) {
        shown = true;
        QCOMPARE(w.objectName(), QStringLiteral("frmRoom"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Room"));
        QCOMPARE(w.cmdOK->text(), QStringLiteral("Finish"));
        QVERIFY(!w.cmdOK->isEnabled());
        QCOMPARE(w.RoomEditMode(), QStringLiteral("INSERT"));
        // A new room counts as changed from the start, so Close asks even when nothing was typed.
        // The Finish button is separate: it stays off until a first edit.
        QVERIFY(w.IsChanged());
        QVERIFY(!w.IsSaved());
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("C&lose"));
        QCOMPARE(w.cmdPrint->text(), QStringLiteral("&Print"));
        QCOMPARE(w.cmdCompass->text(), QStringLiteral("&Compass"));
        QCOMPARE(w.lblRoomType->text(), QStringLiteral("What kind of room is this?:"));
        QCOMPARE(w.lblCheckAll->text(), QStringLiteral("Check All That Apply:"));
        QCOMPARE(w.chkExposedBeams->text(), QStringLiteral("Has Exposed Beams"));
        QCOMPARE(w.txtWidthIn->toolTip(),
                 QStringLiteral("Enter the Width of the room in Feet and Inches"));
        QCOMPARE(w.cboLocation->toolTip(),
                 QStringLiteral("Select the approximate direction the room lies from the "
                                "center of your home"));
        // Controls are looked up by object name, so a renamed one fails here and the message names
        // it.
        for (const char* name :
             {"vsTop", "txtDescription", "cboRoomType", "cboFloors", "cboLocation", "cboFlooring",
              "txtLengthFt", "lblLengthFt", "txtLengthIn", "lblLengthIn", "txtWidthFt",
              "txtWidthIn", "chkEntrance", "chkLowCeiling", "vpPrint"})
            QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
        const QList<QAction*> menu = w.mnuFile->actions();
        QCOMPARE(menu.size(), 5);
        QCOMPARE(menu.at(0)->text(), QStringLiteral("&Save"));
        QCOMPARE(menu.at(2)->objectName(), QStringLiteral("mnuFileSaveAs"));
        QCOMPARE(menu.at(2)->text(), QStringLiteral("Save as HTML"));
        QVERIFY(menu.at(3)->isSeparator());
        QCOMPARE(menu.at(4)->text(), QStringLiteral("&Close"));

        // The lists in file order with their ids; only the floors of the current home.
        QCOMPARE(entries(*w.cboFloors), strings({"First Floor=1", "Second Floor=2"}));
        QCOMPARE(w.cboRoomType->count(), 13);
        QCOMPARE(entries(*w.cboRoomType).first(), QStringLiteral("Master Bedroom=1"));
        QCOMPARE(entries(*w.cboFlooring), strings({"Carpet=1", "Wood=2", "Stone=3", "Tile=4"}));
        QCOMPARE(w.cboLocation->count(), 9);
        // Center has id 5 and stands fifth of the nine. It is also the direction stored for a new
        // room when none is picked.
        QCOMPARE(entries(*w.cboLocation).at(4), QStringLiteral("Center=5"));

        // Empty, with the floor asked for; the preview holds an empty document.
        QCOMPARE(w.cboFloors->currentIndex(), 1);
        // Index -1 means that nothing is chosen. Saving does not insist on a choice: a new room
        // then gets room type 1 and flooring 1.
        for (platform::ItemDataComboBox* c : {w.cboRoomType, w.cboLocation, w.cboFlooring})
            QCOMPARE(c->currentIndex(), -1);
        QVERIFY(w.txtDescription->text().isEmpty());
        QVERIFY(w.txtLengthFt->text().isEmpty());
        QVERIFY(!w.chkEntrance->isChecked());
        // A document without content still counts as one page.
        QCOMPARE(w.vpPrint->vp().PageCount(), 1);
        QCOMPARE(w.vpPrint->vp().ZoomMode(), 1); // the page at the pane's width
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        w.cmdCancel->click();
    });
    // False, because the answer No gave the room up.
    QVERIFY(!frmRoom::NewRoom(1, 2));
    QVERIFY(shown);
    QCOMPARE(
        takeBoxes(home.boxes),
        QStringList{QStringLiteral("Close: Would you like to save your changes before closing?")});
    // The fixture holds 8 rooms; a ninth would mean that the discarded room was written.
    QCOMPARE(home.roomCount(), 8);
}

void TestRoomEditor::newRoomSavedThenEdited()
{
    CurrentHome home;
    WhileShown<frmRoom> step([&](frmRoom& w) {
        w.txtDescription->setText(QStringLiteral("Study"));
        QVERIFY(w.cmdOK->isEnabled());
        // Selects the entry whose id is 7, not the one at position 7; the id is passed as text.
        FindInData(*w.cboRoomType, QStringLiteral("7"), 0, -1);
        FindInData(*w.cboLocation, QStringLiteral("9"), 0, -1);
        w.chkLowCeiling->setChecked(true);
        // 10 ft 14 in make 134 in and 9 ft 6 in make 114 in, the values expected in the file
        // below.
        typeSize(w, QStringLiteral("10"), QStringLiteral("14"), QStringLiteral("9"),
                 QStringLiteral("6"));
        w.cmdOK->click();
        QCOMPARE(home.boxes.count(), 0);
        QCOMPARE(home.roomCount(), 9);
        // The fixture has 8 rooms, and the new one is stored under id 9. It is read from disk
        // while the window is still open, so Finish itself must have written it.
        QCOMPARE(home.stored("9", "DESCRIPTION"), QStringLiteral("Study"));
        QCOMPARE(home.stored("9", "FLOORID"), QStringLiteral("2"));
        QCOMPARE(home.stored("9", "LOCATIONID"), QStringLiteral("1"));
        QCOMPARE(home.stored("9", "ROOMTYPEID"), QStringLiteral("7"));
        QCOMPARE(home.stored("9", "RELATIVEDIRECTION"), QStringLiteral("9"));
        // No flooring was picked, so the first one, 1, is stored.
        QCOMPARE(home.stored("9", "FLOORTYPEID"), QStringLiteral("1"));
        QCOMPARE(home.stored("9", "LENGTH"), QStringLiteral("134"));
        QCOMPARE(home.stored("9", "WIDTH"), QStringLiteral("114"));
        QCOMPARE(home.stored("9", "HASLOWCEILING"), QStringLiteral("True"));
        QCOMPARE(home.stored("9", "HASENTRANCE"), QStringLiteral("False"));
        // Saved: the mode and caption change, the screen shows what was stored.
        QCOMPARE(w.RoomEditMode(), QStringLiteral("UPDATE"));
        QCOMPARE(w.cmdOK->text(), QStringLiteral("&Save"));
        QVERIFY(!w.cmdOK->isEnabled());
        QVERIFY(!w.IsChanged());
        // 134 = 11 x 12 + 2: the boxes are filled again from the stored inches, and the surplus
        // foot moves to the Feet box.
        QCOMPARE(w.txtLengthFt->text(), QStringLiteral("11"));
        QCOMPARE(w.txtLengthIn->text(), QStringLiteral("2"));
        QCOMPARE(w.vsTop->text(), QStringLiteral("Study"));
        QCOMPARE(w.oRoom->RoomID, 9);
        // The home's own copy knows the room at once.
        QVERIFY(CurrentLocation->oXMLRooms->Find(QStringLiteral("ROOMID"), 9));

        // A second save rewrites the same row.
        w.txtDescription->setText(QStringLiteral("Library"));
        QVERIFY(w.IsChanged());
        w.mnuFileSave->trigger();
        // Still 9: had the mode stayed INSERT, this save would have added a tenth row.
        QCOMPARE(home.roomCount(), 9);
        QCOMPARE(home.stored("9", "DESCRIPTION"), QStringLiteral("Library"));
        // The home's copy in memory has the new name although no LoadRooms was called in between.
        QCOMPARE(CurrentLocation->oXMLRooms->GetAttribute(QStringLiteral("DESCRIPTION")),
                 QStringLiteral("Library"));
        w.cmdCancel->click(); // nothing to ask
    });
    QVERIFY(frmRoom::NewRoom(1, 2));
    QCOMPARE(home.boxes.count(), 0);
}

// The stored value is feet x 12 + inches with any fraction kept. The boxes then show that total
// rounded to whole inches, a half going to the even number, and split into feet and inches.
void TestRoomEditor::sizesAreReadAndShown_data()
{
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownFeet");
    QTest::addColumn<QString>("shownInches");
    QTest::newRow("inches beyond a foot") << "10"
                                          << "14"
                                          << "134"
                                          << "11"
                                          << "2";
    // A total of 0 is replaced by 120 in, so a size left blank becomes 10 ft.
    QTest::newRow("empty") << ""
                           << ""
                           << "120"
                           << "10"
                           << "0";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "120"
                          << "10"
                          << "0";
    // Inches are enough by themselves: the blank feet count as 0, and 30 = 2 x 12 + 6.
    QTest::newRow("feet under a foot") << ""
                                       << "30"
                                       << "30"
                                       << "2"
                                       << "6";
    // 10.5 x 12 = 126, which is shown as 10 ft 6 in.
    QTest::newRow("fraction of a foot") << "10.5"
                                        << ""
                                        << "126"
                                        << "10"
                                        << "6";
    // 124.5 rounds to the even 124 = 10 x 12 + 4 on screen, while the file keeps 124.5.
    QTest::newRow("half inch down to even") << ""
                                            << "124.5"
                                            << "124.5"
                                            << "10"
                                            << "4";
    // 125.5 rounds to the even 126 = 10 x 12 + 6, again on screen alone.
    QTest::newRow("half inch up to even") << ""
                                          << "125.5"
                                          << "125.5"
                                          << "10"
                                          << "6";
    // Blanks beside the digits are ignored: 8 x 12 + 3 = 99.
    QTest::newRow("blanks around") << " 8 "
                                   << " 3"
                                   << "99"
                                   << "8"
                                   << "3";
}

void TestRoomEditor::sizesAreReadAndShown()
{
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    QFETCH(QString, stored);
    QFETCH(QString, shownFeet);
    QFETCH(QString, shownInches);
    // The row starts with LENGTH 144, a value that none of the data rows expects, so a save that
    // ignored the typed size would be noticed.
    CurrentHome home(roomsWith(roomRow(1, "Den")));
    WhileShown<frmRoom> step([&](frmRoom& w) {
        w.txtLengthFt->setText(feet);
        w.txtLengthIn->setText(inches);
        w.cmdOK->click();
        QCOMPARE(home.boxes.count(), 0);
        QCOMPARE(home.stored("1", "LENGTH"), stored);
        QCOMPARE(w.txtLengthFt->text(), shownFeet);
        QCOMPARE(w.txtLengthIn->text(), shownInches);
        QCOMPARE(home.stored("1", "WIDTH"), QStringLiteral("120")); // untouched: 10 ft 0 in
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(1));
}

void TestRoomEditor::openingRoundsHalvesToEven()
{
    // 125.5 goes up and 126.5 goes down, both to the even 126, so both sizes show 10 ft 6 in.
    // Rounding halves up would give 127 for the width.
    CurrentHome home(roomsWith(roomRow(1, "Den", R"(LENGTH="125.5" WIDTH="126.5")")));
    WhileShown<frmRoom> step([&](frmRoom& w) {
        QCOMPARE(w.txtLengthFt->text(), QStringLiteral("10"));
        QCOMPARE(w.txtLengthIn->text(), QStringLiteral("6"));
        QCOMPARE(w.txtWidthFt->text(), QStringLiteral("10"));
        QCOMPARE(w.txtWidthIn->text(), QStringLiteral("6"));
        // Filling the boxes with rounded values must not count as an edit.
        QVERIFY(!w.IsChanged());
        w.chkEntrance->setChecked(true);
        w.cmdOK->click();
        // A save for another reason stores what the boxes show, so the half inches are gone from
        // the file. A half inch that the user typed is kept, as sizesAreReadAndShown checks.
        QCOMPARE(home.stored("1", "LENGTH"), QStringLiteral("126"));
        QCOMPARE(home.stored("1", "WIDTH"), QStringLiteral("126"));
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(1));
}

void TestRoomEditor::badSizesAreRefused_data()
{
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    // This fits a double but not a float, whose largest value is about 3.4e38.
    QTest::newRow("beyond single precision") << "1e40"
                                             << "";
    // Too large even for a double, which ends at about 1.8e308.
    QTest::newRow("beyond a double") << ""
                                     << "1e400";
    // This and the next two rows hold words that many number parsers accept; here they must be
    // refused like other text.
    QTest::newRow("infinite") << "inf"
                              << "";
    QTest::newRow("negative infinite") << ""
                                       << "-Infinity";
    QTest::newRow("not a number") << "NaN"
                                  << "3";
    QTest::newRow("negative feet") << "-1"
                                   << "";
    QTest::newRow("negative inches") << "10"
                                     << "-5";
    // 1400000 x 12 = 16800000 in: a proper number, but longer than a room may be.
    QTest::newRow("too long a room") << "1400000"
                                     << "";
    // Good inches do not rescue the entry: the text in the Feet box is refused and not read as 0.
    QTest::newRow("feet not a number") << "abc"
                                       << "30";
    // In English the comma groups thousands, and "12,5" is not a valid group, so it may be read
    // neither as 12.5 nor as 125.
    QTest::newRow("comma as the mark in English") << "12,5"
                                                  << "";
}

void TestRoomEditor::badSizesAreRefused()
{
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    CurrentHome home(roomsWith(roomRow(1, "Den")));
    // Kept for a byte by byte compare: a refused save must not even rewrite the same rooms.
    const QByteArray before = home.env.read(QStringLiteral("Rooms.xml"));
    // OK is for the refusal, and the No after it for the save question on Close.
    home.boxes.answer(vbOK);
    home.boxes.answer(vbNo);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // A good edit beside the bad size: the save is refused as a whole, so this must not reach
        // the room or the file either.
        w.txtDescription->setText(QStringLiteral("Changed"));
        w.txtWidthFt->setText(feet);
        w.txtWidthIn->setText(inches);
        w.cmdOK->click();
        const ShownBox box = home.boxes.last();
        QCOMPARE(box.title, kInfoTitle);
        QCOMPARE(box.style, int(platform::vbInformation));
        QVERIFY(box.text.contains(QStringLiteral("Width")));
        QCOMPARE(w.oRoom->DESCRIPTION, QStringLiteral("Den")); // the room did not change
        QCOMPARE(w.txtWidthFt->text(), feet);                  // the entry stays to be mended
        QVERIFY(w.IsChanged());
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(1));
    QCOMPARE(home.env.read(QStringLiteral("Rooms.xml")), before);
    QVERIFY(home.boxes.allAnswered());
}

void TestRoomEditor::newRoomNeedsADescription()
{
    CurrentHome home;
    home.boxes.answer(vbOK);
    home.boxes.answer(vbNo);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // An edit that switches Finish on while the description is still empty, so that the click
        // below gets as far as the refusal.
        w.chkEntrance->setChecked(true);
        w.cmdOK->click();
        const ShownBox box = home.boxes.last();
        QCOMPARE(box.title, QStringLiteral("OK"));
        QCOMPARE(box.style, int(platform::vbInformation));
        QCOMPARE(box.text, QStringLiteral("Before you can save your Room, you must enter a "
                                          "Description for it."));
        // Caption and mode stay those of a new room, so a further attempt would still insert.
        QCOMPARE(w.cmdOK->text(), QStringLiteral("Finish"));
        QCOMPARE(w.RoomEditMode(), QStringLiteral("INSERT"));
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::NewRoom(1, 1));
    QCOMPARE(home.roomCount(), 8);
}

void TestRoomEditor::closeYesWithARefusedSaveStaysOpen()
{
    CurrentHome home;
    home.boxes.answer(vbYes); // save before closing?
    home.boxes.answer(vbOK);  // no description
    home.boxes.answer(vbNo);  // the second Close
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // Close asks, gets Yes and tries to save. The save is refused, so the window has to stay
        // open or the entries would be lost.
        w.cmdCancel->click();
        QVERIFY(w.isVisible());
        QCOMPARE(takeBoxes(home.boxes),
                 strings({"Close: Would you like to save your changes before closing?",
                          "OK: Before you can save your Room, you must enter a Description "
                          "for it."}));
        w.mnuFileClose->trigger();
        QCOMPARE(home.boxes.count(), 1); // asked once more, then closed without a second box
    });
    QVERIFY(!frmRoom::NewRoom(1, 1));
    QCOMPARE(home.boxes.count(), 1);
    QCOMPARE(home.roomCount(), 8);
}

void TestRoomEditor::noFloorSelected()
{
    // Room 7 stands on floor 99, which is none of the home's floors; a new room may be asked
    // for on such a floor too.
    CurrentHome home;
    const QByteArray before = home.env.read(QStringLiteral("Rooms.xml"));
    home.boxes.answer(vbOK);
    home.boxes.answer(vbNo);
    WhileShown<frmRoom> open([&](frmRoom& w) {
        // Floor 99 has no entry in the list, so nothing is selected; falling back to the first
        // floor would move the room unasked.
        QCOMPARE(w.cboFloors->currentIndex(), -1);
        w.txtDescription->setText(QStringLiteral("Loft"));
        w.cmdOK->click();
        QCOMPARE(home.boxes.last().title, kInfoTitle);
        QVERIFY(home.boxes.last().text.contains(QStringLiteral("floor")));
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(7));
    QCOMPARE(home.env.read(QStringLiteral("Rooms.xml")), before);

    // One answer is enough here: the window ends with a successful save, after which Close has
    // nothing to ask.
    home.boxes.answer(vbOK);
    WhileShown<frmRoom> add([&](frmRoom& w) {
        QCOMPARE(w.cboFloors->currentIndex(), -1);
        w.txtDescription->setText(QStringLiteral("Loft"));
        w.cmdOK->click();
        QCOMPARE(home.boxes.last().title, kInfoTitle);
        QCOMPARE(w.RoomEditMode(), QStringLiteral("INSERT"));
        // Picking a floor mends it.
        FindInData(*w.cboFloors, QStringLiteral("1"), 0, -1);
        w.cmdOK->click();
        // The refused attempt used up no id, so the room is stored as 9.
        QCOMPARE(home.stored("9", "FLOORID"), QStringLiteral("1"));
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::NewRoom(1, 99));
}

void TestRoomEditor::roomOfAnotherHomeKeepsItsFloor()
{
    // Room 8 belongs to the second home (floor 3) while the first is current.
    CurrentHome home;
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // Floor 3 is not in the list of the current home, yet the save below is not refused,
        // because it is a floor of the room's own home. That is the difference from floor 99 in
        // noFloorSelected.
        QCOMPARE(w.cboFloors->currentIndex(), -1);
        w.chkLowCeiling->setChecked(true);
        w.cmdOK->click();
        QCOMPARE(home.boxes.count(), 0);
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(8));
    QCOMPARE(home.stored("8", "FLOORID"), QStringLiteral("3"));
    QCOMPARE(home.stored("8", "HASLOWCEILING"), QStringLiteral("True"));
}

void TestRoomEditor::failedInsertStaysAnInsert()
{
    CurrentHome home;
    // Needed to put the file back after blockFile has taken its place.
    const QByteArray rooms = home.env.read(QStringLiteral("Rooms.xml"));
    home.boxes.answer(vbOK); // the failed write
    home.boxes.answer(vbOK); // the copy put back from a file that cannot be read
    WhileShown<frmRoom> step([&](frmRoom& w) {
        w.txtDescription->setText(QStringLiteral("Pantry"));
        blockFile(home.env, QStringLiteral("Rooms.xml"));
        w.cmdOK->click();
        // Both boxes come from the one Finish click. Taking them here lets the count start again
        // for the second attempt.
        QCOMPARE(takeBoxes(home.boxes).size(), 2);
        // With the mode at UPDATE after the failure, the next save would look for a row that was
        // not written.
        QCOMPARE(w.RoomEditMode(), QStringLiteral("INSERT"));
        QCOMPARE(w.cmdOK->text(), QStringLiteral("Finish"));
        QVERIFY(w.IsChanged());
        QVERIFY(!w.IsSaved());

        // The file can be written again: the next Save inserts.
        QDir(home.env.folder()).rmdir(QStringLiteral("Rooms.xml"));
        // blockFile left a folder under this name, so it has to be removed before the file can be
        // written again.
        home.env.write(QStringLiteral("Rooms.xml"), rooms);
        w.cmdOK->click();
        QCOMPARE(home.boxes.count(), 0);
        QCOMPARE(home.roomCount(), 9);
        QCOMPARE(home.stored("9", "DESCRIPTION"), QStringLiteral("Pantry"));
        QCOMPARE(w.RoomEditMode(), QStringLiteral("UPDATE"));
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::NewRoom(1, 1));
}

void TestRoomEditor::missingRoomOpensNothing()
{
    CurrentHome home;
    home.boxes.answer(vbOK);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        QFAIL("no dialog may open");
        w.done(0);
    });
    // The fixture has no room 42, so the outcome is an information box and false, without a
    // window.
    QVERIFY(!frmRoom::OpenRoom(42));
    QVERIFY(!step.ran());
    QCOMPARE(home.boxes.count(), 1);
    QCOMPARE(home.boxes.last().title, kInfoTitle);
    QCOMPARE(home.boxes.last().style, int(platform::vbInformation));
}

void TestRoomEditor::unknownIdsOpenUnselected()
{
    // None of these three ids has an entry in its list. The floor keeps its id 1, which has one.
    CurrentHome home(
        roomsWith(roomRow(1, "Odd", R"(ROOMTYPEID="99" RELATIVEDIRECTION="0" FLOORTYPEID="42")")));
    WhileShown<frmRoom> step([&](frmRoom& w) {
        QCOMPARE(w.cboRoomType->currentIndex(), -1);
        QCOMPARE(w.cboLocation->currentIndex(), -1);
        QCOMPARE(w.cboFlooring->currentIndex(), -1);
        QCOMPARE(w.cboFloors->currentIndex(), 0);
        QVERIFY(!w.IsChanged()); // opening is not an edit
        QVERIFY(!w.cmdOK->isEnabled());
        // Just the description is touched, so the save has to settle what becomes of three lists
        // that show no choice.
        w.txtDescription->setText(QStringLiteral("Odd room"));
        w.cmdOK->click();
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(1));
    // The type and the flooring the user did not touch stay as stored; the direction takes the
    // centre.
    QCOMPARE(home.stored("1", "ROOMTYPEID"), QStringLiteral("99"));
    // The 0 gives way to 5 because the list was read and has no such direction. When the list
    // itself cannot be read, a stored 3 is kept, as the next test checks.
    QCOMPARE(home.stored("1", "RELATIVEDIRECTION"), QStringLiteral("5"));
    QCOMPARE(home.stored("1", "FLOORTYPEID"), QStringLiteral("42"));
}

void TestRoomEditor::unreadableTypeListKeepsTheStoredIds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // Three ways to be unreadable: text that is not XML, a file without any bytes, and a document
    // that ends inside a tag.
    QTest::newRow("room types malformed")
        << QStringLiteral("RoomTypes.xml") << QByteArray("garbage<<\n");
    QTest::newRow("floor types empty") << QStringLiteral("FloorTypes.xml") << QByteArray();
    QTest::newRow("directions cut short")
        << QStringLiteral("Directions.xml") << QByteArray("<xml><rs:data><z:row DIRECTIONID=");
}

void TestRoomEditor::unreadableTypeListKeepsTheStoredIds()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    CurrentHome home(roomsWith(
        roomRow(1, "Dining Room", R"(ROOMTYPEID="5" FLOORTYPEID="2" RELATIVEDIRECTION="3")")));
    // Written after CurrentHome has set up its folder and before the editor reads its lists.
    home.env.write(file, content);
    home.boxes.answer(vbOK); // the list's file, told once
    WhileShown<frmRoom> open([&](frmRoom& w) {
        // The box came up while the window was being prepared, before this step ran, so it is
        // already on record.
        const QList<ShownBox> shown = home.boxes.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().title, QStringLiteral("cXMLHandler.Load Document"));
        QVERIFY(shown.front().text.contains(file));
        // Picks the list that is fed by the broken file of this data row; that one must be empty.
        platform::ItemDataComboBox* unread = file == QLatin1String("RoomTypes.xml") ? w.cboRoomType
                                             : file == QLatin1String("FloorTypes.xml")
                                                 ? w.cboFlooring
                                                 : w.cboLocation;
        QCOMPARE(unread->count(), 0);
        typeInto(w.txtDescription, QStringLiteral("Dining RoomX"));
        w.mnuFileSave->trigger();
        // Saving neither tells about the broken list again nor asks for a choice in it.
        QCOMPARE(home.boxes.count(), 0);
        QVERIFY(w.IsSaved());
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(1));
    QVERIFY(open.ran());
    QCOMPARE(home.stored("1", "DESCRIPTION"), QStringLiteral("Dining RoomX"));
    // An empty list must not turn the stored ids into defaults: 5, 2 and 3 would otherwise become
    // 1, 1 and 5.
    QCOMPARE(home.stored("1", "ROOMTYPEID"), QStringLiteral("5"));
    QCOMPARE(home.stored("1", "FLOORTYPEID"), QStringLiteral("2"));
    QCOMPARE(home.stored("1", "RELATIVEDIRECTION"), QStringLiteral("3"));

    // A new room has no id of its own to keep: it takes the first of each list.
    WhileShown<frmRoom> add([&](frmRoom& w) {
        // No answer is queued for this second window, because the broken list is not told about
        // again; the count of 0 further down checks that.
        typeInto(w.txtDescription, QStringLiteral("Pantry"));
        w.cmdOK->click();
        QCOMPARE(w.RoomEditMode(), QStringLiteral("UPDATE"));
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::NewRoom(1, 1));
    QCOMPARE(home.boxes.count(), 0);
    // The file held one room, so the new one is 2. The ids 1, 1 and 5 are expected even in the
    // data row where that very list is unreadable, so they cannot depend on its having entries.
    QCOMPARE(home.stored("2", "ROOMTYPEID"), QStringLiteral("1"));
    QCOMPARE(home.stored("2", "FLOORTYPEID"), QStringLiteral("1"));
    QCOMPARE(home.stored("2", "RELATIVEDIRECTION"), QStringLiteral("5"));
}

void TestRoomEditor::unreadableRoomsFileRefusesTheSaveWithABox()
{
    CurrentHome home;
    // Cut short after the main window had read it.
    const QByteArray cut = home.env.read(QStringLiteral("Rooms.xml")).left(4000);
    // The home loaded the whole file before this, so its copy in memory is complete while the file
    // on disk is not.
    home.env.write(QStringLiteral("Rooms.xml"), cut);
    // The message writes the path with the platform's own separators, so the expected text needs
    // them too.
    const QString path = QDir::toNativeSeparators(home.env.file(QStringLiteral("Rooms.xml")));
    home.boxes.answer(vbOK);  // the file, when the editor reads it
    home.boxes.answer(vbOK);  // File -> Save
    home.boxes.answer(vbYes); // Close: save the changes?
    home.boxes.answer(vbOK);  // the save, refused again
    home.boxes.answer(vbNo);  // Close once more
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // Takes the box from the opening, so that each later take covers a single action.
        QCOMPARE(home.boxes.take().size(), 1);
        typeInto(w.txtDescription, QStringLiteral("Pantry"));
        typeInto(w.txtLengthFt, QStringLiteral("8"));
        w.mnuFileSave->trigger();
        const QList<ShownBox> shown = home.boxes.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().title, QStringLiteral("frmRoom.mnuFileSave_Click"));
        // The text starts with the label, a line break, the error number and the path. The cause
        // that follows is not compared.
        QVERIFY2(shown.front().text.startsWith(QStringLiteral("frmRoom.mnuFileSave_Click\r\n75-") +
                                               path + QStringLiteral(" could not be read: ")),
                 qPrintable(shown.front().text));
        QVERIFY(shown.front().text.endsWith(QStringLiteral("The room was not saved.")));
        // The refusal leaves the insert pending and the entries in place, so nothing typed is
        // lost.
        QCOMPARE(w.RoomEditMode(), QStringLiteral("INSERT"));
        QVERIFY(w.IsChanged());
        QCOMPARE(w.txtDescription->text(), QStringLiteral("Pantry"));

        // Close -> Yes tells the same and keeps the editor open with the edits.
        w.cmdCancel->click();
        QVERIFY(w.isVisible());
        // The save question and then the refusal that follows the answer Yes.
        QCOMPARE(takeBoxes(home.boxes).size(), 2);
        QCOMPARE(w.txtDescription->text(), QStringLiteral("Pantry"));
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::NewRoom(1, 1));
    QVERIFY(step.ran());
    // Just the last save question is on record, since the earlier boxes were taken.
    QCOMPARE(home.boxes.count(), 1);
    // The damaged file must stay byte for byte as it was, so that no save replaces what is left of
    // the other rooms.
    QCOMPARE(home.env.read(QStringLiteral("Rooms.xml")), cut);
}

void TestRoomEditor::closeQuestion_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("storedName");
    // The result is true once a save has happened. That is why the last row expects true although
    // its second edit is thrown away.
    QTest::newRow("no edit") << "" << 0 << false << "Kitchen";
    QTest::newRow("edit, then No") << "edit" << int(vbNo) << false << "Kitchen";
    QTest::newRow("edit, then Yes") << "edit" << int(vbYes) << true << "Scullery";
    QTest::newRow("saved, then closed") << "save" << 0 << true << "Scullery";
    QTest::newRow("saved, edited, No") << "save+edit" << int(vbNo) << true << "Scullery";
}

void TestRoomEditor::closeQuestion()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(QString, storedName);
    CurrentHome home;
    if (answer)
        home.boxes.answer(answer);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // Every row except the first has one of these words and so gets the new name. In
        // "save+edit" the part "+edit" stands for a second edit made after the save.
        if (before.contains(QLatin1String("edit")) || before.contains(QLatin1String("save")))
            w.txtDescription->setText(QStringLiteral("Scullery"));
        if (before.contains(QLatin1String("save")))
            w.cmdOK->click();
        if (before.contains(QLatin1String("+edit")))
            w.chkEntrance->setChecked(false);
        w.cmdCancel->click();
    });
    QCOMPARE(frmRoom::OpenRoom(1), result);
    QCOMPARE(home.boxes.count(), answer ? 1 : 0);
    if (answer)
        QCOMPARE(home.boxes.last().title, QStringLiteral("Close"));
    QCOMPARE(home.stored("1", "DESCRIPTION"), storedName);
    // Room 1 has an entrance in the fixture. In the last row the check mark is cleared after the
    // save and given up with No, so True must still be stored.
    QCOMPARE(home.stored("1", "HASENTRANCE"), QStringLiteral("True"));
}

void TestRoomEditor::closeBoxAsksToo()
{
    CurrentHome home;
    home.boxes.answer(vbYes);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        w.txtDescription->setText(QStringLiteral("Galley"));
        // The window's own close goes through the same question as the Close button, and Yes saves
        // before the window goes.
        w.close();
    });
    QVERIFY(frmRoom::OpenRoom(1));
    QCOMPARE(home.boxes.count(), 1);
    QCOMPARE(home.stored("1", "DESCRIPTION"), QStringLiteral("Galley"));
}

void TestRoomEditor::emptiedDescriptionStoresUnknown()
{
    CurrentHome home;
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // A room that already exists may lose its description and is then stored as "Unknown",
        // whereas a new room without one is refused.
        w.txtDescription->clear();
        w.cmdOK->click();
        QCOMPARE(w.txtDescription->text(), QStringLiteral("Unknown"));
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(2));
    QCOMPARE(home.stored("2", "DESCRIPTION"), QStringLiteral("Unknown"));
    QCOMPARE(home.boxes.count(), 0);
}

void TestRoomEditor::ampersandShownLiterally()
{
    // roomRow escapes the ampersand for the XML, and reading the file turns it back into the plain
    // character.
    CurrentHome home(roomsWith(roomRow(1, "Bed & Bath")));
    WhileShown<frmRoom> step([&](frmRoom& w) {
        QCOMPARE(w.vsTop->text(), QStringLiteral("Bed & Bath"));
        // As plain text, a name with angle brackets in it is not laid out as markup.
        QCOMPARE(w.vsTop->textFormat(), Qt::PlainText);
        QCOMPARE(w.txtDescription->text(), QStringLiteral("Bed & Bath"));
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(1));
}

void TestRoomEditor::print_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button, confirmed") << true << false;
    QTest::newRow("menu, confirmed") << true << true;
    QTest::newRow("cancelled") << false << false;
}

void TestRoomEditor::print()
{
    QFETCH(bool, confirmed);
    QFETCH(bool, fromMenu);
    CurrentHome home;
    const QString pdf = home.env.file(QStringLiteral("room.pdf"));
    home.boxes.answerPrint(confirmed);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        QPrinter& printer = w.vpPrint->printer();
        // Printing into a PDF leaves evidence: after a cancelled print there is no such file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const int pages = w.vpPrint->vp().PageCount();
        if (fromMenu)
            w.mnuFilePrint->trigger();
        else
            w.cmdPrint->click();
        // Printing sends the pages on show and must not add any to the document.
        QCOMPARE(w.vpPrint->vp().PageCount(), pages);
        w.cmdCancel->click();
    });
    // False, because printing is not a save.
    QVERIFY(!frmRoom::OpenRoom(1));
    QCOMPARE(QFile::exists(pdf), confirmed);
    QCOMPARE(home.boxes.count(), 1);
    QCOMPARE(home.boxes.last().kind, ShownBox::Print);
}

void TestRoomEditor::saveAsHtml()
{
    CurrentHome home;
    const QString file = home.env.file(QStringLiteral("kitchen.html"));
    home.boxes.answerInput(file);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // Unsaved edits are not in the file: it shows the room as stored.
        w.txtDescription->setText(QStringLiteral("Not yet saved"));
        w.mnuFileSaveAs->trigger();
        QVERIFY(w.vpPrint->vp().ExportFile().isEmpty());
        // For the save question on Close: exporting does not save the description typed above, so
        // the room still counts as changed.
        home.boxes.answer(vbNo);
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(1));
    // The input box came first and the save question second, so last() would be the wrong one
    // here.
    const ShownBox input = home.boxes.shown().first();
    QCOMPARE(input.title, QStringLiteral("Save to HTML"));
    QCOMPARE(input.text,
             QStringLiteral("Please enter a fully qualified html filename to save the report to."));
    // The name offered is Temp.html in the program folder and not one made from the room's name.
    // The file is written under the name that was typed instead.
    QCOMPARE(input.defaultText, home.env.folder() + QStringLiteral("/Temp.html"));
    const QString html = QString::fromUtf8(home.env.read(QStringLiteral("kitchen.html")));
    QVERIFY(html.contains(QStringLiteral("Kitchen")));
    QVERIFY(html.contains(QStringLiteral("<title>Kitchen</title>")));
    QVERIFY(!html.contains(QStringLiteral("Not yet saved")));
}

void TestRoomEditor::saveAsHtmlCancelled()
{
    CurrentHome home;
    // A null string plays the user cancelling. The search below covers any HTML file, so one
    // written under the offered name would be found as well.
    home.boxes.answerInput(QString());
    WhileShown<frmRoom> step([&](frmRoom& w) {
        w.mnuFileSaveAs->trigger();
        QCOMPARE(w.vpPrint->vp().PageCount(), 1); // rendered again on screen
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(1));
    const QStringList html = QDir(home.env.folder()).entryList({QStringLiteral("*.html")});
    QVERIFY2(html.isEmpty(), qPrintable(html.join(QLatin1Char(' '))));
}

void TestRoomEditor::saveAsHtmlUnwritableToldOnce()
{
    CurrentHome home;
    // A file below a file cannot be written.
    home.boxes.answerInput(home.env.file(QStringLiteral("Rooms.xml")) + QStringLiteral("/x.html"));
    home.boxes.answer(vbOK);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        w.mnuFileSaveAs->trigger();
        // Cleared after a failure too. If the name stayed set, the save below would try to export
        // to the same path again and bring up a third box.
        QVERIFY(w.vpPrint->vp().ExportFile().isEmpty());
        // A later document is not exported again.
        w.chkEntrance->setChecked(false);
        w.cmdOK->click();
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(1));
    // The input box and a single error box.
    QCOMPARE(home.boxes.count(), 2);
    const ShownBox error = home.boxes.last();
    QCOMPARE(error.title, QStringLiteral("frmRoom.mnuFileSaveAs_Click"));
    // Masked, because the style may carry other flags, such as the buttons, beside the icon.
    QCOMPARE(error.style & platform::vbCritical, int(platform::vbCritical));
    QVERIFY(home.boxes.allAnswered());
}

void TestRoomEditor::placementIsKept()
{
    CurrentHome home;
    WhileShown<frmRoom> first([&](frmRoom& w) {
        w.resize(1040, 700);
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(1));
    clsRegistry reg;
    // The placement is kept under the window's name and not the room's. That is why the second
    // window opens a different room and still has to come up with the same size.
    const QString key = AppRegistryBase() + QStringLiteral("\\frmRoom");
    QCOMPARE(reg.GetSetting(HKEY_CURRENT_USER, key, QStringLiteral("WindowState"), QString()),
             QStringLiteral("NORMAL"));
    WhileShown<frmRoom> again([&](frmRoom& w) {
        QCOMPARE(w.size(), QSize(1040, 700));
        w.close();
    });
    QVERIFY(!frmRoom::OpenRoom(2));
    QVERIFY(again.ran());
}

void TestRoomEditor::storedSizeThatCannotBeSavedIsKept_data()
{
    QTest::addColumn<QByteArray>("length");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("note");
    // The split goes toward zero: -50 = -4 x 12 - 2. Both boxes are negative, and the note names
    // the first of them, Feet.
    QTest::newRow("negative") << QByteArray("-50") << "-4"
                              << "-2"
                              << "The Length of the room is kept as it was stored: the Feet box "
                                 "holds \"-4\", which cannot be saved. Enter the Length in Feet "
                                 "and Inches to replace it.";
    // Less than a foot, so the Feet box shows 0, which is fine, and the note names the Inches box.
    QTest::newRow("negative inches only")
        << QByteArray("-5") << "0"
        << "-5"
        << "The Length of the room is kept as it was stored: the Inches box holds \"-5\", which "
           "cannot be saved. Enter the Length in Feet and Inches to replace it.";
    // 1666667 x 12 + 2 = 20000006. Neither box is negative; the size is over the limit, and the
    // note then names the Feet box.
    QTest::newRow("too large") << QByteArray("20000006") << "1666667"
                               << "2"
                               << "The Length of the room is kept as it was stored: the Feet box "
                                  "holds \"1666667\", which cannot be saved. Enter the Length in "
                                  "Feet and Inches to replace it.";
}

void TestRoomEditor::storedSizeThatCannotBeSavedIsKept()
{
    // A size an edited file holds that no room can have is shown as stored; an unrelated edit is
    // saved all the same, and the size stays as it was until the user types another.
    QFETCH(QByteArray, length);
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    QFETCH(QString, note);
    CurrentHome home(roomsWith(roomRow(1, "Hall", "LENGTH=\"" + length + "\"")));
    // For the note that the size was kept. It informs after a save and does not refuse one.
    home.boxes.answer(vbOK);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        QCOMPARE(w.txtLengthFt->text(), feet);
        QCOMPARE(w.txtLengthIn->text(), inches);
        QTest::mouseClick(w.chkEntrance, Qt::LeftButton);
        w.cmdOK->click();
        QCOMPARE(takeBoxes(home.boxes), QStringList{kInfoTitle + QStringLiteral(": ") + note});
        QCOMPARE(home.stored("1", "HASENTRANCE"), QStringLiteral("True"));
        // The length is compared with the text from the file, so it must not be rounded, cut to
        // the limit or replaced by 120.
        QCOMPARE(home.stored("1", "LENGTH"), QString::fromLatin1(length));
        QCOMPARE(w.txtLengthFt->text(), feet);
        // The kept size does not leave the room marked as changed, or Close would ask about an
        // edit nobody made.
        QVERIFY(!w.IsChanged());
        // Typed over, the size is read as typed.
        typeInto(w.txtLengthFt, QStringLiteral("9"));
        // The inches have to be cleared as well, since they still show the part of the old size,
        // such as "-2". The new size is 9 x 12 + 0 = 108.
        typeInto(w.txtLengthIn, QString());
        w.cmdOK->click();
        QCOMPARE(home.boxes.count(), 0);
        QCOMPARE(home.stored("1", "LENGTH"), QStringLiteral("108"));
        w.cmdCancel->click();
    });
    QVERIFY(frmRoom::OpenRoom(1));
}

void TestRoomEditor::typedSizesInTheUsersFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<QString>("stored"); // empty: refused, with `refusal` naming the box
    QTest::addColumn<QString>("refusal");
    // The typed texts are taken as UTF-8 because the French row holds a character beyond ASCII.
    // Rows that are saved leave the refusal at its empty default.
    const auto row = [](const char* name, const char* locale, const char* feet, const char* inches,
                        const char* stored, const char* refusal = "") {
        QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(feet)
                            << QString::fromUtf8(inches) << QString::fromLatin1(stored)
                            << QString::fromUtf8(refusal);
    };
    // Typed numbers follow the default locale: the comma groups thousands here, and 1000 x 12 =
    // 12000.
    row("English thousands", "en_US", "1,000", "", "12000");
    row("English fraction", "en_US", "12.5", "", "150");
    row("English thousands and fraction in inches", "en_US", "", "1,000.5", "1000.5");
    // Two blank boxes give 120 in, the same 10 ft as in sizesAreReadAndShown.
    row("English: empty is nothing", "en_US", "", "", "120");
    row("English: comma as the mark", "en_US", "12,5", "", "", "the Feet box holds \"12,5\"");
    // A comma must be followed by three digits, so "1,00" is not read as 100. The feet are fine,
    // and the message names the Inches box.
    row("English: group misplaced in the inches", "en_US", "10", "1,00", "",
        "the Inches box holds \"1,00\"");
    row("English: text", "en_US", "ten", "", "", "the Feet box holds \"ten\"");
    row("English: negative", "en_US", "-3", "", "", "the Feet box holds \"-3\"");
    // 1398101 x 12 + 5 = 16777217, one more than 2 to the power of 24. The sum is too large rather
    // than one box being wrong, so the message speaks of both.
    row("English: too long", "en_US", "1398101", "5", "",
        "the Feet and Inches together are more than a room can have");
    // The comma is the decimal mark in German: 12.5 x 12 = 150.
    row("German mark", "de_DE", "12,5", "", "150");
    row("German thousands", "de_DE", "1.000", "", "12000");
    // In German the point groups thousands, so "12.5" is a misplaced group and may be read neither
    // as 12.5 nor as 125.
    row("German: point as the mark", "de_DE", "12.5", "", "", "the Feet box holds \"12.5\"");
    // The narrow no-break space is the thousands mark in French: 1000 x 12 + 6 = 12006.
    row("French thousands", "fr_FR", "1\u202f000", "6", "12006");
}

void TestRoomEditor::typedSizesInTheUsersFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    CurrentHome home(roomsWith(roomRow(1, "Den")));
    const QByteArray before = home.env.read(QStringLiteral("Rooms.xml"));
    // Set before the window opens, so that the editor reads the typed text under this locale. The
    // stored values are the same in form for all locales, without group marks.
    QLocale::setDefault(QLocale(locale));
    if (!refusal.isEmpty()) {
        home.boxes.answer(vbOK);
        home.boxes.answer(vbNo);
    }
    WhileShown<frmRoom> step([&](frmRoom& w) {
        typeInto(w.txtLengthFt, feet);
        typeInto(w.txtLengthIn, inches);
        w.cmdOK->click();
        if (refusal.isEmpty()) {
            QCOMPARE(home.boxes.count(), 0);
            QCOMPARE(home.stored("1", "LENGTH"), stored);
        } else {
            QCOMPARE(takeBoxes(home.boxes),
                     QStringList{kInfoTitle +
                                 QStringLiteral(": Please enter the Length of the room as a "
                                                "number of Feet and Inches that a room can "
                                                "have: ") +
                                 refusal + QLatin1Char('.')});
            QCOMPARE(w.txtLengthFt->text(), feet); // the entry stays to be mended
            // The focus goes to the box that has to be mended. The message for too large a sum
            // says "Inches together" and not "Inches box", so the Feet box is expected there.
            QCOMPARE(w.focusWidget(), refusal.contains(QStringLiteral("Inches box"))
                                          ? w.txtLengthIn
                                          : w.txtLengthFt);
        }
        w.cmdCancel->click();
    });
    // Held in a variable so that the locale is put back before the checks: a failing QCOMPARE
    // returns at once and would leave later tests under a foreign number format.
    const bool saved = frmRoom::OpenRoom(1);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(saved, refusal.isEmpty());
    if (!refusal.isEmpty())
        QCOMPARE(home.env.read(QStringLiteral("Rooms.xml")), before);
}

void TestRoomEditor::withoutACurrentHome()
{
    // The floors cannot be listed: told under the fill's label. The floor asked for is a floor
    // of the room's home in Floors.xml, so the save keeps it.
    CurrentHome home;
    CurrentLocation = nullptr;
    home.boxes.answer(vbOK);
    WhileShown<frmRoom> step([&](frmRoom& w) {
        // The floors are listed from the current home, so the list is empty. The room types do not
        // depend on it and are all there.
        QCOMPARE(w.cboFloors->count(), 0);
        QCOMPARE(w.cboRoomType->count(), 13);
        w.txtDescription->setText(QStringLiteral("Shed"));
        w.cmdOK->click();
        w.cmdCancel->click();
    });
    // The home and the floor are given as arguments, so the room can be stored although the global
    // is null.
    QVERIFY(frmRoom::NewRoom(1, 1));
    // The part before the first colon is the title of the first box.
    QCOMPARE(takeBoxes(home.boxes).join(QLatin1Char('|')).section(QLatin1Char(':'), 0, 0),
             QStringLiteral("frmRoom.Fill Floors"));
    QCOMPARE(home.stored("9", "FLOORID"), QStringLiteral("1"));
}

void TestRoomEditor::compassShowsTheStoredRoom()
{
    CurrentHome home;
    QStringList seen;
    RoomEditorDialogs dialogs;
    // Records the name and id that the editor passes, in call order, without opening a compass
    // window.
    dialogs.ShowDirection = [&](const QString& name, qint32 id) {
        seen << name + QLatin1Char('=') + QString::number(id);
    };
    // Not yet saved: no name and no id, whatever is typed.
    WhileShown<frmRoom> unsaved([&](frmRoom& w) {
        QVERIFY(w.cmdCompass->isEnabled());
        w.txtDescription->setText(QStringLiteral("Sunroom"));
        QTest::mouseClick(w.cmdCompass, Qt::LeftButton);
        home.boxes.answer(vbNo);
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::NewRoom(1, 1, dialogs));
    WhileShown<frmRoom> stored([&](frmRoom& w) {
        w.txtDescription->setText(QStringLiteral("Not saved"));
        // The name typed above is not saved, so the compass must be given the stored one, Kitchen,
        // with id 1.
        QTest::mouseClick(w.cmdCompass, Qt::LeftButton);
        home.boxes.answer(vbNo);
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(1, dialogs));
    QCOMPARE(home.boxes.count(), 2); // only the save questions
    // The new room gave an empty name and id 0, the stored room its saved name and id. Neither
    // typed name appears.
    QCOMPARE(seen, strings({"=0", "Kitchen=1"}));

    // A caller that gives no compass view: the button cannot be pressed.
    WhileShown<frmRoom> without([&](frmRoom& w) {
        QVERIFY(!w.cmdCompass->isEnabled());
        w.cmdCancel->click();
    });
    QVERIFY(!frmRoom::OpenRoom(1));
    QVERIFY(without.ran());
}

// The stored placements these tests keep need a screen that holds them.
FS_TEST_MAIN_ON_SCREEN(TestRoomEditor, 1280, 1024)
#include "tst_roomeditor.moc"
