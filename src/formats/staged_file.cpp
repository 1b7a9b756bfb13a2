#include "formats/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

// Follows a chain of symbolic links (a dangling one too) to the name of the
// file it ends at; a loop or an unreadable link leaves the name as it is
// reached, and opening it then tells the user why.
fs::path FollowLinks(fs::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// The permissions a newly created file gets: everyone may read and write,
// less the process's file mode mask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::FILE* StagedFile::Begin(const std::string& path) {
  Discard();
  const fs::path target = FollowLinks(path);
  finalPath_ = target.string();
  writePath_ = path;
  // A device or pipe, or a file reached through a link that names no path of
  // it (a descriptor of /proc, a deleted file), is written directly.
  struct stat named {};
  if (::stat(path.c_str(), &named) == 0) {
    struct stat reached {};
    if (!S_ISREG(named.st_mode) || ::stat(finalPath_.c_str(), &reached) != 0 ||
        reached.st_dev != named.st_dev || reached.st_ino != named.st_ino) {
      return std::fopen(path.c_str(), "wb");
    }
  }
  std::string hidden = ".";
  hidden += target.filename().string();
  hidden += ".~XXXXXX";
  std::string name = fs::path(target).replace_filename(hidden).string();
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return nullptr;
  writePath_ = name;
  staged_ = true;
  std::FILE* stream = ::fdopen(descriptor, "wb");
  if (stream == nullptr) {
    const int error = errno;
    ::close(descriptor);
    Discard();
    errno = error;
  }
  return stream;
}

bool StagedFile::Commit() {
  if (!staged_) return true;
  struct stat old {};
  const mode_t mode = ::stat(finalPath_.c_str(), &old) == 0 ? old.st_mode & 07777 : NewFileMode();
  if (::chmod(writePath_.c_str(), mode) != 0 ||
      ::rename(writePath_.c_str(), finalPath_.c_str()) != 0) {
    const int error = errno;
    Discard();
    errno = error;
    return false;
  }
  staged_ = false;
  return true;
}

void StagedFile::Discard() {
  if (!staged_) return;
  ::unlink(writePath_.c_str());
  staged_ = false;
}

}  // namespace ostrel
