/*
 * Tests the CPI database dump job end to end. Each case writes a source CSV of corner records,
 * runs CpiBatch or RunCpiBatch on the fixture's session, and checks the target lines and the
 * messages the scripted UI took. Record places the county in column 20, y and x in 24 and 25, the
 * system in 26, units in 27, accuracy in 28 and adjustment in 32. A converted record gets twelve
 * fields appended in the order of Field. Cases that need a datum shift skip when the grid file is
 * not in the build folder.
 */
#include "batch/cpi_batch.h"

#include "batch_job_test.h"

namespace ostrel {
namespace {

// A corner record: the columns the job reads, the others as a CPI export
// leaves them.
std::string Record(const std::string& county, const std::string& y, const std::string& x,
                   const std::string& system, const std::string& units = "FEET",
                   const std::string& accuracy = "1", const std::string& adjustment = "") {
  // Column 54 is the last, so a record has 55 fields joined by 54 commas, and unset columns stay
  // empty.
  std::vector<std::string> columns(55);
  columns[0] = "SEC";
  columns[20] = county;
  columns[24] = y;
  columns[25] = x;
  columns[26] = system;
  columns[27] = units;
  columns[28] = accuracy;
  columns[32] = adjustment;
  columns[54] = "QUAD";
  std::string line = columns[0];
  for (std::size_t i = 1; i < columns.size(); ++i) line += "," + columns[i];
  return line;
}

// Fields appended to a converted record.
enum Field { HA83_FT, LAT, LON, SPX, SPY, SPZONE, CCX, CCY, CCZONE, UTX, UTY, SOURCE_COORDS };

class CpiBatchTest : public BatchJobTest {
 protected:
  CpiBatchTest() {
    session_.Settings.Choice.TargetFormat = TargetFormat::CpiBatch;
    // Quiet is the default for these cases; the cases about mode handling set their own.
    session_.Settings.Choice.BatchMode = BatchMode::Quiet;
  }
  // Runs the job; the output lines after the heading.
  std::vector<std::string> Run(const std::vector<std::string>& lines) {
    Source(lines);
    job_.Run();
    // Target also checks that every line ends with CR LF. The first line is the heading the job
    // writes, and dropping it makes out[i] pair with source record i.
    std::vector<std::string> out = Target();
    EXPECT_FALSE(out.empty());
    if (!out.empty()) out.erase(out.begin());
    return out;
  }
  CpiBatch job_{session_};
};

TEST_F(CpiBatchTest, AWrongTargetFormatIsRefusedInEveryBatchMode) {
  session_.Settings.Choice.TargetFormat = TargetFormat::AcpBatch;
  // In Batch mode the job falls back to Interactive and shows the main window once, while
  // Interactive and Quiet stay as they are and show nothing. Every mode gives one warning, and the
  // result carries its text.
  for (BatchMode mode : {BatchMode::Interactive, BatchMode::Batch, BatchMode::Quiet}) {
    ui_.Messages.clear();
    ui_.MainWindowShown = 0;
    session_.Settings.Choice.BatchMode = mode;
    const JobResult result = RunCpiBatch(session_);
    ASSERT_EQ(ui_.Messages.size(), 1u);
    EXPECT_EQ(ui_.Messages[0].Text, "The target format must be CPI Database Dump");
    EXPECT_EQ(ui_.Messages[0].Title, "Invalid target");
    EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Warning);
    EXPECT_EQ(result.Message, "The target format must be CPI Database Dump");
    EXPECT_EQ(session_.Settings.Choice.BatchMode,
              mode == BatchMode::Batch ? BatchMode::Interactive : mode);
    EXPECT_EQ(ui_.MainWindowShown, mode == BatchMode::Batch ? 1 : 0);
  }
  // No mode creates the target when the format is refused.
  EXPECT_FALSE(TargetExists());
}

TEST_F(CpiBatchTest, HeadingAndLinesWithoutCommaArePassedOverAndTheJobAnnouncesItsEnd) {
  const std::string record = Record("Ambrose", "451230.5", "931500.25", "LAT/LONG NAD83");
  // The source heading and the line without a comma produce no output lines of their own, so only
  // the record follows the written heading.
  const auto out = Run({"CORNER_TYPE,TYPE_NUM,PM", "exported corners", record});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(Appended(out[0], record).size(), 12u);
  // The written heading starts with the source heading and adds the names of the appended columns.
  EXPECT_EQ(Target()[0].substr(0, 23), "CORNER_TYPE,TYPE_NUM,PM");
  EXPECT_NE(
      Target()[0].find(
          ",USGS_QUADRANGLE,HA83_FT,LAT,LON,SPX,SPY,SPZONE,CCX,CCY,CCZONE,UTX,UTY,SOURCE_COORDS"),
      std::string::npos);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "Output File Written");
  EXPECT_EQ(ui_.Messages[0].Title, "Finished");
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Information);
  // The busy state is cleared once the finished message is shown.
  EXPECT_FALSE(ui_.Busy);
}

