#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../test_files.h"

namespace ostrel::e2e {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// What one run of the built program left.
struct ProgramRun {
  int ExitStatus = -1;
  std::string Out;  // standard output
  std::string Err;  // standard error
};

// Runs the built ostrel (or a copy of it at `program`) with these arguments
// in folder `cwd`, with no display in its environment. A file size limit above
// 0 makes every write beyond it fail as on a full disk.
ProgramRun RunOstrel(const std::vector<std::string>& arguments, const std::filesystem::path& cwd,
                     long fileSizeLimit = 0, const std::filesystem::path& program = OSTREL_PROGRAM);

// Copies the built ostrel and the main program it starts into `folder`, a
// copy of the program in a folder of its own; returns the copy of ostrel.
std::filesystem::path CopyProgram(const std::filesystem::path& folder);

// Runs the built ostrel as RunOstrel does, but with Qt's offscreen display, on
// which a window could open; a run that is not over within `seconds` is
// killed (exit status 128 + SIGALRM) rather than left waiting for a user.
ProgramRun RunOstrelWithDisplay(const std::vector<std::string>& arguments,
                                const std::filesystem::path& cwd, unsigned seconds);

}  // namespace ostrel::e2e
