// What a job that fails leaves behind, and the file names and positions a
// job refuses, through the real command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "job_files.h"
#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path Fixtures(OSTREL_FIXTURES);

// A folder that the running user cannot create files in.
fs::path LockedFolder(const TempFolder& folder) {
  // Root may write in any folder; the system's own tree still refuses it.
  if (geteuid() == 0) return "/sys";
  fs::create_directory(folder / "locked");
  fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  return folder / "locked";
}

struct FailingJob {
  const char* what;
  std::string sourceFixture;  // copied to the source name, or
  std::string sourceBytes;    // written there when there is no fixture
  std::string source;
  std::vector<std::string> arguments;  // after the source name
  std::vector<std::string> oldFiles;   // files the job would replace
  std::string err;                     // part of standard error
  long fileSizeLimit = 0;
};

// Each failing job, with old files of every name it would write: after it,
// each old file holds exactly what it held, and no other file is left.
TEST(FailedJobs, LeaveEveryOldFileAsItWasAndNoTemporaryFile) {
  const std::vector<std::string> eighty = {"out.txt", "-Q",   "-SF3", "-TF3",
                                           "-SP3",    "-TP3", "-SUE", "-TUE"};
  const std::vector<std::string> delimited = {"out.csv", "-Q",   "-SF2", "-TF2",        "-SP1",
                                              "-TP3",    "-SUE", "-TUE", "-Rreport.rpt"};
  const std::vector<FailingJob> jobs = {
      {"an 80-column file without records refused by the pre-scan",
       "eighty_column/no_records.txt",
       "",
       "in.txt",
       eighty,
       {"out.txt"},
       "does not contain any valid records"},
      {"an empty SDMS file refused by the pre-scan",
       "",
       "",
       "in.txt",
       {"out.txt", "-Q", "-SF5", "-TF5", "-SP1", "-TP3", "-SUE", "-TUE"},
       {"out.txt"},
       "does not contain valid coordinates"},
      {"an 80-column record the reader refuses",
       "eighty_column/bad_northing.txt",
       "",
       "in.txt",
       eighty,
       {"out.txt"},
       "does not hold a number in the northing columns"},
      {"a target too large for the disk",
       "",
       DelimitedPoints(4000),
       "in.csv",
       {"out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"},
       {"out.csv"},
       "Ostrel could not write out.csv",
       50000},
      {"a report file too large for the disk",
       "",
       DelimitedPoints(4000),
       "in.csv",
       delimited,
       {"out.csv", "report.rpt"},
       "Ostrel could not write report.rpt",
       200000},
      {"the database dump's reader refusing a record",
       "blue_book/bad_geoid.txt",
       "",
       "in.txt",
       {"stations.out", "-Q", "-SF9", "-TF10", "-SP1", "-TP1", "-SUM", "-TUE", "-Y9"},
       {"stations.vue", "stations.man", "stations.ele", "stations.96"},
       "Invalid *86* Record"},
  };
  for (const FailingJob& job : jobs) {
    SCOPED_TRACE(job.what);
    TempFolder folder;
    if (!job.sourceFixture.empty()) {
      fs::copy_file(Fixtures / job.sourceFixture, folder / job.source);
    } else {
      WriteBytes(folder / job.source, job.sourceBytes);
    }
    for (const std::string& name : job.oldFiles) WriteBytes(folder / name, "old " + name + "\r\n");
    const std::vector<std::string> before = Names(folder.Path());

    std::vector<std::string> arguments{job.source};
    arguments.insert(arguments.end(), job.arguments.begin(), job.arguments.end());
    const ProgramRun run = RunOstrel(arguments, folder.Path(), job.fileSizeLimit);

    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(job.err), std::string::npos) << run.Err;
    for (const std::string& name : job.oldFiles) {
      EXPECT_EQ(ReadBytes(folder / name), "old " + name + "\r\n") << name;
    }
    EXPECT_EQ(Names(folder.Path()), before);
  }
}

TEST(FailedJobs, AReportFileThatCannotBeCreatedLeavesTheOldTarget) {
  TempFolder folder;
  WriteBytes(folder / "in.csv", DelimitedPoints(3));
  WriteBytes(folder / "out.csv", "old\r\n");
  const fs::path report = LockedFolder(folder) / "report.rpt";
  const ProgramRun run = RunOstrel({"in.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3",
                                    "-SUE", "-TUE", "-R" + report.string()},
                                   folder.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Err.find("Ostrel could not create " + report.string()), std::string::npos)
      << run.Err;
  EXPECT_EQ(ReadBytes(folder / "out.csv"), "old\r\n");
  EXPECT_FALSE(fs::exists(report));
}

