// The location pane: picking, entering, renaming, saving and deleting homes and their floors on
// the one record CurrentLocation, which the pane edits in place. The room list and the floor
// plan are in LocationEditorRooms.cpp.

#include "LocationEditor.h"

#include "ElasticPanel.h"
#include "FloorPlanView.h"
#include "ProfileNameCombo.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "home/cLocation.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace
{

// The pane's edit mode is kept as one of these two texts. saveLocation tests only for Insert, so
// whatever else m_editMode holds is saved as an update of the home on record.
const QString Insert = QStringLiteral("INSERT");
const QString Update = QStringLiteral("UPDATE");
// Asked wherever a step would drop a typed name: opening the location list, starting a new home
// and setting directions. Each caller gives the box a title of its own.
const QString SaveQuestion =
    QStringLiteral("Would you like to save the changes to this location before proceeding?");
// More floors than this cannot be meant; a typing slip such as "100000" would otherwise write
// that many rows.
constexpr double MaxFloors = 100;

// Raises a flag for the length of a block, so that signals fired by filling or clearing a control
// can be told from the user's own actions. The destructor also runs when an exception leaves the
// block. It writes false and not the value found before, so an inner guard on the same flag ends
// the outer one's effect too.
class FlagOn
{
public:
    explicit FlagOn(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagOn() { m_flag = false; }
    FlagOn(const FlagOn&) = delete;
    FlagOn& operator=(const FlagOn&) = delete;

private:
    bool& m_flag;
};

// The one home record the pane edits, as a reference. With no record set it throws instead of
// handing out null; the handlers here call it inside GuardedVoid, so the error ends that handler's
// step.
cLocation& home()
{
    if (!CurrentLocation)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *CurrentLocation;
}

// Gives access to one of the home's row stores without taking ownership. A store that was never
// created raises the same error as a missing home.
cXMLHandler& store(const std::unique_ptr<cXMLHandler>& s)
{
    if (!s)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *s;
}

// The parent given here owns the new button, so nothing in this file deletes it. An "&" in the
// caption marks the shortcut letter.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// The dialogs the pane opens, in one table built at the first call and handed out by reference, so
// the functions can be replaced from outside. The defaults open nothing and answer false, which
// callers read as "nothing was changed": with them mnuLocationsDirections_Click leaves the Save
// state alone.
LocationDialogs& locationDialogs()
{
    static LocationDialogs dialogs{
        [](qint32, qint32) { return false; },
        [](qint32) { return false; },
        [] { return false; },
    };
    return dialogs;
}

// The order of the three calls matters: setSelectMode writes to the controls and, through
// setSaveEnabled and refreshCommands, to the menu actions, so both must exist by then. The mode is
// set on the member directly, which leaves the host's EditMode untouched until setEditMode is
// first called.
LocationEditor::LocationEditor(const LocationHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_editMode(Update)
{
    setObjectName(QStringLiteral("LocationEditor"));
    buildControls();
    connectMenu();
    setSelectMode();
}

LocationEditor::~LocationEditor() = default;

// ---- Controls ------------------------------------------------------------------------------

void LocationEditor::buildControls()
{
    // Builds the title bar above a row of two parts: the form with its pickers and room list, and
    // the plan with its zoom buttons. Signals are connected at the end, when every control exists,
    // so that no handler runs on a half-built pane.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    vsTopLocation = new ElasticPanel(ElasticPanel::Kind::Title, this);
    vsTopLocation->setObjectName(QStringLiteral("vsTopLocation"));
    vsTopLocation->setBackgroundRole(QPalette::AlternateBase);
    outer->addWidget(vsTopLocation);

    auto* body = new QHBoxLayout();
    outer->addLayout(body, 1);

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("fraLocationFields"));
    // The form stays between 260 and 340 pixels wide; the plan side has the row's only stretch, so
    // extra width goes to the drawing.
    form->setMinimumWidth(260);
    form->setMaximumWidth(340);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 8, 0);

    lblLocation = label(form, "lblLocation", QString());
    grid->addWidget(lblLocation, 0, 0, 1, 2);
    cboLocation = new ProfileNameCombo(form);
    cboLocation->setObjectName(QStringLiteral("cboLocation"));
    cboLocation->setToolTip(QStringLiteral("Select a Location from the List"));
    txtLocation = new QLineEdit(form);
    txtLocation->setObjectName(QStringLiteral("txtLocation"));
    txtLocation->setToolTip(QStringLiteral("Enter a description for the Location"));
    // Both lie in the same place; the pane's mode shows one of them.
    grid->addWidget(cboLocation, 1, 0, 1, 2);
    grid->addWidget(txtLocation, 1, 0, 1, 2);

    lblFloors = label(form, "lblFloors", QString());
    grid->addWidget(lblFloors, 2, 0, 1, 2);
    cboFloors = new platform::ItemDataComboBox(form);
    cboFloors->setObjectName(QStringLiteral("cboFloors"));
    cboFloors->setEditable(false);
    cboFloors->setToolTip(QStringLiteral("Select the Floor to display in the floorplan."));
    txtNumFloors = new QLineEdit(form);
    txtNumFloors->setObjectName(QStringLiteral("txtNumFloors"));
    txtNumFloors->setToolTip(
        QStringLiteral("Number of floors at this location, including the basement"));
    // As with the name above, picker and entry box share one cell: the picker is for a stored
    // home's floors, the box for the floor count of a new one.
    grid->addWidget(cboFloors, 3, 0, 1, 2);
    grid->addWidget(txtNumFloors, 3, 0, 1, 2);

    cmdSaveLocation = button(form, "cmdSaveLocation", QStringLiteral("&Save"),
                             QStringLiteral("Click Save to Save the Location"));
    cmdNewLocation = button(form, "cmdNewLocation", QStringLiteral("&New"),
                            QStringLiteral("Click New to create a New Location"));
    grid->addWidget(cmdSaveLocation, 4, 0);
    grid->addWidget(cmdNewLocation, 4, 1);

    lstRooms = new platform::ItemDataListBox(form);
    lstRooms->setObjectName(QStringLiteral("lstRooms"));
    lstRooms->setAccessibleName(QStringLiteral("Rooms"));
    grid->addWidget(lstRooms, 5, 0, 1, 2);
    grid->setRowStretch(5, 1);

    cmdRoom = button(form, "cmdRoom", QStringLiteral("&Add Room"),
                     QStringLiteral("Click Add Room to add a New Room to the floorplan."));
    cmdDelRoom = button(form, "cmdDelRoom", QStringLiteral("Remove Room"),
                        QStringLiteral("Click Remove Room to delete a room from the floorplan"));
    grid->addWidget(cmdRoom, 6, 0);
    grid->addWidget(cmdDelRoom, 6, 1);
    body->addWidget(form);

    auto* planSide = new QVBoxLayout();
    auto* zoomRow = new QHBoxLayout();
    lblZoom = label(this, "lblZoom", QStringLiteral("Zoom:"));
    cmdPlus = button(this, "cmdPlus", QStringLiteral("+"),
                     QStringLiteral("Click the Plus sign to zoom in on the floorplan."));
    cmdPlus->setAccessibleName(QStringLiteral("Zoom in"));
    cmdMinus = button(this, "cmdMinus", QStringLiteral("-"),
                      QStringLiteral("Click the Minus sign to zoom out on the floorplan."));
    cmdMinus->setAccessibleName(QStringLiteral("Zoom out"));
    // Three plus signs and 16 pixels bound the width, so the two buttons stay small but still
    // follow the font in use.
    for (QPushButton* b : {cmdPlus, cmdMinus})
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("+++")) + 16);
    zoomRow->addWidget(lblZoom);
    zoomRow->addWidget(cmdPlus);
    zoomRow->addWidget(cmdMinus);
    zoomRow->addStretch(1);
    planSide->addLayout(zoomRow);
    picFloorPlan = new FloorPlanView(this);
    picFloorPlan->setObjectName(QStringLiteral("picFloorPlan"));
    picFloorPlan->setAccessibleName(QStringLiteral("Floor plan"));
    picFloorPlan->setMinimumSize(240, 240);
    planSide->addWidget(picFloorPlan, 1);
    body->addLayout(planSide, 1);

    connect(cboLocation, &platform::ItemDataComboBox::Click, this,
            &LocationEditor::cboLocation_Click);
    connect(cboLocation, &ProfileNameCombo::Change, this, &LocationEditor::cboLocation_Change);
    connect(cboLocation, &ProfileNameCombo::DropDown, this, &LocationEditor::cboLocation_DropDown);
    connect(cboFloors, &platform::ItemDataComboBox::Click, this, &LocationEditor::cboFloors_Click);
    connect(cmdNewLocation, &QPushButton::clicked, this, &LocationEditor::cmdNewLocation_Click);
    // The forwarding buttons ignore errors; the menu handlers they run report their own.
    connect(cmdSaveLocation, &QPushButton::clicked, this,
            [this] { IgnoreErrors([&] { mnuLocationsSave_Click(); }); });
    connect(cmdRoom, &QPushButton::clicked, this,
            [this] { IgnoreErrors([&] { mnuLocationsNewRoom_Click(); }); });
    connect(cmdDelRoom, &QPushButton::clicked, this,
            [this] { IgnoreErrors([&] { mnuLocationsDeleteRoom_Click(); }); });
    connect(lstRooms, &platform::ItemDataListBox::Click, this, &LocationEditor::lstRooms_Click);
    connect(lstRooms, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { IgnoreErrors([&] { mnuLocationsOpenRoom_Click(); }); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] { zoom(true); });
    connect(cmdMinus, &QPushButton::clicked, this, [this] { zoom(false); });
    // The plan view only reports what the pointer did. These handlers decide what it means for the
    // rooms, and it is this side that changes the data.
    connect(picFloorPlan, &FloorPlanView::boxPressed, this, &LocationEditor::recRoom_MouseDown);
    connect(picFloorPlan, &FloorPlanView::boxDoubleClicked, this,
            &LocationEditor::recRoom_DblClick);
    connect(picFloorPlan, &FloorPlanView::boxDropped, this, &LocationEditor::roomDropped);
}

