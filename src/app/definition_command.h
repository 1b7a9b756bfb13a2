#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ostrel {

// True when the arguments ask for a standard definition rather than a
// conversion: the first one is --definition, --definitions or --identify (any
// letter case). No other command line starts so.
bool AsksForDefinitions(const std::vector<std::string>& arguments);

// Runs such a command line, without windows:
//   --definition N [--as wkt2|projjson|esri|proj] [-TUE|-TUM] [--user-zone Z,Y,X,F[,NAME]]
//     writes the definition of projection row N (counted from 1, as -TP) to `out`;
//   --definitions FOLDER [--as ...] [-TUE|-TUM] [--user-zone ...]
//     writes one file per row into FOLDER;
//   --identify FILE [--user-zone ...]
//     names the rows the definition in FILE describes.
// The user-defined project zone (row 264) takes the letter of its state plane
// zone, its Y and X constants (feet), combined factor and optional name from
// --user-zone. Messages go to `err` as "Title: text". Returns the exit status:
// 0 done, 1 no definition or no matching row, 2 the command line was refused.
int RunDefinitionCommand(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err);

}  // namespace ostrel
