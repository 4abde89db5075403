#pragma once
// The one reader of a Rooms.xml row. It turns a row into typed values once, each attribute by
// itself, so that the room record, the floor plan, the compass dialogs and the room analysis
// share one reading and one set of error rules:
//
// - ids, floor, room type, flooring and sector (RELATIVEDIRECTION) are whole numbers: the text
//   read as a number in the user's number format and rounded to the nearest whole number,
//   halves to even (CLng);
// - TOP, LEFT, LENGTH and WIDTH are fractions in the user's number format (StoredFraction: either
//   decimal mark, no value beyond the 32-bit whole-number range);
// - the three flags are Boolean texts ("True", "False", or a number; platform::toBool);
// - DESCRIPTION is the text as stored; a missing one is the empty text.
//
// A value that is missing or cannot be read is not an exception here: it is kept as the error
// number reading it raised (13 type mismatch, 6 overflow), and each user decides what that means
// for it (the room record refuses the row, the floor plan keeps the box's last value, the
// compass stops at that row). The id is also kept as the text the row holds: rows are found by
// that text, so "07" and "7" stay two ids.
//
// Reading never throws and never changes the row.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace pugi
{
class xml_node;
}

// Throws platform::VbError with that number (kept out of line so that this header needs no
// error header).
[[noreturn]] void ThrowStoredValueError(int error);

// One value of a row: read, or the error number that reading it raised.
template <class T> struct StoredValue {
    std::optional<T> value;
    int error = 13; // platform::ErrTypeMismatch until a value is read

    bool ok() const { return value.has_value(); }
    // The value; throws platform::VbError(error) when it could not be read.
    const T& get() const;
    T valueOr(T fallback) const { return value.value_or(fallback); }
};

struct StoredRoom {
    QString id; // ROOMID as the row holds it
    StoredValue<qint32> roomId;
    StoredValue<qint32> locationId;
    StoredValue<qint32> floorId;
    StoredValue<qint32> roomTypeId;
    StoredValue<qint32> floorTypeId;
    QString description;
    StoredValue<double> top;
    StoredValue<double> left;
    StoredValue<double> length; // extent from top to bottom of the plan
    StoredValue<double> width;  // extent from left to right
    StoredValue<qint32> sector; // RELATIVEDIRECTION, a direction number
    StoredValue<bool> hasEntrance;
    StoredValue<bool> hasExposedBeams;
    StoredValue<bool> hasLowCeiling;

    // The attribute names of the values that could not be read, in the order the room record
    // reads them (ROOMID, LOCATIONID, FLOORID, ROOMTYPEID, FLOORTYPEID, TOP, LEFT, LENGTH, WIDTH,
    // RELATIVEDIRECTION, HASENTRANCE, HASEXPOSEDBEAMS, HASLOWCEILING). Empty for a whole row.
    QList<QString> unreadable() const;
    // Throws platform::VbError for the first value in that order that could not be read.
    void requireWhole() const;
};

// Reads a row. `row` may be empty (no row): every value is then missing.
StoredRoom ReadStoredRoom(const pugi::xml_node& row);

template <class T> const T& StoredValue<T>::get() const
{
    if (!value)
        ThrowStoredValueError(error);
    return *value;
}
