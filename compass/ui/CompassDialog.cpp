/*
 * Builds the widgets that the compass dialogs have in common and runs the pointer read-out, the
 * redraw after a resize and printing. The picture and button signals lead to handlers that work
 * inside GuardedVoid, under a label made from the object name. Screen and paper both take North
 * and its letter point from homeNorth, and plan then draws the wheel first and the rooms second.
 * On screen the rooms go through DrawPlanRooms, which the derived dialog supplies.
 */
#include "CompassDialog.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/ui/CaptionBand.h"
#include "foundation/ui/FormSettings.h"
#include "home/cLocation.h"
#include "platform/Numbers.h"
#include "platform/drawing/ui/PictureBox.h"
#include "platform/drawing/ui/PrinterSurface.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

// The object name must be set before Form_Load runs, as the placement is kept under it. Form_Load
// is left to the derived constructors, which call it after adding their own widgets.
CompassDialog::CompassDialog(const QString& name, FloorPlanCompass::Style style, QWidget* parent)
    : QDialog(parent), plan(std::move(style))
{
    setObjectName(name);
    setSizeGripEnabled(true);

    auto* vsMain = new QVBoxLayout(this);
    vsMain->setObjectName(QStringLiteral("vsMain"));

    vsTop = CaptionBand(this);
    vsMain->addWidget(vsTop);

    auto* vsDetail = new QWidget(this);
    vsDetail->setObjectName(QStringLiteral("vsDetail"));
    m_detail = new QVBoxLayout(vsDetail);
    m_detail->setContentsMargins(0, 0, 0, 0);
    // The stretch factor gives spare height to the plan area, not to the caption or the button
    // row.
    vsMain->addWidget(vsDetail, 1);

    auto* vsTrigram = new QFrame(vsDetail);
    vsTrigram->setObjectName(QStringLiteral("vsTrigram"));
    vsTrigram->setFrameShape(QFrame::StyledPanel);
    auto* pictureLayout = new QVBoxLayout(vsTrigram);
    pictureLayout->setContentsMargins(1, 1, 1, 1);
    picFloorPlan = new platform::PictureBox(vsTrigram);
    picFloorPlan->setObjectName(QStringLiteral("picFloorPlan"));
    picFloorPlan->setCursor(Qt::CrossCursor);
    pictureLayout->addWidget(picFloorPlan);
    m_detail->addWidget(vsTrigram, 1);

    lblCoord = new QLabel(vsDetail);
    lblCoord->setObjectName(QStringLiteral("lblCoord"));
    lblCoord->setTextFormat(Qt::PlainText);
    m_detail->addWidget(lblCoord);

    auto* vsSplit = new QWidget(this);
    vsSplit->setObjectName(QStringLiteral("vsSplit"));
    m_buttons = new QHBoxLayout(vsSplit);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    chkColor = new QCheckBox(QStringLiteral("Print Color"), vsSplit);
    chkColor->setObjectName(QStringLiteral("chkColor"));
    chkColor->setChecked(true);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), vsSplit);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // A push button in a QDialog is auto-default unless told otherwise, and would take Enter from
    // the dialog's default button while it has the focus.
    cmdPrint->setAutoDefault(false);
    m_buttons->addWidget(chkColor);
    m_buttons->addWidget(cmdPrint);
    // Buttons that a derived dialog appends come after this stretch and so stand at the far end of
    // the row.
    m_buttons->addStretch(1);
    vsMain->addWidget(vsSplit);

    connect(picFloorPlan, &platform::PictureBox::MouseMove, this,
            &CompassDialog::picFloorPlan_MouseMove);
    connect(picFloorPlan, &platform::PictureBox::Resize, this, &CompassDialog::picFloorPlan_Resize);
    connect(cmdPrint, &QPushButton::clicked, this, &CompassDialog::cmdPrint_Click);

    resize(640, 720);
}

CompassDialog::~CompassDialog() = default;

QString CompassDialog::label(const char* handler) const
{
    return objectName() + QLatin1Char('.') + QString::fromLatin1(handler);
}

// Callers need no null test of their own: an unset CurrentLocation becomes a VbError, which the
// guard around them reports.
cLocation& CompassDialog::home()
{
    if (!CurrentLocation)
        throw platform::VbError(platform::ErrObjectNotSet);
    return *CurrentLocation;
}

