#pragma once
// What starting a new profile does: show the main window and clear its profile pane for a new
// entry. The main window installs this; until then starting a new profile does nothing.

#include <functional>

// The hook in force (an empty function does nothing). Assign to replace it.
std::function<void()>& CreateProfileHook();
