/*
 * Turns a date and a person into a judged Nine Ki year and paints it. WorkOutYear settles the
 * adjusted year, places the numbers with ChartOfYear, looks up the animal, copies the rows of
 * Directions.xml and hands them to Walk, which appends list entries and drawing steps to one
 * shared Year value. DrawYear later replays those steps in list order, so the order in which the
 * walk appends them decides what lies on top. Both functions run their work inside GuardedVoid,
 * and what was stored in the Year before an error stays there.
 */
#include "NineKiYear.h"

#include "NineKiCompass.h"
#include "foundation/Global.h"
#include "foundation/cXMLHandler.h"
#include "platform/MessageBoxes.h"
#include "platform/Numbers.h"
#include "platform/VbError.h"
#include "platform/report/VSPrinter.h"
#include "profile/FengShui.h"
#include "profile/RowReader.h"
#include "profile/SharedLookup.h"
#include "profile/cAnimal.h"
#include "profile/cColor.h"
#include "profile/cDirection.h"
#include "profile/cKUAYear.h"

#include <QFileInfo>
#include <QLatin1StringView>

namespace nineki
{
namespace
{

// A corner animal's opposite sector: the half that faces the animal and the other half.
struct OppositeHalves {
    // The match is exact, case included, so these spellings have to agree with the animal names
    // that findAnimal reads.
    const char* animal;
    const char* facing;
    const char* other;
};
// For Dragon the move rules mark West/North-West as the problem and North/North-West as the
// benefit. The Snake row has the same two halves with their roles swapped.
constexpr OppositeHalves kOppositeHalves[] = {
    {"Dragon", "West/North-West", "North/North-West"},
    {"Snake", "North/North-West", "West/North-West"},
    {"Dog", "East/South-East", "South/South-East"},
    {"Boar", "South/South-East", "East/South-East"},
    {"Ox", "South/South-West", "West/South-West"},
    {"Tiger", "West/South-West", "South/South-West"},
    {"Sheep", "North/North-East", "East/North-East"},
    {"Monkey", "East/North-East", "North/North-East"},
};

// Returns a pointer into the static table, so the caller owns nothing. An animal not listed gives
// nullptr, and the rules then treat the opposite sector as a whole.
const OppositeHalves* oppositeHalvesOf(const QString& animal)
{
    for (const OppositeHalves& h : kOppositeHalves)
        if (animal == QLatin1StringView(h.animal))
            return &h;
    return nullptr;
}

// Whether the year animal stands in a corner sector: the corner's name and its two animals.
bool cornerHoldsAnimal(const QString& sector, const QString& animal, bool& isCorner)
{
    struct Corner {
        const char* sector;
        const char* first;
        const char* second;
    };
    static constexpr Corner kCorners[] = {
        {"South-East", "Dragon", "Snake"},
        {"South-West", "Sheep", "Monkey"},
        {"North-West", "Dog", "Boar"},
        {"North-East", "Ox", "Tiger"},
    };
    for (const Corner& c : kCorners) {
        if (sector != QLatin1StringView(c.sector))
            continue;
        // Set before the animals are compared, so a corner without this animal returns false with
        // isCorner true. chartRules needs that difference. "North-East" with "Tiger" returns true;
        // with "Dog" it returns false, but isCorner is true both times.
        isCorner = true;
        return animal == QLatin1StringView(c.first) || animal == QLatin1StringView(c.second);
    }
    isCorner = false;
    return false;
}

// The whole sector a sector or half-sector name lies in: a half ("North/North-East") lies in
// the corner named after its blank.
QString wholeSectorOf(const QString& name)
{
    // In "North/North-East" the slash is at index 5, so mid(6) gives "North-East". A name without
    // a slash comes back unchanged.
    const qsizetype slash = name.indexOf(u'/');
    return slash < 0 ? name : name.mid(slash + 1);
}

} // namespace

qint32 CheckedNumber(qint32 n)
{
    // The tables have ten slots, so 0 would read the unused first one and 10 would run past the
    // end. Returning n lets the check sit inside an index expression.
    if (n < 1 || n > 9)
        throw platform::VbError(platform::ErrSubscriptOutOfRange);
    return n;
}

QString TitleOf(Judgement judgement)
{
    switch (judgement) {
    case Judgement::Chart:
        return QStringLiteral("Nine Ki Chart");
    case Judgement::Renovating:
        return QStringLiteral("Areas to Renovate");
    case Judgement::Moving:
        // Moving takes the return after the switch, which also gives the function a value on every
        // path.
        break;
    }
    return QStringLiteral("Directions to Move");
}

QString LabelOf(Judgement judgement)
{
    // Moving and Renovating share one label; TitleOf is what tells them apart.
    return judgement == Judgement::Chart ? QStringLiteral("cNineKi.Calc Nine Ki Chart")
                                         : QStringLiteral("cNineKi.Calc Move Compass");
}

namespace
{

// The advice of the move and renovation rules 1 to 4 and 8, by mode.
QString moveText(int rule, bool renovating, const QString& animal)
{
    // The caller decides which rule holds; this picks the wording. The texts begin with "is"
    // because they continue a sentence that starts with the sector name.
    switch (rule) {
    case 1:
        return renovating
                   ? QStringLiteral(
                         "is in the sector of the most powerful Nine Ki Number 5.  This could "
                         "lead to unstable, erratic energy in this sector which could interfere "
                         "with the renovation and lead to personal stress and loss of energy.  "
                         "Avoid renovating or redecorating in this area of your home for this "
                         "year.")
                   : QStringLiteral(
                         "is towards the most powerful Nine Ki Number 5.  It could result in "
                         "great benefit if you are really prepared or it could result in great "
                         "destruction to your health or career if you are not adequately "
                         "prepared.");
    case 2:
        return renovating
                   ? QStringLiteral(
                         "is in the sector opposite the most powerful Nine Ki Number 5.  Changes "
                         "in this area of your home could weaken your energy resulting in poor "
                         "health, accidents, and misfortune.  Avoid making changes to this sector "
                         "of your home for this year.")
                   : QStringLiteral(
                         "is away from the most powerful Nine Ki Number 5.  Your energy could be "
                         "weakened resulting in poor health, accidents, and misfortune.");
    case 3:
        return renovating
                   ? QStringLiteral(
                         "is in the sector of your Nine Ki Number for the year. Since you draw "
                         "your greatest amount of energy from the sector where your Nine Ki "
                         "Number is positioned, it is vital that this area be stable and "
                         "nourishing.  Avoid making major changes to this location in your home "
                         "for this year.")
                   : QStringLiteral(
                         "is towards your Nine Ki Number. Moving towards your number may cause "
                         "tension and stress which could result in poor health.");
    case 4:
        return renovating
                   ? QStringLiteral(
                         "is in the sector opposite your Nine Ki Number's position for the year.  "
                         "Changes in this area of your home could upset the energy you draw from "
                         "your Nine Ki sector leading to stress and uncertainty.  This could "
                         "eventually lead to poor health and minor accidents.")
                   : QStringLiteral(
                         "is away from your Nine Ki Number's position for the year.  Moving away "
                         "from your primary source of energy for the year could weaken you, "
                         "resulting in poor health, accidents, and misfortune.");
    // Rule 8 lands here, as would any number other than 1 to 4. This is the one branch that uses
    // the animal's name.
    default:
        return renovating
                   ? QStringLiteral("is in the opposing sector of the position of the year's "
                                    "Animal sign ") +
                         animal +
                         QStringLiteral(
                             ". Changes in this area of your home could upset the animal energy "
                             "of the year.  If you must make changes here, try building up the "
                             "chi energy by increasing Yang elements or decorating in brighter "
                             "colors.")
                   : QStringLiteral("is in the opposing direction of the position of the year's "
                                    "Animal sign ") +
                         animal +
                         QStringLiteral(". Moving away from the energy of the year, you risk the "
                                        "separation of family or business partners.");
    }
}

// A row of Directions.xml as the walk reads it: the texts, converted where a rule needs them, so
// a column that is no number fails at its row, after the rows before it were judged.
struct DirectionRow {
    // moveRules also stores this text unchanged in a beneficial entry, where lettersAndCentre
    // looks for it.
    QString id;
    QString name;
    // Converted in chart mode alone, so a COLORID that is no number does not stop the move and
    // renovation modes.
    QString colorId;
};

// Whether a failed walk of Directions.xml is news for the user. A file that could not be read has
// had its own box; a file without rows is told once for each version of it and each message, so
// the five years of one report do not repeat the box.
bool tellUnreadDirections(const cXMLHandler& xml, const QString& message)
{
    if (xml.LastError().kind != cXMLHandler::FileError::Kind::None)
        return false;
    // Static, so it lasts across calculations. It holds one key, the last one told.
    static QString told;
    const QFileInfo info(xml.ExternalFileName);
    // Path, size, modification time and message form the key, so an edited file or another mode's
    // message counts as new.
    const QString version = info.absoluteFilePath() + QLatin1Char('|') +
                            QString::number(info.size()) + QLatin1Char('|') +
                            QString::number(info.lastModified().toMSecsSinceEpoch()) +
                            QLatin1Char('|') + message;
    if (version == told)
        return false;
    told = version;
    return true;
}

// Every row of Directions.xml in file order; false when the file has no rows (or none loaded),
// with `tell` set when the user is to hear `message` about it.
bool readDirections(QList<DirectionRow>& rows, const QString& message, bool& tell)
{
    cDirection& directions = SharedLookup<cDirection>({QStringLiteral("Directions.xml")});
    cXMLHandler& xml = Handler(directions.oXMLDirections);
    // False covers both an empty file and one that did not load; tellUnreadDirections separates
    // the two.
    if (!xml.MoveFirst()) {
        tell = tellUnreadDirections(xml, message);
        return false;
    }
    // MoveFirst already stands on the first row, hence the test at the end. Copying the texts out
    // frees the walk from the handler's current row.
    do {
        rows.append({xml.GetAttribute(QStringLiteral("DIRECTIONID")),
                     xml.GetAttribute(QStringLiteral("DIRECTIONNAME")),
                     xml.GetAttribute(QStringLiteral("COLORID"))});
    } while (xml.MoveNext());
    return true;
}

// The year's animal: without a row for the year or for its animal, no animal (name "",
// sector 0), so that no animal rule holds.
void findAnimal(Year& year)
{
    cKUAYear& years = SharedLookup<cKUAYear>({QStringLiteral("KUAYears.xml")});
    // An unknown year becomes id 0, which still goes to GetAnimal. When that finds no row, the
    // three animal fields keep their defaults.
    const qint32 animalId = years.GetKUAYear(year.adjustedYear) ? years.AnimalID : 0;
    cAnimal& animals = SharedLookup<cAnimal>({QStringLiteral("Animals.xml")});
    if (!animals.GetAnimal(animalId))
        return;
    year.animalName = animals.AnimalName;
    year.animalDirection = animals.DIRECTIONID;
    year.animalDirectionName = animals.AnimalDirectionName;
}

// The walk over the sectors in file order; fills the lists and the drawing steps.
class Walk
{
public:
    // Keeps references, so the Year and the optional person have to outlive the Walk. The Year's
    // two lists must already hold a value, because problem and benefit dereference them without a
    // test.
    Walk(Year& year, const std::optional<Person>& person) : y(year), m_person(person) {}

