// The element compass and the written element report.

#include "FengShui.h"
#include "ReportBand.h"
#include "ReportCompass.h"
#include "RowReader.h"
#include "cElement.h"
#include "foundation/Global.h"
#include "foundation/modRooms.h"
#include "platform/report/VSPrinter.h"

namespace
{

// Radii in twips, written out rather than computed: 0.75, 0.7 and 0.3 of 5500 give 4125, 3850 and
// 1650. A change to kRadius needs the other three changed with it.
constexpr double kRadius = 5500;
constexpr double kOwnElementRadius = 4125; // 0.75 R: the element's own directions
constexpr double kElementRadius = 3850;    // 0.7 R
constexpr double kCentreRadius = 1650;     // 0.3 R

// The closing sentence about a related element.
QString describe(const cElement& T)
{
    // Reads only the name and the three decorating texts, so an element that was never fetched
    // gives the fixed words with gaps between them.
    return T.ELEMENTNAME + QStringLiteral(" is associated with ") + T.DECORATINGCOLORS +
           QStringLiteral(" colors, ") + T.DECORATINGPATTERNS +
           QStringLiteral(" and items made from materials like ") + T.DECORATINGMATERIALS +
           QStringLiteral(".");
}

// The stored descriptions are written without a closing full stop; the paragraph they make
// gets one unless the text already ends a sentence.
QString asParagraph(const QString& text)
{
    // Trailing blanks go first so that the last character tested is a real one: "calm  " becomes
    // "calm.", while "calm. " becomes "calm." with no second stop. Empty or all-blank text comes
    // back empty, without a lone full stop.
    QString out = text;
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    if (out.isEmpty() || out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char('!')) ||
        out.endsWith(QLatin1Char('?')))
        return out;
    return out + QLatin1Char('.');
}

} // namespace

// Paints from the largest shape to the smallest, each layer covering the inner part of the one
// before: light wedges, element wedges, centre disc, then letters on top. The light colour
// therefore stays visible only from 3850 (or 4125) out to 5500. GetElement has to run first, since
// the wider wedges are chosen by the colour in oColor.
void cElement::DrawCompass(VSPrinter& vp, qint32 X, qint32 Y)
{
    GuardedVoid(QStringLiteral("cElement.Draw Compass"), [&] {
        const cColor& color = Ref(oColor);
        vp.setBrushStyle(0);
        for (qint32 d = 1; d <= 9; ++d) {
            if (d == 5)
                continue;
            vp.setBrushColor(GetDirectionColor(d, 3));
            DrawCompassWedge(vp, X, Y, kRadius, d);
        }
        for (qint32 d = 1; d <= 9; ++d) {
            if (d == 5)
                continue;
            vp.setBrushColor(GetDirectionElementColor(d, 2));
            // Own directions are recognised by colour, not by element id: the brush colour just
            // set is compared with this element's normal shade. Both sides must use the same
            // shade, and two elements sharing one colour value would both be drawn wide.
            const bool own = vp.BrushColor() == color.COLORVALUE;
            DrawCompassWedge(vp, X, Y, own ? kOwnElementRadius : kElementRadius, d);
        }
        // Drawn after both rings because the disc has to cover the wedge tips that meet at the
        // centre.
        vp.setBrushColor(GetDirectionElementColor(5, 2));
        vp.DrawCircle(X, Y, kCentreRadius);
        DrawCompassLetters(vp, X, Y, kRadius, 0.87);
    });
}

// Writes this object's fields in a fixed sequence, so GetElement has to fill them first. By the
// usual cycles, a Fire report names Soil for calming, Tree for enhancing, and Water and then Metal
// among the things to avoid.
void cElement::GenerateReport(VSPrinter& vp, bool ToPrint)
{
    GuardedVoid(QStringLiteral("cElement.Generate Report"), [&] {
        const qint32 black = 0;
        // oColor is needed only for the band, so without a colour object the screen report stops
        // here with nothing written, while the printed one carries on.
        if (!ToPrint)
            DrawReportBand(vp, Ref(oColor));
        SetPageHeader(vp, ELEMENTNAME, black);
        PrintHeading(vp, QStringLiteral("Character"), black);
        vp.Write(asParagraph(DESCRIPTION));
        vp.Write(QStringLiteral("The Element energy ") + ELEMENTNAME +
                 QStringLiteral(" is associated with rooms located to the ") + DIRECTIONS +
                 QStringLiteral(" of the center of your home, and with the ") + DIRECTIONS +
                 QStringLiteral(" area of each individual room."));
        vp.Write(QStringLiteral("To maintain ") + ELEMENTNAME +
                 QStringLiteral(" Element energy in a room ") + QStringLiteral("decorate using ") +
                 DECORATINGCOLORS + QStringLiteral(" colors, ") + DECORATINGPATTERNS +
                 QStringLiteral(" and items made from materials like ") + DECORATINGMATERIALS +
                 QStringLiteral("."));

        // A related element that is not found leaves T as it was: the paragraph is written with
        // the element loaded before.
        cElement T;
        // T is a separate object so that the related rows do not overwrite this element's own
        // fields, which the later paragraphs still read. The result is ignored because GetElement
        // also gives false when only the colour row is missing, and the text needs no colour.
        T.GetElement(SUPPORTSELEMENTID);
        PrintHeading(vp, QStringLiteral("Calming Chi Energy"), black);
        vp.Write(QStringLiteral("To calm the ") + ELEMENTNAME +
                 QStringLiteral(" Element energy in a room ") +
                 QStringLiteral("decorate using colors, patterns and materials associated with "
                                "the ") +
                 T.ELEMENTNAME + QStringLiteral(" Element which is supported by (or drains) the ") +
                 ELEMENTNAME + QStringLiteral(" Element energy.  ") + describe(T));

        T.GetElement(SUPPORTEDBYELEMENTID);
        PrintHeading(vp, QStringLiteral("Enhancing Chi Energy"), black);
        vp.Write(QStringLiteral("To enhance the ") + ELEMENTNAME +
                 QStringLiteral(" Element energy in a room ") +
                 QStringLiteral("decorate using colors, patterns and materials associated with "
                                "the ") +
                 T.ELEMENTNAME + QStringLiteral(" Element which supports (increases) the ") +
                 ELEMENTNAME + QStringLiteral(" Element energy.  ") + describe(T));

        PrintHeading(vp, QStringLiteral("Things to Avoid"), black);
        T.GetElement(DESTROYEDBYELEMENTID);
        vp.Write(
            ELEMENTNAME + QStringLiteral(" Element energy is destroyed by ") + T.ELEMENTNAME +
            QStringLiteral(" Element energy.  Therefore, it is critical that you do not  ") +
            QStringLiteral("decorate with colors, patterns and materials associated with "
                           "the ") +
            T.ELEMENTNAME +
            QStringLiteral(" Element, as this will severely weaken the energy of the room.  ") +
            describe(T));

        // Comes under the heading already printed for the destroying element, so both warnings
        // form one section.
        T.GetElement(DESTROYSELEMENTID);
        vp.Write(QStringLiteral("Likewise, ") + ELEMENTNAME +
                 QStringLiteral(" Element energy destroys ") + T.ELEMENTNAME +
                 QStringLiteral(" Element energy.  Therefore, you should not ") +
                 QStringLiteral("decorate with colors, patterns and materials associated with "
                                "the ") +
                 T.ELEMENTNAME +
                 QStringLiteral(
                     " Element, as this will cause disharmony and instability in the room.  ") +
                 describe(T));
    });
}
