/*
 * Divides 1440 by each axis's logical DPI: 96 gives 15, 144 gives 10.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform
{

TwipScale twipsPerPixel(const QScreen* screen)
{
    TwipScale scale;
    // Without a QGuiApplication there is no primary screen to ask, so the 15 defaults stand.
    if (!screen && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return scale;
    if (screen->logicalDotsPerInchX() > 0)
        scale.x = kTwipsPerInch / screen->logicalDotsPerInchX();
    if (screen->logicalDotsPerInchY() > 0)
        scale.y = kTwipsPerInch / screen->logicalDotsPerInchY();
    return scale;
}

} // namespace platform
