/*
 * Makes a source readable more than once. ReadablePath returns the name as given unless it names
 * something that is neither a regular file nor a folder. Otherwise it creates a work folder in the
 * temporary folder, with signals held so the folder is always recorded for cleanup, then copies
 * the source as "source" plus an extension, with its companions beside it. Remove deletes the
 * folder and forgets it.
 */
#include "formats/source_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

bool CopyBytes(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  if (!in || !out) return false;
  out << in.rdbuf();
  // Success needs the input to reach its end without error and the output to flush.
  return in.good() || in.eof() ? static_cast<bool>(out.flush()) : false;
}

}  // namespace

std::string SourceCopy::ReadablePath(const std::vector<std::string>& files,
                                     const std::string& extension, std::string& failure) {
  // A copy from an earlier call is removed first.
  Remove();
  const std::string& named = files.front();
  struct stat status {};
  if (::stat(named.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) {
    return named;
  }
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  // When the system's temporary folder cannot be found, /tmp is used.
  std::string pattern = ((error ? fs::path("/tmp") : temporary) / "ostrel-XXXXXX").string();
  {
    SignalsHeld held;
    if (mkdtemp(pattern.data()) == nullptr) {
      failure = "Ostrel could not make a work folder in " +
                fs::path(pattern).parent_path().string() + " to read " + named + " from (" +
                std::strerror(errno) + ").";
      return {};
    }
    work_ = pattern;
    cleanup_.Record(pattern);
  }
  const fs::path stem = work_ / "source";
  const std::string own = fs::path(named).extension().string();
  // For example "in.shp" is copied as "source.shp"; a name without an extension takes `extension`.
  const fs::path copy = stem.string() + (own.empty() ? extension : own);
  if (!CopyBytes(named, copy)) {
    failure = "Ostrel could not copy " + named + " to read it (" + std::strerror(errno) + ").";
    Remove();
    return {};
  }
  for (std::size_t i = 1; i < files.size(); ++i) {
    if (fs::is_regular_file(files[i], error)) {
      // A companion that cannot be copied is skipped without failing the call.
      CopyBytes(files[i], stem.string() + fs::path(files[i]).extension().string());
    }
  }
  return copy.string();
}

void SourceCopy::Remove() {
  if (work_.empty()) return;
  SignalsHeld held;
  std::error_code ignored;
  fs::remove_all(work_, ignored);
  cleanup_.Forget();
  work_.clear();
}

}  // namespace ostrel
