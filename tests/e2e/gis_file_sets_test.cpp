// The files of a GIS job as sets through the real command line: names that
// clash with members on either side, old indexes removed with a replaced
// Shapefile, long names, links among the members, and piped sources.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "job_files.h"
#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

// A batch job from `source` to `target`, in feet unless `options` say
// otherwise (the first of a repeated option is overridden by the last).
std::vector<std::string> Args(const std::string& source, const std::string& target,
                              std::vector<std::string> options) {
  std::vector<std::string> arguments = {source, target, "-Q", "-SUE", "-TUE"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

// From NAD83 latitude and longitude in the delimited layout to target format
// `tf` in row `tp` (Ambrose County by default).
std::vector<std::string> Job(const std::string& source, const std::string& target, int tf,
                             std::vector<std::string> more = {}, int tp = 7) {
  std::vector<std::string> options = {"-SF2", "-SP1", "-TF" + std::to_string(tf),
                                      "-TP" + std::to_string(tp)};
  options.insert(options.end(), more.begin(), more.end());
  return Args(source, target, options);
}

constexpr int GeoPackage = 18, Shapefile = 19, GeoJson = 20, Kml = 21, Gpx = 22, Dxf = 23;

// Every regular file of the folder and below with its bytes, and every link
// with where it leads.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    if (entry.is_symlink()) {
      files[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      files[name] = ReadBytes(entry.path());
    }
  }
  return files;
}

// A folder with in.csv (two points) and the Shapefile pts.shp made from it.
struct SetFolder {
  SetFolder() {
    WriteBytes(folder / "in.csv", DelimitedPoints(2));
    const ProgramRun run = RunOstrel(Job("in.csv", "pts.shp", Shapefile), folder.Path());
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  }
  fs::path operator/(const std::string& name) const { return folder / name; }
  TempFolder folder;
};

// Every file a job reads or writes counts, members of sets included, on both
// sides; a member the target would write beside another file's set is refused
// too. Nothing is written.
TEST(GisFileSets, NamesClashingWithMembersAreRefused) {
  const std::string stopped =
      "\r\nThe conversion was stopped; the files it would have replaced were left as they were.";
  const struct {
    std::vector<std::string> arguments;
    std::string text;
  } cases[] = {
      // The DXF file's .prj would relabel the source.
      {Args("pts.shp", "pts.dxf", {"-SF16", "-SP7", "-TF23", "-TP5", "-TUM"}),
       "Source file pts.prj has same name as target file pts.prj."},
      {Job("in.csv", "t.shp", Shapefile, {"-Rt.dbf"}),
       "Report file has same name as target file t.dbf."},
      {Job("in.csv", "t.shp", Shapefile, {"-Rt.qix"}),
       "Report file has same name as target file t.qix."},
      {Job("in.csv", "t.shp", Shapefile, {"-Rreport.rpt", "-Pt.shx"}),
       "The printed report would replace \"t.shx\", a file of the job." + stopped},
      {Args("pts.shp", "out.csv", {"-SF16", "-SP7", "-TF2", "-TP1", "-Rpts.cpg"}),
       "Report file has same name as source file pts.cpg."},
      {Job("t.dbf", "t.shp", Shapefile), "Source file has same name as target file t.dbf."},
      // A .prj beside an existing Shapefile or DXF file is that file's.
      {Job("in.csv", "pts.dxf", Dxf),
       "Target file pts.prj belongs to pts.shp, which is not a file of this job."},
      {Job("in.csv", "drawing.shp", Shapefile),
       "Target file drawing.prj belongs to drawing.dxf, which is not a file of this job."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SetFolder set;
    WriteBytes(set / "t.dbf", DelimitedPoints(2));
    WriteBytes(set / "drawing.dxf", "drawing");
    const auto before = Snapshot(set.folder.Path());
    const ProgramRun run = RunOstrel(c.arguments, set.folder.Path());
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, "Batch Mode Error: " + c.text + "\n");
    EXPECT_EQ(Snapshot(set.folder.Path()), before);
  }
}

