/*
 * Edits one room in a modal dialog, with the room's written analysis beside the fields. NewRoom
 * and OpenRoom build the dialog, load the room's store, fill the lists before selecting in them,
 * run the dialog and return whether a save succeeded. Edits stay in the controls until Save reads
 * them into the cRoom, writes the file, and shows the room and its analysis afresh. Two flags
 * steer this: m_filling keeps the dialog's own filling from counting as edits, and m_isChanged
 * decides whether closing asks to save.
 */
#include "frmRoom.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/NameLength.h"
#include "foundation/modRooms.h"
#include "foundation/ui/BusyPointer.h"
#include "foundation/ui/CaptionBand.h"
#include "foundation/ui/FormSettings.h"
#include "foundation/ui/ReportOutput.h"
#include "foundation/ui/RowLists.h"
#include "home/RoomSizes.h"
#include "home/cLocation.h"
#include "home/cRoom.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"
#include "profile/RowReader.h"
#include "profile/cDirection.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace
{

// Save inserts in every mode other than kUpdate. The mode moves to kUpdate after the first
// successful insert, so a second save rewrites the same row instead of adding another.
const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");

// Marks the dialog as filling its own controls for the lifetime of the guard, so the change
// handlers do not take the filling for the user's edits. Nesting keeps the outer state.
class Filling
{
public:
    // m_before takes the flag's value before the body sets it, which is what lets an inner guard
    // put back true and leave the reset to the outer one.
    explicit Filling(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~Filling() { m_flag = m_before; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* textBox(const char* name, const QString& tip, QWidget* parent, int width = 0)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setToolTip(tip);
    // A width of 0 leaves the box to the layout, as for the description; the Feet and Inches boxes
    // pass 56 pixels.
    if (width > 0)
        t->setFixedWidth(width);
    return t;
}

platform::ItemDataComboBox* list(const char* name, const QString& tip, QWidget* parent)
{
    auto* c = new platform::ItemDataComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(tip);
    // The width follows a fixed 18 characters instead of the longest entry, so a long name in a
    // file does not widen the dialog.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(18);
    return c;
}

QCheckBox* checkBox(const char* name, const QString& text, const QString& tip, QWidget* parent)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(tip);
    return c;
}

QPushButton* button(const char* name, const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would
    // then press one of them.
    b->setAutoDefault(false);
    return b;
}

qint32 selectedOr(const platform::ItemDataComboBox& list, qint32 fallback)
{
    // currentIndex is -1 when nothing is selected, and there is no item to ask for its data then.
    const int index = list.currentIndex();
    return index >= 0 ? list.itemDataAt(index) : fallback;
}

// A list without a selection (its file could not be read, or the room's id is not in it) keeps
// the id the room has; a room without one (a new room, an unreadable value) takes `fallback`.
qint32 selectedOrKept(const platform::ItemDataComboBox& list, qint32 stored, qint32 fallback)
{
    // A stored value of 0 or less counts as no id. With nothing selected and a fallback of 5, a
    // stored 4 stays 4 and a stored 0 becomes 5.
    return selectedOr(list, stored > 0 ? stored : fallback);
}

// An entry for every row of the store in file order: the text of `name`, the id of `id` as item
// data. A store without rows adds nothing.
void addRows(platform::ItemDataComboBox& list, cXMLHandler& xml, const char* name, const char* id)
{
    FillFromRows(list, xml, QString::fromLatin1(name), QString::fromLatin1(id));
}

// The window the editor is opened from, so it stands over it.
QWidget* caller()
{
    return QApplication::activeWindow();
}

} // namespace

frmRoom::frmRoom(const RoomEditorDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmRoom"));
    setWindowTitle(QStringLiteral("Room"));
    buildWindow();
    // Must follow buildWindow, which creates the controls that are connected here.
    connectChangeHandlers();
    // The compass view is a callback from the caller; without one the button stays visible but
    // disabled.
    cmdCompass->setEnabled(bool(m_dialogs.ShowDirection));
}

frmRoom::~frmRoom() = default;

void frmRoom::buildWindow()
{
    auto* vsMain = new QVBoxLayout(this);
    vsMain->setObjectName(QStringLiteral("vsMain"));

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print"));
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save as HTML"));
    mnuFileSaveAs->setObjectName(QStringLiteral("mnuFileSaveAs"));
    mnuFile->addSeparator();
    mnuFileClose = mnuFile->addAction(QStringLiteral("&Close"));
    mnuFileClose->setObjectName(QStringLiteral("mnuFileClose"));
    vsMain->setMenuBar(menuBar);

    vsTop = CaptionBand(this);
    // Holds the band at one text line plus 12 pixels, so it does not collapse while a new room has
    // no name.
    vsTop->setMinimumHeight(vsTop->fontMetrics().height() + 12);
    vsMain->addWidget(vsTop);

    auto* body = new QHBoxLayout;
    vsMain->addLayout(body, 1);

    auto* fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("vsFields"));
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    // The lambdas below share this counter by reference, and whatever ends a line of the grid
    // advances it, so the order of the calls is the order on screen.
    int row = 0;

    lblDescription = label("lblDescription", QStringLiteral("Description:"), fields);
    txtDescription =
        textBox("txtDescription", QStringLiteral("Enter a short name for this Room"), fields);
    grid->addWidget(lblDescription, row, 0);
    txtDescription->setMaxLength(NameMaxLength);
    grid->addWidget(txtDescription, row++, 1, 1, 4);

    // The label and the list are passed as references to pointers, so one call both creates the
    // controls and stores them in the dialog's members.
    const auto addList = [&](QLabel*& lbl, platform::ItemDataComboBox*& cbo, const char* lblName,
                             const QString& caption, const char* cboName, const QString& tip) {
        lbl = label(lblName, caption, fields);
        cbo = list(cboName, tip, fields);
        lbl->setBuddy(cbo);
        grid->addWidget(lbl, row, 0);
        grid->addWidget(cbo, row++, 1, 1, 4);
    };
    addList(lblRoomType, cboRoomType, "lblRoomType", QStringLiteral("What kind of room is this?:"),
            "cboRoomType", QStringLiteral("Select a type of room from the List"));
    addList(lblFloors, cboFloors, "lblFloors", QStringLiteral("Select a floor:"), "cboFloors",
            QStringLiteral("Select the floor the room is on"));
    addList(lblLocation, cboLocation, "lblLocation", QStringLiteral("Location:"), "cboLocation",
            QStringLiteral("Select the approximate direction the room lies from the center of "
                           "your home"));
    addList(lblFlooring, cboFlooring, "lblFlooring", QStringLiteral("Flooring:"), "cboFlooring",
            QStringLiteral("Select the type of floor the room has"));

    // `names` holds the object names in a fixed order: caption, Feet box, Feet label, Inches box,
    // Inches label. Feet is created before Inches because Qt's default tab order follows creation.
    const auto addSize = [&](QLabel*& lbl, QLineEdit*& ft, QLabel*& lblFt, QLineEdit*& in,
                             QLabel*& lblIn, const char* names[5], const QString& caption,
                             const QString& tip) {
        lbl = label(names[0], caption, fields);
        lblFt = label(names[2], QStringLiteral("Feet:"), fields);
        ft = textBox(names[1], tip, fields, 56);
        lblIn = label(names[4], QStringLiteral("Inches:"), fields);
        in = textBox(names[3], tip, fields, 56);
        lblFt->setBuddy(ft);
        lblIn->setBuddy(in);
        grid->addWidget(lbl, row, 0);
        grid->addWidget(lblFt, row, 1, Qt::AlignRight);
        grid->addWidget(ft, row, 2);
        grid->addWidget(lblIn, row, 3, Qt::AlignRight);
        grid->addWidget(in, row++, 4);
    };
    const char* lengthNames[5] = {"lblLength", "txtLengthFt", "lblLengthFt", "txtLengthIn",
                                  "lblLengthIn"};
    addSize(lblLength, txtLengthFt, lblLengthFt, txtLengthIn, lblLengthIn, lengthNames,
            QStringLiteral("Length:"),
            QStringLiteral("Enter the Length of the room in Feet and Inches"));
    const char* widthNames[5] = {"lblWidth", "txtWidthFt", "lblWidthFt", "txtWidthIn",
                                 "lblWidthIn"};
    addSize(lblWidth, txtWidthFt, lblWidthFt, txtWidthIn, lblWidthIn, widthNames,
            QStringLiteral("Width:"),
            QStringLiteral("Enter the Width of the room in Feet and Inches"));

    lblCheckAll = label("lblCheckAll", QStringLiteral("Check All That Apply:"), fields);
    grid->addWidget(lblCheckAll, row++, 0, 1, 5);
    chkEntrance = checkBox(
        "chkEntrance", QStringLiteral("Has Main Entrance"),
        QStringLiteral("Check here if the Front or Back door opens into this room"), fields);
    chkExposedBeams = checkBox(
        "chkExposedBeams", QStringLiteral("Has Exposed Beams"),
        QStringLiteral("Check here if the room has any exposed beams or duct work"), fields);
    chkLowCeiling =
        checkBox("chkLowCeiling", QStringLiteral("Has a Low Ceiling"),
                 QStringLiteral("Check here if there is a low ceiling in the room"), fields);
    for (QCheckBox* c : {chkEntrance, chkExposedBeams, chkLowCeiling})
        grid->addWidget(c, row++, 1, 1, 4);
    // An empty row takes the spare height, which keeps the fields together at the top and the
    // buttons at the bottom.
    grid->setRowStretch(row++, 1);

    cmdOK = button("cmdOK", QStringLiteral("&Save"),
                   QStringLiteral("Click Save to save changes to this room"), fields);
    cmdCancel = button("cmdCancel", QStringLiteral("C&lose"),
                       QStringLiteral("Click Close to return to the Floorplan"), fields);
    cmdPrint =
        button("cmdPrint", QStringLiteral("&Print"),
               QStringLiteral("Click Print to print a copy of the Feng Shui Analysis"), fields);
    cmdCompass = button(
        "cmdCompass", QStringLiteral("&Compass"),
        QStringLiteral("Click Compass to see how the room is divided into the compass locations"),
        fields);
    auto* buttons = new QGridLayout;
    buttons->addWidget(cmdOK, 0, 0);
    buttons->addWidget(cmdCancel, 0, 1);
    buttons->addWidget(cmdPrint, 1, 0);
    buttons->addWidget(cmdCompass, 1, 1);
    grid->addLayout(buttons, row++, 0, 1, 5);

    // A stretch of 0 here against 1 for the preview gives the extra width of a larger window to
    // the analysis.
    body->addWidget(fields, 0);

    vpPrint = new VSPreview(this);
    vpPrint->setObjectName(QStringLiteral("vpPrint"));
    vpPrint->setMinimumSize(420, 480);
    body->addWidget(vpPrint, 1);

    connect(cmdOK, &QPushButton::clicked, this, &frmRoom::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRoom::cmdCancel_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmRoom::cmdPrint_Click);
    connect(cmdCompass, &QPushButton::clicked, this, &frmRoom::cmdCompass_Click);
    connect(mnuFileSave, &QAction::triggered, this, &frmRoom::mnuFileSave_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmRoom::mnuFilePrint_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmRoom::mnuFileSaveAs_Click);
    connect(mnuFileClose, &QAction::triggered, this, &frmRoom::mnuFileClose_Click);

    resize(1000, 680);
}

