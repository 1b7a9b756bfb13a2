#pragma once

#include <string>
#include <vector>

#include "engine/list_rows.h"

namespace ostrel {

// The two projection lists of the main window: one item per catalogue row,
// then the batch placeholder.
enum class ProjectionList { Source, Target };

// Item text of row `index` (0..269): the short name, one to three TABs and the
// datum; the source list adds the county tag. Empty for an index outside the list.
std::string ProjectionListItem(ProjectionList list, int index);

// All 270 items in list order.
std::vector<std::string> ProjectionListItems(ProjectionList list);

}  // namespace ostrel
