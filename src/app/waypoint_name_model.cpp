#include "app/waypoint_name_model.h"

namespace ostrel {

WaypointNameModel::WaypointNameModel(std::string_view current) {
  for (const Option& option : Options) {
    if (option.Code == current) selected_ = option.Value;
  }
  answer_.Done = 1;
  answer_.WaypointNameSource = current;
}

void WaypointNameModel::Continue() {
  for (const Option& option : Options) {
    if (option.Value == selected_) answer_.WaypointNameSource = option.Code;
  }
  answer_.Done = 0;
}

}  // namespace ostrel
