/*
 * Runs the main window: one frame with a profile pane and a location pane in a stack, of which one
 * is on show together with its own menu. Instance makes the window, and the constructor registers
 * it in s_current before Form_Load opens the panes, since opening may call back into Instance. A
 * click on the tool bar goes to tlbNavigation_ButtonClick, which reopens a pane and has showPane
 * bring it forward. The panes answer by signals that fill the status bar or mark a navigation
 * button. Closing the window saves its settings.
 */
#include "frmView.h"

#include "ImageLists.h"
#include "LocationPane.h"
#include "ProfilePane.h"
#include "StatusInfo.h"
#include "foundation/Global.h"
#include "foundation/ui/FormSettings.h"
#include "home/HomeHooks.h"
#include "platform/AccessKeys.h"
#include "profile/ProfileHooks.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

frmView* frmView::s_current = nullptr;

// Returns the one window, making and loading it on the first call. It does not show the window;
// the caller does that, as the hooks below do.
frmView& frmView::Instance()
{
    if (s_current)
        return *s_current;
    // The hooks must be in place before Form_Load, which may already need them.
    InstallMainWindowHooks();
    auto* view = new frmView();
    // Loading may hand over to CreateProfile / CreateLocation, which come back here and must find
    // this window, not make another.
    view->Form_Load();
    return *view;
}

frmView* frmView::Current()
{
    return s_current;
}

// Menus, panes, tool bar and status bar are all made here, but no data is opened until Form_Load.
// m_accessKeys needs the filled menu bar, and showPane needs m_accessKeys, so showPane must not be
// called from buildFrame.
frmView::frmView()
{
    s_current = this;
    setObjectName(QStringLiteral("frmView"));
    setWindowTitle(QStringLiteral("Feng Shui"));
    buildFrame();
    m_accessKeys = new platform::SharedAccessKeys(menuBar(), this);
    resize(980, 700);
}

frmView::~frmView()
{
    // Clears the pointer only if it still means this window, so that Current gives nullptr
    // afterwards and Instance would make a new one.
    if (s_current == this)
        s_current = nullptr;
}

void frmView::buildFrame()
{
    // Comes first because the panes are handed the menu actions as pointers, which have to be set
    // by then.
    buildMenus();

    m_panes = new QStackedWidget(this);
    m_panes->setObjectName(QStringLiteral("vsPanes"));
    ProfilePane::Commands profileCommands;
    profileCommands.mnuProfilesNew = mnuProfilesNew;
    profileCommands.mnuProfilesSave = mnuProfilesSave;
    profileCommands.mnuProfilesDelete = mnuProfilesDelete;
    profileCommands.mnuProfilesCalcKUA = mnuProfilesCalcKUA;
    profileCommands.needProfile = {mnuAdviceMoving, mnuAdviceNineKi, mnuAdviceRenovations,
                                   mnuAdviceProfile};
    // Both panes have the stack as their parent, which owns and deletes them.
    vsMainProfile = new ProfilePane(*this, profileCommands, m_panes);
    LocationPane::Commands locationCommands;
    locationCommands.mnuLocations = mnuLocations;
    locationCommands.mnuAdviceRooms = mnuAdviceRooms;
    vsMainLocation = new LocationPane(*this, locationCommands, m_panes);
    m_panes->addWidget(vsMainProfile);
    m_panes->addWidget(vsMainLocation);
    setCentralWidget(m_panes);
    // After the panes, so that the keyboard starts in the pane on show and Tab comes to the tool
    // bar from its last field.
    buildNavigation();

    // The signals connected below write to sbInfo without testing it, so it has to exist before
    // them.
    sbInfo = new StatusInfo(this);
    setStatusBar(sbInfo);

    connect(vsMainProfile, &ProfilePane::statusChanged, this,
            [this](const QString& text) { setStatusPanel(QStringLiteral("Profile"), text); });
    connect(vsMainLocation, &LocationPane::statusChanged, this,
            [this](const QString& text) { setStatusPanel(QStringLiteral("Location"), text); });
    connect(vsMainProfile, &ProfilePane::navigationWanted, this,
            [this] { pressNavigationButton(btnProfiles); });
    connect(vsMainLocation, &LocationPane::navigationWanted, this,
            [this] { pressNavigationButton(btnLocations); });

    // The Profiles menu goes to the profile pane, which is on show whenever the menu is.
    connect(mnuProfilesNew, &QAction::triggered, vsMainProfile, &ProfilePane::mnuProfilesNew_Click);
    connect(mnuProfilesSave, &QAction::triggered, vsMainProfile,
            &ProfilePane::mnuProfilesSave_Click);
    connect(mnuProfilesDelete, &QAction::triggered, vsMainProfile,
            &ProfilePane::mnuProfilesDelete_Click);
    connect(mnuProfilesCalcKUA, &QAction::triggered, vsMainProfile,
            &ProfilePane::mnuProfilesCalcKUA_Click);
}

