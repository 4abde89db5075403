#include "cProfile.h"

#include "FengShui.h"
#include "ProfileHooks.h"
#include "RowReader.h"
#include "foundation/Global.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "platform/Dates.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"

#include <limits>

namespace
{

// A stored birth date as the record holds it: the date of the text (with the "T" of the stored
// date-time form read as a blank), read once here.
std::optional<QDate> storedBirthDay(const QString& stored)
{
    return platform::parseDate(QString(stored).replace(QLatin1Char('T'), QLatin1Char(' ')));
}

// The gender whose personal directions apply: the KUA numbers and the directions must follow
// the same rule.
QString directionGender(const QString& gender)
{
    return IsMaleGender(gender) ? QStringLiteral("M") : QStringLiteral("F");
}

// A whole-number column of the row; a text that is not one gives 0, and the column with its
// text is added to `unread`.
qint32 readNumber(cXMLHandler& x, const QString& column, QStringList& unread)
{
    const QString text = x.GetAttribute(column);
    try {
        return CLng(text);
    } catch (const platform::VbError&) {
        unread << column + QStringLiteral(" \"") + text + u'"';
        return 0;
    }
}

} // namespace

bool IsMaleGender(const QString& gender)
{
    return gender.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0;
}

cProfile::cProfile()
{
    GuardedVoid(QStringLiteral("cProfile.Class_Initialize"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadProfiles();
        oKUAYear = std::make_unique<cKUAYear>();
        createDetails();
        oAnimal = std::make_unique<cAnimal>();
    });
}

cProfile::~cProfile() = default;

bool cProfile::CalculateKUA(QString& sErrorString, const QString& vBDay, const QString& sGender)
{
    return Guarded(QStringLiteral("cProfile.Calculate KUA"), false, [&] {
        const std::optional<QDate> date = platform::parseDate(vBDay);
        if (!date) {
            sErrorString = QStringLiteral("Invalid Birthdate");
            return false;
        }
        BIRTHDATE = vBDay;
        m_birthDateText = vBDay;
        m_birthDate = date;
        return calculateKUA(sErrorString, *date, sGender);
    });
}

bool cProfile::CalculateKUA(QString& sErrorString, const QDate& birthDate, const QString& sGender)
{
    return Guarded(QStringLiteral("cProfile.Calculate KUA"), false, [&] {
        if (!birthDate.isValid()) {
            sErrorString = QStringLiteral("Invalid Birthdate");
            return false;
        }
        SetBirthDate(birthDate);
        return calculateKUA(sErrorString, birthDate, sGender);
    });
}

bool cProfile::calculateKUA(QString& sErrorString, const QDate& birthDate, const QString& sGender)
{
    GENDER = sGender;
    cKUAYear& year = Ref(oKUAYear);
    // A table that could not be read is read again, so a file put right since counts (its box
    // comes again only when the file or the reason changed).
    if (year.oXMLKUAYears &&
        year.oXMLKUAYears->LastError().kind != cXMLHandler::FileError::Kind::None)
        year.LoadKUAYears();
    ADJBIRTHYEAR = Guarded(QStringLiteral("Global.Calculate Adjusted Year"), qint32(0),
                           [&] { return AdjustedYear(birthDate, year); });
    // The row of the calendar year is at hand already when the solar year is the same; a fetch
    // that finds no row leaves YearID as it was.
    if (year.YearID != ADJBIRTHYEAR)
        year.GetKUAYear(ADJBIRTHYEAR);
    if (year.YearID != ADJBIRTHYEAR || ADJBIRTHYEAR == 0) {
        // Without the table no date has a row: say why, rather than calling the date invalid.
        const cXMLHandler::FileError& unread = Handler(year.oXMLKUAYears).LastError();
        sErrorString = unread.kind == cXMLHandler::FileError::Kind::None
                           ? QStringLiteral("Invalid Birthdate")
                           : unread.text();
        return false;
    }
    KUANUMBER = IsMaleGender(sGender) ? year.KUANumberMale : year.KUANumberFemale;
    GetDetails();
    IsDirty = true;
    return true;
}

