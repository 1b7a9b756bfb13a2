#include "batch/job_refusal.h"

#include "session/batch_mode_switch.h"

namespace ostrel {

void RefuseWholeFileJob(Session& session, const std::string& text, const std::string& title) {
  session.Settings.Message = text;
  LeaveBatchMode(session.Settings, session.ui);
  session.ui.ShowMessage({title, text, MessageIcon::Warning});
  if (session.Settings.BatchMode == BatchMode::Quiet) session.EndRequested = true;
}

}  // namespace ostrel
