// The start procedure and the main window's frame: what the first and later starts show, the tool
// bar, the menus, the status bar, and closing.

#include "MainWindowFixture.h"
#include "ModalWindow.h"
#include "OffscreenScreen.h"

#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "platform/SettingsStore.h"
#include "profile/cProfile.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Drives the main window through MainWindowFixture and checks what a user would see. A typical
// test seeds Profiles.xml and the LastProfile setting, calls start(), then triggers actions or
// types into fields found by object name, and reads back texts, enabled states and stored data.
// Seeding has to come before start(), because the window picks its opening profile and its
// placement while starting. Functions ending in _data supply the rows for the test of the same
// name. The global CurrentProfile is the state some tests inspect beside the window itself.
class TestMainWindowFrame : public QObject
{
    Q_OBJECT

private:
    // The order of the two rows matters: Alice is first, so she is the one loaded when the code
    // falls back on the head of the list. The last number of a row is what txt9Ki shows, 8 for
    // Alice and 3 for Bob, and the tests type other values there so that an edit can be told from
    // the stored one.
    static QList<ProfileRow> twoProfiles()
    {
        return {
            {1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984, QStringLiteral("F"), 8},
            {2, QStringLiteral("Bob"), QStringLiteral("5/10/1970"), 1970, QStringLiteral("M"), 3}};
    }
    // Returns the page that the vsPanes stack currently displays, so the tests compare its object
    // name instead of checking the visibility of every pane. The stack keeps ownership of the
    // page.
    static QWidget* paneOnShow(MainWindowFixture& f)
    {
        return f.find<QStackedWidget>(QStringLiteral("vsPanes"))->currentWidget();
    }
    // Asks the menu's own action, which stands for its entry in the menu bar. The QMenu widget
    // would be the wrong thing to ask, since it is visible only while it is popped open.
    static bool menuShown(MainWindowFixture& f, const QString& menu)
    {
        return f.find<QMenu>(menu)->menuAction()->isVisible();
    }

private slots:
    void firstStartWithoutDataBeginsNewProfile()
    {
        MainWindowFixture f;
        frmView* v = f.start();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->objectName(), QStringLiteral("frmView"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Feng Shui"));
        QCOMPARE(f.boxes().count(), 0);

        QCOMPARE(paneOnShow(f)->objectName(), QStringLiteral("vsMainProfile"));
        QCOMPARE(v->CurrentView, FormState::Views::Profile);
        QVERIFY(menuShown(f, QStringLiteral("mnuProfiles")));
        QVERIFY(!menuShown(f, QStringLiteral("mnuLocations")));
        QVERIFY(f.action(QStringLiteral("tlbNavigation_PROFILE"))->isChecked());

        // New-profile mode on an empty pane.
        QCOMPARE(v->EditMode, FormState::EditModes::Insert);
        // The name has two controls that swap with the mode: the text field is shown for a new
        // profile, the picker for a stored one. The delete button changes with them and reads
        // Cancel here, but &Delete once a stored profile is loaded.
        QVERIFY(f.shown(QStringLiteral("txtProfileName")));
        QVERIFY(!f.shown(QStringLiteral("cboProfileName")));
        QCOMPARE(f.text(QStringLiteral("cmdDelProfile")), QStringLiteral("Cancel"));
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));
        QVERIFY(f.enabled(QStringLiteral("cmdCalcProfile")));
        QVERIFY(!f.shown(QStringLiteral("cmdNewProfile")));
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QString());
        QCOMPARE(f.status(QStringLiteral("Profile")), QString());
        QCOMPARE(f.status(QStringLiteral("Location")), QString());
        // Date and time depend on the clock, so the test asks only that the panels hold some text.
        QVERIFY(!f.status(QStringLiteral("Date")).isEmpty());
        QVERIFY(!f.status(QStringLiteral("Time")).isEmpty());
        // Merely starting in new-profile mode must not record a last profile. hasSetting() looks
        // for the entry itself, so one written with no text would be caught too.
        QVERIFY(!f.hasSetting(QStringLiteral("LastProfile")));

        // The home list is empty: the Locations button begins a new home in its pane.
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        QCOMPARE(paneOnShow(f)->objectName(), QStringLiteral("vsMainLocation"));
        QCOMPARE(v->CurrentView, FormState::Views::Location);
        QVERIFY(menuShown(f, QStringLiteral("mnuLocations")));
        QVERIFY(!menuShown(f, QStringLiteral("mnuProfiles")));
        QVERIFY(f.action(QStringLiteral("tlbNavigation_LOCATION"))->isChecked());

        // Going back must undo the whole switch: the pane, and the menu that belongs to it.
        f.trigger(QStringLiteral("tlbNavigation_PROFILE"));
        QCOMPARE(paneOnShow(f)->objectName(), QStringLiteral("vsMainProfile"));
        QVERIFY(menuShown(f, QStringLiteral("mnuProfiles")));
        QCOMPARE(f.boxes().count(), 0);
    }

    // Stored profiles alone do not make the start open one. Without a LastProfile setting the pane
    // begins in Insert mode, even though Alice and Bob are in the file.
    void firstStartWithStoredProfilesStillBeginsNewProfile()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        frmView* v = f.start();
        // This asks the pane for its own mode, not the window's shared EditMode, which the
        // location pane changes as well.
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Insert);
        QVERIFY(f.shown(QStringLiteral("txtProfileName")));
        // The picker is already filled while new-profile mode hides it. An entry reads as name=id,
        // so Alice with id 1 gives "Alice=1".
        QCOMPARE(f.pickerEntries(), QStringList({u"Alice=1"_s, u"Bob=2"_s}));
        QCOMPARE(f.status(QStringLiteral("Profile")), QString());

        // Cancel falls back on the first profile of the list.
        f.click(QStringLiteral("cmdDelProfile"));
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Update);
        QVERIFY(f.shown(QStringLiteral("cboProfileName")));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Alice"));
        QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Alice"));
        // Loading a profile through Cancel also records its id, so the next start would open
        // Alice.
        QCOMPARE(f.setting(QStringLiteral("LastProfile")), QStringLiteral("1"));
        // A freshly loaded profile has no edits, so there is nothing to save yet.
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
    }

    void startOpensTheLastProfile_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("newProfile");
        // Id 2 is Bob's, so the start loads him and the pane is in Update mode. Picking the second
        // row, not the first, shows that the setting decides and not the order of the list.
        QTest::newRow("stored id") << "2"
                                   << "Bob" << false;
        QTest::newRow("deleted last") << ""
                                      << "" << true;
        // Neither stored row has id 7. The start then begins a new profile and does not fall back
        // on Alice, unlike Cancel in new-profile mode.
        QTest::newRow("unknown id") << "7"
                                    << "" << true;
    }

    // Runs once per row of startOpensTheLastProfile_data(). The mode, the status panel and the
    // name field are checked for all rows, the loaded values only where a profile is expected.
    void startOpensTheLastProfile()
    {
        QFETCH(QString, last);
        QFETCH(QString, shown);
        QFETCH(bool, newProfile);
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), last);
        frmView* v = f.start();
        QCOMPARE(v->profilePane().ProfileEditMode(),
                 newProfile ? FormState::EditModes::Insert : FormState::EditModes::Update);
        QCOMPARE(f.status(QStringLiteral("Profile")), shown);
        // The text field carries the profile's name in Update mode too, when the picker is the
        // control on show.
        QCOMPARE(f.text(QStringLiteral("txtProfileName")), shown);
        // These expected values are Bob's, so a new row that opens another profile would need its
        // own date and number here.
        if (!newProfile) {
            QCOMPARE(f.text(QStringLiteral("cboProfileName")), shown);
            QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("5/10/1970"));
            QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("3"));
            QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
            QVERIFY(f.enabled(QStringLiteral("cmdDelProfile")));
        }
        QCOMPARE(f.boxes().count(), 0);
    }

    // Pressing the Profiles button while its pane is already open loads the profile again from the
    // stored data, and this discards what was typed.
    void profilesButtonReopensTheStoredProfileDroppingEdits()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("2"));
        f.start();
        f.type(QStringLiteral("txt9Ki"), QStringLiteral("7"));
        // Proves that typing really marked the profile as edited. Without it, the later check that
        // IsDirty is false could pass although nothing had been changed.
        QVERIFY(CurrentProfile->IsDirty);
        f.trigger(QStringLiteral("tlbNavigation_PROFILE"));
        QCOMPARE(f.boxes().count(), 0);
        // The typed 7 is gone and Bob's stored 3 is back.
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("3"));
        QVERIFY(!CurrentProfile->IsDirty);
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Bob"));
    }

    // The pane's own mode: a new home sets the shared mode to INSERT, and the first-entry branch of
    // the tool bar loads a stored profile without reopening the pane; Save must still update it.
    void toolbarFirstEntryThenSaveUpdatesNotInserts()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        frmView* v = f.start();
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        // Confirms the precondition of this test: the shared mode is Insert because of the new
        // home, not because of anything in the profile pane.
        QCOMPARE(v->EditMode, FormState::EditModes::Insert);
        f.trigger(QStringLiteral("tlbNavigation_PROFILE"));
        // No LastProfile was set, so the button loads the first profile of the list, Alice.
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("3/15/1984"));
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Update);
        QVERIFY(f.shown(QStringLiteral("cboProfileName")));
        QCOMPARE(f.text(QStringLiteral("cmdDelProfile")), QStringLiteral("&Delete"));

        f.type(QStringLiteral("txt9Ki"), QStringLiteral("4"));
        f.click(QStringLiteral("cmdSaveProfile"));
        // Two rows prove an update, since an insert would have added a third. Alice's number went
        // from 8 to 4, and her date is now written in ISO form because her row was saved again.
        // Bob's row was not edited and keeps its date text as seeded.
        QCOMPARE(f.storedProfiles(), QStringList({u"1|Alice|1984-03-15T00:00:00|1984|F|4"_s,
                                                  u"2|Bob|5/10/1970|1970|M|3"_s}));
        QCOMPARE(f.boxes().count(), 0);
    }

    // Closing keeps the placement and drops unsaved edits without a question.
    void closingSavesThePlacement()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("2"));
        frmView* v = f.start();
        // Read after the start, so the later comparison covers only what editing and closing do to
        // the file.
        const QByteArray stored = f.env().read(QStringLiteral("Profiles.xml"));
        f.type(QStringLiteral("txt9Ki"), QStringLiteral("6"));
        v->resize(900, 640);
        f.trigger(QStringLiteral("mnuFileExit"));
        QVERIFY(!v->isVisible());
        QCOMPARE(f.boxes().count(), 0);
        QCOMPARE(f.env().read(QStringLiteral("Profiles.xml")), stored);
        auto& store = platform::SettingsStore::instance();
        store.reload();
        const QString key = AppRegistryBase() + QStringLiteral("\\frmView");
        QCOMPARE(store.value(quint32(HKEY_CURRENT_USER), key, QStringLiteral("WindowState")),
                 std::optional<QString>(QStringLiteral("NORMAL")));
        // The stored size is the window's size in pixels times 15: a width of 900 becomes 13500
        // and a height of 640 becomes 9600. placementIsRestoredAtStart() relies on the same factor
        // in the other direction.
        QCOMPARE(store.value(quint32(HKEY_CURRENT_USER), key, QStringLiteral("Width")),
                 std::optional<QString>(QString::number(900 * 15)));
        QCOMPARE(store.value(quint32(HKEY_CURRENT_USER), key, QStringLiteral("Height")),
                 std::optional<QString>(QString::number(640 * 15)));
    }

    // The reverse of closingSavesThePlacement(): the values are put into the store first and the
    // window must come up in that size. A stored width of 12000 and height of 9000 give 800 by
    // 600. Both fit the 1024 by 768 test screen.
    void placementIsRestoredAtStart()
    {
        MainWindowFixture f;
        const QString key = AppRegistryBase() + QStringLiteral("\\frmView");
        auto& store = platform::SettingsStore::instance();
        store.setValue(quint32(HKEY_CURRENT_USER), key, QStringLiteral("WindowState"),
                       QStringLiteral("NORMAL"));
        store.setValue(quint32(HKEY_CURRENT_USER), key, QStringLiteral("Width"),
                       QString::number(800 * 15));
        store.setValue(quint32(HKEY_CURRENT_USER), key, QStringLiteral("Height"),
                       QString::number(600 * 15));
        frmView* v = f.start();
        QCOMPARE(v->size(), QSize(800, 600));
    }

    void toolbarButtons_data()
    {
        // The values streamed into a row must follow the order and type of these columns. Plain
        // literals work because Qt Test turns them into QString, so a QString column has to stay
        // one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("profiles") << "tlbNavigation_PROFILE"
                                  << "Profiles"
                                  << "Choose a profile"
                                  << "Click to choose or edit a profile"
                                  << "Ctrl+1";
        QTest::newRow("locations") << "tlbNavigation_LOCATION"
                                   << "Locations"
                                   << "Choose or edit locations"
                                   << "Click to choose or edit a location"
                                   << "Ctrl+2";
    }

    void toolbarButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        QFETCH(QString, tip);
        QFETCH(QString, shortcut);
        MainWindowFixture f;
        f.start();
        QAction* a = f.action(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->statusTip(), description);
        // The tool tip names the shortcut, in the form the desktop writes it.
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
        // The expected shortcut text is built with NativeText and not spelled out, because its
        // form differs between platforms. Where it reads "Ctrl+1", the first row expects "Click to
        // choose or edit a profile (Ctrl+1)".
        QCOMPARE(a->toolTip(), tip + QStringLiteral(" (") +
                                   QKeySequence(shortcut).toString(QKeySequence::NativeText) +
                                   QStringLiteral(")"));
        QVERIFY(!a->icon().isNull());
        auto* bar = f.find<QToolBar>(QStringLiteral("tlbNavigation"));
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget()->objectName(), QStringLiteral("cbrNavigation"));
        // The accessible description sits on the button the tool bar made for the action, so it
        // has to be read from that widget.
        QCOMPARE(bar->widgetForAction(a)->accessibleDescription(), description);
    }

    // A keyboard user reaches the location pane and back: by the buttons' shortcuts, and by Tab
    // to the tool bar and Space on its button.
    void keyboardSwitchesThePanes()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();
        // Shortcuts and keyboard focus work only in the active window, so the test waits for
        // activation before it sends the first key.
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        // Looked up again for each key, because switching panes or pressing Tab moves the focus.
        // When no widget has the focus, the key goes to the window itself.
        auto keyTarget = [v] {
            QWidget* w = QApplication::focusWidget();
            return w ? w : static_cast<QWidget*>(v);
        };
        QTest::keyClick(keyTarget(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(paneOnShow(f)->objectName(), QStringLiteral("vsMainLocation"));
        QVERIFY(menuShown(f, QStringLiteral("mnuLocations")));
        QVERIFY(f.action(QStringLiteral("tlbNavigation_LOCATION"))->isChecked());
        QTest::keyClick(keyTarget(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(paneOnShow(f)->objectName(), QStringLiteral("vsMainProfile"));
        QVERIFY(f.action(QStringLiteral("tlbNavigation_PROFILE"))->isChecked());

        // Tab leaves the pane's fields for the tool bar.
        auto* locations = f.find<QWidget>(QStringLiteral("tlbNavigation_LOCATION_Button"));
        QVERIFY(locations);
        // The limit of 60 presses makes a broken tab order fail at the next comparison instead of
        // looping forever.
        for (int presses = 0; presses < 60 && QApplication::focusWidget() != locations; ++presses)
            QTest::keyClick(keyTarget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), locations);
        // The profile pane is still on show here, so seeing the location pane afterwards can only
        // come from the Space key.
        QTest::keyClick(locations, Qt::Key_Space);
        QCOMPARE(paneOnShow(f)->objectName(), QStringLiteral("vsMainLocation"));
        QCOMPARE(f.boxes().count(), 0);
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        // An entry is written as object name, equals sign and caption, with the ampersand that
        // marks the access key. A lone "-" stands for a separator.
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("file") << "mnuFile"
                              << "&File" << QStringList{u"mnuFileExit=E&xit"_s};
        QTest::newRow("profiles") << "mnuProfiles"
                                  << "&Profiles"
                                  << QStringList{u"mnuProfilesNew=&New Profile"_s,
                                                 u"mnuProfilesSave=&Save Profile"_s,
                                                 u"mnuProfilesDelete=&Delete Profile"_s, u"-"_s,
                                                 u"mnuProfilesCalcKUA=&Calculate KUA"_s};
        QTest::newRow("locations") << "mnuLocations"
                                   << "&Locations"
                                   << QStringList{u"mnuLocationsNew=&New Location"_s,
                                                  u"mnuLocationsSave=&Save Location"_s,
                                                  u"mnuLocationsDelete=&Delete Location"_s,
                                                  u"-"_s,
                                                  u"mnuLocationsDirections=Set Directions..."_s,
                                                  u"-"_s,
                                                  u"mnuLocationsNewFloor=New Floor"_s,
                                                  u"mnuLocationsRenameFloor=Rename Floor..."_s,
                                                  u"mnuLocationsDeleteFloor=Delete Floor"_s,
                                                  u"-"_s,
                                                  u"mnuLocationsOpenRoom=Open Room..."_s,
                                                  u"mnuLocationsNewRoom=New Room..."_s,
                                                  u"mnuLocationsDeleteRoom=Delete Room"_s};
        QTest::newRow("advice") << "mnuAdvice"
                                << "&Advice"
                                << QStringList{u"mnuAdviceMoving=On &Moving..."_s,
                                               u"mnuAdviceRenovations=On Re&novations..."_s,
                                               u"mnuAdviceNineKi=On Nine &Ki Chart..."_s,
                                               u"mnuAdviceRooms=On &Rooms..."_s,
                                               u"mnuAdviceElement=On &Elements..."_s,
                                               u"mnuAdviceProfile=On &Profiles..."_s};
        QTest::newRow("help") << "mnuHelp"
                              << "&Help"
                              << QStringList{u"mnuHelpFaqs=&FAQs"_s, u"mnuHelpSupport=&Support"_s,
                                             u"mnuAbout=&About..."_s};
    }

    void menuEntries()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QStringList, entries);
        MainWindowFixture f;
        f.start();
        auto* m = f.find<QMenu>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), caption);
        // The menu is turned into the same notation as the expected list and compared as a whole.
        // A missing, extra, renamed or moved entry therefore fails the test, and so does a
        // misplaced separator.
        QStringList got;
        for (QAction* a : m->actions())
            got << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
        QCOMPARE(got, entries);
    }

    void adviceOpensTheReportWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("profiles") << "mnuAdviceProfile"
                                  << "frmProfiles";
        QTest::newRow("elements") << "mnuAdviceElement"
                                  << "frmElements";
    }

    void adviceOpensTheReportWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("2"));
        f.start();
        QString opened;
        bool modal = false;
        // The trigger does not return while the modal window is open, so the checks on that window
        // run in the second function. It has to close the window, or the test would stay inside
        // the trigger. The findings are kept in locals and compared after both have finished.
        RunWithModal([&] { f.trigger(entry); },
                     [&](QWidget* m) {
                         opened = m->objectName();
                         modal = m->isModal();
                         m->close();
                     });
        // If no window had opened, this text would still be empty and the comparison would fail.
        QCOMPARE(opened, window);
        QVERIFY(modal);
        QVERIFY(!QApplication::activeModalWidget());
        // The report window keeps a profile of its own.
        QCOMPARE(CurrentProfile->PROFILEID, 2);
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Bob"));
    }

    // Goes from a stored profile to a new one and back by Cancel, and checks the Advice entries at
    // each stage. The four gated entries need a stored profile on show, while On Elements stays
    // available in new-profile mode.
    void adviceEntriesFollowTheProfileMode()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        const QStringList gated{u"mnuAdviceMoving"_s, u"mnuAdviceRenovations"_s,
                                u"mnuAdviceNineKi"_s, u"mnuAdviceProfile"_s};
        // The entry's name is passed as the failure message, since the line alone would not tell
        // which one was wrong.
        for (const QString& n : gated)
            QVERIFY2(f.enabled(n), qPrintable(n));
        // On Rooms follows the location pane, not the profile's mode.
        const bool rooms = f.enabled(QStringLiteral("mnuAdviceRooms"));
        f.click(QStringLiteral("cmdNewProfile"));
        for (const QString& n : gated)
            QVERIFY2(!f.enabled(n), qPrintable(n));
        QVERIFY(f.enabled(QStringLiteral("mnuAdviceElement")));
        QCOMPARE(f.enabled(QStringLiteral("mnuAdviceRooms")), rooms);
        QVERIFY(!f.enabled(QStringLiteral("mnuProfilesNew")));
        QVERIFY(!f.enabled(QStringLiteral("mnuProfilesDelete")));
        // In new-profile mode this button is Cancel, so the click deletes nothing and returns to a
        // stored profile.
        f.click(QStringLiteral("cmdDelProfile"));
        for (const QString& n : gated)
            QVERIFY2(f.enabled(n), qPrintable(n));
    }

    void hoveringAButtonKeepsThePanels()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(twoProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();
        // The mouse moves below need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(v));
        auto* profilePanel = f.find<QLabel>(QStringLiteral("sbInfo_Profile"));
        auto* locationPanel = f.find<QLabel>(QStringLiteral("sbInfo_Location"));
        auto* help = f.find<QLabel>(QStringLiteral("sbInfo_Help"));
        QVERIFY(profilePanel && locationPanel && help);
        const QString profileText = profilePanel->text();
        // With an empty text the later comparison would prove little, so the panel must show
        // something first.
        QVERIFY(!profileText.isEmpty());

        auto* button = f.find<QWidget>(QStringLiteral("tlbNavigation_LOCATION_Button"));
        QVERIFY(button);
        QTest::mouseMove(button, button->rect().center());
        // The hint arrives through the event loop, so the check is repeated until it matches or
        // times out.
        QTRY_COMPARE(help->text(), QStringLiteral("Choose or edit locations"));
        QVERIFY(profilePanel->isVisible());
        QVERIFY(locationPanel->isVisible());
        QVERIFY(help->isVisible());
        QCOMPARE(profilePanel->text(), profileText);
        // A temporary message in a QStatusBar hides the ordinary widgets in it. The hint has to go
        // to the Help label for the Profile and Location panels to stay visible, and the bar's own
        // message stays empty.
        QVERIFY(f.find<QStatusBar>(QStringLiteral("sbInfo"))->currentMessage().isEmpty());

        // Leaving the button empties the Help panel again.
        QTest::mouseMove(v->centralWidget(), QPoint(5, 5));
        QTRY_VERIFY(help->text().isEmpty());
        QVERIFY(profilePanel->isVisible());
    }
};

// The size of the screen the issue was seen on.
FS_TEST_MAIN_ON_SCREEN(TestMainWindowFrame, 1024, 768)
#include "tst_mainwindow_frame.moc"
