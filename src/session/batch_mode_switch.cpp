#include "session/batch_mode_switch.h"

namespace ostrel {

void LeaveBatchMode(ConversionSettings& settings, Ui& ui) {
  if (settings.BatchMode != BatchMode::Batch) return;
  settings.BatchMode = BatchMode::Interactive;
  ui.ShowMainWindow();
}

}  // namespace ostrel