// Marks a navigation button as the current one; the exclusive group unmarks the other. setChecked
// emits toggled but not triggered, so tlbNavigation_ButtonClick does not run and the pane is not
// reopened, which would drop what is being edited in it.
void frmView::pressNavigationButton(QAction* button)
{
    if (!button->isChecked())
        button->setChecked(true);
}

void frmView::buildNavigation()
{
    cbrNavigation = new QToolBar(this);
    cbrNavigation->setObjectName(QStringLiteral("cbrNavigation"));
    cbrNavigation->setMovable(false);
    cbrNavigation->setFloatable(false);
    // The toggle action appears in the main window's context menu; disabled, it cannot be used
    // there to hide the bar.
    cbrNavigation->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, cbrNavigation);

    tlbNavigation = new QToolBar(cbrNavigation);
    tlbNavigation->setObjectName(QStringLiteral("tlbNavigation"));
    tlbNavigation->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlbNavigation->setIconSize(QSize(32, 32));
    cbrNavigation->addWidget(tlbNavigation);

    // Actions made with the group as their parent join it by themselves, so checking one button
    // releases the other.
    auto* group = new QActionGroup(tlbNavigation);
    group->setExclusive(true);
    // One row for each button. action is the address of the member that receives the new QAction,
    // and key is the text that tlbNavigation_ButtonClick compares, so a changed key must be
    // changed there too.
    struct Button {
        QAction** action;
        const char* caption;
        const char* key;
        const char* description;
        const char* tip;
        const char* picture;
        Qt::Key shortcut;
    };
    const Button buttons[] = {
        {&btnProfiles, "Profiles", "PROFILE", "Choose a profile",
         "Click to choose or edit a profile", "Profiles", Qt::Key_1},
        {&btnLocations, "Locations", "LOCATION", "Choose or edit locations",
         "Click to choose or edit a location", "Locations", Qt::Key_2},
    };
    for (const Button& b : buttons) {
        auto* action = new QAction(QString::fromLatin1(b.caption), group);
        action->setObjectName(QStringLiteral("tlbNavigation_") + QString::fromLatin1(b.key));
        action->setData(QString::fromLatin1(b.key));
        action->setCheckable(true);
        // The status tip reaches the status bar's Help panel through event.
        action->setStatusTip(QString::fromLatin1(b.description));
        // The panes are reached from the keyboard too; the tip tells how.
        const QKeySequence shortcut(Qt::CTRL | b.shortcut);
        // Key_1 gives Ctrl+1, and the tip then reads "Click to choose or edit a profile (Ctrl+1)",
        // or the platform's own spelling of the keys.
        action->setShortcut(shortcut);
        action->setToolTip(QString::fromLatin1(b.tip) + QStringLiteral(" (") +
                           shortcut.toString(QKeySequence::NativeText) + QStringLiteral(")"));
        const QIcon picture = imlNavBar().picture(QString::fromLatin1(b.picture));
        action->setIcon(picture);
        // Drawn while the rest of the window is built; the first painting finds it ready.
        DrawPictureAhead(picture, tlbNavigation->iconSize() * devicePixelRatioF());
        tlbNavigation->addAction(action);
        // The tool bar makes the button as the action is added, so it can be asked for only after
        // that. Its object name gets a suffix to differ from the action's, as in
        // tlbNavigation_PROFILE_Button.
        if (QWidget* w = tlbNavigation->widgetForAction(action)) {
            w->setObjectName(QStringLiteral("tlbNavigation_") + QString::fromLatin1(b.key) +
                             QStringLiteral("_Button"));
            w->setAccessibleName(action->text());
            // Tool bar buttons take no focus by default; these are in the Tab order, so the
            // keyboard reaches them (Space presses them).
            w->setFocusPolicy(Qt::TabFocus);
            w->setAccessibleDescription(QString::fromLatin1(b.description));
        }
        *b.action = action;
    }
    // The window opens on the profile pane.
    btnProfiles->setChecked(true);
    // Fires for a click and for the shortcut alike, but not for the setChecked above: the first
    // opening of the panes is left to Form_Load.
    connect(tlbNavigation, &QToolBar::actionTriggered, this, &frmView::tlbNavigation_ButtonClick);
}

