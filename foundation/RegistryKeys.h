#pragma once
// Where the program keeps its per-user settings.

#include <QString>
#include <QtGlobal>

// The root of the per-user tree.
constexpr qint32 HKEY_CURRENT_USER = static_cast<qint32>(0x80000001u);

// "SOFTWARE\Zelvo! Software\Rozuv! Edid Orez": the base key of every setting.
QString AppRegistryBase();
// The base key + "\StartUp": "LastLocation" and "LastProfile".
QString StartUpKey();
// The start-up values under StartUpKey(): the id of the profile and of the home last chosen.
QString LastProfileValue();
QString LastLocationValue();
