// Access keys on the real main window: the menu bar's keys open their menus, and a control that
// shares a menu's key is reached by pressing the key again; no window leaves a key ambiguous.

#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include "foundation/ModuleState.h"
#include "platform/AccessKeys.h"
#include "profile/cProfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace
{

QList<ProfileRow> oneProfile()
{
    return {
        {1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984, QStringLiteral("M"), 8}};
}

// Presses Alt+key as the user does: to the widget with the keyboard, the open menu first.
void pressAlt(frmView* v, Qt::Key key)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = v;
    QTest::keyClick(target, key, Qt::AltModifier);
    QCoreApplication::processEvents();
}

QString openMenu()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->objectName() : QString();
}

bool startShown(MainWindowFixture& f, bool withProfile)
{
    if (withProfile) {
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(oneProfile()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
    }
    frmView* v = f.start();
    if (!v)
        return false;
    v->activateWindow();
    return QTest::qWaitForWindowActive(v);
}

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT
private slots:
    void menuFirstThenTheControl()
    {
        MainWindowFixture f;
        QVERIFY(startShown(f, true));
        frmView* v = f.view();
        auto* female = f.find<QRadioButton>(QStringLiteral("optFemale"));
        QCOMPARE(female->text(), QStringLiteral("&Female"));
        QVERIFY(!female->isChecked());

        pressAlt(v, Qt::Key_F);
        QCOMPARE(openMenu(), QStringLiteral("mnuFile"));
        QVERIFY(!female->isChecked());
        // Again: the menu closes and Female is chosen, as its own key would.
        pressAlt(v, Qt::Key_F);
        QCOMPARE(openMenu(), QString());
        QTRY_VERIFY(female->isChecked());
        QCOMPARE(QApplication::focusWidget(), female);
        QVERIFY(CurrentProfile->IsDirty);
        // And again: the menu once more.
        pressAlt(v, Qt::Key_F);
        QCOMPARE(openMenu(), QStringLiteral("mnuFile"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCOMPARE(f.boxes().count(), 0);
    }

    void adviceKeyReachesCalculate()
    {
        MainWindowFixture f;
        QVERIFY(startShown(f, false));
        frmView* v = f.view();
        // A new profile without a birth date: Calculate answers with its notice.
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Insert);
        pressAlt(v, Qt::Key_A);
        QCOMPARE(openMenu(), QStringLiteral("mnuAdvice"));
        QCOMPARE(f.boxes().count(), 0);
        f.boxes().answer(platform::vbOK);
        pressAlt(v, Qt::Key_A);
        QTRY_COMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, QStringLiteral("Calculate KUA Number"));
        QCOMPARE(openMenu(), QString());
    }

    void unsharedKeysStillWork()
    {
        MainWindowFixture f;
        QVERIFY(startShown(f, true));
        frmView* v = f.view();
        // Male is on already; Female first, then Male's own key.
        f.choose(QStringLiteral("optFemale"));
        pressAlt(v, Qt::Key_M);
        QTRY_VERIFY(f.find<QRadioButton>(QStringLiteral("optMale"))->isChecked());
        QCOMPARE(openMenu(), QString());
        pressAlt(v, Qt::Key_P);
        QCOMPARE(openMenu(), QStringLiteral("mnuProfiles"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    void noWindowLeavesAKeyAmbiguous_data()
    {
        QTest::addColumn<QString>("opener"); // "" for the main window itself
        QTest::newRow("main window, profile pane") << "";
        QTest::newRow("main window, location pane") << "tlbNavigation_LOCATION";
        QTest::newRow("profile report") << "mnuAdviceProfile";
        QTest::newRow("element report") << "mnuAdviceElement";
        QTest::newRow("Nine Ki") << "mnuAdviceMoving";
        QTest::newRow("date picker") << "cmdDate";
    }

    void noWindowLeavesAKeyAmbiguous()
    {
        QFETCH(QString, opener);
        MainWindowFixture f;
        QVERIFY(startShown(f, true));
        frmView* v = f.view();
        if (opener.isEmpty() || opener.startsWith(QLatin1String("tlb"))) {
            if (!opener.isEmpty())
                f.trigger(opener);
            const QStringList clashes = platform::accessKeyClashes(v);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
            return;
        }
        QStringList clashes;
        QString opened;
        QVERIFY(withModal(
            [&] {
                if (f.action(opener))
                    f.trigger(opener);
                else
                    f.click(opener);
            },
            [&](QWidget* m) {
                opened = m->objectName();
                clashes = platform::accessKeyClashes(m);
                m->close();
            }));
        QVERIFY(!opened.isEmpty());
        QVERIFY2(clashes.isEmpty(),
                 qPrintable(opened + QStringLiteral(": ") + clashes.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
