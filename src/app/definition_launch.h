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

// Runs the definition program in place of this one, with the same arguments:
// the one beside the program, else the one in ../libexec/ostrel/. Returns only
// when neither can be started, after saying so on `err`; the exit status is 1.
int StartDefinitionProgram(const std::filesystem::path& programFolder, char* argv[],
                           std::ostream& err);

}  // namespace ostrel
