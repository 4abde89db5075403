// The location pane: picking, entering, renaming, saving and deleting homes and their floors on
// the one record CurrentLocation, which the pane edits in place. The room list and the floor
// plan are in LocationPaneRooms.cpp.

#include "LocationPane.h"

#include "ElasticPanel.h"
#include "FloorPlanView.h"
#include "FormState.h"
#include "compass/ui/frmRoomDirection.h"
#include "compass/ui/frmSetDirection.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/NameLength.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "foundation/ui/RowLists.h"
#include "home/cLocation.h"
#include "home/ui/frmRoom.h"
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

// These two edit modes decide what Save does: in Insert mode saveLocation adds a home, otherwise
// it updates the one held. They are separate from m_selectMode, which decides which controls are
// on show.
constexpr auto Insert = FormState::EditModes::Insert;
constexpr auto Update = FormState::EditModes::Update;
const QString SaveQuestion =
    QStringLiteral("Would you like to save the changes to this location before proceeding?");
const QString NewHomeCaption =
    QStringLiteral("Enter the name for the new location and click Save:");
// More floors than this cannot be meant; a typing slip such as "100000" would otherwise write
// that many rows.
constexpr double MaxFloors = 100;

// Turns a missing record into a thrown VbError instead of a null dereference. The handlers call it
// inside their GuardedVoid block, so keep new calls inside one too. The reference is to the shared
// record itself, so whatever is written through it changes CurrentLocation.
cLocation& home()
{
    if (!CurrentLocation)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *CurrentLocation;
}

// The same check for one of the record's XML stores. The pointer is taken by const reference, so
// ownership stays with the record and the result must not outlive it.
cXMLHandler& store(const std::unique_ptr<cXMLHandler>& s)
{
    if (!s)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *s;
}

// The parent given here owns the button, so nothing in the pane deletes it. The object name is
// what styles, tests or findChild can address it by.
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

// Both tables are built on the first call and live until the program ends. The lambdas use the
// static editor without capturing it, and it is declared first so that it outlives the dialogs
// table. The result is a mutable reference, so an entry replaced by a caller is used by later
// calls.
LocationDialogs& locationDialogs()
{
    // The room editor reaches the compass dialogs, built on it, through what it is given.
    static const RoomEditorDialogs editor{
        [](const QString& name, qint32 room) { frmRoomDirection::ShowDirection(name, room); }};
    static LocationDialogs dialogs{
        [](qint32 home, qint32 floor) { return frmRoom::NewRoom(home, floor, editor); },
        [](qint32 room) { return frmRoom::OpenRoom(room, editor); },
        [] { return frmSetDirection::SetDirection(); },
    };
    return dialogs;
}

// No control is made here; ensureBuilt does that later. connectMenu must run before setSelectMode,
// because setSelectMode enables and disables the menu actions through pointers that connectMenu
// fills in.
LocationPane::LocationPane(FormState& state, const Commands& commands, QWidget* parent)
    : QWidget(parent), m_state(state), m_commands(commands), m_editMode(Update)
{
    setObjectName(QStringLiteral("vsMainLocation"));
    connectMenu();
    setSelectMode();
}

LocationPane::~LocationPane() = default;

// Makes the controls once, on first need, and then replays into them what the procedures had kept
// in m_homes, m_floors and the mode flags. Later calls return at once, so a method that is about
// to touch a control can call it freely.
void LocationPane::ensureBuilt()
{
    if (m_built)
        return;
    // Set before the controls are built and filled, because setSelectMode, setSaveEnabled and
    // refreshCommands test it to decide whether to touch the controls. Set at the end, it would
    // make the calls below skip them.
    m_built = true;
    buildControls();
    // What the procedures left while there were no controls; the pickers' handlers stay quiet as
    // they did then, and no record is read again. A floor picked then is picked again, which
    // fills its rooms now when the pane is on show (or keeps them waiting).
    const FlagOn filling(m_state.IsFilling);
    // With these two flags on, cboLocation_Click and cboLocation_Change return early, so filling
    // the picker neither loads a home nor marks the record as changed.
    const FlagOn loading(m_state.IsLoadingScreen);
    cboLocation->addItemsWithData(m_homes.texts, m_homes.ids);
    m_homes = {};
    if (m_selectMode)
        setSelectMode();
    else
        setNewHomeMode();
    // Leaves no entry picked after the fill, so the picker does not name a home that is not on
    // show. If a home is on show, showHome puts its name in just below.
    cboLocation->setListIndex(-1);
    cboLocation->setText(QString());
    if (m_homeOnShow && CurrentLocation) {
        showHome(*CurrentLocation);
        cboFloors->addItemsWithData(m_floors.texts, m_floors.ids);
        // cboFloors_Click does not test the filling flag, so this pick does run it. m_roomsWaiting
        // is set by FillFloors when it picked a floor before the controls existed; without that
        // there is no pick to repeat.
        if (m_roomsWaiting && cboFloors->count() > 0)
            cboFloors->setListIndex(0);
    }
    m_floors = {};
    // The refresh made by the mode call above saw an empty floor picker. This one counts the
    // floors and rooms now in place, so their commands get the right state.
    refreshCommands();
}

