// How a job writes its files, through the real command line: the PDF of -P
// like the target and the report, devices, pipes and full disks, read-only,
// other users' and linked files, links planted in shared folders, work files,
// long names and signals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "job_files.h"
#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> ToNorthZone = {"-Q", "-SF2", "-TF2", "-SP1", "-SUE", "-TUE", "-TP3"};

// The source, then the target, then the conversion options and `more`.
std::vector<std::string> Job(const std::string& target, std::vector<std::string> more = {}) {
  std::vector<std::string> arguments{"in.csv", target};
  arguments.insert(arguments.end(), ToNorthZone.begin(), ToNorthZone.end());
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

bool Root() { return ::geteuid() == 0; }

// A character device node of the memory devices (1,3 discards what it is
// given, 1,7 is always full) in the test's own folder.
bool MakeDevice(const fs::path& path, unsigned minor) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

// The PDF is written straight into a pipe or a device, which stay what they
// are; nothing else is left in the folder.
TEST(PdfFile, APipeOrADeviceIsWrittenDirectly) {
  TempFolder folder;
  WriteBytes(folder / "in.csv", DelimitedPoints(3));
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // The test holds a writing end of its own until the run is over, so the
  // reader ends whatever the program did with the pipe.
  const int readEnd = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  const int ownEnd = ::open((folder / "pipe").c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_TRUE(readEnd >= 0 && ownEnd >= 0);
  ::fcntl(readEnd, F_SETFL, 0);
  std::string received;
  std::thread reader([&] {
    char block[4096];
    for (ssize_t got; (got = ::read(readEnd, block, sizeof block)) > 0;) {
      received.append(block, static_cast<std::size_t>(got));
    }
  });
  const ProgramRun piped = RunOstrel(Job("out.csv", {"-Ppipe"}), folder.Path());
  ::close(ownEnd);
  reader.join();
  ::close(readEnd);
  EXPECT_EQ(piped.ExitStatus, 0) << piped.Err;
  EXPECT_EQ(received.rfind("%PDF-", 0), 0u);
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));

  if (!Root()) GTEST_SKIP() << "making a device node needs root";
  ASSERT_TRUE(MakeDevice(folder / "sink", 3));
  const ProgramRun sunk = RunOstrel(Job("out.csv", {"-Psink"}), folder.Path());
  EXPECT_EQ(sunk.ExitStatus, 0) << sunk.Err;
  EXPECT_TRUE(fs::is_character_file(folder / "sink"));
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"in.csv", "out.csv", "pipe", "sink"}));
}

// A PDF or report that cannot be written whole fails the job, and every old
// file stays as it was.
TEST(PdfFile, AFullDeviceOrDiskFailsTheJob) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    bool fullDevice;  // a full device named "full" in the folder
    long fileSizeLimit;
    std::string err;
  };
  const Case cases[] = {
      {"a PDF on a full device",
       {"-Pfull"},
       true,
       0,
       "Batch Mode Error: The printed report could not be completed.\r\n"
       "Ostrel could not write full (No space left on device).\r\n"
       "The conversion was stopped; the files it would have replaced were left as they were.\n"},
      {"a report file on a full device",
       {"-Rfull"},
       true,
       0,
       "Ostrel could not write full (No space left on device)."},
      {"a PDF too large for the disk",
       {"-Preport.pdf"},
       false,
       20000,
       "Ostrel could not write report.pdf (File too large)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    if (c.fullDevice && !Root()) {
      std::cout << "skipped without root (a device node): " << c.what << '\n';
      continue;
    }
    if (c.fullDevice) {
      ASSERT_TRUE(MakeDevice(folder / "full", 7));
    }
    WriteBytes(folder / "in.csv", DelimitedPoints(3));
    WriteBytes(folder / "out.csv", "old\r\n");
    WriteBytes(folder / "report.pdf", "old report\r\n");
    const std::vector<std::string> before = Names(folder.Path());
    const ProgramRun run = RunOstrel(Job("out.csv", c.options), folder.Path(), c.fileSizeLimit);
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(c.err), std::string::npos) << run.Err;
    EXPECT_EQ(ReadBytes(folder / "out.csv"), "old\r\n");
    EXPECT_EQ(ReadBytes(folder / "report.pdf"), "old report\r\n");
    EXPECT_EQ(Names(folder.Path()), before);
  }
}

// The user nobody, when the test runs as root; none otherwise.
const passwd* OtherUser() { return Root() ? ::getpwnam("nobody") : nullptr; }