// A single-zone county is remembered from one record to the next; a county
// with several zones is searched for again. Either way every record gets the
// line it gets when it is the only record of its file.
TEST_F(CpiBatchTest, TheRememberedCountyGivesWhatASearchGives) {
  const std::string ambrose = Record("Ambrose", "451230.5", "931500.25", "LAT/LONG NAD83");
  const std::string bellweather = Record("Bellweather", "475500", "945000", "LAT/LONG NAD83");
  const std::string bellweatherSouth = Record("Bellweather", "463000", "945000", "LAT/LONG NAD83");
  // The Ambrose records after the Bellweather ones show that a change of county does not carry the
  // remembered county along.
  const std::vector<std::string> records = {ambrose,     ambrose,          ambrose,
                                            bellweather, bellweatherSouth, ambrose};
  const std::vector<std::string> together = Run(records);
  ASSERT_EQ(together.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    Source({records[i]});
    // Each record is run again alone in a fresh CpiBatch that overwrites the same target, and
    // out[1] is its only line after the heading.
    CpiBatch alone(session_);
    alone.Run();
    const std::vector<std::string> out = Target();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(together[i], out[1]) << i;
  }
}

TEST_F(CpiBatchTest, HorizontalAccuracyInFeet) {
  SkipWithoutGrid();
  struct Case {
    const char* units;
    const char* accuracy;
    const char* system;
    const char* feet;
  } cases[] = {
      {"FEET", "0", "LAT NAD83", "50"},         // no accuracy: 50 at index 4
      {"METERS", "0.03", "LAT NAD83", "0.10"},  // 0.098425 ft at index 1
      {"METERS", "3 F", "LAT NAD83", "3.0"},    // already feet, index 2
      {"FEET", "0.2 M", "LAT NAD83", "0.66"},   // metres by its letter
      {"FEET", "7", "LAT NAD83", "7"},          // index 3
      {"FEET", "49", "LAT NAD83", "49"},
      {"FEET", "49.4", "LAT NAD83", "50"},  // above 49: index 4, tens
      {"FEET", "2", "LAT NAD27", "2.5"},    // a NAD27 source adds half a foot
  };
  // All cases go through one run, and since every record converts, out[i] pairs with lines[i].
  std::vector<std::string> lines;
  for (const Case& c : cases)
    lines.push_back(Record("Ambrose", "451230.5", "931500.25", c.system, c.units, c.accuracy));
  const auto out = Run(lines);
  ASSERT_EQ(out.size(), std::size(cases));
  for (std::size_t i = 0; i < out.size(); ++i)
    EXPECT_EQ(Appended(out[i], lines[i])[HA83_FT], cases[i].feet) << cases[i].accuracy;
}

TEST_F(CpiBatchTest, SourceSystemsAndTheirNotes) {
  SkipWithoutGrid();
  const std::vector<std::string> lines = {
      Record("Ambrose", "451230.5", "-931500.25", "Lat/Long NAD 27"),
      Record("Ambrose", "5006000", "479000", "UTM 15 NAD83", "METERS"),
      Record("Ambrose", "800000", "2188000", "SPC-S NAD27"),
      Record("Ambrose", "40000", "150000", "CCS -1- NAD83", "METERS"),
      Record("Ambrose", "40000", "150000", "CCS -1-", "METERS"),  // no NAD: the tag runs to the end
  };
  const auto out = Run(lines);
  ASSERT_EQ(out.size(), lines.size());
  const char* notes[] = {
      "NAD27 Latitude and Longitude", "NAD83 Universal Transverse Mercator Zone 15E",
      "NAD27 Velmora State Plane South Zone", "NAD83 Alder County", "NAD83 Alder County"};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto fields = Appended(out[i], lines[i]);
    EXPECT_EQ(fields[SOURCE_COORDS], notes[i]);
    // A CCS tag of another county: the county columns stay with Ambrose.
    EXPECT_EQ(fields[SPZONE], "S");
    EXPECT_EQ(fields[CCZONE], "");
  }
  // A CCS text without NAD reads as NAD83 and gives the same appended fields as the explicit text.
  EXPECT_EQ(Appended(out[3], lines[3]), Appended(out[4], lines[4]));
  // The NAD27 latitude and longitude are shifted to NAD83.
  EXPECT_NE(Appended(out[0], lines[0])[LAT], "45.208472222");
  // The labels follow the records: target feet, and source metres from the METERS units column.
  EXPECT_EQ(session_.Settings.Labels.TargetUnitsLabel, "(ft)");
  EXPECT_EQ(session_.Settings.Labels.SourceUnitsLabel, "(m)");
}

