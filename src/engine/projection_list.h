#pragma once

#include <string>
#include <vector>

namespace ostrel {

// The two projection lists of the main window: one item per catalogue row,
// then the batch placeholder.
enum class ProjectionList { Source, Target };

inline constexpr int BatchFileItemIndex = 269;  // "Determined by Batch File", no catalogue row
inline constexpr int ProjectionListSize = 270;

// Item text of row `index` (0..269): the short name, one to three TABs and the
// datum; the source list adds the county tag. Empty for an index outside the list.
std::string ProjectionListItem(ProjectionList list, int index);

// All 270 items in list order.
std::vector<std::string> ProjectionListItems(ProjectionList list);

}  // namespace ostrel
