// The profile pane driven as a user does: entering, calculating, saving, picking, editing,
// deleting and cancelling profiles, with the questions, messages, files and settings that follow.

#include "MainWindowFixture.h"
#include "ModalWindow.h"

#include "foundation/ModuleState.h"
#include "foundation/ui/frmCalendar.h"
#include "main_window/ElasticPanel.h"
#include "platform/Dates.h"
#include "platform/ItemDataControls.h"
#include "profile/cProfile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

namespace
{

// The box texts are compared character for character, including the two spaces after a full stop.
// The empty field and the number out of range have separate messages.
const QString kCalcTitle = QStringLiteral("Calculate KUA Number");
const QString kSaveEmpty = QStringLiteral(
    "Before you can save your profile, you must have your 9-Ki number entered.  Click Calculate "
    "to generate your 9 Ki number based on your birthdate, or, if you know the number type it in "
    "the space provided.");
const QString kSaveRange = QStringLiteral(
    "Before you can save your profile, you must have a 9-Ki number with a value between 1 and 9 "
    "entered.  Click Calculate to generate your 9 Ki number based on your birthdate, or, if you "
    "know the number type it in the space provided.");
const QString kSaveQuestion =
    QStringLiteral("Would you like to save the changes to this profile before proceeding?");

// The fields are id, name, birth date, adjusted year, gender and KUA number. Carol's January date
// belongs to the solar year before, so she has 1984 like Alice and the same number 8. The dates
// are written as month/day/year while the program saves them as 1970-05-10T00:00:00, so the date's
// form in the file tells which rows a test has caused to be rewritten.
QList<ProfileRow> threeProfiles()
{
    return {
        {1, QStringLiteral("Alice"), QStringLiteral("3/15/1984"), 1984, QStringLiteral("F"), 8},
        {2, QStringLiteral("Bob"), QStringLiteral("5/10/1970"), 1970, QStringLiteral("M"), 3},
        {3, QStringLiteral("Carol"), QStringLiteral("1/20/1985"), 1984, QStringLiteral("F"), 8}};
}

} // namespace

using namespace Qt::StringLiterals;

