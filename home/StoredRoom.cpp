/*
 * Turns the attributes of one stored room row into typed values, each holding either a value or
 * the number of the error that reading it raised, so one bad attribute does not lose the others.
 * ReadStoredRoom walks the row and hands each text to whole, fraction or flag, which convert it
 * inside take, where the error is caught. Errors therefore surface later: unreadable names the
 * affected attributes, and requireWhole goes through the values by calling get. Both use eachValue
 * and so share its order.
 */
#include "StoredRoom.h"

#include "StoredNumbers.h"
#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "platform/Numbers.h"
#include "platform/VbError.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

// Builds the exception anew from its number, which is all that take keeps of the one it caught. It
// does not return.
void ThrowStoredValueError(int error)
{
    throw platform::VbError(error);
}

namespace
{

// The decimal mark as one character, or 0 when it is not a single ASCII character.
char markChar()
{
    // The text is compared byte by byte as UTF-8, where a character beyond ASCII takes several
    // bytes and could not match a single char. With 0 the full stop is still accepted as a mark.
    return DecimalSeparator.size() == 1 && DecimalSeparator.at(0).unicode() < 128
               ? char(DecimalSeparator.at(0).unicode())
               : char(0);
}

// Plain decimals ("-12", "40.5", "40,5" with the mark ",") are how rows are stored almost always:
// they are read here without the general conversion, to the same value. Anything else (blanks,
// exponents, group marks, empty text) gives nullopt and goes the general way, which also raises
// the errors.
std::optional<double> plainDecimal(const char* s, char mark)
{
    char buffer[32];
    size_t n = 0;
    const char* p = s;
    if (*p == '-')
        buffer[n++] = *p++;
    int digits = 0;
    bool point = false;
    for (; *p; ++p) {
        // Stops at 31 stored characters, inside the 32-byte buffer; longer text goes the general
        // way.
        if (n + 1 >= sizeof buffer)
            return std::nullopt;
        if (*p >= '0' && *p <= '9') {
            buffer[n++] = *p;
            ++digits;
        } else if (!point && (*p == '.' || (mark && *p == mark)) && digits > 0) {
            // Either mark is stored as a full stop, the one from_chars understands: with the mark
            // ",", "40,5" becomes "40.5". A second mark ends the quick path, so "1.234,5" goes to
            // the general conversion.
            point = true;
            buffer[n++] = '.';
        } else {
            return std::nullopt;
        }
    }
    // The digit test must come first: for empty text n is 0, and buffer[n - 1] would lie outside
    // the buffer. It also turns away a lone "-". Leading zeros count towards the 15 digits.
    if (digits == 0 || buffer[n - 1] == '.' || digits > 15)
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(buffer, buffer + n, v);
    if (r.ec != std::errc() || r.ptr != buffer + n)
        return std::nullopt;
    return v;
}

// Runs the conversion and leaves either a value with error 0 or no value with the error's number.
// Exceptions other than VbError pass through to the caller.
template <class T, class Read> void take(StoredValue<T>& out, Read read)
{
    try {
        out.value = read();
        out.error = 0;
    } catch (const platform::VbError& e) {
        out.value.reset();
        out.error = e.number();
    }
}

// A fraction in a whole-number attribute is rounded, not refused: the quick path reads it as a
// double first and then rounds.
void whole(StoredValue<qint32>& out, const char* text, char mark)
{
    take(out, [&] {
        if (const std::optional<double> v = plainDecimal(text, mark))
            return platform::roundToLong(*v);
        return CLng(QString::fromUtf8(text));
    });
}

// The quick path bypasses StoredFraction and so must apply the same limit itself. "3000000000" is
// a plain decimal but exceeds 2147483647, so ErrOverflow is recorded; 2147483647 itself still
// passes.
void fraction(StoredValue<double>& out, const char* text, char mark)
{
    take(out, [&] {
        if (const std::optional<double> v = plainDecimal(text, mark)) {
            // The range rule of StoredFraction.
            if (std::fabs(*v) > double(std::numeric_limits<qint32>::max()))
                throw platform::VbError(platform::ErrOverflow);
            return *v;
        }
        return StoredFraction(QString::fromUtf8(text));
    });
}

// The two exact spellings are settled without building a QString. The comparison is
// case-sensitive, so "true" goes on to toBool.
void flag(StoredValue<bool>& out, const char* text)
{
    take(out, [&] {
        if (std::strcmp(text, "True") == 0)
            return true;
        if (std::strcmp(text, "False") == 0)
            return false;
        return platform::toBool(QString::fromUtf8(text));
    });
}

} // namespace