// Finds an action by its object name among the menu's own entries; actions inside submenus are not
// searched. Returns null when the host gave no menu or no entry has that name, and connectMenu
// handles both alike.
QAction* LocationEditor::menuEntry(const char* name) const
{
    if (!m_host.mnuLocations)
        return nullptr;
    const QString wanted = QString::fromLatin1(name);
    for (QAction* a : m_host.mnuLocations->actions())
        if (a->objectName() == wanted)
            return a;
    return nullptr;
}

void LocationEditor::connectMenu()
{
    // One row per command: the member to fill, the object name to look for and the handler to run.
    // A new command needs a row here, otherwise its member is never assigned and refreshCommands
    // would use an unset pointer.
    struct Entry {
        QAction** action;
        const char* name;
        void (LocationEditor::*handler)();
    };
    const Entry entries[] = {
        {&mnuLocationsNew, "mnuLocationsNew", &LocationEditor::mnuLocationsNew_Click},
        {&mnuLocationsSave, "mnuLocationsSave", &LocationEditor::mnuLocationsSave_Click},
        {&mnuLocationsDelete, "mnuLocationsDelete", &LocationEditor::mnuLocationsDelete_Click},
        {&mnuLocationsDirections, "mnuLocationsDirections",
         &LocationEditor::mnuLocationsDirections_Click},
        {&mnuLocationsNewFloor, "mnuLocationsNewFloor",
         &LocationEditor::mnuLocationsNewFloor_Click},
        {&mnuLocationsRenameFloor, "mnuLocationsRenameFloor",
         &LocationEditor::mnuLocationsRenameFloor_Click},
        {&mnuLocationsDeleteFloor, "mnuLocationsDeleteFloor",
         &LocationEditor::mnuLocationsDeleteFloor_Click},
        {&mnuLocationsOpenRoom, "mnuLocationsOpenRoom",
         &LocationEditor::mnuLocationsOpenRoom_Click},
        {&mnuLocationsNewRoom, "mnuLocationsNewRoom", &LocationEditor::mnuLocationsNewRoom_Click},
        {&mnuLocationsDeleteRoom, "mnuLocationsDeleteRoom",
         &LocationEditor::mnuLocationsDeleteRoom_Click},
    };
    for (const Entry& e : entries) {
        QAction* a = menuEntry(e.name);
        // Without the window's menu (a pane on its own) the entries still exist, unseen.
        if (!a) {
            // The pane owns an action made here, while one found in the menu stays the menu's.
            // Either way the member ends up set, which is why setSaveEnabled and refreshCommands
            // use the actions without a null check.
            a = new QAction(this);
            a->setObjectName(QString::fromLatin1(e.name));
        }
        *e.action = a;
        connect(a, &QAction::triggered, this, e.handler);
    }
}

