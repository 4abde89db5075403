// The Advice and Help menus of the main window: each Advice entry opens its window modally, the
// help pages open from the help site (the shipped help folder unless a setting names another)
// with the message when no browser opens, and the about box shows the version.

#include "MainWindowFixture.h"
#include "ModalWindow.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "main_window/HelpPages.h"
#include "main_window/frmAbout.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace
{

// The row has ID 1, the number the Advice test stores as LastProfile so that the start has this
// profile to load.
QList<ProfileRow> oneProfile()
{
    return {
        {1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984, QStringLiteral("F"), 8}};
}

// The desktop's open operation, recorded and answered.
struct FakeDesktop {
    // The installed function holds a pointer to this object, so the object must stay where it is
    // for as long as the function is installed. The answer is fixed at construction, and addresses
    // collects what was asked for, in order.
    explicit FakeDesktop(bool opens)
    {
        platform::setAddressOpenerForTesting([this, opens](const QString& address) {
            addresses.append(address);
            return opens;
        });
    }
    // Passing an empty function takes the recorder out again, so nothing can call into a destroyed
    // object.
    ~FakeDesktop() { platform::setAddressOpenerForTesting({}); }
    QStringList addresses;
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data" added. The
// tests build their own environment, so no settings or windows pass from one row to the next.
class TestAdviceHelp : public QObject
{
    Q_OBJECT
private slots:
    void adviceOpensItsWindow_data();
    void adviceOpensItsWindow();
    void helpPages_data();
    void helpPages();
    void helpSiteFromTheSetting();
    void shippedHelpPages();
    void aboutBox();
};

// Three entries open a frmNineKi, so the caption is what tells them apart. An empty caption means
// the title is not compared, as for the room report.
void TestAdviceHelp::adviceOpensItsWindow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("On Moving") << "mnuAdviceMoving"
                               << "frmNineKi"
                               << "Moving Advice";
    QTest::newRow("On Renovations") << "mnuAdviceRenovations"
                                    << "frmNineKi"
                                    << "Renovation/Redecoration Advice";
    QTest::newRow("On Nine Ki Chart") << "mnuAdviceNineKi"
                                      << "frmNineKi"
                                      << "Nine Ki Year Charts";
    QTest::newRow("On Rooms") << "mnuAdviceRooms"
                              << "frmPrintPreview"
                              << "";
    QTest::newRow("On Elements") << "mnuAdviceElement"
                                 << "frmElements"
                                 << "Elements";
    QTest::newRow("On Profiles") << "mnuAdviceProfile"
                                 << "frmProfiles"
                                 << "Profiles";
}

void TestAdviceHelp::adviceOpensItsWindow()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    MainWindowFixture f;
    // The profile, the setting and the home must be in place before start() reads them.
    f.env().write(QStringLiteral("Profiles.xml"), profilesXml(oneProfile()));
    f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
    f.writeHome();
    f.start();
    // The room report needs the home on show.
    if (entry == QLatin1String("mnuAdviceRooms"))
        f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
    // trigger() skips a disabled entry silently, so this check reports the real cause instead of a
    // window that never came.
    QVERIFY(f.enabled(entry));
    QString opened;
    QString title;
    bool modal = false;
    // The trigger does not return while the modal window is open, so the second function does the
    // looking and then closes it. It copies the values out because the window no longer exists
    // when they are compared, and because a failed check inside would leave just that function.
    QVERIFY(withModal([&] { f.trigger(entry); },
                      [&](QWidget* m) {
                          opened = m->objectName();
                          title = m->windowTitle();
                          modal = m->isModal();
                          m->close();
                      }));
    QCOMPARE(opened, window);
    QVERIFY(modal);
    if (!caption.isEmpty())
        QCOMPARE(title, caption);
    QVERIFY(!QApplication::activeModalWidget());
    // The window is gone when closed.
    QVERIFY(f.view()->findChildren<QDialog*>().isEmpty());
}

