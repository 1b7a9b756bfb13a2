/*
 * Runs the separate definitions program as a child process and turns what it prints into a
 * DefinitionAnswer. In picks which copy of the program to run, and Definition builds its
 * arguments. RunProgram spawns the child with both output streams piped back and waits for it to
 * exit. A zero exit status with some output gives the definition text; any other end becomes a
 * warning built from the first line the child wrote to its error stream.
 */
#include "app/definition_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "app/definition_launch.h"
#include "engine/list_rows.h"

extern char** environ;

namespace ostrel {

namespace {

constexpr const char* DefinitionErrorTitle = "Definition Error";

// A number as the shortest text that reads back as the same double.
std::string Exact(double value) {
  // Without a format argument, to_chars writes the shortest form that reads back exactly; if it
  // fails, "nan" is written instead.
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::string(text.data(), end) : std::string("nan");
}

// --user-zone's value: the state plane zone, the constants, the factor and the name.
std::string UserZoneArgument(const UserDefinedZoneAnswer& zone) {
  // For example, zone 'A' with constants 1.5 and 2.25 and factor 0.5 gives "A,1.5,2.25,0.5",
  // followed by ",NAME" only when a name is set.
  std::string text(1, zone.StatePlane);
  text += ',' + Exact(zone.YConst) + ',' + Exact(zone.XConst) + ',' + Exact(zone.CombFact);
  if (!zone.ProjZoneName.empty()) text += ',' + zone.ProjZoneName;
  return text;
}

// What a run of a program wrote and how it ended.
struct Run {
  bool Started = false;
  int Error = 0;    // errno when it could not be started
  int Status = -1;  // exit status; -1 when it did not exit normally
  std::string Out;
  std::string Err;
};

// Each end is set to -1 after closing, so a second call, or a call on a pipe that was never made,
// closes nothing.
void ClosePipe(int (&ends)[2]) {
  for (int& end : ends) {
    if (end >= 0) close(end);
    end = -1;
  }
}

// Runs `program` with `arguments` and collects both its output streams,
// reading them together so that neither can fill up and stall it.
Run RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  Run run;
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  // Close-on-exec keeps these ends out of the child; the dup2 actions give the child its own
  // stdout and stderr without that flag. If only the first pipe was made, both calls still clean
  // up.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    run.Error = errno;
    ClosePipe(out);
    ClosePipe(err);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends must be closed, or the reads below would never see end-of-file after
  // the child exits.
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    // posix_spawn returns its error number rather than setting errno.
    run.Error = spawned;
    close(out[0]);
    close(err[0]);
    return run;
  }
  run.Started = true;
  pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&run.Out, &run.Err};
  int open = 2;
  while (open > 0) {
    // Blocks until either stream has data or hangs up; any poll failure other than an interrupt
    // leaves the loop, and the ends still open are closed below.
    if (poll(streams, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(streams[i].fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        close(streams[i].fd);
        streams[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& stream : streams) {
    if (stream.fd >= 0) close(stream.fd);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that was ended by a signal gets status -1.
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The program's first message "Title: text" as a message box.
Message RefusalFrom(const std::string& err) {
  // Only the first line counts. For example, "Row Error: no row 999" gives title "Row Error" and
  // text "no row 999"; a line without ": " becomes the text under the default title.
  std::string line = err.substr(0, err.find('\n'));
  Message message{DefinitionErrorTitle, line, MessageIcon::Warning};
  if (const auto colon = line.find(": "); colon != std::string::npos && colon > 0) {
    message.Title = line.substr(0, colon);
    message.Text = line.substr(colon + 2);
  }
  if (message.Text.empty()) message.Text = "The definitions program gave no definition.";
  return message;
}

}  // namespace

DefinitionProgram DefinitionProgram::In(const std::filesystem::path& programFolder) {
  const std::filesystem::path beside = programFolder / DefinitionProgramName;
  const std::filesystem::path installed =
      programFolder.parent_path() / "libexec" / "ostrel" / DefinitionProgramName;
  // The copy beside the program wins unless it is not executable and the installed one is; when
  // neither can be run, the beside path is kept, so the start error names it.
  const bool useInstalled =
      access(beside.c_str(), X_OK) != 0 && access(installed.c_str(), X_OK) == 0;
  return DefinitionProgram(useInstalled ? installed : beside);
}

DefinitionAnswer DefinitionProgram::Definition(int row, const UserDefinedZoneAnswer& userZone,
                                               bool inFeet, std::string_view form) const {
  // Rows here count from 0, while --definition counts from 1.
  std::vector<std::string> arguments{"--definition", std::to_string(row + 1), "--as",
                                     std::string(form), inFeet ? "-TUE" : "-TUM"};
  if (row == UserDefinedRow) {
    arguments.emplace_back("--user-zone");
    arguments.push_back(UserZoneArgument(userZone));
  }
  const Run run = RunProgram(program_.string(), arguments);
  DefinitionAnswer answer;
  if (!run.Started) {
    answer.Refusal = {DefinitionErrorTitle,
                      "Cannot start " + program_.string() + ": " + std::strerror(run.Error),
                      MessageIcon::Warning};
  } else if (run.Status != 0 || run.Out.empty()) {
    answer.Refusal = RefusalFrom(run.Err);
  } else {
    answer.Text = run.Out;
    while (!answer.Text.empty() && answer.Text.back() == '\n') answer.Text.pop_back();
  }
  return answer;
}

}  // namespace ostrel
