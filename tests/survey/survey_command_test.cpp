#include "survey/survey_command.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

namespace ostrel {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Command(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status =
      RunSurveyCommand(arguments, {std::filesystem::path(OSTREL_DATUM_GRID)}, out, err);
  return {status, out.str(), err.str()};
}

TEST(SurveyCommand, InspectJsonHasOneObjectPerRowWithItsFields) {
  const Outcome run = Command({"--inspect", "45.0352777777778", "-93.2666666666667", "-F4", "-SUM",
                               "--height", "281.941", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonArray rows = doc.array();
  ASSERT_GT(rows.size(), 110);
  const QJsonObject latLong = rows[0].toObject();
  EXPECT_EQ(latLong["row"].toInt(), 1);
  EXPECT_EQ(latLong["datum"].toString(), "NAD83");
  EXPECT_DOUBLE_EQ(latLong["latitude"].toDouble(), 45.0352778);
  EXPECT_EQ(latLong["latitude_dms"].toString(), "450207.00000");
  int best = 0;
  for (const auto& value : rows) {
    const QJsonObject row = value.toObject();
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
  const Outcome run =
      Command({"--inverse", "200000", "750000", "201000", "750000", "-SP3", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  EXPECT_DOUBLE_EQ(o["grid_distance"].toDouble(), 1000);
  EXPECT_DOUBLE_EQ(o["grid_azimuth"].toDouble(), 0);
  for (const char* key : {"ground_distance", "geodesic_distance", "forward_azimuth", "back_azimuth",
                          "convergence_1", "convergence_2"}) {
    EXPECT_TRUE(o[key].isDouble()) << key;
  }
}

struct RefusedCase {
  std::vector<std::string> arguments;
  int status;
  const char* message;
};

TEST(SurveyCommand, RefusedCommandLinesSayWhyAndEndWithTheirStatus) {
  const RefusedCase cases[] = {
      {{"--inspect", "453000"},
       2,
       "Command Line Error: --inspect takes two coordinates (latitude and longitude, or "
       "northing and easting), then its options.\n"},
      {{"--inspect", "453000", "931500", "-SP264"},
       2,
       "Command Line Error: There is no projection row 264 to inspect.\n"},
      {{"--inspect", "453000", "931500", "--height", "high"},
       2,
       "Command Line Error: The option --height needs a number.\n"},
      {{"--inspect", "453000", "931500", "--height", "1", "--geoid", "-30"},
       2,
       "Command Line Error: Give either --height or --elevation and --geoid, not both.\n"},
      {{"--inspect", "453000", "931500", "--elevation", "32809"},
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
  for (const RefusedCase& c : cases) {
    const Outcome run = Command(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace ostrel