    void run(const QList<DirectionRow>& rows)
    {
        // Fetched before the first row, so without a person the walk throws while both lists and
        // the drawing steps are still empty.
        const Person& p = person();
        const bool chart = y.judgement == Judgement::Chart;
        const OppositeHalves* halves = oppositeHalvesOf(y.animalName);
        qint32 fill = 0; // a missing colour row keeps the colour of the row before
        // Null outside chart mode, so any use has to stay behind a test of chart.
        cColor* colors = chart ? &SharedLookup<cColor>({QStringLiteral("Colors.xml")}) : nullptr;

        for (const DirectionRow& row : rows) {
            const qint32 id = CLng(row.id);
            // Sector 5 is the centre, not one of the outer sectors; in chart mode lettersAndCentre
            // deals with it after the rows.
            if (id == 5)
                continue;
            // Has to come before the search: an id such as 12 matches no number, and the loop
            // would run past the table.
            CheckedNumber(id);
            qint32 n = 1;
            // Reads the table backwards, from sector to number. For 2024 the numbers 1 to 5 stand
            // in sectors 3, 4, 5, 6 and 7, so id 7 stops the loop at n = 5.
            while (y.sectorOf[n] != id)
                ++n; // every sector 1 to 9 holds exactly one number
            if (chart) {
                if (colors->GetColor(CLng(row.colorId)))
                    fill = colors->LIGHTCOLORVALUE;
                chartRules(row, id, n, p, halves, fill);
            } else {
                moveRules(row, id, n, p, halves);
            }
        }
        // An error in a row skips this call, and the Year then holds the sector steps so far but
        // no letters, centre or animal.
        lettersAndCentre(chart, colors, fill);
    }

private:
    const Person& person() const
    {
        if (!m_person)
            throw platform::VbError(platform::ErrObjectNotSet);
        return *m_person;
    }
    // Checks the KUA number at the point of use, so a bad one throws at the first sector whose
    // rules get this far, and entries added earlier stay.
    qint32 sectorOf(qint32 n) const { return y.sectorOf[CheckedNumber(n)]; }

