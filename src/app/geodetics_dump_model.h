#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/conversion_settings.h"

namespace ostrel {

// frmOstrelGDBDump, the batch information dialog of the Geodetics database
// dump, without its window: the window shows these controls, forwards its two
// buttons and hands Answer() back through the Ui port.
class GeodeticsDumpModel {
 public:
  static constexpr std::string_view Caption = "Additional Information For Batch Process";
  static constexpr std::array<std::string_view, 3> GeoidRows = {"Geoid 99", "Older Geoid",
                                                                "No Geoid"};

  // Loading the dialog gives it up until Continue is pressed, and fills the
  // boxes from the stored batch information; no default county is chosen.
  explicit GeodeticsDumpModel(const GeodeticsBatchInfo& start);

  // The rows of the default county list: an empty row and the counties
  // (catalogue data).
  const std::vector<std::string>& DefaultCountyRows() const { return defaultCountyRows_; }

  // The controls as the user leaves them.
  std::string ProjectId;      // ProjID
  std::string ProjectYear;    // Year
  int GeoidRow = 0;           // Geoid: row of GeoidRows
  std::string EnteredBy;      // User
  std::string EnteredDate;    // mDate
  int DefaultCountyRow = -1;  // DefCo: row of DefaultCountyRows(), -1 none

  // cmdContinue: the answer takes the boxes' texts by the dialog's rules.
  void Continue();
  // cmdCancel, or the window closed by its title bar: no answer.
  void Cancel() { answer_.reset(); }

  // The batch information accepted with Continue; none when given up.
  const std::optional<GeodeticsBatchInfo>& Answer() const { return answer_; }

 private:
  std::vector<std::string> defaultCountyRows_;
  std::optional<GeodeticsBatchInfo> answer_;
};

}  // namespace ostrel
