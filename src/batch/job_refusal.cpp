/*
 * Stops whole-file jobs with a warning. RefuseConflictingOutput checks the target path and, on a
 * clash, goes through RefuseWholeFileJob, which records the text, leaves batch mode and shows the
 * box.
 */
#include "batch/job_refusal.h"

#include "session/batch_mode_switch.h"
#include "session/same_file.h"

namespace ostrel {

void RefuseWholeFileJob(Session& session, JobResult& result, const std::string& text,
                        const std::string& title) {
  result.Message = text;
  result.MessageShown = true;
  LeaveBatchMode(session.Settings.Choice, session.ui);
  session.ui.ShowMessage({title, text, MessageIcon::Warning});
  if (session.Settings.Choice.BatchMode == BatchMode::Quiet) session.EndRequested = true;
}

bool RefuseConflictingOutput(Session& session, JobResult& result, const std::string& path) {
  const ConversionSettings& settings = session.Settings;
  std::string text;
  // The source check comes first, so a path that is both the source and a program file is reported
  // as a source clash.
  if (SameFile(settings.Choice.SourceFile, path)) {
    text = "Source file has same name as target file.";
  } else if (const std::string_view own =
                 ProgramFileNamed(path, settings.Facts.AppFolder, settings.Facts.FilesFolder);
             !own.empty()) {
    text = "Target file has same name as program file " + std::string(own) + ".";
  } else {
    // With no clash nothing is shown and the result is left untouched.
    return false;
  }
  RefuseWholeFileJob(session, result, text, "Conflicting file names");
  return true;
}

}  // namespace ostrel