void frmRoom::connectChangeHandlers()
{
    // textChanged and toggled also fire when code sets a control, not only when the user does, so
    // controlChanged has to test m_filling.
    for (QLineEdit* t : {txtDescription, txtLengthFt, txtLengthIn, txtWidthFt, txtWidthIn})
        connect(t, &QLineEdit::textChanged, this, &frmRoom::controlChanged);
    for (platform::ItemDataComboBox* c : {cboRoomType, cboFloors, cboLocation, cboFlooring})
        connect(c, &platform::ItemDataComboBox::Click, this, &frmRoom::controlChanged);
    for (QCheckBox* c : {chkEntrance, chkExposedBeams, chkLowCeiling})
        connect(c, &QCheckBox::toggled, this, &frmRoom::controlChanged);
}

// Nothing is compared with the stored room: an edit that is typed back to the old value still
// counts as a change.
void frmRoom::controlChanged()
{
    if (m_filling)
        return;
    IgnoreErrors([&] {
        cmdOK->setEnabled(true);
        m_isChanged = true;
    });
}

// ---- Opening ------------------------------------------------------------------------------------

bool frmRoom::NewRoom(const qint32& lLocationID, const qint32& lFloorID,
                      const RoomEditorDialogs& dialogs)
{
    // The guarded block only prepares the dialog. exec and unload run after it, so an error while
    // the user works is not taken for a failure to open.
    std::unique_ptr<frmRoom> frm;
    const bool opened = Guarded(QStringLiteral("frmRoom.New Room"), false, [&] {
        frm.reset(new frmRoom(dialogs, caller()));
        frm->cmdOK->setText(QStringLiteral("Finish"));
        frm->cmdOK->setEnabled(false);
        frm->oRoom = std::make_unique<cRoom>();
        frm->oRoom->LoadRooms();
        // The ids go into the room as well as the list: with no floor selected, LoadRoomFromScreen
        // falls back on FLOORID and checks it against LocationID.
        frm->oRoom->FLOORID = lFloorID;
        frm->oRoom->LocationID = lLocationID;
        if (!frm->Form_Load())
            return false;
        frm->FillRoomTypes();
        frm->FillFloorTypes();
        frm->FillFloors();
        frm->FillLocations();
        // Comes after the lists are filled and before selectFloor, whose selection it would
        // otherwise remove.
        frm->ClearScreen();
        InitializeReport(frm->vpPrint->vp());
        // A new room is not analysed on opening, so the zoom that analyze would set is set here,
        // after the report set-up that would replace it.
        frm->vpPrint->vp().setZoomMode(1);
        frm->selectFloor(lFloorID);
        frm->m_isSaved = false;
        // A new room counts as changed from the start: closing it untouched asks whether to save,
        // although Finish stays disabled until a control changes.
        frm->m_isChanged = true;
        frm->m_roomEditMode = kInsert;
        return true;
    });
    if (!opened)
        return false;
    frm->exec();
    // unload may ask about open edits and save them, so m_isSaved is read only after it.
    frm->unload();
    return frm->m_isSaved;
}

