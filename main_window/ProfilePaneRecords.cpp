// The profile pane: picking, entering, calculating, saving and deleting profiles on the one record
// CurrentProfile, which the pane edits in place.

#include "ProfilePane.h"

#include "ElasticPanel.h"
#include "FormState.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "foundation/ui/RowLists.h"
#include "foundation/ui/clsCalendar.h"
#include "platform/Dates.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "profile/FengShui.h"
#include "profile/cProfile.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace
{

constexpr auto Insert = FormState::EditModes::Insert;
constexpr auto Update = FormState::EditModes::Update;
const QString CrLf = QStringLiteral("\r\n");
// Asked in two places, before the picker's list opens and before a new profile is begun.
const QString SaveQuestion =
    QStringLiteral("Would you like to save the changes to this profile before proceeding?");

// Gives the current record or throws, so a handler never works on a null one. Callers run inside
// GuardedVoid or IgnoreErrors, which is where the error ends.
cProfile& profile()
{
    if (!CurrentProfile)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *CurrentProfile;
}

// A text in the short date form when it is a date; any other text unchanged.
QString shortDateText(const QString& text)
{
    // Brings a text the calendar returned to the same form as a date shown in the box, so that the
    // two can be compared.
    const auto date = platform::parseDate(text);
    return date ? platform::shortDate(*date) : text;
}

} // namespace

