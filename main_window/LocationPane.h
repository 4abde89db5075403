#pragma once
// The contents of the main window's location pane: the home picker (or the new home's name), the
// floor picker (or the new home's number of floors), Save and New/Cancel, the room list with Add
// Room and Remove Room, and the floor plan with its zoom buttons. It works in place on the
// module's CurrentLocation and writes CurrentFloorID and the StartUp value "LastLocation".
//
// The pane is in select mode (a home picked and shown) or in new-home mode (a new home's name
// and number of floors being entered); Save inserts or updates by the pane's own mode, never by
// a value another pane writes. Actions that need a stored home are disabled while none is shown.
//
// The window's "&Locations" menu and the Advice menu's "On Rooms" entry belong to the frame; the
// pane finds the menu's entries by name, connects them and keeps them enabled as its state asks.
// The same menu pops up over a room box.
//
// The room list and the floor plan are filled only while the pane is shown: a floor picked while
// it is hidden (the start, on the profile pane) has its rooms read and listed when the pane is
// next shown.
//
// The controls are built when they are first needed (ensureBuilt): when the pane is first shown,
// or a procedure or caller needs one. Until then the procedures the start runs (OpenLocation of
// a home's id, FillLocations, LoadScreenfromLocation) read the records as always, keep what the
// controls would show, and keep the menu entries and the status panel as they would be; the
// build then puts that on the controls without reading a record again.
//
// Errors: each procedure and handler reports under its label ("frmView.Save Location"), the
// labels the main window has always used.

#include "FormState.h"
#include "foundation/ui/RowLists.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class ElasticPanel;
class cLocation;
class FloorPlanView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace platform
{
class ItemDataComboBox;
class EditableItemDataComboBox;
class ItemDataListBox;
} // namespace platform

// The modal windows the pane opens, each true when it stored something. They start as the real
// windows; a test may put others in their place for its length.
struct LocationDialogs {
    std::function<bool(qint32 lLocationID, qint32 lFloorID)> NewRoom;
    std::function<bool(qint32 lRoomID)> OpenRoom;
    std::function<bool()> SetDirection;
};
LocationDialogs& locationDialogs();

class LocationPane : public QWidget
{
    Q_OBJECT
public:
    // The frame's menu entries the pane acts on (not owned; either may be null).
    struct Commands {
        QMenu* mnuLocations = nullptr;     // holds the entries named mnuLocations...
        QAction* mnuAdviceRooms = nullptr; // enabled and disabled with the pane's entries
    };
    // `state` is the frame's form state; it must outlive the pane.
    LocationPane(FormState& state, const Commands& commands, QWidget* parent = nullptr);
    ~LocationPane() override;

    // Refills the home picker from Locations.xml, in row order, up to the first row without a
    // name.
    void FillLocations();
    // Begins a new home: new-home mode on a cleared pane, the Locations button down.
    void NewLocation();
    // Select mode on a cleared pane; then without an id the first home of the picker (a new home
    // when there is none), with an id that home (nothing more when it is not stored), with an
    // empty id nothing more.
    void OpenLocation(const std::optional<QString>& vLocation = std::nullopt);
    // Shows CurrentLocation: title, name, plan size, floors with the first one picked.
    void LoadScreenfromLocation();
    // Copies the name on screen into CurrentLocation.DESCRIPTION.
    void LoadLocationFromScreen();
    // Opens the current home when its id is above `openAbove`, else the picker's first entry,
    // else begins a new record (creating CurrentLocation with its rows first when it is
    // missing). `refill` refills the picker first; `blankPanel` empties the status panel when the
    // record object was missing.
    void OpenCurrentLocation(qint32 openAbove, bool refill, bool blankPanel);

