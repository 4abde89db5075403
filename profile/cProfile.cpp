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
        oDirection = std::make_unique<cDirection>();
        oPersonalDirection = std::make_unique<cPersonalDirection>();
        oElement = std::make_unique<cElement>();
        oColor = std::make_unique<cColor>();
        oSymbol = std::make_unique<cSymbol>();
        oTOD = std::make_unique<cTOD>();
        oTrigram = std::make_unique<cTrigram>();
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
        // previous person whole, so a later save cannot mix two people.
        const QString storedId = ReadText(x, QStringLiteral("PROFILEID"));
        const qint32 profileId = ReadLong(x, QStringLiteral("PROFILEID"));
        const QString name = ReadText(x, QStringLiteral("PROFILENAME"));
        const QString storedDate = ReadText(x, QStringLiteral("BIRTHDATE"));
        const std::optional<QDate> birthDay = storedBirthDay(storedDate);
        const qint32 adjustedYear = ReadLong(x, QStringLiteral("ADJBIRTHYEAR"));
        const QString gender = ReadText(x, QStringLiteral("GENDER"));
        const qint32 kua = ReadLong(x, QStringLiteral("KUANUMBER"));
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
        GetDetails();
        IsDirty = false;
        return true;
    });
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
