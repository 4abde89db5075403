#include "cNineKi.h"

#include "NineKiCompass.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "platform/Dates.h"
#include "platform/MessageBoxes.h"
#include "platform/Numbers.h"
#include "platform/VbError.h"
#include "platform/report/VSPrinter.h"
#include "profile/FengShui.h"
#include "profile/RowReader.h"
#include "profile/cAnimal.h"
#include "profile/cColor.h"
#include "profile/cDirection.h"
#include "profile/cKUAYear.h"
#include "profile/cProfile.h"

#include <QDate>
#include <QDateTime>
#include <QLatin1StringView>

using nineki::DrawAnimal;
using nineki::DrawDirection;
using nineki::DrawLetters;
using nineki::DrawNumber;

namespace
{

// A corner animal's opposite sector: the half that faces the animal and the other half.
struct OppositeHalves {
    const char* animal;
    const char* facing;
    const char* other;
};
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
        isCorner = true;
        return animal == QLatin1StringView(c.first) || animal == QLatin1StringView(c.second);
    }
    isCorner = false;
    return false;
}

const cProfile& person()
{
    if (!CurrentProfile)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *CurrentProfile;
}

qint32 checkedIndex(qint32 n)
{
    if (n < 1 || n > 9)
        throw platform::VbError(platform::ErrSubscriptOutOfRange);
    return n;
}

QString title(bool chart, bool renovating)
{
    if (chart)
        return QStringLiteral("Nine Ki Chart");
    return renovating ? QStringLiteral("Areas to Renovate") : QStringLiteral("Directions to Move");
}

// The advice of the move and renovation rules 1 to 4 and 8, by mode.
QString moveText(int rule, bool renovating, const QString& animal)
{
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

} // namespace

std::array<qint32, 10> cNineKi::ChartOfYear(qint32 year)
{
    // The base steps down by nine years until it is not after the year (in one step, so a far
    // year costs no more than a near one).
    qint64 base = 1995;
    if (year < base)
        base -= 9 * ((base - year + 8) / 9);
    qint64 d = qint64(year) - base;
    if (d > 9)
        d = d % 9;
    std::array<qint32, 10> chart{};
    for (qint32 n = 1; n <= 9; ++n)
        chart[n] = qint32(d <= 9 - n ? d + n : d - (9 - n));
    return chart;
}

qint32 cNineKi::ChartSector(qint32 n) const
{
    return NineKiChart[checkedIndex(n)];
}

bool cNineKi::IsOppositeHome(qint32 n) const
{
    return OppositeHome[checkedIndex(n)];
}

void cNineKi::CalcNineKiChart(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius,
                              const QVariant& vDate)
{
    calculate(vp, X, Y, lRadius, vDate, Mode::Chart, true);
}

void cNineKi::CalcMoveCompass(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius,
                              const QVariant& vDate, bool bDrawChart, bool bRenovating)
{
    calculate(vp, X, Y, lRadius, vDate, bRenovating ? Mode::Renovation : Mode::Move, bDrawChart);
}

void cNineKi::publish()
{
    BeneficialDirections = m_beneficial;
    ProblemDirections = m_problems;
}