// The frame may leave any menu entry null, so entries are switched through here and not directly.
void ProfilePane::enableCommand(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

// ---- Modes ---------------------------------------------------------------------------------

void ProfilePane::setProfileSaveEnabled(bool enabled)
{
    // The button and the menu entry are switched together, so that they agree on whether Save is
    // possible.
    cmdSaveProfile->setEnabled(enabled);
    enableCommand(m_commands.mnuProfilesSave, enabled);
}

// Shows the picker in place of the plain name box and sets the commands as for a stored profile.
// It does not load anything or change m_profileOnShow; the refresh at the end uses that flag to
// correct the commands when no profile is on show.
void ProfilePane::setProfileSelectMode()
{
    m_profileEditMode = Update;
    txtProfileName->hide();
    cboProfileName->show();
    setProfileSaveEnabled(false);
    cmdNewProfile->setEnabled(true);
    cmdNewProfile->show();
    enableCommand(m_commands.mnuProfilesNew, true);
    // Enabled for now; LoadScreenfromProfile disables them again when the profile has no KUA
    // number from 1 to 9.
    for (QAction* a : m_commands.needProfile)
        enableCommand(a, true);
    cmdDelProfile->setText(QStringLiteral("&Delete"));
    cmdDelProfile->setToolTip(QStringLiteral("Click Delete to delete this Profile"));
    cmdDelProfile->show();
    enableCommand(m_commands.mnuProfilesDelete, true);
    // Must come last, as it may turn off what was enabled above.
    refreshProfileCommands();
}

// The counterpart of setProfileSelectMode: the plain name box replaces the picker, so that no
// stored profile can be picked during the entry, and the Delete button becomes Cancel.
void ProfilePane::setProfileNewMode()
{
    m_profileEditMode = Insert;
    txtProfileName->show();
    cboProfileName->hide();
    // A new entry can be saved at once, without waiting for an edit; saveProfile checks the
    // fields.
    setProfileSaveEnabled(true);
    cmdNewProfile->setEnabled(false);
    cmdNewProfile->hide();
    enableCommand(m_commands.mnuProfilesNew, false);
    for (QAction* a : m_commands.needProfile)
        enableCommand(a, false);
    // More than a label: deleteProfile compares this text to decide between cancelling and
    // deleting, so the two places must change together.
    cmdDelProfile->setText(QStringLiteral("Cancel"));
    cmdDelProfile->setToolTip(QStringLiteral("Click Cancel to abandon the New Profile"));
    cmdDelProfile->show();
    enableCommand(m_commands.mnuProfilesDelete, false);
    refreshProfileCommands();
}

// True in Insert mode even with nothing on show, and in Update mode only with a stored profile
// loaded. It guards Calculate and Save and decides whether an edit counts.
bool ProfilePane::profileCanBeSaved() const
{
    return m_profileEditMode == Insert || m_profileOnShow;
}

// Calculate, Save and Delete act on the profile on show, or on the new one being entered. With
// neither (select mode over an empty list) they are disabled rather than run into nothing.
void ProfilePane::refreshProfileCommands()
{
    const bool any = profileCanBeSaved();
    cmdCalcProfile->setEnabled(any);
    enableCommand(m_commands.mnuProfilesCalcKUA, any);
    if (!any) {
        // Save is only ever turned off here. With a profile on show it is left as it is, because
        // it waits for a change, which markProfileDirty reports.
        setProfileSaveEnabled(false);
        cmdDelProfile->setEnabled(false);
        enableCommand(m_commands.mnuProfilesDelete, false);
    } else {
        cmdDelProfile->setEnabled(true);
        // In Insert mode the button serves as Cancel and is enabled, while the Delete menu entry
        // stays off as setProfileNewMode left it.
        if (m_profileEditMode == Update)
            enableCommand(m_commands.mnuProfilesDelete, true);
    }
}

// The common end of all field handlers. An edit only raises the flag and enables Save; the typed
// values stay in the controls until Save or Calculate reads them, so the record can still restore
// the screen.
void ProfilePane::markProfileDirty()
{
    // Text typed into the picker with no profile on show belongs to no record and is not counted.
    if (!profileCanBeSaved())
        return;
    profile().IsDirty = true;
    setProfileSaveEnabled(true);
}

// Receives the id after a pick or a first save, and an empty text after a delete.
void ProfilePane::saveLastProfile(const QString& value)
{
    clsRegistry registry;
    registry.SaveSetting(HKEY_CURRENT_USER, StartUpKey(), LastProfileValue(), value);
}

// ---- Public procedures ---------------------------------------------------------------------

void ProfilePane::FillProfiles()
{
    GuardedVoid(QStringLiteral("frmView.FillProfiles"), [&] {
        // While this is on, cboProfileName_Click and cboProfileName_Change return at once, so
        // emptying and refilling the list neither loads a profile nor marks one as changed.
        const FlagOn filling(m_state.IsFilling);
        cboProfileName->clear();
        // The rows come through the current record, so the picker cannot be filled before that
        // record exists.
        cXMLHandler* rows = profile().oXMLProfiles.get();
        if (!rows)
            throw platform::VbError(platform::ErrObjectNotSet);
        // The list ends at the first row without a name.
        FillFromRows(*cboProfileName, *rows, QStringLiteral("PROFILENAME"),
                     QStringLiteral("PROFILEID"), true);
    });
}

// Tries three ways in turn. With openAbove 0, a current id of 7 is opened by that id; a current id
// of 0 falls through to the picker's first entry; and with an empty picker a new record is begun.
void ProfilePane::OpenCurrentProfile(qint32 openAbove, bool refill, bool blankPanel)
{
    // A record made here has nothing to open, so the call ends before the picker is touched, even
    // when a refill was asked for.
    if (!CurrentProfile) {
        CurrentProfile = new cProfile();
        CurrentProfile->CreateProfile();
        if (blankPanel)
            emit statusChanged(QString());
        return;
    }
    if (refill)
        FillProfiles();
    if (CurrentProfile->PROFILEID > openAbove) {
        OpenProfile(QString::number(CurrentProfile->PROFILEID));
        // Sent after OpenProfile, which empties the status panel while it clears the screen.
        emit statusChanged(CurrentProfile->PROFILENAME);
    } else if (cboProfileName->count() > 0) {
        // The loading is left to cboProfileName_Click, which also remembers the profile and fills
        // the status panel.
        cboProfileName->setListIndex(0);
    } else {
        CurrentProfile->CreateProfile();
        if (blankPanel)
            emit statusChanged(QString());
    }
}

// Switches the pane to a new entry and clears the screen. Nothing is stored until saveProfile
// inserts the profile, so Cancel only has to go back to the earlier one.
void ProfilePane::NewProfile()
{
    GuardedVoid(QStringLiteral("frmView.New Profile"), [&] {
        cProfile& p = profile();
        // Kept for Cancel: with profile 7 current, New followed by Cancel looks for 7 in the
        // picker again.
        SavedProfileID = p.PROFILEID;
        m_state.EditMode = Insert;
        // The entry counts as unsaved from the start, before anything is typed.
        p.IsDirty = true;
        emit navigationWanted();
        setProfileNewMode();
        ClearScreenProfile();
    });
}

// Always starts from select mode on a cleared pane, then loads by id or through the picker.
// Clearing takes the old profile off show, so m_profileOnShow can only be set after it.
void ProfilePane::OpenProfile(const std::optional<QString>& vProfile)
{
    GuardedVoid(QStringLiteral("frmView.Open Profile"), [&] {
        m_state.EditMode = Update;
        setProfileSelectMode();
        ClearScreenProfile();
        // Without an id, entry 0 is picked and cboProfileName_Click loads it. An empty picker
        // leads to a new entry instead.
        if (!vProfile) {
            if (cboProfileName->count() > 0)
                cboProfileName->setListIndex(0);
            else
                NewProfile();
            return;
        }
        // An empty id, unlike a missing one, stops here and leaves the pane cleared in select
        // mode.
        if (vProfile->isEmpty())
            return;
        // The record is loaded by id from here on, so the picker's own signals are to be ignored.
        // The flag must not go on any earlier: cboProfileName_Click returns while it is set, and
        // the pick of entry 0 above would then load nothing.
        const FlagOn filling(m_state.IsFilling);
        if (profile().GetProfile(*vProfile)) {
            // Set before the refresh, which reads it to enable Calculate and Delete.
            m_profileOnShow = true;
            refreshProfileCommands();
            LoadScreenfromProfile();
        } else {
            NewProfile();
        }
    });
}

// Empties the controls and leaves the mode alone. Callers that show a profile afterwards must set
// m_profileOnShow again.
void ProfilePane::ClearScreenProfile()
{
    GuardedVoid(QStringLiteral("frmView.ClearScreenProfile"), [&] {
        // Clearing the boxes raises their change signals; with this flag on, the handlers do not
        // take them for edits.
        const FlagOn loading(m_state.IsLoadingScreen);
        m_profileOnShow = false;
        refreshProfileCommands();
        emit statusChanged(QString());
        vsTopProfile->setCaption(QString());
        // No entry is chosen afterwards, and cboProfileName_Click ignores an index below 0.
        cboProfileName->setListIndex(-1);
        cboProfileName->setText(QString());
        txtProfileName->clear();
        txtBirthDate->clear();
        txt9Ki->clear();
        lblAdjBirthYear->clear();
        clearSummary();
        // An exclusive group does not let its checked button be turned off, so the rule is lifted
        // while both are cleared.
        m_gender->setExclusive(false);
        optFemale->setChecked(false);
        optMale->setChecked(false);
        m_gender->setExclusive(true);
    });
}

// Writes the record to the screen and changes neither the record nor the mode. It also serves to
// throw edits away, since it puts the record's values over what was typed.
void ProfilePane::LoadScreenfromProfile()
{
    GuardedVoid(QStringLiteral("frmView.LoadScreenfromProfile"), [&] {
        // Without this flag each box filled below would mark the profile as changed and enable
        // Save.
        const FlagOn loading(m_state.IsLoadingScreen);
        const cProfile& p = profile();
        QString title = p.PROFILENAME;
        // A single & in a caption stands for a shortcut letter, so it is doubled: A & B is passed
        // as A && B.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        vsTopProfile->setCaption(QStringLiteral("  ") + title);
        // Both name boxes are filled, so the name is right in whichever one the mode shows.
        cboProfileName->setText(p.PROFILENAME);
        txtProfileName->setText(p.PROFILENAME);
        const std::optional<QDate> birthDay = p.BirthDate();
        // When the record gives no date, its text appears as it was entered.
        txtBirthDate->setText(birthDay ? platform::shortDate(*birthDay) : p.BIRTHDATE);
        // A KUA number that is not worked out (a stored row that could not be read) shows as
        // empty, as before Calculate: no number, no summary, and no advice that needs it.
        const bool workedOut = p.KUANUMBER >= 1 && p.KUANUMBER <= 9;
        // For example, 5 shows as 5, while 0 or 12 leaves the box empty.
        txt9Ki->setText(workedOut ? QString::number(p.KUANUMBER) : QString());
        // A year of 0 means that none could be worked out, which is what LoadProfileFromScreen
        // stores for a text that is not a date.
        lblAdjBirthYear->setText(p.ADJBIRTHYEAR == 0 ? QString()
                                                     : QStringLiteral("Adjusted Birth Year ") +
                                                           QString::number(p.ADJBIRTHYEAR));
        if (workedOut)
            showSummary();
        else
            clearSummary();
        // In Insert mode these entries stay off, even after Calculate has found a number, because
        // the profile is not stored yet.
        if (m_profileEditMode == Update)
            for (QAction* a : m_commands.needProfile)
                enableCommand(a, workedOut);
        // The same reading as the KUA number's, so that Save writes back the gender whose
        // number and directions are on show.
        if (!IsMaleGender(p.GENDER))
            optFemale->setChecked(true);
        else
            optMale->setChecked(true);
    });
}

// The reverse of LoadScreenfromProfile. It does not validate, so the checks in saveProfile must
// come first.
void ProfilePane::LoadProfileFromScreen()
{
    GuardedVoid(QStringLiteral("frmView.LoadProfileFromScreen"), [&] {
        cProfile& p = profile();
        // isHidden tells which box the mode has hidden. isVisible would not do, as it is also
        // false for both boxes while the pane itself is not on show.
        p.PROFILENAME =
            cboProfileName->isHidden() ? txtProfileName->text() : cboProfileName->text();
        // The box is read once; a text that is not a date is kept as typed.
        const std::optional<QDate> birthDay = platform::parseDate(txtBirthDate->text());
        if (birthDay)
            p.SetBirthDate(*birthDay);
        else
            p.SetBirthDateText(txtBirthDate->text());
        p.ADJBIRTHYEAR = birthDay ? CalculateAdjustedYear(*birthDay) : 0;
        // The number is taken as it stands in the box and is not worked out from the date. Its
        // range is the caller's concern.
        p.KUANUMBER = CLng(txt9Ki->text());
        // With neither button on, the record gets M.
        p.GENDER = optFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    });
}

// ---- Picker and fields ---------------------------------------------------------------------

void ProfilePane::cboProfileName_Click()
{
    // Loads the picked entry into the record and the screen. The pick may come from the user or
    // from code, as when OpenProfile or Cancel selects an entry.
    GuardedVoid(QStringLiteral("frmView.cboProfileName_Click"), [&] {
        // Refilling the list moves its index without anyone having picked a profile.
        if (m_state.IsFilling)
            return;
        const int index = cboProfileName->currentIndex();
        if (index < 0)
            return;
        cProfile& p = profile();
        const bool found = p.GetProfile(QString::number(cboProfileName->itemDataAt(index)));
        // A stored profile on show is in select mode, whatever the pane was doing: otherwise the
        // next Save would add it again as a new row.
        if (m_profileEditMode == Insert)
            setProfileSelectMode();
        // If the row could not be read, this turns Calculate, Save and Delete off through the
        // refresh.
        m_profileOnShow = found;
        refreshProfileCommands();
        LoadScreenfromProfile();
        saveLastProfile(QString::number(p.PROFILEID));
        emit statusChanged(p.PROFILENAME);
        // Save may still be enabled from edits to the profile shown before; the one just loaded
        // has none.
        setProfileSaveEnabled(false);
    });
}

void ProfilePane::cboProfileName_Change()
{
    GuardedVoid(QStringLiteral("frmView.cboProfileName_Change"), [&] {
        // Code writes the picker's text both while the screen is loaded and while the list is
        // refilled, and neither is an edit.
        if (m_state.IsLoadingScreen || m_state.IsFilling)
            return;
        markProfileDirty();
    });
}

void ProfilePane::txtProfileName_Change()
{
    IgnoreErrors([&] {
        if (!m_state.IsLoadingScreen)
            markProfileDirty();
    });
}

// Only marks the profile. The adjusted year shown keeps its old value until Calculate or Save, and
// the KUA number until Calculate.
void ProfilePane::txtBirthDate_Change()
{
    IgnoreErrors([&] {
        if (!m_state.IsLoadingScreen)
            markProfileDirty();
    });
}

void ProfilePane::txt9Ki_Change()
{
    IgnoreErrors([&] {
        if (!m_state.IsLoadingScreen)
            markProfileDirty();
    });
}

void ProfilePane::optFemale_Click()
{
    IgnoreErrors([&] {
        if (!m_state.IsLoadingScreen)
            markProfileDirty();
    });
}

void ProfilePane::optMale_Click()
{
    IgnoreErrors([&] {
        if (!m_state.IsLoadingScreen)
            markProfileDirty();
    });
}

// Settles unsaved edits before another profile can be picked over them. Yes saves them. No writes
// the record back over the controls, which works because typing has not touched the record.
void ProfilePane::cboProfileName_DropDown()
{
    GuardedVoid(QStringLiteral("frmView.cboProfileName_DropDown"), [&] {
        cProfile& p = profile();
        if (!p.IsDirty)
            return;
        if (platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("Select Profile")) == platform::vbYes) {
            saveProfile();
            return;
        }
        // The record as held in memory, which may hold calculated values not yet stored.
        LoadScreenfromProfile();
        // Cleared so that the question does not come up again for edits already dropped.
        p.IsDirty = false;
        setProfileSaveEnabled(false);
    });
}

