/*
 * Maps between the stored code and the option buttons: loading picks the button whose code
 * matches, and Continue stores the selected button's code.
 */
#include "app/waypoint_name_model.h"

namespace ostrel {

WaypointNameModel::WaypointNameModel(std::string_view current) {
  for (const Option& option : Options) {
    if (option.Code == current) selected_ = option.Value;
  }
  answer_.accepted = false;
  answer_.source = current;
}

void WaypointNameModel::Continue() {
  for (const Option& option : Options) {
    if (option.Value == selected_) answer_.source = option.Code;
  }
  answer_.accepted = true;
}

}  // namespace ostrel