// Both pages are tried with a desktop that opens the address and with one that refuses. The page
// keeps its leading slash because it is appended directly to the folder's address.
void TestAdviceHelp::helpPages_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("opens");
    QTest::newRow("FAQs") << "mnuHelpFaqs"
                          << "/faq.html"
                          << "Frequently Asked Questions" << true;
    QTest::newRow("FAQs, no browser") << "mnuHelpFaqs"
                                      << "/faq.html"
                                      << "Frequently Asked Questions" << false;
    QTest::newRow("Support") << "mnuHelpSupport"
                             << "/contact.html"
                             << "Support" << true;
    QTest::newRow("Support, no browser") << "mnuHelpSupport"
                                         << "/contact.html"
                                         << "Support" << false;
}

void TestAdviceHelp::helpPages()
{
    QFETCH(QString, entry);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(bool, opens);
    MainWindowFixture f;
    f.start();
    FakeDesktop desktop(opens);
    // The answer is queued before the trigger, since the box asks for it while the trigger is
    // still running. The rows that open expect no box, so they queue none.
    if (!opens)
        f.boxes().answer(platform::vbOK);
    // Counting from here leaves out boxes shown during the start.
    const int before = f.boxes().count();
    f.trigger(entry);
    const QString address =
        QUrl::fromLocalFile(QDir(f.env().folder()).filePath(QStringLiteral("help"))).toString() +
        page;
    // Comparing the whole list also proves that the address was asked for exactly once.
    QCOMPARE(desktop.addresses, QStringList{address});
    QCOMPARE(QUrl(address).toLocalFile(), f.env().file(QStringLiteral("help")) + page);
    if (opens) {
        QCOMPARE(f.boxes().count(), before);
        return;
    }
    QCOMPARE(f.boxes().count(), before + 1);
    QCOMPARE(f.boxes().last().title, title);
    QCOMPARE(f.boxes().last().style, int(platform::vbInformation));
    // The shipped pages need no network, and the box does not ask for one.
    QCOMPARE(f.boxes().last().text, QStringLiteral("Unable to open the page ") + address + u'.');
}

