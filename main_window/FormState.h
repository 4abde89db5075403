#pragma once
// The form-level state the main window shares with its panes. The frame owns it; each pane is
// handed it at construction and reads and writes it in place.

struct FormState {
    // What Save does with the record a pane shows: add a new one, or store the one on show.
    enum class EditModes { Insert, Update };
    // The pane on show.
    enum class Views { Profile, Location };

    bool IsFilling = false;       // a picker is being refilled or a record loaded by id
    bool IsLoadingScreen = false; // a pane's fields are being cleared or written
    // The mode either pane entered last. Each pane saves by a mode of its own as well, so that
    // starting a new home never turns a profile's Save into an insert.
    EditModes EditMode = EditModes::Update;
    Views CurrentView = Views::Profile;
};

// Sets a form flag for the length of a step and clears it afterwards, also after an error.
class FlagOn
{
public:
    explicit FlagOn(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagOn() { m_flag = false; }
    FlagOn(const FlagOn&) = delete;
    FlagOn& operator=(const FlagOn&) = delete;

private:
    bool& m_flag;
};
