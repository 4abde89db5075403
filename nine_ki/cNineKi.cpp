/*
 * Connects the current profile and a report surface to the calculation in the nineki namespace.
 * CalcNineKiChart and CalcMoveCompass turn the caller's value into a date, run Calculate and then
 * Draw, the latter on request for a move compass. Calculate copies the resulting year into this
 * object, and Draw paints from that copy. An invalid date stops the path before anything stored is
 * changed.
 */
#include "cNineKi.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "platform/MessageBoxes.h"
#include "platform/VbError.h"
#include "profile/FengShui.h"
#include "profile/RowReader.h"
#include "profile/cProfile.h"

namespace
{

// What the judgement reads of the current person; none without one.
std::optional<nineki::Person> currentPerson()
{
    // Without a profile the calculation still starts, and the walk over the sectors raises the
    // error.
    if (!CurrentProfile)
        return std::nullopt;
    const cProfile& p = *CurrentProfile;
    return nineki::Person{p.KUANUMBER, Ref(p.oDirection).DIRECTIONID, Ref(p.oElement).ELEMENTNAME};
}

} // namespace

std::array<qint32, 10> cNineKi::ChartOfYear(qint32 year)
{
    return nineki::ChartOfYear(year);
}

qint32 cNineKi::ChartSector(qint32 n) const
{
    return NineKiChart[nineki::CheckedNumber(n)];
}

bool cNineKi::IsOppositeHome(qint32 n) const
{
    return OppositeHome[nineki::CheckedNumber(n)];
}

bool cNineKi::dateOf(const QVariant& vDate, nineki::Judgement judgement, QDate& date) const
{
    const std::optional<QDate> d = DateOfValue(vDate);
    if (!d) {
        platform::MsgBox(
            QStringLiteral(
                "The date you entered is not a valid date.  Please re-enter this value."),
            platform::vbExclamation, nineki::TitleOf(judgement));
        // date is left untouched here, so callers have to test the result before using it.
        return false;
    }
    date = *d;
    return true;
}

void cNineKi::CalcNineKiChart(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius,
                              const QVariant& vDate)
{
    QDate date;
    if (!dateOf(vDate, nineki::Judgement::Chart, date))
        return;
    Calculate(date, nineki::Judgement::Chart);
    Draw(vp, X, Y, lRadius);
}

void cNineKi::CalcMoveCompass(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius,
                              const QVariant& vDate, bool bDrawChart, bool bRenovating)
{
    const nineki::Judgement judgement =
        bRenovating ? nineki::Judgement::Renovating : nineki::Judgement::Moving;
    QDate date;
    if (!dateOf(vDate, judgement, date))
        return;
    Calculate(date, judgement);
    // The steps are worked out either way, so Draw can still follow later.
    if (bDrawChart)
        Draw(vp, X, Y, lRadius);
}

void cNineKi::Calculate(const QDate& date, nineki::Judgement judgement)
{
    // Stays empty if reading fails; WorkOutYear is called even so and fills the parts that need no
    // person.
    std::optional<nineki::Person> person;
    {
        // Reading the person can fail like any step of the calculation.
        GuardedVoid(nineki::LabelOf(judgement), [&] { person = currentPerson(); });
    }
    m_year = nineki::WorkOutYear(date, judgement, person);
    lAdjYear = m_year.adjustedYear;
    NineKiChart = m_year.sectorOf;
    OppositeHome = m_year.oppositeHome;
    // A calculation that failed before its walk keeps the lists of the one before.
    if (m_year.beneficial)
        m_beneficial = m_year.beneficial;
    if (m_year.problems)
        m_problems = m_year.problems;
    // The public lists are overwritten from the private copies, so a caller's edits to them do not
    // survive the next calculation.
    BeneficialDirections = m_beneficial;
    ProblemDirections = m_problems;
}

void cNineKi::Draw(VSPrinter& vp, qint32 X, qint32 Y, qint32 lRadius) const
{
    nineki::DrawYear(vp, X, Y, lRadius, m_year);
}
