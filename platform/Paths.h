#pragma once
// The program folder is its data folder: the record files live beside the executable.

#include <QString>

namespace platform
{

// The program folder (no trailing separator). Tests may point it elsewhere.
QString appPath();
void setAppPathForTesting(const QString& folder); // "" restores the real folder

// The data folder with a trailing "/": the program folder's files are named by appending.
QString dataFolder();

// Joins a folder and a file name with exactly one "/" between them.
QString joinPath(const QString& folder, const QString& file);

// True when `path` names one of the program's own record files in its data folder (a report
// must never be written over them).
bool isProgramDataFile(const QString& path);

} // namespace platform
