#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "session/conversion_settings.h"
#include "session/ui.h"

namespace ostrel {

// frmOstrelGDBDump, the batch information dialog of the Geodetics database
// dump, without its window: the window shows these controls, forwards its two
// buttons and hands Answer() back through the Ui port.
class GeodeticsDumpDialog {
 public:
  static constexpr std::string_view Caption = "Additional Information For Batch Process";
  static constexpr std::array<std::string_view, 3> GeoidRows = {"Geoid 99", "Older Geoid",
                                                                "No Geoid"};

  // Loading the dialog gives it up until Continue is pressed, and fills the
  // boxes from the stored batch information; no default county is chosen.
  explicit GeodeticsDumpDialog(const GeodeticsBatchInfo& start);

  // The rows of the DefCo list: an empty row and the counties (catalogue data).
  const std::vector<std::string>& DefaultCountyRows() const { return defaultCountyRows_; }

  // The controls as the user leaves them.
  std::string ProjID;
  std::string Year;
  int Geoid = 0;      // row of GeoidRows
  std::string User;
  std::string mDate;
  int DefCo = -1;     // row of DefaultCountyRows(), -1 none

  // cmdContinue: the members take the boxes' texts by the dialog's rules.
  void Continue();
  // cmdCancel, or the window closed by its title bar: Done stays 1.
  void Cancel() {}

  const GeodeticsDumpAnswer& Answer() const { return answer_; }

 private:
  std::vector<std::string> defaultCountyRows_;
  GeodeticsDumpAnswer answer_;
};

}  // namespace ostrel
