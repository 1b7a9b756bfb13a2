#include "session/same_file.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/datum_grid.h"

namespace ostrel {

namespace {

constexpr std::string_view LayoutsFileName = "Ostrel.cdf";
constexpr std::array<std::string_view, 2> ProgramFiles = {"VlDatum.dat", LayoutsFileName};

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error) && !error) return true;
  const std::filesystem::path first = std::filesystem::weakly_canonical(a, error);
  if (error) return false;
  const std::filesystem::path second = std::filesystem::weakly_canonical(b, error);
  return !error && first == second;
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