// ---- Controls ------------------------------------------------------------------------------

void LocationPane::buildControls()
{
    // The style's margins, as the profile pane has: the two panes lie in the same place.
    auto* outer = new QVBoxLayout(this);
    vsTopLocation = new ElasticPanel(ElasticPanel::Kind::Title, this);
    vsTopLocation->setObjectName(QStringLiteral("vsTopLocation"));
    vsTopLocation->setBackgroundRole(QPalette::AlternateBase);
    outer->addWidget(vsTopLocation);

    auto* body = new QHBoxLayout();
    outer->addLayout(body, 1);

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("fraLocationFields"));
    form->setMinimumWidth(260);
    form->setMaximumWidth(340);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 8, 0);

    lblLocation = label(form, "lblLocation", QString());
    grid->addWidget(lblLocation, 0, 0, 1, 2);
    // The column is as wide as the longer caption of the two modes, so the plan beside it does
    // not move when New or Cancel switches them.
    const int captionWidth = lblLocation->fontMetrics().horizontalAdvance(NewHomeCaption) +
                             grid->contentsMargins().right() + 2;
    // Both limits are raised when the caption needs it. If the caption measures 310, captionWidth
    // is 310 + 8 + 2 = 320, so the minimum becomes 320 and the maximum stays 340. At 400 it is
    // 410, and both limits become 410.
    form->setMinimumWidth(std::max(form->minimumWidth(), captionWidth));
    form->setMaximumWidth(std::max(form->maximumWidth(), captionWidth));
    cboLocation = new platform::EditableItemDataComboBox(form);
    cboLocation->setObjectName(QStringLiteral("cboLocation"));
    cboLocation->setToolTip(QStringLiteral("Select a Location from the List"));
    txtLocation = new QLineEdit(form);
    txtLocation->setObjectName(QStringLiteral("txtLocation"));
    txtLocation->setToolTip(QStringLiteral("Enter a description for the Location"));
    // Both name fields get the same limit, since LoadLocationFromScreen takes the name from either
    // one, depending on the mode.
    txtLocation->setMaxLength(NameMaxLength);
    cboLocation->lineEdit()->setMaxLength(NameMaxLength);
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
    // These two share a cell as the name fields do: the floor picker in select mode, the floor
    // count while a new home is entered.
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
    // The room list takes the spare height, so the rows above and below it keep theirs when the
    // window grows.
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

    // Signals are connected last, when every control exists. A handler reaches well beyond its own
    // control: cboLocation_Click, for instance, also sets the title, the floor picker and the
    // plan.
    connect(cboLocation, &platform::ItemDataComboBox::Click, this,
            &LocationPane::cboLocation_Click);
    connect(cboLocation, &platform::EditableItemDataComboBox::Change, this,
            &LocationPane::cboLocation_Change);
    connect(cboLocation, &platform::EditableItemDataComboBox::DropDown, this,
            &LocationPane::cboLocation_DropDown);
    connect(cboFloors, &platform::ItemDataComboBox::Click, this, &LocationPane::cboFloors_Click);
    connect(cmdNewLocation, &QPushButton::clicked, this, &LocationPane::cmdNewLocation_Click);
    // The forwarding buttons ignore errors; the menu handlers they run report their own.
    connect(cmdSaveLocation, &QPushButton::clicked, this,
            [this] { IgnoreErrors([&] { mnuLocationsSave_Click(); }); });
    connect(cmdRoom, &QPushButton::clicked, this,
            [this] { IgnoreErrors([&] { mnuLocationsNewRoom_Click(); }); });
    connect(cmdDelRoom, &QPushButton::clicked, this,
            [this] { IgnoreErrors([&] { mnuLocationsDeleteRoom_Click(); }); });
    connect(lstRooms, &platform::ItemDataListBox::Click, this, &LocationPane::lstRooms_Click);
    connect(lstRooms, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { IgnoreErrors([&] { mnuLocationsOpenRoom_Click(); }); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] { zoom(true); });
    connect(cmdMinus, &QPushButton::clicked, this, [this] { zoom(false); });
    connect(picFloorPlan, &FloorPlanView::boxPressed, this, &LocationPane::recRoom_MouseDown);
    connect(picFloorPlan, &FloorPlanView::boxDoubleClicked, this, &LocationPane::recRoom_DblClick);
    connect(picFloorPlan, &FloorPlanView::boxDropped, this, &LocationPane::roomDropped);
}