// Runs the program as `user` (through setpriv), or as the caller. The other
// user runs a copy of the program in `programFolder`, a folder it can reach
// (the build folder may lie in one it cannot enter).
ProgramRun RunAs(const passwd* user, std::vector<std::string> arguments, const fs::path& cwd,
                 const fs::path& programFolder) {
  if (user == nullptr) return RunOstrel(arguments, cwd);
  if (!fs::exists(programFolder / "ostrel")) CopyProgram(programFolder);
  std::vector<std::string> dropped = {"--reuid=" + std::to_string(user->pw_uid),
                                      "--regid=" + std::to_string(user->pw_gid), "--clear-groups",
                                      "--", (programFolder / "ostrel").string()};
  dropped.insert(dropped.end(), arguments.begin(), arguments.end());
  return RunOstrel(dropped, cwd, 0, "/usr/bin/setpriv");
}

// An output the user could not write in place, a read-only file of their
// own or another user's file, is refused before anything is written, as the
// shell would refuse it. The test runs the program as nobody where it runs
// as root (root may write any file).
TEST(ProtectedOutputs, AreRefusedBeforeAnythingIsWritten) {
  const passwd* user = OtherUser();
  const TempFolder program;
  fs::permissions(program.Path(), fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
  struct Case {
    const char* what;
    std::vector<std::string> options;  // after the conversion options
    std::string file;                  // the protected file
    bool othersFile;                   // root's file, 0644, instead of the user's own, 0444
    std::string err;
    bool wholeFile = false;  // a Geodetics Special job to out.csv instead
  };
  const std::string stopped = "\r\nThe conversion was stopped.\n";
  const Case cases[] = {
      {"a read-only target",
       {},
       "out.csv",
       false,
       "Cannot write to out.csv: the file is read-only." + stopped},
      {"another user's target",
       {},
       "out.csv",
       true,
       "Cannot write to out.csv: the file belongs to another user." + stopped},
      {"a read-only report",
       {"-Rreport.rpt"},
       "report.rpt",
       false,
       "Cannot write to report.rpt: the file is read-only."},
      {"another user's PDF",
       {"-Preport.pdf"},
       "report.pdf",
       true,
       "The printed report cannot be written to \"report.pdf\".\r\n"
       "Cannot write to report.pdf: the file belongs to another user."},
      {"a read-only whole-file output",
       {},
       "out.csv",
       false,
       "Cannot write to out.csv: the file is read-only.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.othersFile && user == nullptr) {
      std::cout << "skipped unless root runs the program as nobody: " << c.what << '\n';
      continue;
    }
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::all);  // the user may make files here
    if (c.wholeFile) {
      fs::copy_file(fs::path(OSTREL_FIXTURES) / "batch" / "geodetics_special.csv",
                    folder / "in.csv");
    } else {
      WriteBytes(folder / "in.csv", DelimitedPoints(3));
    }
    WriteBytes(folder / c.file, "old\r\n");
    fs::permissions(folder / c.file,
                    c.othersFile
                        ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read
                        : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (user != nullptr && !c.othersFile) {
      ASSERT_EQ(::chown((folder / c.file).c_str(), user->pw_uid, user->pw_gid), 0);
    }
    const std::vector<std::string> before = Names(folder.Path());
    const std::vector<std::string> arguments =
        c.wholeFile ? std::vector<std::string>{"in.csv", "out.csv", "-Q",   "-SF8", "-TF9",
                                               "-SP1",   "-TP1",    "-SUM", "-TUE"}
                    : Job("out.csv", c.options);
    const ProgramRun run = RunAs(user, arguments, folder.Path(), program.Path());
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(c.err), std::string::npos) << run.Err;
    EXPECT_EQ(ReadBytes(folder / c.file), "old\r\n");
    EXPECT_EQ(Names(folder.Path()), before);
  }
}