// ---- Modes ---------------------------------------------------------------------------------

void LocationEditor::setEditMode(const QString& mode)
{
    // The pane saves by its own copy of the mode; the host's copy is kept in step when there is
    // one.
    m_editMode = mode;
    if (m_host.EditMode)
        *m_host.EditMode = mode;
}

void LocationEditor::setSaveEnabled(bool enabled)
{
    // Button and menu entry run the same save, so they are switched together. Setting just one of
    // them would leave a second way to save open.
    cmdSaveLocation->setEnabled(enabled);
    mnuLocationsSave->setEnabled(enabled);
}

void LocationEditor::setSelectMode()
{
    // Shows the pickers in place of the entry boxes and turns the second button back into New.
    // m_selectMode has to change before refreshCommands, which reads it; LoadLocationFromScreen
    // and cmdNewLocation_Click go by it too.
    lblLocation->setText(QStringLiteral("Select a Location to analyze:"));
    txtLocation->hide();
    cboLocation->show();
    lblFloors->setText(QStringLiteral("Select a floor:"));
    txtNumFloors->hide();
    cboFloors->show();
    setSaveEnabled(false);
    cmdNewLocation->setText(QStringLiteral("New"));
    cmdNewLocation->setToolTip(QStringLiteral("Click New to create a New Location"));
    cmdNewLocation->setEnabled(true);
    cmdNewLocation->show();
    cmdRoom->show();
    cmdDelRoom->show();
    m_selectMode = true;
    refreshCommands();
}