// Looks through the menu's own entries by object name and returns the first match. Entries inside
// a submenu are not searched. The result is null both when there is no menu and when the name is
// not found, and connectMenu treats the two alike.
QAction* LocationPane::menuEntry(const char* name) const
{
    if (!m_commands.mnuLocations)
        return nullptr;
    const QString wanted = QString::fromLatin1(name);
    for (QAction* a : m_commands.mnuLocations->actions())
        if (a->objectName() == wanted)
            return a;
    return nullptr;
}

// Goes through one table that ties together the member to fill, the object name to look for and
// the handler to run. A new menu command needs a row here; without it its pointer is not set and
// refreshCommands must not use it.
void LocationPane::connectMenu()
{
    struct Entry {
        QAction** action;
        const char* name;
        void (LocationPane::*handler)();
    };
    const Entry entries[] = {
        {&mnuLocationsNew, "mnuLocationsNew", &LocationPane::mnuLocationsNew_Click},
        {&mnuLocationsSave, "mnuLocationsSave", &LocationPane::mnuLocationsSave_Click},
        {&mnuLocationsDelete, "mnuLocationsDelete", &LocationPane::mnuLocationsDelete_Click},
        {&mnuLocationsDirections, "mnuLocationsDirections",
         &LocationPane::mnuLocationsDirections_Click},
        {&mnuLocationsNewFloor, "mnuLocationsNewFloor", &LocationPane::mnuLocationsNewFloor_Click},
        {&mnuLocationsRenameFloor, "mnuLocationsRenameFloor",
         &LocationPane::mnuLocationsRenameFloor_Click},
        {&mnuLocationsDeleteFloor, "mnuLocationsDeleteFloor",
         &LocationPane::mnuLocationsDeleteFloor_Click},
        {&mnuLocationsOpenRoom, "mnuLocationsOpenRoom", &LocationPane::mnuLocationsOpenRoom_Click},
        {&mnuLocationsNewRoom, "mnuLocationsNewRoom", &LocationPane::mnuLocationsNewRoom_Click},
        {&mnuLocationsDeleteRoom, "mnuLocationsDeleteRoom",
         &LocationPane::mnuLocationsDeleteRoom_Click},
    };
    for (const Entry& e : entries) {
        QAction* a = menuEntry(e.name);
        // Without the window's menu (a pane on its own) the entries still exist, unseen.
        if (!a) {
            a = new QAction(this);
            a->setObjectName(QString::fromLatin1(e.name));
        }
        *e.action = a;
        // The entries work on the controls: a call before the pane was first shown builds them.
        connect(a, &QAction::triggered, this, [this, handler = e.handler] {
            ensureBuilt();
            (this->*handler)();
        });
    }
}

// ---- Modes ---------------------------------------------------------------------------------

void LocationPane::setEditMode(FormState::EditModes mode)
{
    // The mode is kept twice: saveLocation decides by the pane's own copy, while the shared state
    // carries it to others. Change it through this method only, or the two can disagree.
    m_editMode = mode;
    m_state.EditMode = mode;
}

// The menu action exists from the constructor on and is always set. The button is set only once
// built, and the mode call in ensureBuilt brings it into line then.
void LocationPane::setSaveEnabled(bool enabled)
{
    if (m_built)
        cmdSaveLocation->setEnabled(enabled);
    mnuLocationsSave->setEnabled(enabled);
}

