// Inputs a careless or hostile user may hand the program, through the real
// command line: a damaged datum grid, byte-order marks and wide text, grid
// coordinates without a position, stray quotes, and sources that are no file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path Fixtures(OSTREL_FIXTURES);

const std::string TwoPoints =
    "472530.12345,-932215.54321,Lake Point,1,300.5,-27.25,,\r\n"
    "461517.5,-950007.25,Bridge,A12,1000,,,rest\r\n";

const std::vector<std::string> Nad83ToNorth{"-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"};

std::vector<std::string> Arguments(std::vector<std::string> names,
                                   const std::vector<std::string>& options) {
  names.insert(names.end(), options.begin(), options.end());
  return names;
}

// A grid without nodes, or a device under its name, ends the program with the
// grid's message before any file is written.
TEST(DamagedGrid, EmptyOrDeviceIsRefusedBeforeAnyPointIsWritten) {
  struct Case {
    const char* what;
    bool device;
    std::string message;  // after the grid's full name
  };
  const Case cases[] = {
      {"an empty grid", false,
       " is not a datum conversion node:\r\nit is empty.\r\nPlease address this problem.\r\n"},
      {"a link to /dev/zero", true,
       " is not a file of datum conversion nodes but a device or a pipe.\r\n"
       "Please address this problem.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    CopyProgram(folder.Path());
    const fs::path grid = folder / "VlDatum.dat";
    if (c.device) {
      fs::create_symlink("/dev/zero", grid);
    } else {
      WriteBytes(grid, "");
    }
    WriteBytes(folder / "in.csv", TwoPoints);
    WriteBytes(folder / "out.csv", "old\r\n");
    const ProgramRun run =
        RunOstrel({"in.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP104", "-SUE", "-TUE"},
                  folder.Path(), 0, folder / "ostrel");
    EXPECT_EQ(run.ExitStatus, 1);
    const std::string prefix = c.device ? "" : "Line 1 of ";
    EXPECT_EQ(run.Err, "VlDatum.dat Error: " + prefix + grid.string() + c.message +
                           "When you click OK, Ostrel will be terminated.\n");
    EXPECT_EQ(ReadBytes(folder / "out.csv"), "old\r\n");
  }
}

// The delimited reader and the Geodetics Special and CPI jobs: a UTF-8
// byte-order mark changes nothing; UTF-16 and UTF-32 text is refused with the
// old target left as it was.
TEST(SourceEncodings, MarkIsSkippedAndWideTextRefused) {
  struct Job {
    const char* what;
    std::string source;  // the points, without any mark
    std::vector<std::string> options;
    bool needsGrid;
  };
  const std::string stations = ReadBytes(Fixtures / "batch" / "geodetics_special.csv");
  const Job jobs[] = {
      {"delimited", TwoPoints, Nad83ToNorth, false},
      // Without its heading lines, so that the mark stands before the first station.
      {"Geodetics Special",
       stations.substr(stations.find("45100012345")),
       {"-Q", "-SF8", "-TF9", "-SP1", "-TP1", "-SUM", "-TUE"},
       false},
      {"CPI",
       ReadBytes(Fixtures / "batch" / "cpi_input.csv"),
       {"-Q", "-SF10", "-TF11", "-SP270", "-TP270", "-SUE", "-TUE"},
       true},
  };
  const auto utf16 = [](const std::string& text, bool bigEndian) {
    std::string wide;
    for (const char c : text) {
      wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return wide;
  };
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.what);
    if (job.needsGrid && !fs::exists(OSTREL_DATUM_GRID)) continue;
    TempFolder folder;
    WriteBytes(folder / "plain.csv", job.source);
    ASSERT_EQ(
        RunOstrel(Arguments({"plain.csv", "plain.out"}, job.options), folder.Path()).ExitStatus, 0);
    WriteBytes(folder / "marked.csv", "\xEF\xBB\xBF" + job.source);
    const ProgramRun marked =
        RunOstrel(Arguments({"marked.csv", "marked.out"}, job.options), folder.Path());
    EXPECT_EQ(marked.ExitStatus, 0);
    EXPECT_EQ(ReadBytes(folder / "marked.out"), ReadBytes(folder / "plain.out"));

    const struct {
      std::string bytes;
      const char* encoding;
    } wide[] = {
        {"\xFF\xFE" + utf16(job.source, false), "UTF-16"},
        {"\xFE\xFF" + utf16(job.source, true), "UTF-16"},
        {utf16(job.source, false), "UTF-16"},
        {std::string("\xFF\xFE\0\0", 4) + utf16(utf16(job.source, false), false), "UTF-32"},
    };
    for (const auto& w : wide) {
      WriteBytes(folder / "wide.csv", w.bytes);
      WriteBytes(folder / "wide.out", "old\r\n");
      const ProgramRun run =
          RunOstrel(Arguments({"wide.csv", "wide.out"}, job.options), folder.Path());
      EXPECT_EQ(run.ExitStatus, 1);
      EXPECT_NE(run.Err.find("wide.csv is " + std::string(w.encoding) +
                             " text; save it as ANSI or UTF-8."),
                std::string::npos)
          << run.Err;
      EXPECT_EQ(ReadBytes(folder / "wide.out"), "old\r\n");
    }
  }
}

