/*
 * Turns the dialog's control values into a GeodeticsDumpAnswer. The constructor fills the boxes
 * from the stored batch information. Continue then copies them into the answer, upper-cases the
 * project id and the user, and derives the default county and its shore flag.
 */
#include "batch/geodetics_dump_dialog.h"

#include "engine/county_list.h"
#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

// A stored geoid row past the end of GeoidRows falls back to row 0, "Geoid 99".
GeodeticsDumpDialog::GeodeticsDumpDialog(const GeodeticsBatchInfo& start)
    : ProjID(start.ProjectId),
      Year(start.ProjectYear),
      Geoid(start.GeoidModel < GeoidRows.size() ? start.GeoidModel : 0),
      User(start.EnteredBy),
      mDate(start.EnteredDate),
      defaultCountyRows_(DefaultCountyList()) {}

void GeodeticsDumpDialog::Continue() {
  answer_.py = Year;
  answer_.id = UpperCase(ProjID);
  answer_.gm = static_cast<std::uint8_t>(Geoid);
  answer_.eb = UpperCase(User);
  answer_.ed = mDate;
  // A DefCo of -1 or past the list gives an empty county, so ob is false and DC is empty.
  const bool chosen = DefCo >= 0 && static_cast<std::size_t>(DefCo) < defaultCountyRows_.size();
  std::string county = chosen ? defaultCountyRows_[static_cast<std::size_t>(DefCo)] : std::string();
  answer_.ob = ContainsIgnoringCase(county, "Shore");
  // "Corran County/North Shore Zone" names the county Corran.
  const std::size_t cut = FindIgnoringCase(county, " County");
  if (cut != std::string::npos) county.erase(cut);
  answer_.DC = std::string(TrimBlanks(county));
  answer_.Done = 0;
}

}  // namespace ostrel