namespace
{

// Empties the fields whose stored values could not be read (attribute names of
// StoredRoom::unreadable), which the form would otherwise show as 0.
void blankUnreadable(frmRoom& frm, const QList<QString>& unreadable)
{
    // Relies on the caller's Filling guard, since clear() emits textChanged and would mark the
    // room as edited. A name not handled below leaves its control as LoadScreenfromRoom set it.
    for (const QString& name : unreadable) {
        if (name == QLatin1String("LENGTH")) {
            frm.txtLengthFt->clear();
            frm.txtLengthIn->clear();
        } else if (name == QLatin1String("WIDTH")) {
            frm.txtWidthFt->clear();
            frm.txtWidthIn->clear();
        } else if (name == QLatin1String("ROOMTYPEID")) {
            // The room's field is 0 in this case, so unless the user picks an entry,
            // selectedOrKept saves its fallback, here room type 1.
            frm.cboRoomType->setCurrentIndex(-1);
        } else if (name == QLatin1String("FLOORID")) {
            frm.cboFloors->setCurrentIndex(-1);
        } else if (name == QLatin1String("FLOORTYPEID")) {
            frm.cboFlooring->setCurrentIndex(-1);
        } else if (name == QLatin1String("RELATIVEDIRECTION")) {
            frm.cboLocation->setCurrentIndex(-1);
        }
    }
}

} // namespace

