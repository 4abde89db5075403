#include "FormSettings.h"

#include "foundation/Global.h"
#include "foundation/RegistryKeys.h"
#include "foundation/clsRegistry.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace
{

QString formKey(const QWidget& frm)
{
    return AppRegistryBase() + QLatin1Char('\\') + frm.objectName();
}

QScreen* screenOf(const QWidget& frm)
{
    if (QScreen* s = frm.screen())
        return s;
    return QGuiApplication::primaryScreen();
}

platform::TwipScale scaleOf(const QWidget& frm)
{
    return platform::twipsPerPixel(screenOf(frm));
}

QString twipsText(int pixels, double twipsPerPixel)
{
    return QString::number(platform::roundToLong(pixels * twipsPerPixel));
}

// The stored text as pixels; throws Type mismatch for a text that is not a number.
int pixelsOf(const QString& text, double twipsPerPixel)
{
    return platform::roundToLong(CDbl(text) / twipsPerPixel);
}

// Position of the frame and size of the client area the window has, or returns to when it is
// maximized or minimized.
QRect placementOf(const QWidget& frm)
{
    const QPoint frameOffset = frm.geometry().topLeft() - frm.pos();
    QRect normal = frm.normalGeometry();
    if (!normal.isValid() ||
        !(frm.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        normal = frm.geometry();
    return QRect(normal.topLeft() - frameOffset, normal.size());
}

} // namespace

void GetFormSettings(QWidget& frm)
{
    GuardedVoid(QStringLiteral("Global.GetFormSettings"), [&] {
        clsRegistry reg;
        const QString key = formKey(frm);
        const QString state = reg.GetSetting(HKEY_CURRENT_USER, key, QStringLiteral("WindowState"),
                                             QStringLiteral("NORMAL"));
        if (state == QLatin1String("NORMAL")) {
            frm.setWindowState(frm.windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            const platform::TwipScale s = scaleOf(frm);
            auto read = [&](const char* name, int current, double tpp) {
                return pixelsOf(reg.GetSetting(HKEY_CURRENT_USER, key, QString::fromLatin1(name),
                                               twipsText(current, tpp)),
                                tpp);
            };
            frm.move(frm.x(), read("Top", frm.y(), s.y));
            frm.move(read("Left", frm.x(), s.x), frm.y());
            frm.resize(frm.width(), read("Height", frm.height(), s.y));
            frm.resize(read("Width", frm.width(), s.x), frm.height());
        } else if (state == QLatin1String("MAXIMIZED")) {
            frm.setWindowState((frm.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        } else {
            frm.setWindowState(frm.windowState() | Qt::WindowMinimized);
        }
    });
}

void SaveFormSettings(QWidget& frm)
{
    GuardedVoid(QStringLiteral("Global.SaveFormSettings"), [&] {
        clsRegistry reg;
        const QString key = formKey(frm);
        const Qt::WindowStates ws = frm.windowState();
        QString state = QStringLiteral("MINIMIZED");
        if (!(ws & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            state = QStringLiteral("NORMAL");
        else if ((ws & Qt::WindowMaximized) && !(ws & Qt::WindowMinimized))
            state = QStringLiteral("MAXIMIZED");
        reg.SaveSetting(HKEY_CURRENT_USER, key, QStringLiteral("WindowState"), state);
        const platform::TwipScale s = scaleOf(frm);
        const QRect r = placementOf(frm);
        reg.SaveSetting(HKEY_CURRENT_USER, key, QStringLiteral("Top"), twipsText(r.top(), s.y));
        reg.SaveSetting(HKEY_CURRENT_USER, key, QStringLiteral("Left"), twipsText(r.left(), s.x));
        reg.SaveSetting(HKEY_CURRENT_USER, key, QStringLiteral("Height"),
                        twipsText(r.height(), s.y));
        reg.SaveSetting(HKEY_CURRENT_USER, key, QStringLiteral("Width"), twipsText(r.width(), s.x));
    });
}
