/*
 * Runs a program as a child process and gathers its exit status and both output streams. Run puts
 * the program path in front of the arguments and forks. In the child, standard input reads
 * /dev/null and standard output and error go to files in a temporary folder; the child then moves
 * to `cwd`, clears the display variables and applies the options in Start before execv. The parent
 * waits, turns the wait status into one number and reads both files back. RunOstrel and
 * RunOstrelWithDisplay only choose the Start fields, and CopyProgram puts ostrel and ostrel-main
 * side by side.
 */
#include "run_ostrel.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ostrel::e2e {

namespace {

// How the child is started besides its arguments.
struct Start {
  // Bytes; only a value above 0 sets a limit.
  long fileSizeLimit = 0;
  // Applied after the display variables are cleared, so it is the only platform the child sees.
  bool offscreen = false;
  unsigned seconds = 0;  // 0: no time limit
};

ProgramRun Run(const std::vector<std::string>& arguments, const std::filesystem::path& cwd,
               const std::filesystem::path& program, const Start& start) {
  // The capture files have a folder of their own, kept in scope until they are read back at the
  // end of Run.
  TempFolder streams;
  const std::string outPath = streams / "stdout";
  const std::string errPath = streams / "stderr";
  std::vector<std::string> argv{program.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> args;
  // args points into argv's strings, so argv must not change after this loop; the closing nullptr
  // ends the list for execv.
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A child that cannot set up its streams or folder ends with 127, the same status a failed
    // execv gives.
    if (in < 0 || out < 0 || err < 0 || chdir(cwd.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // A run is one on a machine without a display, or with the offscreen one.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(display);
    if (start.offscreen) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (start.fileSizeLimit > 0) {
      // With SIGXFSZ ignored, a write past the limit fails with an error the program can report,
      // instead of killing it.
      signal(SIGXFSZ, SIG_IGN);
      const auto size = static_cast<rlim_t>(start.fileSizeLimit);
      const rlimit limit{size, size};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The alarm outlives exec and ends a program that waits too long.
    if (start.seconds > 0) alarm(start.seconds);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ProgramRun run;
  // A death by signal gives 128 plus the signal number; on Linux SIGALRM is 14, so a run ended by
  // the alarm reports 142.
  run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.Out = ReadBytes(outPath);
  run.Err = ReadBytes(errPath);
  return run;
}

}  // namespace

ProgramRun RunOstrel(const std::vector<std::string>& arguments, const std::filesystem::path& cwd,
                     long fileSizeLimit, const std::filesystem::path& program) {
  // No offscreen display and no time limit.
  return Run(arguments, cwd, program, {fileSizeLimit, false, 0});
}

std::filesystem::path CopyProgram(const std::filesystem::path& folder) {
  const std::filesystem::path built = OSTREL_PROGRAM;
  // ostrel-main comes from beside the built program so that the copy finds it as a neighbour;
  // copy_file with default options fails if either name already exists in `folder`.
  std::filesystem::copy_file(built.parent_path() / "ostrel-main", folder / "ostrel-main");
  std::filesystem::copy_file(built, folder / "ostrel");
  return folder / "ostrel";
}

ProgramRun RunOstrelWithDisplay(const std::vector<std::string>& arguments,
                                const std::filesystem::path& cwd, unsigned seconds) {
  // Always the built program, with no file size limit.
  return Run(arguments, cwd, OSTREL_PROGRAM, {0, true, seconds});
}

}  // namespace ostrel::e2e
