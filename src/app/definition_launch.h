#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ostrel {

// The program that writes and identifies standard definitions. It is a
// program of its own, started only for the command lines that ask for it, so
// that no other run of ostrel loads PROJ.
inline constexpr const char* DefinitionProgramName = "ostrel-definitions";

// True when the arguments ask for standard definitions rather than a
// conversion: the first one is --definition, --definitions or --identify (any
// letter case). No other command line starts so.
bool AsksForDefinitions(const std::vector<std::string>& arguments);

// The surveyor's tools of the command line (--inspect, --inverse), a program
// of its own for the same reason: no other run of ostrel loads GeographicLib.
inline constexpr const char* SurveyProgramName = "ostrel-survey";

// True when the first argument is --inspect or --inverse (any letter case).
bool AsksForSurveyTool(const std::vector<std::string>& arguments);

// Runs the helper program `name` in place of this one, with the same
// arguments: the one beside the program, else the one in ../libexec/ostrel/.
// Returns only when neither can be started, after saying so on `err` under
// `title`; the exit status is 1.
int StartHelperProgram(const char* name, const char* title,
                       const std::filesystem::path& programFolder, char* argv[],
                       std::ostream& err);

inline int StartDefinitionProgram(const std::filesystem::path& programFolder, char* argv[],
                                  std::ostream& err) {
  return StartHelperProgram(DefinitionProgramName, "Definition Error", programFolder, argv, err);
}

}  // namespace ostrel
