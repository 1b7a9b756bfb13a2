// What the GIS targets hold, through the real command line: names with
// letters beyond ASCII through every reader and writer, heights in each
// format's own unit, a drawing a CAD program takes as it is, and the
// longitude-latitude formats refused with grid rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gdal_tools.h"
#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Job(const std::string& source, const std::string& target, int sf, int tf,
                             int sp, int tp, const char* units = "E") {
  return {source,
          target,
          "-Q",
          "-SF" + std::to_string(sf),
          "-TF" + std::to_string(tf),
          "-SP" + std::to_string(sp),
          "-TP" + std::to_string(tp),
          std::string("-SU") + units,
          std::string("-TU") + units};
}

constexpr const char* Heading =
    "Y Coordinate , X Coordinate , Point Name , Point Number , Elevation , Geoid Height , "
    "Ellipsoid Height , Anything Else ,\r\n";
constexpr const char* Coordinates = "472530.12345,-932215.54321,";
constexpr const char* Heights = ",101,300.5,-27.25,,\r\n";

// "Café N° 1" in the two encodings a point file may hold.
constexpr const char* NameUtf8 = "Caf\xC3\xA9 N\xC2\xB0 1";
constexpr const char* NameCp1252 = "Caf\xE9 N\xB0 1";

// A one-point survey in NAD83 latitude and longitude named `name`.
std::string Survey(const std::string& name, const std::string& start = "") {
  return start + Heading + Coordinates + name + Heights;
}

struct GisTarget {
  int tf;  // as a target
  int sf;  // as a source
  const char* extension;
  int tp;  // the row it is written in
};
const GisTarget GisTargets[] = {
    {18, 15, "gpkg", 7},    {19, 16, "shp", 7}, {23, 20, "dxf", 7},
    {20, 17, "geojson", 1}, {21, 18, "kml", 1}, {22, 19, "gpx", 1},
};

TEST(GisContent, ANameWithAccentsAndADegreeSignKeepsItsLettersThroughEveryReaderAndWriter) {
  if (!HasGdalTools()) GTEST_SKIP() << "gdal-bin (ogrinfo) is not installed";
  const TempFolder folder;
  const fs::path& at = folder.Path();
  const struct {
    const char* file;
    std::string bytes;
  } sources[] = {
      {"utf8.csv", Survey(NameUtf8)},
      {"bom.csv", Survey(NameUtf8, "\xEF\xBB\xBF")},
      {"cp1252.csv", Survey(NameCp1252)},
  };
  for (const auto& source : sources) {
    WriteBytes(at / source.file, source.bytes);
    // A text format writes the name's bytes as they were read.
    ASSERT_EQ(RunOstrel(Job(source.file, "same.csv", 2, 2, 1, 1), at).ExitStatus, 0);
    EXPECT_NE(ReadBytes(at / "same.csv")
                  .find(source.bytes.find('\xE9') != std::string::npos ? NameCp1252 : NameUtf8),
              std::string::npos)
        << source.file;
    for (const GisTarget& t : GisTargets) {
      const std::string label = std::string(source.file) + " to " + t.extension;
      // Each format its own name: a drawing's .prj would belong to a Shapefile of the same name.
      const std::string gis = std::string("points_") + t.extension + "." + t.extension;
      const ProgramRun written = RunOstrel(Job(source.file, gis, 2, t.tf, 1, t.tp), at);
      ASSERT_EQ(written.ExitStatus, 0) << label << written.Err;
      const std::string info = Shell(at, "ogrinfo -ro -al " + gis);
      EXPECT_NE(info.find(NameUtf8), std::string::npos) << label << "\n" << info;
      EXPECT_EQ(info.find("\xC3\x83"), std::string::npos) << label << "\n" << info;
      // Read back, the name is the same letters: one byte each, as Ostrel's
      // own 8-bit files hold them where Windows-1252 has the letter.
      const ProgramRun read = RunOstrel(Job(gis, "back.csv", t.sf, 2, t.tp, 1), at);
      ASSERT_EQ(read.ExitStatus, 0) << label << read.Err;
      EXPECT_NE(ReadBytes(at / "back.csv").find(NameCp1252), std::string::npos)
          << label << "\n"
          << ReadBytes(at / "back.csv");
    }
  }
  // A layer of the name: a target's layer takes its file's name, and -L
  // finds it by the same letters.
  const std::string cafe = "caf\xC3\xA9";
  ASSERT_EQ(RunOstrel(Job("utf8.csv", cafe + ".gpkg", 2, 18, 1, 7), at).ExitStatus, 0);
  EXPECT_NE(Shell(at, "ogrinfo -ro -so " + cafe + ".gpkg").find("1: " + cafe + " (Point)"),
            std::string::npos);
  for (const std::string& layer : {cafe, std::string("caf\xE9")}) {
    std::vector<std::string> arguments = Job(cafe + ".gpkg", "layer.csv", 15, 2, 7, 1);
    arguments.push_back("-L" + layer);
    const ProgramRun run = RunOstrel(arguments, at);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  }
}