// ---- Commands ------------------------------------------------------------------------------

void ProfilePane::cmdCalcProfile_Click()
{
    // Checks the date and gender, lets the record work out the number, then shows the record
    // again. The result is only in memory until Save.
    GuardedVoid(QStringLiteral("frmView.cmdCalcProfile_Click"), [&] {
        if (!profileCanBeSaved())
            return;
        cProfile& p = profile();
        // The typed name goes into the record first, because LoadScreenfromProfile below writes
        // the record's name back and would otherwise undo the typing.
        p.PROFILENAME =
            m_profileEditMode == Insert ? txtProfileName->text() : cboProfileName->text();
        const QString title = QStringLiteral("Calculate KUA Number");
        // The box is read once, here; the KUA number is worked out from the date.
        const std::optional<QDate> birthDay = platform::parseDate(txtBirthDate->text());
        if (!birthDay) {
            platform::MsgBox(QStringLiteral("You must enter a valid date in the Birthdate field "
                                            "before calculating the KUA number."),
                             platform::vbInformation, title);
            txtBirthDate->setFocus();
            return;
        }
        // Both buttons may be off, as ClearScreenProfile leaves them for a new entry, so neither
        // one is assumed.
        QString gender;
        if (optFemale->isChecked())
            gender = QStringLiteral("F");
        else if (optMale->isChecked())
            gender = QStringLiteral("M");
        if (gender.isEmpty()) {
            platform::MsgBox(QStringLiteral("You must select a gender of either Female or Male "
                                            "before calculating the KUA number."),
                             platform::vbInformation, title);
            optFemale->setFocus();
            return;
        }
        p.GENDER = gender;
        QString error;
        if (!p.CalculateKUA(error, *birthDay, gender)) {
            platform::MsgBox(QStringLiteral("An Error occured while trying to calculate the KUA "
                                            "number. ") +
                                 CrLf + error,
                             platform::vbExclamation, title);
            return;
        }
        // The record now differs from the stored row, so the profile counts as changed even if
        // nothing was typed.
        p.IsDirty = true;
        setProfileSaveEnabled(true);
        LoadScreenfromProfile();
    });
}

