/*
 * Keeps one shared callback, empty until set, handed out by reference.
 */
#include "HomeHooks.h"

namespace home
{

std::function<void()>& CreateLocationHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace home