// A job that goes through replaces the old files; a replaced file keeps its
// permissions and a target named by a symbolic link is written through it.
TEST(FailedJobs, AFinishedJobReplacesThroughALinkAndKeepsPermissions) {
  TempFolder folder;
  WriteBytes(folder / "in.csv", DelimitedPoints(3));
  WriteBytes(folder / "real.csv", "old\r\n");
  fs::permissions(folder / "real.csv",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.csv", folder / "out.csv");
  const ProgramRun run = RunOstrel(
      {"in.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"}, folder.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "out.csv")));
  const std::string written = ReadBytes(folder / "real.csv");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3) << written;
  EXPECT_EQ(fs::status(folder / "real.csv").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"in.csv", "out.csv", "real.csv"}));
}

// A report file, a target or a PDF file that would write over another file
// of the job or over one of the program's own files is refused before
// anything is written, as a target named like the source is; a file not made
// yet is the same file by any spelling of its place.
TEST(FailedJobs, AnOutputNamedLikeAnotherFileIsRefused) {
  // A copy of the program in a folder of its own, with its own datum grid
  // and layouts beside it.
  TempFolder program;
  CopyProgram(program.Path());
  WriteBytes(program / "VlDatum.dat", "grid\r\n");
  const std::string layouts = (program / "Ostrel.cdf").string();
  const std::string grid = (program / "VlDatum.dat").string();
  RunOstrel({"-h"}, program.Path(), 0, program / "ostrel");  // writes the layouts

  // "{dir}" stands for the job's folder, "{name}" for that folder's name.
  const std::string stopped =
      "\r\nThe conversion was stopped; the files it would have replaced were left as they were.";
  struct Conflict {
    std::string target;
    std::string report;
    std::string pdf;
    std::string text;
  };
  const Conflict conflicts[] = {
      {"out.csv", "in.csv", "", "Report file has same name as source file."},
      {"out.csv", "./out.csv", "", "Report file has same name as target file."},
      {grid, "report.rpt", "", "Target file has same name as program file VlDatum.dat."},
      {"out.csv", layouts, "", "Report file has same name as program file Ostrel.cdf."},
      {"in.csv", "report.rpt", "", "Source file has same name as target file."},
      {"new.csv", "./new.csv", "", "Report file has same name as target file."},
      {"new.csv", "{dir}/new.csv", "", "Report file has same name as target file."},
      {"new.csv", "../{name}/new.csv", "", "Report file has same name as target file."},
      {"{dir}//new.csv", "new.csv", "", "Report file has same name as target file."},
      {"new.csv", "report.rpt", "./new.csv",
       "The printed report would replace \"./new.csv\", a file of the job." + stopped},
      {"out.csv", "report.rpt", "{dir}/./report.rpt",
       "The printed report would replace \"{dir}/./report.rpt\", a file of the job." + stopped},
      {"out.csv", "report.rpt", grid,
       "PDF file has same name as program file VlDatum.dat." + stopped},
      {"out.csv", "report.rpt", program.Path().string() + "//Ostrel.cdf",
       "PDF file has same name as program file Ostrel.cdf." + stopped},
  };
  for (const Conflict& c : conflicts) {
    SCOPED_TRACE(c.text);
    TempFolder folder;
    const auto spelled = [&folder](std::string text) {
      for (const auto& [mark, value] :
           {std::pair<std::string, std::string>{"{dir}", folder.Path().string()},
            {"{name}", folder.Path().filename().string()}}) {
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;) {
          text.replace(at, mark.size(), value);
        }
      }
      return text;
    };
    WriteBytes(folder / "in.csv", DelimitedPoints(2));
    WriteBytes(folder / "out.csv", "old\r\n");
    const std::string layoutsBefore = ReadBytes(layouts);
    ASSERT_NE(layoutsBefore, "");
    std::vector<std::string> arguments = {
        "in.csv", spelled(c.target),       "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE",
        "-TUE",   "-R" + spelled(c.report)};
    if (!c.pdf.empty()) arguments.push_back("-P" + spelled(c.pdf));
    const ProgramRun run = RunOstrel(arguments, folder.Path(), 0, program / "ostrel");
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, "Batch Mode Error: " + spelled(c.text) + "\n");
    EXPECT_EQ(ReadBytes(folder / "in.csv"), DelimitedPoints(2));
    EXPECT_EQ(ReadBytes(folder / "out.csv"), "old\r\n");
    EXPECT_EQ(ReadBytes(program / "VlDatum.dat"), "grid\r\n");
    EXPECT_EQ(ReadBytes(layouts), layoutsBefore);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"in.csv", "out.csv"}));
  }
}

