/*
 * Switches a batch run to interactive and shows the main window; other modes are untouched.
 */
#include "session/batch_mode_switch.h"

namespace ostrel {

void LeaveBatchMode(JobChoice& choice, Ui& ui) {
  if (choice.BatchMode != BatchMode::Batch) return;
  choice.BatchMode = BatchMode::Interactive;
  ui.ShowMainWindow();
}

}  // namespace ostrel
