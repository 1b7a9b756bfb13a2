#include "formats/staged_file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "formats/file_access.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

// The old file beside the target while the new one takes its place.
fs::path KeptCopy(const fs::path& work, const fs::path& name) {
  return work / (".old." + name.filename().string());
}

// The refusal for an old member the user could not write in place; empty
// when there is none or it may be replaced.
std::string NotWritable(const fs::path& name) {
  struct stat old {};
  if (::lstat(name.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return {};
  if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0) return {};
  const std::string reason = NotWritableReason(errno, old);
  return "Cannot write to " + name.string() + ": " + reason + ".";
}

// Gives a new member the permissions, and where the system lets the program
// give them the owner and group, of the old member it replaces. A member that
// stays the user's own does not take the old one's set-id bits.
void TakeOldAttributes(const fs::path& made, const fs::path& old) {
  struct stat kept {};
  if (::lstat(old.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode)) return;
  const bool owned = ::chown(made.c_str(), kept.st_uid, kept.st_gid) == 0;
  const mode_t mode = owned ? kept.st_mode : kept.st_mode & ~(S_ISUID | S_ISGID);
  ::chmod(made.c_str(), mode & 07777);
}

}  // namespace

bool StagedFileSet::Begin(const std::string& target) {
  Discard();
  failure_.clear();
  const LinkEnd end = FollowLinks(target);
  if (end.Foreign) {
    failure_ = ForeignLinkRefusal(target);
    return false;
  }
  target_ = end.Path;
  failure_ = NotWritable(target_);
  if (!failure_.empty()) return false;
  fs::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern = (folder / ".ostrel-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    failure_ = "Ostrel could not create a work folder beside " + target + " (" +
               std::strerror(errno) + ").";
    return false;
  }
  work_ = pattern;
  return true;
}

fs::path StagedFileSet::Member(const fs::path& folder, const std::string& extension) const {
  if (extension.empty()) return folder / target_.filename();
  return folder / (target_.stem().string() + extension);
}

fs::path StagedFileSet::WorkPath(const std::string& extension) const {
  return Member(work_, extension);
}

bool StagedFileSet::Place(const std::vector<std::string>& extensions) {
  fs::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  std::vector<fs::path> made;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(work_, error)) {
    made.push_back(entry.path().filename());
  }
  // Every old member is moved aside first, so that a failure on the way can
  // put each one back.
  std::vector<fs::path> olds;
  for (const std::string& extension : extensions) olds.push_back(Member(folder, extension));
  for (const fs::path& name : made) olds.push_back(folder / name);
  std::vector<fs::path> movedAside;
  std::vector<fs::path> placed;
  const auto undo = [&](const fs::path& failed, const std::error_code& why) {
    std::error_code ignored;
    for (const fs::path& name : placed) fs::remove(name, ignored);
    for (const fs::path& name : movedAside) fs::rename(KeptCopy(work_, name), name, ignored);
    failure_ = "Ostrel could not put " + failed.string() + " in place (" + why.message() +
               "); the old files were left as they were.";
    return false;
  };
  for (const fs::path& old : olds) {
    failure_ = NotWritable(old);
    if (!failure_.empty()) return false;
  }
  for (const fs::path& name : made) TakeOldAttributes(work_ / name, folder / name);
  for (const fs::path& old : olds) {
    if (!fs::exists(fs::symlink_status(old, error))) continue;
    if (std::find(movedAside.begin(), movedAside.end(), old) != movedAside.end()) continue;
    fs::rename(old, KeptCopy(work_, old), error);
    if (error) return undo(old, error);
    movedAside.push_back(old);
  }
  for (const fs::path& name : made) {
    fs::rename(work_ / name, folder / name, error);
    if (error) return undo(folder / name, error);
    placed.push_back(folder / name);
  }
  Discard();
  return true;
}

void StagedFileSet::Discard() {
  if (work_.empty()) return;
  std::error_code ignored;
  fs::remove_all(work_, ignored);
  work_.clear();
}

}  // namespace ostrel
