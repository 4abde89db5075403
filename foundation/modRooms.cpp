/*
 * Puts a VSPrinter surface into a known state and writes styled text to it, one property at a
 * time. InitializeReport sets up the page and calls ResetTextStyle for the text; StartCompassPane
 * builds on that and opens the document. The Print helpers set a style, write, then call
 * ResetTextStyle, so the next paragraph starts from the body style whatever they changed. They
 * start no document themselves.
 */
#include "modRooms.h"

#include "Global.h"
#include "platform/report/VSPrinter.h"

namespace
{

// Applies one setting; a refusal skips it.
template <class F> void apply(F&& setting)
{
    IgnoreErrors(std::forward<F>(setting));
}

} // namespace

void InitializeReport(VSPrinter& vp)
{
    // The setter is static, so the reporter serves every surface, not just `vp`; each call stores
    // the same function again.
    VSPrinter::setErrorReporter(&ReportError);
    apply([&] { vp.setToolTipText(QString()); });
    ResetTextStyle(vp);
    apply([&] { vp.setMarginBottom(1440); });
    apply([&] { vp.setMarginFooter(0); });
    apply([&] { vp.setMarginLeft(1440); });
    apply([&] { vp.setMarginHeader(0); });
    apply([&] { vp.setMarginRight(1440); });
    apply([&] { vp.setMarginTop(1440); });
    apply([&] { vp.setPageBorder(3); });
    apply([&] { vp.setHeader(QString()); });
    apply([&] { vp.setHdrColor(0); });
    apply([&] { vp.setFooter(QString()); });
    apply([&] { vp.setColumns(1); });
    apply([&] { vp.setTableBorder(7); });
    apply([&] { vp.setZoomMode(4); });
    apply([&] { vp.setX1(0); });
    apply([&] { vp.setY1(0); });
    apply([&] { vp.setX2(0); });
    apply([&] { vp.setY2(0); });
}

void StartCompassPane(VSPrinter& vp)
{
    InitializeReport(vp);
    // Replaces the 1440 margins that InitializeReport has just set. These setters are not wrapped
    // in apply, so one that throws ends the function before StartDoc.
    vp.setMarginLeft(0);
    vp.setMarginRight(0);
    vp.setMarginTop(0);
    vp.setMarginBottom(0);
    vp.setMarginHeader(0);
    vp.setMarginFooter(0);
    vp.setFontSize(20);
    vp.setFontBold(true);
    vp.setZoomMode(0);
    vp.setZoom(38);
    vp.StartDoc();
}

void ResetTextStyle(VSPrinter& vp)
{
    apply([&] { vp.setFontName(QStringLiteral("Arial")); });
    apply([&] { vp.setFontBold(false); });
    apply([&] { vp.setFontItalic(false); });
    apply([&] { vp.setFontUnderline(false); });
    apply([&] { vp.setFontSize(11); });
    apply([&] { vp.setTextColor(0); });
    apply([&] { vp.setTextAngle(0); });
    apply([&] { vp.setTextAlign(6); });
    apply([&] { vp.setIndentLeft(0); });
    apply([&] { vp.setIndentFirst(0); });
    apply([&] { vp.setIndentRight(0); });
    apply([&] { vp.setIndentTab(720); });
    apply([&] { vp.setSpaceAfter(130); });
    apply([&] { vp.setPenColor(0); });
    apply([&] { vp.setPenStyle(0); });
    apply([&] { vp.setPenWidth(1); });
    apply([&] { vp.setBrushColor(0x8080FF); });
    apply([&] { vp.setBrushStyle(0); });
}

// Italic, alignment and right indent are not set here, so the caller's values carry into the
// heading; ResetTextStyle then clears those too.
void PrintHeading(VSPrinter& vp, const QString& Text, const qint32& Color)
{
    apply([&] { vp.setFontName(vp.Font().Name); });
    apply([&] { vp.setIndentLeft(0); });
    apply([&] { vp.setFontBold(true); });
    apply([&] { vp.setFontUnderline(true); });
    apply([&] { vp.setFontSize(14); });
    apply([&] { vp.setTextColor(Color); });
    // Write is wrapped as well, so a text that fails still leaves the style reset.
    apply([&] { vp.Write(Text); });
    ResetTextStyle(vp);
}

void PrintSubHeading(VSPrinter& vp, const QString& Text, const qint32& Color)
{
    apply([&] { vp.setFontName(vp.Font().Name); });
    apply([&] { vp.setFontBold(true); });
    apply([&] { vp.setFontUnderline(true); });
    apply([&] { vp.setFontSize(12); });
    apply([&] { vp.setTextColor(Color); });
    apply([&] { vp.Write(Text); });
    ResetTextStyle(vp);
}

// The Hdr settings are separate from the body font, so no ResetTextStyle has to follow.
void SetPageHeader(VSPrinter& vp, const QString& Text, const qint32& Color)
{
    apply([&] { vp.setHdrColor(Color); });
    apply([&] { vp.setHdrFontName(QStringLiteral("Arial")); });
    apply([&] { vp.setHdrFontBold(true); });
    apply([&] { vp.setHdrFontItalic(false); });
    apply([&] { vp.setHdrFontStrikethru(false); });
    apply([&] { vp.setHdrFontUnderline(false); });
    apply([&] { vp.setHdrFontSize(14); });
    apply([&] { vp.setHeader(Text); });
}

void SetPageFooter(VSPrinter& vp, const QString& Text, const qint32&)
{
    // Sets no footer font or colour, so the surface keeps the ones it has.
    apply([&] { vp.setFooter(Text); });
}

void PrintIndentedParagraph(VSPrinter& vp, const QString& Text, const qint32& Color)
{
    apply([&] { vp.setFontName(vp.Font().Name); });
    // 5000 twips is about 3.5 inches, at 1440 to the inch.
    apply([&] { vp.setIndentLeft(5000); });
    apply([&] { vp.setFontBold(false); });
    apply([&] { vp.setFontUnderline(false); });
    apply([&] { vp.setFontSize(12); });
    apply([&] { vp.setTextColor(Color); });
    apply([&] { vp.Write(Text); });
    ResetTextStyle(vp);
}
