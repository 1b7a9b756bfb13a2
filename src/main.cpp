// The ostrel program without windows: a command line with -B or -Q converts
// one file unattended; every message box goes to standard error as
// "Title: text". Exit status: 0 success, 1 the job or the datum grid failed,
// 2 the command line was refused or asks for the main window.
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/conversion_job.h"
#include "app/help_text.h"
#include "app/main_window_model.h"
#include "app/start_up.h"
#include "session/standard_error_ui.h"
#include "session/session.h"

namespace {

// The folder of the running program, where the datum grid is looked for first.
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
  return std::filesystem::absolute(argv0, error).parent_path();
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace ostrel;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty()) {
    std::cout << HelpText();
    std::cerr << "This version of Ostrel has no main window: give a command line with -B or -Q.\n";
    return 2;
  }

  StandardErrorUi ui(std::cerr);
  Session session(ui, ProgramFolder(argv[0]));
  StampStartTime(session.Settings, LocalNow());
  MainWindowModel window(session.Settings, ui, session.Formats);
  StartUpDecision decision = StartUp(JoinArguments(arguments), window, session.Settings, ui);
  if (decision.Step == StartUpStep::RunBatch) {
    window.ReadJobSettings();
    ConversionJob(session).Run();
    if (session.EndRequested) return 1;
    decision = AfterBatchJob(window, session.Settings, ui);
  }
  switch (decision.Step) {
    case StartUpStep::ShowHelp:
      std::cout << HelpText();
      return decision.ExitStatus;
    case StartUpStep::ShowWindow:
      std::cerr << "This version of Ostrel has no main window to go on in.\n";
      return decision.ExitStatus != 0 ? decision.ExitStatus : 2;
    case StartUpStep::RunBatch:
    case StartUpStep::End:
      break;
  }
  return decision.ExitStatus;
}