// A file of two names is written in place, so both names see the new points;
// root replacing a user's file leaves it the user's, with its mode.
TEST(ReplacedFiles, KeepEveryNameAndTheirOwner) {
  TempFolder folder;
  WriteBytes(folder / "in.csv", DelimitedPoints(3));
  WriteBytes(folder / "out.csv", "old\r\n");
  fs::create_hard_link(folder / "out.csv", folder / "copy.csv");
  const passwd* user = OtherUser();
  if (user != nullptr) {
    ASSERT_EQ(::chown((folder / "out.csv").c_str(), user->pw_uid, user->pw_gid), 0);
  }
  fs::permissions(folder / "out.csv", fs::perms::owner_read | fs::perms::owner_write);
  WriteBytes(folder / "theirs.csv", "old\r\n");
  fs::permissions(folder / "theirs.csv", fs::perms::owner_read | fs::perms::owner_write);
  if (user != nullptr) {
    ASSERT_EQ(::chown((folder / "theirs.csv").c_str(), user->pw_uid, user->pw_gid), 0);
  }

  for (const char* target : {"out.csv", "theirs.csv"}) {
    const ProgramRun run = RunOstrel(Job(target), folder.Path());
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    const std::string written = ReadBytes(folder / target);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3) << written;
    struct stat status {};
    ASSERT_EQ(::stat((folder / target).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    if (user != nullptr) {
      EXPECT_EQ(status.st_uid, user->pw_uid);
      EXPECT_EQ(status.st_gid, user->pw_gid);
    }
  }
  EXPECT_EQ(ReadBytes(folder / "copy.csv"), ReadBytes(folder / "out.csv"));
  EXPECT_EQ(Names(folder.Path()),
            (std::vector<std::string>{"copy.csv", "in.csv", "out.csv", "theirs.csv"}));
}

// In a sticky folder everyone may write, a link is followed only when it
// belongs to the user or to the folder's owner: another user's link planted
// there never redirects the write.
TEST(SharedFolders, AnotherUsersLinkIsRefused) {
  const passwd* other = OtherUser();
  if (other == nullptr) GTEST_SKIP() << "planting another user's link needs root";
  struct Case {
    const char* what;
    bool linkIsOthers;
    bool folderIsOthers;
    std::vector<std::string> options;
    std::string target;
    bool refused;
  };
  const Case cases[] = {
      {"another user's link as the target", true, false, {}, "shared/out.csv", true},
      {"another user's link as the PDF", true, false, {"-Pshared/out.csv"}, "new.csv", true},
      {"another user's link as the report", true, false, {"-Rshared/out.csv"}, "new.csv", true},
      {"the user's own link", false, false, {}, "shared/out.csv", false},
      {"the folder owner's link", true, true, {}, "shared/out.csv", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    WriteBytes(folder / "in.csv", DelimitedPoints(3));
    WriteBytes(folder / "secret", "secret\r\n");
    fs::permissions(folder / "secret", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(folder / "shared");
    fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink("../secret", folder / "shared" / "out.csv");
    if (c.linkIsOthers) {
      ASSERT_EQ(::lchown((folder / "shared" / "out.csv").c_str(), other->pw_uid, other->pw_gid), 0);
    }
    if (c.folderIsOthers) {
      ASSERT_EQ(::chown((folder / "shared").c_str(), other->pw_uid, other->pw_gid), 0);
    }
    const ProgramRun run = RunOstrel(Job(c.target, c.options), folder.Path());
    if (c.refused) {
      EXPECT_EQ(run.ExitStatus, 1);
      EXPECT_NE(run.Err.find("Cannot write to shared/out.csv: it is another user's symbolic link "
                             "in a shared folder."),
                std::string::npos)
          << run.Err;
      EXPECT_EQ(ReadBytes(folder / "secret"), "secret\r\n");
      EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"in.csv", "secret", "shared"}));
    } else {
      EXPECT_EQ(run.ExitStatus, 0) << run.Err;
      EXPECT_NE(ReadBytes(folder / "secret"), "secret\r\n");
    }
    EXPECT_EQ(Names(folder / "shared"), std::vector<std::string>{"out.csv"});
  }
}

// The database dump's work files take names of their own: a user's file
// named like one stays, a link named like one leads nowhere, and no work
// file outlives the job.
TEST(WorkFiles, NeverTakeAnExistingName) {
  TempFolder folder;
  fs::copy_file(fs::path(OSTREL_FIXTURES) / "batch" / "blue_book_stations.txt",
                folder / "stations.txt");
  WriteBytes(folder / "stations.~~v", "the user's\r\n");
  fs::create_symlink("victim", folder / "stations.~~w");
  const ProgramRun run = RunOstrel({"stations.txt", "stations.out", "-Q", "-SF9", "-TF10", "-SP1",
                                    "-TP1", "-SUM", "-TUE", "-Y9"},
                                   folder.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(ReadBytes(folder / "stations.~~v"), "the user's\r\n");
  EXPECT_FALSE(fs::exists(folder / "victim"));
  // The view file holds what both work files held.
  const std::string view = ReadBytes(folder / "stations.vue");
  EXPECT_NE(view.find("ELEV_STATION_NAME"), std::string::npos) << view;
  EXPECT_NE(view.find("HARN_STATION_NAME"), std::string::npos) << view;
  EXPECT_EQ(Names(folder.Path()),
            (std::vector<std::string>{"stations.96", "stations.ele", "stations.man", "stations.txt",
                                      "stations.vue", "stations.~~v", "stations.~~w"}));
}

// A target whose name fills the system's 255 bytes is written like any other.
TEST(LongNames, ATargetOfTheLongestNameIsWritten) {
  TempFolder folder;
  WriteBytes(folder / "in.csv", DelimitedPoints(3));
  const std::string target = std::string(251, 'n') + ".csv";
  WriteBytes(folder / target, "old\r\n");
  const ProgramRun run = RunOstrel(Job(target), folder.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  const std::string written = ReadBytes(folder / target);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3) << written;
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"in.csv", target}));
}

