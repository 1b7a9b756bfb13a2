#pragma once

#include <array>
#include <string>
#include <string_view>

#include "session/ui.h"

namespace ostrel {

// frmOstrelWptTxt, the preferred source of the NAME field of a Trimble
// waypoints file, without its window.
class WaypointNameModel {
 public:
  static constexpr std::string_view Caption = "Text For Waypoints File NAME Field";
  static constexpr std::string_view Prompt =
      "Select the preferred source for the NAME field in the Waypoints output file.  If the "
      "preferred choice is not available, the program will try the other choices in the order "
      "shown below.";

  // The option buttons from top to bottom, which is also the order in which
  // the waypoints writer falls back to the other sources.
  enum class Source { PointNumber, PointDescription, PointStationing };
  struct Option {
    Source Value;
    std::string_view Code;  // WaypointNameChoice::source
    std::string_view Text;
  };
  static constexpr std::array<Option, 3> Options = {
      {{Source::PointNumber, "PN", "Use Point Number"},
       {Source::PointDescription, "PD", "Use Point Description"},
       {Source::PointStationing, "ST", "Use Point Stationing"}}};

  // Loading the dialog: not accepted, and the option of `current`; any value
  // other than "ST" or "PD" selects the point number.
  explicit WaypointNameModel(std::string_view current);

  void Select(Source source) { selected_ = source; }
  Source Selected() const { return selected_; }

  // btnContinue: the selected option's code is the accepted answer.
  void Continue();
  // btnCancel, or the dialog closed by its title bar: not accepted.
  void Cancel() { answer_.accepted = false; }

  const WaypointNameChoice& Answer() const { return answer_; }

 private:
  Source selected_ = Source::PointNumber;
  WaypointNameChoice answer_;
};

}  // namespace ostrel
