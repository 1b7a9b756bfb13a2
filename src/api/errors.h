#pragma once

#include "engine/datum_grid.h"
#include "ostrel/ostrel.h"

namespace ostrel::api {

// Why the datum grid could not be read, in the program's words.
Error GridError(const GridFailure& failure, const std::string& gridFile);

}  // namespace ostrel::api
