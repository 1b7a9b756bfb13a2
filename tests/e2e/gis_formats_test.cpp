// The GIS formats through the real command line: every target format in the
// four kinds of projection row, checked with GDAL's own tools (ogrinfo and
// ogr2ogr of gdal-bin), every source format read back, and damaged sources.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "gdal_tools.h"
#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

// The three points of examples/survey_nad83.csv in degrees (west negative).
struct Degrees {
  double Longitude;
  double Latitude;
};
constexpr double Dms(double d, double m, double s) { return d + m / 60 + s / 3600; }
const std::array<Degrees, 3> SurveyPoints = {{
    {-Dms(93, 22, 15.54321), Dms(47, 25, 30.12345)},
    {-Dms(95, 0, 7.25), Dms(46, 15, 17.5)},
    {-Dms(91, 20, 30.75), Dms(48, 30, 15.5)},
}};

fs::path Survey(const TempFolder& folder) {
  const fs::path source = folder.Path() / "survey_nad83.csv";
  fs::copy_file(fs::path(OSTREL_FIXTURES) / ".." / ".." / "examples" / "survey_nad83.csv", source);
  return source;
}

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

struct TargetCase {
  int tf;
  const char* extension;
  int tp;
  const char* crsName;      // in ogrinfo's account of the layer, or in the .prj; "" when refused
  double tolerance = 1e-8;  // degrees, back in NAD83 latitude and longitude
};

// Alder County's transverse Mercator is the engine's series form, which
// departs from the exact projection that PROJ computes
// by up to 3.5e-8 degrees (3 mm) at Tower North, 2.1 degrees east of its
// meridian and far outside the county (within the county the definitions
// hold it under 1 mm). Saint Aubin County's (row 85) is exact everywhere.
constexpr double FarFromAlderMeridian = 4e-8;