bool frmRoom::OpenRoom(const qint32& lRoomID, const RoomEditorDialogs& dialogs)
{
    std::unique_ptr<frmRoom> frm;
    const bool opened = Guarded(QStringLiteral("frmRoom.Open Room"), false, [&] {
        // Lives as long as the guarded block, so the pointer is back to normal before exec hands
        // the dialog to the user.
        BusyPointer busy;
        frm.reset(new frmRoom(dialogs, caller()));
        frm->cmdOK->setText(QStringLiteral("&Save"));
        frm->cmdOK->setEnabled(false);
        frm->oRoom = std::make_unique<cRoom>();
        if (!frm->Form_Load())
            return false;
        // The lists need their entries before LoadScreenfromRoom, which selects in them by id.
        frm->FillRoomTypes();
        frm->FillFloorTypes();
        frm->FillFloors();
        frm->FillLocations();
        // Also gives the pane an empty document, which is what stays on show when the row is not
        // whole and the analysis is left out.
        frm->ClearScreen();

        // Covers the rest of the block. LoadScreenfromRoom has a guard of its own that puts back
        // true at its end, so the blanking after it still counts as filling.
        Filling filling(frm->m_filling);
        cRoom& room = *frm->oRoom;
        room.LoadRooms();
        const bool whole = room.GetRoom(lRoomID);
        // A row with values that cannot be read (an edited file) has had its one error box from
        // GetRoom; the editor opens on what could be read, the rest left empty, so that the user
        // can repair the room. Its analysis would only repeat the box.
        const QList<QString> unreadable =
            whole ? QList<QString>() : room.TakeReadableFields(lRoomID);
        if (!whole && unreadable.isEmpty()) {
            // A blank form here would save nothing, silently. A room that is not there is told
            // here.
            cXMLHandler* rooms = room.oXMLRooms.get();
            // The box is shown only when the file was loaded and lacks the id. Without a document,
            // a missing row does not show that the room was deleted.
            const bool loaded = rooms && rooms->Dom && rooms->DataNode;
            if (loaded && !rooms->Find(QStringLiteral("ROOMID"), lRoomID)) {
                // The box waits for the user, so the busy pointer has to go before it opens.
                busy.restore();
                platform::MsgBox(QStringLiteral("The room could not be found. It may have been "
                                                "deleted in another window."),
                                 platform::vbInformation, QStringLiteral("Room"));
            }
            return false;
        }
        frm->LoadScreenfromRoom();
        blankUnreadable(*frm, unreadable);
        if (whole)
            frm->analyze();
        frm->m_isSaved = false;
        // Unlike a new room, an opened one starts unchanged, so closing it untouched asks nothing.
        frm->m_isChanged = false;
        frm->m_roomEditMode = kUpdate;
        return true;
    });
    if (!opened)
        return false;
    frm->exec();
    frm->unload();
    return frm->m_isSaved;
}

// NewRoom and OpenRoom both give up when this returns false, which happens only when restoring the
// window's settings raises an error.
bool frmRoom::Form_Load()
{
    return Guarded(QStringLiteral("frmRoom.Form_Load"), false, [&] {
        GetFormSettings(*this);
        return true;
    });
}

void frmRoom::selectFloor(qint32 floorId)
{
    // Preselecting the floor the caller named is not an edit, so Finish must stay disabled.
    Filling filling(m_filling);
    FindInData(*cboFloors, QString::number(floorId), 0, -1);
}

