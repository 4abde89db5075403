/*
 * Answers questions about birth years, directions and elements from rows fetched out of XML
 * reference files. DateOfValue and AdjustedYear leave errors to their caller, while the other
 * public helpers run inside Guarded with a label and a fallback value. Lookup objects come from
 * SharedLookup by reference and are filled by each fetch, so a row's fields must be read or copied
 * before the same object fetches again.
 */
#include "FengShui.h"

#include "SharedLookup.h"
#include "cColor.h"
#include "cDirection.h"
#include "cElement.h"
#include "cKUAYear.h"
#include "foundation/Global.h"
#include "platform/Dates.h"
#include "platform/VbError.h"

#include <QDate>
#include <QDateTime>
#include <optional>

namespace
{

qint32 shadeOf(const cColor& color, qint32 Shade)
{
    switch (Shade) {
    case 1:
        return color.BRIGHTCOLORVALUE;
    case 2:
        return color.COLORVALUE;
    case 3:
        return color.LIGHTCOLORVALUE;
    default:
        return 0;
    }
}

// What IsCompatible compares of an element.
struct ElementRelations {
    qint32 id = 0;
    QString name;
    qint32 destroys = 0;
    qint32 destroyedBy = 0;
};

} // namespace

std::optional<QDate> DateOfValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid() ? std::optional<QDate>(value.toDate()) : std::nullopt;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? std::optional<QDate>(value.toDateTime().date())
                                            : std::nullopt;
    default:
        // A number also converts to text, so it goes on to parseDate; an empty QVariant does not
        // convert and ends here.
        if (!value.canConvert<QString>())
            return std::nullopt;
        return platform::parseDate(value.toString());
    }
}

qint32 AdjustedYear(const QDate& date, cKUAYear& table)
{
    const qint32 y = date.year();
    // The start is built as a date, never parsed from English text, so every locale reads it the
    // same.
    QDate start(y, 2, 4);
    // Without a row the year starts on 4 February, so 3 February 1990 gives 1989 and 4 February
    // 1990 gives 1990.
    if (table.GetKUAYear(y)) {
        // A row with an unusable start is an error, unlike a missing row, which keeps the default
        // start.
        if (!table.StartDay.isValid())
            throw platform::VbError(platform::ErrTypeMismatch);
        start = table.StartDay;
    }
    return platform::daysBetween(start, date) >= 0 ? y : y - 1;
}

qint32 CalculateAdjustedYear(const QVariant& BirthDate)
{
    return Guarded(QStringLiteral("Global.Calculate Adjusted Year"), qint32(0), [&] {
        const std::optional<QDate> date = DateOfValue(BirthDate);
        if (!date)
            return qint32(0);
        return AdjustedYear(*date, SharedLookup<cKUAYear>({QStringLiteral("KUAYears.xml")}));
    });
}

bool IsCompatible(qint32 DirectionA, qint32 DirectionB, QString& ElementName, QString& Message)
{
    return Guarded(QStringLiteral("Global.Is Compatible"), false, [&] {
        // The shared look-ups see a changed file; the element of each direction is copied out
        // before the next fetch reuses the object. A direction without a row keeps the element
        // of the direction before (none for the first), and an element without a row is empty.
        cDirection& direction = SharedLookup<cDirection>({QStringLiteral("Directions.xml")});
        cElement& element =
            SharedLookup<cElement>({QStringLiteral("Elements.xml"), QStringLiteral("Colors.xml")});
        // Lives outside the lambda so that its value carries over from the call for DirectionA to
        // the one for DirectionB; the two calls must stay in this order.
        qint32 elementId = 0;
        auto elementOf = [&](qint32 directionId) {
            if (direction.GetDirection(directionId))
                elementId = direction.ElementID;
            ElementRelations out;
            element.GetElement(elementId);
            // The row's own number is compared instead of the return value, so that fields left
            // from another element are not taken for this one.
            if (element.ElementID != elementId)
                return out;
            out = {element.ElementID, element.ELEMENTNAME, element.DESTROYSELEMENTID,
                   element.DESTROYEDBYELEMENTID};
            return out;
        };
        const ElementRelations a = elementOf(DirectionA);
        const ElementRelations b = elementOf(DirectionB);

        // The first match decides the wording. With A Fire and B Water, B's row destroys A and the
        // text is "Water Destroys Fire"; with the two swapped, the second test gives "Fire is
        // Destroyed By Water". The last two tests matter where only A's row records the relation.
        if (a.id == b.destroys) {
            ElementName = b.name;
            Message = b.name + QStringLiteral(" Destroys ") + a.name;
            return false;
        }
        if (a.id == b.destroyedBy) {
            ElementName = b.name;
            Message = b.name + QStringLiteral(" is Destroyed By ") + a.name;
            return false;
        }
        if (b.id == a.destroys) {
            ElementName = b.name;
            Message = a.name + QStringLiteral(" Destroys ") + b.name;
            return false;
        }
        if (b.id == a.destroyedBy) {
            ElementName = b.name;
            Message = a.name + QStringLiteral(" is Destroyed By ") + b.name;
            return false;
        }
        return true;
    });
}

qint32 GetDirectionColor(qint32 ColorID, qint32 Shade)
{
    return Guarded(QStringLiteral("Global.Get Direction Color"), qint32(0), [&] {
        cColor& color = SharedLookup<cColor>({QStringLiteral("Colors.xml")});
        // The fields belong to ColorID only after a successful fetch, so a failed one must not
        // reach shadeOf.
        if (!color.GetColor(ColorID))
            return qint32(0);
        return shadeOf(color, Shade);
    });
}

qint32 GetDirectionElementColor(qint32 DirectionID, qint32 Shade)
{
    return Guarded(QStringLiteral("Global.Get Direction Element Color"), qint32(0), [&] {
        cDirection& direction = SharedLookup<cDirection>({QStringLiteral("Directions.xml")});
        if (!direction.GetDirection(DirectionID))
            return qint32(0);
        cElement& element =
            SharedLookup<cElement>({QStringLiteral("Elements.xml"), QStringLiteral("Colors.xml")});
        // A successful GetElement has just fetched the element's colour row into its oColor.
        if (!element.GetElement(direction.ElementID) || !element.oColor)
            return qint32(0);
        // shadeOf takes a reference, so the null test on oColor has to come before this.
        return shadeOf(*element.oColor, Shade);
    });
}
