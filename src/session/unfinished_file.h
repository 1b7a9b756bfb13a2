#pragma once

#include <string>

namespace ostrel {

// Removes an output file that a job stopped writing part way, so that it
// cannot pass for a complete one. Only a regular file is removed: a target
// named after a device or a pipe is left alone.
void RemoveUnfinishedFile(const std::string& path);

}  // namespace ostrel