void LocationEditor::setNewHomeMode()
{
    // The counterpart of setSelectMode: entry boxes instead of pickers, Save open from the start,
    // and Cancel on the button that otherwise reads New. The room buttons are hidden because there
    // is no stored home yet that a room could belong to.
    lblLocation->setText(QStringLiteral("Enter the name for the new location and click Save:"));
    txtLocation->show();
    cboLocation->hide();
    lblFloors->setText(QStringLiteral("Number of floors:"));
    txtNumFloors->show();
    cboFloors->hide();
    setSaveEnabled(true);
    cmdNewLocation->setText(QStringLiteral("Cancel"));
    cmdNewLocation->setToolTip(QStringLiteral("Click Cancel to abandon the New Location"));
    cmdNewLocation->setEnabled(true);
    cmdNewLocation->show();
    cmdRoom->hide();
    cmdDelRoom->hide();
    m_selectMode = false;
    refreshCommands();
}

// The entries of the mode table, narrowed to what the pane can act on: every entry that works on
// a home waits for a stored home on show (so no floor or room is written under a home id that is
// not stored), and the entries that work on a room wait for a room on the floor.
void LocationEditor::refreshCommands()
{
    // Three conditions have to hold: the pane is picking and not entering, a home was loaded since
    // the last clearing, and the record exists. The tests below use CurrentLocation only when this
    // is true, so a missing record is never dereferenced.
    const bool homeShown = m_selectMode && m_homeOnShow && CurrentLocation;
    const bool rooms = homeShown && lstRooms->count() > 0;
    mnuLocationsNew->setEnabled(m_selectMode);
    for (QAction* a : {mnuLocationsDelete, mnuLocationsNewFloor, mnuLocationsNewRoom,
                       mnuLocationsDeleteFloor, mnuLocationsRenameFloor})
        a->setEnabled(homeShown);
    if (m_host.mnuAdviceRooms)
        m_host.mnuAdviceRooms->setEnabled(homeShown);
    for (QAction* a : {mnuLocationsDirections, mnuLocationsOpenRoom, mnuLocationsDeleteRoom})
        a->setEnabled(rooms);
    cmdRoom->setEnabled(homeShown);
    cmdDelRoom->setEnabled(homeShown);
    cmdMinus->setEnabled(homeShown);
    // A step in that would leave the plan no size is refused; the button says so beforehand.
    qint32 length = homeShown ? FloorPlanModel::DrawnPlanSize(CurrentLocation->PLANLENGTH) : 0;
    // Both sides must be larger than one zoom step. If the step were 60, a plan of 120 by 60 could
    // not be zoomed in, since its width would shrink to 0.
    qint32 width = homeShown ? FloorPlanModel::DrawnPlanSize(CurrentLocation->PLANWIDTH) : 0;
    cmdPlus->setEnabled(homeShown && length > FloorPlanModel::ZoomStep &&
                        width > FloorPlanModel::ZoomStep);
}

