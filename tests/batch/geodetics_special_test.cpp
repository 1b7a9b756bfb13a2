/*
 * These tests cover RunGeodeticsSpecial, the whole-file job that reads a comma-separated station
 * list and writes a target file with plane and county coordinates for each station. Each test
 * builds a JobSession with its files in a fresh folder, then sets the target format and writes the
 * source bytes. It runs the job and checks the messages recorded by the scripted UI, the session's
 * state and the target file byte for byte. The cases are a refused target format, the two target
 * units, trailing fields, positions no zone can take, a target named like its source and a source
 * that cannot be opened.
 */
#include "batch/geodetics_special.h"

#include <gtest/gtest.h>

#include "job_session.h"

namespace ostrel {
namespace {

using testing::Fixture;
using testing::JobSession;
using testing::ReadBytes;
using testing::WriteBytes;

// The same refusal is checked in each batch mode, and only the mode's side effects differ. Batch
// mode falls back to Interactive and shows the main window once. Quiet stays Quiet and asks the
// session to end. Interactive changes neither.
TEST(GeodeticsSpecial, RefusesAnotherTargetFormatInEveryBatchMode) {
  struct Case {
    BatchMode mode;
    BatchMode modeAfter;
    int mainWindowShown;
    bool endRequested;
  };
  const Case cases[] = {
      {BatchMode::Interactive, BatchMode::Interactive, 0, false},
      {BatchMode::Batch, BatchMode::Interactive, 1, false},
      {BatchMode::Quiet, BatchMode::Quiet, 0, true},
  };
  for (const Case& c : cases) {
    JobSession job("special_refusal");
    job.session.Settings.Choice.BatchMode = c.mode;
    job.session.Settings.Choice.TargetFormat = TargetFormat::GeodeticsDump;
    const JobResult result = RunGeodeticsSpecial(job.session);
    // Exactly one warning is recorded in every mode, Quiet included, and the job's result carries
    // the same text.
    ASSERT_EQ(job.ui.Messages.size(), 1u);
    EXPECT_EQ(job.ui.Messages[0].Text, "The target format must be Geodetics Special");
    EXPECT_EQ(job.ui.Messages[0].Title, "Invalid target");
    EXPECT_EQ(job.ui.Messages[0].Icon, MessageIcon::Warning);
    EXPECT_EQ(result.Message, "The target format must be Geodetics Special");
    EXPECT_EQ(job.session.Settings.Choice.BatchMode, c.modeAfter);
    EXPECT_EQ(job.ui.MainWindowShown, c.mainWindowShown);
    EXPECT_EQ(job.session.EndRequested, c.endRequested);
    // A refused job creates no target file at all.
    EXPECT_FALSE(std::filesystem::exists(job.session.Settings.Choice.TargetFile));
  }
}

// Titles skipped, a county in lower case, a county zone by its zone word, out
// of state, an unknown county, an empty county (the first county zone), lines
// the job cannot read, lines without a comma. The feet file is the one the
// end-to-end test compares; both were checked against PROJ.
TEST(GeodeticsSpecial, WritesEveryKindOfStationInTheTargetUnits) {
  // The units label alone decides which expected file the output must match, byte for byte, from
  // the same fixture.
  for (const char* units : {"(m)", "(ft)"}) {
    JobSession job("special_units");
    job.session.Settings.Choice.TargetFormat = TargetFormat::GeodeticsSpecial;
    job.session.Settings.Labels.TargetUnitsLabel = units;
    job.SetSource(ReadBytes(Fixture("batch/geodetics_special.csv")));
    RunGeodeticsSpecial(job.session);
    // A successful run records no message and leaves Busy cleared.
    EXPECT_TRUE(job.ui.Messages.empty());
    EXPECT_FALSE(job.ui.Busy);
    const char* expected = std::string(units) == "(m)" ? "batch/geodetics_special_metres.csv"
                                                       : "batch/geodetics_special_feet.csv";
    EXPECT_EQ(ReadBytes(job.session.Settings.Choice.TargetFile), ReadBytes(Fixture(expected)))
        << units;
  }
}

TEST(GeodeticsSpecial, KeepsTheRestOfTheLineAndReachesTheNorthShoreZone) {
  JobSession job("special_rest");
  job.session.Settings.Choice.TargetFormat = TargetFormat::GeodeticsSpecial;
  // The first line has a lower-case county, the zone words "North Shore", a quoted field holding a
  // comma and an empty last field. The second line is in upper case, has no zone words and ends
  // without a line break.
  job.SetSource(
      "47100000000,90000000000,SHORE PT,Corran,North Shore,,2nd,\"a,b\",\r\n"
      "47100000000,90000000000,SHORE PT,CORRAN,,,1");
  RunGeodeticsSpecial(job.session);
  // Without zone words Corran is its North zone (figures checked against
  // PROJ); with "North Shore" the oblique zone, whose figures are the engine's.
  const std::string out = ReadBytes(job.session.Settings.Choice.TargetFile);
  // Both stations share this prefix because they have the same position: the rewritten latitude
  // and longitude and the same state plane X and Y. Only the county X and Y that follow differ by
  // zone.
  const std::string plane = "471000.00000,900000.00000,1034969.472,178828.382,";
  // Searching from a leading CRLF checks that each station starts its own line. The quoted "a,b"
  // and the empty trailing field come out as they were written.
  EXPECT_NE(out.find("\r\nSHORE PT,Corran," + plane + "243398.709,15543.071,2nd,\"a,b\",\r\n"),
            std::string::npos)
      << out;
  // The last source line had no line break, yet its output line ends with CRLF.
  EXPECT_NE(out.find("\r\nSHORE PT,CORRAN," + plane + "171358.775,-49178.998,1\r\n"),
            std::string::npos)
      << out;
}

// The pole, which the zones cannot take, and positions that are no place on
// the earth (latitude 95 degrees, longitude 181 degrees) are marked.
TEST(GeodeticsSpecial, MarksAPositionItsZonesCannotTake) {
  JobSession job("special_pole");
  job.session.Settings.Choice.TargetFormat = TargetFormat::GeodeticsSpecial;
  const std::string lines =
      "90000000000,00000000000,POLE,Corran,North Shore,,1\r\n"
      "95000000000,93150054321,NORTH,Ambrose,,,1\r\n"
      "45100012345,181000000000,EAST,Ambrose,,,1\r\n";
  job.SetSource(lines);
  RunGeodeticsSpecial(job.session);
  // The header is written first, and each bad line is copied whole with the marker appended after
  // a space.
  EXPECT_EQ(ReadBytes(job.session.Settings.Choice.TargetFile),
            "STATION NAME,COUNTY NAME,LATITUDE,LONGITUDE,XCOORD,YCOORD,COUNTY X,COUNTY Y,ORDER\r\n"
            "90000000000,00000000000,POLE,Corran,North Shore,,1 **** Bad Input Line ****\r\n"
            "95000000000,93150054321,NORTH,Ambrose,,,1 **** Bad Input Line ****\r\n"
            "45100012345,181000000000,EAST,Ambrose,,,1 **** Bad Input Line ****\r\n");
}

TEST(GeodeticsSpecial, NeverWritesOverItsStationList) {
  JobSession job("special_same");
  job.session.Settings.Choice.TargetFormat = TargetFormat::GeodeticsSpecial;
  // The target path is set to the source's own path.
  job.session.Settings.Choice.TargetFile = job.session.Settings.Choice.SourceFile;
  job.SetSource("45100012345,93150054321,AMBROSE 1,Ambrose,,,1");
  RunGeodeticsSpecial(job.session);
  ASSERT_EQ(job.ui.Messages.size(), 1u);
  EXPECT_EQ(job.ui.Messages[0].Text, "Source file has same name as target file.");
  EXPECT_EQ(job.ui.Messages[0].Title, "Conflicting file names");
  // The refused job leaves the station list untouched.
  EXPECT_EQ(ReadBytes(job.session.Settings.Choice.SourceFile),
            "45100012345,93150054321,AMBROSE 1,Ambrose,,,1");
}

TEST(GeodeticsSpecial, TellsWhenTheSourceCannotBeOpenedAndLeavesTheTarget) {
  JobSession job("special_missing");
  job.session.Settings.Choice.TargetFormat = TargetFormat::GeodeticsSpecial;
  // A target already exists, but no source is written, so opening the source fails.
  WriteBytes(job.session.Settings.Choice.TargetFile, "earlier results\r\n");
  RunGeodeticsSpecial(job.session);
  ASSERT_EQ(job.ui.Messages.size(), 1u);
  EXPECT_EQ(job.ui.Messages[0].Title, "Source file error");
  EXPECT_FALSE(job.ui.Busy);
  // The earlier target is kept rather than truncated.
  EXPECT_EQ(ReadBytes(job.session.Settings.Choice.TargetFile), "earlier results\r\n");
}

}  // namespace
}  // namespace ostrel
