#pragma once
// One person: a row of Profiles.xml (name, birth date, gender, KUA number) and the reference
// rows that follow from the KUA number, the gender and the solar birth year.
//
// Profiles.xml is held in oXMLProfiles; every save writes the whole file from this copy. The
// fields describe the last profile loaded or calculated; a failed lookup leaves them as they
// were, and a detail lookup that finds nothing leaves that record and the later ones as they
// were. The reference objects always exist once the profile is created.
//
// Labelled operations show the error box under "cProfile.<Operation>" and return false.

#include "cAnimal.h"
#include "cColor.h"
#include "cDirection.h"
#include "cElement.h"
#include "cKUAYear.h"
#include "cPersonalDirection.h"
#include "cSymbol.h"
#include "cTOD.h"
#include "cTrigram.h"
#include "foundation/cXMLHandler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class VSPrinter;

// The one reading of a stored or typed gender, for the KUA number, the personal directions and
// the profile pane alike: "M" in any letter case is male, every other text (also "" and "f")
// female.
bool IsMaleGender(const QString& gender);

class cProfile
{
public:
    // Loads Profiles.xml and creates the nine reference objects, each loading its file.
    cProfile();
    ~cProfile();
    cProfile(const cProfile&) = delete;
    cProfile& operator=(const cProfile&) = delete;

    std::unique_ptr<cXMLHandler> oXMLProfiles;
    qint32 PROFILEID = 0; // 0 until a stored profile is loaded
    QString PROFILENAME;
    // A text that may be a date: after GetProfile the short date form. Insert and Update store
    // a date as "yyyy-MM-ddT00:00:00", which reads the same under every locale; stored short
    // forms of earlier versions are still read.
    QString BIRTHDATE;
    qint32 ADJBIRTHYEAR = 0;
    QString GENDER; // "M" or "F"
    qint32 KUANUMBER = 0;
    std::unique_ptr<cDirection> oDirection;                 // the direction whose KUA is KUANUMBER
    std::unique_ptr<cPersonalDirection> oPersonalDirection; // that direction's set for GENDER
    std::unique_ptr<cColor> oColor;                         // the direction's colour
    std::unique_ptr<cAnimal> oAnimal;                       // the sign of the solar birth year
    std::unique_ptr<cElement> oElement;                     // the direction's element
    std::unique_ptr<cKUAYear> oKUAYear;                     // the solar birth year's row
    std::unique_ptr<cSymbol> oSymbol;
    std::unique_ptr<cTOD> oTOD;
    std::unique_ptr<cTrigram> oTrigram;
    bool IsDirty = false; // changes not yet saved

    // Looks the KUA number up in KUAYears.xml from the birth date and the gender ("M" in any
    // letter case is male, anything else female) and fills the details. A text that is not a
    // date: false with sErrorString "Invalid Birthdate" and nothing changed. A solar year without
    // a row: the same message, with BIRTHDATE, GENDER and ADJBIRTHYEAR already set; when the
    // table itself could not be read (it is read again first), sErrorString names the file and
    // why instead. Success sets IsDirty and leaves sErrorString alone.
    bool CalculateKUA(QString& sErrorString, const QString& vBDay, const QString& sGender);
    // The same over a date already read: BIRTHDATE becomes its short form. The KUA year table
    // is looked up once, through oKUAYear, for the solar year and for the KUA numbers alike.
    bool CalculateKUA(QString& sErrorString, const QDate& birthDate, const QString& sGender);