TEST(GisFormats, EveryTargetFormatCarriesThePointsTheirFieldsAndTheExactSystem) {
  if (!HasGdalTools()) GTEST_SKIP() << "gdal-bin (ogrinfo, ogr2ogr) is not installed";
  const TempFolder folder;
  Survey(folder);
  // State plane (3), county transverse Mercator (6, 85), county Lambert (7)
  // and an oblique county zone (25), which has no exact standard definition.
  // Row 85 keeps its own ellipsoid bound to NAD83, which only WKT2 carries.
  const TargetCase cases[] = {
      {18, "gpkg", 3, "PROJCRS[\"Velmora State Plane North Zone\""},
      {18, "gpkg", 6, "PROJCRS[\"Alder County\"", FarFromAlderMeridian},
      {18, "gpkg", 85, "BOUNDCRS["},
      {18, "gpkg", 7, "PROJCRS[\"Ambrose County\""},
      {18, "gpkg", 25, ""},
      {19, "shp", 3, "PROJCRS[\"Velmora_State_Plane_North_Zone\""},
      {19, "shp", 6, "PROJCRS[\"Alder_County\"", FarFromAlderMeridian},
      {19, "shp", 7, "PROJCRS[\"Ambrose_County\""},
      {19, "shp", 25, ""},
      {23, "dxf", 3, "PROJCS[\"Velmora_State_Plane_North_Zone\""},
      {23, "dxf", 6, "PROJCS[\"Alder_County\"", FarFromAlderMeridian},
      {23, "dxf", 7, "PROJCS[\"Ambrose_County\""},
      {23, "dxf", 25, ""},
      {20, "geojson", 1, "urn:ogc:def:crs:OGC:1.3:CRS84"},
      {21, "kml", 1, "GEOGCRS[\"WGS 84\""},
      {22, "gpx", 1, "GEOGCRS[\"WGS 84\""},
  };
  for (const TargetCase& c : cases) {
    // The DXF file's .prj would belong to the Shapefile of the same stem.
    const std::string stem = (c.tf == 23 ? "drawing" : "row") + std::to_string(c.tp);
    const std::string name = stem + "." + c.extension;
    const std::string label = name + " -TF" + std::to_string(c.tf);
    const ProgramRun run =
        RunOstrel(Job("survey_nad83.csv", name, 2, c.tf, 1, c.tp), folder.Path());
    if (*c.crsName == '\0') {
      EXPECT_EQ(run.ExitStatus, 1) << label;
      EXPECT_NE(run.Err.find("cannot carry Corran County North Shore Zone exactly"),
                std::string::npos)
          << label << run.Err;
      EXPECT_FALSE(fs::exists(folder.Path() / name)) << label;
      continue;
    }
    ASSERT_EQ(run.ExitStatus, 0) << label << run.Err;
    const bool dxf = c.tf == 23;
    const bool gpx = c.tf == 22;
    const std::string layer = gpx ? " waypoints" : "";
    const std::string info = Shell(folder.Path(), "ogrinfo -ro -al " + name + layer);
    for (const char* text : {"Lake Point", "Bridge", "Tower North"}) {
      EXPECT_NE(info.find(text), std::string::npos) << label << ": " << text << "\n" << info;
    }
    if (!dxf) {
      EXPECT_NE(info.find("Feature Count: 3"), std::string::npos) << label << info;
      EXPECT_NE(info.find(gpx ? "name (String) = 101" : "number (String) = 101"), std::string::npos)
          << label << info;
      // GPX's elevation is metres: 300.5 U.S. survey feet.
      EXPECT_NE(info.find(gpx ? "ele (Real) = 91.5925831851664" : "elevation (Real) = 300.5"),
                std::string::npos)
          << label << info;
      EXPECT_NE(info.find("geoid_ht (Real) = -27.25"), std::string::npos) << label << info;
    }
    const std::string crs = dxf          ? ReadBytes(folder.Path() / (stem + ".prj"))
                            : c.tf == 20 ? ReadBytes(folder.Path() / name)
                                         : info;
    EXPECT_NE(crs.find(c.crsName), std::string::npos) << label << crs;

    // Back to NAD83 latitude and longitude with GDAL and PROJ alone.
    std::string reproject = "ogr2ogr -f CSV /vsistdout/ " + name + " -t_srs EPSG:4269 " +
                            "-lco GEOMETRY=AS_XY -select name";
    if (dxf) {
      reproject = "ogr2ogr -f CSV /vsistdout/ " + name + " -s_srs " + stem +
                  ".prj -t_srs EPSG:4269 -lco GEOMETRY=AS_XY " +
                  "-sql \"SELECT Layer FROM entities WHERE Text IS NULL\"";
    }
    std::istringstream rows(Shell(folder.Path(), reproject + layer));
    std::string row;
    std::getline(rows, row);  // the heading
    std::size_t point = 0;
    while (std::getline(rows, row) && point < SurveyPoints.size()) {
      double longitude = 0;
      double latitude = 0;
      ASSERT_EQ(std::sscanf(row.c_str(), "%lf,%lf", &longitude, &latitude), 2) << label << row;
      EXPECT_NEAR(longitude, SurveyPoints[point].Longitude, c.tolerance) << label << row;
      EXPECT_NEAR(latitude, SurveyPoints[point].Latitude, c.tolerance) << label << row;
      ++point;
    }
    EXPECT_EQ(point, SurveyPoints.size()) << label;
  }
}

// Packed degrees, minutes and seconds (-932215.54321) in degrees.
double PackedDegrees(double packed) {
  const double magnitude = std::fabs(packed);
  const double degrees = std::floor(magnitude / 10000);
  const double minutes = std::floor((magnitude - degrees * 10000) / 100);
  const double seconds = magnitude - degrees * 10000 - minutes * 100;
  return std::copysign(degrees + minutes / 60 + seconds / 3600, packed);
}

// The survey's points lie up to 7.7 degrees from the meridians of UTM zones
// 14 and 16, far outside those zones, where the engine's transverse Mercator
// series departs from PROJ's exact projection by up to 2e-8 degrees.
constexpr double OutsideUtmZone = 3e-8;
// Ostrel's own way there and back, which far outside UTM zones 14 and 16
// misses by up to 1.3e-7 degrees (14 mm); a file read in other units than
// written would miss by kilometres.
constexpr double EngineRoundTrip = 2e-7;

