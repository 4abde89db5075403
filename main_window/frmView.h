#pragma once
// The main window: the only window that is not modal. A tool bar switches between the profile
// pane and the location pane, which lie in the same place; the menus follow the pane on show, and
// the status bar names the current profile and home.
//
// There is one main window at a time (Instance / Current). The panes work in place on the module's
// CurrentProfile and CurrentLocation; closing the window saves its placement and drops unsaved
// edits without a question.

#include <QMainWindow>
#include <QString>
#include <optional>

class ElasticPanel;
class LocationEditor;
class ProfileNameCombo;
class StatusInfo;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QWidget;
namespace platform
{
class ItemDataComboBox;
}

class frmView : public QMainWindow
{
    Q_OBJECT
public:
    // The main window, created and loaded (Form_Load) when there is none yet. A call made while
    // the window is still loading gets that window.
    static frmView& Instance();
    // The main window, or nullptr when there is none.
    static frmView* Current();

    ~frmView() override;

    // Form-level state shared by the panes.
    bool IsFilling = false;       // a picker is being refilled or a record loaded by id
    bool IsLoadingScreen = false; // a pane's fields are being cleared or written
    QString EditMode;             // "INSERT" or "UPDATE"
    QString CurrentView;          // "PROFILE" or "LOCATION"

    // Profile pane.
    // Begins the entry of a new profile: new-profile mode, cleared fields, Profiles button down.
    void NewProfile();
    // Select mode on a cleared pane; then without an id the first profile of the picker (a new
    // profile when there is none), with an id that profile (a new one when it is not stored).
    void OpenProfile(const std::optional<QString>& vProfile = std::nullopt);
    void ClearScreenProfile();
    // Writes CurrentProfile into the pane, its summary included.
    void LoadScreenfromProfile();
    // Copies the pane into CurrentProfile.
    void LoadProfileFromScreen();

    // Location pane.
    void NewLocation();
    void OpenLocation(const std::optional<QString>& vLocation = std::nullopt);
    void LoadScreenfromLocation();
    void LoadLocationFromScreen();

    // The profile pane's own mode: "INSERT" while a new profile is entered, else "UPDATE". Save
    // and Calculate go by it, never by the shared EditMode, which the other pane also writes.
    const QString& ProfileEditMode() const { return m_profileEditMode; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmView();
    void Form_Load();
    void Form_Unload();

    // Frame.
    void buildFrame();
    void buildMenus();
    void buildNavigation();
    void buildLocationPane(QWidget* pane);
    void FillLocations();
    void tlbNavigation_ButtonClick(QAction* button);
    void mnuFileExit_Click();
    // Opens the current record when its id is above `openAbove`, else the picker's first entry,
    // else begins a new record (creating the record object first when it is missing). `refill`
    // refills the picker first; `blankPanel` empties the status panel when a new record begins
    // (for a home: only when the record object was missing).
    void openCurrentProfile(qint32 openAbove, bool refill, bool blankPanel);
    void openCurrentLocation(qint32 openAbove, bool refill, bool blankPanel);
    void showPane(const QString& view);
    void setStatusPanel(const QString& key, const QString& text);

    // Advice and Help.
    void mnuAdviceElement_Click();
    void mnuAdviceProfile_Click();

    // Profile pane.
    void buildProfilePane(QWidget* pane);
    QWidget* buildSummaryTab();
    QWidget* buildDirectionsTab();
    QWidget* buildElementsTab();
    ElasticPanel* summaryPanel(const QString& name, QWidget* parent);
    void FillProfiles();
    void setProfileSelectMode();
    void setProfileNewMode();
    void setProfileSaveEnabled(bool enabled);
    void refreshProfileCommands();
    bool profileCanBeSaved() const;
    void markProfileDirty();
    void showSummary();
    void clearSummary();
    void saveLastProfile(const QString& value);

    void cboProfileName_Change();
    void cboProfileName_Click();
    void cboProfileName_DropDown();
    void txtProfileName_Change();
    void txtBirthDate_Change();
    void txt9Ki_Change();
    void optFemale_Click();
    void optMale_Click();
    void cmdCalcProfile_Click();
    void cmdDate_Click();
    void cmdNewProfile_Click();
    void cmdSaveProfile_Click();
    void cmdDelProfile_Click();
    void mnuProfilesNew_Click();
    void mnuProfilesSave_Click();
    void mnuProfilesDelete_Click();
    void mnuProfilesCalcKUA_Click();
    void newProfileAsked(const QString& label);
    void saveProfile();
    void deleteProfile();

    // Frame controls.
    QToolBar* cbrNavigation = nullptr;
    QToolBar* tlbNavigation = nullptr;
    QAction* btnProfiles = nullptr;
    QAction* btnLocations = nullptr;
    QStackedWidget* m_panes = nullptr;
    QWidget* vsMainProfile = nullptr;
    QWidget* vsMainLocation = nullptr;
    StatusInfo* sbInfo = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuProfiles = nullptr;
    QMenu* mnuLocations = nullptr;
    QMenu* mnuAdvice = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuProfilesNew = nullptr;
    QAction* mnuProfilesSave = nullptr;
    QAction* mnuProfilesDelete = nullptr;
    QAction* mnuProfilesCalcKUA = nullptr;
    QAction* mnuAdviceMoving = nullptr;
    QAction* mnuAdviceRenovations = nullptr;
    QAction* mnuAdviceNineKi = nullptr;
    QAction* mnuAdviceRooms = nullptr;
    QAction* mnuAdviceElement = nullptr;
    QAction* mnuAdviceProfile = nullptr;

    // Profile pane controls.
    ElasticPanel* vsTopProfile = nullptr;
    ProfileNameCombo* cboProfileName = nullptr;
    QLineEdit* txtProfileName = nullptr;
    QLineEdit* txtBirthDate = nullptr;
    QPushButton* cmdDate = nullptr;
    QLineEdit* txt9Ki = nullptr;
    QRadioButton* optFemale = nullptr;
    QRadioButton* optMale = nullptr;
    QButtonGroup* m_gender = nullptr;
    QLabel* lblAdjBirthYear = nullptr;
    QPushButton* cmdCalcProfile = nullptr;
    QPushButton* cmdNewProfile = nullptr;
    QPushButton* cmdSaveProfile = nullptr;
    QPushButton* cmdDelProfile = nullptr;
    QTabWidget* tabProfile = nullptr;
    QLabel* lblElementDescription = nullptr;
    QLabel* lblSummary = nullptr;

    // Location pane.
    LocationEditor* m_locationPane = nullptr;

    qint32 SavedProfileID = 0;
    QString m_profileEditMode = QStringLiteral("UPDATE");
    bool m_profileOnShow = false; // a stored profile is shown in select mode

    static frmView* s_current;
};

// Installs the hand-overs by which the profile and the home records start a new entry in the
// main window (show it, then NewProfile / NewLocation).
void InstallMainWindowHooks();