// Latitudes beyond 90 degrees and longitudes beyond 180, as the packed
// notation reads them, are no place on the earth: each such point is skipped
// with its message, while 90, -90 and 180 themselves pass.
TEST(ImpossiblePositions, AreSkippedWithTheMessage) {
  struct Position {
    const char* name;
    const char* latitude;
    const char* longitude;
    bool converted;
  };
  const Position positions[] = {
      {"north95", "950000", "-932215", false}, {"south91", "-910000", "-932215", false},
      {"lat200", "2000000", "-932215", false}, {"huge", "1e20", "-932215", false},
      {"east181", "472530", "1810000", false}, {"west181", "472530", "-1810000", false},
      {"pole", "900000", "-932215", true},     {"southpole", "-900000", "-932215", true},
      {"dateline", "472530", "1800000", true}, {"packed", "476099", "-932215", true},
  };
  TempFolder folder;
  std::string source;
  std::string skipped;
  std::string converted;
  for (const Position& p : positions) {
    source += std::string(p.latitude) + "," + p.longitude + "," + p.name + ",,,,,\r\n";
    if (p.converted) {
      converted += std::string(p.name) + ";";
    } else {
      skipped += "Point Not Converted: Point " + std::string(p.name) +
                 " cannot be converted to the target projection:\r\n"
                 "its coordinates are not numbers or lie too far outside the projection's "
                 "area.\r\nThis point will be skipped.\n";
    }
  }
  WriteBytes(folder / "in.csv", source);
  const ProgramRun run = RunOstrel(
      {"in.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP1", "-SUE", "-TUE"}, folder.Path());
  EXPECT_EQ(run.Err, skipped);
  std::string written;
  for (std::string rest = ReadBytes(folder / "out.csv"); !rest.empty();) {
    const std::size_t end = rest.find("\r\n");
    const std::string line = rest.substr(0, end);
    rest.erase(0, end == std::string::npos ? rest.size() : end + 2);
    const std::size_t first = line.find(',');
    const std::size_t second = line.find(',', first + 1);
    written += line.substr(second + 1, line.find(',', second + 1) - second - 1) + ";";
  }
  EXPECT_EQ(written, converted);
}

// A batch job that read points and converted none of them failed: exit
// status 1 and "No points were converted.", the old files left as they were.
// A source without any point is no failure.
TEST(NothingConverted, FailsOnlyWhenTheSourceHeldPoints) {
  const std::string impossible = "950000,-932215,north95,,,,,\r\n";
  const std::string good = "472530,-932215,good,,,,,\r\n";
  const struct {
    const char* what;
    std::string source;
    int exitStatus;
    std::string errEnd;  // the end of standard error
    bool replaced;       // out.csv and report.rpt were replaced
  } cases[] = {
      {"every point refused", impossible + impossible, 1,
       "Batch Mode Error: No points were converted.\r\nout.csv and report.rpt were left as they "
       "were.\n",
       false},
      {"one point of two converted", impossible + good, 0, "This point will be skipped.\n", true},
      {"an empty source", "", 0, "", false},
      {"only a title line", "Latitude,Longitude,Name\r\n", 0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    WriteBytes(folder / "in.csv", c.source);
    WriteBytes(folder / "out.csv", "old target");
    WriteBytes(folder / "report.rpt", "old report");
    const ProgramRun run = RunOstrel(
        {"in.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP1", "-SUE", "-TUE", "-Rreport.rpt"},
        folder.Path());
    EXPECT_EQ(run.ExitStatus, c.exitStatus) << run.Err;
    EXPECT_TRUE(run.Err.size() >= c.errEnd.size() &&
                run.Err.compare(run.Err.size() - c.errEnd.size(), c.errEnd.size(), c.errEnd) == 0)
        << run.Err;
    EXPECT_EQ(ReadBytes(folder / "out.csv") == "old target", !c.replaced);
    EXPECT_EQ(ReadBytes(folder / "report.rpt") == "old report", !c.replaced);
  }
}

}  // namespace
}  // namespace ostrel::e2e