// ---- The lists ----------------------------------------------------------------------------------

void frmRoom::FillRoomTypes()
{
    // Each list is guarded by itself, so an error in one leaves that list short or empty while the
    // dialog still opens. On saving, selectedOrKept then keeps the id the room has.
    GuardedVoid(QStringLiteral("frmRoom.Fill Room Types"), [&] {
        Filling filling(m_filling);
        // Emptied before the load, so a failure cannot leave entries from an earlier filling.
        cboRoomType->clear();
        cRoom& room = Ref(oRoom);
        if (room.LoadRoomTypes())
            addRows(*cboRoomType, Handler(room.oXMLRoomTypes), "ROOMTYPENAME", "ROOMTYPEID");
    });
}

void frmRoom::FillFloorTypes()
{
    GuardedVoid(QStringLiteral("frmRoom.Fill Floor Types"), [&] {
        Filling filling(m_filling);
        cboFlooring->clear();
        cRoom& room = Ref(oRoom);
        if (room.LoadFlooring())
            addRows(*cboFlooring, Handler(room.oXMLFloorTypes), "FLOORTYPENAME", "FLOORTYPEID");
    });
}

void frmRoom::FillFloors()
{
    GuardedVoid(QStringLiteral("frmRoom.Fill Floors"), [&] {
        Filling filling(m_filling);
        cboFloors->clear();
        // The floors come from the open home and not from the room's own stores, so this list
        // cannot be filled without a current home.
        if (!CurrentLocation)
            throw platform::VbError(platform::ErrObjectNotSet);
        cXMLHandler& floors = Handler(CurrentLocation->oXMLFloors);
        // Restricts the rows to the current home, so floors that belong to another LOCATIONID are
        // not offered.
        if (!floors.Query(cXMLHandler::RowQuery(
                {{QStringLiteral("LOCATIONID"), QString::number(CurrentLocation->LocationID)}})))
            return;
        if (floors.ResultCount < 1)
            return;
        for (qint32 i = 0; i < floors.ResultCount; ++i) {
            // GetResult makes row i the current one and the attributes below are read from it, so
            // a row that cannot be reached is skipped before they are read.
            if (!floors.GetResult(i))
                continue;
            cboFloors->addItemWithData(floors.GetAttribute(QStringLiteral("DESCRIPTION"), true),
                                       CLng(floors.GetAttribute(QStringLiteral("FLOORID"), true)));
        }
    });
}

void frmRoom::FillLocations()
{
    GuardedVoid(QStringLiteral("frmRoom.Fill Locations"), [&] {
        Filling filling(m_filling);
        cboLocation->clear();
        // A local object is enough: the names and ids are copied into the list before it and its
        // store are destroyed.
        cDirection direction;
        addRows(*cboLocation, Handler(direction.oXMLDirections), "DIRECTIONNAME", "DIRECTIONID");
    });
}

// ---- Screen and room ----------------------------------------------------------------------------

void frmRoom::ClearScreen()
{
    GuardedVoid(QStringLiteral("frmRoom.ClearScreen"), [&] {
        Filling filling(m_filling);
        vsTop->clear();
        for (QLineEdit* t : {txtDescription, txtLengthFt, txtLengthIn, txtWidthFt, txtWidthIn})
            t->clear();
        // No selection, and not the first entry, so that saving can tell a list the user left
        // alone from one with a choice.
        for (platform::ItemDataComboBox* c : {cboRoomType, cboFloors, cboLocation, cboFlooring})
            c->setListIndex(-1);
        for (QCheckBox* c : {chkEntrance, chkExposedBeams, chkLowCeiling})
            c->setChecked(false);
        VSPrinter& vp = vpPrint->vp();
        // Starting and ending a document with nothing between replaces the analysis that was on
        // show.
        vp.StartDoc();
        vp.EndDoc();
    });
}

void frmRoom::LoadScreenfromRoom()
{
    GuardedVoid(QStringLiteral("frmRoom.LoadScreenfromRoom"), [&] {
        Filling filling(m_filling);
        const cRoom& room = Ref(oRoom);
        // The band shows the name as typed: a plain-text label takes "&" literally.
        vsTop->setText(room.DESCRIPTION);
        txtDescription->setText(room.DESCRIPTION);
        FindInData(*cboRoomType, QString::number(room.ROOMTYPEID), 0, -1);
        FindInData(*cboFloors, QString::number(room.FLOORID), 0, -1);
        FindInData(*cboLocation, QString::number(room.RelativeDirection), 0, -1);
        FindInData(*cboFlooring, QString::number(room.FLOORTYPEID), 0, -1);
        // The room keeps each size as one number of inches, 150 for 12 feet 6 inches. readSize
        // repeats this conversion to see whether the boxes are untouched, so both places must use
        // the same function.
        const FeetAndInches length = ToFeetAndInches(room.Length);
        txtLengthFt->setText(length.Feet);
        txtLengthIn->setText(length.Inches);
        const FeetAndInches width = ToFeetAndInches(room.WIDTH);
        txtWidthFt->setText(width.Feet);
        txtWidthIn->setText(width.Inches);
        chkEntrance->setChecked(room.HasEntrance);
        chkExposedBeams->setChecked(room.HASEXPOSEDBEAMS);
        chkLowCeiling->setChecked(room.HASLOWCEILING);
    });
}

