#include "formats/file_access.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

// The system follows a symbolic link in a sticky folder that everyone may
// write only when it belongs to the user or to the folder's owner, so that
// nobody can plant a link there that redirects another user's write.
bool ForeignLinkInSharedFolder(const fs::path& link, const struct stat& linkStatus) {
  const fs::path parent = link.has_parent_path() ? link.parent_path() : fs::path(".");
  struct stat folder {};
  if (::stat(parent.c_str(), &folder) != 0) return false;
  constexpr mode_t Shared = S_ISVTX | S_IWOTH;
  if ((folder.st_mode & Shared) != Shared) return false;
  return linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folder.st_uid;
}

}  // namespace

LinkEnd FollowLinks(fs::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {path};
    if (ForeignLinkInSharedFolder(path, link)) return {path, true};
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return {path};
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return {path};
}

std::string ForeignLinkRefusal(const std::string& shown) {
  return "Cannot write to " + shown + ": it is another user's symbolic link in a shared folder.";
}

std::string NotWritableReason(int error, const struct stat& file) {
  if (error == EROFS) return "the file system is read-only";
  if (file.st_uid == ::geteuid()) return "the file is read-only";
  return "the file belongs to another user";
}

}  // namespace ostrel