// Every class of projected row, in both units, written as a GeoPackage and as
// a Shapefile: GDAL and PROJ alone (ogr2ogr) bring the points back to the
// latitudes and longitudes they came from, so the file's system is exactly
// the row in the units written, and Ostrel reads its own file back as the
// comma-delimited path does. NAD27 rows start from NAD27 latitudes and
// longitudes and go back to them.
TEST(GisFormats, EveryRowClassInBothUnitsComesBackToItsLatitudesAndLongitudes) {
  if (!HasGdalTools()) GTEST_SKIP() << "gdal-bin (ogrinfo, ogr2ogr) is not installed";
  const TempFolder folder;
  Survey(folder);
  const fs::path& at = folder.Path();
  const struct {
    int tp;
    const char* what;
    double tolerance = 1e-8;  // degrees
  } rows[] = {
      {2, "UTM zone 15"},
      {267, "UTM zone 14", OutsideUtmZone},
      {268, "UTM zone 16", OutsideUtmZone},
      {105, "UTM zone 15 on NAD27"},
      {265, "UTM zone 14 on NAD27", OutsideUtmZone},
      {266, "UTM zone 16 on NAD27", OutsideUtmZone},
      {3, "state plane"},
      {7, "county Lambert"},
      {6, "county transverse Mercator", FarFromAlderMeridian},
      {85, "county transverse Mercator on its own ellipsoid"},
      {108, "NAD27 state plane"},
      {253, "NAD27 project zone"},
  };
  // The NAD27 state plane definitions hold within the South zone's latitudes.
  WriteBytes(at / "south.csv",
             "Y Coordinate , X Coordinate , Point Name , Point Number ,\r\n"
             "443000,-933000,Lake Point,1,\r\n451500,-954500,Bridge,2,\r\n"
             "434500,-903000,Tower North,3,\r\n");
  const std::array<Degrees, 3> south = {{{-93.5, 44.5}, {-95.75, 45.25}, {-90.5, 43.75}}};
  for (const auto& row : rows) {
    const bool nad27 = row.tp >= 105 && row.tp != 267 && row.tp != 268;
    const bool statePlane27 = row.tp == 108 || row.tp == 253;
    const std::array<Degrees, 3>& points = statePlane27 ? south : SurveyPoints;
    const std::string source = statePlane27 ? "south.csv" : "survey_nad83.csv";
    const int geographic = nad27 ? 104 : 1;
    for (const char* units : {"E", "M"}) {
      const std::string base = "row" + std::to_string(row.tp) + units;
      for (const auto& [tf, sf, extension] :
           {std::tuple{18, 15, ".gpkg"}, std::tuple{19, 16, ".shp"}}) {
        const std::string name = base + extension;
        const std::string label = std::string(row.what) + " -TU" + units + " " + name;
        if (row.tp == 85 && tf == 19) continue;  // only WKT2 binds its ellipsoid to NAD83
        const ProgramRun run = RunOstrel(Job(source, name, 2, tf, geographic, row.tp, units), at);
        ASSERT_EQ(run.ExitStatus, 0) << label << run.Err;
        if (tf == 18 && row.tp != 85) {
          // The system is the WKT1 of the `definition` column, which every reader
          // of GeoPackage carries; none needs the WKT2 extension.
          const std::string wkt1 =
              Shell(at, "ogrinfo -ro " + name +
                            " -sql \"SELECT definition FROM gpkg_spatial_ref_sys WHERE srs_id IN "
                            "(SELECT srs_id FROM gpkg_contents)\"");
          EXPECT_NE(wkt1.find("definition (String) = PROJCS["), std::string::npos) << label << wkt1;
          const std::string extensions = Shell(
              at, "ogrinfo -ro " + name + " -sql \"SELECT extension_name FROM gpkg_extensions\"");
          EXPECT_EQ(extensions.find("= gpkg_crs_wkt"), std::string::npos) << label << extensions;
        }
        std::istringstream lines(Shell(at, "ogr2ogr -f CSV /vsistdout/ " + name +
                                               " -t_srs EPSG:" + (nad27 ? "4267" : "4269") +
                                               " -lco GEOMETRY=AS_XY -select name"));
        std::string line;
        std::getline(lines, line);  // the heading
        std::size_t point = 0;
        while (std::getline(lines, line) && point < points.size()) {
          double longitude = 0;
          double latitude = 0;
          ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf", &longitude, &latitude), 2)
              << label << line;
          EXPECT_NEAR(longitude, points[point].Longitude, row.tolerance) << label;
          EXPECT_NEAR(latitude, points[point].Latitude, row.tolerance) << label;
          ++point;
        }
        EXPECT_EQ(point, points.size()) << label;
        const ProgramRun back =
            RunOstrel(Job(name, base + "_back.csv", sf, 2, row.tp, geographic, units), at);
        ASSERT_EQ(back.ExitStatus, 0) << label << back.Err;
        std::istringstream backLines(ReadBytes(at / (base + "_back.csv")));
        point = 0;
        while (std::getline(backLines, line) && point < points.size()) {
          double latitude = 0;
          double longitude = 0;
          ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf", &latitude, &longitude), 2) << label;
          EXPECT_NEAR(PackedDegrees(longitude), points[point].Longitude, EngineRoundTrip) << label;
          EXPECT_NEAR(PackedDegrees(latitude), points[point].Latitude, EngineRoundTrip) << label;
          ++point;
        }
        EXPECT_EQ(point, points.size()) << label;
      }
    }
  }
}