std::optional<QDate> cProfile::BirthDate() const
{
    if (BIRTHDATE != m_birthDateText) {
        m_birthDateText = BIRTHDATE;
        m_birthDate = storedBirthDay(BIRTHDATE);
    }
    return m_birthDate;
}

void cProfile::SetBirthDate(const QDate& date)
{
    BIRTHDATE = platform::shortDate(date);
    m_birthDateText = BIRTHDATE;
    m_birthDate = date;
}

void cProfile::SetBirthDateText(const QString& text)
{
    BIRTHDATE = text;
    m_birthDateText = text;
    m_birthDate = std::nullopt;
}

bool cProfile::GetProfile(const std::optional<QString>& vProfile)
{
    return Guarded(QStringLiteral("cProfile.Get Profile"), false, [&] {
        QString id = vProfile.value_or(QString());
        if (id.isEmpty()) {
            id = clsRegistry().GetSetting(HKEY_CURRENT_USER, StartUpKey(), LastProfileValue(),
                                          QString());
            if (id.isEmpty()) {
                CreateProfile();
                return true;
            }
        }
        cXMLHandler& x = Ref(oXMLProfiles);
        if (!x.Find(QStringLiteral("PROFILEID"), id))
            return false;
        // The whole row is read before any field changes: a row that fails part-way leaves the
        // previous person whole, so a later save cannot mix two people. An adjusted year or KUA
        // number that cannot be read (a hand-edited file) is taken as not worked out, so that the
        // profile can still be opened, calculated and saved again, or deleted.
        const QString storedId = ReadText(x, QStringLiteral("PROFILEID"));
        const qint32 profileId = ReadLong(x, QStringLiteral("PROFILEID"));
        const QString name = ReadText(x, QStringLiteral("PROFILENAME"));
        const QString storedDate = ReadText(x, QStringLiteral("BIRTHDATE"));
        const std::optional<QDate> birthDay = storedBirthDay(storedDate);
        QStringList unread;
        const qint32 adjustedYear = readNumber(x, QStringLiteral("ADJBIRTHYEAR"), unread);
        const QString gender = ReadText(x, QStringLiteral("GENDER"));
        qint32 kua = readNumber(x, QStringLiteral("KUANUMBER"), unread);
        QString outOfRange;
        // 0 is the number of a profile not worked out yet, read as such without a box.
        if (kua < 0 || kua > 9) {
            outOfRange =
                QStringLiteral("KUANUMBER \"%1\"").arg(x.GetAttribute(QStringLiteral("KUANUMBER")));
            kua = 0;
        }
        PROFILEID = profileId;
        m_storedId = storedId;
        m_storedNumber = profileId;
        PROFILENAME = name;
        // Shown in the short date form when it is a date, else as it was stored.
        if (birthDay)
            SetBirthDate(*birthDay);
        else
            SetBirthDateText(storedDate);
        ADJBIRTHYEAR = adjustedYear;
        GENDER = gender;
        KUANUMBER = kua;
        FetchKUAYear();
        if (KUANUMBER == 0 && (!unread.isEmpty() || !outOfRange.isEmpty()))
            clearDetails();
        else
            GetDetails();
        IsDirty = false;
        tellUnreadRow(storedId, unread, outOfRange);
        return true;
    });
}

// The details of a person whose KUA number is not worked out: none, rather than the last
// person's, which the summary, the reports and the advice would show as this one's.
void cProfile::clearDetails()
{
    createDetails();
    Ref(oAnimal).Clear();
}

// The seven records that follow from the direction, each new and loading its file.
void cProfile::createDetails()
{
    oDirection = std::make_unique<cDirection>();
    oPersonalDirection = std::make_unique<cPersonalDirection>();
    oElement = std::make_unique<cElement>();
    oColor = std::make_unique<cColor>();
    oSymbol = std::make_unique<cSymbol>();
    oTOD = std::make_unique<cTOD>();
    oTrigram = std::make_unique<cTrigram>();
}