void ProfilePane::cmdDate_Click()
{
    GuardedVoid(QStringLiteral("frmView.cmdDate_Click"), [&] {
        const std::optional<QDate> typed = platform::parseDate(txtBirthDate->text());
        // The calendar opens on the date in the box, or on today when the text is not a date.
        const QString start = platform::shortDate(typed.value_or(platform::today()));
        // The picker's place in twips: the window's frame corner plus the box's place in the
        // window, and 700 down, so that it opens just below the box.
        const QWidget* frameWindow = window();
        const platform::TwipScale twips = platform::twipsPerPixel(frameWindow->screen());
        const QPoint box = txtBirthDate->mapTo(frameWindow, QPoint(0, 0));
        const QRect frame = frameWindow->frameGeometry();
        const qint32 x = qRound((frame.x() + box.x()) * twips.x);
        // For example, with 15 twips to a pixel, a frame at 100 and the box 50 below it give 150 *
        // 15 = 2250, and with the 700 added the picker opens at 2950.
        const qint32 y = qRound((frame.y() + box.y()) * twips.y) + 700;
        QVariant picked;
        {
            // The block ends the calendar's life before its answer is used.
            clsCalendar calendar;
            picked = calendar.ShowCalendar(3, nullptr, x, y, start);
        }
        // The answer may be a date or a text; either is brought to the short date form before it
        // is compared with the box.
        const QString result = picked.typeId() == QMetaType::QDate
                                   ? platform::shortDate(picked.toDate())
                                   : shortDateText(picked.toString());
        // Only a text that differs is a change of the box.
        if (result != txtBirthDate->text())
            txtBirthDate->setText(result);
    });
}