// Works with or without controls: the flag, Save and the commands are set at once, and ensureBuilt
// calls it again for the captions and visibility. It leaves the edit mode alone, so a caller
// leaving Insert mode must also call setEditMode(Update).
void LocationPane::setSelectMode()
{
    m_selectMode = true;
    setSaveEnabled(false);
    if (!m_built) {
        refreshCommands();
        return;
    }
    lblLocation->setText(QStringLiteral("Select a Location to analyze:"));
    txtLocation->hide();
    cboLocation->show();
    lblFloors->setText(QStringLiteral("Select a floor:"));
    txtNumFloors->hide();
    cboFloors->show();
    cmdNewLocation->setText(QStringLiteral("New"));
    cmdNewLocation->setToolTip(QStringLiteral("Click New to create a New Location"));
    cmdNewLocation->setEnabled(true);
    cmdNewLocation->show();
    cmdRoom->show();
    cmdDelRoom->show();
    refreshCommands();
}

// Unlike setSelectMode this has no path without controls, so they must exist already. NewLocation
// calls ensureBuilt first, and ensureBuilt calls this after building.
void LocationPane::setNewHomeMode()
{
    lblLocation->setText(NewHomeCaption);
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
    // Must come before the refresh, which reads it. With it false no home counts as shown, so New
    // and the commands for homes, floors and rooms are disabled until the home is saved or
    // cancelled.
    m_selectMode = false;
    refreshCommands();
}

// The entries of the mode table, narrowed to what the pane can act on: every entry that works on
// a home waits for a stored home on show (so no floor or room is written under a home id that is
// not stored), and the entries and the button that work on a room wait for a room on
// the floor.
void LocationPane::refreshCommands()
{
    // A record alone is not enough. After ClearScreenLocation CurrentLocation still holds the
    // earlier home while the screen is blank, and m_homeOnShow keeps the commands from acting on
    // that unseen home.
    const bool homeShown = m_selectMode && m_homeOnShow && CurrentLocation;
    // Before the controls exist no room is listed: the rooms wait for the pane's first showing.
    const bool rooms = homeShown && m_built && lstRooms->count() > 0;
    // Before the controls exist the floors are counted in the waiting list, so renaming and
    // deleting a floor can be offered from the menu even though the pane has not been shown.
    const qsizetype floors = m_built ? cboFloors->count() : m_floors.ids.size();
    mnuLocationsNew->setEnabled(m_selectMode);
    for (QAction* a : {mnuLocationsDelete, mnuLocationsNewFloor, mnuLocationsNewRoom})
        a->setEnabled(homeShown);
    // Renaming and deleting act on the floor picked; a home without floors has none.
    for (QAction* a : {mnuLocationsDeleteFloor, mnuLocationsRenameFloor})
        a->setEnabled(homeShown && floors > 0);
    if (m_commands.mnuAdviceRooms)
        m_commands.mnuAdviceRooms->setEnabled(homeShown);
    for (QAction* a : {mnuLocationsDirections, mnuLocationsOpenRoom, mnuLocationsDeleteRoom})
        a->setEnabled(rooms);
    if (!m_built)
        return;
    cmdRoom->setEnabled(homeShown);
    cmdDelRoom->setEnabled(rooms);
    cmdMinus->setEnabled(homeShown);
    // A step in that would leave the plan no size is refused; the button says so beforehand.
    qint32 length = homeShown ? FloorPlanModel::DrawnPlanSize(CurrentLocation->PLANLENGTH) : 0;
    qint32 width = homeShown ? FloorPlanModel::DrawnPlanSize(CurrentLocation->PLANWIDTH) : 0;
    // Both sides must be strictly larger than one step. A side exactly as long as ZoomStep would
    // shrink to nothing, so it already disables the button, as does a single short side on a long
    // plan.
    cmdPlus->setEnabled(homeShown && length > FloorPlanModel::ZoomStep &&
                        width > FloorPlanModel::ZoomStep);
}

// Keeps one value in the user's registry settings: the id of the last home as text, or an empty
// string once the last home is deleted.
void LocationPane::saveLastLocation(const QString& value)
{
    clsRegistry().SaveSetting(HKEY_CURRENT_USER, StartUpKey(), QStringLiteral("LastLocation"),
                              value);
}

// ---- Public procedures ---------------------------------------------------------------------

