#pragma once
// Hand-overs from the home record to the windows built on top of it. The main window installs
// them at start; until then they do nothing.

#include <functional>

namespace home
{

// Opens the main window's entry of a new home (name and number of floors, with Cancel). The
// window comes back through cLocation::InsertLocation when the user saves.
std::function<void()>& CreateLocationHook();

} // namespace home
