#pragma once
// Set Direction: the current home's rooms on the compass wheel; a click on the plan marks where
// North lies, seen from the centre of the home, turns the wheel and gives every room of the home
// (on every floor) its sector again. OK stores North and saves Rooms.xml with the sectors;
// Cancel or the close box puts North and the rooms back as they were.

#include "compass/ui/CompassDialog.h"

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

protected:
    void DrawPlanRooms() override;
};
