#pragma once
// Room Directions: one room of the current home on the compass wheel as the home's North turns
// it, with the pointer read-out and printing. It changes and saves nothing.

#include "compass/ui/CompassDialog.h"

class frmRoomDirection : public CompassDialog
{
    Q_OBJECT
public:
    // Shows the room with that ROOMID under the caption RoomDescription and waits until the
    // dialog is closed. Rooms.xml is read again first, so a room the editor has just saved shows
    // as saved.
    static void ShowDirection(const QString& RoomDescription, const qint32& RoomID);

    explicit frmRoomDirection(QWidget* parent = nullptr);
    ~frmRoomDirection() override;

    QPushButton* cmdClose = nullptr;

    // ROOMID of the room shown.
    qint32 RoomID = 0;

    void LoadRooms();
    void cmdClose_Click();

protected:
    void DrawPlanRooms() override;
};
