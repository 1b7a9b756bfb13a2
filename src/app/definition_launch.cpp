/*
 * Decides which command lines go to a helper program, replaces this process with that helper, and
 * finds the folders the programs run from. The Asks… tests look only at the first argument.
 * StartHelperProgram needs the folder that RunningProgramFolder gives and returns only on failure.
 * StartingProgramFolder maps a helper's folder back to the folder of the ostrel that started it.
 */
#include "app/definition_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "text/letter_case.h"

namespace ostrel {

bool AsksForDefinitions(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  const std::string& first = arguments[0];
  return EqualsIgnoringCase(first, "--definition") || EqualsIgnoringCase(first, "--definitions") ||
         EqualsIgnoringCase(first, "--identify");
}

bool AsksForSurveyTool(const std::vector<std::string>& arguments) {
  return !arguments.empty() && (EqualsIgnoringCase(arguments[0], "--inspect") ||
                                EqualsIgnoringCase(arguments[0], "--inverse"));
}

int StartHelperProgram(const char* name, const char* title,
                       const std::filesystem::path& programFolder, char* argv[], std::ostream& err,
                       ProgramName argv0) {
  const std::filesystem::path places[] = {
      programFolder / name, programFolder.parent_path() / "libexec" / "ostrel" / name};
  // ENOENT stays the reason unless a place exists but cannot be run, so a permission error at the
  // first place is not hidden by "not found" at the second.
  int why = ENOENT;
  for (const std::filesystem::path& place : places) {
    const std::string program = place.string();
    // `program` outlives the execv call, so the pointer stored in argv stays valid until the
    // process image is replaced or the next try.
    if (argv0 == ProgramName::HelperPath) argv[0] = const_cast<char*>(program.c_str());
    // execv returns only on failure, so the loop moves to the next place only then.
    execv(program.c_str(), argv);
    if (errno != ENOENT) why = errno;
  }
  err << title << ": Cannot start " << name << " (looked for beside "
      << "the program and in ../libexec/ostrel/): " << std::strerror(why) << '\n';
  return 1;
}

std::optional<std::filesystem::path> RunningProgramFolder(const char* argv0,
                                                          const std::filesystem::path& selfLink) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink(selfLink, error);
  if (!error) return self.parent_path();
  // A bare name such as "ostrel" gives nullopt here rather than a guess from the working folder.
  if (argv0 == nullptr || std::strchr(argv0, '/') == nullptr) return std::nullopt;
  const std::filesystem::path given = std::filesystem::absolute(argv0, error);
  if (error) return std::nullopt;
  return given.parent_path();
}

std::filesystem::path StartingProgramFolder(const std::filesystem::path& helperFolder) {
  // For example, /usr/libexec/ostrel gives /usr/bin; any other folder is returned unchanged.
  if (helperFolder.filename() == "ostrel" && helperFolder.parent_path().filename() == "libexec") {
    return helperFolder.parent_path().parent_path() / "bin";
  }
  return helperFolder;
}

}  // namespace ostrel