void LocationPane::FillLocations()
{
    // Reads the names and ids of the homes either into the picker or, before it exists, into
    // m_homes, which ensureBuilt later hands over. The old list is dropped first in both cases, so
    // calling it again adds no duplicates. It picks no home itself.
    GuardedVoid(QStringLiteral("frmView.FillLocations"), [&] {
        const FlagOn filling(m_state.IsFilling);
        // The list ends at the first row without a name.
        if (!m_built) {
            m_homes = {};
            ReadRows(m_homes, store(home().oXMLLocations), QStringLiteral("DESCRIPTION"),
                     QStringLiteral("LOCATIONID"), true);
            return;
        }
        cboLocation->clear();
        FillFromRows(*cboLocation, store(home().oXMLLocations), QStringLiteral("DESCRIPTION"),
                     QStringLiteral("LOCATIONID"), true);
    });
}

// Lists the floors of the home held and then goes to the first one. A caller that wants another
// floor on show must pick it afterwards, as mnuLocationsNewFloor_Click does.
void LocationPane::FillFloors()
{
    GuardedVoid(QStringLiteral("frmView.FillFloors"), [&] {
        {
            // The inner block limits the filling flag to the refill; the pick of a floor further
            // down is made outside it.
            const FlagOn filling(m_state.IsFilling);
            m_floors = {};
            if (m_built)
                cboFloors->clear();
            cLocation& h = home();
            cXMLHandler& floors = store(h.oXMLFloors);
            // The store holds the floors of every home, so the rows are narrowed to those carrying
            // this home's id.
            floors.Query(cXMLHandler::RowQuery(
                {{QStringLiteral("LOCATIONID"), QString::number(h.LocationID)}}));
            for (qint32 i = 0; i < floors.ResultCount; ++i) {
                // A result that cannot be fetched is skipped, so the picker may hold fewer entries
                // than ResultCount. Positions in the picker are therefore not row numbers; the id
                // stored with each entry is what identifies a floor.
                if (!floors.GetResult(i))
                    continue;
                const QString id = floors.GetAttribute(QStringLiteral("FLOORID"), true);
                const QString name = floors.GetAttribute(QStringLiteral("DESCRIPTION"), true);
                // An id that is not a number becomes 0, the value cboFloors_Click also gives
                // CurrentFloorID when no floor is picked.
                const qint32 floorId = IsNumeric(id) ? CLng(id) : 0;
                if (m_built) {
                    cboFloors->addItemWithData(name, floorId);
                } else {
                    m_floors.texts.append(name);
                    m_floors.ids.append(floorId);
                }
            }
        }
        if (!m_built && !m_floors.ids.isEmpty()) {
            // The pick of the first floor, as the picker's Click makes it on a hidden pane.
            CurrentFloorID = m_floors.ids.first();
            m_roomsWaiting = true;
            refreshCommands();
        } else if (m_built && cboFloors->count() > 0)
            cboFloors->setListIndex(0);
        else
            // No floor to show: nothing of a floor shown before may stay to be acted on.
            clearRooms();
    });
}

// Blanks the pane but leaves the record as it is, so callers can go on using home() afterwards.
// The number of floors is not cleared here; NewLocation resets it itself.
void LocationPane::ClearScreenLocation()
{
    GuardedVoid(QStringLiteral("frmView.ClearScreenLocation"), [&] {
        const FlagOn loading(m_state.IsLoadingScreen);
        // Dropped before the fields are emptied, so emptying them cannot count as renaming the
        // home that was on show.
        m_homeOnShow = false;
        m_floors = {};
        if (m_built) {
            vsTopLocation->setCaption(QString());
            txtLocation->clear();
            cboLocation->setListIndex(-1);
            cboLocation->setText(QString());
            cboFloors->clear();
        }
        clearRooms();
    });
}

// Copies the record to the screen, title and name first, then floors. It does not set
// m_homeOnShow: the caller must do that beforehand, since the refresh at the end reads it and
// would otherwise leave the home commands disabled.
void LocationPane::LoadScreenfromLocation()
{
    GuardedVoid(QStringLiteral("frmView.LoadScreenfromLocation"), [&] {
        const FlagOn loading(m_state.IsLoadingScreen);
        const cLocation& h = home();
        if (m_built)
            showHome(h);
        // Picks the first floor, which fills the plan.
        FillFloors();
        refreshCommands();
    });
}

void LocationPane::showHome(const cLocation& h)
{
    QString title = h.DESCRIPTION;
    // In Qt captions a single & marks a shortcut letter and && stands for a plain one, so "Bed &
    // Bath" is passed as "Bed && Bath". The two name fields show text as it is and get the name
    // unchanged.
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    vsTopLocation->setCaption(title);
    cboLocation->setText(h.DESCRIPTION);
    txtLocation->setText(h.DESCRIPTION);
    picFloorPlan->setPlanSize(h.PLANWIDTH, h.PLANLENGTH);
}

