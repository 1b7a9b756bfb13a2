/*
 * Builds each projection-list item text from its zone-table row; ProjectionListItems asks
 * ProjectionListItem for every row index in order.
 */
#include "engine/projection_list.h"

#include "engine/zone_table.h"

namespace ostrel {

std::string ProjectionListItem(ProjectionList list, int index) {
  // The batch row is tested before the catalogue bounds, so it gets the placeholder whatever its
  // index.
  if (index == BatchFileRow) return "Determined by Batch File";
  if (index < 0 || index >= ZoneCatalogueSize) return {};
  const ZoneRow& row = ZoneRows[index];
  std::string item(row.ListLabel);
  item.append(static_cast<std::size_t>(row.ListTabs), '\t');
  // Any datum other than 83 is labelled NAD27.
  item += row.Datum == 83 ? "NAD83" : "NAD27";
  if (list == ProjectionList::Source) item += row.SourceTag;
  return item;
}

std::vector<std::string> ProjectionListItems(ProjectionList list) {
  std::vector<std::string> items;
  items.reserve(ProjectionRowCount);
  for (int index = 0; index < ProjectionRowCount; ++index)
    items.push_back(ProjectionListItem(list, index));
  return items;
}

}  // namespace ostrel