void frmView::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Creates a top menu and stores it in the member passed by reference. The menu and its title
    // action get separate object names.
    auto menu = [&](QMenu*& out, const char* name, const char* caption) {
        out = bar->addMenu(QString::fromUtf8(caption));
        out->setObjectName(QString::fromLatin1(name));
        out->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Action"));
    };
    // Adds an entry to a menu. With a null out the action is kept in no member and can be found
    // only through its menu or its object name.
    auto entry = [&](QMenu* in, QAction** out, const char* name, const char* caption) {
        QAction* a = in->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (out)
            *out = a;
        return a;
    };

    menu(mnuFile, "mnuFile", "&File");
    entry(mnuFile, &mnuFileExit, "mnuFileExit", "E&xit");
    connect(mnuFileExit, &QAction::triggered, this, &frmView::mnuFileExit_Click);

    menu(mnuProfiles, "mnuProfiles", "&Profiles");
    // The entries of this menu are connected at the end of buildFrame, because the profile pane
    // does not exist yet.
    entry(mnuProfiles, &mnuProfilesNew, "mnuProfilesNew", "&New Profile");
    entry(mnuProfiles, &mnuProfilesSave, "mnuProfilesSave", "&Save Profile");
    entry(mnuProfiles, &mnuProfilesDelete, "mnuProfilesDelete", "&Delete Profile");
    mnuProfiles->addSeparator();
    entry(mnuProfiles, &mnuProfilesCalcKUA, "mnuProfilesCalcKUA", "&Calculate KUA");

    // The location pane's entries; they are routed to the pane as it gains its commands.
    menu(mnuLocations, "mnuLocations", "&Locations");
    // The location pane is handed the whole menu in its Commands, so the object names given here
    // tell the entries apart and should stay as they are.
    entry(mnuLocations, nullptr, "mnuLocationsNew", "&New Location");
    entry(mnuLocations, nullptr, "mnuLocationsSave", "&Save Location");
    entry(mnuLocations, nullptr, "mnuLocationsDelete", "&Delete Location");
    mnuLocations->addSeparator();
    entry(mnuLocations, nullptr, "mnuLocationsDirections", "Set Directions...");
    mnuLocations->addSeparator();
    entry(mnuLocations, nullptr, "mnuLocationsNewFloor", "New Floor");
    entry(mnuLocations, nullptr, "mnuLocationsRenameFloor", "Rename Floor...");
    entry(mnuLocations, nullptr, "mnuLocationsDeleteFloor", "Delete Floor");
    mnuLocations->addSeparator();
    entry(mnuLocations, nullptr, "mnuLocationsOpenRoom", "Open Room...");
    entry(mnuLocations, nullptr, "mnuLocationsNewRoom", "New Room...");
    entry(mnuLocations, nullptr, "mnuLocationsDeleteRoom", "Delete Room");

    menu(mnuAdvice, "mnuAdvice", "&Advice");
    entry(mnuAdvice, &mnuAdviceMoving, "mnuAdviceMoving", "On &Moving...");
    // The access keys in this menu all differ: M, N, K, R, E and P. Renovations takes N, which
    // leaves R to Rooms.
    entry(mnuAdvice, &mnuAdviceRenovations, "mnuAdviceRenovations", "On Re&novations...");
    entry(mnuAdvice, &mnuAdviceNineKi, "mnuAdviceNineKi", "On Nine &Ki Chart...");
    entry(mnuAdvice, &mnuAdviceRooms, "mnuAdviceRooms", "On &Rooms...");
    entry(mnuAdvice, &mnuAdviceElement, "mnuAdviceElement", "On &Elements...");
    entry(mnuAdvice, &mnuAdviceProfile, "mnuAdviceProfile", "On &Profiles...");
    connect(mnuAdviceMoving, &QAction::triggered, this, &frmView::mnuAdviceMoving_Click);
    connect(mnuAdviceRenovations, &QAction::triggered, this, &frmView::mnuAdviceRenovations_Click);
    connect(mnuAdviceNineKi, &QAction::triggered, this, &frmView::mnuAdviceNineKi_Click);
    connect(mnuAdviceRooms, &QAction::triggered, this, &frmView::mnuAdviceRooms_Click);
    connect(mnuAdviceElement, &QAction::triggered, this, &frmView::mnuAdviceElement_Click);
    connect(mnuAdviceProfile, &QAction::triggered, this, &frmView::mnuAdviceProfile_Click);

    menu(mnuHelp, "mnuHelp", "&Help");
    entry(mnuHelp, &mnuHelpFaqs, "mnuHelpFaqs", "&FAQs");
    entry(mnuHelp, &mnuHelpSupport, "mnuHelpSupport", "&Support");
    entry(mnuHelp, &mnuAbout, "mnuAbout", "&About...");
    connect(mnuHelpFaqs, &QAction::triggered, this, &frmView::mnuHelpFaqs_Click);
    connect(mnuHelpSupport, &QAction::triggered, this, &frmView::mnuHelpSupport_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmView::mnuAbout_Click);
}