// One box for a row read with values taken as not worked out; reading the same row again at
// once (the start, then the pane) does not repeat it.
void cProfile::tellUnreadRow(const QString& storedId, const QStringList& unread,
                             const QString& outOfRange)
{
    if (unread.isEmpty() && outOfRange.isEmpty()) {
        m_toldRow.clear();
        return;
    }
    const QString row = storedId + u'|' + unread.join(u'|') + u'|' + outOfRange;
    if (row == m_toldRow)
        return;
    m_toldRow = row;
    QString where = QStringLiteral("Profiles.xml, profile \"") + PROFILENAME +
                    QStringLiteral("\" (PROFILEID ") + storedId + QStringLiteral("): ");
    QStringList faults;
    if (!unread.isEmpty())
        faults << unread.join(QStringLiteral(", ")) +
                      (unread.size() > 1 ? QStringLiteral(" are not whole numbers")
                                         : QStringLiteral(" is not a whole number"));
    if (!outOfRange.isEmpty())
        faults << outOfRange + QStringLiteral(" is not a KUA number from 1 to 9");
    const QString text = where + faults.join(QStringLiteral("; ")) +
                         QStringLiteral(". The profile is opened with these left empty: click "
                                        "Calculate, then Save, to put it right.");
    if (!unread.isEmpty())
        ReportError(QStringLiteral("cProfile.Get Profile"), platform::ErrTypeMismatch,
                    platform::errorDescription(platform::ErrTypeMismatch) + QStringLiteral("\r\n") +
                        text);
    else
        platform::MsgBox(text, platform::vbExclamation + platform::vbOKOnly,
                         QStringLiteral("Get Profile"));
}

void cProfile::CreateProfile()
{
    IgnoreErrors([] {
        if (const auto& hook = CreateProfileHook())
            hook();
    });
}

// The columns after PROFILEID, from the fields.
void cProfile::writeFields(cXMLHandler& x) const
{
    x.SetAttribute(QStringLiteral("PROFILENAME"), PROFILENAME);
    // A date is stored in the record form, which reads the same under every locale (a short form
    // such as "07/01/1980" swaps day and month when the folder is read under another locale); a
    // text that is not a date is stored as it stands.
    const std::optional<QDate> birthDay = BirthDate();
    x.SetAttribute(QStringLiteral("BIRTHDATE"),
                   birthDay ? platform::storedDate(*birthDay) : BIRTHDATE);
    x.SetAttribute(QStringLiteral("ADJBIRTHYEAR"), ADJBIRTHYEAR);
    x.SetAttribute(QStringLiteral("GENDER"), GENDER);
    x.SetAttribute(QStringLiteral("KUANUMBER"), KUANUMBER);
}

// The store, brought up to date when another copy of Profiles.xml has saved it since it was
// read, so that this save cannot undo that one. True when it had to be read again.
bool cProfile::freshProfiles(cXMLHandler& x)
{
    if (x.IsCurrent())
        return false;
    x.Reload();
    return true;
}

// The row of PROFILEID: found by the id text GetProfile read it under, so a writer acts on the
// very row its reader found ("07" and "7" are two rows). Without that text (PROFILEID set by
// hand), by the number.
bool cProfile::findProfile(cXMLHandler& x)
{
    const bool byReader = !m_storedId.isEmpty() && m_storedNumber == PROFILEID;
    return x.Find(QStringLiteral("PROFILEID"), byReader ? m_storedId : QString::number(PROFILEID));
}

