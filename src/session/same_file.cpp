#include "session/same_file.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/datum_grid.h"

namespace ostrel {

namespace {

constexpr std::string_view LayoutsFileName = "Ostrel.cdf";
constexpr std::array<std::string_view, 2> ProgramFiles = {"VlDatum.dat", LayoutsFileName};

// The absolute name of the place `path` writes to: `.`, `..` and repeated
// separators removed, every folder and link on the way that exists resolved,
// and a link to a file not made yet followed to the name it gives. Empty when
// the name cannot be made absolute.
std::filesystem::path PlaceOf(const std::string& path) {
  std::error_code error;
  std::filesystem::path place = std::filesystem::absolute(path, error);
  for (int hop = 0; !error && hop < 40; ++hop) {
    place = std::filesystem::weakly_canonical(place, error);
    std::error_code missing;  // a file not made yet is no link
    if (error || !std::filesystem::is_symlink(std::filesystem::symlink_status(place, missing))) {
      break;
    }
    const std::filesystem::path target = std::filesystem::read_symlink(place, missing);
    if (missing) break;
    place = place.parent_path() / target;
  }
  return error ? std::filesystem::path() : place;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error) && !error) return true;
  const std::filesystem::path first = PlaceOf(a);
  return !first.empty() && first == PlaceOf(b);
}

std::string_view ProgramFileNamed(const std::string& path, const std::string& appFolder,
                                  const std::string& filesFolder) {
  if (path.empty()) return {};
  if (!filesFolder.empty() &&
      SameFile(path, (std::filesystem::path(filesFolder) / LayoutsFileName).string())) {
    return LayoutsFileName;
  }
  if (appFolder.empty()) return {};
  for (std::string_view name : ProgramFiles) {
    if (SameFile(path, (std::filesystem::path(appFolder) / name).string())) return name;
  }
  for (const std::filesystem::path& grid : GridPlaces(appFolder)) {
    if (SameFile(path, grid.string())) return GridFileName;
  }
  return {};
}

}  // namespace ostrel
