/*
 * Tests RunSurveyCommand by feeding it argument lists the way a shell would and checking its exit
 * status and output streams. Each test goes through Command, which runs one call with the build's
 * datum grid and returns the status plus the full text of both streams. Successful runs print
 * either a text table or, with --json, data parsed here with Qt: --inspect gives an array with one
 * object per row, and --inverse gives a single object. Refused command lines are checked for their
 * exact error text, their status and an empty standard output.
 */
#include "survey/survey_command.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

namespace ostrel {
namespace {

// Holds everything one run produces, so tests can compare whole messages and also confirm that a
// refusal printed nothing on standard output.
struct Outcome {
  int status;
  std::string out, err;
};

// Each call gets fresh streams and the same single-entry grid list, so no state carries from one
// run to the next and the tests can run in any order.
Outcome Command(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status =
      RunSurveyCommand(arguments, {std::filesystem::path(OSTREL_DATUM_GRID)}, out, err);
  return {status, out.str(), err.str()};
}

TEST(SurveyCommand, InspectJsonHasOneObjectPerRowWithItsFields) {
  // The point and height are the Ambrose County origin and surface height from the inspector
  // tests, so a single county row should be the best fit with a combined factor near 1.
  const Outcome run = Command({"--inspect", "45.0352777777778", "-93.2666666666667", "-F4", "-SUM",
                               "--height", "281.941", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonArray rows = doc.array();
  ASSERT_GT(rows.size(), 110);
  const QJsonObject latLong = rows[0].toObject();
  // The first object is the NAD83 latitude/longitude row. Its decimal latitude is rounded to seven
  // places (45.0352777777778 becomes 45.0352778), and its DMS text is packed as DDMMSS with five
  // decimals.
  EXPECT_EQ(latLong["row"].toInt(), 1);
  EXPECT_EQ(latLong["datum"].toString(), "NAD83");
  EXPECT_DOUBLE_EQ(latLong["latitude"].toDouble(), 45.0352778);
  EXPECT_EQ(latLong["latitude_dms"].toString(), "450207.00000");
  // Counts the rows marked as best fit, which must come to exactly one across all the objects.
  int best = 0;
  for (const auto& value : rows) {
    const QJsonObject row = value.toObject();
    // Every row object must carry these keys, including the geographic and MGRS rows, whose values
    // for projected fields may differ.
    for (const char* key : {"row", "name", "datum", "northing", "easting", "convergence", "scale",
                            "elevation_factor", "combined_factor", "best_fit"}) {
      EXPECT_TRUE(row.contains(key)) << key;
    }
    if (row["best_fit"].toBool()) {
      ++best;
      EXPECT_EQ(row["row"].toInt(), 7);  // Ambrose County, catalogue row 6
      EXPECT_NEAR(row["combined_factor"].toDouble(), 1, 5e-6);
    }
  }
  EXPECT_EQ(best, 1);
}

TEST(SurveyCommand, InverseJsonGivesTheEightFigures) {
  // The two points differ by 1000 m in northing and share an easting, so the grid distance is
  // exactly 1000 and the grid azimuth exactly 0. The other six figures depend on the projection,
  // so they are only checked to be numbers.
  const Outcome run =
      Command({"--inverse", "200000", "750000", "201000", "750000", "-SP3", "-SUM", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  EXPECT_DOUBLE_EQ(o["grid_distance"].toDouble(), 1000);
  EXPECT_DOUBLE_EQ(o["grid_azimuth"].toDouble(), 0);
  for (const char* key : {"ground_distance", "geodesic_distance", "forward_azimuth", "back_azimuth",
                          "convergence_1", "convergence_2"}) {
    EXPECT_TRUE(o[key].isDouble()) << key;
  }
}

// The ellipsoid height the factors use heads the table and is in every JSON
// object, with the elevation and geoid height it came from.
TEST(SurveyCommand, TheHeightUsedIsPrintedWithWhereItCameFrom) {
  struct Case {
    std::vector<std::string> heights;
    const char* line;
  };
  // Three ways to give a height: elevation plus geoid height (300 + -28.5 = 271.5 m), an explicit
  // --height, or nothing at all, which uses 0 m, the ellipsoid.
  const Case cases[] = {
      {{"--elevation", "300", "--geoid", "-28.5"},
       "Ellipsoid height H: 271.500 m (elevation 300.000 m + geoid height -28.500 m).\n"},
      {{"--height", "250"}, "Ellipsoid height H: 250.000 m.\n"},
      {{}, "Ellipsoid height H: 0.000 m (no height given: the ellipsoid).\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--inspect", "45.5", "-93.5", "-F4", "-SUM"};
    arguments.insert(arguments.end(), c.heights.begin(), c.heights.end());
    const Outcome table = Command(arguments);
    ASSERT_EQ(table.status, 0) << table.err;
    // On failure, only the first 300 characters of the table are printed, which is enough to show
    // its heading lines.
    EXPECT_NE(table.out.find(c.line), std::string::npos) << table.out.substr(0, 300);
    EXPECT_NE(table.out.find("Elev. factor"), std::string::npos);
    arguments.push_back("--json");
    const Outcome json = Command(arguments);
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_FALSE(rows.isEmpty());
    const QJsonObject first = rows[0].toObject();
    EXPECT_TRUE(first["ellipsoid_height"].isDouble());
    // Elevation is null unless it was supplied: with --height, or with no height at all, only the
    // ellipsoid height is known.
    EXPECT_EQ(first["elevation"].isNull(), c.heights.empty() || c.heights[0] == "--height");
  }
  // The inverse command echoes the height it used in its JSON as well.
  const Outcome inverse = Command({"--inverse", "200000", "750000", "201000", "750000", "-SP3",
                                   "-SUM", "--height", "300", "--json"});
  EXPECT_DOUBLE_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(inverse.out))
                       .object()["ellipsoid_height"]
                       .toDouble(),
                   300);
}

// USNG/MGRS takes the standard zone at the boundaries: 90 W begins zone 16.
TEST(SurveyCommand, MgrsOnAZoneBoundaryIsInTheZoneEastOfIt) {
  const Outcome run = Command({"--inspect", "48.5", "-90", "-F4", "-SUM", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).array();
  // The MGRS row is the last object in the inspect array.
  const QJsonObject mgrs = rows.last().toObject();
  EXPECT_TRUE(mgrs["mgrs"].toString().startsWith("16UBU")) << mgrs["mgrs"].toString().toStdString();
}

struct RefusedCase {
  std::vector<std::string> arguments;
  int status;
  const char* message;
};

TEST(SurveyCommand, RefusedCommandLinesSayWhyAndEndWithTheirStatus) {
  // Command-line and data-entry errors end with status 2. The point that is nowhere on the earth
  // ends with status 1. Each message ends with a newline.
  const RefusedCase cases[] = {
      {{"--inspect", "453000"},
       2,
       "Command Line Error: --inspect takes two coordinates (latitude and longitude, or "
       "northing and easting), then its options.\n"},
      {{"--inspect", "453000", "931500", "-SP264"},
       2,
       "Command Line Error: Projection row 264 is the user-defined zone, which is not available "
       "here.\n"},
      {{"--inspect", "453000", "931500", "-SP270"},
       2,
       "Command Line Error: Projection row 270 is \"Determined by Batch File\", which is not "
       "available here.\n"},
      {{"--inspect", "453000", "931500", "-SP271"},
       2,
       "Command Line Error: There is no projection row 271 to inspect.\n"},
      // Heights are never guessed, and an option is given once.
      {{"--inspect", "453000", "931500", "--elevation", "300"},
       2,
       "Command Line Error: --elevation needs --geoid: the geoid height turns the elevation into "
       "the ellipsoid height the factors use.\n"},
      {{"--inspect", "453000", "931500", "--geoid", "-28"},
       2,
       "Command Line Error: --geoid needs --elevation: the ellipsoid height is the elevation "
       "plus the geoid height.\n"},
      {{"--inspect", "453000", "931500", "--height", "1", "--height", "2"},
       2,
       "Command Line Error: The option --height is given twice.\n"},
      {{"--inverse", "1", "2", "3", "4", "-SP3", "-SP4"},
       2,
       "Command Line Error: The option -SP is given twice.\n"},
      {{"--inspect", "453000", "931500", "-SUM", "-SUE"},
       2,
       "Command Line Error: The option -SU is given twice.\n"},
      // Grid coordinates whose position is nowhere near the state.
      {{"--inspect", "-99999999", "500000", "-SP3", "-SUM"},
       2,
       "Data entry error: The entered northing/Y and easting/X are nowhere near Velmora. Change "
       "them.\n"},
      {{"--inspect", "1000", "1000", "-SP3", "-SUM"},
       2,
       "Data entry error: The entered northing/Y and easting/X are nowhere near Velmora. Change "
       "them.\n"},
      {{"--inverse", "100000", "500000", "100000", "-9000000", "-SP3", "-SUM"},
       2,
       "Data entry error: The entered northing/Y and easting/X are nowhere near Velmora. Change "
       "them.\n"},
      {{"--inspect", "453000", "931500", "--height", "high"},
       2,
       "Command Line Error: The option --height needs a number.\n"},
      {{"--inspect", "453000", "931500", "--height", "1", "--geoid", "-30"},
       2,
       "Command Line Error: Give either --height or --elevation and --geoid, not both.\n"},
      {{"--inspect", "453000", "931500", "--elevation", "32809", "--geoid", "-30"},
       2,
       "Data entry error: The elevation must be a number between -10000 and 10000 m.\n"},
      {{"--inspect", "1e12", "500000", "-SP2"},
       1,
       "Inspect Error: The point is no place on the earth in its own system.\n"},
      {{"--inverse", "1", "2", "3", "4"},
       2,
       "Command Line Error: --inverse takes the two points' coordinates N1 E1 N2 E2 and the "
       "projection row -SPn.\n"},
      {{"--inverse", "1", "2", "1", "2", "-SP3"},
       2,
       "Data entry error: The two points are the same: they have no distance or azimuth.\n"},
      {{"--inverse", "1", "2", "3", "4", "-SP3", "-X"},
       2,
       "Command Line Error: Unknown option -X.\n"},
  };
  // Every refusal must produce the exact message on the error stream and leave standard output
  // empty.
  for (const RefusedCase& c : cases) {
    const Outcome run = Command(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace ostrel
