#pragma once
// The desktop's open operation: hands an address (a web page or a local file URL) to the program
// the desktop associates with it.

#include <QString>
#include <functional>

namespace platform
{

// Opens the address with its associated program. False when no program could be started for it
// (none is associated, or the desktop refused); the caller tells the user.
bool OpenAddress(const QString& address);

// Tests replace the desktop: the opener gets each address instead. An empty opener restores the
// desktop.
void setAddressOpenerForTesting(std::function<bool(const QString&)> opener);

} // namespace platform
