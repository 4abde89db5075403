// Access keys on the real main window: the menu bar's keys open their menus, and a control that
// shares a menu's key is reached by pressing the key again; no window leaves a key ambiguous.

#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include "foundation/ModuleState.h"
#include "platform/AccessKeys.h"
#include "profile/cProfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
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

// Where a keyboard's next event goes: the open menu, else the focus widget, else the window.
QWidget* keyboardTarget(frmView* v)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return v;
}

// Types Alt+key as people do and as a keyboard sends it: Alt down, the letter down and up with
// Alt held, Alt up; each event to where the keyboard's events go at that moment.
void typeAlt(frmView* v, Qt::Key key)
{
    QTest::keyPress(keyboardTarget(v), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyPress(keyboardTarget(v), key, Qt::AltModifier);
    QTest::keyRelease(keyboardTarget(v), key, Qt::AltModifier);
    QTest::keyRelease(keyboardTarget(v), Qt::Key_Alt);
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

    // The same with Alt pressed and released on its own for each letter.
    void sharedKeysAlternateWhenAltIsReleased_data()
    {
        QTest::addColumn<bool>("locationPane");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("control");
        QTest::newRow("File / Female") << false << int(Qt::Key_F) << "mnuFile"
                                       << "optFemale";
        QTest::newRow("Advice / Add Room") << true << int(Qt::Key_A) << "mnuAdvice"
                                           << "cmdRoom";
    }

    void sharedKeysAlternateWhenAltIsReleased()
    {
        QFETCH(bool, locationPane);
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(QString, control);
        MainWindowFixture f;
        f.writeHome();
        QVERIFY(startShown(f, true));
        frmView* v = f.view();
        if (locationPane)
            f.trigger(QStringLiteral("tlbNavigation_LOCATION"));
        auto* target = f.find<QAbstractButton>(control);
        QVERIFY(target);
        int clicks = 0;
        connect(target, &QAbstractButton::clicked, this, [&] { ++clicks; });
        // Add Room opens the room editor: it is closed again at once, unsaved.
        WhileShown<QDialog> editor([&](QDialog& d) {
            f.boxes().answer(platform::vbNo);
            d.reject();
        });

        for (int round = 0; round < 2; ++round) {
            typeAlt(v, Qt::Key(key));
            QCOMPARE(openMenu(), menu);
            QCOMPARE(clicks, round);
            typeAlt(v, Qt::Key(key));
            QCOMPARE(openMenu(), QString());
            QTRY_COMPARE(clicks, round + 1);
            // Back from the room editor, as the window manager brings the main window back.
            v->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(v));
            QCOMPARE(QApplication::focusWidget(), target);
            // An option already on is not clicked again: the other one goes on first.
            if (target->isCheckable())
                f.choose(QStringLiteral("optMale"));
            editor.again();
        }
        // Only the room editor's question on closing.
        for (const ShownBox& box : f.boxes().shown())
            QCOMPARE(box.title, QStringLiteral("Close"));
    }

    // Alt pressed and released alone over the open menu closes it, as it does over any menu.
    void altAloneClosesTheMenu()
    {
        MainWindowFixture f;
        QVERIFY(startShown(f, true));
        frmView* v = f.view();
        auto* female = f.find<QRadioButton>(QStringLiteral("optFemale"));
        typeAlt(v, Qt::Key_F);
        QCOMPARE(openMenu(), QStringLiteral("mnuFile"));
        QTest::keyPress(keyboardTarget(v), Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(openMenu(), QStringLiteral("mnuFile"));
        QTest::keyRelease(keyboardTarget(v), Qt::Key_Alt);
        QCOMPARE(openMenu(), QString());
        QVERIFY(!female->isChecked());
        QCOMPARE(f.boxes().count(), 0);
    }

    // A dialog parented to the main window is a window of its own: it keeps its access keys,
    // and once it is gone the main window's keys still work.
    void dialogsKeepTheirOwnKeys()
    {
        MainWindowFixture f;
        QVERIFY(startShown(f, true));
        frmView* v = f.view();
        auto* dialog = new QDialog(v);
        dialog->setObjectName(QStringLiteral("dlgFind"));
        auto* find = new QPushButton(QStringLiteral("&Find"), dialog);
        find->setObjectName(QStringLiteral("cmdFind"));
        connect(find, &QPushButton::clicked, dialog, &QDialog::accept);
        // The pane switch looks for shared keys again, while the dialog exists.
        QTest::keyClick(keyboardTarget(v), Qt::Key_2, Qt::ControlModifier);
        QTest::keyClick(keyboardTarget(v), Qt::Key_1, Qt::ControlModifier);

        int result = -1;
        QVERIFY(withModal([&] { result = dialog->exec(); },
                          [&](QWidget* m) {
                              QCOMPARE(m, dialog);
                              m->activateWindow();
                              QTRY_COMPARE(QApplication::activeWindow(), m);
                              QTest::keyClick(m, Qt::Key_F, Qt::AltModifier);
                              // The key presses the button as a click would, after a moment.
                              QTRY_VERIFY(!m->isVisible());
                          }));
        QCOMPARE(result, int(QDialog::Accepted));
        delete dialog;

        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto* female = f.find<QRadioButton>(QStringLiteral("optFemale"));
        typeAlt(v, Qt::Key_F);
        QCOMPARE(openMenu(), QStringLiteral("mnuFile"));
        typeAlt(v, Qt::Key_F);
        QTRY_VERIFY(female->isChecked());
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
