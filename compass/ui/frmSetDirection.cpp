#include "frmSetDirection.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/cXMLHandler.h"
#include "home/cLocation.h"
#include "platform/drawing/ui/PictureBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

frmSetDirection::frmSetDirection(QWidget* parent)
    : CompassDialog(QStringLiteral("frmSetDirection"), FloorPlanCompass::SetDirectionStyle(),
                    parent)
{
    setWindowTitle(QStringLiteral("Set Direction"));

    lblLocation = new QLabel(
        QStringLiteral(
            "Click below to indicate the direction of North from the center of the floorplan:"),
        this);
    lblLocation->setObjectName(QStringLiteral("lblLocation"));
    lblLocation->setWordWrap(true);
    detailLayout()->insertWidget(0, lblLocation);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    // Enter accepts, wherever the focus is.
    cmdOK->setDefault(true);
    buttonLayout()->addWidget(cmdOK);
    buttonLayout()->addWidget(cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &frmSetDirection::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSetDirection::cmdCancel_Click);
    connect(picFloorPlan, &platform::PictureBox::MouseUp, this,
            &frmSetDirection::picFloorPlan_MouseUp);
    // The plan takes the focus (first in the Tab order) so that the arrow keys turn North.
    picFloorPlan->setFocusPolicy(Qt::StrongFocus);
    picFloorPlan->setToolTip(
        QStringLiteral("Left and Right arrow keys turn North by 1 degree, with Shift by 15; Up "
                       "points North straight up, Down straight down."));
    picFloorPlan->setAccessibleName(QStringLiteral("Floor plan and compass"));
    connect(picFloorPlan, &platform::PictureBox::KeyDown, this,
            &frmSetDirection::picFloorPlan_KeyDown);

    Form_Load(QStringLiteral("frmSetDirection.Form Load"));
}

frmSetDirection::~frmSetDirection() = default;

void frmSetDirection::LoadRooms()
{
    GuardedVoid(QStringLiteral("frmSetDirection.Load Rooms"), [&] {
        cLocation& h = home();
        if (!h.oXMLRooms)
            throw platform::VbError(platform::ErrObjectNotSet);
        // Every room of the home, on every floor.
        h.oXMLRooms->Query(QStringLiteral("//z:row[@LOCATIONID = '") +
                           QString::number(h.LocationID) + QStringLiteral("']"));
        // Read once here: every redraw and OK work from these values.
        plan.Select(*h.oXMLRooms, CurrentFloorID);
    });
}

void frmSetDirection::DrawPlanRooms()
{
    plan.DrawRooms(picFloorPlan->surface());
}

void frmSetDirection::cmdOK_Click()
{
    IgnoreErrors([&] {
        Result = 1;
        hide();
        done(QDialog::Accepted);
    });
}

void frmSetDirection::cmdCancel_Click()
{
    IgnoreErrors([&] {
        Result = 2;
        hide();
        done(QDialog::Rejected);
    });
}

void frmSetDirection::picFloorPlan_MouseUp(int, int, float x, float y)
{
    GuardedVoid(QStringLiteral("frmSetDirection.picFloorPlan_MouseUp"),
                [&] { setNorth(plan.GetAngle(x, y), x, y); });
}

void frmSetDirection::setNorth(double bearing, float x, float y)
{
    cLocation& h = home();
    picFloorPlan->surface().Cls();
    // In memory only: OK stores it, anything else puts the kept values back.
    h.NORTHOFFSET = bearing;
    h.LABLEX = x;
    h.LABLEY = y;
    double north = bearing;
    plan.DrawCompass(picFloorPlan->surface(), north, x, y);
    plan.DrawRooms(picFloorPlan->surface());
}

namespace
{

// The bearing an arrow key gives from North `now` (0: not set, which counts as straight up),
// in (0, 360] as a click's bearing is; none for other keys.
std::optional<double> arrowBearing(int key, bool shift, double now)
{
    const double step = shift ? 15 : 1;
    double next = 0;
    switch (key) {
    case Qt::Key_Right:
        next = now + step;
        break;
    case Qt::Key_Left:
        next = now - step;
        break;
    case Qt::Key_Up:
        return 360.0;
    case Qt::Key_Down:
        return 180.0;
    default:
        return std::nullopt;
    }
    next = std::fmod(next, 360.0);
    if (next <= 0)
        next += 360;
    return next;
}

} // namespace

void frmSetDirection::picFloorPlan_KeyDown(QKeyEvent* event)
{
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier)
        return;
    GuardedVoid(QStringLiteral("frmSetDirection.picFloorPlan_KeyDown"), [&] {
        const std::optional<double> bearing =
            arrowBearing(event->key(), event->modifiers() & Qt::ShiftModifier, home().NORTHOFFSET);
        if (!bearing)
            return;
        event->accept();
        // The letter point on the compass circle at that bearing, as the wheel has it.
        const double radius = picFloorPlan->surface().ScaleWidth() / 2 - 40;
        const double angle = *bearing * std::numbers::pi / 180;
        const float x = float(radius * std::sin(angle));
        const float y = float(-radius * std::cos(angle));
        setNorth(*bearing, x, y);
        lblCoord->setText(CoordText(x, y, *bearing));
    });
}

namespace
{

struct KeptNorth {
    double north = 0;
    double x = 0;
    double y = 0;
};

// Puts the home's North back and drops the sectors written in memory.
void rollBack(const KeptNorth& kept)
{
    IgnoreErrors([&] {
        if (!CurrentLocation)
            return;
        CurrentLocation->NORTHOFFSET = kept.north;
        CurrentLocation->LABLEX = kept.x;
        CurrentLocation->LABLEY = kept.y;
        CurrentLocation->LoadRooms();
    });
}

} // namespace

bool frmSetDirection::SetDirection()
{
    const QString label = QStringLiteral("frmSetDirection.Set Direction");
    bool result = false;
    bool finished = false;
    std::optional<KeptNorth> kept;
    std::unique_ptr<frmSetDirection> frm;
    GuardedVoid(label, [&] {
        frm = std::make_unique<frmSetDirection>(QApplication::activeWindow());
        frm->Result = 2;
        cLocation& h = home();
        frm->vsTop->setText(h.DESCRIPTION);
        frm->LoadRooms();
        frm->picFloorPlan->surface().Cls();
        kept = KeptNorth{h.NORTHOFFSET, h.LABLEX, h.LABLEY};
        frm->DrawHomeWheel();
        frm->DrawPlanRooms();
        frm->exec();

        if (frm->Result != 1) {
            rollBack(*kept);
            finished = true;
            return;
        }
        // The sectors of the wheel drawn last go into the home's rooms in memory.
        if (!h.oXMLRooms)
            throw platform::VbError(platform::ErrObjectNotSet);
        frm->plan.StoreSectors(*h.oXMLRooms);
        // A home missing from Locations.xml would store nothing without a word.
        if (!h.oXMLLocations || !h.oXMLLocations->Find(QStringLiteral("LOCATIONID"), h.LocationID))
            throw platform::VbError(3021, QStringLiteral("No current record"));
        if (!h.UpdateNorthOffset()) {
            rollBack(*kept);
            finished = true;
            return;
        }
        // North is stored now; a failed rooms save only drops the sectors held in memory.
        if (!h.oXMLRooms || !h.oXMLRooms->SaveDocument()) {
            h.LoadRooms();
            finished = true;
            return;
        }
        result = true;
        finished = true;
    });
    // After an error nothing unsaved may stay in the home: the next opening starts from what
    // the files hold.
    if (!finished && kept)
        rollBack(*kept);
    IgnoreErrors([&] { frm.reset(); });
    return result;
}