    void problem(const QString& name, const QString& text) { y.problems->append({name, text}); }
    void benefit(const QString& name, const QString& text) { y.beneficial->append({name, text}); }
    void fillStep(const QString& sector, qint32 color, bool problemRadius = false)
    {
        y.steps.append({CompassStep::Fill, sector, color, problemRadius});
    }
    void numberStep(const QString& sector, qint32 number)
    {
        y.steps.append({CompassStep::Number, sector, number, false});
    }

    // Expects element and message as IsCompatible filled them for the same n, so that call has to
    // come first.
    QString incompatibleText(const char* start, qint32 n, const QString& element,
                             const QString& message, const Person& p) const
    {
        return QString::fromLatin1(start) + QString::number(n) +
               QStringLiteral(", that is associated with the element ") + element +
               QStringLiteral(" which is incompatible with your ") + p.element +
               QStringLiteral(" element. (") + message + QStringLiteral(")");
    }

    // The tests are independent, so one sector can gain several problem entries. The fill of the
    // sector comes first and its number last, because the animal rules may paint over the sector
    // or half of it in between.
    void chartRules(const DirectionRow& row, qint32 id, qint32 n, const Person& p,
                    const OppositeHalves* halves, qint32 fill)
    {
        const QString& name = row.name;
        const qint32 opposite = OppositeNumber(id);
        fillStep(name, fill);
        if (n == 5)
            problem(name, QStringLiteral("is the sector of the most powerful Nine Ki Number 5."));
        // y.sectorOf[5] is the sector where number 5 stands, not sector 5. For 2024 it is 7, so
        // the sector whose OppositeNumber is 7 gets this entry.
        if (opposite == y.sectorOf[5])
            problem(name,
                    QStringLiteral("is the sector opposite the most powerful Nine Ki Number 5."));
        if (n == p.kua)
            problem(name, QStringLiteral("is the sector of your Nine Ki Number.  The character "
                                         "of this direction will determine the prevailing "
                                         "influences on you for the year."));
        if (opposite == sectorOf(p.kua))
            problem(name,
                    QStringLiteral("is opposite your Nine Ki Number's position for the year."));
        QString element;
        QString message;
        if (!IsCompatible(p.direction, n, element, message))
            problem(name, incompatibleText("is the sector of the Nine Ki Number ", n, element,
                                           message, p));
        if (y.oppositeHome[n])
            problem(name, QStringLiteral("is the sector of the Nine Ki Number ") +
                              QString::number(n) +
                              QStringLiteral(", that is opposite its normal position in the "
                                             "chart."));
        const QString animalText = QStringLiteral("the year's Animal sign ") + y.animalName + u'.';
        bool corner = false;
        const bool cornerAnimal = cornerHoldsAnimal(name, y.animalName, corner);
        // A corner is settled by the animal's name, since two animals share it; other sectors go
        // by direction number. Testing corner keeps a corner that lacks this animal from matching
        // by number.
        if (cornerAnimal || (!corner && id == y.animalDirection)) {
            // In a corner the entry and the fill take the animal's own sector name, which may be a
            // half; elsewhere they take the row's name.
            const QString where = cornerAnimal ? y.animalDirectionName : name;
            problem(where, QStringLiteral("is the sector of the position of ") + animalText);
            fillStep(where, fill);
        }
        if (opposite == y.animalDirection) {
            problem(name,
                    QStringLiteral("is opposite the sector of the position of ") + animalText);
            // The entry names the whole sector, while the fill narrows to the facing half if the
            // animal has one: for Ox, South/South-West.
            fillStep(halves ? QString::fromLatin1(halves->facing) : name, fill);
        }
        numberStep(name, n);
    }