// A NUL byte inside a coordinate makes the coordinate invalid, so the line
// holds no point, instead of ending the field where it stands.
TEST(SourceEncodings, NulByteInAFieldIsAnInvalidValue) {
  TempFolder folder;
  WriteBytes(folder / "plain.csv", TwoPoints);
  WriteBytes(folder / "nul.csv",
             TwoPoints + std::string("472530.12345,-932215.54321\0,Damaged,2,,,,\r\n", 44));
  RunOstrel(Arguments({"plain.csv", "plain.out"}, Nad83ToNorth), folder.Path());
  const ProgramRun run = RunOstrel(Arguments({"nul.csv", "nul.out"}, Nad83ToNorth), folder.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(ReadBytes(folder / "nul.out"), ReadBytes(folder / "plain.out"));
}

// Grid coordinates in metres whose inverse leads to no position that the
// forward takes back to them (beyond a cone's apex, past the pole, thousands
// of kilometres off the zone) are skipped with the message, in every kind of
// grid source; an ordinary point of each zone converts to itself as before,
// and a real position far north of the state is still converted.
TEST(ImpossibleGridCoordinates, AreSkippedWithTheMessage) {
  struct Zone {
    const char* what;
    const char* row;
    const char* latLongRow;  // the latitude and longitude of the zone's datum
  };
  const Zone zones[] = {
      {"North state plane (Lambert)", "-SP3", "-SP1"},
      {"UTM 15E (transverse Mercator)", "-SP2", "-SP1"},
      {"county transverse Mercator", "-SP6", "-SP1"},
      {"county Lambert", "-SP8", "-SP1"},
      {"county oblique Mercator", "-SP25", "-SP1"},
      {"NAD27 North state plane", "-SP106", "-SP104"},
      {"NAD27 project zone", "-SP111", "-SP104"},
  };
  // The first two became 2069426.948,1100000.000 and
  // -733031176.165,829411257.374 in the North state plane.
  const std::string skipped[] = {"10000000,500000", "1111111,1111111111", "30000000,500000"};
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.what);
    TempFolder folder;
    // A point of the state, and one far north of it, but a real position.
    WriteBytes(folder / "ll.csv",
               "463000,-940000,Ordinary,1,,,,\r\n600000,-930000,North,2,,,,\r\n");
    const std::string target = "-TP" + std::string(zone.row).substr(3);
    ASSERT_EQ(RunOstrel({"ll.csv", "grid.csv", "-Q", "-SF2", "-TF2", zone.latLongRow, target,
                         "-SUM", "-TUM"},
                        folder.Path())
                  .ExitStatus,
              0);
    const std::string ordinary = ReadBytes(folder / "grid.csv");
    std::string source = ordinary;
    std::string messages;
    for (std::size_t i = 0; i < std::size(skipped); ++i) {
      const std::string name = "far" + std::to_string(i + 1);
      source += skipped[i] + "," + name + ",2,,,,\r\n";
      messages += "Point Not Converted: Point " + name +
                  " cannot be converted to the target projection:\r\n"
                  "its coordinates are not numbers or lie too far outside the projection's "
                  "area.\r\nThis point will be skipped.\n";
    }
    WriteBytes(folder / "in.csv", source);
    const ProgramRun run =
        RunOstrel({"in.csv", "out.csv", "-Q", "-SF2", "-TF2", zone.row, target, "-SUM", "-TUM"},
                  folder.Path());
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Err, messages);
    // The far point is converted too, though the NAD27 state plane formulas
    // give it back only to some centimetres there.
    const std::string out = ReadBytes(folder / "out.csv");
    const std::size_t firstLine = ordinary.find('\n') + 1;
    EXPECT_EQ(out.substr(0, firstLine), ordinary.substr(0, firstLine));
    EXPECT_NE(out.find(",North,2,", firstLine), std::string::npos) << out;
  }
}

