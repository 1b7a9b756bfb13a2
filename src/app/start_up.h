#pragma once

#include <string_view>

#include "app/main_window_model.h"
#include "session/conversion_settings.h"
#include "session/job_result.h"
#include "session/ui.h"

namespace ostrel {

// What the program does once start-up has made its selections.
enum class StartUpStep {
  ShowWindow,  // run interactively until the user exits
  RunBatch,    // press Convert, then call AfterBatchJob
  ShowHelp,    // print HelpText to standard output and end
  End,         // end now (a refused quiet batch line, or a finished batch run)
};

struct StartUpDecision {
  StartUpStep Step = StartUpStep::ShowWindow;
  // The program's exit status when it ends after this step (for ShowWindow:
  // when the user exits): 0 success, 1 the job failed, 2 the command line was
  // refused.
  int ExitStatus = 0;
};

// Start-up after the main window's load step: an empty command text starts
// interactively with keyboard to screen, NAD83 latitude and longitude to UTM
// 15E, feet on both sides; otherwise the command line is read, checked
// ("Command Line Error" in batch modes) and its rows are selected in the
// window as the user would.
StartUpDecision StartUp(std::string_view commandText, MainWindowModel& window,
                        ConversionSettings& settings, Ui& ui);

// After the batch job that RunBatch asked for, which ended as `job` says: the
// program goes on interactively when the job turned it so, else shows the
// job's error as "Batch Mode Error" and ends.
StartUpDecision AfterBatchJob(MainWindowModel& window, const JobChoice& choice,
                              const JobResult& job, Ui& ui);

}  // namespace ostrel