    // The birth date as a date: the one read with BIRTHDATE by GetProfile, CalculateKUA or
    // SetBirthDate; nullopt when BIRTHDATE is no date. A BIRTHDATE written directly is read
    // here once.
    std::optional<QDate> BirthDate() const;
    // BIRTHDATE from a date (its short form), or a text that is no date, kept as typed.
    void SetBirthDate(const QDate& date);
    void SetBirthDateText(const QString& text);
    // Loads the stored profile of the id with its details and clears IsDirty. Without an id (or
    // with ""), the "LastProfile" setting is used; when that is empty too, a new profile is
    // started (CreateProfile) and the result is true. An id not in the file: false, nothing
    // changed. A birth year without a KUA year row leaves oKUAYear and oAnimal empty. A stored
    // PROFILEID that is not a number: the error box, false, and no field changed (the row is read
    // whole before any field is set). An ADJBIRTHYEAR that is not a number, or a KUANUMBER that
    // is not one from 1 to 9, is read as 0 (not worked out; then no details either), with one
    // box naming the file, the profile and the field; the profile is loaded and the result true.
    bool GetProfile(const std::optional<QString>& vProfile = std::nullopt);
    // Hands over to the main window to start a new profile (see ProfileHooks.h); errors are
    // ignored.
    void CreateProfile();
    // Stores the fields as a new row under the largest id plus 1, then reloads it (PROFILEID,
    // BIRTHDATE in the short form, IsDirty false). False without writing when the largest id
    // cannot be read, and false when the file could not be saved.
    bool InsertProfile();
    // The writers act on the row GetProfile read (found by its stored id text, so "07" and "7"
    // stay two people), and first read Profiles.xml again when another copy has saved it since.
    // Rewrites the stored row of PROFILEID from the fields and refreshes the details; clears
    // IsDirty. False when the row is not in the file (with an information box) or the file could
    // not be saved.
    bool UpdateProfile();
    // Removes the stored row of PROFILEID; the fields keep describing it. False when the row is
    // not in the file or the file could not be saved.
    bool DeleteProfile();
    // A new handler loaded from Profiles.xml; true whatever the load reported.
    bool LoadProfiles();

    // The person's compass centred at (X, Y) twips (South at the top, R 5500): a wedge for each
    // direction in its light colour, the directions of the person's colour at full radius in
    // that colour and the others at 0.97 R, a ring of the directions' element colours (light) at
    // 0.7 R, the centre's disc at 0.3 R and the letters in the caller's text style. Errors show
    // the error box under "cProfile.Draw Compass"; what was drawn stays.
    void DrawCompass(VSPrinter& vp, qint32 X, qint32 Y);
    // The chart of the eight personal directions centred at (X, Y): beneficial wedges light
    // green, problematic ones light blue, each captioned along its wedge, the person's own at
    // full radius. Errors show the error box under "cProfile.Draw Direction Chart".
    void DrawDirectionChart(VSPrinter& vp, qint32 X, qint32 Y);
    // The whole written profile into a document the caller has started and ends: unless
    // ToPrint, the page colour and side band of the first page (later pages are the caller's to
    // decorate, from the surface's new-page event); the page header with the name; the profile,
    // the beneficial and problematic directions, the elements; and the direction chart alone on
    // the last page. Reads the details as they are loaded. Errors show the error box under
    // "cProfile.Generate Report" and keep what was written.
    void GenerateReport(VSPrinter& vp, bool ToPrint);

private:
    // The KUA year row of ADJBIRTHYEAR into oKUAYear; a year without a row clears oKUAYear and
    // oAnimal.
    void FetchKUAYear();
    void GetDetails();
    void clearDetails();
    void createDetails();
    void tellUnreadRow(const QString& storedId, const QStringList& unread,
                       const QString& outOfRange);
    void writeFields(cXMLHandler& x) const;
    bool freshProfiles(cXMLHandler& x);
    bool findProfile(cXMLHandler& x);
    // The caption of one chart wedge, turned along it; the text angle is 0 again afterwards.
    // Nothing for the centre.
    void DrawDirectionName(VSPrinter& vp, double X, double Y, double R, const QString& Caption,
                           qint32 Direction);
    QString m_dataFolder;
    // The id text of the row GetProfile read, and the number it gave.
    QString m_storedId;
    qint32 m_storedNumber = 0;
    // The row whose unread values were last told, so that reading it again at once is quiet.
    QString m_toldRow;
    // BIRTHDATE as last read, and the date it stands for.
    mutable QString m_birthDateText;
    mutable std::optional<QDate> m_birthDate;
    bool calculateKUA(QString& sErrorString, const QDate& birthDate, const QString& sGender);
};
