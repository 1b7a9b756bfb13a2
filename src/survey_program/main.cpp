// ostrel-survey: the surveyor's tools of the command line (ostrel --inspect
// and --inverse start it with their command line). It alone loads
// GeographicLib, so a conversion never does.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/datum_grid.h"
#include "survey/survey_command.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder =
      error ? std::filesystem::absolute(argv[0], error).parent_path() : self.parent_path();
  // Beside the program (a build folder), else installed in libexec/ostrel/
  // beside bin/, with the grid in share/ostrel/.
  std::vector<std::filesystem::path> places = ostrel::GridPlaces(folder);
  for (const auto& place : ostrel::GridPlaces(folder.parent_path().parent_path() / "bin")) {
    places.push_back(place);
  }
  return ostrel::RunSurveyCommand(arguments, places, std::cout, std::cerr);
}
