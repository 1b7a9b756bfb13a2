// What a GIS target does with the names it is given, through the real
// command line: a folder, a pipe, a full disk, and a GeoPackage that holds
// other layers.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "gdal_tools.h"
#include "job_files.h"
#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

struct Format {
  int tf;
  const char* extension;
  int tp;                        // a target system the format takes
  std::vector<std::string> set;  // every file of the target
  bool throughPipe;              // written through a pipe, else refused
};

const std::vector<Format> Formats = {
    {18, "gpkg", 7, {"site.gpkg"}, false},
    {19, "shp", 7, {"site.shp", "site.shx", "site.dbf", "site.prj", "site.cpg"}, false},
    {20, "geojson", 1, {"site.geojson"}, true},
    {21, "kml", 1, {"site.kml"}, true},
    {22, "gpx", 1, {"site.gpx"}, true},
    {23, "dxf", 7, {"site.dxf", "site.prj"}, true},
};

std::vector<std::string> Job(const std::string& source, const std::string& target, int tf, int tp) {
  return {
      source, target, "-Q", "-SF2", "-TF" + std::to_string(tf), "-SP1", "-TP" + std::to_string(tp),
      "-SUE", "-TUE"};
}

// Every file of the folder with its bytes, folders and hidden work files included.
std::vector<std::pair<std::string, std::string>> Contents(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> contents;
  for (const std::string& name : Names(folder)) {
    contents.emplace_back(
        name, fs::is_regular_file(folder / name) ? ReadBytes(folder / name) : "(not a file)");
  }
  return contents;
}

TEST(GisTargets, AFolderOfATargetsNameIsRefusedBeforeAnythingIsWritten) {
  for (const Format& format : Formats) {
    for (const std::string& member : format.set) {
      SCOPED_TRACE(member);
      const TempFolder folder;
      WriteBytes(folder / "in.csv", DelimitedPoints(3));
      fs::create_directory(folder / member);
      WriteBytes(folder / member / "notes.txt", "x");
      const auto before = Contents(folder.Path());
      const std::string target = std::string("site.") + format.extension;
      const ProgramRun run = RunOstrel(Job("in.csv", target, format.tf, format.tp), folder.Path());
      EXPECT_EQ(run.ExitStatus, 1);
      EXPECT_NE(run.Err.find("Ostrel could not create " + member + " (Is a directory)."),
                std::string::npos)
          << run.Err;
      EXPECT_EQ(Contents(folder.Path()), before);
      EXPECT_EQ(ReadBytes(folder / member / "notes.txt"), "x");
    }
  }
}

TEST(GisTargets, APipeTakesTheFormatsWrittenInOnePassAndTheOthersRefuseIt) {
  for (const Format& format : Formats) {
    SCOPED_TRACE(format.extension);
    const TempFolder folder;
    WriteBytes(folder / "in.csv", DelimitedPoints(3));
    const std::string target = std::string("site.") + format.extension;
    ASSERT_EQ(mkfifo((folder / target).c_str(), 0600), 0);
    // The reader waits for the program to open the pipe.
    std::future<std::string> received;
    if (format.throughPipe) {
      received = std::async(std::launch::async, [pipe = folder / target] {
        std::ifstream in(pipe, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
      });
    }
    const ProgramRun run = RunOstrel(Job("in.csv", target, format.tf, format.tp), folder.Path());
    if (format.throughPipe) {
      EXPECT_EQ(run.ExitStatus, 0) << run.Err;
      const std::string bytes = received.get();
      EXPECT_NE(bytes.find("Point"), std::string::npos) << bytes;
      EXPECT_FALSE(fs::exists(folder / "site.prj"));
    } else {
      EXPECT_EQ(run.ExitStatus, 1);
      EXPECT_NE(run.Err.find("file " + target + " to a device or a pipe"), std::string::npos)
          << run.Err;
    }
    EXPECT_TRUE(fs::is_fifo(folder / target));
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"in.csv", target}));
  }
}

// A filesystem of `bytes` at `folder`, mounted in a mount namespace of the
// test's own, which ends with it; false where the system does not let the
// test make one.
bool MountSmallFilesystem(const fs::path& folder, std::size_t bytes) {
  if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return false;
  }
  const std::string size = "size=" + std::to_string(bytes);
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

