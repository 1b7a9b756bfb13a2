#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ostrel {

// Runs a command line that asks for standard definitions (AsksForDefinitions),
// without windows:
//   --definition N [--as wkt2|projjson|esri|proj] [-TUE|-TUM]
//     writes the definition of projection row N (counted from 1, as -TP) to `out`
//     (WKT2 and U.S. survey feet unless chosen otherwise);
//   --definitions FOLDER [--as ...] [-TUE|-TUM]
//     writes one file per row that has a definition into FOLDER, named after
//     the row's number and name, and says on `err` why the others have none;
//   --identify FILE
//     names the rows (and units) the definition in FILE describes.
// Messages go to `err` as "Title: text". Returns the exit status:
// 0 done, 1 no definition or no matching row, 2 the command line was refused.
int RunDefinitionCommand(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err);

}  // namespace ostrel