// Tells whether a floor exists in that home according to the file on disk. LoadRoomFromScreen asks
// before it keeps the room's floor without a selection in the list.
bool frmRoom::floorOfTheHome(qint32 floorId, qint32 locationId) const
{
    // A copy of its own, so that the home's floor store keeps its cursor and results.
    const std::unique_ptr<cXMLHandler> floors =
        LoadDataFile(platform::dataFolder(), QStringLiteral("Floors.xml"));
    // An unreadable file counts as "not found", so the save is refused instead of keeping a floor
    // that could not be confirmed.
    if (!floors || !floors->Dom || !floors->DataNode)
        return false;
    return floors->AdvFind(
        cXMLHandler::RowQuery({{QStringLiteral("FLOORID"), QString::number(floorId)},
                               {QStringLiteral("LOCATIONID"), QString::number(locationId)}}));
}

// Gives the size in inches, or the stored one with a note added to `kept`, or nothing once the
// user has been told and the focus moved. On nothing the caller must stop without a further
// message.
std::optional<float> frmRoom::readSize(QLineEdit* feet, QLineEdit* inches, float stored,
                                       const QString& name, QStringList& kept)
{
    using Fault = SizeReading::Fault;
    const SizeReading reading = ReadFeetAndInches(feet->text(), inches->text());
    if (reading.ok())
        return reading.inches;
    // A Total fault concerns both boxes, so its text quotes neither. For an Inches fault with
    // "abc" in that box, `where` reads: the Inches box holds "abc".
    const QString value = reading.fault == Fault::Inches ? inches->text() : feet->text();
    const QString where =
        reading.fault == Fault::Total
            ? QStringLiteral("the Feet and Inches together are more than a room can have")
        : reading.fault == Fault::Feet ? QStringLiteral("the Feet box holds \"%1\"").arg(value)
                                       : QStringLiteral("the Inches box holds \"%1\"").arg(value);
    // A size read from the file that the editor cannot save (an edited file) is kept as stored
    // while the user leaves it as shown, so that it does not stand in the way of other edits.
    const FeetAndInches shown = ToFeetAndInches(stored);
    // The texts are compared, not the numbers. Both boxes must match what was shown; a change in
    // either makes it a new entry, which is refused like any other.
    if (feet->text() == shown.Feet && inches->text() == shown.Inches) {
        kept << QStringLiteral("The %1 of the room is kept as it was stored: %2, which "
                               "cannot be saved. Enter the %1 in Feet and Inches to "
                               "replace it.")
                    .arg(name, where);
        return stored;
    }
    platform::MsgBox(QStringLiteral("Please enter the %1 of the room as a number of Feet and "
                                    "Inches that a room can have: %2.")
                         .arg(name, where),
                     platform::vbInformation, QStringLiteral("Room"));
    (reading.fault == Fault::Inches ? inches : feet)->setFocus();
    return std::nullopt;
}

bool frmRoom::LoadRoomFromScreen()
{
    return Guarded(QStringLiteral("frmRoom.LoadRoomFromScreen"), false, [&] {
        cRoom& room = Ref(oRoom);
        const auto refuse = [](const QString& text, QWidget* focus) {
            platform::MsgBox(text, platform::vbInformation, QStringLiteral("Room"));
            focus->setFocus();
            return false;
        };
        QStringList kept; // the notes of sizes kept as stored
        // Everything is read before the room changes, so a refusal leaves the room as it was.
        const QString description =
            txtDescription->text().isEmpty() ? QStringLiteral("Unknown") : txtDescription->text();
        const qint32 roomType = selectedOrKept(*cboRoomType, room.ROOMTYPEID, 1);
        // The floor has no fallback number as the other lists do: without a selection the room's
        // own floor is kept if it belongs to the home, and otherwise the save is refused.
        qint32 floor = room.FLOORID;
        if (cboFloors->currentIndex() >= 0)
            floor = cboFloors->itemDataAt(cboFloors->currentIndex());
        else if (!floorOfTheHome(room.FLOORID, room.LocationID))
            return refuse(QStringLiteral("Before you can save your Room, you must select the "
                                         "floor it is on."),
                          cboFloors);
        const qint32 direction = selectedOrKept(*cboLocation, room.RelativeDirection, 5);
        const qint32 flooring = selectedOrKept(*cboFlooring, room.FLOORTYPEID, 1);
        // Length is settled before Width is read, so with both wrong the user gets one box at a
        // time, with the focus where the first correction is due.
        const std::optional<float> length =
            readSize(txtLengthFt, txtLengthIn, room.Length, QStringLiteral("Length"), kept);
        if (!length)
            return false;
        const std::optional<float> width =
            readSize(txtWidthFt, txtWidthIn, room.WIDTH, QStringLiteral("Width"), kept);
        if (!width)
            return false;
        // Held back until both sizes are accepted, so no note says a size is kept when the other
        // one then stops the save.
        for (const QString& note : std::as_const(kept))
            platform::MsgBox(note, platform::vbInformation, QStringLiteral("Room"));

        room.DESCRIPTION = description;
        room.ROOMTYPEID = roomType;
        room.FLOORID = floor;
        room.RelativeDirection = direction;
        room.FLOORTYPEID = flooring;
        room.Length = *length;
        room.WIDTH = *width;
        room.HasEntrance = chkEntrance->isChecked();
        room.HASEXPOSEDBEAMS = chkExposedBeams->isChecked();
        room.HASLOWCEILING = chkLowCeiling->isChecked();
        return true;
    });
}

