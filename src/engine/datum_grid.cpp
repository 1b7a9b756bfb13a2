#include "engine/datum_grid.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace ostrel {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The size and modification time, or false when the file cannot be examined.
bool Stamp(const std::filesystem::path& file, std::uintmax_t& size,
           std::filesystem::file_time_type& modified) {
  std::error_code error;
  size = std::filesystem::file_size(file, error);
  if (error) return false;
  modified = std::filesystem::last_write_time(file, error);
  return !error;
}

// The whole file, or the system's error number of the failure.
int ReadWholeFile(const std::filesystem::path& file, std::string& content) {
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.string().c_str(), "rb"));
  if (!stream) return errno;
  char buffer[1 << 16];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
    content.append(buffer, count);
  }
  return std::ferror(stream.get()) ? errno : 0;
}

// The folder of a file as the messages name it: absolute, without "." or "..".
std::string FolderName(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  return (error ? file : absolute.lexically_normal()).parent_path().string();
}

}  // namespace

DatumGrid::DatumGrid(std::filesystem::path file)
    : DatumGrid(std::vector<std::filesystem::path>{std::move(file)}) {}

DatumGrid::DatumGrid(std::vector<std::filesystem::path> places)
    : places_(std::move(places)), file_(places_.at(0)) {}

std::filesystem::path DatumGrid::FirstPresent() const {
  for (const auto& place : places_) {
    std::error_code error;
    if (std::filesystem::exists(place, error)) return place;
  }
  return places_.front();
}

bool DatumGrid::Refresh() {
  std::uintmax_t size;
  std::filesystem::file_time_type modified;
  const bool unchanged = state_ == State::Read && FirstPresent() == file_ &&
                         Stamp(file_, size, modified) && size == size_ && modified == modified_;
  if (!unchanged) Load();
  return state_ == State::Read;
}

void DatumGrid::Load() {
  file_ = FirstPresent();
  // Stamped before reading: a change made while reading shows as a change at the next Refresh.
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
  Stamp(file_, size, modified);

  std::string content;
  const int errorNumber = ReadWholeFile(file_, content);
  if (errorNumber == ENOENT) {
    GridFailure missing{GridFailureKind::Missing, errorNumber, {}, {}};
    for (const auto& place : places_) missing.Folders.push_back(FolderName(place));
    return Fail(std::move(missing));
  }
  if (errorNumber != 0) return Fail({GridFailureKind::Unreadable, errorNumber, {}, {}});

  auto parsed = ShiftNodeTable::Parse(content);
  if (const auto* lineError = std::get_if<GridLineError>(&parsed)) {
    return Fail({GridFailureKind::BadLine, 0, *lineError, {}});
  }
  nodes_ = std::move(std::get<ShiftNodeTable>(parsed));
  size_ = size;
  modified_ = modified;
  loadFailure_ = {};
  state_ = State::Read;
}

void DatumGrid::Fail(GridFailure failure) {
  nodes_ = {};
  loadFailure_ = std::move(failure);
  state_ = State::Failed;
}

std::string DatumGrid::AppFolder() const { return FolderName(file_); }

std::vector<std::filesystem::path> GridPlaces(const std::filesystem::path& appFolder) {
  const std::string name(GridFileName);
  return {appFolder / name, (appFolder / ".." / "share" / "ostrel" / name).lexically_normal()};
}

}  // namespace ostrel