void LocationEditor::saveLastLocation(const QString& value)
{
    // Remembers the home per user under the start-up key. An empty value is written once the last
    // home has been deleted, so that no id of a removed home stays behind.
    clsRegistry().SaveSetting(HKEY_CURRENT_USER, StartUpKey(), QStringLiteral("LastLocation"),
                              value);
}

// ---- Public procedures ---------------------------------------------------------------------

void LocationEditor::FillLocations()
{
    GuardedVoid(QStringLiteral("frmView.FillLocations"), [&] {
        // Clearing and filling the picker can fire its Click and Change signals. With IsFilling
        // up, cboLocation_Click and cboLocation_Change return at once, so a refill neither loads a
        // home nor marks one as changed.
        const FlagOn filling(IsFilling);
        cboLocation->clear();
        cXMLHandler& rows = store(home().oXMLLocations);
        // The list ends at the first row without a name.
        bool more = rows.MoveFirst();
        while (more) {
            const QString name = rows.GetAttribute(QStringLiteral("DESCRIPTION"));
            if (name.isEmpty())
                break;
            cboLocation->addItemWithData(name,
                                         CLng(rows.GetAttribute(QStringLiteral("LOCATIONID"))));
            more = rows.MoveNext();
        }
    });
}

void LocationEditor::FillFloors()
{
    GuardedVoid(QStringLiteral("frmView.FillFloors"), [&] {
        {
            // The inner block ends the flag before the first floor is picked below. That pick is
            // meant to count as a real one: it runs cboFloors_Click, which fills the rooms.
            const FlagOn filling(IsFilling);
            cboFloors->clear();
            cLocation& h = home();
            cXMLHandler& floors = store(h.oXMLFloors);
            // Narrows the floor rows to those of the home on record. The loop then visits the
            // results by position and skips one that cannot be fetched.
            floors.Query(cXMLHandler::RowQuery(
                {{QStringLiteral("LOCATIONID"), QString::number(h.LocationID)}}));
            for (qint32 i = 0; i < floors.ResultCount; ++i) {
                if (!floors.GetResult(i))
                    continue;
                const QString id = floors.GetAttribute(QStringLiteral("FLOORID"), true);
                // The floor's id travels with its name as item data; an id that is not a number is
                // stored as 0. cboFloors_Click, the rename and the delete read the id back from
                // there.
                cboFloors->addItemWithData(floors.GetAttribute(QStringLiteral("DESCRIPTION"), true),
                                           IsNumeric(id) ? CLng(id) : 0);
            }
        }
        if (cboFloors->count() > 0)
            cboFloors->setListIndex(0);
        else
            // No floor to show: nothing of a floor shown before may stay to be acted on.
            clearRooms();
    });
}

void LocationEditor::ClearScreenLocation()
{
    GuardedVoid(QStringLiteral("frmView.ClearScreenLocation"), [&] {
        // Emptying the name fires Change, which would mark the home as edited. The flag stops
        // that. Only the screen is cleared here: the record in CurrentLocation keeps its values,
        // and m_homeOnShow tells the two states apart.
        const FlagOn loading(IsLoadingScreen);
        m_homeOnShow = false;
        vsTopLocation->setCaption(QString());
        txtLocation->clear();
        cboLocation->setListIndex(-1);
        cboLocation->setText(QString());
        cboFloors->clear();
        clearRooms();
    });
}