// The coordinate columns of a comma-delimited file (the first two of each line).
std::string Coordinates(const std::string& csv) {
  std::istringstream lines(csv);
  std::string line;
  std::string columns;
  while (std::getline(lines, line)) {
    const std::size_t second = line.find(',', line.find(',') + 1);
    columns += line.substr(0, second) + "\n";
  }
  return columns;
}

TEST(GisFormats, EverySourceFormatReadsAsTheCommaDelimitedPath) {
  const TempFolder folder;
  Survey(folder);
  const fs::path& at = folder.Path();
  // Grid coordinates: the comma-delimited Ambrose County file, written again
  // into each GIS format in the same system, converted to latitude and
  // longitude, against the comma-delimited file converted alike.
  ASSERT_EQ(RunOstrel(Job("survey_nad83.csv", "ambrose.csv", 2, 2, 1, 7), at).ExitStatus, 0);
  ASSERT_EQ(RunOstrel(Job("ambrose.csv", "expected_ll.csv", 2, 2, 7, 1), at).ExitStatus, 0);
  // Latitude and longitude: the survey itself, to Ambrose County.
  ASSERT_EQ(RunOstrel(Job("survey_nad83.csv", "expected_7.csv", 2, 2, 1, 7), at).ExitStatus, 0);
  const struct {
    int sf;
    int tf;
    const char* extension;
    bool grid;
  } cases[] = {{15, 18, "gpkg", true},     {16, 19, "shp", true},  {20, 23, "dxf", true},
               {17, 20, "geojson", false}, {18, 21, "kml", false}, {19, 22, "gpx", false}};
  for (const auto& c : cases) {
    // A stem of its own: the DXF file's .prj would belong to points.shp.
    const std::string gis = std::string("points_") + c.extension + "." + c.extension;
    const std::string back = std::string("back_") + c.extension + ".csv";
    const ProgramRun written = c.grid ? RunOstrel(Job("ambrose.csv", gis, 2, c.tf, 7, 7), at)
                                      : RunOstrel(Job("survey_nad83.csv", gis, 2, c.tf, 1, 1), at);
    ASSERT_EQ(written.ExitStatus, 0) << gis << written.Err;
    const ProgramRun read = c.grid ? RunOstrel(Job(gis, back, c.sf, 2, 7, 1), at)
                                   : RunOstrel(Job(gis, back, c.sf, 2, 1, 7), at);
    ASSERT_EQ(read.ExitStatus, 0) << gis << read.Err;
    const std::string expected = ReadBytes(at / (c.grid ? "expected_ll.csv" : "expected_7.csv"));
    // A DXF file keeps the coordinates and the names, not the other fields.
    if (c.sf == 20) {
      EXPECT_EQ(Coordinates(ReadBytes(at / back)), Coordinates(expected)) << gis;
    } else {
      EXPECT_EQ(ReadBytes(at / back), expected) << gis;
    }
  }
}

