#include "AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace platform
{

namespace
{

// The access letter of a caption as a key (Qt::Key_F for "&File"), 0 without one.
int accessKey(const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty())
        return 0;
    return mnemonic[0].key();
}

QList<QMenu*> barMenus(QMenuBar* bar)
{
    QList<QMenu*> menus;
    for (QAction* a : bar->actions())
        if (QMenu* m = a->menu())
            menus.append(m);
    return menus;
}

} // namespace

SharedAccessKeys::SharedAccessKeys(QMenuBar* bar, QWidget* window)
    : QObject(window), m_bar(bar), m_window(window)
{
    setObjectName(QStringLiteral("SharedAccessKeys"));
    refresh();
}

void SharedAccessKeys::refresh()
{
    for (const QPointer<QMenu>& m : std::as_const(m_menus))
        if (m)
            m->removeEventFilter(this);
    m_menus.clear();
    // Controls that keep sharing a key keep their turn.
    const QList<Shared> previous = std::exchange(m_shared, {});
    if (!m_bar || !m_window)
        return;
    for (QMenu* m : barMenus(m_bar))
        m_menus.append(m);
    QList<Shared> shared;
    for (const QPointer<QMenu>& m : std::as_const(m_menus)) {
        const int key = accessKey(m->menuAction()->text());
        if (!key)
            continue;
        Shared s;
        s.key = key;
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>()) {
            // A dialog parented to the window keeps its keys: it is a window of its own.
            if (b->window() != m_window || accessKey(b->text()) != key)
                continue;
            // The window-wide key goes; the menu reaches the control instead. A caption set
            // later brings the key back until the next refresh.
            b->setShortcut(QKeySequence());
            b->setProperty("fsSharedAccessKey", key);
            s.controls.append(b);
        }
        for (const Shared& old : previous)
            if (old.key == key && old.controls == s.controls)
                s.next = old.next;
        if (!s.controls.isEmpty()) {
            shared.append(s);
            m->installEventFilter(this);
        }
    }
    m_shared = shared;
}

bool SharedAccessKeys::altKey(QMenu* menu, const QKeyEvent& key)
{
    if (key.type() == QEvent::KeyPress) {
        // The open menu would close at once; it waits for the letter, or for Alt going up.
        m_altAlone = menu;
        return true;
    }
    if (key.type() == QEvent::KeyRelease) {
        if (m_altAlone == menu) {
            m_altAlone.clear();
            menu->hide();
        }
        return true;
    }
    return false;
}

bool SharedAccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool override = type == QEvent::ShortcutOverride;
    if (!override && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!menu)
        return false;
    if (key->key() == Qt::Key_Alt && !override)
        return altKey(menu, *key);
    if (type == QEvent::KeyRelease)
        return false;
    if (type == QEvent::KeyPress)
        m_altAlone.clear();
    if (!(key->modifiers() & Qt::AltModifier))
        return false;
    if (accessKey(menu->menuAction()->text()) != key->key())
        return false;
    for (Shared& s : m_shared) {
        if (s.key != key->key())
            continue;
        // The open menu takes its own key as a plain key press, before the menu bar's shortcut
        // could open it again.
        if (override) {
            key->accept();
            return true;
        }
        reach(s, menu);
        return true;
    }
    return false;
}

void SharedAccessKeys::reach(Shared& shared, QMenu* menu)
{
    QAbstractButton* target = nullptr;
    for (int tries = 0; tries < shared.controls.size() && !target; ++tries) {
        QAbstractButton* b = shared.controls.at(shared.next % shared.controls.size()).data();
        shared.next = (shared.next + 1) % shared.controls.size();
        if (b && b->isVisible() && b->isEnabled())
            target = b;
    }
    menu->hide();
    if (!target)
        return;
    // After the menu has gone, so that whatever the control does (a box, a calculation) runs on
    // the window rather than inside the menu's key handling.
    const QPointer<QAbstractButton> control(target);
    QMetaObject::invokeMethod(
        control,
        [control] {
            if (!control)
                return;
            control->setFocus(Qt::ShortcutFocusReason);
            if (!control->isCheckable() || !control->isChecked())
                control->click();
        },
        Qt::QueuedConnection);
}

QStringList accessKeyClashes(QWidget* window)
{
    QMap<int, QStringList> claims;
    // Only what is on show claims a key: a hidden control's key does not fire.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QMenu* m : barMenus(bar))
            if (const int key = accessKey(m->menuAction()->text());
                key && m->menuAction()->isVisible())
                claims[key].append(m->menuAction()->text());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const int key = accessKey(b->text());
        if (!key || !b->isVisibleTo(window))
            continue;
        // A control whose key a SharedAccessKeys took over no longer claims it.
        if (b->property("fsSharedAccessKey").toInt() == key && b->shortcut().isEmpty())
            continue;
        claims[key].append(b->text());
    }
    QStringList clashes;
    for (auto it = claims.cbegin(); it != claims.cend(); ++it)
        if (it.value().size() > 1)
            clashes.append(QKeySequence(it.key()).toString() + QStringLiteral(": ") +
                           it.value().join(QStringLiteral(", ")));
    return clashes;
}

} // namespace platform