    // Insert while a new home is entered, else Update.
    FormState::EditModes LocationEditMode() const { return m_editMode; }
    // Builds the controls, if they are not yet, with what the procedures run so far left.
    void ensureBuilt();
    platform::EditableItemDataComboBox* locationPicker()
    {
        ensureBuilt();
        return cboLocation;
    }
    FloorPlanView* floorPlan()
    {
        ensureBuilt();
        return picFloorPlan;
    }
    // Showing the pane builds its controls first.
    void setVisible(bool visible) override;

signals:
    // The text for the status bar's "Location" panel.
    void statusChanged(const QString& text);
    // The pane wants its navigation button down (without the button's click).
    void navigationWanted();

protected:
    // Fills the rooms that waited when the pane is shown.
    bool event(QEvent* event) override;

private:
    void buildControls();
    void connectMenu();
    QAction* menuEntry(const char* name) const;

    void setEditMode(FormState::EditModes mode);
    void setSelectMode();
    void setNewHomeMode();
    void setSaveEnabled(bool enabled);
    void refreshCommands();
    void saveLastLocation(const QString& value);

    void ClearScreenLocation();
    void FillFloors();
    // Writes the home's title, name and plan size into the controls.
    void showHome(const cLocation& h);
    void saveLocation();

    // Floor plan.
    void FillRooms();
    void DrawRooms();
    void clearRooms();
    void lstRooms_Click();
    void recRoom_MouseDown(int index, Qt::MouseButton button, const QPointF& pointInBox,
                           const QPoint& globalPos);
    void recRoom_DblClick(int index);
    void roomDropped(int index, int target, const QPointF& planPoint);
    void zoom(bool zoomIn);
    void reopenRoom(qint32 roomId);

    // Handlers.
    void cboLocation_Click();
    void cboLocation_Change();
    void cboLocation_DropDown();
    void cboFloors_Click();
    void cmdNewLocation_Click();
    void mnuLocationsNew_Click();
    void mnuLocationsSave_Click();
    void mnuLocationsDelete_Click();
    void mnuLocationsDirections_Click();
    void mnuLocationsNewFloor_Click();
    void mnuLocationsRenameFloor_Click();
    void mnuLocationsDeleteFloor_Click();
    void mnuLocationsOpenRoom_Click();
    void mnuLocationsNewRoom_Click();
    void mnuLocationsDeleteRoom_Click();

    FormState& m_state;
    Commands m_commands;
    FormState::EditModes m_editMode;
    bool m_selectMode = true;
    bool m_homeOnShow = false;   // a stored home is shown in select mode
    bool m_roomsWaiting = false; // FillRooms ran while the pane was hidden
    bool m_built = false;        // the controls exist
    // Until the controls exist: the home picker's entries and the floors of the home on show.
    RowEntries m_homes;
    RowEntries m_floors;
    qint32 SavedLocationID = 0;

    ElasticPanel* vsTopLocation = nullptr;
    QLabel* lblLocation = nullptr;
    platform::EditableItemDataComboBox* cboLocation = nullptr;
    QLineEdit* txtLocation = nullptr;
    QLabel* lblFloors = nullptr;
    platform::ItemDataComboBox* cboFloors = nullptr;
    QLineEdit* txtNumFloors = nullptr;
    QPushButton* cmdSaveLocation = nullptr;
    QPushButton* cmdNewLocation = nullptr;
    QPushButton* cmdRoom = nullptr;
    QPushButton* cmdDelRoom = nullptr;
    platform::ItemDataListBox* lstRooms = nullptr;
    FloorPlanView* picFloorPlan = nullptr;
    QLabel* lblZoom = nullptr;
    QPushButton* cmdPlus = nullptr;
    QPushButton* cmdMinus = nullptr;

    QAction* mnuLocationsNew = nullptr;
    QAction* mnuLocationsSave = nullptr;
    QAction* mnuLocationsDelete = nullptr;
    QAction* mnuLocationsDirections = nullptr;
    QAction* mnuLocationsNewFloor = nullptr;
    QAction* mnuLocationsRenameFloor = nullptr;
    QAction* mnuLocationsDeleteFloor = nullptr;
    QAction* mnuLocationsOpenRoom = nullptr;
    QAction* mnuLocationsNewRoom = nullptr;
    QAction* mnuLocationsDeleteRoom = nullptr;
};