TEST(GisFormats, DamagedOrForeignSourcesAreRefusedAndReplaceNothing) {
  const TempFolder folder;
  Survey(folder);
  const fs::path& at = folder.Path();
  ASSERT_EQ(RunOstrel(Job("survey_nad83.csv", "ambrose.gpkg", 2, 18, 1, 7), at).ExitStatus, 0);
  ASSERT_EQ(RunOstrel(Job("survey_nad83.csv", "ambrose.shp", 2, 19, 1, 7), at).ExitStatus, 0);
  const std::string gpkg = ReadBytes(at / "ambrose.gpkg");
  WriteBytes(at / "truncated.gpkg", gpkg.substr(0, 4096));
  WriteBytes(at / "lines.geojson",
             R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
             R"("geometry":{"type":"LineString","coordinates":[[-93,47],[-94,46]]}}]})");
  WriteBytes(at / "empty.geojson", R"({"type":"FeatureCollection","features":[]})");
  WriteBytes(at / "polygon.kml",
             "<?xml version=\"1.0\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
             "<Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>-93,47 -94,47 -94,46 "
             "-93,47</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>"
             "</Document></kml>");
  for (const char* extension : {".shp", ".shx", ".dbf"}) {
    fs::copy_file(at / (std::string("ambrose") + extension),
                  at / (std::string("badcrs") + extension));
  }
  WriteBytes(at / "badcrs.prj", "PROJCS[\"nothing\",GEOGCS[");
  WriteBytes(at / "old.csv", "old\r\n");

  const struct {
    std::vector<std::string> arguments;
    const char* errPart;
  } cases[] = {
      {Job("truncated.gpkg", "old.csv", 15, 2, 7, 1),
       "The GeoPackage file truncated.gpkg is no GeoPackage file, or it is damaged."},
      {Job("lines.geojson", "old.csv", 17, 2, 1, 7),
       "The GeoJSON file lines.geojson holds lines, where Ostrel reads points."},
      {Job("empty.geojson", "old.csv", 17, 2, 1, 7), "The GeoJSON file empty.geojson holds no"},
      {Job("polygon.kml", "old.csv", 18, 2, 1, 7), "polygon.kml holds polygons"},
      {Job("badcrs.shp", "old.csv", 16, 2, 7, 1),
       "The ESRI Shapefile file badcrs.shp has a coordinate system (badcrs.prj) that cannot be "
       "read."},
      {Job("ambrose.gpkg", "old.csv", 15, 2, 6, 1),
       "The GeoPackage file ambrose.gpkg is in Ambrose County (projection row 7), not in the "
       "chosen source system Alder County."},
      {Job("ambrose.gpkg", "old.csv", 15, 2, 7, 1, "M"),
       "ambrose.gpkg holds coordinates in U.S. survey feet, not in the chosen source units."},
      {[&] {
         auto arguments = Job("ambrose.gpkg", "old.csv", 15, 2, 7, 1);
         arguments.push_back("-L\"no such layer\"");
         return arguments;
       }(),
       "The GeoPackage file ambrose.gpkg has no layer named \"no such layer\"."},
      // GeoJSON selects the NAD83 latitude-longitude source as the waypoint
      // formats do, so the GeoPackage is read as GeoJSON and refused.
      {Job("ambrose.gpkg", "old.csv", 17, 2, 7, 1),
       "The GeoJSON file ambrose.gpkg is no GeoJSON file, or it is damaged."},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunOstrel(c.arguments, at);
    EXPECT_EQ(run.ExitStatus, 1) << c.arguments[0] << run.Err;
    EXPECT_NE(run.Err.find(c.errPart), std::string::npos) << c.arguments[0] << "\n" << run.Err;
    EXPECT_EQ(ReadBytes(at / "old.csv"), "old\r\n") << c.arguments[0];
  }
  // The layer named with -L is read.
  auto named = Job("ambrose.gpkg", "named.csv", 15, 2, 7, 1);
  named.push_back("-Lambrose");
  EXPECT_EQ(RunOstrel(named, at).ExitStatus, 0);
}