// Attributes with other names are ignored, and a missing one leaves its field as StoredRoom's
// defaults made it.
StoredRoom ReadStoredRoom(const pugi::xml_node& row)
{
    StoredRoom room;
    const char mark = markChar();
    // One walk over the row's attributes; the first of a name counts, as a lookup by name finds.
    unsigned seen = 0;
    // Each attribute has its own bit, set when its name first matches. The name is compared before
    // first is called, so other names do not use up the bit. A repeated attribute fails the test,
    // falls through the remaining branches and changes nothing. A new attribute needs an unused
    // bit.
    const auto first = [&](unsigned bit) {
        if (seen & bit)
            return false;
        seen |= bit;
        return true;
    };
    for (const pugi::xml_attribute a : row.attributes()) {
        const char* name = a.name();
        const char* text = a.value();
        if (std::strcmp(name, "ROOMID") == 0 && first(1u << 0)) {
            // The text is kept beside the number, so the id is still available as stored when
            // roomId could not be read.
            room.id = QString::fromUtf8(text);
            whole(room.roomId, text, mark);
        } else if (std::strcmp(name, "LOCATIONID") == 0 && first(1u << 1)) {
            whole(room.locationId, text, mark);
        } else if (std::strcmp(name, "FLOORID") == 0 && first(1u << 2)) {
            whole(room.floorId, text, mark);
        } else if (std::strcmp(name, "ROOMTYPEID") == 0 && first(1u << 3)) {
            whole(room.roomTypeId, text, mark);
        } else if (std::strcmp(name, "FLOORTYPEID") == 0 && first(1u << 4)) {
            whole(room.floorTypeId, text, mark);
        } else if (std::strcmp(name, "DESCRIPTION") == 0 && first(1u << 5)) {
            room.description = QString::fromUtf8(text);
        } else if (std::strcmp(name, "TOP") == 0 && first(1u << 6)) {
            fraction(room.top, text, mark);
        } else if (std::strcmp(name, "LEFT") == 0 && first(1u << 7)) {
            fraction(room.left, text, mark);
        } else if (std::strcmp(name, "LENGTH") == 0 && first(1u << 8)) {
            fraction(room.length, text, mark);
        } else if (std::strcmp(name, "WIDTH") == 0 && first(1u << 9)) {
            fraction(room.width, text, mark);
        } else if (std::strcmp(name, "RELATIVEDIRECTION") == 0 && first(1u << 10)) {
            whole(room.sector, text, mark);
        } else if (std::strcmp(name, "HASENTRANCE") == 0 && first(1u << 11)) {
            flag(room.hasEntrance, text);
        } else if (std::strcmp(name, "HASEXPOSEDBEAMS") == 0 && first(1u << 12)) {
            flag(room.hasExposedBeams, text);
        } else if (std::strcmp(name, "HASLOWCEILING") == 0 && first(1u << 13)) {
            flag(room.hasLowCeiling, text);
        }
    }
    return room;
}

namespace
{

// Each value with its attribute name, in the order the room record reads them.
template <class Visit> void eachValue(const StoredRoom& r, Visit visit)
{
    // The order decides which value requireWhole meets first. A new converted field must be added
    // here as well as in ReadStoredRoom, or both checks will miss it. The id text and the
    // description are left out because they are taken as they are and carry no error.
    visit("ROOMID", r.roomId);
    visit("LOCATIONID", r.locationId);
    visit("FLOORID", r.floorId);
    visit("ROOMTYPEID", r.roomTypeId);
    visit("FLOORTYPEID", r.floorTypeId);
    visit("TOP", r.top);
    visit("LEFT", r.left);
    visit("LENGTH", r.length);
    visit("WIDTH", r.width);
    visit("RELATIVEDIRECTION", r.sector);
    visit("HASENTRANCE", r.hasEntrance);
    visit("HASEXPOSEDBEAMS", r.hasExposedBeams);
    visit("HASLOWCEILING", r.hasLowCeiling);
}

} // namespace

// Collects all the failing names without throwing, in the order of eachValue; an empty list means
// that each value is ok.
QList<QString> StoredRoom::unreadable() const
{
    QList<QString> out;
    eachValue(*this, [&](const char* name, const auto& value) {
        if (!value.ok())
            out << QString::fromLatin1(name);
    });
    return out;
}

// The results of get are dropped; the calls are made for the exception, and the first one thrown
// ends the walk.
void StoredRoom::requireWhole() const
{
    eachValue(*this, [](const char*, const auto& value) { value.get(); });
}
