/*
 * Holds the state of the Geodetics batch-information dialog and turns it into a GeodeticsBatchInfo
 * answer. The constructor copies the stored batch information into the public fields and the
 * window edits them. Continue then sets the answer that Answer returns, and Cancel clears it.
 */
#include "app/geodetics_dump_model.h"

#include <utility>

#include "engine/county_list.h"
#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

GeodeticsDumpModel::GeodeticsDumpModel(const GeodeticsBatchInfo& start)
    : ProjectId(start.ProjectId),
      ProjectYear(start.ProjectYear),
      GeoidRow(static_cast<std::size_t>(start.GeoidModel) < GeoidRows.size()
                   ? static_cast<int>(start.GeoidModel)
                   : 0),
      EnteredBy(start.EnteredBy),
      EnteredDate(start.EnteredDate),
      defaultCountyRows_(DefaultCountyList()) {}

void GeodeticsDumpModel::Continue() {
  GeodeticsBatchInfo info;
  info.ProjectYear = ProjectYear;
  info.ProjectId = UpperCase(ProjectId);
  info.GeoidModel = static_cast<GeoidChoice>(GeoidRow);
  info.EnteredBy = UpperCase(EnteredBy);
  info.EnteredDate = EnteredDate;
  // A row of -1, or one past the list, leaves the county empty, so DefaultCounty is blank and
  // DefaultNorthShore false.
  const bool chosen = DefaultCountyRow >= 0 &&
                      static_cast<std::size_t>(DefaultCountyRow) < defaultCountyRows_.size();
  std::string county =
      chosen ? defaultCountyRows_[static_cast<std::size_t>(DefaultCountyRow)] : std::string();
  // The "Shore" test runs before the cut, because the zone text follows " County" and is erased
  // with it.
  info.DefaultNorthShore = ContainsIgnoringCase(county, "Shore");
  // "Corran County/North Shore Zone" names the county Corran.
  const std::size_t cut = FindIgnoringCase(county, " County");
  if (cut != std::string::npos) county.erase(cut);
  info.DefaultCounty = std::string(TrimBlanks(county));
  answer_ = std::move(info);
}

}  // namespace ostrel
