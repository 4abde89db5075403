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

// Room kept for the window frame while it is not yet known (before the first show).
constexpr QSize kNominalFrame(16, 40);
// How much of a window must lie on a screen for the user to reach it.
constexpr QSize kReachable(100, 40);

QSize knownFrame(const QWidget& frm)
{
    const QSize extra = frm.frameGeometry().size() - frm.geometry().size();
    return extra.isValid() ? extra : QSize(0, 0);
}

QRect frameRect(const QWidget& frm)
{
    return QRect(frm.pos(), frm.size() + knownFrame(frm));
}

bool reachable(const QRect& frame)
{
    const QSize need(qMin(frame.width(), kReachable.width()),
                     qMin(frame.height(), kReachable.height()));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect on = frame & screen->availableGeometry();
        if (on.width() >= need.width() && on.height() >= need.height())
            return true;
    }
    return false;
}

// Shrinks the window, its frame included, to what fits in `area`.
void shrinkTo(QWidget& frm, const QRect& area, QSize extra)
{
    if (frm.width() + extra.width() > area.width() || frm.height() + extra.height() > area.height())
        frm.resize(frm.size().boundedTo(area.size() - extra).expandedTo(frm.minimumSize()));
}

// The screen a window opens on when it has no position of its own: a dialog over its parent.
QScreen* openingScreen(const QWidget& frm)
{
    if (const QWidget* parent = frm.parentWidget())
        return screenOf(*parent->window());
    return screenOf(frm);
}

// A window without a stored position is placed by Qt when it shows (a dialog centred over its
// parent, kept on the screen); it only has to fit that screen.
void shrinkToOpeningScreen(QWidget& frm)
{
    const QScreen* screen = openingScreen(frm);
    if (!screen)
        return;
    QSize extra = knownFrame(frm);
    if (extra.isEmpty())
        extra = kNominalFrame;
    shrinkTo(frm, screen->availableGeometry(), extra);
}

bool fitsItsScreen(const QWidget& frm)
{
    QSize extra = knownFrame(frm);
    if (extra.isEmpty())
        extra = kNominalFrame;
    const QRect frame(frm.pos(), frm.size() + extra);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = screenOf(frm);
    if (!screen)
        return false;
    const QSize area = screen->availableGeometry().size();
    return frame.width() <= area.width() && frame.height() <= area.height();
}

} // namespace

void FitOnScreen(QWidget& frm)
{
    // Before the first show the frame is not known yet; keep room for a usual one.
    QSize extra = knownFrame(frm);
    if (extra.isEmpty())
        extra = kNominalFrame;
    QRect frame(frm.pos(), frm.size() + extra);
    QScreen* screen = reachable(frame) ? QGuiApplication::screenAt(frame.center()) : nullptr;
    if (!screen)
        screen = reachable(frame) ? screenOf(frm) : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    shrinkTo(frm, area, extra);
    frame.setSize(frm.size() + extra);
    const QPoint topLeft(qBound(area.left(), frame.left(), area.right() - frame.width() + 1),
                         qBound(area.top(), frame.top(), area.bottom() - frame.height() + 1));
    if (topLeft != frame.topLeft())
        frm.move(topLeft);
}

void GetFormSettings(QWidget& frm)
{
    GuardedVoid(QStringLiteral("Global.GetFormSettings"), [&] {
        clsRegistry reg;
        const QString key = formKey(frm);
        auto stored = [&](const char* name) {
            return !reg.GetSetting(HKEY_CURRENT_USER, key, QString::fromLatin1(name)).isEmpty();
        };
        const QString state = reg.GetSetting(HKEY_CURRENT_USER, key, QStringLiteral("WindowState"),
                                             QStringLiteral("NORMAL"));
        const bool placed = stored("Top") || stored("Left");
        const bool sized = stored("Width") && stored("Height");
        // A window that neither the settings nor its own code placed is left for Qt to place
        // when it shows (a dialog centred over its parent): moving it to where it stands would
        // pin it at the screen's corner. A size that does not fit the screen is shrunk, stored
        // or not; a position off every screen comes back onto one. A size the user chose that
        // fits stays, and so does a position partly off the screen that can still be reached.
        auto fit = [&] {
            if (!placed && !frm.testAttribute(Qt::WA_Moved))
                shrinkToOpeningScreen(frm);
            else if (!sized || !reachable(frameRect(frm)) || !fitsItsScreen(frm))
                FitOnScreen(frm);
        };
        // A window never opens minimised (it would look like a program that hangs behind its
        // modal window): every state but "MAXIMIZED" restores the stored normal placement.
        if (state != QLatin1String("MAXIMIZED")) {
            frm.setWindowState(frm.windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            const platform::TwipScale s = scaleOf(frm);
            auto read = [&](const char* name, int current, double tpp) {
                return pixelsOf(reg.GetSetting(HKEY_CURRENT_USER, key, QString::fromLatin1(name),
                                               twipsText(current, tpp)),
                                tpp);
            };
            // Each value is read with the current one as default and applied at once; a value
            // not stored leaves the window as it is.
            if (placed) {
                frm.move(frm.x(), read("Top", frm.y(), s.y));
                frm.move(read("Left", frm.x(), s.x), frm.y());
            }
            const int height = read("Height", frm.height(), s.y);
            if (height != frm.height())
                frm.resize(frm.width(), height);
            const int width = read("Width", frm.width(), s.x);
            if (width != frm.width())
                frm.resize(width, frm.height());
            fit();
        } else {
            fit();
            frm.setWindowState((frm.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        }
    });
}

void SaveFormSettings(QWidget& frm)
{
    GuardedVoid(QStringLiteral("Global.SaveFormSettings"), [&] {
        // The five values reach the settings file in one write.
        const clsRegistry::Batch batch;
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

void PlacementOnClose::closing(QWidget& frm)
{
    if (m_saved)
        return;
    m_saved = true;
    IgnoreErrors([&] { SaveFormSettings(frm); });
}
