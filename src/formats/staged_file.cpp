#include "formats/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "formats/file_access.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

// The hidden temporary name for a file: ".name.~XXXXXX", the name cut short
// (never inside a UTF-8 character) where the whole would pass the system's
// 255-byte limit for a name.
std::string StagedName(const std::string& fileName) {
  constexpr std::size_t NameMax = 255;
  constexpr std::string_view Suffix = ".~XXXXXX";
  std::string kept = fileName;
  const std::size_t room = NameMax - 1 - Suffix.size();
  if (kept.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80) --cut;
    kept.resize(cut);
  }
  return "." + kept + std::string(Suffix);
}

// The permissions a newly created file gets: everyone may read and write,
// less the process's file mode mask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Gives the temporary file the old file's owner and group; false when the
// program may not.
bool TakeOwner(const std::string& path, const struct stat& old) {
  struct stat staged {};
  if (::stat(path.c_str(), &staged) != 0) return false;
  if (staged.st_uid == old.st_uid && staged.st_gid == old.st_gid) return true;
  return ::chown(path.c_str(), old.st_uid, old.st_gid) == 0;
}

}  // namespace

std::FILE* StagedFile::Begin(const std::string& path) {
  Discard();
  refusal_.clear();
  shownPath_ = path;
  const LinkEnd end = FollowLinks(path);
  if (end.Foreign) {
    refusal_ = ForeignLinkRefusal(path);
    errno = EACCES;
    return nullptr;
  }
  finalPath_ = end.Path.string();
  writePath_ = path;
  struct stat named {};
  if (::stat(path.c_str(), &named) == 0) {
    // A device or pipe, or a file reached through a link that names no path
    // of it (a descriptor of /proc, a deleted file), is written directly.
    struct stat reached {};
    if (!S_ISREG(named.st_mode) || ::stat(finalPath_.c_str(), &reached) != 0 ||
        reached.st_dev != named.st_dev || reached.st_ino != named.st_ino) {
      return std::fopen(path.c_str(), "wb");
    }
    if (::faccessat(AT_FDCWD, finalPath_.c_str(), W_OK, AT_EACCESS) != 0) {
      const int error = errno;
      refusal_ = "Cannot write to " + path + ": " + NotWritableReason(error, named) + ".";
      errno = error;
      return nullptr;
    }
  }
  return BeginStaged(end.Path);
}

std::FILE* StagedFile::BeginWorkFile(const std::string& path) {
  Discard();
  refusal_.clear();
  shownPath_ = path;
  finalPath_.clear();
  return BeginStaged(path);
}

std::FILE* StagedFile::BeginStaged(const fs::path& target) {
  std::string name = fs::path(target).replace_filename(StagedName(target.filename().string()));
  int descriptor = -1;
  {
    SignalsHeld held;
    descriptor = ::mkstemp(name.data());
    if (descriptor < 0) return nullptr;
    writePath_ = name;
    staged_ = true;
    cleanup_.Record(writePath_);
  }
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
  refusal_.clear();
  struct stat old {};
  mode_t mode = NewFileMode();
  if (::stat(finalPath_.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
    if (old.st_nlink > 1 || !TakeOwner(writePath_, old)) return WriteInPlace();
  }
  SignalsHeld held;
  if (::chmod(writePath_.c_str(), mode) != 0 ||
      ::rename(writePath_.c_str(), finalPath_.c_str()) != 0) {
    const int error = errno;
    Discard();
    errno = error;
    return false;
  }
  cleanup_.Forget();
  staged_ = false;
  return true;
}

// The finished temporary file is copied over the old file, which stays the
// same file: every name of it and its owner stay. The room the new content
// needs is reserved first, so that a full disk stops the copy before the old
// content is touched; should the copy fail all the same, the temporary file
// is kept, as the only whole copy left, and the user told where it is.
bool StagedFile::WriteInPlace() {
  const int from = ::open(writePath_.c_str(), O_RDONLY | O_CLOEXEC);
  const int to = from < 0 ? -1 : ::open(finalPath_.c_str(), O_WRONLY | O_CLOEXEC);
  struct stat staged {};
  if (to < 0 || ::fstat(from, &staged) != 0 ||
      (::fallocate(to, FALLOC_FL_KEEP_SIZE, 0, staged.st_size) != 0 && errno != EOPNOTSUPP)) {
    const int error = errno;
    if (from >= 0) ::close(from);
    if (to >= 0) ::close(to);
    Discard();
    errno = error;
    return false;
  }
  {
    SignalsHeld held;
    cleanup_.Forget();
  }
  std::vector<char> block(1 << 20);
  bool written = true;
  for (;;) {
    const ssize_t got = ::read(from, block.data(), block.size());
    if (got <= 0) {
      written = got == 0;
      break;
    }
    for (ssize_t done = 0; written && done < got;) {
      const ssize_t put = ::write(to, block.data() + done, static_cast<std::size_t>(got - done));
      if (put < 0) written = false;
      done += put;
    }
    if (!written) break;
  }
  written = written && ::ftruncate(to, staged.st_size) == 0;
  const int error = errno;
  ::close(from);
  written = ::close(to) == 0 && written;
  staged_ = false;
  if (written) {
    ::unlink(writePath_.c_str());
    return true;
  }
  refusal_ = "Ostrel could not write " + shownPath_ + " in place (" + std::strerror(error) +
             "); the finished file is kept as " + writePath_ + ".";
  errno = error;
  return false;
}

void StagedFile::Discard() {
  if (!staged_) return;
  SignalsHeld held;
  ::unlink(writePath_.c_str());
  cleanup_.Forget();
  staged_ = false;
}

}  // namespace ostrel