void cNineKi::calculate(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius, const QVariant& vDate,
                        Mode mode, bool draw)
{
    const bool chart = mode == Mode::Chart;
    const bool renovating = mode == Mode::Renovation;
    const QString label = chart ? QStringLiteral("cNineKi.Calc Nine Ki Chart")
                                : QStringLiteral("cNineKi.Calc Move Compass");
    // Whatever way the calculation ends, the caller sees the lists as far as they got.
    struct Publish {
        cNineKi* self;
        ~Publish() { self->publish(); }
    } publishOnExit{this};

    GuardedVoid(label, [&] {
        const std::optional<QDate> date = DateOfValue(vDate);
        if (!date) {
            platform::MsgBox(
                QStringLiteral(
                    "The date you entered is not a valid date.  Please re-enter this value."),
                platform::vbExclamation, title(chart, renovating));
            return;
        }
        lAdjYear = CalculateAdjustedYear(*date);
        if (lAdjYear == 0)
            lAdjYear = date->year();
        const double R = lRadius;
        const double problemRadius = platform::roundToLong(lRadius * 95.0 / 100.0);
        const double centreRadius = platform::roundToLong(lRadius * 3.0 / 10.0);
        if (draw)
            nineki::DrawYearCaption(vp, X, Y, R, lAdjYear);

        NineKiChart = ChartOfYear(lAdjYear);
        for (qint32 n = 1; n <= 9; ++n)
            OppositeHome[n] = NineKiChart[n] == OppositeNumber(n);

        // Neither look-up is tested: without a row the animal keeps its empty fields and no
        // animal rule holds.
        cKUAYear year;
        year.GetKUAYear(lAdjYear);
        cAnimal animal;
        animal.GetAnimal(year.AnimalID);

        m_beneficial = NineKiList();
        m_problems = NineKiList();
        auto problem = [&](const QString& name, const QString& text) {
            m_problems->append({name, text});
        };
        auto benefit = [&](const QString& name, const QString& text) {
            m_beneficial->append({name, text});
        };

        cDirection directions;
        cXMLHandler& xml = Handler(directions.oXMLDirections);
        if (!xml.MoveFirst()) {
            QString what = QStringLiteral("Could not calculate Nine Ki Chart.");
            if (!chart)
                what = renovating
                           ? QStringLiteral("Could not calculate areas to renovate/redecorate.")
                           : QStringLiteral("Could not calculate directions to Move.");
            platform::MsgBox(QStringLiteral("Error Reading Directions.  ") + what,
                             platform::vbExclamation, title(chart, renovating));
            return;
        }

        const cProfile& p = person();
        const qint32 K = p.KUANUMBER;
        const qint32 ownDirection = Ref(p.oDirection).DIRECTIONID;
        const QString ownElement = Ref(p.oElement).ELEMENTNAME;
        const OppositeHalves* halves = oppositeHalvesOf(animal.AnimalName);
        std::optional<cColor> colors;
        if (chart)
            colors.emplace();
        qint32 fill = 0; // a missing colour row keeps the colour of the row before

        do {
            const QString idText = xml.GetAttribute(QStringLiteral("DIRECTIONID"));
            const qint32 id = CLng(idText);
            if (id == 5)
                continue;
            checkedIndex(id);
            qint32 n = 1;
            while (NineKiChart[n] != id)
                ++n; // every sector 1 to 9 holds exactly one number
            const QString name = xml.GetAttribute(QStringLiteral("DIRECTIONNAME"));
            const qint32 opposite = OppositeNumber(id);
            QString element;
            QString message;
            auto incompatible = [&] { return !IsCompatible(ownDirection, n, element, message); };
            auto incompatibleText = [&](const char* start) {
                return QString::fromLatin1(start) + QString::number(n) +
                       QStringLiteral(", that is associated with the element ") + element +
                       QStringLiteral(" which is incompatible with your ") + ownElement +
                       QStringLiteral(" element. (") + message + QStringLiteral(")");
            };

            if (chart) {
                if (colors->GetColor(CLng(xml.GetAttribute(QStringLiteral("COLORID")))))
                    fill = colors->LIGHTCOLORVALUE;
                DrawDirection(vp, X, Y, R, name, fill);
                if (n == 5)
                    problem(name,
                            QStringLiteral("is the sector of the most powerful Nine Ki Number 5."));
                if (opposite == NineKiChart[5])
                    problem(name,
                            QStringLiteral(
                                "is the sector opposite the most powerful Nine Ki Number 5."));
                if (n == K)
                    problem(name,
                            QStringLiteral("is the sector of your Nine Ki Number.  The character "
                                           "of this direction will determine the prevailing "
                                           "influences on you for the year."));
                if (opposite == ChartSector(K))
                    problem(name, QStringLiteral(
                                      "is opposite your Nine Ki Number's position for the year."));
                if (incompatible())
                    problem(name, incompatibleText("is the sector of the Nine Ki Number "));
                if (OppositeHome[n])
                    problem(name, QStringLiteral("is the sector of the Nine Ki Number ") +
                                      QString::number(n) +
                                      QStringLiteral(", that is opposite its normal position in "
                                                     "the chart."));
                const QString animalText =
                    QStringLiteral("the year's Animal sign ") + animal.AnimalName + u'.';
                bool corner = false;
                const bool cornerAnimal = cornerHoldsAnimal(name, animal.AnimalName, corner);
                if (cornerAnimal || (!corner && id == animal.DIRECTIONID)) {
                    const QString where = cornerAnimal ? animal.AnimalDirectionName : name;
                    problem(where,
                            QStringLiteral("is the sector of the position of ") + animalText);
                    DrawDirection(vp, X, Y, R, where, fill);
                }
                if (opposite == animal.DIRECTIONID) {
                    problem(name, QStringLiteral("is opposite the sector of the position of ") +
                                      animalText);
                    DrawDirection(vp, X, Y, R, halves ? QString::fromLatin1(halves->facing) : name,
                                  fill);
                }
                DrawNumber(vp, X, Y, R, name, n);
                continue;
            }

            auto asProblem = [&](const QString& sector, const QString& text) {
                problem(sector, text);
                if (draw)
                    DrawDirection(vp, X, Y, problemRadius, sector, nineki::kProblemColor);
            };
            auto asBenefit = [&](const QString& sector, const QString& text) {
                benefit(sector, text);
                if (draw)
                    DrawDirection(vp, X, Y, R, sector, nineki::kBenefitColor);
            };
            auto number = [&](qint32 value) {
                if (draw)
                    DrawNumber(vp, X, Y, R, name, value);
            };
            if (n == 5) {
                asProblem(name, moveText(1, renovating, animal.AnimalName));
                number(5);
            } else if (opposite == NineKiChart[5]) {
                asProblem(name, moveText(2, renovating, animal.AnimalName));
            } else if (n == K) {
                asProblem(name, moveText(3, renovating, animal.AnimalName));
                number(K);
            } else if (opposite == ChartSector(K)) {
                asProblem(name, moveText(4, renovating, animal.AnimalName));
            } else if (!renovating && incompatible()) {
                asProblem(name, incompatibleText("is towards the Nine Ki Number "));
                number(n);
            } else if (!renovating && OppositeHome[n]) {
                asProblem(name, QStringLiteral("is towards the Nine Ki Number ") +
                                    QString::number(n) +
                                    QStringLiteral(", that is opposite its normal position in the "
                                                   "chart.  This can cause unsettlement and "
                                                   "confusion in this direction."));
                number(n);
            } else if (opposite != animal.DIRECTIONID) {
                asBenefit(name, idText);
            } else if (halves) {
                asProblem(QString::fromLatin1(halves->facing),
                          moveText(8, renovating, animal.AnimalName));
                asBenefit(QString::fromLatin1(halves->other), QString());
            } else {
                asProblem(name, moveText(8, renovating, animal.AnimalName));
            }
        } while (xml.MoveNext());

        if (!draw)
            return;
        for (const char* sector : nineki::kLetterOrder)
            DrawLetters(vp, X, Y, R, QString::fromLatin1(sector));
        if (chart) {
            qint32 centre = 1;
            while (centre < 9 && NineKiChart[centre] != 5)
                ++centre;
            if (colors->GetColor(centre))
                fill = colors->LIGHTCOLORVALUE;
            vp.setBrushColor(fill);
            vp.DrawCircle(X, Y, centreRadius);
            DrawNumber(vp, X, Y, R, QStringLiteral("Center"), centre);
        } else {
            const QString own = QString::number(animal.DIRECTIONID);
            bool beneficial = false;
            for (const NineKiEntry& e : *m_beneficial)
                beneficial = beneficial || e.text == own;
            if (beneficial)
                DrawDirection(vp, X, Y, R, animal.AnimalDirectionName, nineki::kBenefitColor);
            else
                DrawDirection(vp, X, Y, problemRadius, animal.AnimalDirectionName,
                              nineki::kProblemColor);
        }
        DrawAnimal(vp, X, Y, R, animal.AnimalName);
    });
}
