#pragma once
// The location pane of the main window: the homes, their floors and the floor plan of the one
// record CurrentLocation, which it edits in place. For now an empty pane with its home picker and
// its public procedures reduced to what the frame and the tool bar rely on.
//
// Errors: each procedure and handler reports under its label ("frmView.Save Location"), the
// labels the main window has always used.

#include <QString>
#include <QWidget>
#include <optional>

struct FormState;
namespace platform
{
class ItemDataComboBox;
}

class LocationPane : public QWidget
{
    Q_OBJECT
public:
    // `state` is the frame's form state; it must outlive the pane.
    explicit LocationPane(FormState& state, QWidget* parent = nullptr);
    ~LocationPane() override;

    // Begins the entry of a new home: new-record mode, the pane's navigation button down
    // (navigationWanted).
    void NewLocation();
    // Opens the home of that id, or without an id the first of the picker.
    void OpenLocation(const std::optional<QString>& vLocation = std::nullopt);
    // Writes CurrentLocation into the pane.
    void LoadScreenfromLocation();
    // Copies the pane into CurrentLocation.
    void LoadLocationFromScreen();
    // Refills the home picker from the home rows.
    void FillLocations();
    // Opens the current home when its id is above `openAbove`, else the picker's first entry,
    // else begins a new record (creating CurrentLocation with its rows first when it is
    // missing). `refill` refills the picker first; `blankPanel` empties the status panel when the
    // record object was missing.
    void OpenCurrentLocation(qint32 openAbove, bool refill, bool blankPanel);

signals:
    // The text for the status bar's "Location" panel.
    void statusChanged(const QString& text);
    // The pane wants its navigation button down (without the button's click).
    void navigationWanted();

private:
    void buildPane();

    FormState& m_state;
    platform::ItemDataComboBox* cboLocation = nullptr;
    qint32 SavedLocationID = 0;
};
