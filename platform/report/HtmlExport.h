#pragma once
// The HTML form of a report document: one self-contained file (no outside resources) in which
// every page is a box of the page's size and colour holding its header, footer, paragraphs (in
// their fonts and colours, with the lines broken where the layout broke them) and drawings (as
// inline SVG), each at its place on the page. Within a page the header comes first and the
// footer last, so that the file reads in order; the header and footer stand above everything
// else on the page, as on the printed page. Every text is escaped.

#include "platform/report/ReportDocument.h"

namespace report
{

// The export name as a path: backslashes are folder separators.
QString normalizedExportPath(const QString& name);

// The name a document goes by: `title`, or while that is blank the first page's header, and
// without any header "Report".
QString documentTitle(const Document& doc, const QString& title);

// The file is titled documentTitle(doc, title).
QString documentHtml(const Document& doc, const QString& title = QString());

// Writes `html` as UTF-8 through a temporary file that replaces `path` only when complete.
// On failure nothing is left behind and `reason` says why.
bool writeHtmlFile(const QString& path, const QString& html, QString* reason);

} // namespace report