TEST(GisTargets, AFullDiskFailsTheJobAndLeavesTheOldFiles) {
  const TempFolder outer;
  WriteBytes(outer / "small.csv", DelimitedPoints(3));
  WriteBytes(outer / "large.csv", DelimitedPoints(20000));
  // A full disk where the test may make one, and a file size limit always.
  // A GeoPackage of three points takes about 100 KB, twice while a copy of
  // it is written.
  const fs::path disk = outer / "disk";
  const fs::path limited = outer / "limited";
  fs::create_directory(disk);
  fs::create_directory(limited);
  const bool smallDisk = MountSmallFilesystem(disk, 1 << 20);
  for (const auto& [folder, fileSizeLimit] : {std::pair{limited, 400000L}, std::pair{disk, 0L}}) {
    if (fileSizeLimit == 0 && !smallDisk) continue;
    for (const Format& format : Formats) {
      SCOPED_TRACE(folder.filename().string() + " " + format.extension);
      const std::string target = std::string("site.") + format.extension;
      ASSERT_EQ(RunOstrel(Job("../small.csv", target, format.tf, format.tp), folder).ExitStatus, 0);
      const auto before = Contents(folder);
      const ProgramRun run =
          RunOstrel(Job("../large.csv", target, format.tf, format.tp), folder, fileSizeLimit);
      EXPECT_EQ(run.ExitStatus, 1);
      EXPECT_NE(run.Err.find(target), std::string::npos) << run.Err;
      EXPECT_EQ(Contents(folder), before);
      for (const std::string& member : format.set) fs::remove(folder / member);
    }
  }
  if (smallDisk) umount2(disk.c_str(), MNT_DETACH);
}

// The rows of a layer, as GDAL's CSV writer gives them.
std::string LayerRows(const fs::path& folder, const std::string& file, const std::string& layer) {
  return Shell(folder,
               "ogr2ogr -f CSV /vsistdout/ " + file + " " + layer + " -lco GEOMETRY=AS_WKT");
}

TEST(GisTargets, AGeoPackageKeepsItsOtherLayersAndTheJobsLayerIsReplaced) {
  if (!HasGdalTools()) GTEST_SKIP() << "gdal-bin (ogrinfo, ogr2ogr) is not installed";
  const TempFolder folder;
  const fs::path& at = folder.Path();
  WriteBytes(at / "three.csv", DelimitedPoints(3));
  WriteBytes(at / "one.csv", DelimitedPoints(1));
  // A project of a layer of parcels, with a table of the user's own.
  auto parcels = Job("three.csv", "project.gpkg", 18, 7);
  parcels.push_back("-Lparcels");
  ASSERT_EQ(RunOstrel(parcels, at).ExitStatus, 0);
  Shell(at, "ogrinfo project.gpkg -sql \"CREATE TABLE notes(text TEXT)\"");
  Shell(at, "ogrinfo project.gpkg -sql \"INSERT INTO notes VALUES('kept')\"");
  const std::string parcelRows = LayerRows(at, "project.gpkg", "parcels");
  ASSERT_NE(parcelRows.find("POINT"), std::string::npos) << parcelRows;

  // A new GeoPackage is in rollback-journal mode: SQLite's header says so
  // with 1 in its bytes 18 and 19 (2 for write-ahead logging).
  const std::string header = ReadBytes(at / "project.gpkg").substr(0, 20);
  EXPECT_EQ(header.substr(18, 2), std::string("\1\1"));

  // The job's layer is added, then replaced; the others stay.
  ASSERT_EQ(RunOstrel(Job("three.csv", "project.gpkg", 18, 7), at).ExitStatus, 0);
  ASSERT_EQ(RunOstrel(Job("one.csv", "project.gpkg", 18, 7), at).ExitStatus, 0);
  EXPECT_EQ(LayerRows(at, "project.gpkg", "parcels"), parcelRows);
  const std::string info = Shell(at, "ogrinfo -ro -so project.gpkg project");
  EXPECT_NE(info.find("Feature Count: 1"), std::string::npos) << info;
  const std::string notes = Shell(at, "ogrinfo -ro project.gpkg -sql \"SELECT text FROM notes\"");
  EXPECT_NE(notes.find("text (String) = kept"), std::string::npos) << notes;
  EXPECT_EQ(Names(at), (std::vector<std::string>{"one.csv", "project.gpkg", "three.csv"}));

  // A GeoPackage another program has open, or a file of its name that is no
  // GeoPackage, is left as it is.
  const std::string project = ReadBytes(at / "project.gpkg");
  WriteBytes(at / "other.gpkg", "not a GeoPackage");
  const struct {
    const char* target;
    const char* beside;
    const char* err;
  } refused[] = {
      {"project.gpkg", "project.gpkg-wal",
       "The GeoPackage file project.gpkg is open in another program; close it and try again."},
      {"project.gpkg", "project.gpkg-shm", "is open in another program"},
      {"other.gpkg", "", "The GeoPackage file other.gpkg is no GeoPackage file, or it is damaged"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.beside);
    if (*c.beside != '\0') WriteBytes(at / c.beside, "");
    const ProgramRun run = RunOstrel(Job("one.csv", c.target, 18, 7), at);
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(c.err), std::string::npos) << run.Err;
    if (*c.beside != '\0') fs::remove(at / c.beside);
  }
  EXPECT_EQ(ReadBytes(at / "project.gpkg"), project);
  EXPECT_EQ(ReadBytes(at / "other.gpkg"), "not a GeoPackage");
}

}  // namespace
}  // namespace ostrel::e2e
