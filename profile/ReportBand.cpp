/*
 * Chooses two shades from one colour record and sets them before drawing, since the rectangle
 * takes the pen and brush then in force.
 */
#include "ReportBand.h"

#include "cColor.h"
#include "platform/report/VSPrinter.h"

void DrawReportBand(VSPrinter& vp, const cColor& color)
{
    if (color.COLORID == 0)
        return;
    const bool black = color.COLORID == 2;
    vp.setBackColor(black ? 0xFFFFFF : color.LIGHTCOLORVALUE);
    const qint32 band = black ? color.LIGHTCOLORVALUE : color.BRIGHTCOLORVALUE;
    vp.setPenColor(band);
    vp.setBrushColor(band);
    vp.DrawRectangle(700, 500, 4600, vp.PageHeight() - 500);
}
