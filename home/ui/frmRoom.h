#pragma once
// The room editor: a modal dialog in which the user describes one room (name, type, floor,
// direction from the centre of the home, flooring, length and width in feet and inches, main
// entrance, exposed beams, low ceiling), with the room's analysis beside the fields in vpPrint.
// The analysis is rendered when an existing room is opened and after every save; it can be
// printed as shown and saved as HTML. Compass opens the room's compass view, which the caller
// gives in RoomEditorDialogs (the compass dialogs are built on this layer, not below it).
//
// Open it only through NewRoom or OpenRoom: each builds the dialog afresh, shows it modally and
// discards it before returning, and tells the caller whether the room was saved meanwhile (the
// caller then rebuilds its room list). Both need CurrentLocation (its floors fill cboFloors).
// After every successful save the home's copy of Rooms.xml (CurrentLocation->oXMLRooms) is
// loaded again, so the other views show the room as saved.
//
// Errors: the labelled procedures report under "frmRoom.<name>" and skip the rest of their
// work; NewRoom and OpenRoom then give false. The change handlers, Close, Compass, the two
// buttons Save and Close and the unloading ignore errors.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class VSPreview;
class cRoom;
namespace platform
{
class ItemDataComboBox;
}

// The windows the editor opens that belong to the layers built on it, given by its caller
// (the location pane gives the compass dialogs). Compass is disabled when ShowDirection is not
// given.
struct RoomEditorDialogs {
    // Room Directions: the room with that ROOMID under the caption RoomDescription.
    std::function<void(const QString& RoomDescription, qint32 RoomID)> ShowDirection;
};

class frmRoom : public QDialog
{
    Q_OBJECT
public:
    // A new room of that home on that floor (no floor is selected when the floor is not one of
    // the current home's). True when the room was saved.
    static bool NewRoom(const qint32& lLocationID, const qint32& lFloorID,
                        const RoomEditorDialogs& dialogs = {});
    // The stored room with that ROOMID. A room that is not in the file is told to the user and
    // no dialog opens (false). True when the room was saved.
    static bool OpenRoom(const qint32& lRoomID, const RoomEditorDialogs& dialogs = {});

    ~frmRoom() override;

    // The room being edited; it holds what was last loaded or saved, not the unsaved edits.
    std::unique_ptr<cRoom> oRoom;

    QLabel* vsTop = nullptr;
    QLabel* lblDescription = nullptr;
    QLineEdit* txtDescription = nullptr;
    QLabel* lblRoomType = nullptr;
    platform::ItemDataComboBox* cboRoomType = nullptr;
    QLabel* lblFloors = nullptr;
    platform::ItemDataComboBox* cboFloors = nullptr;
    QLabel* lblLocation = nullptr;
    platform::ItemDataComboBox* cboLocation = nullptr;
    QLabel* lblFlooring = nullptr;
    platform::ItemDataComboBox* cboFlooring = nullptr;
    QLabel* lblLength = nullptr;
    QLineEdit* txtLengthFt = nullptr;
    QLabel* lblLengthFt = nullptr;
    QLineEdit* txtLengthIn = nullptr;
    QLabel* lblLengthIn = nullptr;
    QLabel* lblWidth = nullptr;
    QLineEdit* txtWidthFt = nullptr;
    QLabel* lblWidthFt = nullptr;
    QLineEdit* txtWidthIn = nullptr;
    QLabel* lblWidthIn = nullptr;
    QLabel* lblCheckAll = nullptr;
    QCheckBox* chkEntrance = nullptr;
    QCheckBox* chkExposedBeams = nullptr;
    QCheckBox* chkLowCeiling = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCompass = nullptr;
    VSPreview* vpPrint = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileClose = nullptr;

    // The room was saved at least once since the dialog opened (never goes back to false).
    bool IsSaved() const { return m_isSaved; }
    // The controls hold edits not yet saved (a new room counts as changed until saved).
    bool IsChanged() const { return m_isChanged; }
    // "INSERT" (Save adds the room) or "UPDATE" (Save rewrites it).
    QString RoomEditMode() const { return m_roomEditMode; }

    // Empties the controls and leaves an empty document in vpPrint.
    void ClearScreen();
    // Shows oRoom in the controls (never counted as an edit).
    void LoadScreenfromRoom();
    // Copies the controls into oRoom, with the defaults for what is not chosen; a type or
    // flooring list without a selection keeps the room's own id (its file could not be read, or
    // the id is not in it), so a save never changes what the user did not touch. False, with
    // oRoom unchanged, when a size is refused or no floor of the home can be stored (each told
    // by an information box) or after an error report. A size shown from the file that cannot
    // be saved (negative, too large) and left as shown keeps its stored value, told by a box.
    bool LoadRoomFromScreen();

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdPrint_Click();
    void cmdCompass_Click();
    void mnuFileSave_Click();
    void mnuFilePrint_Click();
    void mnuFileSaveAs_Click();
    void mnuFileClose_Click();

protected:
    // The close box: the save question when there are edits; a save the user asked for that
    // does not happen keeps the dialog open.
    void closeEvent(QCloseEvent* event) override;
    // Escape acts as the close box.
    void reject() override;

private:
    frmRoom(const RoomEditorDialogs& dialogs, QWidget* parent);
    void buildWindow();
    void connectChangeHandlers();

    bool Form_Load();
    // The save question and placement; false when the dialog must stay open.
    bool Form_Unload();
    void unload();
    void FillLocations();
    void FillFloors();
    void FillFloorTypes();
    void FillRoomTypes();
    void selectFloor(qint32 floorId);
    // Any user edit: Save enabled, the room changed. Nothing while the dialog fills itself.
    void controlChanged();
    // The save behind both Save commands; true when the room is stored as shown.
    bool Save();
    // False after one box naming the file and why, when the room's copy of Rooms.xml cannot be
    // read (read again first): the save is refused and the file is left as it is.
    bool roomsReadable();
    // The save question of Close and of the close box; false when the dialog must stay open.
    bool askToSave();
    void analyze();
    void printReport(const QString& label);
    bool floorOfTheHome(qint32 floorId, qint32 locationId) const;
    // The size typed in the two boxes, or nullopt after the box that tells which box holds a
    // value no room can have (the focus goes there). A size left as it was shown from the file
    // that cannot be saved is kept as `stored`, and the note saying so is added to `kept`.
    std::optional<float> readSize(QLineEdit* feet, QLineEdit* inches, float stored,
                                  const QString& name, QStringList& kept);

    RoomEditorDialogs m_dialogs;
    bool m_isSaved = false;
    bool m_isChanged = false;
    QString m_roomEditMode;
    bool m_filling = false;
    bool m_insertFailed = false;
    bool m_unloaded = false;
};