void LocationEditor::LoadScreenfromLocation()
{
    GuardedVoid(QStringLiteral("frmView.LoadScreenfromLocation"), [&] {
        const FlagOn loading(IsLoadingScreen);
        const cLocation& h = home();
        QString title = h.DESCRIPTION;
        // A single "&" marks a shortcut letter in Qt label text, so it is doubled to appear as
        // itself: "Barn & Yard" is passed on as "Barn && Yard".
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        vsTopLocation->setCaption(title);
        cboLocation->setText(h.DESCRIPTION);
        txtLocation->setText(h.DESCRIPTION);
        picFloorPlan->setPlanSize(h.PLANWIDTH, h.PLANLENGTH);
        // Picks the first floor, which fills the plan.
        FillFloors();
        // Comes last because the room commands depend on lstRooms, whose rows are in place only
        // after FillFloors has picked a floor.
        refreshCommands();
    });
}

void LocationEditor::LoadLocationFromScreen()
{
    GuardedVoid(QStringLiteral("frmView.LoadLocationFromScreen"), [&] {
        // Takes the name from whichever box the mode shows. Nothing but the name is copied, and
        // only into the record in memory; storing it is the caller's next step.
        home().DESCRIPTION = m_selectMode ? cboLocation->text() : txtLocation->text();
    });
}

void LocationEditor::OpenLocation(const std::optional<QString>& vLocation)
{
    // Refills the pane from the stored homes, with three outcomes. No value opens the first home,
    // or starts a new one if there is none. An empty text leaves the pane blank. Any other text is
    // taken as a home's id and loaded.
    GuardedVoid(QStringLiteral("frmView.Open Location"), [&] {
        setEditMode(Update);
        FillLocations();
        setSelectMode();
        ClearScreenLocation();
        if (!vLocation) {
            // Picking the row does the loading through cboLocation_Click. IsFilling must be down
            // at this point, or that handler would return and the pane would stay empty.
            if (cboLocation->count() > 0)
                cboLocation->setListIndex(0);
            else
                NewLocation();
            return;
        }
        if (vLocation->isEmpty())
            return;
        const FlagOn filling(IsFilling);
        // The screen was cleared above, so an id that cannot be loaded leaves a blank pane with
        // m_homeOnShow false, not the fields of the previous home.
        if (home().GetLocation(*vLocation)) {
            m_homeOnShow = true;
            LoadScreenfromLocation();
        }
    });
}

void LocationEditor::NewLocation()
{
    GuardedVoid(QStringLiteral("frmView.New Location"), [&] {
        picFloorPlan->clearDrawing();
        cLocation& h = home();
        // Kept for Cancel: with home 7 on record, 7 is stored here and cmdNewLocation_Click later
        // looks for "7" in the picker. The record itself is not emptied, only the screen.
        SavedLocationID = h.LocationID;
        setEditMode(Insert);
        h.IsDirty = true;
        if (m_host.pressLocationsButton)
            m_host.pressLocationsButton();
        setNewHomeMode();
        ClearScreenLocation();
        refreshCommands();
    });
}

// ---- Pickers -------------------------------------------------------------------------------

void LocationEditor::cboLocation_Click()
{
    GuardedVoid(QStringLiteral("frmView.cboLocation_Click"), [&] {
        if (IsFilling)
            return;
        const int index = cboLocation->currentIndex();
        if (index < 0)
            return;
        cLocation& h = home();
        // A failed load has shown its box and leaves the home held before.
        if (h.GetLocation(QString::number(cboLocation->itemDataAt(index))))
            m_homeOnShow = true;
        LoadScreenfromLocation();
        // The id comes from the record and not from the picked row, so after a failed load the
        // home that is really held is the one remembered.
        saveLastLocation(QString::number(h.LocationID));
        if (m_host.setLocationStatus)
            m_host.setLocationStatus(h.DESCRIPTION);
        h.IsDirty = false;
        setSaveEnabled(false);
    });
}

void LocationEditor::cboLocation_Change()
{
    // Runs when the picker's text changes. Typing only marks the home as changed and opens Save;
    // the record keeps its old name until LoadLocationFromScreen copies the new one.
    GuardedVoid(QStringLiteral("frmView.cboLocation_Change"), [&] {
        if (IsFilling || IsLoadingScreen)
            return;
        // Typing over an empty pane renames nothing.
        if (!m_homeOnShow)
            return;
        home().IsDirty = true;
        setSaveEnabled(true);
    });
}

