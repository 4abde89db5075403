#pragma once
// Access keys that a window's menu bar shares with controls of the same window ("&File" and
// "&Female"). Left alone, Qt finds two targets for Alt+F and activates neither. SharedAccessKeys
// settles every such clash the way desktop programs do: the menu bar keeps the key, so Alt+F
// opens the File menu; pressing the key again while that menu is open closes it and reaches the
// control, as the control's own key would (focus, and a click unless it is an option already
// on); pressing it again opens the menu. Controls that share a key with one menu take turns,
// and only a control on show and enabled is reached. Captions stay as they are, mark included.
// Alt may be held for both presses or pressed and released for each, as people type: an Alt
// pressed while such a menu is open waits for the letter, and closes the menu only when it is
// released with no key between, as Alt alone does.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform
{

class SharedAccessKeys : public QObject
{
    Q_OBJECT
public:
    // Settles the clashes between `bar` and the window's own buttons: those below `window` in
    // that window, not those of dialogs parented to it (both must outlive this object, which
    // `window` may own).
    SharedAccessKeys(QMenuBar* bar, QWidget* window);

    // Looks for clashes again: call after a shared key's caption changes or controls are added.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Shared {
        int key = 0; // Qt::Key of the access letter
        QList<QPointer<QAbstractButton>> controls;
        int next = 0;
    };
    void reach(Shared& shared, QMenu* menu);
    bool altKey(QMenu* menu, const QKeyEvent& key);

    QPointer<QMenuBar> m_bar;
    QPointer<QWidget> m_window;
    QList<QPointer<QMenu>> m_menus;
    QList<Shared> m_shared;
    // Alt went down while a watched menu was open, and no key has come since.
    QPointer<QMenu> m_altAlone;
};

// The access keys that are still ambiguous in `window`: letters that menu-bar entries and buttons
// on show claim more than once ("F: &File, &Female"), leaving out clashes a SharedAccessKeys on
// the window has settled. Empty when every key has one target.
QStringList accessKeyClashes(QWidget* window);

} // namespace platform
