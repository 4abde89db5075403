#pragma once
// Set Direction: the current home's rooms on the compass wheel; a click on the plan marks where
// North lies, seen from the centre of the home, turns the wheel and gives every room of the home
// (on every floor) its sector again. OK stores North and saves Rooms.xml with the sectors;
// Cancel or the close box puts North and the rooms back as they were.
//
// From the keyboard the plan takes the focus in the Tab order, and its arrow keys do what a
// click at the bearing they give does: Right and Left turn North 1 degree clockwise and
// counter-clockwise (15 with Shift), Up points it straight up and Down straight down. The "N"
// then stands on the compass circle at that bearing.

#include "compass/ui/CompassDialog.h"

class QKeyEvent;

class frmSetDirection : public CompassDialog
{
    Q_OBJECT
public:
    // Opens the dialog for CurrentLocation and waits until it is closed. True when the user
    // pressed OK and both North (Locations.xml) and the sectors (Rooms.xml) were stored. After
    // Cancel, after a failed store and after any error the home's North values are those from
    // before the dialog and its rooms are read again from Rooms.xml; the failure has been
    // reported once.
    static bool SetDirection();

    explicit frmSetDirection(QWidget* parent = nullptr);
    ~frmSetDirection() override;

    QLabel* lblLocation = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // How the dialog ended: 1 OK, 2 Cancel (also the close box).
    qint32 Result = 2;

    void LoadRooms();
    void cmdOK_Click();
    void cmdCancel_Click();
    void picFloorPlan_MouseUp(int Button, int Shift, float x, float y);
    // The arrow keys on the plan (accepted); other keys go on to the dialog.
    void picFloorPlan_KeyDown(QKeyEvent* event);

protected:
    void DrawPlanRooms() override;

private:
    // North at `bearing` with the letter point (x, y): what a click at (x, y) does, in memory.
    void setNorth(double bearing, float x, float y);
};
