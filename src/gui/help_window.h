#pragma once

class QWidget;

namespace ostrel {

// The user guide, compiled into the program, in a window of its own (Help >
// Ostrel Help, F1): the guide's sections listed on the left ("helpContents"),
// the text on the right ("helpText"). The window stays open beside the main
// window; asking again brings the open one to the front.
void ShowHelpWindow(QWidget* parent);

}  // namespace ostrel
