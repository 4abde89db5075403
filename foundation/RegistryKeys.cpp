/*
 * Builds the settings' registry names from one base key, so changing that base also moves
 * StartUpKey() away from values already stored.
 */
#include "RegistryKeys.h"

QString AppRegistryBase()
{
    return QStringLiteral("SOFTWARE\\Zelvo! Software\\") + QStringLiteral("Rozuv! Edid Orez");
}

QString StartUpKey()
{
    return AppRegistryBase() + QStringLiteral("\\StartUp");
}

QString LastProfileValue()
{
    return QStringLiteral("LastProfile");
}

QString LastLocationValue()
{
    return QStringLiteral("LastLocation");
}