// AnalyzeRoom works from the saved row of RoomID and not from the fields, so this belongs after a
// load or a save; edits on screen do not show in it.
void frmRoom::analyze()
{
    BusyPointer busy;
    VSPrinter& vp = vpPrint->vp();
    Ref(oRoom).AnalyzeRoom(vp);
    // The report set-up fits the whole page into the pane, too small beside the fields to read;
    // the pane has no zoom buttons, so it shows the page at its width and scrolls.
    vp.setZoomMode(1);
}

// ---- Saving -------------------------------------------------------------------------------------

bool frmRoom::Save()
{
    // Returns true only when the file was written. A refusal returns early and leaves the screen
    // alone; a failed write goes on to the end, where the fields, which already hold the user's
    // input, are shown again and m_isChanged stays as it was.
    cRoom& room = Ref(oRoom);
    bool saved = false;
    if (m_roomEditMode != kUpdate) {
        // Only the first save insists on a name. Later an emptied description passes, and
        // LoadRoomFromScreen stores it as "Unknown".
        if (txtDescription->text().isEmpty()) {
            platform::MsgBox(
                QStringLiteral(
                    "Before you can save your Room, you must enter a Description for it."),
                platform::vbInformation, QStringLiteral("OK"));
            txtDescription->setFocus();
            return false;
        }
        if (!LoadRoomFromScreen())
            return false;
        // A failed insert has put the copy back as the file was then, which may have been
        // unreadable; a retry starts from the file as it is now.
        if (m_insertFailed)
            room.LoadRooms();
        // Follows the reading of the screen without harm to it: a reload in there replaces the
        // store, while the fields to be inserted stay.
        if (!roomsReadable())
            return false;
        saved = room.InsertRoom();
        // A failed insert stays an insert, so the next Save tries again.
        m_insertFailed = !saved;
        // InsertRoom has put the new id into RoomID, so from here on UpdateRoom can find the row.
        if (saved) {
            m_roomEditMode = kUpdate;
            cmdOK->setText(QStringLiteral("&Save"));
        }
    } else {
        // The order matters: the file is looked at again only when the form itself can be saved.
        if (!LoadRoomFromScreen() || !roomsReadable())
            return false;
        saved = room.UpdateRoom();
    }
    if (saved) {
        m_isSaved = true;
        // Stays false through the refresh below, because LoadScreenfromRoom fills the controls
        // under a Filling guard.
        m_isChanged = false;
        cmdOK->setEnabled(false);
        // The home's own copy would otherwise show the room as it was before.
        if (CurrentLocation)
            CurrentLocation->LoadRooms();
    }
    BusyPointer busy;
    // Brings the screen in line with the room's fields, so a name that was emptied comes back as
    // "Unknown" in both the box and the band.
    LoadScreenfromRoom();
    analyze();
    return saved;
}

bool frmRoom::roomsReadable()
{
    cRoom& room = Ref(oRoom);
    // Fetches the handler anew at each call, because LoadRooms replaces the store. The first call
    // decides whether to reload, the second judges the result.
    const auto unread = [&] {
        return Handler(room.oXMLRooms).LastError().kind != cXMLHandler::FileError::Kind::None;
    };
    // The file may have been put right since the copy was read.
    if (unread())
        room.LoadRooms();
    if (!unread())
        return true;
    // The file's own box came once, when it was first read (most often in the main window);
    // a save refused for it says why every time.
    ReportError(QStringLiteral("frmRoom.mnuFileSave_Click"), platform::ErrPathFileAccess,
                Handler(room.oXMLRooms).LastError().text() +
                    QStringLiteral(" The room was not saved."));
    return false;
}

