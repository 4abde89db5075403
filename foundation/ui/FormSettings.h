#pragma once
// A window's placement kept in the settings tree, one key per window: the base key + "\" + the
// window's objectName, values "WindowState" ("NORMAL", "MAXIMIZED", "MINIMIZED") and "Top",
// "Left", "Height", "Width" in twips (1440 per inch at the screen's logical DPI). Left/Top are the
// window frame's position, Width/Height the size of its client area, so what is saved restores
// the same placement.

class QWidget;

// Restores the window's state and, for exactly "NORMAL", its position and size (each value, read
// with the window's current one as default, applied at once). A stored value that is not a
// number is reported under "Global.GetFormSettings"; the values applied before it stay.
void GetFormSettings(QWidget& frm);

// Writes the window's state and its position and size, whatever the state (for a maximized or
// minimized window, the placement it returns to when restored).
void SaveFormSettings(QWidget& frm);
