#pragma once
// The screen decoration of a profile or element report page: the page colour and a side band
// from (700, 500) to (4600, page height - 500) twips, both in shades of one colour record. The
// black colour (COLORID 2) gives a white page with a band in its light shade; every other colour
// a page in its light shade with a band in its bright shade. It sets BackColor, then PenColor,
// then BrushColor, then draws the band, so the pen and brush stay in the band's colour. The
// surface's errors pass to the caller.
//
// A colour record that holds no row (COLORID 0: a person without details) decorates nothing,
// so the page stays white rather than turning black under black text.

class VSPrinter;
class cColor;

void DrawReportBand(VSPrinter& vp, const cColor& color);