// A GeoPackage or Shapefile on another realisation of NAD83 is read as the
// matching row, and the report's heading names the realisation; a GeoPackage
// layer on its undefined systems (srs_id 0 or -1) is read in the chosen one.
TEST(GisFormats, SourcesOnNad83RealisationsOrWithoutASystemAreReadInTheChosenRow) {
  if (!HasGdalTools()) GTEST_SKIP() << "gdal-bin (ogrinfo, ogr2ogr) is not installed";
  const TempFolder folder;
  Survey(folder);
  const fs::path& at = folder.Path();
  ASSERT_EQ(RunOstrel(Job("survey_nad83.csv", "plane.gpkg", 2, 18, 1, 3, "M"), at).ExitStatus, 0);
  ASSERT_EQ(RunOstrel(Job("survey_nad83.csv", "plane.shp", 2, 19, 1, 3, "M"), at).ExitStatus, 0);
  ASSERT_EQ(RunOstrel(Job("plane.gpkg", "expected.csv", 15, 2, 3, 1, "M"), at).ExitStatus, 0);
  const auto esriOn = [](const std::string& datum) {
    return "PROJCS[\"Velmora North\",GEOGCS[\"GCS_" + datum + "\",DATUM[\"D_" + datum +
           "\",SPHEROID[\"GRS_1980\",6378137,298.257222101]],PRIMEM[\"Greenwich\",0],UNIT["
           "\"Degree\",0.0174532925199433]],PROJECTION[\"Lambert_Conformal_Conic\"],PARAMETER["
           "\"False_Easting\",800000],PARAMETER[\"False_Northing\",100000],PARAMETER["
           "\"Central_Meridian\",-93.1],PARAMETER[\"Standard_Parallel_1\",47.0333333333333],"
           "PARAMETER[\"Standard_Parallel_2\",48.6333333333333],PARAMETER[\"Latitude_Of_Origin\","
           "46.5],UNIT[\"Meter\",1]]";
  };
  WriteBytes(at / "harn.prj", esriOn("North_American_1983_HARN"));
  WriteBytes(at / "nad83_2011.prj", esriOn("NAD_1983_2011"));
  Shell(at, "ogr2ogr -f GPKG harn.gpkg plane.gpkg -a_srs harn.prj");
  Shell(at, "ogr2ogr -f GPKG undefined0.gpkg plane.gpkg -a_srs None");
  Shell(at,
        "ogr2ogr -f GPKG undefined1.gpkg plane.gpkg -a_srs None && "
        "ogrinfo undefined1.gpkg -sql \"UPDATE gpkg_geometry_columns SET srs_id = -1\" && "
        "ogrinfo undefined1.gpkg -sql \"UPDATE gpkg_contents SET srs_id = -1\"");
  for (const char* extension : {".shp", ".shx", ".dbf"}) {
    fs::copy_file(at / (std::string("plane") + extension),
                  at / (std::string("nad83_2011") + extension));
  }
  const struct {
    const char* source;
    int sf;
    const char* realisation;  // named in the report's heading
  } cases[] = {
      {"harn.gpkg", 15, "NAD83(HARN)"},
      {"nad83_2011.shp", 16, "NAD83(2011)"},
      {"undefined0.gpkg", 15, ""},
      {"undefined1.gpkg", 15, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = Job(c.source, "read.csv", c.sf, 2, 3, 1, "M");
    arguments.push_back("-Rread.rpt");
    const ProgramRun run = RunOstrel(arguments, at);
    ASSERT_EQ(run.ExitStatus, 0) << c.source << run.Err;
    EXPECT_EQ(ReadBytes(at / "read.csv"), ReadBytes(at / "expected.csv")) << c.source;
    const std::string heading =
        "Source Proj:NAD83 Velmora State Plane North Zone" +
        (*c.realisation == '\0' ? std::string("\r\n")
                                : " (source on " + std::string(c.realisation) + ")\r\n");
    EXPECT_NE(ReadBytes(at / "read.rpt").find(heading), std::string::npos) << c.source;
  }
}

// GeoJSON positions are longitude, latitude and, when there is a third
// number, the height above the ellipsoid (metres); a longitude east of
// Greenwich is no position in Velmora and its point is skipped.
TEST(GisFormats, GeoJsonHeightsAreEllipsoidHeightsAndEastLongitudesAreSkipped) {
  const TempFolder folder;
  const fs::path& at = folder.Path();
  WriteBytes(at / "points.geojson",
             R"({"type":"FeatureCollection","features":[)"
             R"({"type":"Feature","properties":{"name":"West"},)"
             R"("geometry":{"type":"Point","coordinates":[-93.5,45.25,250.5]}},)"
             R"({"type":"Feature","properties":{"name":"East"},)"
             R"("geometry":{"type":"Point","coordinates":[93.5,45.25,10]}}]})");
  const struct {
    const char* units;
    const char* expected;
  } cases[] = {
      {"M", "451500.00000,-933000.00000,West,1,,,250.500\r\n"},
      {"E", "451500.00000,-933000.00000,West,1,,,821.849\r\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunOstrel(Job("points.geojson", "read.csv", 17, 2, 1, 1, c.units), at);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_NE(run.Err.find("Point East cannot be converted"), std::string::npos) << run.Err;
    EXPECT_EQ(ReadBytes(at / "read.csv"), c.expected) << c.units;
  }
}

TEST(GisFormats, AShapefileSetIsReplacedWholeOrNotAtAll) {
  const TempFolder folder;
  Survey(folder);
  const fs::path& at = folder.Path();
  const std::vector<std::string> set = {".shp", ".shx", ".dbf", ".prj", ".cpg"};
  for (const std::string& extension : set) WriteBytes(at / ("set" + extension), "old");
  WriteBytes(at / "lines.geojson",
             R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
             R"("geometry":{"type":"LineString","coordinates":[[-93,47],[-94,46]]}}]})");
  WriteBytes(at / "nothing.csv", "no,points\r\n");
  // A failing job and a job that converts nothing leave the old set as it was.
  EXPECT_EQ(RunOstrel(Job("lines.geojson", "set.shp", 17, 19, 1, 7), at).ExitStatus, 1);
  EXPECT_EQ(RunOstrel(Job("nothing.csv", "set.shp", 2, 19, 1, 7), at).ExitStatus, 0);
  for (const std::string& extension : set) {
    EXPECT_EQ(ReadBytes(at / ("set" + extension)), "old") << extension;
  }
  // A finished job replaces every member.
  EXPECT_EQ(RunOstrel(Job("survey_nad83.csv", "set.shp", 2, 19, 1, 7), at).ExitStatus, 0);
  for (const std::string& extension : set) {
    EXPECT_NE(ReadBytes(at / ("set" + extension)), "old") << extension;
  }
  EXPECT_EQ(ReadBytes(at / "set.cpg"), "UTF-8");
  // Nothing of the work is left beside the set.
  for (const fs::directory_entry& entry : fs::directory_iterator(at)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

// A failure inside GDAL (here SQLite's writes stopped by a file size limit at
// several points of making a GeoPackage) is told in short lines naming the
// file, never with the SQL statement that failed.
TEST(GisFormats, AGdalFailureIsToldWithoutItsSql) {
  const TempFolder folder;
  Survey(folder);
  for (const long limit : {2048L, 4096L, 16384L, 32768L}) {
    SCOPED_TRACE(limit);
    const ProgramRun run =
        RunOstrel(Job("survey_nad83.csv", "limited.gpkg", 2, 18, 1, 7), folder.Path(), limit);
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find("The GeoPackage file limited.gpkg "), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("CREATE"), std::string::npos) << run.Err;
    std::istringstream lines(run.Err);
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 200u) << line;
  }
}

}  // namespace
}  // namespace ostrel::e2e