// Starts the program on a job in `cwd`, its output streams in `streams`;
// a file size limit above 0 lets SIGXFSZ end it as it would on such a system.
pid_t StartOstrel(const std::vector<std::string>& arguments, const fs::path& cwd,
                  const fs::path& streams, long fileSizeLimit) {
  std::vector<std::string> argv{OSTREL_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const std::string output = (streams / "output").string();
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(127);
  ::dup2(out, 1);
  ::dup2(out, 2);
  for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(display);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  if (fileSizeLimit > 0) {
    const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::execv(args[0], args.data());
  ::_exit(127);
}

// A hidden temporary file of the job in the folder.
bool StagedFileIn(const fs::path& folder) {
  for (const std::string& name : Names(folder)) {
    if (name.front() == '.') return true;
  }
  return false;
}

// A job ended by a signal leaves no temporary file, and every old file as it
// was; the program ends as the signal ends it.
TEST(Signals, RemoveTheJobsTemporaryFiles) {
  const std::string points = DelimitedPoints(300000);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) {
    SCOPED_TRACE(signal);
    TempFolder folder;
    TempFolder streams;
    WriteBytes(folder / "in.csv", points);
    WriteBytes(folder / "out.csv", "old\r\n");
    WriteBytes(folder / "report.rpt", "old report\r\n");
    const std::vector<std::string> before = Names(folder.Path());
    const bool limited = signal == SIGXFSZ;  // the limit sends it
    const pid_t child = StartOstrel(Job("out.csv", {"-Rreport.rpt"}), folder.Path(), streams.Path(),
                                    limited ? 1000000 : 0);
    ASSERT_GT(child, 0);
    if (!limited) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!StagedFileIn(folder.Path()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ::kill(child, signal);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
        << status << ReadBytes(streams / "output");
    EXPECT_EQ(ReadBytes(folder / "out.csv"), "old\r\n");
    EXPECT_EQ(ReadBytes(folder / "report.rpt"), "old report\r\n");
    EXPECT_EQ(Names(folder.Path()), before);
  }
}

// A GIS job ended by a signal leaves no work folder, and the old file or the
// old Shapefile set as it was.
TEST(Signals, RemoveAGisJobsWorkFolder) {
  const std::string points = DelimitedPoints(300000);
  for (const auto& [target, format] :
       {std::pair{"out.gpkg", "-TF18"}, std::pair{"out.shp", "-TF19"}}) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) {
      SCOPED_TRACE(std::string(target) + " " + std::to_string(signal));
      TempFolder folder;
      TempFolder streams;
      WriteBytes(folder / "in.csv", points);
      // A GeoPackage job adds its layer to an old GeoPackage and refuses any
      // other file, so the old files stand beside the Shapefile only.
      const bool geoPackage = std::string(format) == "-TF18";
      const std::vector<std::string> oldFiles =
          geoPackage ? std::vector<std::string>{}
                     : std::vector<std::string>{".shp", ".shx", ".dbf", ".prj"};
      for (const std::string& extension : oldFiles) WriteBytes(folder / ("out" + extension), "old");
      const auto before = Names(folder.Path());
      const bool limited = signal == SIGXFSZ;
      const pid_t child =
          StartOstrel({"in.csv", target, "-Q", "-SF2", "-SP1", "-SUE", "-TUE", format, "-TP7"},
                      folder.Path(), streams.Path(), limited ? 1000000 : 0);
      ASSERT_GT(child, 0);
      if (!limited) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!StagedFileIn(folder.Path()) && std::chrono::steady_clock::now() < deadline) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // points are being written
        ::kill(child, signal);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
          << status << ReadBytes(streams / "output");
      EXPECT_EQ(Names(folder.Path()), before);
      for (const std::string& extension : oldFiles) {
        EXPECT_EQ(ReadBytes(folder / ("out" + extension)), "old") << extension;
      }
    }
  }
}

}  // namespace
}  // namespace ostrel::e2e
