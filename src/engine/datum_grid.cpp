#include "engine/datum_grid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace ostrel {
namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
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

// The whole file, or the system's error number of the failure. Only a file
// is read: a device or a pipe under the grid's name (a link to /dev/zero)
// would be read forever or wait for a writer.
int ReadWholeFile(const std::filesystem::path& file, std::string& content, bool& notAFile) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
    notAFile = true;
    return 0;
  }
  const Descriptor stream{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (stream.fd < 0) return errno;
  if (::fstat(stream.fd, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (!S_ISREG(status.st_mode)) {
    notAFile = true;
    return 0;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(stream.fd, buffer, sizeof buffer);
    if (count == 0) return 0;
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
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
  bool notAFile = false;
  const int errorNumber = ReadWholeFile(file_, content, notAFile);
  if (errorNumber == ENOENT) {
    GridFailure missing{GridFailureKind::Missing, errorNumber, {}, {}};
    for (const auto& place : places_) missing.Folders.push_back(FolderName(place));
    return Fail(std::move(missing));
  }
  if (errorNumber != 0) return Fail({GridFailureKind::Unreadable, errorNumber, {}, {}});
  if (notAFile) return Fail({GridFailureKind::NotAFile, 0, {}, {}});

  // A byte-order mark that an editor put before the first node is no part of it.
  constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
  std::string_view text = content;
  if (text.starts_with(Utf8Mark)) text.remove_prefix(Utf8Mark.size());
  // A grid without nodes is as damaged as a cut one: no shift could be found.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return Fail({GridFailureKind::BadLine, 0, {1, "it is empty"}, {}});
  }
  auto parsed = ShiftNodeTable::Parse(text);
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
