#pragma once
// The form-level state the main window shares with its panes. The frame owns it; each pane is
// handed it at construction and reads and writes it in place.

#include <QString>

struct FormState {
    bool IsFilling = false;       // a picker is being refilled or a record loaded by id
    bool IsLoadingScreen = false; // a pane's fields are being cleared or written
    QString EditMode;             // "INSERT" or "UPDATE", written by either pane
    QString CurrentView;          // "PROFILE" or "LOCATION"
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
