/*
 * Runs the whole-file jobs (Geodetics Special, the Geodetics dump of Blue Book stations, CPI and
 * ACP) through the built program in -B and -Q modes and compares what they leave with fixtures.
 * Each run gets a fresh temporary folder holding a copied fixture or text written by the test. The
 * test then checks exit status, standard error and the output files byte for byte. Dump outputs
 * carry the date the program started, so Today and Replaced put that date into the fixture text
 * before comparing. Further tests check that a job converting nothing leaves existing outputs as
 * they were, and that a refusal in quiet batch ends with status 1.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

// Fixtures for these jobs live in the batch subfolder of the fixture root.
const fs::path Fixtures = fs::path(OSTREL_FIXTURES) / "batch";

// The expected files' coordinates were checked with
// tests/e2e/check_whole_file_figures.py.
TEST(WholeFileJobs, GeodeticsSpecialInBatchMode) {
  TempFolder folder;
  fs::copy_file(Fixtures / "geodetics_special.csv", folder / "stations.csv");
  const ProgramRun run =
      RunOstrel({"stations.csv", "out.csv", "-B", "-SF8", "-TF9", "-SP1", "-TP1", "-SUM", "-TUE"},
                folder.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadBytes(folder / "out.csv"), ReadBytes(Fixtures / "geodetics_special_feet.csv"));
}

// Today as "mm/dd/yyyy": a quiet run's entry date is the day the program started.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  // "mm/dd/yyyy" is 10 characters plus the terminator, so 16 bytes are enough.
  std::strftime(text, sizeof text, "%m/%d/%Y", std::localtime(&now));
  return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search resumes just after the inserted text, so a `to` that contains `from` is not
  // replaced again; Replaced("a{X}b{X}", "{X}", "y") gives "ayby".
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// Quiet batch: no dialog, the project year from the file, the stored (start-up)
// batch information, and the closing box on standard error.
TEST(WholeFileJobs, GeodeticsDumpInQuietBatchMode) {
  TempFolder folder;
  // The source's base name, stations, becomes the base name of every file the dump writes.
  fs::copy_file(Fixtures / "blue_book_stations.txt", folder / "stations.txt");
  // The target is stations.out, yet the files checked below are stations.vue, .man, .ele and .96,
  // so the dump names its outputs by base name and its own extensions.
  const ProgramRun run = RunOstrel({"stations.txt", "stations.out", "-Q", "-SF9", "-TF10", "-SP1",
                                    "-TP1", "-SUM", "-TUE", "-Y9"},
                                   folder.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  // Two of the six records are refused, and the closing box still comes with status 0.
  EXPECT_EQ(run.Err,
            "Finished: Skipped 2 incorrect records of 6 records total.\n"
            "See the MAN section of the VUE file for details.\n");
  const std::string today = Today();
  const auto expected = [&](const std::string& extension) {
    // The fixtures hold one fixed date, which is replaced by today's date before the comparison.
    return Replaced(ReadBytes(Fixtures / ("blue_book_stations" + extension)), "12/16/2026", today);
  };
  // The .vue fixture also has a {BASE} placeholder, which stands for the base name the output was
  // written under.
  EXPECT_EQ(ReadBytes(folder / "stations.vue"), Replaced(expected(".vue"), "{BASE}", "stations"));
  EXPECT_EQ(ReadBytes(folder / "stations.man"), expected(".man"));
  EXPECT_EQ(ReadBytes(folder / "stations.ele"), expected(".ele"));
  EXPECT_EQ(ReadBytes(folder / "stations.96"), expected(".96"));
  // After a finished run, no file with the extension .~~v or .~~w is left beside the outputs.
  EXPECT_FALSE(fs::exists(folder / "stations.~~v"));
  EXPECT_FALSE(fs::exists(folder / "stations.~~w"));
}

struct WholeFileJob {
  const char* what;
  const char* source;    // fixture file
  const char* expected;  // fixture file, byte for byte
  // Options after the two file names and the mode.
  std::vector<std::string> options;
};

// Each expected file was checked figure by figure with tests/e2e/check_cpi_acp_figures.py.
const WholeFileJob Jobs[] = {
    {"CPI corner records",
     "cpi_input.csv",
     "cpi_expected.csv",
     {"-SF10", "-TF11", "-SP270", "-TP270", "-SUE", "-TUE"}},
    {"ACP control points",
     "acp_input.csv",
     "acp_expected.csv",
     {"-SF11", "-TF12", "-SP270", "-TP270", "-SUM", "-TUM"}},
};

TEST(WholeFileJobs, CpiAndAcpWriteTheirFilesByteForByte) {
  // Both jobs need the datum grid at OSTREL_DATUM_GRID, so without it the test is skipped rather
  // than failed.
  if (!fs::exists(OSTREL_DATUM_GRID)) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  for (const WholeFileJob& job : Jobs) {
    // Each job runs in both modes and must give the same message and the same bytes in each.
    for (const char* mode : {"-B", "-Q"}) {
      SCOPED_TRACE(std::string(job.what) + " " + mode);
      TempFolder folder;
      fs::copy_file(Fixtures / job.source, folder / "in.csv");
      std::vector<std::string> arguments{"in.csv", "out.csv", mode};
      arguments.insert(arguments.end(), job.options.begin(), job.options.end());
      const ProgramRun run = RunOstrel(arguments, folder.Path());
      EXPECT_EQ(run.ExitStatus, 0);
      EXPECT_EQ(run.Err, "Finished: Output File Written\n");
      EXPECT_EQ(ReadBytes(folder / "out.csv"), ReadBytes(Fixtures / job.expected));
    }
  }
}

// A whole-file job that converted no record, from an empty source or from
// lines that are all refused, leaves every existing output file byte for byte.
struct NothingConverted {
  const char* what;
  std::string source;
  std::vector<std::string> options;
  // These files are filled with old text before the run and must still hold it afterwards.
  std::vector<std::string> outputs;  // existing files the job would write
  // Empty means TargetLeft.
  std::string err{};                 // empty: the one-file message below
  // Converting nothing is not a failure: status 0 unless a case says otherwise.
  int exitStatus = 0;
};

// The message has a CRLF inside and ends with a plain LF.
const std::string TargetLeft =
    "Finished: No points were converted.\r\nout.csv was left as it was.\n";
const std::string DumpFilesLeft =
    "Finished: No points were converted.\r\n"
    "out.vue, out.man, out.ele and out.96 were left as they were.\n";

// Two stations, each with an *80* and an *86* record, both of which the job refuses, so nothing is
// converted.
const std::string BadBlueBook =
    "000001*A1*PROJECT                                                       2001\r\n"
    "000050*80*0001LOST                          45000000000N093000000000W 25610BVL23\r\n"
    "000050*86*      0256100G   88      -029123    227456    Atlantis                \r\n"
    "000060*80*0001NOBODY                        45000000000N093000000000W 25610BVL23\r\n"
    "000060*86*      0256100G   88      -029123    227456                            \r\n";

// Every case is either an empty source or a source whose every line or record is refused, for each
// of the four jobs.
const NothingConverted NothingConvertedJobs[] = {
    {"Geodetics Special, empty",
     "",
     {"-B", "-SF8", "-TF9", "-SP1", "-TP1", "-SUM", "-TUE"},
     {"out.csv"}},
    {"Geodetics Special, bad lines only",
     "STATION LIST\r\n45000000000,93000000000,SHORT,Ambrose\r\n"
     "4500000000x,93000000000,BAD LAT,Ambrose,,,1\r\n",
     {"-B", "-SF8", "-TF9", "-SP1", "-TP1", "-SUM", "-TUE"},
     {"out.csv"}},
    {"Geodetics dump, empty",
     "",
     {"-Q", "-SF9", "-TF10", "-SP1", "-TP1", "-SUM", "-TUE", "-Y9"},
     {"out.vue", "out.man", "out.ele", "out.96"},
     // A Blue Book file without stations is refused before any file is made.
     "Invalid NGS file: This NGS file does not contain any valid records.  Please correct this.\n",
     1},
    {"Geodetics dump, bad records only",
     BadBlueBook,
     {"-Q", "-SF9", "-TF10", "-SP1", "-TP1", "-SUM", "-TUE", "-Y9"},
     {"out.vue", "out.man", "out.ele", "out.96"},
     DumpFilesLeft},
    {"CPI, empty", "", {"-B", "-SF10", "-TF11", "-SP270", "-TP270", "-SUE", "-TUE"}, {"out.csv"}},
    {"CPI, bad records only",
     "CORNER_TYPE,TYPE_NUM\r\nshort,line\r\n"
     "SEC,1,5TH,,,,,,,,,,,,,,,,,,Ambrose,,,,405400,931500,LAT/LONG NAD83,FEET,1,,,,"
     "NAD83(1996),,,,,,,,,,,,,,,,,,,,,,QUAD\r\n",
     {"-B", "-SF10", "-TF11", "-SP270", "-TP270", "-SUE", "-TUE"},
     {"out.csv"}},
    {"ACP, empty", "", {"-B", "-SF11", "-TF12", "-SP270", "-TP270", "-SUM", "-TUM"}, {"out.csv"}},
    {"ACP, bad lines only",
     "X,Y,COUNTY,CODE,NOTE\r\n500000,120000,Atlantis,CC,nowhere\r\n"
     "500000,120000,Castine,XYZ,unknown code\r\n",
     {"-B", "-SF11", "-TF12", "-SP270", "-TP270", "-SUM", "-TUM"},
     {"out.csv"}},
};

TEST(WholeFileJobs, NothingConvertedLeavesEveryExistingOutputAsItWas) {
  for (const NothingConverted& job : NothingConvertedJobs) {
    SCOPED_TRACE(job.what);
    TempFolder folder;
    WriteBytes(folder / "in.txt", job.source);
    // Each existing output starts as "old <name>" plus CRLF, so any write to it shows up in the
    // comparison below.
    for (const std::string& name : job.outputs) WriteBytes(folder / name, "old " + name + "\r\n");
    // Every case names out.csv as target; the dump cases still check out.vue, .man, .ele and .96,
    // which share its base name.
    std::vector<std::string> arguments{"in.txt", "out.csv"};
    arguments.insert(arguments.end(), job.options.begin(), job.options.end());
    const ProgramRun run = RunOstrel(arguments, folder.Path());
    for (const std::string& name : job.outputs) {
      EXPECT_EQ(ReadBytes(folder / name), "old " + name + "\r\n") << name;
    }
    // Standard error is compared before the status, so a failing case first shows which message it
    // gave.
    EXPECT_EQ(run.Err, job.err.empty() ? TargetLeft : job.err);
    EXPECT_EQ(run.ExitStatus, job.exitStatus);
  }
}

// A refused job in quiet batch ends with status 1 after its one message, the
// whole-file jobs as the point-by-point conversion does, so a script never takes
// a refusal for success.
TEST(WholeFileJobs, ARefusalInQuietBatchEndsWithStatusOne) {
  // The folder nowhere is never made, so each job fails to create its first output there; the
  // message ends with that file's extension.
  const std::string notCreated = "could not create nowhere/out.";
  const struct {
    const char* what;
    const char* source;  // fixture file
    std::vector<std::string> options;
    std::string err;
  } jobs[] = {
      {"point by point",
       "cpi_input.csv",
       {"-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
       "Batch Mode Error: Ostrel " + notCreated +
           "csv (No such file or directory).\r\nThe conversion was stopped.\n"},
      {"Geodetics Special",
       "geodetics_special.csv",
       {"-SF8", "-TF9", "-SP1", "-TP1", "-SUM", "-TUE"},
       "Target file error: Ostrel " + notCreated + "csv (No such file or directory).\n"},
      {"Geodetics dump",
       "blue_book_stations.txt",
       {"-SF9", "-TF10", "-SP1", "-TP1", "-SUM", "-TUE", "-Y9"},
       "Target file error: Ostrel " + notCreated + "vue (No such file or directory).\n"},
      {"CPI",
       "cpi_input.csv",
       {"-SF10", "-TF11", "-SP270", "-TP270", "-SUE", "-TUE"},
       "Target file error: Ostrel " + notCreated + "csv (No such file or directory).\n"},
      {"ACP",
       "acp_input.csv",
       {"-SF11", "-TF12", "-SP270", "-TP270", "-SUM", "-TUM"},
       "Target file error: Ostrel " + notCreated + "csv (No such file or directory).\n"},
  };
  for (const auto& job : jobs) {
    SCOPED_TRACE(job.what);
    TempFolder folder;
    fs::copy_file(Fixtures / job.source, folder / "in.txt");
    // Every job runs in -Q, and its only output path is inside the missing folder.
    std::vector<std::string> arguments{"in.txt", "nowhere/out.csv", "-Q"};
    arguments.insert(arguments.end(), job.options.begin(), job.options.end());
    const ProgramRun run = RunOstrel(arguments, folder.Path());
    // Point-by-point and whole-file jobs alike end with 1, though their messages differ.
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, job.err);
  }
}

}  // namespace
}  // namespace ostrel::e2e