class TestProfilePane : public QObject
{
    Q_OBJECT

private slots:
    // Takes one new profile through typing, Calculate and Save. Calculate fills the pane and marks
    // the record as changed but writes nothing; Save writes the row, remembers it as the last
    // profile and turns the pane from entering to updating.
    void calculateAndSaveNewProfile()
    {
        MainWindowFixture f;
        frmView* v = f.start();
        f.type(QStringLiteral("txtProfileName"), QStringLiteral("Tom & Jerry"));
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("1970-05-10"));
        f.choose(QStringLiteral("optMale"));
        f.click(QStringLiteral("cmdCalcProfile"));
        QCOMPARE(f.boxes().count(), 0);
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("3"));
        // The date was typed as 1970-05-10. Calculate puts it back in the month/day/year form.
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("5/10/1970"));
        QCOMPARE(f.text(QStringLiteral("lblAdjBirthYear")),
                 QStringLiteral("Adjusted Birth Year 1970"));
        QCOMPARE(f.text(QStringLiteral("vsPrimaryDirection")),
                 QStringLiteral("Your Compass Direction is East"));
        QVERIFY(CurrentProfile->IsDirty);
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));
        QCOMPARE(f.storedProfiles(), QStringList());

        f.click(QStringLiteral("cmdSaveProfile"));
        QCOMPARE(f.boxes().count(), 0);
        // The first row in an empty file gets id 1, and that id comes back below as LastProfile
        // and as the picker's entry. The name's "&" is stored as one sign.
        QCOMPARE(f.storedProfiles(),
                 QStringList({u"1|Tom & Jerry|1970-05-10T00:00:00|1970|M|3"_s}));
        QCOMPARE(f.setting(QStringLiteral("LastProfile")), QStringLiteral("1"));
        QCOMPARE(f.pickerEntries(), QStringList({u"Tom & Jerry=1"_s}));
        // The pane and the window each hold an edit mode, and both have to change together.
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Update);
        QCOMPARE(v->EditMode, FormState::EditModes::Update);
        // The picker and the text field take turns: a stored profile shows its name in
        // cboProfileName, a new one in txtProfileName.
        QVERIFY(f.shown(QStringLiteral("cboProfileName")));
        QVERIFY(!f.shown(QStringLiteral("txtProfileName")));
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        QVERIFY(!f.enabled(QStringLiteral("mnuProfilesSave")));
        QVERIFY(f.shown(QStringLiteral("cmdNewProfile")));
        QCOMPARE(f.text(QStringLiteral("cmdDelProfile")), QStringLiteral("&Delete"));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Tom & Jerry"));
        QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Tom & Jerry"));
        // The title doubles "&" so that it shows as one.
        auto* title = f.find<ElasticPanel>(QStringLiteral("vsTopProfile"));
        QCOMPARE(title->caption(), QStringLiteral("  Tom && Jerry"));
        QCOMPARE(title->shownText(), QStringLiteral("  Tom & Jerry"));
        QVERIFY(f.find<QRadioButton>(QStringLiteral("optMale"))->isChecked());
        QVERIFY(!CurrentProfile->IsDirty);
    }

    void calculateReadsTheBirthDateOnce()
    {
        // From the box to the KUA number the birth date is read once; the only other date read
        // is the start of the solar year in KUAYears.xml.
        MainWindowFixture f;
        f.start();
        f.type(QStringLiteral("txtProfileName"), QStringLiteral("Pat"));
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("6/1/1980"));
        f.choose(QStringLiteral("optMale"));
        // The count is taken after the typing, so only date readings made by Calculate itself are
        // in the difference.
        const quint64 before = platform::parseCountForTesting();
        f.click(QStringLiteral("cmdCalcProfile"));
        QCOMPARE(platform::parseCountForTesting() - before, quint64(2));
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("2"));
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("6/1/1980"));
        QCOMPARE(f.boxes().count(), 0);
    }

    // Two refusals one after the other in the same window: first no gender with a good date, then
    // a gender with a bad date. The box count runs on, so it is 1 and then 2. Each refusal moves
    // the focus to the field at fault and leaves the results empty.
    void calculateRefusesBadInput()
    {
        MainWindowFixture f;
        frmView* v = f.start();
        f.type(QStringLiteral("txtProfileName"), QStringLiteral("Dee"));
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("5/10/1970"));
        f.boxes().answer(vbOK);
        f.click(QStringLiteral("cmdCalcProfile"));
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, kCalcTitle);
        // 64 is the information icon with an OK button alone.
        QCOMPARE(f.boxes().last().style, 64);
        QCOMPARE(f.boxes().last().text,
                 QStringLiteral("You must select a gender of either Female or Male before "
                                "calculating the KUA number."));
        QCOMPARE(v->focusWidget()->objectName(), QStringLiteral("optFemale"));
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QString());
        QCOMPARE(f.text(QStringLiteral("lblAdjBirthYear")), QString());
        // The record's name is taken from the pane before the checks.
        QCOMPARE(CurrentProfile->PROFILENAME, QStringLiteral("Dee"));

        f.choose(QStringLiteral("optFemale"));
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("31 Febtember"));
        f.boxes().answer(vbOK);
        f.click(QStringLiteral("cmdCalcProfile"));
        QCOMPARE(f.boxes().count(), 2);
        QCOMPARE(f.boxes().last().title, kCalcTitle);
        QCOMPARE(f.boxes().last().style, 64);
        QCOMPARE(f.boxes().last().text,
                 QStringLiteral("You must enter a valid date in the Birthdate field before "
                                "calculating the KUA number."));
        QCOMPARE(v->focusWidget()->objectName(), QStringLiteral("txtBirthDate"));
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QString());
        // The unreadable text stays in the field as typed, so the user can correct it.
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("31 Febtember"));
    }

    // The date itself is valid here; the year has no row among the KUA years. The box is therefore
    // the calculation's own, with the warning icon (48), and not the one about entering a valid
    // date.
    void calculateReportsAYearWithoutKuaRow()
    {
        MainWindowFixture f;
        f.start();
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("6/1/1850"));
        f.choose(QStringLiteral("optMale"));
        f.boxes().answer(vbOK);
        f.click(QStringLiteral("cmdCalcProfile"));
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().style, 48);
        QCOMPARE(f.boxes().last().title, kCalcTitle);
        QCOMPARE(f.boxes().last().text,
                 QStringLiteral("An Error occured while trying to calculate the KUA number. \r\n"
                                "Invalid Birthdate"));
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QString());
    }

    // A failed insert has shown its box; the entry stays on screen, nothing is remembered.
    void failedInsertKeepsTheEntry()
    {
        MainWindowFixture f;
        frmView* v = f.start();
        // Nothing can be written where the file was.
        QVERIFY(QFile::remove(f.env().file(QStringLiteral("Profiles.xml"))));
        QVERIFY(QDir().mkdir(f.env().file(QStringLiteral("Profiles.xml"))));
        f.type(QStringLiteral("txtProfileName"), QStringLiteral("Fay"));
        f.type(QStringLiteral("txt9Ki"), QStringLiteral("4"));
        f.boxes().answer(vbOK);
        f.boxes().answer(vbOK);
        f.click(QStringLiteral("cmdSaveProfile"));
        // The save's box, then the file read again, which a folder cannot be.
        QCOMPARE(f.boxes().count(), 2);
        // The mask 0x70 keeps the icon part of the style and drops the buttons; 16 is the critical
        // icon.
        QCOMPARE(f.boxes().last().style & 0x70, 16);
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Insert);
        QVERIFY(f.shown(QStringLiteral("txtProfileName")));
        QCOMPARE(f.text(QStringLiteral("txtProfileName")), QStringLiteral("Fay"));
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("4"));
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));
        // The setting must not exist at all: an id remembered for a row that was never written
        // would point to nothing at the next start.
        QVERIFY(!f.hasSetting(QStringLiteral("LastProfile")));
        QCOMPARE(f.pickerEntries(), QStringList());
    }

    // Numbers are rounded before the range check, and a half goes to the even neighbour: 9.5
    // becomes 10 and is refused, 0.5 becomes 0 and is refused, while 1.5 and 2.5 both become 2. A
    // word, or a number too large for an integer, ends in the range message as well; only the
    // empty field has its own.
    void saveChecksTheKuaNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // "" when it saves
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << kSaveEmpty << "";
        QTest::newRow("zero") << "0" << kSaveRange << "";
        QTest::newRow("ten") << "10" << kSaveRange << "";
        QTest::newRow("word") << "nine" << kSaveRange << "";
        QTest::newRow("9.5 rounds to 10") << "9.5" << kSaveRange << "";
        QTest::newRow("0.5 rounds to 0") << "0.5" << kSaveRange << "";
        QTest::newRow("huge") << "1e40" << kSaveRange << "";
        QTest::newRow("9.4 is 9") << "9.4"
                                  << ""
                                  << "9";
        QTest::newRow("1.5 is 2") << "1.5"
                                  << ""
                                  << "2";
        QTest::newRow("2.5 is 2") << "2.5"
                                  << ""
                                  << "2";
    }

    void saveChecksTheKuaNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        MainWindowFixture f;
        f.start();
        f.type(QStringLiteral("txtProfileName"), QStringLiteral("Eve"));
        f.type(QStringLiteral("txt9Ki"), typed);
        // An answer is queued only for rows that expect a box; in the others the count of 0 below
        // shows that none came up.
        if (!message.isEmpty())
            f.boxes().answer(vbOK);
        f.click(QStringLiteral("cmdSaveProfile"));
        if (message.isEmpty()) {
            QCOMPARE(f.boxes().count(), 0);
            // No birth date and no gender: stored all the same, as "M" with year 0.
            QCOMPARE(f.storedProfiles(), QStringList({u"1|Eve||0|M|"_s + stored}));
        } else {
            QCOMPARE(f.boxes().count(), 1);
            QCOMPARE(f.boxes().last().title, QStringLiteral("Save Profile"));
            QCOMPARE(f.boxes().last().style, 64);
            QCOMPARE(f.boxes().last().text, message);
            // A refused save writes no row, and the profile stays in entry, with its name still in
            // the text field.
            QCOMPARE(f.storedProfiles(), QStringList());
            QVERIFY(f.shown(QStringLiteral("txtProfileName")));
        }
    }

    // Renames and recalculates a picked profile, then saves it from the menu instead of the
    // button. The row must be replaced in place, with its id and its position in the list kept.
    void pickEditAndSave()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Alice"));
        // pick() takes the row in the list, not the id: row 1 is Bob, whose id is 2.
        f.pick(1);
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Bob"));
        QCOMPARE(f.setting(QStringLiteral("LastProfile")), QStringLiteral("2"));
        QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Bob"));
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        QVERIFY(!CurrentProfile->IsDirty);

        // Typing in the picker's edit field renames the profile on show, which is a change to be
        // saved.
        f.typeInPicker(QStringLiteral("Robert"));
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("2/3/1970"));
        f.click(QStringLiteral("cmdCalcProfile"));
        // 3 February 1970 still lies in the solar year 1969, so the number changes from 3 to 4 and
        // the row is saved with 1969.
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("4"));
        f.trigger(QStringLiteral("mnuProfilesSave"));
        QCOMPARE(f.boxes().count(), 0);
        // Only Robert's row has the saved date form. Alice's and Carol's keep theirs, so the save
        // left their rows as they were.
        QCOMPARE(f.storedProfiles(), QStringList({u"1|Alice|3/15/1984|1984|F|8"_s,
                                                  u"2|Robert|1970-02-03T00:00:00|1969|M|4"_s,
                                                  u"3|Carol|1/20/1985|1984|F|8"_s}));
        QCOMPARE(f.pickerEntries(), QStringList({u"Alice=1"_s, u"Robert=2"_s, u"Carol=3"_s}));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Robert"));
        QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Robert"));
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        QVERIFY(!CurrentProfile->IsDirty);
    }

    // A row of Profiles.xml edited by hand, whose adjusted year or KUA number cannot be read or
    // is no KUA number: one box when it is picked, then the pane shows it as not worked out, so
    // that Calculate and Save put it right. The advice that needs the number waits for it.
    void unreadableStoredNumberOpensForRepair_data()
    {
        QTest::addColumn<QString>("stored"); // Bob's value as the file holds it
        QTest::addColumn<QString>("edited"); // and as the hand edit left it
        QTest::addColumn<QString>("title");  // of the box
        QTest::addColumn<QString>("kua");    // shown in txt9Ki
        QTest::addColumn<QString>("year");   // shown in lblAdjBirthYear
        // 12 can be read as a number but lies outside 1 to 9, which gives the title "Get Profile".
        // A word cannot be read at all and gives "cProfile.Get Profile". In both cases the
        // adjusted year is good and stays on show.
        QTest::newRow("KUA number 12")
            << u"KUANUMBER=\"3\""_s << u"KUANUMBER=\"12\""_s << u"Get Profile"_s << QString()
            << u"Adjusted Birth Year 1970"_s;
        QTest::newRow("KUA number a word")
            << u"KUANUMBER=\"3\""_s << u"KUANUMBER=\"abc\""_s << u"cProfile.Get Profile"_s
            << QString() << u"Adjusted Birth Year 1970"_s;
        // The other way round: the year is blank, but the number 3 is good and is shown.
        QTest::newRow("adjusted year a word")
            << u"ADJBIRTHYEAR=\"1970\""_s << u"ADJBIRTHYEAR=\"xx\""_s << u"cProfile.Get Profile"_s
            << u"3"_s << QString();
    }

    void unreadableStoredNumberOpensForRepair()
    {
        QFETCH(QString, stored);
        QFETCH(QString, edited);
        QFETCH(QString, title);
        QFETCH(QString, kua);
        QFETCH(QString, year);
        MainWindowFixture f;
        // The replaced text occurs in Bob's row alone: his number is 3 where the others have 8,
        // and his adjusted year is 1970 where they have 1984.
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml(threeProfiles()).replace(stored.toUtf8(), edited.toUtf8()));
        // The window starts on Alice, whose row is good, so the one box comes from picking Bob.
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Alice"));
        f.boxes().answer(vbOK);
        f.pick(1);
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, title);
        QVERIFY2(f.boxes().last().text.contains(u"Profiles.xml, profile \"Bob\""_s),
                 qPrintable(f.boxes().last().text));
        // section() takes the part before the "=", for instance KUANUMBER, so the box has to name
        // the field as well as the file and the profile.
        QVERIFY2(f.boxes().last().text.contains(edited.section(u'=', 0, 0)),
                 qPrintable(f.boxes().last().text));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Bob"));
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("5/10/1970"));
        QVERIFY(f.find<QRadioButton>(QStringLiteral("optMale"))->isChecked());
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), kua);
        QCOMPARE(f.text(QStringLiteral("lblAdjBirthYear")), year);
        QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Bob"));
        QVERIFY(f.enabled(QStringLiteral("cmdCalcProfile")));
        QVERIFY(f.enabled(QStringLiteral("cmdDelProfile")));
        // Showing a damaged row as blank does not count as a change, so Save stays off until the
        // user does something.
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        // Depends on the KUA number alone. In the row with the bad year it is true, so the advice
        // commands must be enabled there although the year is blank.
        const bool worked = !kua.isEmpty();
        if (!worked) {
            // Nothing of Alice's stays on show as Bob's.
            QCOMPARE(f.text(QStringLiteral("lblSummary")), QString());
            QCOMPARE(f.text(QStringLiteral("vsPrimaryDirection")), QString());
        }
        for (const char* advice :
             {"mnuAdviceMoving", "mnuAdviceNineKi", "mnuAdviceRenovations", "mnuAdviceProfile"})
            QVERIFY2(f.enabled(QString::fromLatin1(advice)) == worked, advice);

        // Birth date and gender were readable, so Calculate can work out both values again
        // whichever of them was damaged.
        f.click(QStringLiteral("cmdCalcProfile"));
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("3"));
        QCOMPARE(f.text(QStringLiteral("vsPrimaryDirection")),
                 QStringLiteral("Your Compass Direction is East"));
        f.click(QStringLiteral("cmdSaveProfile"));
        // Still the box from the pick: neither Calculate nor Save complained about the damaged
        // value again.
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.storedProfiles(), QStringList({u"1|Alice|3/15/1984|1984|F|8"_s,
                                                  u"2|Bob|1970-05-10T00:00:00|1970|M|3"_s,
                                                  u"3|Carol|1/20/1985|1984|F|8"_s}));
        for (const char* advice :
             {"mnuAdviceMoving", "mnuAdviceNineKi", "mnuAdviceRenovations", "mnuAdviceProfile"})
            QVERIFY2(f.enabled(QString::fromLatin1(advice)), advice);
    }

    // The last profile used is such a row: one box for the start, and it can be deleted.
    void unreadableLastProfileCanBeDeleted()
    {
        MainWindowFixture f;
        // Both of Bob's values are damaged at once, yet the start may show only one box for him.
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml(threeProfiles())
                          .replace("KUANUMBER=\"3\"", "KUANUMBER=\"abc\"")
                          .replace("ADJBIRTHYEAR=\"1970\"", "ADJBIRTHYEAR=\"xx\""));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("2"));
        // Queued before start(), because the last profile is loaded, and the box shown, during it.
        f.boxes().answer(vbOK);
        f.start();
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, QStringLiteral("cProfile.Get Profile"));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Bob"));
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QString());
        QVERIFY(!f.enabled(QStringLiteral("mnuAdviceNineKi")));
        f.boxes().answer(vbYes);
        f.click(QStringLiteral("cmdDelProfile"));
        QCOMPARE(f.boxes().count(), 2);
        QCOMPARE(f.boxes().last().text,
                 QStringLiteral("Are you sure that you want to delete profile: Bob?"));
        QCOMPARE(f.storedProfiles(),
                 QStringList({u"1|Alice|3/15/1984|1984|F|8"_s, u"3|Carol|1/20/1985|1984|F|8"_s}));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Alice"));
        // Alice's row is good, so the advice comes back as soon as she takes the deleted profile's
        // place.
        QVERIFY(f.enabled(QStringLiteral("mnuAdviceNineKi")));
    }

    // A typed name that equals another profile's is a rename, never a pick of that profile, also
    // when the field is left or Enter is pressed.
    void typingAnotherProfilesNameDoesNotPickIt()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();
        // The window has to be the active one, or the focus changes and the Return key below would
        // not reach the fields as they do for a user.
        QApplication::setActiveWindow(v);
        auto* picker = f.find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"));
        picker->lineEdit()->setFocus();
        // The changed date is the witness: picking Carol would load 1/20/1985 over it, so its
        // survival shows that no profile was loaded.
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("3/16/1984"));
        f.typeInPicker(QStringLiteral("Carol"));
        // Return and leaving the field are the two moments at which an editable combo box may look
        // up the typed text among its entries, so both are tried.
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        f.find<QLineEdit>(QStringLiteral("txt9Ki"))->setFocus();
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("3/16/1984"));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Carol"));
        // The name reads Carol, but the record being edited is still Alice's.
        QCOMPARE(CurrentProfile->PROFILEID, 1);
        QCOMPARE(f.setting(QStringLiteral("LastProfile")), QStringLiteral("1"));
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));
    }

    // The second of three names is emptied. The picker then ends after Alice, and Carol is not
    // listed although her row is complete.
    void pickerStopsAtTheFirstProfileWithoutName()
    {
        MainWindowFixture f;
        QList<ProfileRow> rows = threeProfiles();
        rows[1].name.clear();
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(rows));
        f.start();
        QCOMPARE(f.pickerEntries(), QStringList({u"Alice=1"_s}));
    }

    // Answers No first and Yes second, once from the button and once from the menu, so both ways
    // to the command are covered. After the No the file and the pane must be as before.
    void deleteTheOnlyProfile()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml({threeProfiles().at(0)}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();

        f.boxes().answer(vbNo);
        f.click(QStringLiteral("cmdDelProfile"));
        QCOMPARE(f.boxes().last().title, QStringLiteral("Delete Profile"));
        // 36 is the question icon (32) with Yes and No buttons (4).
        QCOMPARE(f.boxes().last().style, 36);
        QCOMPARE(f.boxes().last().text,
                 QStringLiteral("Are you sure that you want to delete profile: Alice?"));
        QCOMPARE(f.storedProfiles().size(), 1);
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Alice"));

        f.boxes().answer(vbYes);
        f.trigger(QStringLiteral("mnuProfilesDelete"));
        QCOMPARE(f.boxes().count(), 2);
        QCOMPARE(f.storedProfiles(), QStringList());
        // The setting stays but is emptied. Both checks are needed, as the value alone might not
        // tell an empty setting from a missing one.
        QVERIFY(f.hasSetting(QStringLiteral("LastProfile")));
        QCOMPARE(f.setting(QStringLiteral("LastProfile")), QString());
        QCOMPARE(f.status(QStringLiteral("Profile")), QString());
        // An empty list begins a new profile.
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Insert);
        QVERIFY(f.shown(QStringLiteral("txtProfileName")));
        QCOMPARE(f.text(QStringLiteral("txtProfileName")), QString());
        QCOMPARE(f.pickerEntries(), QStringList());
        // Nothing of the deleted profile stays on screen.
        for (const char* n : {"vsPrimaryDirection", "vsHealthDirection", "vsDestructionDirection",
                              "vsAnimal", "vsTrigram"}) {
            QVERIFY2(f.text(QString::fromLatin1(n)).isEmpty(), n);
            QVERIFY2(!f.find<ElasticPanel>(QString::fromLatin1(n))->hasPicture(), n);
        }
        QCOMPARE(f.text(QStringLiteral("lblElementDescription")), QString());
        QCOMPARE(f.text(QStringLiteral("lblSummary")), QString());
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QString());
    }

    // Deletes Bob, who stands between two others. The ids of the rows left do not move up: Carol
    // keeps 3.
    void deleteOneOfSeveral()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("2"));
        frmView* v = f.start();
        f.boxes().answer(vbYes);
        f.click(QStringLiteral("cmdDelProfile"));
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.storedProfiles(),
                 QStringList({u"1|Alice|3/15/1984|1984|F|8"_s, u"3|Carol|1/20/1985|1984|F|8"_s}));
        QCOMPARE(f.pickerEntries(), QStringList({u"Alice=1"_s, u"Carol=3"_s}));
        // The first of the list is shown, and picked as the last profile used.
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Alice"));
        QCOMPARE(f.status(QStringLiteral("Profile")), QStringLiteral("Alice"));
        // The setting moves from 2 to 1 without a pick by the user; otherwise the next start would
        // look for the deleted row.
        QCOMPARE(f.setting(QStringLiteral("LastProfile")), QStringLiteral("1"));
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Update);
    }

    // Cancelling a new profile drops what was typed without a question and loads the profile that
    // was on show before it, here the last of three, so that falling back to the first one would
    // be noticed.
    void cancelNewProfileReturnsToThePreviousOne()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("3"));
        frmView* v = f.start();
        f.trigger(QStringLiteral("mnuProfilesNew"));
        // Carol had no changes, so beginning a new profile asks nothing.
        QCOMPARE(f.boxes().count(), 0);
        QCOMPARE(v->EditMode, FormState::EditModes::Insert);
        // One button has two jobs: it deletes a stored profile, and while a new one is being
        // entered it cancels the entry.
        QCOMPARE(f.text(QStringLiteral("cmdDelProfile")), QStringLiteral("Cancel"));
        QCOMPARE(f.find<QPushButton>(QStringLiteral("cmdDelProfile"))->toolTip(),
                 QStringLiteral("Click Cancel to abandon the New Profile"));
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QString());
        f.type(QStringLiteral("txtProfileName"), QStringLiteral("Zed"));

        f.click(QStringLiteral("cmdDelProfile"));
        QCOMPARE(f.boxes().count(), 0);
        QCOMPARE(v->EditMode, FormState::EditModes::Update);
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Carol"));
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QStringLiteral("1/20/1985"));
        QVERIFY(!CurrentProfile->IsDirty);
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        // The typed name was never stored; the file has its three rows still.
        QCOMPARE(f.storedProfiles().size(), 3);
    }

    // With nothing to show, nothing can be calculated, saved or deleted.
    void cancelOnAnEmptyListLeavesNothingToSave()
    {
        MainWindowFixture f;
        frmView* v = f.start();
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("5/10/1970"));
        // During entry this button is Cancel. With an empty list there is no profile to go back
        // to, so the pane ends in update mode with no entry picked (index -1).
        f.click(QStringLiteral("cmdDelProfile"));
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Update);
        QVERIFY(f.shown(QStringLiteral("cboProfileName")));
        QCOMPARE(f.find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"))
                     ->currentIndex(),
                 -1);
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QString());
        // Each command is reachable from a button and from the menu, and both have to be off.
        for (const char* n : {"cmdSaveProfile", "mnuProfilesSave", "cmdCalcProfile",
                              "mnuProfilesCalcKUA", "cmdDelProfile", "mnuProfilesDelete"})
            QVERIFY2(!f.enabled(QString::fromLatin1(n)), n);
        QVERIFY(f.enabled(QStringLiteral("cmdNewProfile")));

        // Typing with no record behind the pane must not count as a change, or Save would come on
        // with nothing to save to.
        f.type(QStringLiteral("txt9Ki"), QStringLiteral("3"));
        f.typeInPicker(QStringLiteral("Nobody"));
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        QVERIFY(!CurrentProfile->IsDirty);
        // Opening the list is the moment at which unsaved changes are asked about; here it must
        // stay quiet.
        f.find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"))->showPopup();
        f.find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"))->hidePopup();
        QCOMPARE(f.boxes().count(), 0);
        QCOMPARE(f.storedProfiles(), QStringList());

        // New still works from here.
        f.click(QStringLiteral("cmdNewProfile"));
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));
        QVERIFY(f.enabled(QStringLiteral("cmdCalcProfile")));
    }

    // The rows differ in where the new number came from. Calculate puts its result into the record
    // in memory, while typing changes the field only, so answering No leads back to different
    // states.
    void saveQuestionOnDropDown_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("calculated");
        QTest::newRow("no, typed") << int(vbNo) << false;
        QTest::newRow("no, calculated") << int(vbNo) << true;
        QTest::newRow("yes, typed") << int(vbYes) << false;
    }

    void saveQuestionOnDropDown()
    {
        QFETCH(int, answer);
        QFETCH(bool, calculated);
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("2"));
        f.start();
        const QStringList before = f.storedProfiles();
        if (calculated) {
            // Calculates as a woman, which gives 3 for 1970 just as the stored man's row has, and
            // then types 7 over it. The record in memory now says female and 3, the screen says 7,
            // and the file still says male.
            f.choose(QStringLiteral("optFemale"));
            f.click(QStringLiteral("cmdCalcProfile"));
            QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("3"));
            f.type(QStringLiteral("txt9Ki"), QStringLiteral("7"));
        } else {
            f.type(QStringLiteral("txt9Ki"), QStringLiteral("7"));
        }
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));

        auto* picker = f.find<platform::EditableItemDataComboBox>(QStringLiteral("cboProfileName"));
        f.boxes().answer(answer);
        // showPopup() raises the question, so the answer is queued before it.
        picker->showPopup();
        picker->hidePopup();
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, QStringLiteral("Select Profile"));
        QCOMPARE(f.boxes().last().style, 36);
        QCOMPARE(f.boxes().last().text, kSaveQuestion);
        QVERIFY(!f.enabled(QStringLiteral("cmdSaveProfile")));
        QVERIFY(!CurrentProfile->IsDirty);
        if (answer == vbYes) {
            // Yes saves the number as it stands on the screen, 7, without calculating it again.
            QCOMPARE(f.storedProfiles().at(1),
                     QStringLiteral("2|Bob|1970-05-10T00:00:00|1970|M|7"));
            QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("7"));
        } else {
            // No writes nothing, even if Calculate has changed the record in memory.
            QCOMPARE(f.storedProfiles(), before);
            // The record as held in memory: the calculated number, else the stored one.
            QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("3"));
            // After Calculate the record in memory holds the chosen gender, so Female stays
            // checked although the file still says M. Without it the stored Male is shown.
            QVERIFY(f.find<QRadioButton>(calculated ? u"optFemale"_s : u"optMale"_s)->isChecked());
        }
        // A second opening asks nothing.
        picker->showPopup();
        picker->hidePopup();
        QCOMPARE(f.boxes().count(), 1);
    }

    // One row goes through the button and one through the menu command, with a different answer
    // each.
    void saveQuestionOnNew_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("button");
        QTest::newRow("yes, button") << int(vbYes) << "cmdNewProfile";
        QTest::newRow("no, menu") << int(vbNo) << "mnuProfilesNew";
    }

    void saveQuestionOnNew()
    {
        QFETCH(int, answer);
        QFETCH(QString, button);
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("3/16/1984"));
        f.boxes().answer(answer);
        // Menu commands are triggered and buttons clicked, so the prefix of the name decides which
        // helper is used.
        if (button.startsWith(QLatin1String("mnu")))
            f.trigger(button);
        else
            f.click(button);
        QCOMPARE(f.boxes().count(), 1);
        QCOMPARE(f.boxes().last().title, QStringLiteral("New Profile"));
        QCOMPARE(f.boxes().last().style, 36);
        QCOMPARE(f.boxes().last().text, kSaveQuestion);
        // With Yes the row has the new day in the saved date form, while the year 1984 and the
        // number 8 are kept, as nothing was calculated. With No the row keeps its text as it was
        // written.
        QCOMPARE(f.storedProfiles().at(0),
                 answer == vbYes ? QStringLiteral("1|Alice|1984-03-16T00:00:00|1984|F|8")
                                 : QStringLiteral("1|Alice|3/15/1984|1984|F|8"));
        // Both answers go on to the empty new profile; the question only decides about the old
        // one.
        QCOMPARE(v->profilePane().ProfileEditMode(), FormState::EditModes::Insert);
        QVERIFY(f.shown(QStringLiteral("txtProfileName")));
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), QString());
    }

    // Starts a new profile while Alice is on show. Had her id stayed with the record, Save would
    // write over her row; instead there must be a fourth row with the next id, 4, and hers
    // untouched.
    void newProfileFromAStoredOneIsAddedNotReplaced()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        f.click(QStringLiteral("cmdNewProfile"));
        f.type(QStringLiteral("txtProfileName"), QStringLiteral("Dan"));
        f.type(QStringLiteral("txtBirthDate"), QStringLiteral("2/4/2009"));
        f.choose(QStringLiteral("optMale"));
        f.click(QStringLiteral("cmdCalcProfile"));
        // 4 February 2009 already counts for 2009, whereas 3 February 1970 in the pick and edit
        // test falls into the year before: the solar year begins between such dates.
        QCOMPARE(f.text(QStringLiteral("txt9Ki")), QStringLiteral("9"));
        f.click(QStringLiteral("cmdSaveProfile"));
        QCOMPARE(f.storedProfiles().size(), 4);
        QCOMPARE(f.storedProfiles().at(0), QStringLiteral("1|Alice|3/15/1984|1984|F|8"));
        QCOMPARE(f.storedProfiles().at(3), QStringLiteral("4|Dan|2009-02-04T00:00:00|2009|M|9"));
        QCOMPARE(f.text(QStringLiteral("cboProfileName")), QStringLiteral("Dan"));
        QCOMPARE(f.setting(QStringLiteral("LastProfile")), QStringLiteral("4"));
    }

    void genderButtonsFollowTheRecord()
    {
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        auto* female = f.find<QRadioButton>(QStringLiteral("optFemale"));
        auto* male = f.find<QRadioButton>(QStringLiteral("optMale"));
        QVERIFY(female->isChecked() && !male->isChecked());
        // Checking the button while a record is loaded must not pass for a change by the user.
        QVERIFY(!CurrentProfile->IsDirty);
        f.choose(QStringLiteral("optMale"));
        QVERIFY(male->isChecked() && !female->isChecked());
        QVERIFY(CurrentProfile->IsDirty);
        QVERIFY(f.enabled(QStringLiteral("cmdSaveProfile")));
        // A new profile starts with neither.
        f.boxes().answer(vbNo);
        // Alice's gender was changed, so New asks about saving first; the No queued above answers
        // it.
        f.click(QStringLiteral("cmdNewProfile"));
        QVERIFY(!female->isChecked() && !male->isChecked());
    }

    // Upper and lower case M are read as a man. Everything else, an empty value and unknown text
    // included, is read as a woman.
    void storedGenderReadOneWay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("saved");
        QTest::newRow("F") << "F"
                           << "F";
        QTest::newRow("M") << "M"
                           << "M";
        QTest::newRow("lower case f") << "f"
                                      << "F";
        QTest::newRow("lower case m") << "m"
                                      << "M";
        QTest::newRow("empty") << ""
                               << "F";
        QTest::newRow("other text") << "X"
                                    << "F";
    }

    // The pane, the KUA number and the directions read a stored gender the same way, so that
    // Save writes back the gender whose directions were on show.
    void storedGenderReadOneWay()
    {
        QFETCH(QString, stored);
        QFETCH(QString, saved);
        MainWindowFixture f;
        f.env().write(QStringLiteral("Profiles.xml"),
                      profilesXml({{1, QStringLiteral("Pat"), QStringLiteral("3/15/1984"), 1984,
                                    stored, 8}}));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        f.start();
        const bool female = f.find<QRadioButton>(QStringLiteral("optFemale"))->isChecked();
        QCOMPARE(female, saved == QLatin1String("F"));
        QCOMPARE(f.find<QRadioButton>(QStringLiteral("optMale"))->isChecked(), !female);
        // The directions hold a gender of their own, which must be the same letter as the checked
        // button, not the raw text from the file.
        QCOMPARE(CurrentProfile->oPersonalDirection->GENDER, saved);

        f.click(QStringLiteral("cmdCalcProfile"));
        f.click(QStringLiteral("cmdSaveProfile"));
        QCOMPARE(f.boxes().count(), 0);
        // 1984: a man's KUA number is 7, a woman's 8.
        const QString kua = saved == QLatin1String("F") ? u"8"_s : u"7"_s;
        // For a stored "m" the row becomes 1|Pat|1984-03-15T00:00:00|1984|M|7, though the file had
        // said 8: Calculate works the number out again from the gender as read. For "X" it is F
        // and 8.
        QCOMPARE(f.storedProfiles(),
                 QStringList({u"1|Pat|1984-03-15T00:00:00|1984|"_s + saved + u"|"_s + kua}));
        QCOMPARE(CurrentProfile->oPersonalDirection->GENDER, saved);
    }

    void datePickerOpensBelowTheBirthDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        // The date for an empty field is the day set with setTodayForTesting, so the result does
        // not depend on when the test runs.
        QTest::newRow("cancel over nothing gives today") << ""
                                                         << "cmdCancel"
                                                         << "6/30/2026";
        QTest::newRow("cancel keeps the date") << "1970-05-10"
                                               << "cmdCancel"
                                               << "5/10/1970";
        QTest::newRow("ok without change") << "5/10/1970"
                                           << "cmdOK"
                                           << "5/10/1970";
        // The number in the label's name is a cell of the grid, not the day. 1 May 1970 was a
        // Friday, which is cell 5 when the cells count from Sunday as 0.
        QTest::newRow("a day picked") << "5/10/1970"
                                      << "lblDay_5"
                                      << "5/1/1970";
    }

    void datePickerOpensBelowTheBirthDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, result);
        MainWindowFixture f;
        // Set before the window starts, so that everything which asks for today sees the same day.
        platform::setTodayForTesting(QDate(2026, 6, 30));
        f.env().write(QStringLiteral("Profiles.xml"), profilesXml(threeProfiles()));
        f.setSetting(QStringLiteral("LastProfile"), QStringLiteral("1"));
        frmView* v = f.start();
        // Away from the screen's corner, so that a calendar opened at the corner, without regard
        // to the window, would fail the position check.
        v->move(40, 30);
        f.type(QStringLiteral("txtBirthDate"), typed);
        // Typing the date has just marked the record as changed. The mark is cleared so that what
        // is found later comes from the calendar alone.
        CurrentProfile->IsDirty = false;

        QPoint at;
        QString caption;
        // The first function opens the calendar and the second works on it while it is open. Place
        // and caption have to be read there, before the button closes it.
        const bool opened = RunWithModal([&] { f.click(QStringLiteral("cmdDate")); },
                                         [&](QWidget* m) {
                                             at = m->frameGeometry().topLeft();
                                             caption = m->windowTitle();
                                             // The column holds either a day label or a button. A
                                             // search for a label of that name finds only the day,
                                             // so the other rows fall through to the button.
                                             if (auto* day = m->findChild<QLabel*>(button)) {
                                                 // A day is picked by clicking it; OK closes.
                                                 QTest::mouseClick(day, Qt::LeftButton);
                                                 m->findChild<QPushButton*>(u"cmdOK"_s)->click();
                                             } else {
                                                 m->findChild<QPushButton*>(button)->click();
                                             }
                                         })
                                .seen;
        QVERIFY(opened);
        QCOMPARE(caption, QStringLiteral("Calendar"));
        QCOMPARE(f.text(QStringLiteral("txtBirthDate")), result);
        // The text counts, not the date it stands for: 1970-05-10 turned into 5/10/1970 is a
        // change, while OK over 5/10/1970 leaves the record unmarked.
        QCOMPARE(CurrentProfile->IsDirty, result != typed);
        auto* box = f.find<QLineEdit>(QStringLiteral("txtBirthDate"));
        // The box's place inside the window plus the window's place on the screen, to compare with
        // the calendar's frame, which is also given in screen coordinates.
        const QPoint expected = v->frameGeometry().topLeft() + box->mapTo(v, QPoint(0, 0));
        QVERIFY2(qAbs(at.x() - expected.x()) <= 1, qPrintable(QString::number(at.x())));
        // 700 twips below the box's top at 15 twips a pixel.
        QVERIFY2(qAbs(at.y() - (expected.y() + 47)) <= 1, qPrintable(QString::number(at.y())));
        QCOMPARE(f.boxes().count(), 0);
    }
};

QTEST_MAIN(TestProfilePane)
#include "tst_profilepane.moc"
