#pragma once
// The main window: the only window that is not modal. A tool bar switches between the profile
// pane and the location pane, which lie in the same place; the menus follow the pane on show, and
// the status bar names the current profile and home.
//
// There is one main window at a time (Instance / Current). The panes work in place on the module's
// CurrentProfile and CurrentLocation; closing the window saves its placement and drops unsaved
// edits without a question.

#include "FormState.h"

#include <QMainWindow>
#include <QString>

class LocationPane;
class ProfilePane;
class StatusInfo;
class QAction;
class QMenu;
class QStackedWidget;
class QToolBar;
namespace platform
{
class SharedAccessKeys;
}

// The frame: menu bar, tool bar, status bar, the switch between the panes and the form state they
// share (FormState: IsFilling, IsLoadingScreen, EditMode, CurrentView). The panes own their
// controls and procedures (ProfilePane.h, LocationPane.h); the frame routes its menus to them.
class frmView : public QMainWindow, public FormState
{
    Q_OBJECT
public:
    // The main window, created and loaded (Form_Load) when there is none yet. A call made while
    // the window is still loading gets that window.
    static frmView& Instance();
    // The main window, or nullptr when there is none.
    static frmView* Current();

    ~frmView() override;

    ProfilePane& profilePane() const { return *vsMainProfile; }
    LocationPane& locationPane() const { return *vsMainLocation; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Status tips (the tool bar buttons' descriptions) go to the status bar's "Help" panel: shown
    // as a status bar message they would hide the "Profile" and "Location" panels.
    bool event(QEvent* event) override;

private:
    frmView();
    void Form_Load();
    void Form_Unload();

    void buildFrame();
    void buildMenus();
    void buildNavigation();
    void tlbNavigation_ButtonClick(QAction* button);
    void mnuFileExit_Click();
    void showPane(Views view);
    void setStatusPanel(const QString& key, const QString& text);
    // Puts the pane's navigation button down without running its click.
    void pressNavigationButton(QAction* button);

    // Advice and Help (Advice.cpp).
    void mnuAdviceMoving_Click();
    void mnuAdviceRenovations_Click();
    void mnuAdviceNineKi_Click();
    void mnuAdviceRooms_Click();
    void mnuAdviceElement_Click();
    void mnuAdviceProfile_Click();
    void mnuHelpFaqs_Click();
    void mnuHelpSupport_Click();
    void mnuAbout_Click();

    QToolBar* cbrNavigation = nullptr;
    QToolBar* tlbNavigation = nullptr;
    QAction* btnProfiles = nullptr;
    QAction* btnLocations = nullptr;
    QStackedWidget* m_panes = nullptr;
    ProfilePane* vsMainProfile = nullptr;
    LocationPane* vsMainLocation = nullptr;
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
    QAction* mnuHelpFaqs = nullptr;
    QAction* mnuHelpSupport = nullptr;
    QAction* mnuAbout = nullptr;

    // The menus keep their access keys; controls of the panes that share one are reached by
    // pressing it again.
    platform::SharedAccessKeys* m_accessKeys = nullptr;

    static frmView* s_current;
};

// Installs the hand-overs by which the profile and the home records start a new entry in the
// main window (show it, then NewProfile / NewLocation).
void InstallMainWindowHooks();