    // The branches are a priority chain, so the first rule that holds decides the sector. Just the
    // case of an animal with halves adds two entries, one problem and one benefit. Renovating
    // passes over the rules on incompatible numbers and on numbers opposite their home.
    void moveRules(const DirectionRow& row, qint32 id, qint32 n, const Person& p,
                   const OppositeHalves* halves)
    {
        const bool renovating = y.judgement == Judgement::Renovating;
        const QString& name = row.name;
        const qint32 opposite = OppositeNumber(id);
        // This helper and asBenefit pair the list entry with its fill, so the list and the compass
        // agree on a sector.
        auto asProblem = [&](const QString& sector, const QString& text) {
            problem(sector, text);
            fillStep(sector, kProblemColor, true);
        };
        auto asBenefit = [&](const QString& sector, const QString& text) {
            benefit(sector, text);
            fillStep(sector, kBenefitColor);
        };
        QString element;
        QString message;
        if (n == 5) {
            asProblem(name, moveText(1, renovating, y.animalName));
            // Follows the fill, which would otherwise cover it. The branches that write a number
            // are those whose reason is the number standing in this sector.
            numberStep(name, 5);
        } else if (opposite == y.sectorOf[5]) {
            asProblem(name, moveText(2, renovating, y.animalName));
        } else if (n == p.kua) {
            asProblem(name, moveText(3, renovating, y.animalName));
            numberStep(name, p.kua);
        } else if (opposite == sectorOf(p.kua)) {
            asProblem(name, moveText(4, renovating, y.animalName));
        } else if (!renovating && !IsCompatible(p.direction, n, element, message)) {
            asProblem(name,
                      incompatibleText("is towards the Nine Ki Number ", n, element, message, p));
            numberStep(name, n);
        } else if (!renovating && y.oppositeHome[n]) {
            asProblem(name, QStringLiteral("is towards the Nine Ki Number ") + QString::number(n) +
                                QStringLiteral(", that is opposite its normal position in the "
                                               "chart.  This can cause unsettlement and "
                                               "confusion in this direction."));
            numberStep(name, n);
        } else if (opposite != y.animalDirection) {
            // The id serves as the entry's text so that lettersAndCentre can find out whether the
            // animal's own sector was beneficial.
            asBenefit(name, row.id);
        } else if (halves) {
            // The row's whole sector is split here. For Boar, South/South-East becomes the problem
            // and East/South-East the benefit, whose empty text cannot match a sector number
            // later.
            asProblem(QString::fromLatin1(halves->facing), moveText(8, renovating, y.animalName));
            asBenefit(QString::fromLatin1(halves->other), QString());
        } else {
            asProblem(name, moveText(8, renovating, y.animalName));
        }
    }