// County coordinate systems exist on NAD83 only: a CCS text that names NAD27
// is read on NAD83 without a datum shift, as its note says.
TEST_F(CpiBatchTest, ACountySystemIsNeverShifted) {
  const std::vector<std::string> lines = {
      Record("Ambrose", "40000", "150000", "CCS -1- NAD83", "METERS", "2 F"),
      Record("Ambrose", "40000", "150000", "CCS -1- NAD27", "METERS", "2 F"),
  };
  const auto out = Run(lines);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(Appended(out[0], lines[0]), Appended(out[1], lines[1]));
  // The accuracy "2 F" is already in feet, and no half foot is added even though the text names
  // NAD27.
  EXPECT_EQ(Appended(out[1], lines[1])[HA83_FT], "2.0");
  EXPECT_EQ(Appended(out[1], lines[1])[SOURCE_COORDS], "NAD83 Alder County");
}

TEST_F(CpiBatchTest, SplitCountiesTakeTheZoneOfTheirLatitude) {
  const std::vector<std::string> lines = {
      Record("Bellweather", "475500", "945000", "LAT NAD83"),      // south of 48.02
      Record("Bellweather", "480600", "950000", "LAT NAD83"),      // north of it
      Record("Bellweather", "30000", "150000", "CCS -4S- NAD83"),  // its own south zone
      Record("Bellweather", "475500", "945000", "LAT NAD83"),      // searched again: split
      Record("Corran Oblique", "471800", "910000", "LAT NAD83"),   // the North Shore zone
      Record("Saint Aubin", "473000", "920000", "LAT NAD83"),      // three-way: central band
  };
  const auto out = Run(lines);
  ASSERT_EQ(out.size(), lines.size());
  // Corran Oblique takes the zone named Lake, and Saint Aubin's middle band is Central.
  const char* zones[] = {"South", "North", "South", "South", "Lake", "Central"};
  for (std::size_t i = 0; i < out.size(); ++i)
    EXPECT_EQ(Appended(out[i], lines[i])[CCZONE], zones[i]) << i;
  // The CCS record's county columns are its source coordinates again.
  const auto own = Appended(out[2], lines[2]);
  EXPECT_EQ(own[CCX], "150000.000");
  EXPECT_EQ(own[CCY], "30000.000");
  EXPECT_EQ(own[SOURCE_COORDS], "NAD83 Bellweather County South Zone");
  // The fourth record repeats the first after a CCS record of the same county, and its county is
  // searched again, giving the same county easting.
  EXPECT_EQ(Appended(out[0], lines[0])[CCX], Appended(out[3], lines[3])[CCX]);
}

