// The location pane as far as the frame needs it: an empty pane with its home picker, and the
// pane's public procedures reduced to what the frame and the tool bar rely on.

#include "LocationPane.h"

#include "FormState.h"
#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "platform/ItemDataControls.h"

#include <QVBoxLayout>

LocationPane::LocationPane(FormState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("vsMainLocation"));
    buildPane();
}

LocationPane::~LocationPane() = default;

void LocationPane::buildPane()
{
    auto* layout = new QVBoxLayout(this);
    cboLocation = new platform::ItemDataComboBox(this);
    cboLocation->setObjectName(QStringLiteral("cboLocation"));
    cboLocation->setToolTip(QStringLiteral("Select a Location from the List"));
    cboLocation->hide();
    layout->addWidget(cboLocation);
    layout->addStretch(1);
}

void LocationPane::OpenCurrentLocation(qint32 openAbove, bool refill, bool blankPanel)
{
    if (!CurrentLocation) {
        CurrentLocation = new cLocation();
        CurrentLocation->LoadLocations();
        CurrentLocation->LoadFloors();
        CurrentLocation->LoadRooms();
        CurrentLocation->CreateLocation();
        if (blankPanel)
            emit statusChanged(QString());
        return;
    }
    if (refill)
        FillLocations();
    if (CurrentLocation->LocationID > openAbove) {
        OpenLocation(QString::number(CurrentLocation->LocationID));
        emit statusChanged(CurrentLocation->DESCRIPTION);
    } else if (cboLocation->count() > 0) {
        cboLocation->setListIndex(0);
    } else {
        CurrentLocation->CreateLocation();
    }
}

void LocationPane::FillLocations() {}

void LocationPane::OpenLocation(const std::optional<QString>& vLocation)
{
    (void)vLocation;
    m_state.EditMode = QStringLiteral("UPDATE");
}

void LocationPane::NewLocation()
{
    if (CurrentLocation)
        SavedLocationID = CurrentLocation->LocationID;
    m_state.EditMode = QStringLiteral("INSERT");
    if (CurrentLocation)
        CurrentLocation->IsDirty = true;
    emit navigationWanted();
}

void LocationPane::LoadScreenfromLocation() {}

void LocationPane::LoadLocationFromScreen() {}