// Takes over the name only; saveLocation reads the floor count itself. The field is chosen by
// m_selectMode, because the other one is hidden and may hold an older text.
void LocationPane::LoadLocationFromScreen()
{
    ensureBuilt();
    GuardedVoid(QStringLiteral("frmView.LoadLocationFromScreen"), [&] {
        home().DESCRIPTION = m_selectMode ? cboLocation->text() : txtLocation->text();
    });
}

// Without an id it opens the first home in the list, or starts a new one if the list is empty.
// With an id it opens that home, and an empty id leaves a blank pane in select mode. The list is
// read afresh each time, so a home just saved appears under its new name.
void LocationPane::OpenLocation(const std::optional<QString>& vLocation)
{
    // A home opened by its id needs no control yet; the first entry or a new home does.
    if (!vLocation)
        ensureBuilt();
    GuardedVoid(QStringLiteral("frmView.Open Location"), [&] {
        setEditMode(Update);
        FillLocations();
        setSelectMode();
        ClearScreenLocation();
        if (!vLocation) {
            // This pick relies on cboLocation_Click to load the home, and that handler does
            // nothing while IsFilling is on. The flag is therefore raised only further down, on
            // the path that loads by id.
            if (cboLocation->count() > 0)
                cboLocation->setListIndex(0);
            else
                NewLocation();
            return;
        }
        if (vLocation->isEmpty())
            return;
        const FlagOn filling(m_state.IsFilling);
        // If the load fails the screen stays as ClearScreenLocation left it, and m_homeOnShow
        // stays false, so no command can act on a home that was not opened.
        if (home().GetLocation(*vLocation)) {
            m_homeOnShow = true;
            LoadScreenfromLocation();
        }
    });
}

void LocationPane::NewLocation()
{
    ensureBuilt();
    GuardedVoid(QStringLiteral("frmView.New Location"), [&] {
        picFloorPlan->clearDrawing();
        cLocation& h = home();
        // No new record is made: the one held is reused and still carries the former home's id.
        // That id is kept so that Cancel can go back to it.
        SavedLocationID = h.LocationID;
        setEditMode(Insert);
        h.IsDirty = true;
        emit navigationWanted();
        setNewHomeMode();
        ClearScreenLocation();
        // Every new home starts at one floor, not at the count typed for the one before.
        txtNumFloors->setText(QStringLiteral("1"));
        refreshCommands();
    });
}

// Opens the pane on the home already held. openAbove is the bound its id must exceed: with 0, a
// home with id 1 is opened and one with id 0 is not; with -1, id 0 is opened as well.
void LocationPane::OpenCurrentLocation(qint32 openAbove, bool refill, bool blankPanel)
{
    if (!CurrentLocation) {
        // The first call only prepares the record: it loads the stores, creates a blank home and
        // returns without filling the picker or opening anything.
        CurrentLocation = new cLocation();
        CurrentLocation->LoadLocations();
        CurrentLocation->LoadFloors();
        CurrentLocation->CreateLocation();
        if (blankPanel)
            emit statusChanged(QString());
        return;
    }
    // OpenLocation fills the list again on its own, so this matters mainly for the last branch,
    // which looks at the picker directly.
    if (refill)
        FillLocations();
    if (CurrentLocation->LocationID > openAbove) {
        OpenLocation(QString::number(CurrentLocation->LocationID));
        emit statusChanged(CurrentLocation->DESCRIPTION);
        return;
    }
    ensureBuilt();
    // With a home in the list, the pick makes cboLocation_Click load it and announce it. With
    // none, the record is reset to a blank home.
    if (cboLocation->count() > 0)
        cboLocation->setListIndex(0);
    else
        CurrentLocation->CreateLocation();
}

// ---- Pickers -------------------------------------------------------------------------------

void LocationPane::cboLocation_Click()
{
    GuardedVoid(QStringLiteral("frmView.cboLocation_Click"), [&] {
        if (m_state.IsFilling)
            return;
        const int index = cboLocation->currentIndex();
        if (index < 0)
            return;
        cLocation& h = home();
        // A failed load has shown its box and leaves the home held before.
        if (h.GetLocation(QString::number(cboLocation->itemDataAt(index))))
            m_homeOnShow = true;
        // Runs after a failed load too: the picker then names the entry that could not be opened,
        // and this puts back the name and floors of the home still held. The id saved next is
        // likewise that home's.
        LoadScreenfromLocation();
        saveLastLocation(QString::number(h.LocationID));
        emit statusChanged(h.DESCRIPTION);
        h.IsDirty = false;
        setSaveEnabled(false);
    });
}

