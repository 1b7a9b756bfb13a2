/*
 * Opens the conversion catalogue and lists its systems. Open reads the named datum grid once, and
 * returns no catalogue, with the grid's error, when the grid cannot be read. OpenInstalled looks
 * for the grid beside the shared library and then in the data folder relative to it. When neither
 * place has the grid, it opens a catalogue without one. A catalogue without a grid keeps a NoGrid
 * error saying why, and a converter that changes datum returns that error. Systems reports each
 * valid row with its name, datum and projection kind.
 */
#include <dlfcn.h>

#include <filesystem>

#include "api/catalogue_impl.h"
#include "api/errors.h"
#include "api/rows.h"
#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"

namespace ostrel::api {

namespace {

const char* KindText(ProjectionType type) {
  switch (type) {
    case ProjectionType::Geo: return "Geo";
    case ProjectionType::T: return "T";
    case ProjectionType::L: return "L";
    case ProjectionType::O: return "O";
    case ProjectionType::UTM: return "UTM";
    case ProjectionType::SP: return "SP";
    case ProjectionType::Proj: return "Proj";
  }
  // Reached only for a value outside the enumeration, which gets an empty kind.
  return "";
}

// The folder of the shared library itself, which an installation places
// relative to the data folder.
std::filesystem::path LibraryFolder() {
  Dl_info info{};
  // dladdr on the address of a function in this library gives the file it was loaded from. On
  // failure the folder is empty, and the search places in OpenInstalled are then plain relative
  // names.
  if (dladdr(reinterpret_cast<void*>(&LibraryVersion), &info) == 0 || !info.dli_fname) return {};
  std::error_code ignored;
  const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, ignored);
  return library.parent_path();
}

}  // namespace

Version LibraryVersion() {
  return {OSTREL_VERSION_MAJOR, OSTREL_VERSION_MINOR, OSTREL_VERSION_PATCH};
}

Catalogue::Catalogue(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Catalogue::~Catalogue() = default;

std::shared_ptr<const Catalogue> Catalogue::Open(const std::string& gridFile, Error& error) {
  // Cleared first, so a caller sees no error whenever a catalogue is returned.
  error = {};
  auto impl = std::make_unique<Impl>();
  impl->NoGrid = {ErrorCode::NoGrid,
                  "This conversion changes datum and needs the datum grid, but the catalogue "
                  "was opened without one."};
  if (!gridFile.empty()) {
    // The grid is read here, once; every converter later copies this loaded grid instead of
    // reading the file again.
    impl->Grid.emplace(std::filesystem::path(gridFile));
    if (!impl->Grid->Refresh()) {
      error = GridError(impl->Grid->LoadFailure(), gridFile);
      return nullptr;
    }
  }
  return std::shared_ptr<const Catalogue>(new Catalogue(std::move(impl)));
}

std::shared_ptr<const Catalogue> Catalogue::OpenInstalled(Error& error) {
  const std::filesystem::path folder = LibraryFolder();
  const std::string name(GridFileName);
  // The first place that exists is opened through Open, so a grid that is present but unreadable
  // still fails the whole call.
  const std::filesystem::path places[] = {
      folder / name, (folder / OSTREL_LIBRARY_TO_DATA / name).lexically_normal()};
  for (const std::filesystem::path& place : places) {
    if (std::filesystem::exists(place)) return Open(place.string(), error);
  }
  // Finding no grid is not an error here; the message is kept for the first conversion that needs
  // a datum change.
  error = {};
  auto impl = std::make_unique<Impl>();
  impl->NoGrid = {ErrorCode::NoGrid,
                  "The file containing paramaters for conversions between datums, " + name +
                      ", is not present in: " + places[0].parent_path().string() + " or " +
                      places[1].parent_path().string() +
                      "\nPlease place that file there before running this type of conversion."};
  return std::shared_ptr<const Catalogue>(new Catalogue(std::move(impl)));
}

std::vector<SystemInfo> Catalogue::Systems() const {
  std::vector<SystemInfo> systems;
  // Rows are counted from 1, and RowError drops the invalid ones, such as the user-defined row. A
  // datum of 27 is named NAD27 and any other datum NAD83.
  for (int row = 1; row <= ZoneCatalogueSize; ++row) {
    if (RowError(true, row)) continue;
    const ZoneDefinition zone = CatalogueZone(row);
    systems.push_back({row, zone.Name, zone.Datum == 27 ? "NAD27" : "NAD83", KindText(zone.Type)});
  }
  return systems;
}

std::string Catalogue::GridFile() const {
  // Empty when the catalogue was opened without a grid.
  return impl_->Grid ? impl_->Grid->File().string() : std::string();
}

}  // namespace ostrel::api
