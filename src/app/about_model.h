#pragma once

#include <string>
#include <string_view>

#include "reports/report_context.h"

namespace ostrel {

// The texts of frmOstrelAbout: the program's title, version and description.
class AboutModel {
 public:
  static constexpr std::string_view Title = "Ostrel";
  static constexpr std::string_view Description =
      "Ostrel performs conversions of coordinates between mapping projections and coordinate "
      "systems used in the state of Velmora.  It works with projections based on the North "
      "American Datums of 1927 and 1983.  It inculdes the capability of converting between "
      "projections based on different datums using the National Geodetic Survey's NADCON "
      "algorithm.";

  // releaseDate as "December 16, 2026".
  AboutModel(const ProgramVersion& version, std::string_view releaseDate);

  std::string Caption() const { return "About " + std::string(Title); }
  // "Version 1.2.3", five blanks, the release date.
  const std::string& VersionText() const { return version_; }

 private:
  std::string version_;
};

}  // namespace ostrel
