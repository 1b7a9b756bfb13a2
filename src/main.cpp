// The main program, which ostrel starts for every command line but those of
// the definitions and the surveyor's tools (src/launcher_program/main.cpp);
// it runs as ostrel, under the name and from the folder of the ostrel that
// started it. With no command line, or one without -B or -Q, it opens
// the main window. With -B or -Q it converts one file unattended; such a run
// creates no window (and needs no display) unless an error in batch mode
// turns the program interactive. Message boxes of a run without windows go to
// standard error as "Title: text". Exit status: 0 success, 1 the job or the
// datum grid failed, 2 the command line was refused or the main window could
// not be shown.
#include <QCoreApplication>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/conversion_job.h"
#include "app/definition_launch.h"
#include "app/help_text.h"
#include "app/main_window_model.h"
#include "app/start_up.h"
#include "formats/staged_file.h"
#include "gui/pdf_batch_ui.h"
#include "gui/qt_ui.h"
#include "session/session.h"

namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// A command line that starts the main window at once: none at all, or one
// without -B or -Q that does not ask for the help and closes its quotes.
bool StartsInteractive(const std::string& commandText) {
  if (commandText.find_first_not_of(' ') == std::string::npos) return true;
  if (ostrel::AsksForHelp(commandText)) return false;
  const ostrel::CommandLine line = ostrel::ParseCommandLine(commandText);
  return line.BatchMode == ostrel::BatchMode::Interactive && !line.UnclosedQuote;
}

int NoDisplay(int status) {
  std::cerr << ostrel::NoDisplayMessage << '\n';
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace ostrel;
  RemoveStagedFilesOnSignals();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::string commandText = JoinArguments(arguments);
  // The windows are named after the program the user started (X11's WM_CLASS).
  QCoreApplication::setApplicationName(QStringLiteral("ostrel"));

  // The folder of the ostrel that started this program, where the datum grid
  // is looked for first. Without /proc, argv[0] is the path ostrel was given.
  const std::optional<std::filesystem::path> helperFolder = RunningProgramFolder(argv[0]);
  if (!helperFolder) {
    std::cerr << "Ostrel Error: " << UnknownProgramFolder << '\n';
    return 1;
  }
  PdfBatchUi withoutWindows(std::cerr);
  QtUi ui(withoutWindows, argc, argv);
  Session session(ui, StartingProgramFolder(*helperFolder));
  StampStartTime(session.Settings, LocalNow());
  MainWindowModel window(session.Settings, ui, session.Formats);
  ui.Bind(session, window);
  if (StartsInteractive(commandText)) {
    if (!ui.OpenWindows()) return NoDisplay(2);
    // Only a run that starts with its window keeps what the user chose last
    // time; a batch line writes the files it names, as it always has.
    session.Remembered = RememberedSettings(RememberedSettings::UserFolder());
    window.Remember(session.Remembered);
  }

  StartUpDecision decision = StartUp(commandText, window, session.Settings, ui);
  if (decision.Step == StartUpStep::RunBatch) {
    window.ReadJobSettings();
    ui.ExitStatusWithoutDisplay = 1;
    const JobResult job = ConversionJob(session).Run();
    if (session.EndRequested) return 1;
    decision = AfterBatchJob(window, session.Settings.Choice, job, ui);
  }
  switch (decision.Step) {
    case StartUpStep::ShowHelp: std::cout << HelpText(); return decision.ExitStatus;
    case StartUpStep::ShowWindow:
      if (!ui.WindowsOpen() || ui.Window() == nullptr) {
        return NoDisplay(decision.ExitStatus != 0 ? decision.ExitStatus : 2);
      }
      return ui.Run(decision.ExitStatus);
    case StartUpStep::RunBatch:
    case StartUpStep::End: break;
  }
  return decision.ExitStatus;
}
