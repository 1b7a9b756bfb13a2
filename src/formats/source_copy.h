#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formats/signal_cleanup.h"

namespace ostrel {

// A source that is not a regular file (a named pipe, a device) can be read
// once only, while a GIS reader opens and reads its file more than once: such
// a source is first copied into a work folder of the job in the system's
// temporary folder, and read from there. The copy is removed with the object,
// or by a cleanup signal.
class SourceCopy {
 public:
  SourceCopy() = default;
  ~SourceCopy() { Remove(); }
  SourceCopy(const SourceCopy&) = delete;
  SourceCopy& operator=(const SourceCopy&) = delete;

  // The name to read `files.front()` from: itself when it is a regular file
  // (or cannot be reached, which opening it then reports), else its copy,
  // named with `extension` where the source's name has none. Members of its
  // set (the other `files` that are regular files) are copied beside the copy
  // under its stem. Empty with `failure` set when the copy fails.
  std::string ReadablePath(const std::vector<std::string>& files, const std::string& extension,
                           std::string& failure);

  void Remove();

 private:
  std::filesystem::path work_;  // empty when there is none
  CleanupRecord cleanup_;
};

}  // namespace ostrel
