/*
 * Defines the program-wide state; both object pointers are null until assigned.
 */
#include "ModuleState.h"

double PI = 0.0;
QString DecimalSeparator = QStringLiteral(".");
cProfile* CurrentProfile = nullptr;
cLocation* CurrentLocation = nullptr;
qint32 CurrentFloorID = 0;
