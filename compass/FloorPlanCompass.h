#pragma once
// The drawing of a compass dialog: the compass wheel turned by the home's North, the plan scale
// over the selected rooms, the rooms themselves and, in Set Direction, the sector of every
// selected room. One instance per dialog, kept while the dialog lives; it holds the dialog's
// sector table and the extent of the rooms drawn last.
//
// The selection is the result list of the last Query on CurrentLocation->oXMLRooms; rows are
// visited in its order. Positions and sizes are read as whole numbers (halves to even), each
// attribute by itself, and every edge is formed from those readings.
//
// The two dialogs differ only in what Style says: the labels their errors are reported under,
// the "X" each pie slice leaves at the centre, where the cardinal letters go, the precision of
// the substitute bearing, the cross of the printed centre marker and the classification.
//
// Failures: each routine reports its own errors under "<dialog>.<routine>" and ends, leaving what
// it drew or wrote so far (the wheel's table, the extents, the sectors of the rooms before the
// faulty row). A selection without rows fails the scale routines with a type mismatch.

#include "compass/CompassSector.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class cXMLHandler;
namespace platform
{
class DrawSurface;
}

class FloorPlanCompass
{
public:
    struct Style {
        QString dialog;                // label prefix: "frmSetDirection"
        bool markCentre = false;       // each pie slice prints "X" at the plan centre
        bool lettersInSectors = false; // the cardinal letters inside their sectors, not at the
                                       // clicked point and its turns
        bool singleSubstitute = false; // 359.99 held in single precision
        bool printCross = true;        // the printed centre marker has the cross
        bool classify = true;          // drawing the rooms gives every room its sector
        // Names of the routines in the error labels.
        QString drawRooms = QStringLiteral("Draw Rooms");
        QString printRooms = QStringLiteral("Print Rooms");
    };
    static Style SetDirectionStyle();
    static Style RoomDirectionStyle();

    explicit FloorPlanCompass(Style style);

    const Style& style() const { return m_style; }

    SectorTable Sectors{};
    qint32 MinLeft = 0;
    qint32 MinTop = 0;
    qint32 MaxRight = 0;
    qint32 MaxBottom = 0;
    qint32 CenterX = 0;
    qint32 CenterY = 0;

    // The bearing of (x, y) seen from the plan centre; 0 after an error report.
    double GetAngle(double x, double y) const;

    // One pie between two bearings that does not contain bearing 0, filled with the surface's
    // fill colour when its fill style is solid and outlined in `color`.
    void PieSlice(platform::DrawSurface& obj, float X, float Y, float radius, qint32 color,
                  float start_ang, float end_ang) const;

    // The wheel on the screen: plan scale, eight sectors, circle, letters; rewrites Sectors.
    // `North` is stepped round the circle and comes back as it went in, except that a value
    // reaching exactly 0 on the way becomes 359.99 (North 0 comes back as 359.99).
    void DrawCompass(platform::DrawSurface& pic, double& North, float x, float y);
    // The same on the printer; without colour the sectors are black outlines without fill.
    void PrintCompass(platform::DrawSurface& printer, double& North, float x, float y, bool colour);

    // The plan scale: a square system in plan units about the centre of the selected rooms,
    // 100 units free on each side (the printer's 300 above and below).
    void SetPicScaleMode(platform::DrawSurface& pic);
    void SetPrinterScaleMode(platform::DrawSurface& printer);
    // The ScaleTop SetPicScaleMode would set, without reporting; nullopt when it would fail.
    std::optional<qint32> PicScaleTop();

    // The rooms of CurrentFloorID as boxes with their names, and the centre marker; with the
    // classification, every selected room's RELATIVEDIRECTION written in memory (a room in a
    // gap between sectors keeps its value).
    void DrawRooms(platform::DrawSurface& pic);
    // The same on the printer in the scale PrintCompass has just set; never classifies.
    void PrintRooms(platform::DrawSurface& printer);

private:
    enum class Face { Screen, Printer };
    struct Room {
        qint32 floor, left, top, width, length;
    };
    void wheel(platform::DrawSurface& obj, double& North, float x, float y, Face face, bool colour);
    void cardinalLetter(platform::DrawSurface& obj, int index, double centreBearing,
                        Face face) const;
    void extents(cXMLHandler& rooms);
    void planScale(platform::DrawSurface& obj, Face face);
    void rooms(platform::DrawSurface& obj, Face face);
    void drawRoom(platform::DrawSurface& obj, cXMLHandler& rooms, const Room& r) const;
    void marker(platform::DrawSurface& obj, bool cross) const;
    QString label(const QString& routine) const
    {
        return m_style.dialog + QLatin1Char('.') + routine;
    }

    Style m_style;
};