// Typing only raises the dirty flag and enables Save. The record's DESCRIPTION keeps the old name
// until saveLocation reads the field, and that is what lets the other handlers undo the typing by
// reloading the screen.
void LocationPane::cboLocation_Change()
{
    GuardedVoid(QStringLiteral("frmView.cboLocation_Change"), [&] {
        if (m_state.IsFilling || m_state.IsLoadingScreen)
            return;
        // Typing over an empty pane renames nothing.
        if (!m_homeOnShow)
            return;
        home().IsDirty = true;
        setSaveEnabled(true);
    });
}

// Settles unsaved typing before another home can be chosen from the list. Yes saves, which also
// refills the list; No puts the stored name back from the record and turns Save off.
void LocationPane::cboLocation_DropDown()
{
    GuardedVoid(QStringLiteral("frmView.cboLocation_DropDown"), [&] {
        cLocation& h = home();
        if (!h.IsDirty)
            return;
        if (platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("Select Location")) == platform::vbYes) {
            saveLocation();
            return;
        }
        LoadScreenfromLocation();
        h.IsDirty = false;
        setSaveEnabled(false);
    });
}

void LocationPane::cboFloors_Click()
{
    GuardedVoid(QStringLiteral("frmView.cboFloors_Click"), [&] {
        picFloorPlan->clearDrawing();
        FillRooms();
        const int index = cboFloors->currentIndex();
        // Set after FillRooms has run, so changes to FillRooms must not count on this line having
        // stored the new floor. It is 0 when no floor is picked.
        CurrentFloorID = index >= 0 ? cboFloors->itemDataAt(index) : 0;
    });
}

// ---- Home commands -------------------------------------------------------------------------

void LocationPane::cmdNewLocation_Click()
{
    // One button with two roles: New in select mode, Cancel while a new home is entered. Cancel
    // undoes what NewLocation set up: the mode, the dirty flag and the edit mode.
    GuardedVoid(QStringLiteral("frmView.cmdNewLocation_Click"), [&] {
        if (m_selectMode) {
            mnuLocationsNew_Click();
            return;
        }
        setSelectMode();
        home().IsDirty = false;
        setEditMode(Update);
        // NewLocation blanked the screen, so the former home has to be found again by the id it
        // kept. The dirty flag and edit mode are reset first, so the return does not start from
        // the abandoned entry.
        FindInData(*cboLocation, QString::number(SavedLocationID), 0, 0);
    });
}

void LocationPane::mnuLocationsNew_Click()
{
    // Answering No drops the typed name, since NewLocation clears the fields and the record was
    // never given it. Answering Yes saves first, so the id NewLocation keeps for Cancel is that of
    // the home just saved.
    GuardedVoid(QStringLiteral("frmView.mnuLocationsNew_Click"), [&] {
        if (home().IsDirty &&
            platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("New Location")) == platform::vbYes)
            saveLocation();
        NewLocation();
    });
}

void LocationPane::mnuLocationsSave_Click()
{
    saveLocation();
}

// Stores the home by edit mode and then reopens it by id. Reopening refreshes the list, returns to
// select mode and turns Save off.
void LocationPane::saveLocation()
{
    GuardedVoid(QStringLiteral("frmView.Save Location"), [&] {
        if (!IsNumeric(txtNumFloors->text()))
            txtNumFloors->setText(QStringLiteral("1"));
        cLocation& h = home();
        if (m_editMode == Insert) {
            // Compared as a double, before any conversion, so that a huge number is refused rather
            // than overflowing. 100.5 is not above the bound and passes; 100.6 is refused, and the
            // pane stays in Insert mode with the entries as typed.
            const double floors = CDbl(txtNumFloors->text());
            // The count rounds halves to even, so 100.5 is still 100 floors.
            if (floors > MaxFloors + 0.5) {
                platform::MsgBox(QStringLiteral("A location can have no more than 100 floors."),
                                 platform::vbOKOnly + platform::vbInformation,
                                 QStringLiteral("Save Location"));
                return;
            }
            LoadLocationFromScreen();
            // No count below zero can build floors; bounding it keeps the conversion in range.
            const qint32 n = platform::roundToLong(std::max(floors, -1.0));
            // The name must already be on the record, hence the call to LoadLocationFromScreen
            // before this. Halves go to the even number, so "2.5" gives 2 floors and "3.5" gives
            // 4; "-5" is raised to -1.
            h.InsertLocation(n);
            // The id is read after the insertion, not before: until then the record still carries
            // the id of the home shown earlier.
            saveLastLocation(QString::number(h.LocationID));
            emit statusChanged(h.DESCRIPTION);
            setEditMode(Update);
            OpenLocation(QString::number(h.LocationID));
            return;
        }
        LoadLocationFromScreen();
        h.UpdateLocation();
        OpenLocation(QString::number(h.LocationID));
    });
}

