/*
 * Runs RunAcpBatch, through the BatchJobTest fixture, on comma-delimited lines of X, Y, county,
 * code and note, then checks the target. A heading line gets the fourteen Field names appended, a
 * good line gets fourteen values, and a faulty line is written behind a marker while the job goes
 * on. A first line that reads as numbers is taken as data. Tests that need the datum grid skip
 * without it.
 */
#include "batch/acp_batch.h"

#include "batch_job_test.h"

namespace ostrel {
namespace {

// Fields appended to a converted line.
enum Field { LATD, LATM, LATS, LOND, LONM, LONS, CCX, CCY, CCZONE, SPX, SPY, SPZONE, UTX, UTY };

// The five source columns. Run expects the output heading to be this text followed by the fourteen
// appended names.
constexpr const char* Heading = "X,Y,COUNTY,CODE,NOTE";

// Every test starts with the ACP target and Quiet mode. A test changes either one only to check a
// refusal.
class AcpBatchTest : public BatchJobTest {
 protected:
  AcpBatchTest() {
    session_.Settings.Choice.TargetFormat = TargetFormat::AcpBatch;
    session_.Settings.Choice.BatchMode = BatchMode::Quiet;
  }
  // Runs the job on a heading and these lines; the output lines after the heading.
  std::vector<std::string> Run(const std::vector<std::string>& lines) {
    // The heading is put in front, so callers pass data lines only.
    std::vector<std::string> source{Heading};
    source.insert(source.end(), lines.begin(), lines.end());
    Source(source);
    RunAcpBatch(session_);
    std::vector<std::string> out = Target();
    EXPECT_FALSE(out.empty());
    // Returning early keeps out[0] from being read on an empty target.
    if (out.empty()) return out;
    EXPECT_EQ(out[0], std::string(Heading) +
                          ",LATD,LATM,LATS,LOND,LONM,LONS,CCX,CCY,CCZONE,SPX,SPY,SPZONE,UTX,UTY");
    // Dropping the heading makes out[i] line up with lines[i].
    out.erase(out.begin());
    return out;
  }
};

// A wrong target format shows one "Invalid target" box, switches to interactive, shows the main
// window once and writes no target.
TEST_F(AcpBatchTest, AWrongTargetFormatIsRefused) {
  session_.Settings.Choice.TargetFormat = TargetFormat::CpiBatch;
  session_.Settings.Choice.BatchMode = BatchMode::Batch;
  RunAcpBatch(session_);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "The target format must be ACP Database Dump");
  EXPECT_EQ(ui_.Messages[0].Title, "Invalid target");
  EXPECT_EQ(session_.Settings.Choice.BatchMode, BatchMode::Interactive);
  EXPECT_EQ(ui_.MainWindowShown, 1);
  EXPECT_FALSE(TargetExists());
}

// With a numeric first line no heading is written. The "0,0" line and the blank one add no output,
// so the two copies of the line come out identical. A "Finished" box appears even in Quiet mode.
TEST_F(AcpBatchTest, ANumericFirstLineIsDataAndNoHeadingIsWritten) {
  const std::string line = "93.1530,45.0712,Ambrose,LL,first";
  Source({line, "0,0,Ambrose,LL,passed over", "", line});
  RunAcpBatch(session_);
  const auto out = Target();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], out[1]);
  EXPECT_EQ(Appended(out[0], line).size(), 14u);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Finished");
}

// DD.MMSS values become packed angles; the smaller angle is the latitude,
// whichever field holds it.
TEST_F(AcpBatchTest, LatitudeAndLongitudeInEitherOrder) {
  // 93.1530 reads as 93 degrees 15 minutes 30 seconds and 45.0712 as 45 degrees 7 minutes 12
  // seconds. 45 is the smaller angle, so it fills LATD to LATS whichever column it came from. The
  // packed -931530 with lower-case "ll" yields the same fields.
  const std::vector<std::string> lines = {"93.1530,45.0712,Ambrose,LL,dotted",
                                          "45.0712,93.1530,Ambrose,LL,exchanged",
                                          "-931530,450712,Ambrose,ll,packed"};
  const auto out = Run(lines);
  ASSERT_EQ(out.size(), 3u);
  const auto fields = Appended(out[0], lines[0]);
  const std::vector<std::string> angles(fields.begin(), fields.begin() + CCX);
  // The six angle fields come before CCX.
  EXPECT_EQ(angles, (std::vector<std::string>{"45", "7", "12.00000", "93", "15", "30.00000"}));
  EXPECT_EQ(fields[CCZONE], "Ambrose County");
  EXPECT_EQ(fields[SPZONE], "S");
  EXPECT_EQ(Appended(out[1], lines[1]), fields);
  EXPECT_EQ(Appended(out[2], lines[2]), fields);
}

