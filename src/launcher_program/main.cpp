// ostrel: starts the program a command line asks for, in its own place and
// with the same arguments, standard streams and exit status. --definition,
// --definitions and --identify start the standard definitions program,
// --inspect and --inverse the surveyor's tools, and every other command line
// (none at all included) the main program with the windows and the
// conversion jobs. ostrel itself loads no Qt, so the first two start quickly.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/definition_launch.h"

namespace {

// The folder of the running program, where the programs it starts are looked for first.
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
  return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace ostrel;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::filesystem::path folder = ProgramFolder(argv[0]);
  if (AsksForDefinitions(arguments)) return StartDefinitionProgram(folder, argv, std::cerr);
  if (AsksForSurveyTool(arguments)) {
    return StartHelperProgram(SurveyProgramName, "Surveyor's Tools Error", folder, argv, std::cerr);
  }
  return StartHelperProgram(MainProgramName, "Ostrel Error", folder, argv, std::cerr,
                            ProgramName::AsGiven);
}
