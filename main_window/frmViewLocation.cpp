// The location pane in the frame: its contents (LocationEditor) and the pane's public procedures,
// which the frame, the tool bar and the home record call.

#include "LocationEditor.h"
#include "frmView.h"

#include <QAction>
#include <QVBoxLayout>

void frmView::buildLocationPane(QWidget* pane)
{
    auto* layout = new QVBoxLayout(pane);
    LocationHost host;
    host.mnuLocations = mnuLocations;
    host.mnuAdviceRooms = mnuAdviceRooms;
    host.EditMode = &EditMode;
    host.setLocationStatus = [this](const QString& text) {
        setStatusPanel(QStringLiteral("Location"), text);
    };
    host.pressLocationsButton = [this] {
        if (!btnLocations->isChecked())
            btnLocations->setChecked(true);
    };
    m_locationPane = new LocationEditor(host, pane);
    layout->addWidget(m_locationPane);
}

void frmView::FillLocations()
{
    m_locationPane->FillLocations();
}

void frmView::OpenLocation(const std::optional<QString>& vLocation)
{
    m_locationPane->OpenLocation(vLocation);
}

void frmView::NewLocation()
{
    m_locationPane->NewLocation();
}

void frmView::LoadScreenfromLocation()
{
    m_locationPane->LoadScreenfromLocation();
}

void frmView::LoadLocationFromScreen()
{
    m_locationPane->LoadLocationFromScreen();
}