    void lettersAndCentre(bool chart, cColor* colors, qint32 fill)
    {
        for (const char* sector : kLetterOrder)
            y.steps.append({CompassStep::Letters, QString::fromLatin1(sector), 0, false});
        if (chart) {
            // Finds the number standing in sector 5, which the walk skipped: 3 for 2024. The bound
            // keeps the index inside the table.
            qint32 centre = 1;
            while (centre < 9 && y.sectorOf[centre] != 5)
                ++centre;
            // The centre number itself is the colour id. Without such a row the disc takes the
            // last colour the walk used.
            if (colors->GetColor(centre))
                fill = colors->LIGHTCOLORVALUE;
            y.steps.append({CompassStep::CentreDisc, QString(), fill, false});
            numberStep(QStringLiteral("Center"), centre);
        } else {
            // The animal's own sector once more, in the colour of its judgement. It covers the
            // numbers already written in its whole sector, so they are written again on top.
            const QString own = QString::number(y.animalDirection);
            bool beneficial = false;
            // Compares text with text: the DIRECTIONID as the file spells it against the plain
            // decimal form of the animal's sector.
            for (const NineKiEntry& e : *y.beneficial)
                beneficial = beneficial || e.text == own;
            fillStep(y.animalDirectionName, beneficial ? kBenefitColor : kProblemColor,
                     !beneficial);
            // Number steps carry the row's sector name, while the animal's may be a half, so
            // "East/South-East" has to become "South-East" before the comparison.
            const QString covered = wholeSectorOf(y.animalDirectionName);
            // A copy, because appending to the list being iterated could reallocate it and
            // invalidate the loop's iterators.
            const QList<CompassStep> before = y.steps;
            for (const CompassStep& s : before)
                if (s.kind == CompassStep::Number && s.name == covered)
                    y.steps.append(s);
        }
        // Comes last, so no later step paints over the animal.
        y.steps.append({CompassStep::Animal, y.animalName, 0, false});
    }