// An unclosed double quote in any file name position takes the rest of the
// line; the line is refused at once, even with a display and without -Q.
TEST(StrayQuote, IsRefusedInEveryPositionWithoutOpeningTheWindow) {
  TempFolder folder;
  WriteBytes(folder / "in.csv", TwoPoints);
  const std::vector<std::string> lines[] = {
      {"\"abc", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
      {"in.csv", "\"abc", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
      {"in.csv", "out.csv", "-R\"abc", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
      {"in.csv", "out.csv", "-P\"abc", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
      {"in.csv", "\"a b", "-B", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
      {"in.csv", "\"abc"},
  };
  for (const auto& line : lines) {
    std::string shown;
    for (const std::string& word : line) shown += word + ' ';
    SCOPED_TRACE(shown);
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = RunOstrelWithDisplay(line, folder.Path(), 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Err, "Command Line Error: A Quoted Name Has No Closing Quote.\n");
  }
  // Nothing was written: the source is all the folder holds.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(StrayQuote, LongAndQuestionMarkHelpPrintTheHelp) {
  TempFolder folder;
  const std::string help = RunOstrel({"-h"}, folder.Path()).Out;
  for (const char* option : {"--help", "-?"}) {
    const ProgramRun run = RunOstrelWithDisplay({option}, folder.Path(), 20);
    EXPECT_EQ(run.ExitStatus, 0) << option;
    EXPECT_EQ(run.Out, help) << option;
  }
}

// Writes the text into the pipe once a reader has opened it; gives up after a
// while so that a test never hangs on a refused pipe.
void FeedPipe(const fs::path& pipe, const std::string& text) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, 0);
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::close(fd);
      return;
    }
    if (errno != ENXIO) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

TEST(SourceKinds, FolderAndDeviceAreNamedAndAPipeIsReadAsAFile) {
  TempFolder folder;
  fs::create_directory(folder / "points");
  const struct {
    const char* source;
    const char* message;
  } refused[] = {
      {"points", "Command Line Error: Source File Is A Folder, Not A File.\n"},
      {"/dev/zero", "Command Line Error: Source File Is A Device, Not A File.\n"},
  };
  for (const auto& r : refused) {
    const ProgramRun run = RunOstrel(Arguments({r.source, "out.csv"}, Nad83ToNorth), folder.Path());
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Err, r.message);
  }
  EXPECT_FALSE(fs::exists(folder / "out.csv"));

  WriteBytes(folder / "in.csv", TwoPoints);
  RunOstrel(Arguments({"in.csv", "file.out"}, Nad83ToNorth), folder.Path());
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::thread writer(FeedPipe, folder / "pipe", TwoPoints);
  const ProgramRun piped = RunOstrel(Arguments({"pipe", "pipe.out"}, Nad83ToNorth), folder.Path());
  writer.join();
  EXPECT_EQ(piped.ExitStatus, 0) << piped.Err;
  EXPECT_EQ(ReadBytes(folder / "pipe.out"), ReadBytes(folder / "file.out"));

  // The database dump reads its source twice, which a pipe cannot give.
  const ProgramRun dump = RunOstrel(
      {"pipe", "stations.out", "-Q", "-SF9", "-TF10", "-SP1", "-TP1", "-SUM", "-TUE", "-Y9"},
      folder.Path());
  EXPECT_EQ(dump.ExitStatus, 1);
  EXPECT_NE(dump.Err.find("pipe is a named pipe, not a file."), std::string::npos) << dump.Err;
}

}  // namespace
}  // namespace ostrel::e2e
