#pragma once
// The program's start: sets the module state and opens the first window.

class QApplication;

// Runs the start procedure; returns the exit code of the event loop.
int RunProgram(QApplication& app);
