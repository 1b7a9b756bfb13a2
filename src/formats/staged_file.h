#pragma once

#include <cstdio>
#include <string>

namespace ostrel {

// Every file a job writes goes through one of these: the bytes go to a
// temporary file in the same folder, which is put in place of the old file
// only when the job has finished writing it. A job that stops part way
// discards the temporary file, so the old file stays exactly as it was.
// A name that is not a regular file (a device such as /dev/null, a pipe) is
// written directly; a symbolic link is followed to the file it names, which
// is the one replaced (a link that leads to no name of the file, such as a
// descriptor under /proc, is written through directly); a replaced file
// keeps its permissions.
class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile() { Discard(); }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Opens a stream for writing `path`, or nullptr (errno tells why) when the
  // file or its temporary file cannot be created. The caller closes the
  // stream before Commit or Discard.
  std::FILE* Begin(const std::string& path);

  // Where the bytes go: the temporary file, or the name itself when written
  // directly. For writers that open the file by name themselves.
  const std::string& WritePath() const { return writePath_; }

  // Puts the finished file in place of the old one; false (errno tells why)
  // when it cannot, and the temporary file is then removed.
  bool Commit();

  // Removes the temporary file; the old file stays as it was. A device or
  // pipe written directly keeps what it was given.
  void Discard();

 private:
  std::string finalPath_;
  std::string writePath_;
  bool staged_ = false;  // a temporary file waits to be put in place
};

}  // namespace ostrel
