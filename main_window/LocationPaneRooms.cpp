// The location pane's rooms: the room list of the floor picked, the boxes on the floor plan with
// the outlines of the floor before it, selecting, opening, adding and removing rooms, dragging
// boxes to new places and zooming the plan.

#include "FloorPlanView.h"
#include "FormState.h"
#include "LocationPane.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "home/FloorPlanModel.h"
#include "home/cLocation.h"
#include "platform/ItemDataControls.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

namespace
{

cLocation& home()
{
    if (!CurrentLocation)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *CurrentLocation;
}

} // namespace

void LocationPane::clearRooms()
{
    if (m_built) {
        lstRooms->clear();
        picFloorPlan->model().Clear();
        picFloorPlan->hideRooms();
        picFloorPlan->clearDrawing();
    }
    CurrentFloorID = 0;
    m_roomsWaiting = false;
    refreshCommands();
}

void LocationPane::setVisible(bool visible)
{
    // Built before the pane is shown, so that the controls are laid out and shown with it.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

bool LocationPane::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    // The frame shows the pane (its stack brings it to the front): rooms that waited are filled
    // now, before the user can see or reach them.
    if (event->type() == QEvent::ShowToParent && m_roomsWaiting)
        FillRooms();
    return result;
}

// Each step goes on when the one before it failed, so that a room whose values cannot be read is
// still listed and the plan shows what could be read.
void LocationPane::FillRooms()
{
    {
        m_state.IsFilling = true;
        lstRooms->clear();
        picFloorPlan->hideRooms();
        FloorPlanModel& model = picFloorPlan->model();
        model.Clear();
        // A hidden pane waits: the rooms are read and listed when it is shown, so a start on the
        // profile pane never reads Rooms.xml.
        m_roomsWaiting = isHidden();
        if (m_roomsWaiting) {
            m_state.IsFilling = false;
            refreshCommands();
            return;
        }
        // Changes saved by the room editor and the compass dialogs are seen. A copy that is
        // still the file's latest version is kept: reading a large Rooms.xml again at every
        // floor pick (and at start, right after the home loaded it) would only repeat the load.
        IgnoreErrors([&] {
            cLocation& h = home();
            if (!h.oXMLRooms || !h.oXMLRooms->IsCurrent())
                h.LoadRooms();
        });
        const int floor = cboFloors->currentIndex();
        if (floor >= 0 && CurrentLocation && CurrentLocation->oXMLRooms) {
            model.Fill(*CurrentLocation->oXMLRooms, cboFloors->itemDataAt(floor));
            QStringList names;
            QList<qint32> ids;
            for (int i = 0; i < model.count(); ++i) {
                names << model.room(i).DESCRIPTION;
                ids << model.room(i).RoomID;
            }
            lstRooms->addItemsWithData(names, ids);
            picFloorPlan->showRooms();
            if (model.count() > 0)
                DrawRooms();
        }
        m_state.IsFilling = false;
    }
    refreshCommands();
}

void LocationPane::DrawRooms()
{
    picFloorPlan->clearDrawing();
    const int floor = cboFloors->currentIndex();
    if (floor < 1 || !CurrentLocation || !CurrentLocation->oXMLRooms)
        return;
    QList<PlanOutline> outlines;
    // A room that cannot be outlined ends the drawing; the outlines before it stay.
    GuardedVoid(QStringLiteral("frmView.Draw Rooms"), [&] {
        FloorPlanModel::ReadOutlines(*CurrentLocation->oXMLRooms, cboFloors->itemDataAt(floor - 1),
                                     outlines);
    });
    picFloorPlan->setOutlines(outlines);
}

void LocationPane::lstRooms_Click()
{
    picFloorPlan->setSelectedRoom(lstRooms->currentRow());
}

void LocationPane::recRoom_MouseDown(int index, Qt::MouseButton button, const QPointF& pointInBox,
                                     const QPoint& globalPos)
{
    IgnoreErrors([&] {
        lstRooms->setListIndex(index);
        if (button != Qt::LeftButton) {
            if (m_commands.mnuLocations)
                m_commands.mnuLocations->popup(globalPos);
            return;
        }
        picFloorPlan->model().BeginDrag(pointInBox);
    });
}