TEST_F(AcpBatchTest, CodesNameTheSystemUnitsAndZone) {
  // The codes are read without regard to letter case, a leading M marks input in metres, and an
  // empty code means the county zone. Metre input is reported in feet, as TargetUnitsLabel "(ft)"
  // shows.
  SkipWithoutGrid();
  const std::vector<std::string> lines = {
      "1777545.208,366034.075,Kinross,SPN27,north plane 27",
      "548630.9,111301.7,Kinross,MSPN27,the same in metres",
      "500000,120000,Castine,CCN,county north",
      "152400.3048,30480.061,Ambrose,mcc,the false origin in metres",
      "500000,120000,Castine,CCS,county south",
      "500000,120000,Lac des Pins,,no code: the county zone",
      "820000.23,300000.17,Castine,MSPC,metres central",
      "1186800.5,17410700.2,Bellweather,UTM,south of the divide",
      "1186800.5,17410700.2,Bellweather,UTM27,NAD27 UTM",
  };
  const auto out = Run(lines);
  ASSERT_EQ(out.size(), lines.size());
  std::vector<std::vector<std::string>> fields;
  for (std::size_t i = 0; i < out.size(); ++i) fields.push_back(Appended(out[i], lines[i]));
  // Metres and feet of one point agree to the rounding of the input.
  EXPECT_EQ(fields[0][LATD], fields[1][LATD]);
  EXPECT_EQ(fields[0][LATM], fields[1][LATM]);
  EXPECT_EQ(fields[0][CCZONE], "Kinross County");
  EXPECT_EQ(fields[0][SPZONE], "N");
  EXPECT_EQ(fields[2][CCZONE], "Castine County North Zone");
  EXPECT_EQ(fields[2][CCX], "500000.000");
  EXPECT_EQ(fields[2][CCY], "120000.000");
  EXPECT_EQ(fields[3][CCX], "500000.000");
  // 30480.061 m × 3937/1200 is 100000.0 ft, which rounds to this value. By the same factor,
  // 820000.23 m gives the 2690284.088 below.
  EXPECT_EQ(fields[3][CCY], "100000.000");
  EXPECT_EQ(fields[4][CCZONE], "Castine County South Zone");
  EXPECT_EQ(fields[5][CCZONE], "Lac des Pins County");
  EXPECT_EQ(fields[5][CCX], "500000.000");
  EXPECT_EQ(fields[6][CCZONE], "Castine County South Zone");  // 46.799 N, below 46.8036
  EXPECT_EQ(fields[6][SPZONE], "C");
  EXPECT_EQ(fields[6][SPX], "2690284.088");  // 820000.23 m in feet
  EXPECT_EQ(fields[7][CCZONE], "Bellweather County South Zone");
  EXPECT_EQ(fields[7][UTX], "1186800.500");
  EXPECT_NE(fields[8][UTX], fields[7][UTX]);  // shifted from NAD27
  EXPECT_EQ(session_.Settings.Labels.TargetUnitsLabel, "(ft)");
}

// Each faulty line is written as " **** " plus the marker text plus " **** " followed by the whole
// line, and the job goes on. A line of two fields only ("93.1,45.0") gets the same marker as an
// unknown code.
TEST_F(AcpBatchTest, FaultyLinesGetTheirMarkerAndTheJobGoesOn) {
  const std::vector<std::string> lines = {
      "500000,120000,OUT OF STATE,UTM,elsewhere",
      "500000,120000,Bellweather,CC,no zone",
      "500000,120000,Saint Aubin,,no zone either",
      "500000,120000,Castine,XYZ,unknown code",
      "93.1530,45.0712,Atlantis,LL,no county",
      "93.1530,45.0712,,LL,no county at all",
      "93.1530,45.0712,Castine,CCC,Castine has no central zone",
      "93.1,45.0",
      "479000,abc,Ambrose,UTM,no northing",
      "1e300,1e300,Ambrose,SPS,too far",
      "93.1530,91.0000,Ambrose,LL,beyond the pole",
      "181.0000,45.0712,Ambrose,LL,beyond the date line",
      "0,0,Ambrose,LL,passed over",
      "93.1530,45.0712,Ambrose,LL,good",
  };
  const auto out = Run(lines);
  const std::vector<std::string> wanted = {
      " **** Point is not in Velmora **** " + lines[0],
      " **** County Zone Not Specified **** " + lines[1],
      " **** County Zone Not Specified **** " + lines[2],
      " **** No Coordinate Datum Found **** " + lines[3],
      " **** County Name Was Not Found **** " + lines[4],
      " **** County Name Was Not Found **** " + lines[5],
      " **** County Name Was Not Found **** " + lines[6],
      " **** No Coordinate Datum Found **** " + lines[7],
      " **** Bad Coordinate Values **** " + lines[8],
      " **** Bad Coordinate Values **** " + lines[9],
      " **** Bad Coordinate Values **** " + lines[10],
      " **** Bad Coordinate Values **** " + lines[11],
  };
  // The final good line adds one output line, and the "0,0" line before it adds none.
  ASSERT_EQ(out.size(), wanted.size() + 1);
  for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(out[i], wanted[i]);
  EXPECT_EQ(Appended(out.back(), lines.back()).size(), 14u);
}

// A NAD27 position outside the datum grid cannot be given in NAD83: the line
// is marked rather than written with unshifted coordinates.
TEST_F(AcpBatchTest, ANad27PointOutsideTheGridIsMarked) {
  SkipWithoutGrid();
  const std::vector<std::string> lines = {"93.1530,40.0712,Ambrose,LL27,south of the grid",
                                          "93.1530,45.0712,Ambrose,LL27,inside"};
  const auto out = Run(lines);
  ASSERT_EQ(out.size(), 2u);
  // At latitude 40 the point lies outside the grid, so the line is marked instead of converted.
  EXPECT_EQ(out[0], " **** NADCON Data Missing **** " + lines[0]);
  EXPECT_EQ(Appended(out[1], lines[1]).size(), 14u);
}

// In a county field of nine words the ninth, Atlantis, is not read, and the zone comes out as
// Ambrose County.
TEST_F(AcpBatchTest, MoreThanEightCountyWordsUseTheFirstEight) {
  const std::string line =
      "93.1530,45.0712,Ambrose County NAD83 -2- Ambrose Ambrose Ambrose Ambrose Atlantis,LL,nine words";
  const auto out = Run({line});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(Appended(out[0], line)[CCZONE], "Ambrose County");
}

}  // namespace
}  // namespace ostrel
