#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "formats/signal_cleanup.h"

namespace ostrel {

// Every file a job writes goes through one of these: the bytes go to a
// temporary file in the same folder, which is put in place of the old file
// only when the job has finished writing it. A job that stops part way
// discards the temporary file, so the old file stays exactly as it was.
// A name that is not a regular file (a device such as /dev/null, a pipe) is
// written directly; a symbolic link is followed to the file it names, which
// is the one replaced (a link that leads to no name of the file, such as a
// descriptor under /proc, is written through directly). A replaced file keeps
// its permissions, and its owner and group where the program may give them;
// a file of several names (hard links), or one whose owner or group it may
// not give, is written over in place from the finished temporary file, so
// every name keeps seeing it and it keeps its owner.
// Refused before anything is made: a file the user could not write in place
// (read-only, another user's), and a symbolic link in a shared sticky folder
// that belongs neither to the user nor to the folder's owner (the system's
// rule for such links, which following the link by name would bypass).
class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile() { Discard(); }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Opens a stream for writing `path`, or nullptr when the file is refused
  // (Refusal() says why) or it or its temporary file cannot be created
  // (errno tells why). The caller closes the stream before Commit or Discard.
  std::FILE* Begin(const std::string& path);

  // Opens a work file of the job: a new file of a name no other file has,
  // beside `path`, which is never put in place; Discard removes it.
  std::FILE* BeginWorkFile(const std::string& path);

  // Where the bytes go: the temporary file, or the name itself when written
  // directly. A work file is read back from here once it is written.
  const std::string& WritePath() const { return writePath_; }

  // Puts the finished file in place of the old one; false when it cannot
  // (errno tells why, or Refusal() when it says more), and the temporary file
  // is then removed, unless it is the only whole copy left.
  bool Commit();

  // Removes the temporary file; the old file stays as it was. A device or
  // pipe written directly keeps what it was given.
  void Discard();

  // Why the last Begin or Commit failed in words for the user, naming the
  // file as `path` was given; empty when errno alone tells it.
  const std::string& Refusal() const { return refusal_; }

 private:
  // Creates the temporary file for `target` beside it.
  std::FILE* BeginStaged(const std::filesystem::path& target);
  bool WriteInPlace();

  std::string shownPath_;  // the name as the user gave it
  std::string finalPath_;
  std::string writePath_;
  std::string refusal_;
  bool staged_ = false;    // a temporary file waits to be put in place
  CleanupRecord cleanup_;  // where the signals find the temporary file
};

}  // namespace ostrel
