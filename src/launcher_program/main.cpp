// ostrel: starts the program a command line asks for, in its own place and
// with the same arguments, standard streams and exit status. --definition,
// --definitions and --identify start the standard definitions program,
// --inspect and --inverse the surveyor's tools, and every other command line
// (none at all included) the main program with the windows and the
// conversion jobs. ostrel itself loads no Qt, so the first two start quickly.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/definition_launch.h"

int main(int argc, char* argv[]) {
  using namespace ostrel;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The programs it starts are looked for beside the running program only.
  const std::optional<std::filesystem::path> found = RunningProgramFolder(argv[0]);
  if (!found) {
    std::cerr << "Ostrel Error: " << UnknownProgramFolder << '\n';
    return 1;
  }
  const std::filesystem::path& folder = *found;
  if (AsksForDefinitions(arguments)) return StartDefinitionProgram(folder, argv, std::cerr);
  if (AsksForSurveyTool(arguments)) {
    return StartHelperProgram(SurveyProgramName, "Surveyor's Tools Error", folder, argv, std::cerr);
  }
  return StartHelperProgram(MainProgramName, "Ostrel Error", folder, argv, std::cerr,
                            ProgramName::AsGiven);
}