void LocationEditor::cboLocation_DropDown()
{
    GuardedVoid(QStringLiteral("frmView.cboLocation_DropDown"), [&] {
        // Another pick would replace a typed name that was not saved, so the question comes before
        // the list is used. After Yes, saveLocation reloads the pane itself.
        cLocation& h = home();
        if (!h.IsDirty)
            return;
        if (platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("Select Location")) == platform::vbYes) {
            saveLocation();
            return;
        }
        // No discards the typing: the record still holds the earlier name, and writing it back to
        // the screen undoes the edit. The mark and the Save state are cleared afterwards to match.
        LoadScreenfromLocation();
        h.IsDirty = false;
        setSaveEnabled(false);
    });
}

void LocationEditor::cboFloors_Click()
{
    GuardedVoid(QStringLiteral("frmView.cboFloors_Click"), [&] {
        // The outlines belong to the floor shown before and go first. With no floor picked,
        // CurrentFloorID becomes 0.
        picFloorPlan->clearDrawing();
        FillRooms();
        const int index = cboFloors->currentIndex();
        CurrentFloorID = index >= 0 ? cboFloors->itemDataAt(index) : 0;
    });
}

// ---- Home commands -------------------------------------------------------------------------

void LocationEditor::cmdNewLocation_Click()
{
    GuardedVoid(QStringLiteral("frmView.cmdNewLocation_Click"), [&] {
        // The same button reads New while picking and Cancel while entering, and m_selectMode
        // tells which was meant. Cancel leaves the entry mode, drops the unsaved mark that
        // NewLocation set, and goes back to the home noted in SavedLocationID.
        if (m_selectMode) {
            mnuLocationsNew_Click();
            return;
        }
        setSelectMode();
        home().IsDirty = false;
        setEditMode(Update);
        FindInData(*cboLocation, QString::number(SavedLocationID), 0, 0);
    });
}

void LocationEditor::mnuLocationsNew_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsNew_Click"), [&] {
        // The box appears only if something is unsaved. No does not stop the command; it goes on
        // to the new home without saving.
        if (home().IsDirty &&
            platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("New Location")) == platform::vbYes)
            saveLocation();
        NewLocation();
    });
}

void LocationEditor::mnuLocationsSave_Click()
{
    saveLocation();
}

void LocationEditor::saveLocation()
{
    GuardedVoid(QStringLiteral("frmView.Save Location"), [&] {
        // A count that is empty or not a number becomes 1 before it is converted. An update does
        // not use the count, so the replacement matters only for a new home.
        if (!IsNumeric(txtNumFloors->text()))
            txtNumFloors->setText(QStringLiteral("1"));
        cLocation& h = home();
        if (m_editMode == Insert) {
            const double floors = CDbl(txtNumFloors->text());
            // The text may hold a fraction, which is rounded further down, so the limit is set
            // half a floor higher: 100.4 passes and 100.5 is refused. The test is made on the
            // double, before the conversion to a 32-bit number.
            if (floors >= MaxFloors + 0.5) {
                platform::MsgBox(QStringLiteral("A location can have no more than 100 floors."),
                                 platform::vbOKOnly + platform::vbInformation,
                                 QStringLiteral("Save Location"));
                return;
            }
            // The typed name must be in the record before InsertLocation stores it.
            LoadLocationFromScreen();
            // No count below zero can build floors; bounding it keeps the conversion in range.
            const qint32 n = platform::roundToLong(std::max(floors, -1.0));
            h.InsertLocation(n);
            saveLastLocation(QString::number(h.LocationID));
            if (m_host.setLocationStatus)
                m_host.setLocationStatus(h.DESCRIPTION);
            setEditMode(Update);
            // Reopening by id refills the picker, so the new home appears in it, and switches the
            // pane back from the entry boxes to the pickers.
            OpenLocation(QString::number(h.LocationID));
            return;
        }
        LoadLocationFromScreen();
        h.UpdateLocation();
        // The picker still lists the old name after a rename, so it is refilled and the same home
        // is shown again.
        OpenLocation(QString::number(h.LocationID));
    });
}