// The parameter hides the method of the same name, so the text is used as passed, without the
// object name in front.
void CompassDialog::Form_Load(const QString& label)
{
    GuardedVoid(label, [&] { GetFormSettings(*this); });
}

// A stored North of 0 means not set, and the stored letter point is then ignored too. The results
// are copies, so nothing done to them reaches the home.
void CompassDialog::homeNorth(double& north, float& x, float& y)
{
    const cLocation& h = home();
    north = h.NORTHOFFSET;
    x = float(h.LABLEX);
    y = float(h.LABLEY);
    if (north != 0)
        return;
    // North not set: "N" on the top point of the circle, straight above the centre.
    const std::optional<qint32> top = plan.PicScaleTop();
    x = 0;
    // The circle's top point lies 40 units below the top of the scale: a top of -500 gives y =
    // -460. The surface's own top serves when plan has none yet.
    y = float((top ? double(*top) : picFloorPlan->surface().ScaleTop()) + 40);
}

void CompassDialog::DrawHomeWheel()
{
    double north = 0;
    float x = 0;
    float y = 0;
    homeNorth(north, x, y);
    plan.DrawCompass(picFloorPlan->surface(), north, x, y);
}

QString CompassDialog::CoordText(float x, float y) const
{
    return CoordText(x, y, plan.GetAngle(x, y));
}

// The bearing is taken as given, so a caller that already has the exact one does not get it
// recomputed from rounded coordinates. A point (12.5, 0) with bearing 90 reads "X = 12.5, Y = 0,
// Angle = 90" where the decimal mark is a point.
QString CompassDialog::CoordText(float x, float y, double bearing) const
{
    const auto single = [](float v) {
        // QString::number writes a point whatever the locale, hence the replacement below.
        QString s = QString::number(double(v), 'g', 7);
        if (DecimalSeparator != QLatin1String("."))
            s.replace(QLatin1Char('.'), DecimalSeparator);
        return s;
    };
    return QStringLiteral("X = ") + single(x) + QStringLiteral(", Y = ") + single(y) +
           QStringLiteral(", Angle = ") + GeneralNumber(bearing);
}

void CompassDialog::picFloorPlan_MouseMove(int, int, float x, float y)
{
    GuardedVoid(label("picFloorPlan_MouseMove"), [&] { lblCoord->setText(CoordText(x, y)); });
}

void CompassDialog::picFloorPlan_Resize()
{
    GuardedVoid(label("picFloorPlan_Resize"), [&] {
        // Without clearing first, the drawing made for the old size would remain under the new
        // one.
        picFloorPlan->surface().Cls();
        DrawHomeWheel();
        DrawPlanRooms();
    });
}

void CompassDialog::cmdPrint_Click()
{
    GuardedVoid(label("cmdPrint_Click"), [&] {
        // Asked for before the printer is opened, so that no job is begun without a current home.
        const cLocation& h = home();
        std::unique_ptr<platform::PrinterSurface> printer = platform::PrinterSurface::Open();
        platform::PrinterSurface& p = *printer;
        // The job (and a PDF printed to) is named by the caption band: the home or the room.
        p.printer().setDocName(vsTop->text());
        // Kept as a whole number, so a size of 8.25 would come back as 8 after the heading.
        const qint32 fontSize = platform::roundToLong(p.FontSize());
        p.setFontSize(24);
        p.setFontBold(true);
        // The printer's own system still holds: the top left corner of the printable area.
        p.setCurrentX(p.ScaleLeft());
        p.setCurrentY(p.ScaleTop());
        p.Print(h.DESCRIPTION);
        p.setFontBold(false);
        p.setFontSize(fontSize);
        // Only a clear box prints without colour; a partly checked one would count as checked.
        const bool colour = chkColor->checkState() != Qt::Unchecked;
        double north = 0;
        float x = 0;
        float y = 0;
        // An unset North gets the screen's letter placement, not four letters at the centre.
        homeNorth(north, x, y);
        plan.PrintCompass(p, north, x, y, colour);
        plan.PrintRooms(p);
        // An error in any step above skips this call, and the surface is then destroyed without
        // it.
        p.EndDoc();
    });
}

// QDialog sends accept, reject and the close box through done, so this one override sees them all.
// The placement is dealt with before the base class ends exec.
void CompassDialog::done(int result)
{
    m_placement.closing(*this);
    QDialog::done(result);
}

void CompassDialog::showEvent(QShowEvent* event)
{
    m_placement.shown();
    QDialog::showEvent(event);
}
