// The standard definitions through the real command line: --definition,
// --definitions and --identify, without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

// One command line and what it must produce. outStart is compared as a prefix of standard output,
// so an empty outStart leaves output unchecked. An empty errPart means standard error must be
// exactly empty, not merely unchecked.
struct DefinitionCase {
  std::vector<std::string> arguments;
  int exitStatus;
  std::string outStart;  // the beginning of standard output
  std::string errPart;   // a part of standard error, or nothing on it
};

// Cases that succeed exit 0. Refused arguments exit 2 with a Command Line Error or an option
// message. Rows or values that have no definition exit 1 with a Definition Error. The
// --DEFINITION, --AS, PROJJSON and -tue case shows that option names and values are matched
// without regard to case.
TEST(DefinitionCommand, PrintsARowsDefinitionOrSaysWhyNot) {
  // One folder serves every case, so the emptiness check after the loop covers all of the runs
  // together.
  const TempFolder folder;
  // The --user-zone cases mark the accepted scale factor range as inclusive. 0.99 and 1.01 both
  // print a definition, while 1.02, 0, -1 and 1e308 exit 2. Row 264 without --user-zone exits 1
  // because the values it needs come from a dialog.
  const DefinitionCase cases[] = {
      {{"--definition", "7"}, 0, "PROJCRS[\"Ambrose County\",\n    BASEGEOGCRS[\"NAD83\",", ""},
      {{"--definition", "7", "--as", "esri"},
       0,
       "PROJCS[\"Ambrose_County\",GEOGCS[\"GCS_North_American_1983\"",
       ""},
      {{"--definition", "2", "--as", "proj", "-TUM"},
       0,
       "+proj=utm +zone=15 +datum=NAD83 +units=m +no_defs +type=crs\n",
       ""},
      {{"--DEFINITION", "3", "--AS", "PROJJSON", "-tue"}, 0, "{\n  \"$schema\"", ""},
      {{"--definition", "1", "--as", "proj"}, 0, "+proj=longlat +datum=NAD83", ""},
      {{"--definition", "25"},
       1,
       "",
       "Definition Error: Corran County North Shore Zone has no standard definition"},
      {{"--definition", "85", "--as", "esri"},
       1,
       "",
       "Definition Error: The ESRI WKT form cannot tie the ellipsoid of Saint Aubin County "
       "Transverse Mercator 96 to NAD83 exactly; use the WKT2 or PROJJSON form."},
      {{"--definition", "106"}, 1, "", "NAD27 state plane formulas"},
      {{"--definition", "108", "--as", "proj"},
       0,
       "+proj=lcc +lat_1=44.5014875875929 +lat_0=44.5014875875929 +lon_0=-94 ",
       ""},
      {{"--definition", "264"},
       1,
       "",
       "Definition Error: The User Defined Project Zone takes its values from its dialog in the "
       "main window, which a command line does not open; give them with --user-zone."},
      {{"--definition", "264", "--user-zone", "S,1000,2000,0.99995,Bridge Job", "--as", "proj"},
       0,
       "+proj=",
       ""},
      {{"--definition", "264", "--user-zone", "N,1000,2000,0.99995"},
       1,
       "",
       "NAD27 state plane formulas"},
      {{"--definition", "264", "--user-zone", "S,1000,x,0.99995"},
       2,
       "",
       "--user-zone takes N, C or S"},
      {{"--definition", "264", "--user-zone", "S,1000,2000,1e308"}, 2, "", "(0.99 to 1.01)"},
      {{"--definition", "264", "--user-zone", "S,1000,2000,0"}, 2, "", "--user-zone takes"},
      {{"--definition", "264", "--user-zone", "S,1000,2000,-1"}, 2, "", "--user-zone takes"},
      {{"--definition", "264", "--user-zone", "S,1000,2000,1.02"}, 2, "", "--user-zone takes"},
      {{"--definition", "264", "--user-zone", "S,1000,2000,0.99", "--as", "proj"}, 0, "+proj=", ""},
      {{"--definition", "264", "--user-zone", "S,1000,2000,1.01", "--as", "proj"}, 0, "+proj=", ""},
      {{"--definition", "270"}, 1, "", "Determined by Batch File is no coordinate system."},
      {{"--definition", "0"},
       2,
       "",
       "Command Line Error: --definition takes a projection row from 1 to 269."},
      {{"--definition", "7x"}, 2, "", "--definition takes a projection row"},
      {{"--definition", "7", "--as", "kml"}, 2, "", "--as takes wkt2, projjson, esri or proj."},
      {{"--definition", "7", "-B"}, 2, "", "Unknown option -B after --definition."},
      {{"--definition"}, 2, "", "--definition needs a projection row."},
      {{"--identify"}, 2, "", "--identify needs a file."},
      {{"--definitions", ""}, 2, "", "Command Line Error: --definitions needs a folder."},
      {{"--identify", ""}, 2, "", "--identify needs a file."},
      {{"--definition", ""}, 2, "", "--definition needs a projection row."},
      {{"--identify", "x.prj", "-TUE"}, 2, "", "Unknown option -TUE after --identify."},
  };
  for (const DefinitionCase& c : cases) {
    std::string line;
    // The argument list is joined with spaces only so that a failing expectation shows which
    // command line it came from.
    for (const std::string& argument : c.arguments) line += argument + " ";
    const ProgramRun run = RunOstrel(c.arguments, folder.Path());
    EXPECT_EQ(run.ExitStatus, c.exitStatus) << line << run.Err;
    // substr clips to the shorter length. Output shorter than outStart therefore compares unequal,
    // and an empty outStart compares equal to anything.
    EXPECT_EQ(run.Out.substr(0, c.outStart.size()), c.outStart) << line;
    // A case that expects no error needs standard error to be exactly empty. Any other case only
    // needs errPart to appear somewhere in it.
    if (c.errPart.empty())
      EXPECT_EQ(run.Err, "") << line;
    else
      EXPECT_NE(run.Err.find(c.errPart), std::string::npos) << line << run.Err;
  }
  // No refused line wrote anything, in the working folder least of all.
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// --definitions writes one file per row that has a definition, replacing an
// old file of the name; --identify names the row of each file it wrote.
TEST(DefinitionCommand, WritesEveryRowsFileAndIdentifiesItsOwnFiles) {
  // The prj folder is created in advance because --definitions writes into an existing folder;
  // AFolderThatCannotBeWrittenFailsWithItsName covers a missing one.
  const TempFolder folder;
  fs::create_directory(folder / "prj");
  // The stale file has the same name that row 7's ESRI file will get. The run must replace it
  // rather than skip it or fail on it.
  WriteBytes(folder / "prj" / "007_Ambrose_County.prj", "old");
  const ProgramRun written =
      RunOstrel({"--definitions", "prj", "--as", "esri", "-TUM"}, folder.Path());
  EXPECT_EQ(written.ExitStatus, 0) << written.Err;
  // 166 rows with definitions (the user-defined one left out); one cannot be ESRI WKT.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "prj"), fs::directory_iterator()), 165);
  EXPECT_TRUE(fs::exists(folder / "prj" / "001_Latitude_and_Longitude.prj"));
  EXPECT_TRUE(fs::exists(folder / "prj" / "009_Bellweather_County_North_Zone_Good.prj"));
  // The first 24 bytes are the ESRI PROJCS header, which shows that the three-byte "old" content
  // is gone.
  EXPECT_EQ(ReadBytes(folder / "prj" / "007_Ambrose_County.prj").substr(0, 24),
            "PROJCS[\"Ambrose_County\",");
  // One line for every row without a file: 3 oblique zones, the North and
  // Central state plane zones on NAD27 with their 97 project zones, and the zone
  // that only WKT2 and PROJJSON can carry.
  EXPECT_EQ(std::count(written.Err.begin(), written.Err.end(), '\n'), 3 + 2 + 97 + 1);

  // Each line is the exact standard output that --identify gives for a file the run above wrote.
  // The "within" figure is the largest difference reported for the match. Row 1 is geographic, so
  // it reports no unit flag and no distance.
  const struct {
    const char* file;
    std::string out;
  } identified[] = {
      {"prj/007_Ambrose_County.prj",
       "-TP7 Ambrose County, NAD83, metres (-TUM), within 0.0000 mm\n"},
      {"prj/105_Universal_Transverse_Mercator_Zone_15E.prj",
       "-TP105 Universal Transverse Mercator Zone 15E, NAD27, metres (-TUM), within 0.0224 mm\n"},
      {"prj/001_Latitude_and_Longitude.prj", "-TP1 Latitude and Longitude, NAD83, degrees\n"},
      {"prj/253_Bramley_Project_South_SP.prj",
       "-TP253 Bramley Project (South SP), NAD27, metres (-TUM), within 0.7913 mm\n"},
  };
  for (const auto& c : identified) {
    // The paths are relative to the temp folder, which is the working folder of each run.
    const ProgramRun run = RunOstrel({"--identify", c.file}, folder.Path());
    EXPECT_EQ(run.ExitStatus, 0) << c.file << run.Err;
    EXPECT_EQ(run.Out, c.out);
  }
}

// Three failures each exit 1 with nothing on standard output: a valid definition of an unknown
// system, a truncated WKT, and a file that does not exist. Each message repeats the operand
// exactly as it was given, whether absolute or relative.
TEST(DefinitionCommand, IdentifySaysWhenNoRowMatches) {
  const TempFolder folder;
  const fs::path madeUp = fs::path(OSTREL_FIXTURES) / "definitions" / "made_up_lambert.prj";
  // A PROJCS cut off after its name gives PROJ nothing it can parse as a CRS.
  WriteBytes(folder / "broken.prj", "PROJCS[\"Broken\",");
  const struct {
    std::string file;
    std::string err;
  } cases[] = {
      {madeUp.string(),
       "Definition Error: " + madeUp.string() + " matches none of Ostrel's coordinate systems.\n"},
      {"broken.prj",
       "Definition Error: broken.prj matches none of Ostrel's coordinate systems: PROJ cannot "
       "read it as a coordinate reference system.\n"},
      {"missing.prj", "Definition Error: Cannot read missing.prj.\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunOstrel({"--identify", c.file}, folder.Path());
    EXPECT_EQ(run.ExitStatus, 1) << c.file;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, c.err);
  }
}

// --identify compares what a definition does with each row and says why a
// definition matches, or which row it misses and by how much.
TEST(DefinitionCommand, IdentifyNamesTheRealisationTheUnitsAndTheClosestRow) {
  const TempFolder folder;
  // The program's own PROJ string for row 3 in metres is the base from which the modified files
  // below are made.
  const ProgramRun plane = RunOstrel({"--definition", "3", "--as", "proj", "-TUM"}, folder.Path());
  ASSERT_EQ(plane.ExitStatus, 0) << plane.Err;
  // Only the first occurrence of from is replaced. If it is missing, a failure is recorded and the
  // text is returned unchanged, so the file is still written and its case then fails on its
  // expected output.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = plane.Out;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  WriteBytes(folder / "feet.proj", with("+units=m", "+units=ft"));
  // Moving the false northing by 0.01 m gives a miss of 10 mm, which the expected message prints
  // as 10.0000 mm.
  WriteBytes(folder / "miss.proj", with("+y_0=100000", "+y_0=100000.01"));
  // This is the UTM 15 row in U.S. survey feet on HARN. The false easting is 500000 m divided by
  // the unit's 0.3048006096012192, about 1640416.6667 ft. It should identify as -TP2 in -TUE and
  // mention the realisation on a second output line.
  WriteBytes(folder / "harn.prj",
             "PROJCS[\"x\",GEOGCS[\"GCS_NAD_1983_HARN\",DATUM[\"D_North_American_1983_HARN\","
             "SPHEROID[\"GRS_1980\",6378137,298.257222101]],PRIMEM[\"Greenwich\",0],UNIT["
             "\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],PARAMETER["
             "\"False_Easting\",1640416.666666667],PARAMETER[\"False_Northing\",0],PARAMETER["
             "\"Central_Meridian\",-93],PARAMETER[\"Scale_Factor\",0.9996],PARAMETER["
             "\"Latitude_Of_Origin\",0],UNIT[\"Foot_US\",0.3048006096012192]]");
  // An operand may be a file or an authority code such as EPSG:26915, which --identify resolves
  // without any file.
  const struct {
    std::string operand;
    int exitStatus;
    std::string out;
    std::string err;
  } cases[] = {
      {"harn.prj", 0,
       "-TP2 Universal Transverse Mercator Zone 15E, NAD83, U.S. survey feet (-TUE), within "
       "0.0236 mm\non NAD83(HARN); Ostrel treats NAD83 realisations alike\n",
       ""},
      {"EPSG:26915", 0,
       "-TP2 Universal Transverse Mercator Zone 15E, NAD83, metres (-TUM), within 0.0236 mm\n", ""},
      {"feet.proj", 1, "",
       "Definition Error: feet.proj is -TP3 Velmora State Plane North Zone in international "
       "feet, not U.S. survey feet or metres; Ostrel reads and writes only those.\n"},
      {"miss.proj", 1, "",
       "Definition Error: miss.proj matches none of Ostrel's coordinate systems: the closest is "
       "-TP3 Velmora State Plane North Zone, which it misses by 10.0000 mm.\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunOstrel({"--identify", c.operand}, folder.Path());
    EXPECT_EQ(run.ExitStatus, c.exitStatus) << c.operand << run.Err;
    EXPECT_EQ(run.Out, c.out) << c.operand;
    EXPECT_EQ(run.Err, c.err) << c.operand;
  }
}

// The missing folder is not created. The error names the first file that could not be written,
// which is row 1's file with the .proj extension that --as proj gives.
TEST(DefinitionCommand, AFolderThatCannotBeWrittenFailsWithItsName) {
  const TempFolder folder;
  const ProgramRun run = RunOstrel({"--definitions", "missing", "--as", "proj"}, folder.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Err.find("Definition Error: Cannot write missing/001_Latitude_and_Longitude.proj"),
            std::string::npos)
      << run.Err;
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

// A copy of the program without its definitions program says so; it never
// needs it for anything else.
TEST(DefinitionCommand, AProgramWithoutItsDefinitionProgramSaysSo) {
  // The executable is copied alone into an empty folder, so neither the sibling location nor
  // ../libexec/ostrel/ relative to it holds ostrel-definitions.
  const TempFolder folder;
  fs::copy_file(OSTREL_PROGRAM, folder / "ostrel");
  // The expected error ends with the system's reason text for the failed start, "No such file or
  // directory".
  const ProgramRun run = RunOstrel({"--definition", "2"}, folder.Path(), 0, folder / "ostrel");
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err,
            "Definition Error: Cannot start ostrel-definitions (looked for beside the program and "
            "in ../libexec/ostrel/): No such file or directory\n");
}

}  // namespace
}  // namespace ostrel::e2e
