#pragma once

#include "session/conversion_settings.h"
#include "session/ui.h"

namespace ostrel {

// In batch mode (-B) the first error makes the program interactive: BatchMode
// becomes 0 and the main window is shown with the command line's selections.
// Quiet batch and interactive mode are left as they are.
void LeaveBatchMode(JobChoice& choice, Ui& ui);

}  // namespace ostrel