TEST_F(CpiBatchTest, FaultyRecordsGetTheirMarkerAndTheJobGoesOn) {
  const std::string good = Record("Ambrose", "451230.5", "931500.25", "LAT NAD83");
  const std::vector<std::string> lines = {
      Record("Atlantis", "451230.5", "931500.25", "LAT NAD83"),
      Record("", "451230.5", "931500.25", "LAT NAD83"),
      Record("Ambrose", "405400", "931500", "LAT NAD83"),  // 40.9 degrees north
      Record("Ambrose", "344000", "857000", "SPC NAD83", "METERS"),
      Record("Ambrose", "344000", "857000", "GRID NAD83", "METERS"),
      Record("Ambrose", "30000", "150000", "CCS -99Q- NAD83", "METERS"),
      Record("Ambrose", "30000", "150000", "CCS NAD83", "METERS"),
      Record("Ambrose", "45x", "931500.25", "LAT NAD83"),
      Record("Ambrose", "", "931500.25", "LAT NAD83"),
      Record("Ambrose", "1e300", "1e300", "UTM NAD83"),
      "SEC,1,5TH,short record",
      good,
  };
  const auto out = Run(lines);
  // A faulty record is written with its marker in front and no appended fields. lines[3] and
  // lines[4] each give two lines, one per fault, so the eleven faulty records give thirteen lines.
  // Only the Coordinate System Not Found marker has a comma before the record.
  const std::vector<std::string> wanted = {
      "**** County Not Found ****" + lines[0],
      "**** County Not Found ****" + lines[1],
      "**** Bad Coordinate Values ****" + lines[2],
      "**** S.P. Zone Not Found ****" + lines[3],
      "**** Bad Coordinate Values ****" + lines[3],
      "**** Coordinate System Not Found ****," + lines[4],
      "**** Bad Coordinate Values ****" + lines[4],
      "**** CCS System Not Found ****" + lines[5],
      "**** CCS System Not Found ****" + lines[6],
      "**** Bad Coordinate Values ****" + lines[7],
      "**** Bad Coordinate Values ****" + lines[8],
      "**** Bad Coordinate Values ****" + lines[9],
      "**** Bad Coordinate Values ****" + lines[10],
  };
  ASSERT_EQ(out.size(), wanted.size() + 1);
  for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(out[i], wanted[i]);
  // The good record after the faults still gets all twelve fields, so the job went on.
  EXPECT_EQ(Appended(out.back(), good).size(), 12u);
}

TEST_F(CpiBatchTest, TheLastRecordsAdjustmentStays) {
  Run({Record("Ambrose", "451230.5", "931500.25", "LAT NAD83", "FEET", "1", "NAD83(1996)"),
       Record("Ambrose", "451230.5", "931500.25", "LAT NAD83", "FEET", "1", " HARN 2007 ")});
  // The adjustment column of the last record sets the session's adjustment: " HARN 2007 " with its
  // blanks gives Y2007, and a later run whose record says "none" sets None.
  EXPECT_EQ(session_.Settings.Choice.Adjustment, NadAdjustment::Y2007);
  Run({Record("Ambrose", "451230.5", "931500.25", "LAT NAD83", "FEET", "1", "none")});
  EXPECT_EQ(session_.Settings.Choice.Adjustment, NadAdjustment::None);
}

// Without the datum grid a NAD27 record cannot be shifted: the program ends
// after the grid's message and leaves no partial target behind.
TEST_F(CpiBatchTest, AMissingGridEndsTheJobAndRemovesTheTarget) {
  // This session is rooted at the temporary folder, so it has no grid to find. Its settings are
  // copied so that it reads the same source and writes the same target.
  Session session(ui_, folder_.Path());
  session.Settings = session_.Settings;
  Source({Record("Ambrose", "451230.5", "931500.25", "LAT NAD83"),
          Record("Ambrose", "451230.5", "931500.25", "LAT NAD27")});
  RunCpiBatch(session);
  // The grid error requests the program's end, and the target is removed even though the first
  // record had converted.
  EXPECT_TRUE(session.EndRequested);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "VlDatum.dat Error");
  EXPECT_FALSE(TargetExists());
}

TEST_F(CpiBatchTest, ASourceThatIsAlsoTheTargetIsLeftAlone) {
  const std::string record = Record("Ambrose", "451230.5", "931500.25", "LAT NAD83");
  Source({record});
  // The "." component makes the path text differ while naming the same file, and the job still
  // detects the conflict.
  session_.Settings.Choice.TargetFile = (folder_ / "." / "in.csv").string();
  RunCpiBatch(session_);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "Source file has same name as target file.");
  EXPECT_EQ(ui_.Messages[0].Title, "Conflicting file names");
  // The source still holds its one record, unchanged.
  EXPECT_EQ(Target(), std::vector<std::string>{record});
}

TEST_F(CpiBatchTest, AMissingSourceFileIsReported) {
  session_.Settings.Choice.SourceFile = (folder_ / "missing.csv").string();
  RunCpiBatch(session_);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Source file error");
  // The message names the missing file.
  EXPECT_NE(ui_.Messages[0].Text.find("missing.csv"), std::string::npos);
  EXPECT_FALSE(TargetExists());
}

}  // namespace
}  // namespace ostrel
