#pragma once
// The state every window and class may reach. Set by the start procedure and the main window;
// the two current objects live for the whole run and are never replaced while they exist.

#include <QString>
#include <QtGlobal>

class cProfile;
class cLocation;

extern double PI;                // 314159265359 / 10^11, set at start
extern QString DecimalSeparator; // the user's decimal mark, set at start
extern cProfile* CurrentProfile;
extern cLocation* CurrentLocation;
extern qint32 CurrentFloorID; // FLOORID of the floor on show, 0 until one is picked