void LocationEditor::mnuLocationsDelete_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsDelete_Click"), [&] {
        cLocation& h = home();
        if (platform::MsgBox(QStringLiteral("Are you sure that you want to delete location: ") +
                                 h.DESCRIPTION + QStringLiteral("?"),
                             platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("Delete Location")) != platform::vbYes)
            return;
        // The cascade saves Rooms.xml from the home's copy: it must hold what other windows saved.
        h.LoadRooms();
        if (!h.DeleteLocation()) {
            platform::MsgBox(QStringLiteral("Unable to delete this location: ") + h.DESCRIPTION,
                             platform::vbOKOnly + platform::vbExclamation,
                             QStringLiteral("Delete Location"));
            return;
        }
        // With homes left, picking the first one loads it and also updates the remembered home and
        // the status text. With none left these two are emptied by hand, and OpenLocation without
        // a value then ends in NewLocation.
        FillLocations();
        if (cboLocation->count() > 0) {
            cboLocation->setListIndex(0);
            return;
        }
        saveLastLocation(QString());
        if (m_host.setLocationStatus)
            m_host.setLocationStatus(QString());
        setEditMode(Update);
        OpenLocation();
    });
}

void LocationEditor::mnuLocationsDirections_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsDirections_Click"), [&] {
        cLocation& h = home();
        // The dialog stores North with the home as it stands; a name typed but not saved would
        // be left behind unseen.
        if (h.IsDirty) {
            if (platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                                 QStringLiteral("Set Directions")) == platform::vbYes) {
                // Both answers lead on to the dialog; they differ only in whether the typed name
                // is stored or replaced by the one on record.
                saveLocation();
            } else {
                LoadScreenfromLocation();
                h.IsDirty = false;
                setSaveEnabled(false);
            }
        }
        LoadLocationFromScreen();
        // The dialog writes the rooms' sectors into the home's copy and saves it whole.
        h.LoadRooms();
        if (locationDialogs().SetDirection())
            setSaveEnabled(false);
        // Read again whatever the dialog answered, so the home's copy of the rooms matches what is
        // stored.
        h.LoadRooms();
    });
}

// ---- Floors --------------------------------------------------------------------------------

void LocationEditor::mnuLocationsNewFloor_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsNewFloor_Click"), [&] {
        if (!home().InsertFloor())
            return;
        FillFloors();
        if (cboFloors->count() == 0)
            return;
        // FillFloors has just picked the first floor; this moves on to the last entry, which is
        // taken to be the new one. With four floors that is index 3.
        cboFloors->setListIndex(cboFloors->count() - 1);
        platform::MsgBox(QStringLiteral("A Floor Named ") + cboFloors->currentText() +
                             QStringLiteral(" has been added."),
                         platform::vbOKOnly + platform::vbInformation, QStringLiteral("New Floor"));
    });
}

void LocationEditor::mnuLocationsRenameFloor_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsRenameFloor_Click"), [&] {
        const int index = cboFloors->currentIndex();
        if (cboFloors->count() == 0 || index < 0)
            return;
        const QString current = cboFloors->itemText(index);
        const QString answer =
            platform::InputBox(QStringLiteral("Please Enter a new name for this floor."),
                               QStringLiteral("Rename Floor"), current);
        // An empty answer or an unchanged name ends the command without writing anything. After a
        // successful rename FillFloors rebuilds the list, which puts the first floor on show.
        if (answer == current || answer.isEmpty())
            return;
        if (home().RenameFloor(cboFloors->itemDataAt(index), answer))
            FillFloors();
    });
}

void LocationEditor::mnuLocationsDeleteFloor_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsDeleteFloor_Click"), [&] {
        const int index = cboFloors->currentIndex();
        if (cboFloors->count() == 0 || index < 0)
            return;
        if (platform::MsgBox(QStringLiteral("Are you sure that you want to delete floor: ") +
                                 cboFloors->itemText(index) + QStringLiteral("?"),
                             platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("Delete Floor")) != platform::vbYes)
            return;
        cLocation& h = home();
        // Reloaded for the same reason as in mnuLocationsDelete_Click, and only after the user has
        // agreed. If DeleteFloor reports failure, the picker and the plan stay as they are.
        h.LoadRooms();
        if (h.DeleteFloor(cboFloors->itemDataAt(index)))
            FillFloors();
    });
}