// Goes through the button's handler, so an error is reported under the button's label.
void ProfilePane::mnuProfilesCalcKUA_Click()
{
    cmdCalcProfile_Click();
}

void ProfilePane::cmdNewProfile_Click()
{
    newProfileAsked(QStringLiteral("frmView.cmdNewProfile_Click"));
}

void ProfilePane::mnuProfilesNew_Click()
{
    newProfileAsked(QStringLiteral("frmView.mnuProfilesNew_Click"));
}

// Shared by the button and the menu, which differ only in the label for errors. No drops the
// edits, as the new entry clears the screen.
void ProfilePane::newProfileAsked(const QString& label)
{
    GuardedVoid(label, [&] {
        if (profile().IsDirty &&
            platform::MsgBox(SaveQuestion, platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("New Profile")) == platform::vbYes)
            saveProfile();
        NewProfile();
    });
}

void ProfilePane::cmdSaveProfile_Click()
{
    IgnoreErrors([&] { saveProfile(); });
}

void ProfilePane::mnuProfilesSave_Click()
{
    saveProfile();
}

// Checks the number, copies the screen into the record, then inserts or updates by the pane's own
// mode. Each early return leaves the mode, the typed text and the Save button as they were.
void ProfilePane::saveProfile()
{
    GuardedVoid(QStringLiteral("frmView.Save Profile"), [&] {
        if (!profileCanBeSaved())
            return;
        const QString title = QStringLiteral("Save Profile");
        const QString kua = txt9Ki->text();
        if (kua.isEmpty()) {
            platform::MsgBox(
                QStringLiteral("Before you can save your profile, you must have your 9-Ki number "
                               "entered.  Click Calculate to generate your 9 Ki number based on "
                               "your birthdate, or, if you know the number type it in the space "
                               "provided."),
                platform::vbInformation, title);
            return;
        }
        // Rounded as the stored whole number will be (halves to even), without overflowing.
        const double rounded = IsNumeric(kua) ? std::nearbyint(CDbl(kua)) : 0.0;
        if (!IsNumeric(kua) || rounded > 9 || rounded < 1) {
            platform::MsgBox(
                QStringLiteral("Before you can save your profile, you must have a 9-Ki number "
                               "with a value between 1 and 9 entered.  Click Calculate to "
                               "generate your 9 Ki number based on your birthdate, or, if you "
                               "know the number type it in the space provided."),
                platform::vbInformation, title);
            return;
        }
        // Only now is the record changed, so a number refused above leaves it as it was.
        LoadProfileFromScreen();
        cProfile& p = profile();
        if (m_profileEditMode == Insert) {
            // A failed insert has shown its box; the entry stays on screen to be saved again.
            if (!p.InsertProfile())
                return;
            LoadScreenfromProfile();
            saveLastProfile(QString::number(p.PROFILEID));
            emit statusChanged(p.PROFILENAME);
            // The picker must hold the new row before the profile is opened as a stored one.
            FillProfiles();
            m_state.EditMode = Update;
            // Reads the profile back by its new id and sets select mode and m_profileOnShow, so
            // that the next Save updates this row and does not add another.
            OpenProfile(QString::number(p.PROFILEID));
            // Reopening clears the panel; the saved profile is the current one.
            emit statusChanged(p.PROFILENAME);
        } else {
            // A failed update keeps the edits on screen and Save enabled.
            if (!p.UpdateProfile())
                return;
            // Refilling drops the picker's choice and text, so the screen is written after it. The
            // refill also picks up a changed name.
            FillProfiles();
            LoadScreenfromProfile();
            emit statusChanged(p.PROFILENAME);
        }
        // Reached only after a successful save. It turns Save off again, while Calculate and
        // Delete stay on because the profile is still on show.
        setProfileSelectMode();
    });
}

