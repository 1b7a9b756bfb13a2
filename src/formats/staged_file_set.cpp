#include "formats/staged_file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "formats/file_access.h"

namespace ostrel {

namespace fs = std::filesystem;

namespace {

// A target name longer than this gets members of a short stem in the work
// folder, so that a member's name and the names GDAL derives from it (a
// "-journal" beside a GeoPackage) stay within the system's 255 bytes.
constexpr std::size_t LongestWorkName = 200;
constexpr const char* ShortWorkStem = "set";

// The refusal for an old member the user could not write in place, or a link
// to one; empty when there is none or it may be replaced.
std::string NotWritable(const fs::path& name) {
  struct stat old {};
  if (::stat(name.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return {};
  if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0) return {};
  const std::string reason = NotWritableReason(errno, old);
  return "Cannot write to " + name.string() + ": " + reason + ".";
}

// Gives a new member the permissions, and where the system lets the program
// give them the owner and group, of the old member it replaces; false when
// the owner could not be given. A member that stays the user's own does not
// take the old one's set-id bits.
bool TakeOldAttributes(const fs::path& made, const struct stat& kept) {
  const bool owned = ::chown(made.c_str(), kept.st_uid, kept.st_gid) == 0;
  const mode_t mode = owned ? kept.st_mode : kept.st_mode & ~(S_ISUID | S_ISGID);
  ::chmod(made.c_str(), mode & 07777);
  return owned;
}

// Writes the bytes of `from` over `to`, which stays the same file (created
// when it does not exist: a link that names no file yet).
bool CopyOver(const fs::path& from, const fs::path& to, std::error_code& error) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = in < 0 ? -1 : ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  bool written = out >= 0;
  off_t size = 0;
  std::vector<char> block(written ? 1 << 20 : 0);
  while (written) {
    const ssize_t got = ::read(in, block.data(), block.size());
    if (got <= 0) {
      written = got == 0;
      break;
    }
    for (ssize_t done = 0; written && done < got;) {
      const ssize_t put = ::write(out, block.data() + done, static_cast<std::size_t>(got - done));
      written = put > 0;
      done += put;
    }
    size += got;
  }
  written = written && ::ftruncate(out, size) == 0;
  error = written ? std::error_code() : std::error_code(errno, std::generic_category());
  if (in >= 0) ::close(in);
  if (out >= 0 && ::close(out) != 0 && written) {
    error = std::error_code(errno, std::generic_category());
    written = false;
  }
  return written;
}

// Reserves the room `from` needs in the existing file `to`, so that writing
// it over `to` cannot stop for want of space part way.
bool Reserve(const fs::path& from, const fs::path& to, std::error_code& error) {
  struct stat made {};
  const int out = ::open(to.c_str(), O_WRONLY | O_CLOEXEC);
  bool reserved =
      out >= 0 && ::stat(from.c_str(), &made) == 0 &&
      (made.st_size == 0 || ::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, made.st_size) == 0 ||
       errno == EOPNOTSUPP);
  error = reserved ? std::error_code() : std::error_code(errno, std::generic_category());
  if (out >= 0) ::close(out);
  return reserved;
}

// The start of `text` that fits in `room` bytes, never cut inside a UTF-8
// character.
std::string Cut(const std::string& text, std::size_t room) {
  if (text.size() <= room) return text;
  std::size_t cut = room;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

}  // namespace

bool StagedFileSet::Begin(const std::string& target, const std::vector<std::string>& extensions) {
  Discard();
  failure_.clear();
  shown_ = target;
  const LinkEnd end = FollowLinks(target);
  if (end.Foreign) {
    failure_ = ForeignLinkRefusal(target);
    return false;
  }
  target_ = end.Path;
  const std::string name = target_.filename().string();
  workStem_ = name.size() > LongestWorkName ? ShortWorkStem : target_.stem().string();
  failure_ = NotWritable(target_);
  if (failure_.empty()) failure_ = Refusal(extensions);
  if (!failure_.empty()) return false;
  fs::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern = (folder / ".ostrel-XXXXXX").string();
  SignalsHeld held;
  if (mkdtemp(pattern.data()) == nullptr) {
    failure_ = "Ostrel could not create a work folder beside " + target + " (" +
               std::strerror(errno) + ").";
    return false;
  }
  work_ = pattern;
  cleanup_.Record(pattern);
  return true;
}

// A set named through a link is written beside the file the link names; a
// member of the link's own name beside the link would then describe the old
// file, unless it is a link to the same member there.
std::string StagedFileSet::Refusal(const std::vector<std::string>& extensions) const {
  const fs::path named(shown_);
  const bool linked =
      named.filename() != target_.filename() ||
      named.parent_path().lexically_normal() != target_.parent_path().lexically_normal();
  for (const std::string& extension : extensions) {
    const fs::path member = Member(extension);
    const LinkEnd end = FollowLinks(member);
    if (end.Foreign) return ForeignLinkRefusal(member.string());
    if (std::string refusal = NotWritable(member); !refusal.empty()) return refusal;
    if (!linked || extension.empty()) continue;
    const fs::path beside = fs::path(named).replace_extension().string() + extension;
    struct stat status {};
    if (::lstat(beside.c_str(), &status) != 0) continue;
    const fs::path reached = FollowLinks(beside).Path;
    std::error_code error;
    if (reached.lexically_normal() == member.lexically_normal() ||
        fs::equivalent(reached, member, error)) {
      continue;
    }
    return "Cannot write to " + shown_ + ": it is a link to " +
           target_.lexically_normal().string() + ", beside which the set is written, and " +
           beside.string() + " beside the link would be left describing the old file.";
  }
  return {};
}

fs::path StagedFileSet::Member(const std::string& extension) const {
  fs::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  if (extension.empty()) return folder / target_.filename();
  return folder / (target_.stem().string() + extension);
}

fs::path StagedFileSet::WorkPath(const std::string& extension) const {
  if (!extension.empty()) return work_ / (workStem_ + extension);
  const std::string name = target_.filename().string();
  if (workStem_ != ShortWorkStem || name.size() <= LongestWorkName) return work_ / name;
  return work_ / (workStem_ + Cut(target_.extension().string(), 16));
}

fs::path StagedFileSet::FinalName(const fs::path& made) const {
  const std::string name = made.string();
  if (name == WorkPath("").filename().string()) return target_.filename();
  if (name.rfind(workStem_, 0) != 0) return made;
  return target_.stem().string() + name.substr(workStem_.size());
}

bool StagedFileSet::Place(const std::vector<std::string>& extensions) {
  fs::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  // What the work folder holds, and the name each file takes beside the target.
  std::vector<std::pair<fs::path, fs::path>> made;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(work_, error)) {
    made.emplace_back(entry.path(), folder / FinalName(entry.path().filename()));
  }
  std::vector<fs::path> olds;
  for (const std::string& extension : extensions) olds.push_back(Member(extension));
  for (const auto& [from, to] : made) {
    if (std::find(olds.begin(), olds.end(), to) == olds.end()) olds.push_back(to);
  }
  for (const fs::path& old : olds) {
    const LinkEnd end = FollowLinks(old);
    failure_ = end.Foreign ? ForeignLinkRefusal(old.string()) : NotWritable(old);
    if (!failure_.empty()) return false;
  }
  // A new member whose old one is a link, has several names or an owner the
  // program may not give is written over the old file in place; every other
  // old member is moved aside, so that a failure on the way can put each one
  // back, and the new one renamed into its place.
  struct InPlace {
    fs::path From, To, Kept;
    bool Existed = false;
  };
  std::vector<InPlace> inPlace;
  std::vector<std::pair<fs::path, fs::path>> renamed;
  for (const auto& [from, to] : made) {
    struct stat old {};
    if (::lstat(to.c_str(), &old) != 0) {
      renamed.emplace_back(from, to);
      continue;
    }
    if (S_ISLNK(old.st_mode)) {
      struct stat reached {};
      const bool exists = ::stat(to.c_str(), &reached) == 0;
      if (exists) TakeOldAttributes(from, reached);
      inPlace.push_back({from, FollowLinks(to).Path, {}, exists});
      continue;
    }
    const bool owned = TakeOldAttributes(from, old);
    if (S_ISREG(old.st_mode) && (old.st_nlink > 1 || !owned)) {
      inPlace.push_back({from, to, {}, true});
    } else {
      renamed.emplace_back(from, to);
    }
  }
  SignalsHeld held;
  std::vector<fs::path> movedAside;
  std::vector<fs::path> placed;
  std::size_t written = 0;
  const auto kept = [&](const fs::path& name) {
    return work_ /
           (".old" + std::to_string(std::find(olds.begin(), olds.end(), name) - olds.begin()));
  };
  const auto undo = [&](const fs::path& failed, const std::error_code& why) {
    std::error_code ignored;
    for (std::size_t i = 0; i < written; ++i) {
      if (inPlace[i].Existed) {
        CopyOver(inPlace[i].Kept, inPlace[i].To, ignored);
      } else {
        fs::remove(inPlace[i].To, ignored);
      }
    }
    for (const fs::path& name : placed) fs::remove(name, ignored);
    for (const fs::path& name : movedAside) fs::rename(kept(name), name, ignored);
    failure_ = "Ostrel could not put " + failed.string() + " in place (" + why.message() +
               "); the old files were left as they were.";
    return false;
  };
  for (std::size_t i = 0; i < inPlace.size(); ++i) {
    InPlace& member = inPlace[i];
    member.Kept = work_ / (".kept" + std::to_string(i));
    if (member.Existed &&
        (!Reserve(member.From, member.To, error) || !CopyOver(member.To, member.Kept, error))) {
      return undo(member.To, error);
    }
  }
  for (const fs::path& old : olds) {
    if (!fs::exists(fs::symlink_status(old, error))) continue;
    const bool through = std::any_of(inPlace.begin(), inPlace.end(), [&](const InPlace& member) {
      return member.To == old || fs::path(FollowLinks(old).Path) == member.To;
    });
    if (through) continue;
    fs::rename(old, kept(old), error);
    if (error) return undo(old, error);
    movedAside.push_back(old);
  }
  for (const auto& [from, to] : renamed) {
    fs::rename(from, to, error);
    if (error) return undo(to, error);
    placed.push_back(to);
  }
  for (; written < inPlace.size(); ++written) {
    if (!CopyOver(inPlace[written].From, inPlace[written].To, error)) {
      ++written;  // the copy may have begun: its old bytes are put back too
      return undo(inPlace[written - 1].To, error);
    }
  }
  Discard();
  return true;
}

void StagedFileSet::Discard() {
  if (work_.empty()) return;
  SignalsHeld held;
  std::error_code ignored;
  fs::remove_all(work_, ignored);
  cleanup_.Forget();
  work_.clear();
}

}  // namespace ostrel
