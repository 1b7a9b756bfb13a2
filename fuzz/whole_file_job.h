// Runs one whole-file job on arbitrary bytes as its source file, as a quiet
// batch run does, with every file in a folder of its own under the system's
// temporary folder. One session serves every input, as one program run
// serves many jobs: the datum grid beside the fuzz program is read once.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "batch/whole_file_jobs.h"
#include "session/session.h"
#include "session/standard_error_ui.h"

namespace ostrel::fuzz {

// The folder of the running program, where the build put "VlDatum.dat".
inline std::filesystem::path ProgramFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// A folder of the run's own under the system's temporary folder, removed
// with everything in it when the program ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& WorkFolder() {
  static const TemporaryFolder folder;
  return folder.Path();
}

// Settings of the job before each run: its formats, the source and target
// in the work folder, quiet batch; `configure` may change more.
template <class Configure>
void RunJobOn(const std::uint8_t* data, std::size_t size, SourceFormat sourceFormat,
              TargetFormat targetFormat, Configure configure) {
  static std::ostream nowhere(nullptr);
  static StandardErrorUi ui(nowhere);
  static Session session(ui, ProgramFolder());
  const std::filesystem::path folder = WorkFolder();
  const std::string source = (folder / "source.txt").string();
  if (std::FILE* file = std::fopen(source.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  session.EndRequested = false;
  ConversionSettings& settings = session.Settings;
  settings.Choice.BatchMode = BatchMode::Quiet;
  settings.Choice.SourceFormat = sourceFormat;
  settings.Choice.TargetFormat = targetFormat;
  settings.Choice.SourceFile = source;
  settings.Choice.TargetFile = (folder / "target.out").string();
  settings.Labels.TargetUnitsLabel = size % 2 == 0 ? "(m)" : "(ft)";
  configure(settings);
  RunWholeFileJob(session, sourceFormat);
}

}  // namespace ostrel::fuzz
