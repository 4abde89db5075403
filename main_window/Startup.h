#pragma once
// The program's start: fills the module state, loads the current home and profile, and shows the
// main window without waiting for it. The home's rooms (Rooms.xml) are not read at start.

class QApplication;

// The start procedure. Afterwards the main window is on show (frmView::Current()), unless an
// error stopped the start before it, which has then been reported.
void Main();

// Deletes the current profile and home (the run's end, or a test's).
void ReleaseCurrentRecords();

// The whole run of the executable: the real message boxes, Main, then the event loop until the
// last window closes. "--smoke-test" leaves on its own after a moment (a start check).
int RunProgram(QApplication& app);
