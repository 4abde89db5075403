#pragma once
// The report helpers that every report writer and report window calls. They keep no state: each
// changes only the settings or the document of the surface it is given, `vp`. A setting the
// surface refuses is skipped and the next one applied; no helper reports an error.

#include <QString>
#include <QtGlobal>

class VSPrinter;

// Prepares the surface for a report (also used to reset a preview pane): no tool tip, the body
// style, one-inch margins with header and footer margins 0, page border 3, no header or footer,
// header colour 0, one column, table border 7, zoom mode 4, X1 Y1 X2 Y2 0. It neither starts nor
// ends a document and keeps the pages already there. It also makes the program's error reporter
// the surface's reporter of export failures.
void InitializeReport(VSPrinter& vp);

// A compass pane's document: the report set-up, all six margins 0, 20 point bold, zoom mode 0 at
// 38 per cent, then StartDoc.
void StartCompassPane(VSPrinter& vp);

// The body style: "Arial" 11 point, black, upright, not bold, italic or underlined, alignment 6,
// no indents, tab indent 720, 130 twips after each paragraph, a black solid pen of width 1 and a
// solid brush of colour 0x8080FF.
void ResetTextStyle(VSPrinter& vp);

// A heading: bold, underlined, 14 point, in `Color`, at the left margin (indent 0), in the face of
// the current font; then the body style.
void PrintHeading(VSPrinter& vp, const QString& Text, const qint32& Color);

// A sub-heading: bold, underlined, 12 point, in `Color`, at the caller's left indent; then the
// body style (so the indent is 0 again afterwards).
void PrintSubHeading(VSPrinter& vp, const QString& Text, const qint32& Color);

// The header of every page of the document: `Color`, "Arial" 14 point bold, not italic, struck
// out or underlined, then the text.
void SetPageHeader(VSPrinter& vp, const QString& Text, const qint32& Color);

// The footer of every page: only the text; `Color` is not used.
void SetPageFooter(VSPrinter& vp, const QString& Text, const qint32& Color);

// A paragraph beside a chart at the left of the page: 5000 twips from the left margin, 12 point,
// not bold or underlined, in `Color`; then the body style.
void PrintIndentedParagraph(VSPrinter& vp, const QString& Text, const qint32& Color);
