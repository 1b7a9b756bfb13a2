#pragma once

#include <filesystem>
#include <optional>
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

// The program with the windows and the conversion jobs, which ostrel starts
// for every other command line. ostrel itself loads no Qt, so the command
// lines above start without it.
inline constexpr const char* MainProgramName = "ostrel-main";

// How a helper program is started: with its own path as argv[0], or with the
// argv[0] ostrel was given (the main program, whose windows are named after it).
enum class ProgramName { HelperPath, AsGiven };

// Runs the helper program `name` in place of this one, with the same
// arguments: the one beside the program, else the one in ../libexec/ostrel/.
// Returns only when neither can be started, after saying so on `err` under
// `title`; the exit status is 1.
int StartHelperProgram(const char* name, const char* title,
                       const std::filesystem::path& programFolder, char* argv[], std::ostream& err,
                       ProgramName argv0 = ProgramName::HelperPath);

// The folder of the running program: that of the file `selfLink` names (the
// kernel's /proc/self/exe); where that cannot be read (no /proc), that of
// argv[0] when it holds a slash, a path the program was started by from the
// working folder it still has. A bare name was looked up through PATH, which
// cannot be retraced with certainty: nullopt, never the working folder.
std::optional<std::filesystem::path> RunningProgramFolder(
    const char* argv0, const std::filesystem::path& selfLink = "/proc/self/exe");

// What a program says when RunningProgramFolder gives nothing.
inline constexpr const char* UnknownProgramFolder =
    "Cannot tell the folder of the program: /proc/self/exe cannot be read and the program was "
    "started by name alone; start it by its path (for example /usr/bin/ostrel).";

// The folder of the ostrel that started a helper program in `helperFolder`:
// bin/ beside an installed libexec/ostrel/, else the helper's own folder (a
// build folder, or a copy of the programs).
std::filesystem::path StartingProgramFolder(const std::filesystem::path& helperFolder);

inline int StartDefinitionProgram(const std::filesystem::path& programFolder, char* argv[],
                                  std::ostream& err) {
  return StartHelperProgram(DefinitionProgramName, "Definition Error", programFolder, argv, err);
}

}  // namespace ostrel
