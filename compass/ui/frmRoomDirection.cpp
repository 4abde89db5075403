/*
 * Shows a single room on the compass wheel in a modal dialog. ShowDirection creates the dialog,
 * gives it the room number, has the home read its rooms again, selects the one row and draws it
 * before exec starts. The order matters: LoadRooms builds its query from RoomID, and DrawPlanRooms
 * draws what LoadRooms selected into plan.
 */
#include "frmRoomDirection.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"
#include "platform/drawing/ui/PictureBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <memory>

frmRoomDirection::frmRoomDirection(QWidget* parent)
    : CompassDialog(QStringLiteral("frmRoomDirection"), FloorPlanCompass::RoomDirectionStyle(),
                    parent)
{
    setWindowTitle(QStringLiteral("Room Directions"));

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    // Enter closes the dialog, as no other button here is a default one.
    cmdClose->setDefault(true);
    buttonLayout()->addWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &frmRoomDirection::cmdClose_Click);

    // Called last, so that the button exists when the placement is restored.
    Form_Load(QStringLiteral("frmRoomDirection.Form_Load"));
}

frmRoomDirection::~frmRoomDirection() = default;

void frmRoomDirection::LoadRooms()
{
    GuardedVoid(QStringLiteral("frmRoomDirection.Load Rooms"), [&] {
        cLocation& h = home();
        if (!h.oXMLRooms)
            throw platform::VbError(platform::ErrObjectNotSet);
        // For RoomID 12 the query is //z:row[@ROOMID = '12'].
        h.oXMLRooms->Query(QStringLiteral("//z:row[@ROOMID = '") + QString::number(RoomID) +
                           QStringLiteral("']"));
        plan.Select(*h.oXMLRooms, CurrentFloorID);
    });
}

void frmRoomDirection::DrawPlanRooms()
{
    plan.DrawRooms(picFloorPlan->surface());
}

// done is the CompassDialog override, so this way out stores the placement too, and it ends the
// exec in ShowDirection.
void frmRoomDirection::cmdClose_Click()
{
    IgnoreErrors([&] {
        hide();
        done(QDialog::Rejected);
    });
}

void frmRoomDirection::ShowDirection(const QString& RoomDescription, const qint32& RoomID)
{
    // Declared outside the guard so that the dialog is destroyed at the end, under a guard of its
    // own, after success and error alike.
    std::unique_ptr<frmRoomDirection> frm;
    GuardedVoid(QStringLiteral("frmRoomDirection.Show Direction"), [&] {
        frm = std::make_unique<frmRoomDirection>(QApplication::activeWindow());
        frm->vsTop->setText(RoomDescription);
        frm->RoomID = RoomID;
        // The home's copy may predate the editor's last save of this room.
        home().LoadRooms();
        frm->LoadRooms();
        frm->picFloorPlan->surface().Cls();
        frm->DrawHomeWheel();
        frm->DrawPlanRooms();
        frm->exec();
    });
    IgnoreErrors([&] { frm.reset(); });
}
