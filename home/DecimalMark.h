#pragma once
// Stored fractions follow the user's decimal mark: right after a file is loaded, every non-empty
// value of the named attributes gets DecimalSeparator as its mark ("," becomes "." under any mark
// but ","; "." becomes "," under ","), so the readers parse it in the user's number format.

#include <QStringList>

class cXMLHandler;

// Rewrites the attributes of every row in memory and saves the whole file once when any value
// changed. Returns whether a value changed. A failed save has shown the store's error box; the
// rewritten values stay in memory, where they read correctly.
bool ApplyDecimalMark(cXMLHandler& store, const QStringList& attributes);

// The rule over the fractions of Rooms.xml (TOP, LEFT, LENGTH, WIDTH) and of Locations.xml
// (NORTHOFFSET, LABLEX, LABLEY), as every loader of those files applies it.
void ApplyRoomsDecimalMark(cXMLHandler& rooms);
void ApplyLocationsDecimalMark(cXMLHandler& locations);
