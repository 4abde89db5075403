#pragma once
// The caption band at the top of the report windows, the room editor and the compass dialogs.

#include "ElidedLabel.h"

class QWidget;

// A label named "vsTop" that shows its text as plain text (an "&" stays an "&"), centred and bold
// at 1.3 times the window's font, in a styled frame with a small margin. A caption longer than
// the band is shortened with "…" and shown whole in the tool tip, so a long name never widens
// the window.
ElidedLabel* CaptionBand(QWidget* parent);
