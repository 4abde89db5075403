/*
 * Keeps one hook for the whole program, built empty on first call.
 */
#include "ProfileHooks.h"

std::function<void()>& CreateProfileHook()
{
    static std::function<void()> hook;
    return hook;
}
