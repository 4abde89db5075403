// The person's compass and the chart of the eight personal directions, on a report page.

#include "FengShui.h"
#include "ReportCompass.h"
#include "RowReader.h"
#include "cProfile.h"
#include "foundation/Global.h"
#include "platform/report/VSPrinter.h"

#include <optional>

namespace
{

constexpr double kRadius = 5500;        // the own direction's wedge
constexpr double kOtherRadius = 5335;   // 0.97 R: every other direction
constexpr double kElementRadius = 3850; // 0.7 R: the ring of element colours
constexpr double kCentreRadius = 1650;  // 0.3 R

constexpr qint32 kBeneficial = 9955946;   // light green
constexpr qint32 kProblematic = 16769962; // light blue

} // namespace

void cProfile::DrawCompass(VSPrinter& vp, qint32 X, qint32 Y)
{
    GuardedVoid(QStringLiteral("cProfile.Draw Compass"), [&] {
        const cColor& color = Ref(oColor);
        vp.setBrushStyle(0);
        for (qint32 d = 1; d <= 9; ++d) {
            if (d == 5)
                continue;
            // The own direction is found by its colour, so every direction sharing the
            // person's colour stands out.
            const bool own = color.COLORVALUE == GetDirectionColor(d, 2);
            vp.setBrushColor(own ? color.COLORVALUE : GetDirectionColor(d, 3));
            DrawCompassWedge(vp, X, Y, own ? kRadius : kOtherRadius, d);
        }
        for (qint32 d = 1; d <= 9; ++d) {
            if (d == 5)
                continue;
            vp.setBrushColor(GetDirectionElementColor(d, 3));
            DrawCompassWedge(vp, X, Y, kElementRadius, d);
        }
        vp.setBrushColor(GetDirectionColor(5, 2));
        vp.DrawCircle(X, Y, kCentreRadius);
        // The own wedge may be dark (Black); its letters must stay readable.
        DrawCompassLetters(vp, X, Y, kRadius, 0.87, [&](qint32 d) {
            const qint32 normal = GetDirectionColor(d, 2);
            return color.COLORVALUE == normal ? normal : GetDirectionColor(d, 3);
        });
    });
}

void cProfile::DrawDirectionChart(VSPrinter& vp, qint32 X, qint32 Y)
{
    GuardedVoid(QStringLiteral("cProfile.Draw Direction Chart"), [&] {
        const cColor& color = Ref(oColor);
        const cPersonalDirection& pd = Ref(oPersonalDirection);
        vp.setBrushStyle(0);
        vp.setPenColor(0);
        const struct {
            qint32 direction;
            qint32 brush;
            const char* caption;
        } kinds[] = {
            {pd.DEVELOPMENTDIRECTIONID, kBeneficial, "Development"},
            {pd.HEALTHDIRECTIONID, kBeneficial, "Health"},
            {pd.ROMANCEDIRECTIONID, kBeneficial, "Romance"},
            {pd.SUCCESSDIRECTIONID, kBeneficial, "Success"},
            {pd.BADLUCKDIRECTIONID, kProblematic, "Bad Luck"},
            {pd.ILLNESSDIRECTIONID, kProblematic, "Illness"},
            {pd.OBSTACLEDIRECTIONID, kProblematic, "Obstacles"},
            {pd.DESTRUCTIONDIRECTIONID, kProblematic, "Total Loss"},
        };
        // A direction that is none of the person's eight (the centre) keeps the brush and the
        // caption of the one before.
        QString caption;
        for (qint32 d = 1; d <= 9; ++d) {
            for (const auto& kind : kinds) {
                if (kind.direction == d) {
                    vp.setBrushColor(kind.brush);
                    caption = QString::fromLatin1(kind.caption);
                    break;
                }
            }
            const bool own = color.COLORVALUE == GetDirectionColor(d, 2);
            DrawCompassWedge(vp, X, Y, own ? kRadius : kOtherRadius, d);
            DrawDirectionName(vp, X, Y, kRadius, caption, d);
        }
        vp.setBrushColor(GetDirectionColor(5, 2));
        vp.DrawCircle(X, Y, kCentreRadius);
        DrawCompassLetters(vp, X, Y, kRadius, 0.83);
    });
}

void cProfile::DrawDirectionName(VSPrinter& vp, double X, double Y, double R,
                                 const QString& Caption, qint32 Direction)
{
    GuardedVoid(QStringLiteral("cProfile.DrawDirectionName"), [&] {
        struct Place {
            double angle; // tenths of a degree
            double dx;    // left = X + dx * R
            double dy;    // top = Y + dy * R
        };
        std::optional<Place> place;
        switch (Direction) {
        case 1:
            place = Place{2700, 0.05, 0.6};
            break;
        case 2:
            place = Place{470, 0.35, -0.35};
            break;
        case 3:
            place = Place{0, -0.8, -0.03};
            break;
        case 4:
            place = Place{3150, -0.47, -0.54};
            break;
        case 6:
            place = Place{3150, 0.4, 0.29};
            break;
        case 7:
            place = Place{0, 0.5, -0.03};
            break;
        case 8:
            place = Place{470, -0.55, 0.5};
            break;
        case 9:
            place = Place{900, -0.05, -0.5};
            break;
        default:
            break;
        }
        if (place) {
            vp.setTextAngle(place->angle);
            vp.TextBox(Caption, X + place->dx * R, Y + place->dy * R, 5000, 0);
        }
        vp.setTextAngle(0);
    });
}