// The three heights of the survey's point in the job's units, and GPX's
// elevation, which is metres whatever the job's units.
TEST(GisContent, GpxElevationsAreMetresAndTheAttributesSayTheirUnits) {
  if (!HasGdalTools()) GTEST_SKIP() << "gdal-bin (ogrinfo) is not installed";
  const TempFolder folder;
  const fs::path& at = folder.Path();
  WriteBytes(at / "survey.csv", Survey("Lake Point"));
  const struct {
    const char* units;
    const char* ele;        // 300.5 U.S. survey feet = 91.592583... m
    const char* heightsIn;  // the layer's description
  } cases[] = {
      {"E", "ele (Real) = 91.59258",
       "Heights (elevation, geoid_ht, ellips_ht) in U.S. survey feet."},
      {"M", "ele (Real) = 300.5", "Heights (elevation, geoid_ht, ellips_ht) in metres."},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(RunOstrel(Job("survey.csv", "points.gpx", 2, 22, 1, 1, c.units), at).ExitStatus, 0);
    const std::string gpx = Shell(at, "ogrinfo -ro -al points.gpx waypoints");
    EXPECT_NE(gpx.find(c.ele), std::string::npos) << c.units << gpx;
    EXPECT_NE(gpx.find("geoid_ht (Real) = -27.25"), std::string::npos) << c.units << gpx;
    // Read back in the job's units, the elevation is the one written.
    ASSERT_EQ(RunOstrel(Job("points.gpx", "back.csv", 19, 2, 1, 1, c.units), at).ExitStatus, 0);
    EXPECT_NE(ReadBytes(at / "back.csv").find(",101,300.500,-27.250,"), std::string::npos)
        << c.units << ReadBytes(at / "back.csv");

    ASSERT_EQ(RunOstrel(Job("survey.csv", "points.gpkg", 2, 18, 1, 7, c.units), at).ExitStatus, 0);
    EXPECT_NE(Shell(at, "ogrinfo -ro -so points.gpkg points").find(c.heightsIn), std::string::npos)
        << c.units;
    ASSERT_EQ(RunOstrel(Job("survey.csv", "points.geojson", 2, 20, 1, 1, c.units), at).ExitStatus,
              0);
    EXPECT_NE(ReadBytes(at / "points.geojson").find(c.heightsIn), std::string::npos) << c.units;
  }
}

// The value of a variable of a DXF file's header.
std::string HeaderValue(const std::string& dxf, const std::string& variable) {
  const std::size_t name = dxf.find(variable + "\n");
  if (name == std::string::npos) return "(none)";
  const std::size_t code = dxf.find('\n', name + variable.size() + 1);
  const std::size_t end = dxf.find('\n', code + 1);
  const std::string value = dxf.substr(code + 1, end - code - 1);
  return value.substr(value.find_first_not_of(' '));
}

TEST(GisContent, ADrawingHasItsUnitsElevationsAndLabelledLayersAndReadsBackWhole) {
  if (!HasGdalTools()) GTEST_SKIP() << "gdal-bin (ogrinfo) is not installed";
  const TempFolder folder;
  const fs::path& at = folder.Path();
  WriteBytes(at / "survey.csv", Heading + std::string(Coordinates) + "Lake Point,101,300.5,,,\r\n" +
                                    "461517.5,-950007.25,,102,,,,\r\n" +
                                    "483015.5,-912030.75,Tower North,,1000,,,\r\n");
  const struct {
    const char* units;
    const char* insunits;  // 21 U.S. survey feet, 6 metres
    const char* measurement;
  } cases[] = {{"E", "21", "0"}, {"M", "6", "1"}};
  for (const auto& c : cases) {
    ASSERT_EQ(RunOstrel(Job("survey.csv", "points.dxf", 2, 23, 1, 7, c.units), at).ExitStatus, 0);
    const std::string dxf = ReadBytes(at / "points.dxf");
    EXPECT_EQ(HeaderValue(dxf, "$INSUNITS"), c.insunits) << c.units;
    EXPECT_EQ(HeaderValue(dxf, "$MEASUREMENT"), c.measurement) << c.units;
    const std::string entities =
        Shell(at,
              "ogrinfo -ro -q points.dxf -sql \"SELECT Layer, Text FROM entities\" "
              "| grep -E 'Layer|Text|POINT'");
    // Each point on the points' layer with its elevation as Z, then its
    // number and its name, each on its own layer.
    for (const char* entity :
         {"Layer (String) = POINTS", "Layer (String) = POINT_NUMBERS", "Text (String) = 101",
          "Layer (String) = POINT_NAMES", "Text (String) = Lake Point", " 300.5)", " 1000)"}) {
      EXPECT_NE(entities.find(entity), std::string::npos) << c.units << entity << entities;
    }
    EXPECT_EQ(entities.find("Layer (String) = 0\n"), std::string::npos) << c.units << entities;
    // Read back, every point has its own number, name and elevation.
    ASSERT_EQ(RunOstrel(Job("points.dxf", "back.csv", 20, 2, 7, 7, c.units), at).ExitStatus, 0);
    const std::string back = ReadBytes(at / "back.csv");
    for (const char* fields : {",Lake Point,101,300.500,", ",,102,,", ",Tower North,1,1000.000,"}) {
      EXPECT_NE(back.find(fields), std::string::npos) << c.units << fields << "\n" << back;
    }
  }
}

TEST(GisContent, LongitudeLatitudeFormatsWithAGridTargetRowAreRefusedLikeAnyBadCommandLine) {
  const TempFolder folder;
  const fs::path& at = folder.Path();
  WriteBytes(at / "survey.csv", Survey("Lake Point"));
  for (const int tf : {20, 21, 22}) {
    for (const int tp : {7, 105, 3}) {
      const std::string target = "points" + std::to_string(tf);
      const ProgramRun run = RunOstrel(Job("survey.csv", target, 2, tf, 1, tp), at);
      EXPECT_EQ(run.ExitStatus, 2) << tf << " " << tp;
      EXPECT_NE(run.Err.find("Command Line Error: GeoJSON, KML and GPX files carry longitude and "
                             "latitude: these formats are valid only with the NAD83 lat/long map "
                             "projection."),
                std::string::npos)
          << tf << " " << tp << run.Err;
      EXPECT_FALSE(fs::exists(at / target)) << tf << " " << tp;
    }
  }
}

}  // namespace
}  // namespace ostrel::e2e