    Year& y;
    const std::optional<Person>& m_person;
};

void drawSteps(VSPrinter& vp, qint32 X, qint32 Y, qint32 R, const Year& year)
{
    const double r = R;
    // R = 1000 gives 950 for problem fills and 300 for the centre disc. The floating-point factor
    // also keeps a large R from overflowing the product.
    const double problemRadius = platform::roundToLong(R * 95.0 / 100.0);
    const double centreRadius = platform::roundToLong(R * 3.0 / 10.0);
    // Not one of the steps, so a year whose walk never began still gets its caption.
    DrawYearCaption(vp, X, Y, r, year.adjustedYear);
    for (const CompassStep& s : year.steps) {
        switch (s.kind) {
        case CompassStep::Fill:
            DrawDirection(vp, X, Y, s.problemRadius ? problemRadius : r, s.name, s.value);
            break;
        case CompassStep::Number:
            DrawNumber(vp, X, Y, r, s.name, s.value);
            break;
        case CompassStep::Letters:
            DrawLetters(vp, X, Y, r, s.name);
            break;
        case CompassStep::CentreDisc:
            vp.setBrushColor(s.value);
            vp.DrawCircle(X, Y, centreRadius);
            break;
        case CompassStep::Animal:
            DrawAnimal(vp, X, Y, r, s.name);
            break;
        }
    }
}

} // namespace

std::array<qint32, 10> ChartOfYear(qint32 year)
{
    // The base steps down by nine years until it is not after the year (in one step, so a far
    // year costs no more than a near one).
    qint64 base = 1995;
    // Adding 8 before the division rounds up. 1994 gives (1 + 8) / 9 = 1 and a base of 1986; 1986
    // gives 17 / 9 = 1 and the same base.
    if (year < base)
        base -= 9 * ((base - year + 8) / 9);
    qint64 d = qint64(year) - base;
    // A difference of 9 may stay, because it gives the same chart as 0: each number stands in the
    // sector of its own value.
    if (d > 9)
        d = d % 9;
    std::array<qint32, 10> chart{};
    // Moves each number d sectors on, wrapping from 9 to 1. For 2024 d is 29 % 9 = 2: number 7
    // goes to 2 + 7 = 9, 8 wraps to 2 - 1 = 1 and 9 to 2.
    for (qint32 n = 1; n <= 9; ++n)
        chart[n] = qint32(d <= 9 - n ? d + n : d - (9 - n));
    return chart;
}

Year WorkOutYear(const QDate& date, Judgement judgement, const std::optional<Person>& person)
{
    // Lives outside the guarded block, so whatever was filled in before an error is still
    // returned.
    Year y;
    y.judgement = judgement;
    GuardedVoid(LabelOf(judgement), [&] {
        y.adjustedYear = CalculateAdjustedYear(date);
        if (y.adjustedYear == 0)
            y.adjustedYear = date.year();
        y.sectorOf = ChartOfYear(y.adjustedYear);
        // Needs the finished chart, and the walk needs these flags, so the loop stands between the
        // two.
        for (qint32 n = 1; n <= 9; ++n)
            y.oppositeHome[n] = y.sectorOf[n] == OppositeNumber(n);
        findAnimal(y);

        // An error before this point leaves both lists as nullopt, which makes cNineKi::Calculate
        // keep its earlier ones. From here on they exist, so a Directions.xml without rows gives
        // empty lists.
        y.beneficial = NineKiList();
        y.problems = NineKiList();
        QString what = QStringLiteral("Could not calculate Nine Ki Chart.");
        if (judgement == Judgement::Renovating)
            what = QStringLiteral("Could not calculate areas to renovate/redecorate.");
        else if (judgement == Judgement::Moving)
            what = QStringLiteral("Could not calculate directions to Move.");
        const QString message = QStringLiteral("Error Reading Directions.  ") + what;
        QList<DirectionRow> rows;
        bool tell = false;
        if (!readDirections(rows, message, tell)) {
            if (tell)
                platform::MsgBox(message, platform::vbExclamation, TitleOf(judgement));
            // Leaves the lambda alone; the year is still returned, with its chart and animal but
            // no steps.
            return;
        }
        Walk(y, person).run(rows);
    });
    return y;
}

void DrawYear(VSPrinter& vp, qint32 X, qint32 Y, qint32 R, const Year& year)
{
    // Uses the label of the judgement stored in the year, so a drawing error is told under the
    // same label as an error in its calculation.
    GuardedVoid(LabelOf(year.judgement), [&] { drawSteps(vp, X, Y, R, year); });
}

} // namespace nineki
