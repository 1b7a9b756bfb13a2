#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/shift_node_table.h"

namespace ostrel {

// A message box the job shows for the outcome of a datum shift.
struct ShiftMessage {
  std::string Title;
  std::string Text;
};

// The datum grid's file.
inline constexpr std::string_view GridFileName = "VlDatum.dat";

// Put before the name of a point whose shift data was missing.
inline constexpr std::string_view DataMissingNamePrefix = "Data Missing--";

// The grid holds no cell around the point.
ShiftMessage DataMissingMessage();

// NAD83 to NAD27 did not converge; the point is skipped.
ShiftMessage IterationFailedMessage();

// The grid file is in none of the folders where it is looked for. The program ends after this
// message, as after the three below.
ShiftMessage GridMissingMessage(const std::vector<std::string>& folders);

// The grid file could not be opened or read; errorNumber is the system's error number.
ShiftMessage GridOpenErrorMessage(std::string_view appFolder, int errorNumber);

// A line of the grid file is not a node.
ShiftMessage GridLineErrorMessage(std::string_view appFolder, const GridLineError& error);

}  // namespace ostrel
