/*
 * Checks the NAD27 user project zone entry in a fixed order and stops at the first refusal. Only
 * when every check passes are the parsed values written into the answer carried over from the last
 * showing.
 */
#include "app/user_zone_model.h"

#include "text/number_text.h"

namespace ostrel {

UserZoneModel::UserZoneModel(const UserDefinedZoneAnswer& last, Ui& ui) : ui_(ui), answer_(last) {
  // A Back left over from the last showing must not make this one give up.
  answer_.Back = false;
}

bool UserZoneModel::Refuse(std::string_view text, Control control) {
  focus_ = control;
  ui_.ShowMessage({"Data entry error", std::string(text), MessageIcon::Warning});
  return false;
}

bool UserZoneModel::Continue() {
  // This bound check also keeps the "NCS" lookup below in range.
  if (StatePlane < 0 || StatePlane >= static_cast<int>(StatePlaneRows.size())) {
    return Refuse("Please choose a state plane zone", Control::StatePlane);
  }
  // Empty means no characters at all: blanks read as 0.
  if (YConst.empty()) return Refuse("Please enter a Y Constant", Control::YConst);
  if (XConst.empty()) return Refuse("Please enter an X Constant", Control::XConst);
  if (CombFact.empty()) return Refuse("Please enter a Combined Factor", Control::CombFact);
  // The project zone formulas divide by the combined factor.
  const double combinedFactor = ParseLenient(CombFact);
  if (combinedFactor == 0) {
    return Refuse("Please enter a Combined Factor other than 0", Control::CombFact);
  }
  if (!PlausibleCombinedFactor(combinedFactor)) {
    return Refuse("Please enter a Combined Factor between 0.99 and 1.01", Control::CombFact);
  }

  ProjZoneName = TrimBlanks(ProjZoneName);
  // An empty or all-blank name keeps the last answer's name.
  if (!ProjZoneName.empty()) answer_.ProjZoneName = ProjZoneName;
  // Rows 0, 1 and 2 become 'N', 'C' and 'S'.
  answer_.StatePlane = "NCS"[StatePlane];
  answer_.YConst = ParseLenient(YConst);
  answer_.XConst = ParseLenient(XConst);
  answer_.CombFact = combinedFactor;
  return true;
}

}  // namespace ostrel
