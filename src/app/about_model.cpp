/*
 * Joins the three version numbers and the release date into the About window's version line.
 */
#include "app/about_model.h"

namespace ostrel {

AboutModel::AboutModel(const ProgramVersion& version, std::string_view releaseDate)
    : version_("Version " + std::to_string(version.Major) + "." + std::to_string(version.Minor) +
               "." + std::to_string(version.Revision) + "     " + std::string(releaseDate)) {}

}  // namespace ostrel
