#pragma once

#include <optional>

#include "engine/datum_grid.h"
#include "ostrel/ostrel.h"

namespace ostrel::api {

// What an open catalogue holds: the datum grid, read once, when one was named.
struct Catalogue::Impl {
  std::optional<DatumGrid> Grid;
  // Without a grid: why, for the converters that need one.
  Error NoGrid;
};

}  // namespace ostrel::api