void LocationPane::mnuLocationsDelete_Click()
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
        // On refusal the screen is left alone, so the home stays on show and the user can go on
        // with it.
        if (!h.DeleteLocation()) {
            platform::MsgBox(QStringLiteral("Unable to delete this location: ") + h.DESCRIPTION,
                             platform::vbOKOnly + platform::vbExclamation,
                             QStringLiteral("Delete Location"));
            return;
        }
        FillLocations();
        // Picking the first remaining home loads it, remembers it and announces it through
        // cboLocation_Click. With none left those steps are done here by hand, and OpenLocation
        // without an id finds an empty list and starts a new home.
        if (cboLocation->count() > 0) {
            cboLocation->setListIndex(0);
            return;
        }
        saveLastLocation(QString());
        emit statusChanged(QString());
        setEditMode(Update);
        OpenLocation();
    });
}

void LocationPane::mnuLocationsDirections_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsDirections_Click"), [&] {
        cLocation& h = home();
        // The dialog stores North with the home as it stands; a name typed but not saved would
        // be left behind unseen.
        if (h.IsDirty) {
            // Either answer brings the name on screen and the one on the record together, so
            // LoadLocationFromScreen below does not slip in an unsaved name after the user said
            // No.
            if (platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                                 QStringLiteral("Set Directions")) == platform::vbYes) {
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
        // Read again whatever the dialog answered, so the rooms held are the stored ones even if a
        // cancelled dialog had changed the copy.
        h.LoadRooms();
    });
}

// ---- Floors --------------------------------------------------------------------------------

void LocationPane::mnuLocationsNewFloor_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsNewFloor_Click"), [&] {
        if (!home().InsertFloor())
            return;
        FillFloors();
        // FillFloors handles its own errors and returns normally, so the picker can be empty here
        // even though a floor was added.
        if (cboFloors->count() == 0)
            return;
        // The new floor is taken to be the last one listed. With three floors before, FillFloors
        // shows index 0 and this then picks index 3, whose name the message reports.
        cboFloors->setListIndex(cboFloors->count() - 1);
        platform::MsgBox(QStringLiteral("A Floor Named ") + cboFloors->currentText() +
                             QStringLiteral(" has been added."),
                         platform::vbOKOnly + platform::vbInformation, QStringLiteral("New Floor"));
    });
}

void LocationPane::mnuLocationsRenameFloor_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsRenameFloor_Click"), [&] {
        const int index = cboFloors->currentIndex();
        if (cboFloors->count() == 0 || index < 0)
            return;
        const QString current = cboFloors->itemText(index);
        // A floor's name holds no more than a name field takes.
        const QString answer =
            platform::InputBox(QStringLiteral("Please Enter a new name for this floor."),
                               QStringLiteral("Rename Floor"), current)
                .left(NameMaxLength);
        // The answer is shortened before it is compared, so a name that matches the current one
        // once cut counts as unchanged. An empty answer, from Cancel or a cleared field, changes
        // nothing.
        if (answer == current || answer.isEmpty())
            return;
        // The floor is addressed by the id stored with the entry, not by its name, so two floors
        // may share a name. The refill shows the new name and goes back to the first floor.
        if (home().RenameFloor(cboFloors->itemDataAt(index), answer))
            FillFloors();
    });
}

void LocationPane::mnuLocationsDeleteFloor_Click()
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
        // The rooms are read afresh before the floor is removed, as when a home is deleted, so the
        // deletion does not work from an outdated copy.
        h.LoadRooms();
        // After a deletion FillFloors shows the first floor left. If that was the last one it
        // clears the rooms instead, so none of the deleted floor's rooms stay on show.
        if (h.DeleteFloor(cboFloors->itemDataAt(index)))
            FillFloors();
    });
}
