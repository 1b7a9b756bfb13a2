/*
 * Decides at start-up whether the program opens its window, runs a batch job, prints help or ends,
 * and with what exit status. StartUp either selects the interactive defaults or reads the command
 * line, applies its options, checks it and selects the rows it names. A RunBatch answer hands
 * control to the caller, which runs the job and then calls AfterBatchJob. Both steps work on the
 * shared MainWindowModel and ConversionSettings, and every message goes through Ui.
 */
#include "app/start_up.h"

#include "app/command_line.h"

namespace ostrel {

namespace {

// The defaults for an empty command text; the returned status 0 is the exit status once the user
// leaves the window.
StartUpDecision StartInteractive(MainWindowModel& window) {
  window.SelectSourceFormat(SourceFormat::Keyboard);
  window.SelectTargetFormat(TargetFormat::ScreenOnly);
  window.SelectSourceZone(LatLongNad83Row);
  window.SelectTargetZone(Utm15Nad83Row);
  window.SetSourceUnits(UnitOption::Feet);
  window.SetTargetUnits(UnitOption::Feet);
  window.SetReportsDisabled(false);
  window.Show();
  return {StartUpStep::ShowWindow, 0};
}

// The options that take effect while the line is read: they set controls
// whose rules only label and re-check the window.
void ApplyOptions(const CommandLine& line, MainWindowModel& window, ConversionSettings& settings) {
  settings.Choice.BatchMode = line.BatchMode;
  if (line.ClearPrint) window.SetPrint(false);
  window.SetSourceUnits(line.SourceUnits);
  window.SetTargetUnits(line.TargetUnits);
  if (line.Accuracy) window.SelectAccuracy(*line.Accuracy);
  if (line.Notation) {
    window.SelectNotation(*line.Notation);
    // Only a notation above 0 shows the latitude and longitude selector; 0 leaves the selector as
    // it was.
    if (*line.Notation > 0) settings.Choice.LatLongSelectorShown = true;
  }
  // Naming a report file is enough to turn reports on.
  if (!line.ReportFile.empty()) {
    settings.Choice.ReportFile = line.ReportFile;
    window.SetPrintFileText(line.ReportFile);
    window.SetReportsDisabled(false);
  }
  settings.Choice.PrintFile = line.PrintFile;
  settings.Choice.LayerName = line.LayerName;
  if (line.Threads) settings.Choice.Threads = *line.Threads;
  // One adjustment value from the line serves both the source and the target side.
  window.SetSourceAdjustment(line.Adjustment);
  window.SetTargetAdjustment(line.Adjustment);
}

// A negative row means the line named no row, and the window keeps its current selection.
void SelectIfNamed(int row, void (MainWindowModel::*select)(int), MainWindowModel& window) {
  if (row >= 0) (window.*select)(row);
}

}  // namespace

StartUpDecision StartUp(std::string_view commandText, MainWindowModel& window,
                        ConversionSettings& settings, Ui& ui) {
  // A text that is empty or holds nothing but spaces counts as no command line at all.
  if (commandText.find_first_not_of(' ') == std::string_view::npos) {
    return StartInteractive(window);
  }
  // Help is recognised on the raw text before parsing, so nothing else on the line is checked.
  if (AsksForHelp(commandText)) return {StartUpStep::ShowHelp, 0};

  CommandLine line = ParseCommandLine(commandText);
  // A quote left open took the rest of the line as a name, options and all
  // (a -Q among them): the line is refused whatever it asked for, and no
  // window opens that an unattended script could not close.
  if (line.UnclosedQuote) {
    ui.ShowMessage({"Command Line Error", UnclosedQuoteText, MessageIcon::None});
    return {StartUpStep::End, 2};
  }
  if (line.InitialFolder) settings.Dialogs.InitialFolder = *line.InitialFolder;
  // Options reach the window before the line is checked, so a line refused in a non-quiet mode
  // still shows its options in the window.
  ApplyOptions(line, window, settings);

  const std::vector<std::string> errors = CheckCommandLine(line);
  settings.Choice.SourceFile = line.SourceFile;
  settings.Choice.TargetFile = line.TargetFile;
  if (!line.SourceFile.empty()) {
    settings.Choice.SourceNameGiven = true;
    window.SetSourceFileText(line.SourceFile);
  }
  if (!line.TargetFile.empty()) {
    settings.Choice.TargetNameGiven = true;
    window.SetTargetFileText(line.TargetFile);
  }

  // Errors refuse the line only in a batch mode; in interactive mode the line goes on to select
  // its rows without a message.
  const bool refused = !errors.empty() && settings.Choice.BatchMode != BatchMode::Interactive;
  if (refused) {
    const bool quiet = settings.Choice.BatchMode == BatchMode::Quiet;
    if (!quiet) {
      // A refused non-quiet batch line turns the run interactive: the window opens behind the
      // error message, and the exit status becomes 2.
      settings.Choice.BatchMode = BatchMode::Interactive;
      window.Show();
    }
    JobResult refusal;
    for (const std::string& error : errors) refusal.AppendLine(error);
    ui.ShowMessage({"Command Line Error", refusal.Message, MessageIcon::None});
    if (quiet) return {StartUpStep::End, 2};
  }

  // Rows are selected after the refusal check, so the window opened for a refused line still shows
  // what the line named.
  SelectIfNamed(line.SourceZone, &MainWindowModel::SelectSourceZone, window);
  SelectIfNamed(line.TargetZone, &MainWindowModel::SelectTargetZone, window);
  SelectIfNamed(line.TargetFormat, &MainWindowModel::SelectTargetFormat, window);
  SelectIfNamed(line.SourceFormat, &MainWindowModel::SelectSourceFormat, window);

  if (settings.Choice.BatchMode == BatchMode::Interactive) {
    window.Show();
    return {StartUpStep::ShowWindow, refused ? 2 : 0};
  }
  return {StartUpStep::RunBatch, 0};
}

StartUpDecision AfterBatchJob(MainWindowModel& window, const JobChoice& choice,
                              const JobResult& job, Ui& ui) {
  // The mode is read from the choice after the job, so a job that switched to interactive reopens
  // the window with exit status 1.
  if (choice.BatchMode == BatchMode::Interactive) {
    window.Show();
    return {StartUpStep::ShowWindow, 1};
  }
  if (!job.Failed()) return {StartUpStep::End, 0};
  // A failure whose message the job has already shown is not shown a second time.
  if (!job.MessageShown) ui.ShowMessage({"Batch Mode Error", job.Message, MessageIcon::None});
  return {StartUpStep::End, 1};
}

}  // namespace ostrel
