/*
 * These tests run the built program as a separate process, with no display, and check its exit
 * status, standard output and standard error. Each fixture conversion runs in a fresh temporary
 * folder, and its output file must equal an expected file byte for byte. The conversion table is
 * split by whether it needs the datum grid, so the grid-dependent half can be skipped when the
 * grid is absent. Other tests check the exit statuses: 2 for a refused command line or an
 * interactive start, and 1 for job errors. The BadFiles fixture feeds unreadable sources,
 * unwritable targets and size-limited runs, and checks that no partial target or report is left
 * behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path Fixtures = fs::path(OSTREL_FIXTURES) / "e2e";

// A datum shift needs the grid file at OSTREL_DATUM_GRID. Without it,
// ConvertsBetweenTheDatumsByteForByte skips instead of failing.
bool GridPresent() { return fs::exists(OSTREL_DATUM_GRID); }

// needsGrid decides which of the two conversion tests runs an entry. Each entry runs in exactly
// one of them.
struct Conversion {
  const char* what;
  const char* source;    // fixture file
  const char* expected;  // fixture file, byte for byte
  std::vector<std::string> options;
  bool needsGrid;
};

// The figures of each expected file were checked with tests/e2e/check_figures.py:
// those of the first four conversions independently, the others against them.
const Conversion Conversions[] = {
    {"NAD83 lat/long to North state plane in feet",
     "a_nad83_latlong.csv",
     "a_expected.csv",
     {"-B", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
     false},
    {"NAD27 North state plane to a NAD83 Lambert county zone in metres",
     "b_nad27_north_sp.csv",
     "b_expected.csv",
     {"-B", "-SF2", "-TF2", "-SP106", "-TP17", "-SUE", "-TUM"},
     true},
    {"a transverse Mercator county to UTM 15E",
     "c_alder_county.csv",
     "c_expected.csv",
     {"-B", "-SF2", "-TF2", "-SP6", "-TP2", "-SUM", "-TUM"},
     false},
    {"a NAD27 project zone to NAD83 lat/long",
     "d_project_zone.csv",
     "d_expected.csv",
     {"-q", "-sf2", "-tf2", "-sp110", "-tp1", "-sue", "-tum"},
     true},
    {"a Geopak report, X first and with a page break, to UTM 15E",
     "c_alder_county_print_points.txt",
     "c_expected_from_print_points.csv",
     {"-B", "-SF14", "-TF2", "-SP6", "-TP2", "-SUM", "-TUM"},
     false},
    {"NAD83 lat/long to Geodimeter raw control in North state plane feet",
     "a_nad83_latlong.csv",
     "a_expected_geodimeter_control.txt",
     {"-B", "-SF2", "-TF8", "-SP1", "-TP3", "-SUE", "-TUE"},
     false},
    {"a transverse Mercator county to a Geopak NE input file in UTM 15E",
     "c_alder_county.csv",
     "c_expected_geopak_ne.txt",
     {"-B", "-SF2", "-TF16", "-SP6", "-TP2", "-SUM", "-TUM"},
     false},
    {"a NAD27 project zone to a DeLorme import file",
     "d_project_zone.csv",
     "d_expected_delorme.txt",
     {"-B", "-SF2", "-TF7", "-SP110", "-TP1", "-SUE", "-TUM"},
     true},
};

// Every source is copied to in.csv whatever its own extension, such as the .txt Geopak report. The
// output always goes to out.csv. Options follow the two file names, and the d fixture's lowercase
// flags exercise case-insensitive options.
void ExpectConversions(bool withDatumShift) {
  for (const Conversion& c : Conversions) {
    if (c.needsGrid != withDatumShift) continue;
    SCOPED_TRACE(c.what);
    // A fresh folder per conversion keeps one entry's out.csv from being compared by the next.
    TempFolder folder;
    fs::copy_file(Fixtures / c.source, folder / "in.csv");
    std::vector<std::string> arguments{"in.csv", "out.csv"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProgramRun run = RunOstrel(arguments, folder.Path());
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Err, "");
    // The comparison is of raw bytes, so line endings and trailing content must match exactly, not
    // just the figures.
    EXPECT_EQ(ReadBytes(folder / "out.csv"), ReadBytes(Fixtures / c.expected));
  }
}

TEST(EndToEnd, ConvertsStandardDelimitedFilesByteForByte) { ExpectConversions(false); }

TEST(EndToEnd, ConvertsBetweenTheDatumsByteForByte) {
  if (!GridPresent()) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  ExpectConversions(true);
}

TEST(EndToEnd, HelpGoesToStandardOutput) {
  TempFolder folder;
  const ProgramRun help = RunOstrel({"-h"}, folder.Path());
  EXPECT_EQ(help.ExitStatus, 0);
  EXPECT_NE(help.Out.find("-SP"), std::string::npos);
  EXPECT_EQ(help.Err, "");
}

// Without a display an interactive start cannot show its window; a batch
// line still converts (the byte-for-byte tests above run without one too).
TEST(EndToEnd, AnInteractiveStartWithoutADisplayExitsTwo) {
  TempFolder folder;
  fs::copy_file(Fixtures / "a_nad83_latlong.csv", folder / "in.csv");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"in.csv", "out.csv"}}) {
    const ProgramRun run = RunOstrel(arguments, folder.Path());
    // Both an empty command line and one with only file names would open the window, so both exit
    // 2 and write no target.
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err,
              "Ostrel needs a display for its main window; use -B or -Q to convert without one.\n");
  }
  EXPECT_FALSE(fs::exists(folder / "out.csv"));
}

// The three faults are reported together in one message. They are joined by CRLF, and only the
// final line break is a plain newline.
TEST(EndToEnd, ARefusedCommandLineExitsTwoAfterOneBox) {
  TempFolder folder;
  const ProgramRun run =
      RunOstrel({"missing.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3"}, folder.Path());
  EXPECT_EQ(run.ExitStatus, 2);
  EXPECT_EQ(run.Err,
            "Command Line Error: Source File Does Not Exist.\r\n"
            "Source File Units Were Not Specified.\r\n"
            "Target File Units Were Not Specified.\n");
  EXPECT_FALSE(fs::exists(folder / "out.csv"));
}

TEST(EndToEnd, AJobErrorExitsOneInBothBatchModes) {
  TempFolder folder;
  fs::copy_file(Fixtures / "a_nad83_latlong.csv", folder / "in.csv");
  // Blue Book output (-TF4) to a state plane row in feet is a job error rather than a command-line
  // error, so the exit status is 1.
  const std::vector<std::string> rest{"-SF2", "-TF4", "-SP1", "-TP5", "-SUE", "-TUE"};

  std::vector<std::string> quiet{"in.csv", "out.csv", "-Q"};
  quiet.insert(quiet.end(), rest.begin(), rest.end());
  const ProgramRun q = RunOstrel(quiet, folder.Path());
  EXPECT_EQ(q.ExitStatus, 1);
  EXPECT_EQ(q.Err,
            "Batch Mode Error: Units must be meters in NGS Blue Book files containing state "
            "plane coordinates.\n");

  std::vector<std::string> batch{"in.csv", "out.csv", "-B"};
  batch.insert(batch.end(), rest.begin(), rest.end());
  const ProgramRun b = RunOstrel(batch, folder.Path());
  // The -B run prints its error under another prefix and then hits the no-display message. It
  // still exits 1, and neither mode leaves out.csv.
  EXPECT_EQ(b.ExitStatus, 1);
  // Batch mode turns interactive at the error, which a run without a display cannot.
  EXPECT_EQ(b.Err,
            "Invalid target combination: Units must be meters in NGS Blue Book files "
            "containing state plane coordinates.\n"
            "Ostrel needs a display for its main window; use -B or -Q to convert without one.\n");
  EXPECT_FALSE(fs::exists(folder / "out.csv"));
}

// The source, target and report files of the bad-input runs.
class BadFiles : public ::testing::Test {
 protected:
  // Each line is 39 bytes, so the source is about 156 kB, and the files the conversion writes are
  // large enough to hit the size limits used in AFullDiskLeavesNoHalfWrittenFiles.
  BadFiles() {
    std::string points;
    for (int i = 0; i < 4000; ++i) points += "472530.12345,-932215.54321,Point,,,,,\r\n";
    WriteBytes(folder_ / "in.csv", points);
  }
  // Every run uses the same -Q conversion from row 1 to row 3 in U.S. survey feet. Extra options
  // are appended, and fileSizeLimit is passed straight to RunOstrel.
  ProgramRun Convert(const std::string& target, std::vector<std::string> more = {},
                     long fileSizeLimit = 0) {
    std::vector<std::string> arguments{"in.csv", target, "-Q",   "-SF2", "-TF2",
                                       "-SP1",   "-TP3", "-SUE", "-TUE"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunOstrel(arguments, folder_.Path(), fileSizeLimit);
  }
  TempFolder folder_;
};

TEST_F(BadFiles, ASourceThatCannotBeReadEndsTheJob) {
  // Root reads any file; a memory file it may open still refuses to be read.
  std::string source = "/proc/self/mem";
  if (geteuid() != 0) {
    fs::permissions(folder_ / "in.csv", fs::perms::none);
    source = "in.csv";
  }
  const ProgramRun run = RunOstrel(
      {source, "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"}, folder_.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  // Only the prefix is checked, because the reason given for the unreadable source differs between
  // the root and non-root paths.
  EXPECT_NE(run.Err.find("Batch Mode Error: Ostrel could not "), std::string::npos) << run.Err;
  EXPECT_FALSE(fs::exists(folder_ / "out.csv"));
}

TEST_F(BadFiles, ATargetThatIsAFolderEndsTheJob) {
  fs::create_directory(folder_ / "out.csv");
  const ProgramRun run = Convert("out.csv");
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Err.find("Batch Mode Error: Ostrel could not create out.csv"), std::string::npos)
      << run.Err;
}

TEST_F(BadFiles, ATargetWithoutPermissionEndsTheJob) {
  // Root may write anywhere in a folder; the system's own tree still refuses it.
  fs::path target = "/sys/ostrel-e2e-out.csv";
  if (geteuid() != 0) {
    fs::create_directory(folder_ / "locked");
    // With read and execute but no write bit, the owner can list the folder but cannot create
    // out.csv in it.
    fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    target = folder_ / "locked" / "out.csv";
  }
  const ProgramRun run = Convert(target.string());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Err.find("Ostrel could not create " + target.string()), std::string::npos)
      << run.Err;
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(BadFiles, AReportFileThatCannotBeCreatedLeavesNoTarget) {
  // A folder named report takes the report's path, so creating the report fails. The target must
  // not be left behind either.
  fs::create_directory(folder_ / "report");
  const ProgramRun run = Convert("out.csv", {"-Rreport"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Err.find("Ostrel could not create report"), std::string::npos) << run.Err;
  EXPECT_FALSE(fs::exists(folder_ / "out.csv"));
}

TEST_F(BadFiles, AFullDiskLeavesNoHalfWrittenFiles) {
  // With a 50000-byte limit, writing the target fails partway, and the partly written out.csv must
  // be removed.
  const ProgramRun target = Convert("out.csv", {}, 50000);
  EXPECT_EQ(target.ExitStatus, 1);
  EXPECT_NE(target.Err.find("Ostrel could not write out.csv"), std::string::npos) << target.Err;
  EXPECT_FALSE(fs::exists(folder_ / "out.csv"));

  // The larger limit lets the run get as far as writing the report before failing. Both the report
  // and the target must then be absent.
  const ProgramRun report = Convert("out.csv", {"-Rreport.rpt"}, 200000);
  EXPECT_EQ(report.ExitStatus, 1);
  EXPECT_NE(report.Err.find("Ostrel could not write report.rpt"), std::string::npos) << report.Err;
  EXPECT_FALSE(fs::exists(folder_ / "out.csv"));
  EXPECT_FALSE(fs::exists(folder_ / "report.rpt"));
}

}  // namespace
}  // namespace ostrel::e2e
