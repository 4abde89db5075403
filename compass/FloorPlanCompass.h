#pragma once
// The drawing of a compass dialog: the compass wheel turned by the home's North, the plan scale
// over the selected rooms, the rooms themselves and, in Set Direction, the sector of every
// selected room. One instance per dialog, kept while the dialog lives; it holds the dialog's
// sector table and the extent of the rooms drawn last.
//
// The selection is read once, by Select, from the result list of a Query on the home's rooms
// document, and kept in its order; the drawing only reads it. Positions and sizes are whole
// numbers (halves to even), each attribute rounded by itself, and every edge is formed from
// those readings. The sector of each room is worked out apart from the drawing (Classify,
// against the wheel drawn last) and written into the document only by StoreSectors, which Set
// Direction runs on OK.
//
// The two dialogs differ only in what Style says: the labels their errors are reported under,
// the "X" each pie slice leaves at the centre, where the cardinal letters go, the precision of
// the substitute bearing and the cross of the printed centre marker.
//
// Failures: each routine reports its own errors under "<dialog>.<routine>" and ends, leaving what
// it drew so far (the wheel's table, the extents). A room whose values cannot be read stops the
// room drawing and the classification at that room; a selection without rows fails the scale
// routines with a type mismatch.

#include "compass/CompassSector.h"
#include "compass/RoomSectors.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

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
    std::optional<qint32> PicScaleTop() const;

    // Reads the rows of the last Query on `rooms` (in their order) and keeps them as the
    // selection, with `floorOnShow`, the floor whose rooms are drawn. Reading a value that
    // cannot be read is no error here: the routines that need it fail as they reach it.
    void Select(cXMLHandler& rooms, qint32 floorOnShow);
    const std::vector<CompassRoom>& selection() const { return m_rooms; }

    // The rooms of the floor on show as boxes with their names, and the centre marker.
    void DrawRooms(platform::DrawSurface& pic);
    // The same on the printer in the scale PrintCompass has just set.
    void PrintRooms(platform::DrawSurface& printer);

    // The sector of every selected room against the wheel drawn last, each room measured from
    // the centre of all of them (CenterX, CenterY as the last scale left them).
    RoomSectors Classify() const;
    // Writes each classified room's sector as RELATIVEDIRECTION into its row of `rooms` in
    // memory (a room in a gap keeps its value; the rooms from the first unreadable one on are
    // left alone). `rooms` must still hold the result list Select read. Throws
    // platform::VbError when it does not.
    void StoreSectors(cXMLHandler& rooms) const;

private:
    enum class Face { Screen, Printer };
    void wheel(platform::DrawSurface& obj, double& North, float x, float y, Face face, bool colour);
    void cardinalLetters(platform::DrawSurface& obj, const double (&centres)[8], Face face) const;
    void extents();
    void planScale(platform::DrawSurface& obj, Face face);
    void rooms(platform::DrawSurface& obj, Face face);
    void drawRoom(platform::DrawSurface& obj, const CompassRoom& r) const;
    void marker(platform::DrawSurface& obj, bool cross) const;
    QString label(const QString& routine) const
    {
        return m_style.dialog + QLatin1Char('.') + routine;
    }

    Style m_style;
    std::vector<CompassRoom> m_rooms;
    qint32 m_floorOnShow = 0;
    const void* m_selectedFrom = nullptr; // the document Select read
};
