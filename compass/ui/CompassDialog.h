#pragma once
// What the two compass dialogs share: the caption band (vsTop), the plan picture with the wheel
// (picFloorPlan), the pointer read-out (lblCoord), "Print Color" (chkColor) and "&Print"
// (cmdPrint), their handlers, the drawing of the wheel with the home's North, printing, and the
// placement kept under the dialog's objectName. The dialogs add their own buttons and the room
// drawing.
//
// Every handler reports its errors under "<dialog>.<handler>" and stops where it failed.
// Closing the dialog by any means stores its placement once.

#include "compass/FloorPlanCompass.h"
#include "foundation/ui/FormSettings.h"

#include <QDialog>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class cLocation;
namespace platform
{
class DrawSurface;
class PictureBox;
} // namespace platform

class CompassDialog : public QDialog
{
    Q_OBJECT
public:
    ~CompassDialog() override;

    QLabel* vsTop = nullptr;
    platform::PictureBox* picFloorPlan = nullptr;
    QLabel* lblCoord = nullptr;
    QCheckBox* chkColor = nullptr;
    QPushButton* cmdPrint = nullptr;

    // The dialog's drawing: its sector table and the extent of the rooms drawn last.
    FloorPlanCompass plan;

    // The handlers, as the picture and the buttons run them.
    void picFloorPlan_MouseMove(int Button, int Shift, float x, float y);
    void picFloorPlan_Resize();
    void cmdPrint_Click();

    // The read-out for a plan point: "X = " x ", Y = " y ", Angle = " bearing, each in its
    // shortest general form with the program's decimal mark (7 significant digits for the
    // coordinates, 15 for the bearing).
    QString CoordText(float x, float y) const;
    // The same with a bearing already known for the point.
    QString CoordText(float x, float y, double bearing) const;

protected:
    CompassDialog(const QString& name, FloorPlanCompass::Style style, QWidget* parent);

    // Restores the placement, reporting under the dialog's own Form_Load label.
    void Form_Load(const QString& label);
    // The wheel turned by the home's North; an unset North (0) puts "N" on the top of the
    // circle. The plan scale is set before its top is read, so this holds from the first
    // drawing on.
    void DrawHomeWheel();
    // The rooms after the wheel: Set Direction draws and classifies, Room Directions draws one.
    virtual void DrawPlanRooms() = 0;

    QBoxLayout* detailLayout() const { return m_detail; }
    QBoxLayout* buttonLayout() const { return m_buttons; }
    QString label(const char* handler) const;
    static cLocation& home();

    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    // The letter point of the wheel for the home's North on screen and paper alike.
    void homeNorth(double& north, float& x, float& y);

    QBoxLayout* m_detail = nullptr;
    QBoxLayout* m_buttons = nullptr;
    PlacementOnClose m_placement;
};
