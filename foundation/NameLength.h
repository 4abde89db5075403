#pragma once
// The longest name a record holds: the record files' schemas declare the names of profiles,
// homes, floors and rooms as strings of at most 255 characters. The fields where a name is typed
// take no more.

inline constexpr int NameMaxLength = 255;
