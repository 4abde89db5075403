#pragma once
// Printing and saving a report, for any window that shows one in a preview pane (the report
// windows, the room editor). Neither function reports errors of its own under a label: the
// caller runs it inside its handler (GuardedVoid) and the handler's label applies.

#include <QString>
#include <functional>

class VSPreview;
class VSPrinter;

// The file Save as HTML offers: Temp.html in the program folder, joined without a test for a
// closing separator.
QString DefaultHtmlFile();

// Prints the document on show in `preview` as it stands: the print dialog on the pane's printer,
// then every page when the user confirms. The print job (and a PDF printed to) is named as Save
// as HTML titles its file: `title`, the caption the window shows, or the first page's header.
// True when something was printed.
bool PrintShownReport(VSPreview& preview, const QString& title);

// Saves a report as HTML. Asks for the file with the input box "Save to HTML" (offering
// DefaultHtmlFile()), makes the answer the export file of `vp` and runs `write`, which produces
// the document to save on `vp` (StartDoc ... EndDoc). The file is titled `title`, the caption
// the window shows for the report (the empty text: the first page's header). The answer is used
// as typed; Cancel (the empty answer) exports nothing, but `write` runs all the same. The export
// file, title and error label are cleared again on every path, also when `write` throws (the
// error then goes on to the caller), so later documents are never exported.
//
// A file that cannot be written is told once, by the critical error box under `errorLabel`
// (through the program's reporter); a name the surface refuses (one of the program's data files)
// gets only the surface's own notice. True when the file was written.
bool SaveReportAsHtml(VSPrinter& vp, const QString& errorLabel, const QString& title,
                      const std::function<void()>& write);