void ProfilePane::cmdDelProfile_Click()
{
    IgnoreErrors([&] { deleteProfile(); });
}

void ProfilePane::mnuProfilesDelete_Click()
{
    deleteProfile();
}

// Serves both meanings of one button: it abandons a new entry in Insert mode and deletes the
// stored profile otherwise.
void ProfilePane::deleteProfile()
{
    GuardedVoid(QStringLiteral("frmView.cmdDelProfile_Click"), [&] {
        cProfile& p = profile();
        if (cmdDelProfile->text() == QLatin1String("Cancel")) {
            setProfileSelectMode();
            // Otherwise the dropped entry would still count as unsaved, and the next New or
            // opening of the list would ask to save it.
            p.IsDirty = false;
            m_state.EditMode = Update;
            // The profile current before New, else the first; with none the entry is dropped.
            if (cboProfileName->count() == 0)
                ClearScreenProfile();
            // SavedProfileID was noted by NewProfile. Finding its entry leads through
            // cboProfileName_Click, which reads the stored profile back into the record and the
            // screen.
            FindInData(*cboProfileName, QString::number(SavedProfileID), 0, 0);
            return;
        }
        if (platform::MsgBox(QStringLiteral("Are you sure that you want to delete profile: ") +
                                 p.PROFILENAME + QStringLiteral("?"),
                             platform::vbYesNo + platform::vbQuestion,
                             QStringLiteral("Delete Profile")) != platform::vbYes)
            return;
        if (p.DeleteProfile()) {
            // The deleted profile must not stay noted as the last one used. Opening the first
            // remaining profile below notes that one instead.
            saveLastProfile(QString());
            emit statusChanged(QString());
        } else {
            platform::MsgBox(QStringLiteral("There was an error while attempting to delete this "
                                            "profile, profile was not deleted."),
                             platform::vbInformation, QStringLiteral("Delete Profile"));
        }
        m_state.EditMode = Update;
        // The list is refilled first because OpenProfile without an id takes entry 0, which could
        // still be the deleted row. When no row is left it begins a new profile.
        FillProfiles();
        OpenProfile();
    });
}
