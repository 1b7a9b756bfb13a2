#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::e2e {

// What one run of the built program left.
struct ProgramRun {
  int ExitStatus = -1;
  std::string Out;  // standard output
  std::string Err;  // standard error
};

// Runs the built ostrel with these arguments in folder `cwd`. A file size
// limit above 0 makes every write beyond it fail as on a full disk.
ProgramRun RunOstrel(const std::vector<std::string>& arguments, const std::filesystem::path& cwd,
              long fileSizeLimit = 0);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

// A fresh empty folder for one test, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace ostrel::e2e
