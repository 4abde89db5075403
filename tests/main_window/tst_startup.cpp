// The start and the end of a run as the settings file sees them: a start on stored records
// writes nothing, and closing the main window or a dialog writes the file once, with every value
// of the window's placement in it.

#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "main_window/frmAbout.h"
#include "platform/SettingsStore.h"

#include <QPushButton>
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

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void startWritesNoSettings();
    void closingWritesTheSettingsOnce();
    void dialogPlacementWrittenOnce();
};

void TestStartup::startWritesNoSettings()
{
    MainWindowFixture f;
    f.env().write(QStringLiteral("Profiles.xml"),
                  profilesXml({{1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984,
                                QStringLiteral("F"), 8}}));
    f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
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
    QVERIFY(withModal([&] { f.trigger(QStringLiteral("mnuAbout")); },
                      [&](QWidget* m) {
                          auto* box = qobject_cast<frmAbout*>(m);
                          QVERIFY(box);
                          box->cmdOK->click();
                      }));
    QCOMPARE(platform::SettingsStore::writeCount(), before + 1);
    QVERIFY(!placementOf(QStringLiteral("frmAbout")).contains(QStringLiteral("<none>")));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
