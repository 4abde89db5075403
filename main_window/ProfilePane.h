#pragma once
// The profile pane of the main window: picking, entering, calculating, saving and deleting
// profiles on the one record CurrentProfile, which it edits in place, and the summary of the
// profile on show. It owns its controls, its mode and its handlers; the frame routes the Profiles
// menu to it (the *_Click handlers) and hands it the menu entries whose enabled state follows the
// pane's mode.
//
// Errors: each procedure and handler reports under its label ("frmView.Save Profile",
// "frmView.cboProfileName_Click"), the labels the main window has always used.

#include "FormState.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class ElasticPanel;
class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace platform
{
class EditableItemDataComboBox;
}

class ProfilePane : public QWidget
{
    Q_OBJECT
public:
    // The menu entries whose enabled state the pane sets (not owned; any may be null).
    struct Commands {
        QAction* mnuProfilesNew = nullptr;
        QAction* mnuProfilesSave = nullptr;
        QAction* mnuProfilesDelete = nullptr;
        QAction* mnuProfilesCalcKUA = nullptr;
        // Entries that need a stored profile: disabled while a new one is entered.
        QList<QAction*> needProfile;
    };

    // `state` is the frame's form state; it must outlive the pane.
    ProfilePane(FormState& state, const Commands& commands, QWidget* parent = nullptr);
    ~ProfilePane() override;

    // Begins the entry of a new profile: new-profile mode, cleared fields, the pane's navigation
    // button down (navigationWanted).
    void NewProfile();
    // Select mode on a cleared pane; then without an id the first profile of the picker (a new
    // profile when there is none), with an id that profile (a new one when it is not stored).
    void OpenProfile(const std::optional<QString>& vProfile = std::nullopt);
    void ClearScreenProfile();
    // Writes CurrentProfile into the pane, its summary included.
    void LoadScreenfromProfile();
    // Copies the pane into CurrentProfile.
    void LoadProfileFromScreen();
    // Refills the picker from the profile rows.
    void FillProfiles();
    // Opens the current profile when its id is above `openAbove`, else the picker's first entry,
    // else begins a new record (creating CurrentProfile first when it is missing). `refill`
    // refills the picker first; `blankPanel` empties the status panel when a new record begins.
    void OpenCurrentProfile(qint32 openAbove, bool refill, bool blankPanel);

    // The pane's own mode: Insert while a new profile is entered, else Update. Save and
    // Calculate go by it, never by the shared EditMode, which the other pane also writes.
    FormState::EditModes ProfileEditMode() const { return m_profileEditMode; }

    // The Directions and Elements tabs build their pages when they are first chosen; this builds
    // them now for a caller that needs their controls. What the summary set meanwhile is shown.
    void ensurePagesBuilt();

    // The Profiles menu, as the frame routes it.
    void mnuProfilesNew_Click();
    void mnuProfilesSave_Click();
    void mnuProfilesDelete_Click();
    void mnuProfilesCalcKUA_Click();

signals:
    // The text for the status bar's "Profile" panel.
    void statusChanged(const QString& text);
    // The pane wants its navigation button down (without the button's click).
    void navigationWanted();

private:
    void buildPane();
    QWidget* buildSummaryTab();
    void buildDirectionsTab(QWidget* page);
    void buildElementsTab(QWidget* page);
    void ensurePageBuilt(QWidget* page);
    ElasticPanel* summaryPanel(const QString& name, QWidget* parent);
    // A summary panel's caption and picture, and the element paragraph, kept for a page not
    // built yet.
    void setPanelCaption(const QString& name, const QString& caption);
    void setPanelPicture(const QString& name, const QIcon& picture);
    void setElementDescription(const QString& text);
    void setProfileSelectMode();
    void setProfileNewMode();
    void setProfileSaveEnabled(bool enabled);
    void refreshProfileCommands();
    bool profileCanBeSaved() const;
    void markProfileDirty();
    void showSummary();
    void clearSummary();
    void saveLastProfile(const QString& value);
    void enableCommand(QAction* action, bool enabled);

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
    void newProfileAsked(const QString& label);
    void saveProfile();
    void deleteProfile();

    FormState& m_state;
    Commands m_commands;

    ElasticPanel* vsTopProfile = nullptr;
    platform::EditableItemDataComboBox* cboProfileName = nullptr;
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
    QWidget* m_directionsPage = nullptr;
    QWidget* m_elementsPage = nullptr;

    // What a summary panel shows; for panels not built yet, what it is to show once built.
    struct PanelContent {
        QString caption;
        QIcon picture;
    };
    QHash<QString, ElasticPanel*> m_panels;
    QHash<QString, PanelContent> m_pendingPanels;
    QString m_pendingElementDescription;

    qint32 SavedProfileID = 0;
    FormState::EditModes m_profileEditMode = FormState::EditModes::Update;
    bool m_profileOnShow = false; // a stored profile is shown in select mode
};