void LocationPane::roomDropped(int index, int target, const QPointF& planPoint)
{
    // A drop on a box gives the same place as one on the plan: the box's scale is the plan's,
    // measured from the box's corner.
    GuardedVoid(target < 0 ? QStringLiteral("frmView.picFloorPlan_DragDrop")
                           : QStringLiteral("frmView.recRoom_DragDrop"),
                [&] {
                    FloorPlanModel& model = picFloorPlan->model();
                    const QPointF place = model.DropPlace(planPoint);
                    model.StorePlace(home(), index, place);
                    picFloorPlan->updateRoom(index);
                    picFloorPlan->bringToFront(index);
                });
    // The box stands where it was dropped also when the store failed.
    picFloorPlan->updateRoom(index);
}

void LocationPane::recRoom_DblClick(int index)
{
    GuardedVoid(QStringLiteral("frmView.recRoom_DblClick"), [&] {
        lstRooms->setListIndex(index);
        if (lstRooms->count() == 0)
            return;
        reopenRoom(lstRooms->itemDataAt(index));
    });
}

void LocationPane::reopenRoom(qint32 roomId)
{
    if (!locationDialogs().OpenRoom(roomId))
        return;
    FillRooms();
    FindInData(*lstRooms, QString::number(roomId), 0, -1);
}

void LocationPane::zoom(bool zoomIn)
{
    GuardedVoid(zoomIn ? QStringLiteral("frmView.cmdPlus_Click")
                       : QStringLiteral("frmView.cmdMinus_Click"),
                [&] {
                    cLocation& h = home();
                    qint32 length = FloorPlanModel::DrawnPlanSize(h.PLANLENGTH);
                    qint32 width = FloorPlanModel::DrawnPlanSize(h.PLANWIDTH);
                    if (!FloorPlanModel::Zoom(length, width, zoomIn))
                        return;
                    h.PLANLENGTH = length;
                    h.PLANWIDTH = width;
                    picFloorPlan->setPlanSize(width, length);
                    FillRooms();
                    saveLocation();
                });
}

void LocationPane::mnuLocationsOpenRoom_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsOpenRoom_Click"), [&] {
        const int index = lstRooms->currentRow();
        if (index < 0)
            return;
        reopenRoom(lstRooms->itemDataAt(index));
    });
}

void LocationPane::mnuLocationsNewRoom_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsNewRoom_Click"), [&] {
        const int floor = cboFloors->currentIndex();
        if (floor < 0)
            throw platform::VbError(platform::ErrInvalidUseOfNull);
        if (!locationDialogs().NewRoom(home().LocationID, cboFloors->itemDataAt(floor)))
            return;
        FillRooms();
        const int last = lstRooms->count() - 1;
        if (last < 0)
            return;
        lstRooms->setListIndex(last);
        picFloorPlan->bringToFront(last);
    });
}

void LocationPane::mnuLocationsDeleteRoom_Click()
{
    GuardedVoid(QStringLiteral("frmView.mnuLocationsDeleteRoom_Click"), [&] {
        const int index = lstRooms->currentRow();
        if (lstRooms->count() == 0 || index < 0)
            return;
        cLocation& h = home();
        // Saved whole from the home's copy, which must first hold what other windows saved.
        h.LoadRooms();
        cXMLHandler* rooms = h.oXMLRooms.get();
        if (!rooms)
            throw platform::VbError(platform::ErrObjectNotSet);
        if (!rooms->Find(QStringLiteral("ROOMID"), lstRooms->itemDataAt(index)))
            return;
        // A delete that was not saved (its box has told why) is dropped: the room stays listed,
        // as it stays in the file.
        if (!rooms->Delete() || !rooms->SaveDocument())
            h.LoadRooms();
        FillRooms();
    });
}