void frmView::Form_Load()
{
    GuardedVoid(QStringLiteral("frmView.Form_Load"), [&] {
        GetFormSettings(*this);

        // Ids of records not found stay 0, which is opened here (id > -1): the first start
        // begins a new profile even when profiles are stored.
        vsMainLocation->OpenCurrentLocation(-1, true, true);
        vsMainProfile->OpenCurrentProfile(-1, true, true);

        // Set after both panes are opened, so the window ends on the profile pane whatever the
        // opening did to the stack.
        CurrentView = Views::Profile;
        showPane(CurrentView);
    });
}

// Accepts the closing in every case and asks nothing; the settings are saved first, while the
// window is still on show.
void frmView::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

// Sends status tips to the Help panel. QMainWindow would show them as a temporary message over the
// status bar's panels, so the event ends here. When the pointer leaves an entry Qt sends an empty
// tip, which empties the panel.
bool frmView::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        if (sbInfo)
            sbInfo->setPanelText(QStringLiteral("Help"),
                                 static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void frmView::Form_Unload()
{
    IgnoreErrors([&] { SaveFormSettings(*this); });
}

void frmView::mnuFileExit_Click()
{
    // close goes through closeEvent, so leaving by the menu saves the settings as well.
    IgnoreErrors([&] { close(); });
}

// Reopens the pane of the pressed button and brings it forward. An exclusive group still emits
// triggered for a button that is already checked, so pressing the current pane's button reopens
// that pane too.
void frmView::tlbNavigation_ButtonClick(QAction* button)
{
    GuardedVoid(QStringLiteral("frmView.tlbNavigation_ButtonClick"), [&] {
        // Without a button the key is empty, matches neither branch, and nothing changes.
        const QString key = button ? button->data().toString() : QString();
        if (key == QLatin1String("PROFILE")) {
            CurrentView = Views::Profile;
            // Reopens the stored profile: unsaved edits are dropped without a question.
            vsMainProfile->OpenCurrentProfile(0, false, false);
            showPane(CurrentView);
        } else if (key == QLatin1String("LOCATION")) {
            // CurrentView already names the location pane while it is being opened, although the
            // stack turns to it only in showPane.
            CurrentView = Views::Location;
            vsMainLocation->OpenCurrentLocation(0, false, false);
            showPane(CurrentView);
        }
    });
}

// Keeps the stack and the menu bar in step: just one of the Profiles and Locations menus is
// visible. It leaves CurrentView and the checked button alone, so callers see to those.
void frmView::showPane(Views view)
{
    const bool profile = view == Views::Profile;
    // The two panes are of different types, so one is cast to QWidget* to give the conditional a
    // common type.
    m_panes->setCurrentWidget(profile ? static_cast<QWidget*>(vsMainProfile) : vsMainLocation);
    // Hiding the menu's action takes its title off the menu bar; setVisible on the menu itself
    // would concern the popup.
    mnuProfiles->menuAction()->setVisible(profile);
    mnuLocations->menuAction()->setVisible(!profile);
    // A pane may have renamed a control that shares a menu's key meanwhile.
    m_accessKeys->refresh();
}

void frmView::setStatusPanel(const QString& key, const QString& text)
{
    sbInfo->setPanelText(key, text);
}

// Lets other code ask for a new profile or location without knowing this window. The lambdas hold
// no pointer to it but call Instance each time, which makes the window if there is none and,
// during Form_Load, returns the one being loaded.
void InstallMainWindowHooks()
{
    CreateProfileHook() = [] {
        frmView& view = frmView::Instance();
        // The window may exist without being on show, so it is shown before the pane starts its
        // new record.
        view.show();
        view.profilePane().NewProfile();
    };
    home::CreateLocationHook() = [] {
        frmView& view = frmView::Instance();
        view.show();
        view.locationPane().NewLocation();
    };
}