// Needs no main window, so the environment and the boxes are made directly. The environment comes
// first and is therefore destroyed last.
void TestAdviceHelp::helpSiteFromTheSetting()
{
    TestEnvironment env;
    ScriptedBoxes boxes;
    clsRegistry registry;
    QVERIFY(registry.SaveSetting(HKEY_CURRENT_USER, HelpKey(), QStringLiteral("SiteAddress"),
                                 QStringLiteral("https://help.example.org/fengshui/")));
    // The slash at the end of the stored address is gone. With it, adding "/faq.html" would give
    // "fengshui//faq.html".
    QCOMPARE(HelpSiteAddress(), QStringLiteral("https://help.example.org/fengshui"));
    FakeDesktop desktop(true);
    OpenHelpPage(QStringLiteral("/faq.html"), QStringLiteral("Frequently Asked Questions"));
    QCOMPARE(desktop.addresses,
             QStringList{QStringLiteral("https://help.example.org/fengshui/faq.html")});
    // An empty setting falls back to the shipped folder.
    QVERIFY(registry.SaveSetting(HKEY_CURRENT_USER, HelpKey(), QStringLiteral("SiteAddress"),
                                 QString()));
    QVERIFY(HelpSiteAddress().startsWith(QStringLiteral("file://")));
    QCOMPARE(boxes.count(), 0);

    // With no browser, a page of a web site asks for the network.
    QVERIFY(registry.SaveSetting(HKEY_CURRENT_USER, HelpKey(), QStringLiteral("SiteAddress"),
                                 QStringLiteral("https://help.example.org/fengshui")));
    // This recorder takes the place of the first one, which is still alive but gets no more
    // addresses. Both destructors clear the opener, in whichever state the other left it.
    FakeDesktop noBrowser(false);
    boxes.answer(platform::vbOK);
    OpenHelpPage(QStringLiteral("/contact.html"), QStringLiteral("Support"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Support"));
    QCOMPARE(boxes.last().style, int(platform::vbInformation));
    QCOMPARE(boxes.last().text,
             QStringLiteral("Unable to open your browser and connect to the site.  Please connect "
                            "to the internet and navigate to "
                            "https://help.example.org/fengshui/contact.html"));
}

void TestAdviceHelp::shippedHelpPages()
{
    // The pages are written for this program and link each other.
    for (const char* name : {"faq.html", "contact.html"}) {
        // The help folder lies beside the data folder in the source tree; these are the source
        // pages, not a test's copy.
        QFile page(QStringLiteral(FS_SOURCE_DATA_DIR "/../help/") + QString::fromLatin1(name));
        QVERIFY2(page.open(QIODevice::ReadOnly), name);
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY(html.contains(QStringLiteral("Rozuv! Edid Orez")));
        // Both links are looked for in both pages, so a page must also link to itself.
        QVERIFY(html.contains(QStringLiteral("href=\"faq.html\"")));
        QVERIFY(html.contains(QStringLiteral("href=\"contact.html\"")));
    }
}

void TestAdviceHelp::aboutBox()
{
    MainWindowFixture f;
    f.start();
    QString caption, version, title, description, disclaimer;
    int height = 0;
    bool fixed = false, noMinMax = false;
    // The starting values lie outside the ranges checked at the end, so measurements that were
    // never taken fail there.
    int gap = -1, below = -1;
    QVERIFY(withModal(
        [&] { f.trigger(QStringLiteral("mnuAbout")); },
        [&](QWidget* m) {
            auto* box = qobject_cast<frmAbout*>(m);
            QVERIFY(box);
            caption = box->windowTitle();
            version = box->lblVersion->text();
            title = box->lblTitle->text();
            description = box->lblDescription->text();
            disclaimer = box->lblDisclaimer->text();
            height = box->height();
            // The sizes and positions below are read once the window is on screen, when its layout
            // has been applied.
            QVERIFY(QTest::qWaitForWindowExposed(box));
            // Equal minimum and maximum sizes leave the user nothing to resize.
            fixed = box->minimumSize() == box->maximumSize() && box->size() == box->minimumSize();
            const Qt::WindowFlags flags = box->windowFlags();
            noMinMax =
                !(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint);
            // From the legal lines to the comment line, and below the OK button.
            gap = box->lblDisclaimer->geometry().top() - box->lblDescription->geometry().bottom();
            below = box->height() - box->cmdOK->geometry().bottom();
            QVERIFY(!box->picIcon->pixmap().isNull());
            // With this variable set, a picture of the box is saved in that folder; the checks do
            // not depend on it.
            const QByteArray dir = qgetenv("FS_REPORT_PNG_DIR");
            if (!dir.isEmpty())
                box->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/frmAbout.png"));
            // Pressing OK ends the modal box and lets the trigger return.
            box->cmdOK->click();
        }));
    QCOMPARE(caption, QStringLiteral("About Rozuv! Edid Orez"));
    // The number is written out here, while the legal lines come from AppVersionInfo, so a new
    // program version needs a change on this line.
    QCOMPARE(version, QStringLiteral("Version 1.0.2"));
    QCOMPARE(title, QStringLiteral("Rozuv! Edid Orez"));
    QCOMPARE(description, AppVersionInfo::LegalTrademarks() + QStringLiteral("\r\n") +
                              AppVersionInfo::LegalCopyright());
    QCOMPARE(disclaimer, AppVersionInfo::Comments());
    // As high as the picture and the lines need, and no higher.
    QVERIFY(height > 150);
    QVERIFY(fixed);
    QVERIFY(noMinMax);
    // A negative distance would mean that the two overlap; more than 24 would mean wasted space.
    QVERIFY2(gap >= 0 && gap <= 24, qPrintable(QString::number(gap)));
    QVERIFY2(below >= 0 && below <= 24, qPrintable(QString::number(below)));
    QVERIFY(!QApplication::activeModalWidget());
    // Its placement is kept.
    clsRegistry registry;
    // Read after the box has closed but while the fixture still holds the test's settings. A
    // stored height is enough; its value is not compared.
    QVERIFY(!registry
                 .GetSetting(HKEY_CURRENT_USER, AppRegistryBase() + QStringLiteral("\\frmAbout"),
                             QStringLiteral("Height"))
                 .isEmpty());
}

// The macro supplies the QApplication that widgets need. The moc output is included below because
// the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestAdviceHelp)
#include "tst_advicehelp.moc"
