// The location pane as far as the frame needs it: an empty pane with its home picker, and the
// pane's public procedures reduced to what the frame and the tool bar rely on. The pane itself
// (pickers, floors, the floor plan) replaces this file.

#include "frmView.h"

#include "foundation/ModuleState.h"
#include "home/cLocation.h"
#include "platform/ItemDataControls.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

void frmView::buildLocationPane(QWidget* pane)
{
    auto* layout = new QVBoxLayout(pane);
    cboLocation = new platform::ItemDataComboBox(pane);
    cboLocation->setObjectName(QStringLiteral("cboLocation"));
    cboLocation->setToolTip(QStringLiteral("Select a Location from the List"));
    cboLocation->hide();
    layout->addWidget(cboLocation);
    layout->addStretch(1);
}

void frmView::FillLocations() {}

void frmView::OpenLocation(const std::optional<QString>& vLocation)
{
    (void)vLocation;
    EditMode = QStringLiteral("UPDATE");
}

void frmView::NewLocation()
{
    if (CurrentLocation)
        SavedLocationID = CurrentLocation->LocationID;
    EditMode = QStringLiteral("INSERT");
    if (CurrentLocation)
        CurrentLocation->IsDirty = true;
    if (!btnLocations->isChecked())
        btnLocations->setChecked(true);
}

void frmView::LoadScreenfromLocation() {}

void frmView::LoadLocationFromScreen() {}
