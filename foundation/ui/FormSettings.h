#pragma once
// A window's placement kept in the settings tree, one key per window: the base key + "\" + the
// window's objectName, values "WindowState" ("NORMAL", "MAXIMIZED", "MINIMIZED") and "Top",
// "Left", "Height", "Width" in twips (1440 per inch at the screen's logical DPI). Left/Top are the
// window frame's position, Width/Height the size of its client area, so what is saved restores
// the same placement.

class QWidget;

// Restores the window's state and its position and size (each value, read with the window's
// current one as default, applied at once; a value not stored changes nothing). A window that
// neither the settings nor its code placed keeps no position, so that Qt places it when it shows
// (a dialog centred over its parent), and is only shrunk to fit the screen it opens on. Any other
// window without a stored size, larger than its screen, or too little of which would lie on any
// screen, is fitted on the screen (FitOnScreen). "MAXIMIZED"
// maximises the window without reading its position; any other state, "MINIMIZED" included,
// restores the stored normal placement, so that no window opens minimised. A stored value that
// is not a number is reported under "Global.GetFormSettings"; the values applied before it stay
// and the window is not fitted.
void GetFormSettings(QWidget& frm);

// Shrinks the window to the available area of its screen, its frame included (a frame not yet
// known is reckoned at a nominal size), and moves it whole into that area; a window too little
// of which lies on any screen to reach it (a monitor removed) goes onto the primary screen. A
// window that lies whole on its screen is left as it is.
void FitOnScreen(QWidget& frm);

// Writes the window's state and its position and size, whatever the state (for a maximized or
// minimized window, the placement it returns to when restored), in one write of the settings
// file.
void SaveFormSettings(QWidget& frm);

// A dialog's placement written once per showing when it closes: done() may run twice for one
// closing (a button, then the close box), and only the first writes. Errors are ignored, as a
// window must close whatever the settings store says.
class PlacementOnClose
{
public:
    void shown() { m_saved = false; }
    void closing(QWidget& frm);

private:
    bool m_saved = false;
};