// The old set's spatial indexes and metadata describe the old .shp: they go
// with it. Files of other names stay.
TEST(GisFileSets, AReplacedShapefileTakesItsOldIndexesAndMetadataWithIt) {
  const SetFolder set;
  for (const char* stale : {"pts.qix", "pts.sbn", "pts.sbx", "pts.shp.xml", "pts.txt"}) {
    WriteBytes(set / stale, "old");
  }
  const ProgramRun run = RunOstrel(Job("in.csv", "pts.shp", Shapefile), set.folder.Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(Names(set.folder.Path()),
            (std::vector<std::string>{"in.csv", "pts.cpg", "pts.dbf", "pts.prj", "pts.shp",
                                      "pts.shx", "pts.txt"}));
}

// A target whose name nearly or wholly fills the system's 255 bytes is
// written, and written again over itself, like any other.
TEST(GisFileSets, ATargetOfALongNameIsReplaced) {
  for (const auto& [tf, extension] : {std::pair{GeoPackage, ".gpkg"}, std::pair{Shapefile, ".shp"},
                                      std::pair{GeoJson, ".geojson"}, std::pair{Dxf, ".dxf"}}) {
    for (const std::size_t length : {251u, 255u}) {
      SCOPED_TRACE(std::string(extension) + " " + std::to_string(length));
      TempFolder folder;
      WriteBytes(folder / "in.csv", DelimitedPoints(2));
      const std::string target = std::string(length - std::strlen(extension), 'n') + extension;
      const int tp = tf == GeoJson ? 1 : 7;
      ASSERT_EQ(RunOstrel(Job("in.csv", target, tf, {}, tp), folder.Path()).ExitStatus, 0);
      const auto first = Snapshot(folder.Path());
      WriteBytes(folder / "in.csv", DelimitedPoints(3));
      const ProgramRun run = RunOstrel(Job("in.csv", target, tf, {}, tp), folder.Path());
      EXPECT_EQ(run.ExitStatus, 0) << run.Err;
      EXPECT_NE(ReadBytes(folder / target), first.at(target));
      for (const std::string& name : Names(folder.Path())) EXPECT_NE(name.front(), '.') << name;
    }
  }
}

// Members follow the rules of single files: a member of several names is
// written in place, a member that is a link is written through it, and a set
// named through a link is written beside the file the link names, members
// included, or refused when a member beside the link would be left stale.
TEST(GisFileSets, LinksAmongTheMembersFollowTheRulesOfSingleFiles) {
  enum class Outcome { Written, Refused };
  const struct {
    const char* name;
    void (*prepare)(const fs::path& at);  // `at` holds real/pts.* from in.csv
    const char* target;
    Outcome outcome;
    const char* errPart;
  } cases[] = {
      {"a member of two names",
       [](const fs::path& at) { fs::create_hard_link(at / "real" / "pts.dbf", at / "other.dbf"); },
       "real/pts.shp", Outcome::Written, ""},
      {"a member that is a link",
       [](const fs::path& at) {
         fs::create_directory(at / "keep");
         WriteBytes(at / "keep" / "crs.prj", "old");
         fs::remove(at / "real" / "pts.prj");
         fs::create_symlink("../keep/crs.prj", at / "real" / "pts.prj");
       },
       "real/pts.shp", Outcome::Written, ""},
      {"a set linked member by member",
       [](const fs::path& at) {
         fs::create_directory(at / "use");
         for (const char* extension : {".shp", ".shx", ".dbf", ".prj", ".cpg"}) {
           fs::create_symlink(std::string("../real/pts") + extension,
                              at / "use" / (std::string("site") + extension));
         }
       },
       "use/site.shp", Outcome::Written, ""},
      {"a linked .shp beside stale members",
       [](const fs::path& at) {
         fs::create_directory(at / "use");
         fs::create_symlink("../real/pts.shp", at / "use" / "site.shp");
         for (const char* extension : {".shx", ".dbf"}) {
           fs::copy_file(at / "real" / (std::string("pts") + extension),
                         at / "use" / (std::string("site") + extension));
         }
       },
       "use/site.shp", Outcome::Refused, "beside the link would be left describing the old file"},
      {"a member that is a link to a read-only file",
       [](const fs::path& at) {
         fs::rename(at / "real" / "pts.dbf", at / "locked.dbf");
         fs::permissions(at / "locked.dbf", fs::perms::owner_read);
         fs::create_symlink("../locked.dbf", at / "real" / "pts.dbf");
       },
       "real/pts.shp", Outcome::Refused, "locked.dbf: the file is read-only."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.outcome == Outcome::Refused &&
        std::string(c.errPart).find("read-only") != std::string::npos && ::geteuid() == 0) {
      continue;  // root may write a read-only file
    }
    TempFolder folder;
    const fs::path& at = folder.Path();
    fs::create_directory(at / "real");
    WriteBytes(at / "in.csv", DelimitedPoints(2));
    ASSERT_EQ(RunOstrel(Job("in.csv", "real/pts.shp", Shapefile), at).ExitStatus, 0);
    fs::create_directories(at / "first");
    fs::copy(at / "real", at / "first" / "real");
    c.prepare(at);
    const auto before = Snapshot(at);
    WriteBytes(at / "in.csv", DelimitedPoints(3));
    const ProgramRun run = RunOstrel(Job("in.csv", c.target, Shapefile, {}), at);
    auto after = Snapshot(at);
    if (c.outcome == Outcome::Refused) {
      EXPECT_EQ(run.ExitStatus, 1);
      EXPECT_NE(run.Err.find(c.errPart), std::string::npos) << run.Err;
      after["in.csv"] = before.at("in.csv");
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    // Every name is what it was (a link stays a link), and every member shows the new set.
    for (const auto& [name, bytes] : before) {
      ASSERT_TRUE(after.count(name)) << name;
      if (bytes.starts_with("-> ")) {
        EXPECT_EQ(after[name], bytes) << name;
      }
    }
    EXPECT_EQ(after.size(), before.size());
    for (const char* extension : {".shp", ".shx", ".dbf"}) {
      const std::string member = std::string("real/pts") + extension;
      EXPECT_NE(ReadBytes(at / member), ReadBytes(at / "first" / member)) << member;
    }
    EXPECT_TRUE(ReadBytes(at / "real" / "pts.prj").starts_with("PROJCS["));
    if (after.count("other.dbf")) {
      EXPECT_EQ(after["other.dbf"], after["real/pts.dbf"]);
    }
  }
}

// A GIS source read from a named pipe is read as the same file would be.
TEST(GisFileSets, APipedSourceIsReadAsTheFile) {
  const TempFolder folder;
  const fs::path& at = folder.Path();
  WriteBytes(at / "in.csv", DelimitedPoints(3));
  const struct {
    int tf;
    int sf;
    const char* name;
  } formats[] = {{GeoJson, 17, "pts.geojson"},
                 {Kml, 18, "pts.kml"},
                 {Gpx, 19, "pts.gpx"},
                 {Dxf, 20, "pts.dxf"}};
  // The copy of a piped source is made in the temporary folder: the test's own.
  const char* temporary = std::getenv("TMPDIR");
  const std::string kept = temporary ? temporary : "";
  ::setenv("TMPDIR", at.c_str(), 1);
  const auto previousPipe = ::signal(SIGPIPE, SIG_IGN);
  for (const auto& f : formats) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(RunOstrel(Job("in.csv", f.name, f.tf, {}, 1), at).ExitStatus, 0);
    const std::vector<std::string> read = {"-SF" + std::to_string(f.sf), "-SP1", "-TF2", "-TP7"};
    ASSERT_EQ(RunOstrel(Args(f.name, "file.csv", read), at).ExitStatus, 0);
    const fs::path pipe = at / (std::string("piped") + fs::path(f.name).extension().string());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string bytes = ReadBytes(at / f.name);
    std::thread writer([&] {
      const int out = ::open(pipe.c_str(), O_WRONLY);
      if (out < 0) return;
      for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(out, bytes.data() + done, bytes.size() - done);
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
      }
      ::close(out);
    });
    const ProgramRun run =
        RunOstrelWithDisplay(Args(pipe.filename().string(), "piped.csv", read), at, 60);
    // A writer still waiting for a reader is let go.
    const int release = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (release >= 0) ::close(release);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(ReadBytes(at / "piped.csv"), ReadBytes(at / "file.csv"));
    fs::remove(pipe);
    fs::remove(at / "piped.csv");
  }
  ::signal(SIGPIPE, previousPipe);
  if (temporary) {
    ::setenv("TMPDIR", kept.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  for (const std::string& name : Names(at)) EXPECT_NE(name.rfind("ostrel-", 0), 0u) << name;
}

}  // namespace
}  // namespace ostrel::e2e