bool cProfile::InsertProfile()
{
    return Guarded(QStringLiteral("cProfile.Insert Profile"), false, [&] {
        cXMLHandler& x = Ref(oXMLProfiles);
        if (!cXMLHandler::CheckStorableTexts({PROFILENAME, BIRTHDATE, GENDER},
                                             QStringLiteral("Insert Profile")))
            return false;
        freshProfiles(x);
        // No id when the largest could not be read (the store has said why): writing id 0 would
        // give the file a row that no later insert can tell apart.
        const std::optional<qint32> id = x.NextId(QStringLiteral("PROFILEID"));
        if (!id)
            return false;
        if (!x.AddNew())
            return false;
        x.SetAttribute(QStringLiteral("PROFILEID"), *id);
        writeFields(x);
        if (!x.SaveDocument()) {
            // Keep the copy in memory equal to the file, so the unsaved row is neither listed
            // nor written out later by another save.
            LoadProfiles();
            return false;
        }
        GetProfile(QString::number(*id));
        return true;
    });
}

bool cProfile::UpdateProfile()
{
    return Guarded(QStringLiteral("cProfile.Update Profile"), false, [&] {
        cXMLHandler& x = Ref(oXMLProfiles);
        if (!cXMLHandler::CheckStorableTexts({PROFILENAME, BIRTHDATE, GENDER},
                                             QStringLiteral("Update Profile")))
            return false;
        freshProfiles(x);
        if (!findProfile(x)) {
            platform::MsgBox(QStringLiteral("This profile is no longer in the file; it may have "
                                            "been deleted in another window. The change was not "
                                            "saved."),
                             platform::vbInformation + platform::vbOKOnly,
                             QStringLiteral("Update Profile"));
            return false;
        }
        writeFields(x);
        if (!x.SaveDocument()) {
            LoadProfiles();
            return false;
        }
        FetchKUAYear();
        GetDetails();
        IsDirty = false;
        return true;
    });
}

bool cProfile::DeleteProfile()
{
    return Guarded(QStringLiteral("cProfile.Delete Profile"), false, [&] {
        cXMLHandler& x = Ref(oXMLProfiles);
        freshProfiles(x);
        if (!findProfile(x) || !x.Delete())
            return false;
        if (!x.SaveDocument()) {
            LoadProfiles();
            return false;
        }
        return true;
    });
}

bool cProfile::LoadProfiles()
{
    return Guarded(QStringLiteral("cProfile.Load Profiles"), false, [&] {
        oXMLProfiles = LoadDataFile(m_dataFolder, QStringLiteral("Profiles.xml"));
        return true;
    });
}

void cProfile::FetchKUAYear()
{
    // Without a row for the year the person has no animal sign; keeping the last person's
    // year and animal would show that person's sign for this one.
    if (!Ref(oKUAYear).GetKUAYear(ADJBIRTHYEAR)) {
        oKUAYear->Clear();
        Ref(oAnimal).Clear();
    }
}

void cProfile::GetDetails()
{
    GuardedVoid(QStringLiteral("cProfile.Get Details"), [&] {
        cDirection& direction = Ref(oDirection);
        cXMLHandler& directions = Ref(direction.oXMLDirections);
        if (!directions.Find(QStringLiteral("KUA"), KUANUMBER))
            return;
        if (!direction.GetDirection(ReadLong(directions, QStringLiteral("DIRECTIONID"))))
            return;

        cPersonalDirection& personal = Ref(oPersonalDirection);
        const auto query = cXMLHandler::RowQuery(
            {{QStringLiteral("PERSONALDIRECTIONID"), QString::number(direction.DIRECTIONID)},
             {QStringLiteral("GENDER"), directionGender(GENDER)}});
        if (!Ref(personal.oXMLPersonalDirections).AdvFind(query))
            return;
        personal.CopyCurrentRow();

        if (!Ref(oElement).GetElement(direction.ElementID))
            return;
        if (!Ref(oColor).GetColor(direction.COLORID))
            return;
        if (!Ref(oSymbol).GetSymbol(direction.SYMBOLID))
            return;
        if (!Ref(oTOD).GetTOD(direction.TODID))
            return;
        if (!Ref(oTrigram).GetTrigram(direction.TRIGRAMID))
            return;
        Ref(oAnimal).GetAnimal(Ref(oKUAYear).AnimalID);
    });
}