void frmRoom::mnuFileSave_Click()
{
    GuardedVoid(QStringLiteral("frmRoom.mnuFileSave_Click"), [&] { Save(); });
}

void frmRoom::cmdOK_Click()
{
    // An error that escapes Save is dropped here, while the menu entry reports it under its own
    // label. The boxes Save shows itself appear in both cases.
    IgnoreErrors([&] { Save(); });
}

// ---- Closing ------------------------------------------------------------------------------------

bool frmRoom::askToSave()
{
    // True means that the window may close, either because nothing is open or because the user has
    // decided.
    if (!m_isChanged)
        return true;
    const int answer =
        platform::MsgBox(QStringLiteral("Would you like to save your changes before closing?"),
                         platform::vbYesNo + platform::vbQuestion, QStringLiteral("Close"));
    if (answer != platform::vbYes) {
        // Dropping the flag keeps one closing from asking twice: unload runs Form_Unload, and with
        // it this method, again after the menu's Close.
        m_isChanged = false;
        return true;
    }
    // A save that was refused or failed has told why; the edits stay on screen.
    bool saved = false;
    IgnoreErrors([&] { saved = Save(); });
    // An error inside Save leaves `saved` false, so the window stays open with the edits.
    return saved && !m_isChanged;
}

void frmRoom::cmdCancel_Click()
{
    mnuFileClose_Click();
}

void frmRoom::mnuFileClose_Click()
{
    // Starts as true so that an error while asking lets the window close instead of holding the
    // user in it.
    bool close = true;
    IgnoreErrors([&] { close = askToSave(); });
    // done ends exec without passing through closeEvent, so the window's settings are left for
    // unload to save.
    if (close)
        done(QDialog::Rejected);
}

// Returns false only when open edits must keep the window. Otherwise it stores the window's
// settings and sets m_unloaded, which keeps closeEvent and unload from doing the same work again.
bool frmRoom::Form_Unload()
{
    bool goOn = true;
    IgnoreErrors([&] { goOn = askToSave(); });
    if (!goOn)
        return false;
    IgnoreErrors([&] { SaveFormSettings(*this); });
    m_unloaded = true;
    return true;
}

// Runs after exec. Closed by the title bar, the dialog has been through Form_Unload and this
// returns at once. Closed by the menu, the question has usually been answered, and Form_Unload
// only stores the settings.
void frmRoom::unload()
{
    if (m_unloaded)
        return;
    // The dialog goes whatever the answer: the question is the last chance to save.
    if (!Form_Unload()) {
        // Form_Unload stops before the settings when the edits were not saved, so they are stored
        // here.
        IgnoreErrors([&] { SaveFormSettings(*this); });
        m_unloaded = true;
    }
    oRoom.reset();
}

// Ignoring the event keeps the window and its edits on screen after a save that was refused or
// failed.
void frmRoom::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded && !Form_Unload()) {
        event->ignore();
        return;
    }
    event->accept();
    // The result code carries no meaning for the callers: NewRoom and OpenRoom return m_isSaved.
    done(QDialog::Rejected);
}

// Escape makes Qt call reject, which by default would end the dialog at once; close() sends it
// through closeEvent and its question. closeEvent in turn must end with done, since QDialog's own
// handler would call reject again.
void frmRoom::reject()
{
    close();
}

// ---- Report -------------------------------------------------------------------------------------

void frmRoom::printReport(const QString& label)
{
    // The pane holds the analysis from the last load or save, and the band the name from the same
    // moment, so unsaved edits appear in neither.
    GuardedVoid(label, [&] { PrintShownReport(*vpPrint, vsTop->text()); });
}

void frmRoom::cmdPrint_Click()
{
    printReport(QStringLiteral("frmRoom.cmdPrint_Click"));
}

void frmRoom::mnuFilePrint_Click()
{
    printReport(QStringLiteral("frmRoom.mnuFilePrint_Click"));
}

void frmRoom::mnuFileSaveAs_Click()
{
    // Used twice: by the guard around the call and by SaveReportAsHtml itself. analyze goes along
    // as a callback, so the report can be written again.
    const QString label = QStringLiteral("frmRoom.mnuFileSaveAs_Click");
    // The room as last loaded or saved is written, not the edits on screen.
    GuardedVoid(label,
                [&] { SaveReportAsHtml(vpPrint->vp(), label, vsTop->text(), [&] { analyze(); }); });
}

void frmRoom::cmdCompass_Click()
{
    // The stored name and id: for a new room not yet saved, "" and 0, and the view shows no
    // room.
    IgnoreErrors([&] {
        const cRoom& room = Ref(oRoom);
        // The same test as in the constructor, for a call that does not come through the button it
        // disables.
        if (m_dialogs.ShowDirection)
            m_dialogs.ShowDirection(room.DESCRIPTION, room.RoomID);
    });
}
