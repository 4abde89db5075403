// The start and the end of a run: the profile picker filled in one step, a start on stored
// records that writes no settings, and closing the main window or a dialog that writes the
// settings file once, with every value of the window's placement in it.

#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "main_window/frmAbout.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace
{

QStringList placementOf(const QString& window)
{
    platform::SettingsStore::instance().reload();
    clsRegistry registry;
    QStringList values;
    for (const char* name : {"WindowState", "Top", "Left", "Height", "Width"})
        values << registry.GetSetting(HKEY_CURRENT_USER,
                                      AppRegistryBase() + QLatin1Char('\\') + window,
                                      QString::fromLatin1(name), QStringLiteral("<none>"));
    return values;
}

} // namespace

// Every test makes its own fixture and puts profiles, settings and box answers in place before
// start(). The write count is static, so tests compare it with a count taken just before the step
// they examine.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void pickerFilledInOneStep();
    void pickerKeepsTheEntriesBeforeABadId();
    void startWritesNoSettings();
    void closingWritesTheSettingsOnce();
    void dialogPlacementWrittenOnce();
};

// A thousand profiles reach the picker as one insertion, each entry with its name and id.
void TestStartup::pickerFilledInOneStep()
{
    MainWindowFixture f;
    QList<ProfileRow> rows;
    for (int id = 1; id <= 1000; ++id)
        rows.append({id, QStringLiteral("Person %1").arg(id), QStringLiteral("3/15/1984"), 1984,
                     QStringLiteral("F"), 8});
    f.env().write(QStringLiteral("Profiles.xml"), profilesXml(rows));
    // The last of the thousand is chosen, so the name can be shown only if the list was filled to
    // its end.
    f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1000"));
    QVERIFY(f.start());
    const QStringList entries = f.pickerEntries();
    QCOMPARE(entries.size(), 1000);
    QCOMPARE(entries.first(), QStringLiteral("Person 1=1"));
    QCOMPARE(entries.last(), QStringLiteral("Person 1000=1000"));
    QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Person 1000"));

    auto* picker = f.find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"));
    // The spy is set after the start and so counts the second filling alone. That filling must
    // replace the entries, not add to them, and must report one insertion, where adding them
    // singly would report 1000.
    QSignalSpy inserted(picker->model(), &QAbstractItemModel::rowsInserted);
    f.view()->profilePane().FillProfiles();
    QCOMPARE(f.pickerEntries(), entries);
    QCOMPARE(inserted.count(), 1);
}

// A profile id that is not a number ends the list with the error box; the entries before it
// stay in the picker.
void TestStartup::pickerKeepsTheEntriesBeforeABadId()
{
    MainWindowFixture f;
    QByteArray xml = profilesXml(
        {{1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984, QStringLiteral("F"), 8},
         {2, QStringLiteral("Bob"), QStringLiteral("6/1/1970"), 1970, QStringLiteral("M"), 3},
         {3, QStringLiteral("Carol"), QStringLiteral("1/1/1990"), 1990, QStringLiteral("F"), 2}});
    // Only the middle profile is spoiled. With Alice alone expected, the test tells a list that
    // ends there from one that skips Bob and goes on to Carol.
    xml.replace("PROFILEID=\"2\"", "PROFILEID=\"two\"");
    f.env().write(QStringLiteral("Profiles.xml"), xml);
    // The answer is queued before the start because the box comes up during it.
    f.boxes().answer(platform::vbOK);
    QVERIFY(f.start());
    QCOMPARE(f.boxes().count(), 1);
    QCOMPARE(f.boxes().last().title, QStringLiteral("frmView.FillProfiles"));
    QCOMPARE(f.pickerEntries(), QStringList{QStringLiteral("Alice=1")});
}

void TestStartup::startWritesNoSettings()
{
    MainWindowFixture f;
    f.env().write(QStringLiteral("Profiles.xml"),
                  profilesXml({{1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984,
                                QStringLiteral("F"), 8}}));
    f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
    // Counted after setSetting, so a write made by the preparation does not matter.
    const int before = platform::SettingsStore::writeCount();
    QVERIFY(f.start());
    QCOMPARE(platform::SettingsStore::writeCount(), before);
    QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Alice"));
}

void TestStartup::closingWritesTheSettingsOnce()
{
    MainWindowFixture f;
    frmView* view = f.start();
    QVERIFY(view);
    view->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // Taken once the maximized window is on screen, so the difference covers the closing alone.
    const int before = platform::SettingsStore::writeCount();
    f.trigger(QStringLiteral("mnuFileExit"));
    QVERIFY(!view->isVisible());
    QCOMPARE(platform::SettingsStore::writeCount(), before + 1);
    const QStringList placement = placementOf(QStringLiteral("frmView"));
    QCOMPARE(placement.first(), QStringLiteral("MAXIMIZED"));
    QVERIFY2(!placement.contains(QStringLiteral("<none>")), qPrintable(placement.join(u' ')));
}

void TestStartup::dialogPlacementWrittenOnce()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    const int before = platform::SettingsStore::writeCount();
    // The first function opens the dialog and the second is handed it and must close it. A QVERIFY
    // failing in a lambda leaves only that lambda.
    QVERIFY(withModal([&] { f.trigger(QStringLiteral("mnuAbout")); },
                      [&](QWidget* m) {
                          auto* box = qobject_cast<frmAbout*>(m);
                          QVERIFY(box);
                          box->cmdOK->click();
                      }));
    // The main window is still open here, so the one write belongs to the dialog.
    QCOMPARE(platform::SettingsStore::writeCount(), before + 1);
    QVERIFY(!placementOf(QStringLiteral("frmAbout")).contains(QStringLiteral("<none>")));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
