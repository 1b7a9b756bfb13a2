#pragma once

class QWidget;

namespace ostrel {

// The user guide, compiled into the program, in a window of its own (Help >
// Ostrel Help, F1). The window stays open beside the main window.
void ShowHelpWindow(QWidget* parent);

}  // namespace ostrel
