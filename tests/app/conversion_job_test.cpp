/*
 * Tests ConversionJob::Run against a Session whose settings the fixture fills for a batch job
 * between two comma-delimited files in a fresh temporary folder. The job converts NAD83 latitude
 * and longitude to North state plane in feet. ScriptedUi records every message box, utility dialog
 * mode and window count, and answers from queues the tests fill before each Run. Each test then
 * checks the recorded messages, the JobResult message, the target and report bytes, the output
 * grid, the plot and the job's Summary. The cases cover combination rules, the per-format writers,
 * point numbering, skipping and cancelling, the datum grid's use, and jobs that convert nothing or
 * fail while leaving older files as they were.
 */
#include "app/conversion_job.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../catalogue_rows.h"
#include "../scripted_ui.h"
#include "../test_files.h"
#include "formats/delimited_layouts.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// A NAD83 latitude-longitude point of the standard layout, without a number.
std::string Point(int i) {
  // The name field is P followed by i, and the fourth field, the point number, stays empty. The
  // numbers 10 + i % 40 keep each value in the 10 to 49 range, so Point(1) is
  // "472511.5,-932211.25,P1,,,,,\r\n".
  return "4725" + std::to_string(10 + i % 40) + ".5,-9322" + std::to_string(10 + i % 40) + ".25,P" +
         std::to_string(i) + ",,,,,\r\n";
}

class ConversionJobTest : public ::testing::Test {
 protected:
  ConversionJobTest() {
    // mkdtemp creates the folder by replacing XXXXXX in place, which is why it is handed the
    // string's own writable buffer.
    std::string pattern = (fs::temp_directory_path() / "ostrel-job-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    // A job from NAD83 latitude and longitude to North state plane in feet,
    // one delimited file to another, batch, no reports.
    ConversionSettings& s = session_.Settings;
    s.Choice.SourceFormat = SourceFormat::CommaDelimited;
    s.Choice.TargetFormat = TargetFormat::CommaDelimited;
    s.Choice.SourceZone = zones::LatLongNad83;
    s.Choice.TargetZone = zones::NorthStatePlaneNad83;
    s.Choice.SourceUnits = UnitOption::Feet;
    s.Choice.TargetUnits = UnitOption::Feet;
    s.Choice.SourceFile = (folder_ / "in.csv").string();
    s.Choice.TargetFile = (folder_ / "out.csv").string();
    s.Choice.ReportFile = (folder_ / "Ostrel.rpt").string();
    s.Choice.BatchMode = BatchMode::Batch;
    // The standard delimited layout is registered, so the job can read the lines Point() produces.
    session_.Formats.Add(StandardFormat());
  }
  ~ConversionJobTest() override {
    // The error_code overload keeps remove_all from throwing inside the destructor.
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  void Source(const std::string& content) {
    WriteBytes(session_.Settings.Choice.SourceFile, content);
  }
  void Run() { result_ = ConversionJob(session_).Run(); }
  std::string Target() const { return ReadBytes(session_.Settings.Choice.TargetFile); }
  bool TargetExists() const { return fs::exists(session_.Settings.Choice.TargetFile); }

  // The number field of every line of the target file.
  std::vector<std::string> TargetNumbers() const {
    std::vector<std::string> numbers;
    std::istringstream lines(Target());
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string field;
      // The fourth comma-separated field is the point number that the job writes.
      for (int i = 0; i < 4; ++i) std::getline(fields, field, ',');
      numbers.push_back(field);
    }
    return numbers;
  }

  // folder_ is assigned in the constructor body, after the members below are built.
  fs::path folder_;
  std::ostringstream err_;
  // Declaration order is construction order: err_ must exist before ui_ writes to it, and ui_
  // before session_ holds it.
  testing::ScriptedUi ui_{err_};
  // The session looks for its datum grid in the folder of OSTREL_DATUM_GRID.
  Session session_{ui_, fs::path(OSTREL_DATUM_GRID).parent_path()};
  JobResult result_;  // how the last Run() ended
};

// One refused pairing of source and target format, zone and units, with the message text, title
// and icon the job must show.
struct RuleCase {
  const char* what;
  SourceFormat sourceFormat;
  int sourceZone;
  UnitOption sourceUnits;
  TargetFormat targetFormat;
  int targetZone;
  UnitOption targetUnits;
  const char* text;
  const char* title;
  MessageIcon icon;
};

constexpr UnitOption Feet = UnitOption::Feet;
constexpr UnitOption Metres = UnitOption::Meters;
constexpr MessageIcon None = MessageIcon::None;
constexpr MessageIcon Warning = MessageIcon::Warning;

// Each row must be refused on its own; the icon differs between rows, None for some and Warning
// for others, and the test holds each to its listed one.
const RuleCase RuleCases[] = {
    {"batch-only row", SourceFormat::CommaDelimited, zones::DeterminedByBatchFile, Feet,
     TargetFormat::CommaDelimited, zones::NorthStatePlaneNad83, Feet,
     "For ACP or CPI batch calculations only", "Invalid map projection", None},
    {"batch-only target row", SourceFormat::CommaDelimited, zones::LatLongNad83, Feet,
     TargetFormat::CommaDelimited, zones::DeterminedByBatchFile, Feet,
     "For ACP or CPI batch calculations only", "Invalid map projection", None},
    {"80-column lat/long source", SourceFormat::Tolvar80Column, zones::LatLongNad83, Feet,
     TargetFormat::CommaDelimited, zones::NorthStatePlaneNad83, Feet,
     "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection",
     "Invalid source combination", None},
    {"80-column UTM source", SourceFormat::Tolvar80Column, zones::Utm15Nad27, Feet,
     TargetFormat::CommaDelimited, zones::NorthStatePlaneNad83, Feet,
     "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection",
     "Invalid source combination", Warning},
    {"Trimble PD UTM source", SourceFormat::TrimbleCoordsPnInPd, zones::Utm15Nad83, Feet,
     TargetFormat::CommaDelimited, zones::NorthStatePlaneNad83, Feet,
     "Trimble Coords.log format not valid with NAD27 or NAD83 UTM map projection",
     "Invalid source combination", Warning},
    {"Blue Book state plane source in feet", SourceFormat::BlueBook, zones::CentralStatePlaneNad27,
     Feet, TargetFormat::CommaDelimited, zones::NorthStatePlaneNad83, Feet,
     "Units must be meters in NGS files containing state plane coordinates",
     "Invalid source combination", Warning},
    {"Blue Book county source", SourceFormat::BlueBook, zones::SecondDefinitionOfACounty, Metres,
     TargetFormat::CommaDelimited, zones::NorthStatePlaneNad83, Feet,
     "NGS Blue Book format not valid with a county map projection or project coordinate system",
     "Invalid source combination", Warning},
    {"Trimble project zone source", SourceFormat::TrimbleCoords, zones::UserDefined, Feet,
     TargetFormat::CommaDelimited, zones::NorthStatePlaneNad83, Feet,
     "Trimble Coords.log format not valid with a county map projection or project coordinate "
     "system",
     "Invalid source combination", Warning},
    {"80-column lat/long target", SourceFormat::CommaDelimited, zones::LatLongNad83, Feet,
     TargetFormat::Tolvar80Column, zones::LatLongNad27, Feet,
     "Tolvar 80 column format not valid with NAD27 or NAD83 lat/long map projection",
     "Invalid target combination", Warning},
    {"80-column UTM target", SourceFormat::CommaDelimited, zones::LatLongNad83, Feet,
     TargetFormat::Tolvar80Column, zones::Utm15Nad83, Feet,
     "Tolvar 80 column format not valid with NAD27 or NAD83 UTM map projection",
     "Invalid target combination", Warning},
    {"Blue Book state plane target in feet", SourceFormat::CommaDelimited, zones::LatLongNad83,
     Feet, TargetFormat::BlueBook, zones::SouthStatePlaneNad83, Feet,
     "Units must be meters in NGS Blue Book files containing state plane coordinates.",
     "Invalid target combination", None},
    {"Blue Book county target", SourceFormat::CommaDelimited, zones::LatLongNad83, Feet,
     TargetFormat::BlueBook, zones::Project91_4700, Metres,
     "NGS Blue Book format not valid with a county map projection or county coordinate system",
     "Invalid target combination", Warning},
    {"Geodimeter control lat/long target", SourceFormat::CommaDelimited, zones::LatLongNad83, Feet,
     TargetFormat::GeodimeterControl, zones::LatLongNad83, Feet,
     "Geodimeter Raw format not valid with NAD27 or NAD83 lat/long map projection",
     "Invalid target combination", Warning},
    {"Geodimeter alignment lat/long target", SourceFormat::CommaDelimited, zones::LatLongNad83,
     Feet, TargetFormat::GeodimeterAlignment, zones::LatLongNad27, Feet,
     "Geodimeter Raw format not valid with NAD27 or NAD83 lat/long map projection",
     "Invalid target combination", Warning},
    {"GeoJSON in a state plane zone", SourceFormat::CommaDelimited, zones::LatLongNad83, Feet,
     TargetFormat::GeoJson, zones::NorthStatePlaneNad83, Feet,
     "GeoJSON, KML and GPX files carry longitude and latitude: these formats are valid only with "
     "the NAD83 lat/long map projection",
     "Invalid target combination", Warning},
    {"GPX in UTM", SourceFormat::CommaDelimited, zones::LatLongNad83, Metres, TargetFormat::Gpx,
     zones::Utm15Nad83, Metres,
     "GeoJSON, KML and GPX files carry longitude and latitude: these formats are valid only with "
     "the NAD83 lat/long map projection",
     "Invalid target combination", Warning},
};

TEST_F(ConversionJobTest, EachRuleRefusesWithItsMessageTitleAndIconAndWritesNothing) {
  for (const RuleCase& c : RuleCases) {
    SCOPED_TRACE(c.what);
    ui_.Messages.clear();
    ConversionSettings& s = session_.Settings;
    // Interactive with reports enabled, so any refusal that depends on mode or reports is reached.
    // The same settings object is reused, so every field a rule reads is set again in each pass.
    s.Choice.BatchMode = BatchMode::Interactive;
    s.Choice.ReportsEnabled = true;
    s.Choice.SourceFormat = c.sourceFormat;
    s.Choice.SourceZone = static_cast<std::int16_t>(c.sourceZone);
    s.Choice.SourceUnits = c.sourceUnits;
    s.Choice.TargetFormat = c.targetFormat;
    s.Choice.TargetZone = static_cast<std::int16_t>(c.targetZone);
    s.Choice.TargetUnits = c.targetUnits;
    Run();
    // Exactly one box, a result message equal to its text, no target file and no utility dialog
    // opened. This shows that the rules are checked before any layout is asked for.
    ASSERT_EQ(ui_.Messages.size(), 1u);
    EXPECT_EQ(ui_.Messages[0].Text, c.text);
    EXPECT_EQ(ui_.Messages[0].Title, c.title);
    EXPECT_EQ(ui_.Messages[0].Icon, c.icon);
    EXPECT_EQ(result_.Message, c.text);
    EXPECT_FALSE(TargetExists());
    EXPECT_TRUE(ui_.UtilityModes.empty());
  }
}

// Each file target format of a point-by-point job goes to its own writer.
TEST_F(ConversionJobTest, EachTargetFormatWritesItsOwnLines) {
  struct TargetCase {
    TargetFormat format;
    int zone;
    const char* start;  // the first characters of the target file
  };
  const TargetCase cases[] = {
      {TargetFormat::Delorme, zones::LatLongNad83,
       "472511.50,-932211.25,P1                            ,4,1,1\r\n"},
      {TargetFormat::GeodimeterControl, zones::NorthStatePlaneNad83, "5=1\r\n4=P1\r\n37="},
      {TargetFormat::GeopakXy, zones::NorthStatePlaneNad83, "STO POI 1  X "},
      {TargetFormat::GeopakNe, zones::NorthStatePlaneNad83, "STO POI 1  N "},
      {TargetFormat::GeodimeterAlignment, zones::NorthStatePlaneNad83, "37="},
  };
  Source(Point(1));
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(TargetFormatToRow(c.format));
    ConversionSettings& s = session_.Settings;
    // Numbering restarts at 1 on each run, so the Geopak lines read "STO POI 1".
    s.Dialogs.NextPointNumber = 1;
    s.Choice.TargetFormat = c.format;
    s.Choice.TargetZone = static_cast<std::int16_t>(c.zone);
    Run();
    EXPECT_TRUE(result_.Message.empty()) << result_.Message;
    // Only the opening characters are compared, because the coordinates that follow are not fixed
    // here.
    EXPECT_EQ(Target().substr(0, std::string(c.start).size()), c.start);
  }
}

TEST_F(ConversionJobTest, DelormeLinesCarryTheSymbologyChosenInTheDialog) {
  Source(Point(1));
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.TargetFormat = TargetFormat::Delorme;
  s.Choice.TargetZone = zones::LatLongNad83;
  // The first answer accepts the source layout; the Delorme dialog is left unscripted and answers
  // Back, so no target is made.
  ui_.UtilityAnswers = {{true, 0}};
  Run();  // the dialog left with Back
  EXPECT_FALSE(TargetExists());

  ui_.UtilityAnswers = {{true, 0}};
  // The four answers are symbol 12, index 9, size 3 and colour 5. The line carries the symbol,
  // size and colour (12,3,5), the batch defaults having been 4,1,1. All four values are kept in
  // Dialogs for the next job.
  ui_.DelormeAnswers = {{true, 12, 9, 3, 5}};
  Run();
  EXPECT_EQ(Target(), "472511.50,-932211.25,P1                            ,12,3,5\r\n");
  EXPECT_EQ(s.Dialogs.DelormeSym, 12);
  EXPECT_EQ(s.Dialogs.DelormeIdx, 9);
  EXPECT_EQ(s.Dialogs.DelormeSize, 3);
  EXPECT_EQ(s.Dialogs.DelormeColor, 5);
}

// A Geopak print points report with these point lines under its headings.
std::string GeopakReport(const std::string& pointLines) {
  return "  Point       Northing          Easting           Station          Elevation\r\n"
         "----------- ----------------- ----------------- ---------------- -------------\r\n" +
         pointLines;
}

// Thousands separators are read out ("1,234,567.891" becomes 1234567.891) and the station column
// is not written. A Description line becomes the DES of the point above it, and "$ END" follows
// the last point.
TEST_F(ConversionJobTest, GeopakInputFilesEndWithEndOnlyWhenTheJobFinishes) {
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceFormat = SourceFormat::GeopakPoints;
  s.Choice.SourceZone = zones::NorthStatePlaneNad83;
  s.Choice.TargetFormat = TargetFormat::GeopakNe;
  const std::string first =
      "101             1,234,567.891       512,345.678 12+34.56               256.125\r\n";
  const std::string second =
      "102                123456.789      2512345.678                          0.000\r\n";
  Source(GeopakReport(first + "           Description: EDGE OF PAVEMENT\r\n" + second));
  Run();
  EXPECT_TRUE(result_.Message.empty()) << result_.Message;
  EXPECT_EQ(Target(),
            "STO POI 101  N 1234567.891  E 512345.678  EL 256.125  DES \"EDGE OF PAVEMENT\"\r\n"
            "STO POI 102  N 123456.789  E 2512345.678  EL 0.000\r\n"
            "$ END\r\n");

  // A point the reader refuses fails the job: the target of the run before
  // stays as it was.
  const std::string before = Target();
  Source(GeopakReport(first + "102                  123O56.789      2512345.678\r\n"));
  s.Choice.BatchMode = BatchMode::Quiet;
  Run();
  EXPECT_EQ(result_.Message, "The Northing on line 4 is not a number in\r\n" + s.Choice.SourceFile);
  EXPECT_EQ(Target(), before);
}

// The report has headings and dashes but no point line, so it is refused before reading. The batch
// job turns interactive, as other batch errors do.
TEST_F(ConversionJobTest, AGeopakReportWithoutPointsIsRefusedBeforeAnyPointIsRead) {
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceFormat = SourceFormat::GeopakPoints;
  s.Choice.SourceZone = zones::NorthStatePlaneNad83;
  s.Choice.TargetFormat = TargetFormat::GeopakXy;
  Source(GeopakReport("-----------\r\n\r\n"));
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "No Geopak Points Found in\r\n" + s.Choice.SourceFile);
  EXPECT_EQ(ui_.Messages[0].Title, "Invalid Geopak File");
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Warning);
  EXPECT_EQ(result_.Message, ui_.Messages[0].Text);
  EXPECT_EQ(s.Choice.BatchMode, BatchMode::Interactive);
  EXPECT_EQ(Target(), "");
}

// Screen-only output with reports off warns in the window but does not refuse the job, so the
// result message is empty.
TEST_F(ConversionJobTest, ScreenOnlyWithReportsDisabledIsOnlyAWarningInteractively) {
  session_.Settings.Choice.BatchMode = BatchMode::Interactive;
  session_.Settings.Choice.TargetFormat = TargetFormat::ScreenOnly;
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "Reports are Disabled");
  EXPECT_EQ(ui_.Messages[0].Title, "Warning");
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Warning);
  EXPECT_TRUE(result_.Message.empty());
}

TEST_F(ConversionJobTest, SameNamesConflictButNamesDifferingInCaseDoNot) {
  Source(Point(1));
  session_.Settings.Choice.TargetFile = session_.Settings.Choice.SourceFile;
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "Source file has same name as target file.");
  EXPECT_EQ(ui_.Messages[0].Title, "Conflicting file names");
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Warning);
  EXPECT_EQ(ReadBytes(session_.Settings.Choice.SourceFile), Point(1));

  // Another spelling of the same file would empty the source just the same.
  ui_.Messages.clear();
  // The batch mode is set again because the refusal above was interactive.
  session_.Settings.Choice.BatchMode = BatchMode::Batch;
  // The "." spelling names the same file and must be caught before the target is opened, which
  // would empty the source.
  session_.Settings.Choice.TargetFile = (folder_ / "." / "in.csv").string();
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Conflicting file names");
  EXPECT_EQ(ReadBytes(session_.Settings.Choice.SourceFile), Point(1));

  ui_.Messages.clear();
  session_.Settings.Choice.BatchMode = BatchMode::Batch;
  // A name that differs only in case is treated as another file: no conflict is raised and the job
  // writes its single point as number 1.
  session_.Settings.Choice.TargetFile = (folder_ / "IN.csv").string();
  Run();
  EXPECT_TRUE(ui_.Messages.empty());
  EXPECT_EQ(TargetNumbers(), std::vector<std::string>{"1"});
}

TEST_F(ConversionJobTest, ReportJobErrorFollowsTheBatchMode) {
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceZone = zones::DeterminedByBatchFile;

  // Quiet gives no box and no window, keeps the mode and hands the text back only in the result.
  s.Choice.BatchMode = BatchMode::Quiet;
  Run();
  EXPECT_TRUE(ui_.Messages.empty());
  EXPECT_EQ(ui_.MainWindowShown, 0);
  EXPECT_EQ(result_.Message, "For ACP or CPI batch calculations only");
  EXPECT_EQ(s.Choice.BatchMode, BatchMode::Quiet);

  // Batch shows the main window once, turns interactive, shows the box and writes "Title: Text" to
  // the error stream.
  s.Choice.BatchMode = BatchMode::Batch;
  Run();
  EXPECT_EQ(ui_.MainWindowShown, 1);
  EXPECT_EQ(s.Choice.BatchMode, BatchMode::Interactive);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(err_.str(), "Invalid map projection: For ACP or CPI batch calculations only\n");
}

TEST_F(ConversionJobTest, TrimbleLatLongQuestionIsAskedOnlyInteractively) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.TargetFormat = TargetFormat::TrimbleWaypoints;
  s.Choice.TargetZone = zones::LatLongNad83;
  // The question comes before any utility dialog, so answering No ends the job with no file.
  Run();  // unscripted: No
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Warning");
  EXPECT_EQ(ui_.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::None);
  EXPECT_EQ(ui_.Messages[0].Text,
            "Trimble documentation indicates that latitude and longitude are not valid\r\n"
            "options for waypoint import files.  This may have changed in later versions.\r\n"
            "Do you want to continue?");
  EXPECT_TRUE(ui_.UtilityModes.empty());
  EXPECT_FALSE(TargetExists());
}

TEST_F(ConversionJobTest, WayPointsTargetGetsTxtAppendedInBatchWithoutAsking) {
  Source(Point(1));
  ConversionSettings& s = session_.Settings;
  s.Choice.TargetFormat = TargetFormat::WayPointsPlus;
  s.Choice.TargetZone = zones::LatLongNad83;
  s.Choice.TargetFile = (folder_ / "way.csv").string();
  // In batch the name gets ".txt" appended without a question, and the file opens with the datum
  // line followed by CRLF.
  Run();
  EXPECT_TRUE(ui_.Messages.empty());
  EXPECT_EQ(s.Choice.TargetFile, (folder_ / "way.csv.txt").string());
  EXPECT_EQ(Target().substr(0, WayPointsDatumLine.size() + 2),
            std::string(WayPointsDatumLine) + "\r\n");

  s.Choice.BatchMode = BatchMode::Batch;
  // A name that already ends in ".TXT", in any case, is left as given.
  s.Choice.TargetFile = (folder_ / "WAY.TXT").string();
  Run();
  EXPECT_EQ(s.Choice.TargetFile, (folder_ / "WAY.TXT").string());
  EXPECT_TRUE(TargetExists());
}

TEST_F(ConversionJobTest, WayPointsQuestionInteractivelyNoEndsYesAppends) {
  Source(Point(1));
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.SourceFormat = SourceFormat::WayPointsPlus;
  s.Choice.TargetFormat = TargetFormat::WayPointsPlus;
  s.Choice.TargetZone = zones::LatLongNad83;
  s.Choice.TargetFile = (folder_ / "way.csv").string();
  // No keeps the name and ends the job, so neither spelling of the file is written; Yes appends
  // ".txt" and writes it.
  ui_.Answers = {MessageAnswer::No};
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Change File Name?");
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Question);
  EXPECT_EQ(s.Choice.TargetFile, (folder_ / "way.csv").string());
  EXPECT_FALSE(fs::exists(folder_ / "way.csv.txt"));

  ui_.Answers = {MessageAnswer::Yes};
  Run();
  EXPECT_EQ(s.Choice.TargetFile, (folder_ / "way.csv.txt").string());
  EXPECT_TRUE(TargetExists());
}

TEST_F(ConversionJobTest, DatumNoticeIsShownOnlyInteractively) {
  // The test needs the real datum grid, because an NAD27 source requires it; without the grid the
  // test is skipped.
  if (!fs::exists(OSTREL_DATUM_GRID)) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  Source(Point(1));
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceZone = zones::LatLongNad27;
  Run();
  EXPECT_TRUE(ui_.Messages.empty());
  EXPECT_TRUE(result_.Message.empty());

  s.Choice.BatchMode = BatchMode::Interactive;
  // Two answers accept the input layout ('I') and then the output layout ('O'); the notice shows
  // before them and "Output File Written" after.
  ui_.UtilityAnswers = {{true, 0}, {true, 0}};
  Run();
  ASSERT_EQ(ui_.Messages.size(), 2u);
  EXPECT_EQ(ui_.Messages[0].Title, "Warning");
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Warning);
  EXPECT_EQ(ui_.Messages[0].Text,
            "You are converting between the 1927 and 1983 North American Datums,\r\n"
            "  and the conversion will not retain survey level accuracy.\r\n"
            "Results are based on the NADCON method of interpolation, which\r\n"
            "  introduces about 0.15 m of uncertainty at the 67% confidence level.");
  EXPECT_EQ(ui_.Messages[1].Text, "Output File Written");
  EXPECT_EQ(ui_.UtilityModes, (std::vector<char>{'I', 'O'}));
}

TEST_F(ConversionJobTest, UnreadableDelimitedSourceStopsTheJobBeforeTheLayoutDialog) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.SourceFile = (folder_ / "missing.csv").string();
  // The old target must survive an unreadable source that is caught before the layout dialog.
  WriteBytes(s.Choice.TargetFile, "keep");
  Run();
  EXPECT_TRUE(ui_.UtilityModes.empty());
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Source file error");
  EXPECT_EQ(Target(), "keep");
}

TEST_F(ConversionJobTest, DatumNoticeTurnedOffStaysOffInTheNextRun) {
  if (!fs::exists(OSTREL_DATUM_GRID)) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  Source(Point(1));
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceZone = zones::LatLongNad27;
  s.Choice.BatchMode = BatchMode::Interactive;
  // Settings are remembered in a file inside folder_. Loading them again before the second run
  // proves the opt-out was saved, not just held in memory.
  session_.Remembered = RememberedSettings(folder_ / "config");
  ui_.UtilityAnswers = {{true, 0}, {true, 0}, {true, 0}, {true, 0}};
  // The one opt-out answer ticks the notice off as it is shown.
  ui_.OptOutAnswers = {true};
  Run();
  ASSERT_EQ(ui_.Messages.size(), 2u);
  EXPECT_EQ(ui_.Messages[0].Title, "Warning");

  ui_.Messages.clear();
  session_.Remembered = RememberedSettings(folder_ / "config");
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "Output File Written");
}

TEST_F(ConversionJobTest, NumberingGoesOnAcrossJobsAndRepeatsTheLargestNumber) {
  // The third line already carries A7, so it keeps that number and the counter passes it by.
  Source(Point(1) + Point(2) + "4725.5,-9322.5,Q,A7,,,,\r\n" + Point(3));
  ConversionSettings& s = session_.Settings;
  s.Dialogs.NextPointNumber = 5;
  s.Dialogs.PointNumberIncrement = 10;
  Run();
  // With 5 and a step of 10 the points get 5, 15 and 25. The second job goes on at 35, leaving 65
  // as the next number.
  EXPECT_EQ(TargetNumbers(), (std::vector<std::string>{"5", "15", "A7", "25"}));
  Run();
  EXPECT_EQ(TargetNumbers(), (std::vector<std::string>{"35", "45", "A7", "55"}));
  EXPECT_EQ(s.Dialogs.NextPointNumber, 65);

  // Near the int limit the counter stops at 2147483646: the last point repeats that number, and
  // the next number stays there.
  s.Dialogs.NextPointNumber = 2147483645;
  s.Dialogs.PointNumberIncrement = 1;
  Run();
  EXPECT_EQ(TargetNumbers(),
            (std::vector<std::string>{"2147483645", "2147483646", "A7", "2147483646"}));
  EXPECT_EQ(s.Dialogs.NextPointNumber, 2147483646);
}

TEST_F(ConversionJobTest, AThousandAndFiveHundredPointsFillAGridOf999AndOneOf501) {
  std::string points;
  for (int i = 1; i <= 1500; ++i) points += Point(i);
  Source(points);
  // Reports on gives an output grid even in batch.
  session_.Settings.Choice.ReportsEnabled = true;
  Run();
  EXPECT_TRUE(result_.Message.empty());
  // The grid holds 999 rows and is cleared when full. Points 1000 to 1500, 501 of them, then fill
  // rows 1 to 501, and rows 502 to 999 stay empty.
  EXPECT_EQ(ui_.OutputWindowDiscarded, 2);  // before point 1 and before point 1000
  const OutputGrid& grid = session_.Output;
  EXPECT_EQ(grid.Text(1, 0), "P1000");
  EXPECT_EQ(grid.Text(501, 0), "P1500");
  EXPECT_EQ(grid.Text(502, 0), "");
  EXPECT_EQ(grid.Text(999, 0), "");
  EXPECT_EQ(TargetNumbers().size(), 1500u);
}

TEST_F(ConversionJobTest, EmptySourceWritesAnEmptyTargetAndSaysSoOnlyInteractively) {
  Source("");
  Run();
  EXPECT_TRUE(ui_.Messages.empty());
  EXPECT_TRUE(TargetExists());
  EXPECT_EQ(Target(), "");

  // The first run made out.csv, so the interactive run finds it there and reports it left as it
  // was.
  session_.Settings.Choice.BatchMode = BatchMode::Interactive;
  ui_.UtilityAnswers = {{true, 0}, {true, 0}};
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "No points were converted.\r\nout.csv was left as it was.");
  EXPECT_EQ(ui_.Messages[0].Title, "Finished");
  EXPECT_EQ(ui_.Messages[0].Icon, MessageIcon::Information);
  EXPECT_EQ(Target(), "");
}

// Points beyond the pole are refused one by one. In batch each says so; in
// the window the first box offers to skip the rest of its kind or to cancel.
TEST_F(ConversionJobTest, ARefusedPointsBoxOffersSkipAllAndCancelOnlyInTheWindow) {
  Source(Point(1) + "995959.5,-932215.25,Bad1,,,,,\r\n" + Point(2) +
         "995959.5,-932215.25,Bad2,,,,,\r\n995959.5,-932215.25,Bad3,,,,,\r\n");
  const struct {
    BatchMode mode;
    std::vector<MessageAnswer> answers;
    std::vector<MessageButtons> pointBoxes;
    std::int64_t skipped;
    bool written;
  } cases[] = {
      {BatchMode::Batch, {}, {MessageButtons::Ok, MessageButtons::Ok, MessageButtons::Ok}, 3, true},
      {BatchMode::Interactive,
       {},
       {MessageButtons::OkSkipAllCancel, MessageButtons::OkSkipAllCancel,
        MessageButtons::OkSkipAllCancel},
       3,
       true},
      {BatchMode::Interactive,
       {MessageAnswer::SkipAll},
       {MessageButtons::OkSkipAllCancel},
       3,
       true},
      {BatchMode::Interactive,
       {MessageAnswer::Cancel},
       {MessageButtons::OkSkipAllCancel},
       1,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.answers.size() << " " << int(c.mode));
    // The target is removed before each case, so TargetExists reflects only this run.
    fs::remove(session_.Settings.Choice.TargetFile);
    session_.Settings.Choice.BatchMode = c.mode;
    ui_.Messages.clear();
    ui_.PointAnswers.assign(c.answers.begin(), c.answers.end());
    ui_.UtilityAnswers = {{true, 0}, {true, 0}};
    ConversionJob job(session_);
    job.Run();
    std::vector<MessageButtons> pointBoxes;
    for (const auto& message : ui_.Messages) {
      if (message.Title == "Point Not Converted") pointBoxes.push_back(message.Buttons);
    }
    EXPECT_EQ(pointBoxes, c.pointBoxes);
    EXPECT_EQ(job.Summary().Skipped, c.skipped);
    EXPECT_EQ(TargetExists(), c.written);
    if (c.written) {
      EXPECT_EQ(job.Summary().FirstSkipped, (std::vector<std::int64_t>{2, 4, 5}));
      EXPECT_EQ(TargetNumbers().size(), 2u);
    } else {
      EXPECT_EQ(ui_.Messages.back().Title, "Conversion Cancelled");
    }
  }
}

TEST_F(ConversionJobTest, CancelledUtilityEndsTheJobBeforeAnyFileIsMade) {
  Source(Point(1));
  session_.Settings.Choice.BatchMode = BatchMode::Interactive;
  // Cancelling the second, output layout dialog ends the job quietly before any file is made.
  ui_.UtilityAnswers = {{true, 0}, {false, 0}};
  Run();
  EXPECT_EQ(ui_.UtilityModes, (std::vector<char>{'I', 'O'}));
  EXPECT_TRUE(ui_.Messages.empty());
  EXPECT_FALSE(TargetExists());
}

TEST_F(ConversionJobTest, KeyboardPointsAreShownOneByOneUntilDone) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.SourceFormat = SourceFormat::Keyboard;
  s.Choice.TargetFormat = TargetFormat::ScreenOnly;
  s.Choice.ReportsEnabled = true;
  KeyboardEntry point;
  point.accepted = true;
  point.number = "  12  ";
  point.name = "Gate";
  point.latitudeOrNorthing = "0.82";
  point.longitudeOrEasting = "-1.63";
  KeyboardEntry unnumbered = point;
  unnumbered.number.clear();
  // Each accepted entry shows the output window, and the emptied queue answers Done. The padded
  // number "  12  " does not stop the job, and the unnumbered copy still takes a grid row.
  ui_.KeyboardEntries = {point, unnumbered};
  Run();
  EXPECT_EQ(ui_.OutputWindowShown, 2);
  EXPECT_EQ(session_.Output.Text(1, 0), "Gate");
  EXPECT_EQ(session_.Output.Text(2, 0), "Gate");
  EXPECT_EQ(s.Dialogs.NextPointNumber, 2);
  EXPECT_TRUE(ui_.Messages.empty());
  EXPECT_TRUE(result_.Message.empty());
}

TEST_F(ConversionJobTest, UnreadableKeyboardCoordinatesEndTheJobWithAMessage) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.SourceFormat = SourceFormat::Keyboard;
  s.Choice.TargetFormat = TargetFormat::ScreenOnly;
  s.Choice.ReportsEnabled = true;
  KeyboardEntry point;
  point.accepted = true;
  point.latitudeOrNorthing = "0.82";
  point.longitudeOrEasting = "west";
  ui_.KeyboardEntries = {point};
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Data entry error");
  // The job must clear the busy state when it ends on an entry error.
  EXPECT_FALSE(ui_.Busy);
}

TEST_F(ConversionJobTest, AMissingSourceLeavesAnExistingTargetAlone) {
  WriteBytes(session_.Settings.Choice.TargetFile, "kept\r\n");
  session_.Settings.Choice.BatchMode = BatchMode::Quiet;
  Run();
  EXPECT_TRUE(ui_.Messages.empty());
  // The result names the missing source even in quiet mode, where no box is shown.
  EXPECT_NE(result_.Message.find("in.csv"), std::string::npos);
  EXPECT_EQ(Target(), "kept\r\n");
}

TEST_F(ConversionJobTest, ATargetOrReportThatCannotBeCreatedEndsTheJobAndLeavesNoFile) {
  Source(Point(1));
  ConversionSettings& s = session_.Settings;
  // A folder where the target should be makes the target impossible to create.
  fs::create_directory(folder_ / "folder.csv");
  s.Choice.TargetFile = (folder_ / "folder.csv").string();
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Target file error");
  EXPECT_NE(ui_.Messages[0].Text.find("folder.csv"), std::string::npos);

  ui_.Messages.clear();
  s.Choice.BatchMode = BatchMode::Batch;
  s.Choice.TargetFile = (folder_ / "out.csv").string();
  s.Choice.ReportsEnabled = true;
  // A report that cannot be created ends the job before a target is left behind. The batch mode is
  // set again because the failure above turned the job interactive.
  s.Choice.ReportFile = (folder_ / "folder.csv").string();
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Report file error");
  EXPECT_FALSE(TargetExists());
  EXPECT_FALSE(ui_.Busy);
}

TEST_F(ConversionJobTest, APointOutsideTheShiftRangeIsMarkedAndToldInEveryMode) {
  if (!fs::exists(OSTREL_DATUM_GRID)) GTEST_SKIP() << "VlDatum.dat is not beside the program";
  // The first point, at 40 degrees 30 minutes, lies south of the range the grid can shift.
  Source("403000,-932215.5,South,,,,,\r\n" + Point(1));
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceZone = zones::LatLongNad27;
  s.Choice.BatchMode = BatchMode::Quiet;
  Run();
  // Even quiet mode shows the out-of-range box. The point is still written, under a marked name
  // and with number 1, the next point gets 2, and the job does not fail.
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Latitude/Longitude Out of Range");
  EXPECT_EQ(ui_.Messages[0].Text,
            "The latitude or longitude is out of the range which can be transformed to NAD83.\r\n"
            "Latitude must be from 41 degrees to 50 degrees north.\r\n"
            "Longitude must be from 100 degrees to 87 degrees west.\r\n"
            "Point South will not be processed correctly.");
  const std::string target = Target();
  EXPECT_NE(target.find(",Lat/Long Out of Range--South,1,"), std::string::npos) << target;
  EXPECT_NE(target.find(",P1,2,"), std::string::npos) << target;
  EXPECT_TRUE(result_.Message.empty());
}

// A session whose datum grid holds one cell, 45 to 45.25 N, 93.25 to 93 W.
class SmallGridJobTest : public ConversionJobTest {
 protected:
  SmallGridJobTest() {
    WriteBytes(folder_ / "VlDatum.dat",
               "45,-93.25,0.1,0.5\n45,-93,0.1,0.5\n45.25,-93.25,0.1,0.5\n45.25,-93,0.1,0.5\n");
    session_.Settings.Choice.SourceZone = zones::LatLongNad27;
  }
  testing::ScriptedUi smallUi_{err_};
  Session small_{smallUi_, folder_};
};

TEST_F(SmallGridJobTest, MissingShiftDataMarksThePointAndFollowsTheBatchMode) {
  // Inside (45 degrees 7 minutes 30 seconds) lies in the cell, while P1 lies outside it and is
  // written with a Data Missing mark.
  Source("450730,-930730,Inside,,,,,\r\n" + Point(1));
  // The settings are copied from session_, whose constructor made the source NAD27, so that each
  // run starts afresh.
  ConversionSettings settings = session_.Settings;
  settings.Choice.BatchMode = BatchMode::Quiet;
  small_.Settings = settings;
  ConversionJob(small_).Run();
  EXPECT_TRUE(smallUi_.Messages.empty());
  const std::string quiet = Target();
  EXPECT_NE(quiet.find(",Inside,1,"), std::string::npos) << quiet;
  EXPECT_NE(quiet.find(",Data Missing--P1,2,"), std::string::npos) << quiet;

  settings.Choice.BatchMode = BatchMode::Batch;
  small_.Settings = settings;
  ConversionJob(small_).Run();
  // The job has turned interactive, so its finish says so too.
  ASSERT_EQ(smallUi_.Messages.size(), 2u);
  EXPECT_EQ(smallUi_.Messages[1].Text, "Output File Written");
  EXPECT_EQ(smallUi_.Messages[0].Title, "NADCON Data Missing");
  EXPECT_EQ(smallUi_.Messages[0].Text,
            "NADCON datum conversion data for this latitude and longitude not found.");
  EXPECT_EQ(smallUi_.MainWindowShown, 1);
  EXPECT_EQ(small_.Settings.Choice.BatchMode, BatchMode::Interactive);
}

TEST_F(ConversionJobTest, AMissingDatumGridEndsTheProgramBeforeAnyFileIsMade) {
  Source(Point(1));
  // folder_ holds no datum grid, so an NAD27 job cannot start.
  testing::ScriptedUi ui(err_);
  Session withoutGrid(ui, folder_);
  withoutGrid.Settings = session_.Settings;
  withoutGrid.Settings.Choice.SourceZone = zones::LatLongNad27;
  withoutGrid.Settings.Choice.BatchMode = BatchMode::Quiet;
  ConversionJob(withoutGrid).Run();
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Title, "VlDatum.dat Error");
  // A missing grid asks the whole program to end, not only the job.
  EXPECT_TRUE(withoutGrid.EndRequested);
  EXPECT_FALSE(TargetExists());

  // A job on one datum never needs the grid.
  withoutGrid.EndRequested = false;
  withoutGrid.Settings.Choice.SourceZone = zones::LatLongNad83;
  ConversionJob(withoutGrid).Run();
  EXPECT_FALSE(withoutGrid.EndRequested);
  EXPECT_TRUE(TargetExists());
}

// Leaving the output window presses Cancel, as a progress window would.
class CancellingUi : public testing::ScriptedUi {
 public:
  using ScriptedUi::ScriptedUi;
  // The session pointer must be set before the job shows the output window.
  void ShowOutputWindow() override {
    ScriptedUi::ShowOutputWindow();
    session->CancelRequested = true;
  }
  Session* session = nullptr;
};

TEST_F(ConversionJobTest, ACancelledJobLeavesTheOldFilesAsTheyWere) {
  CancellingUi ui(err_);
  Session cancelled(ui, folder_);
  ui.session = &cancelled;
  ConversionSettings& s = cancelled.Settings = session_.Settings;
  s.Choice.SourceFormat = SourceFormat::Keyboard;
  s.Choice.SourceZone = zones::LatLongNad83;
  s.Choice.TargetZone = zones::LatLongNad83;
  s.Choice.ReportsEnabled = true;
  WriteBytes(s.Choice.TargetFile, "old target\r\n");
  WriteBytes(s.Choice.ReportFile, "old report\r\n");
  KeyboardEntry point;
  point.accepted = true;
  point.latitudeOrNorthing = "0.82";
  point.longitudeOrEasting = "-1.63";
  // Two entries are queued, but the cancel set after the first window stops the job, leaving one
  // entry unread.
  ui.KeyboardEntries = {point, point};
  ConversionJob(cancelled).Run();
  EXPECT_EQ(ui.OutputWindowShown, 1);
  EXPECT_EQ(ui.KeyboardEntries.size(), 1u);
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Title, "Conversion Cancelled");
  EXPECT_FALSE(ui.Busy);
  EXPECT_EQ(Target(), "old target\r\n");
  EXPECT_EQ(ReadBytes(s.Choice.ReportFile), "old report\r\n");
  // Only the two old files remain, so the job leaves no other files behind in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// A job that converts no point, whatever the cause, leaves an existing target
// and report file as they were; interactively it says so in one message,
// batch runs end quietly as with nothing to convert.
struct NoPointCase {
  // keyboard chooses the keyboard source; source is the content written for a file source.
  const char* what;
  bool keyboard;
  const char* source;  // file source
};

// The third case holds only lines the job refuses, so no point is converted.
const NoPointCase NoPointCases[] = {
    {"keyboard Done before any point", true, ""},
    {"empty source", false, ""},
    {"every line refused", false, "no delimiter here\r\nabc,def,P1,,,,,\r\n0,0,P2,,,,,\r\n"},
};

TEST_F(ConversionJobTest, AJobWithoutPointsLeavesExistingFilesAsTheyWereInEveryMode) {
  ConversionSettings& s = session_.Settings;
  s.Choice.ReportsEnabled = true;
  for (const NoPointCase& c : NoPointCases) {
    for (const BatchMode mode : {BatchMode::Interactive, BatchMode::Batch, BatchMode::Quiet}) {
      SCOPED_TRACE(std::string(c.what) + " mode " + std::to_string(int(mode)));
      ui_.Messages.clear();
      s.Choice.BatchMode = mode;
      s.Choice.SourceFormat = c.keyboard ? SourceFormat::Keyboard : SourceFormat::CommaDelimited;
      Source(c.source);
      WriteBytes(s.Choice.TargetFile, "old target\r\n");
      WriteBytes(s.Choice.ReportFile, "old report\r\n");
      // Two answers cover the input and output layout dialogs of the delimited cases.
      ui_.UtilityAnswers = {{true, 0}, {true, 0}};
      ui_.KeyboardEntries.clear();  // the keyboard window answers Done
      ConversionJob job(session_);
      const JobResult result = job.Run();
      EXPECT_EQ(Target(), "old target\r\n");
      EXPECT_EQ(ReadBytes(s.Choice.ReportFile), "old report\r\n");
      EXPECT_EQ(result.Message, "");
      EXPECT_TRUE(job.Finished());
      // Kept names the files by their plain names, without their folder.
      EXPECT_EQ(job.Summary().Kept, (std::vector<std::string>{"out.csv", "Ostrel.rpt"}));
      if (mode == BatchMode::Interactive) {
        ASSERT_EQ(ui_.Messages.size(), 1u);
        EXPECT_EQ(ui_.Messages[0].Title, "Finished");
        EXPECT_EQ(ui_.Messages[0].Text,
                  "No points were converted.\r\nout.csv and Ostrel.rpt were left as they were.");
      } else {
        EXPECT_TRUE(ui_.Messages.empty());
      }
      EXPECT_EQ(ui_.OutputWindowShown, 0);
      // in.csv, out.csv and Ostrel.rpt are the only entries, so no other file is left behind.
      EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);
    }
  }
}

TEST_F(ConversionJobTest, AJobWithoutPointsStillMakesFilesThatDidNotExist) {
  ConversionSettings& s = session_.Settings;
  s.Choice.ReportsEnabled = true;
  s.Choice.BatchMode = BatchMode::Interactive;
  ui_.UtilityAnswers = {{true, 0}, {true, 0}};
  Source("");
  ConversionJob job(session_);
  job.Run();
  // With no older files the job still makes an empty target and a report. The message then lacks
  // the "left as they were" line and Summary lists both files under Written.
  EXPECT_TRUE(TargetExists());
  EXPECT_EQ(Target(), "");
  EXPECT_TRUE(fs::exists(s.Choice.ReportFile));
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "No points were converted.");
  EXPECT_EQ(job.Summary().Written, (std::vector<std::string>{"out.csv", "Ostrel.rpt"}));
}

// Each job starts from an empty grid: a job without points shows none of the
// rows of the job before.
TEST_F(ConversionJobTest, EveryJobStartsFromAnEmptyGrid) {
  ConversionSettings& s = session_.Settings;
  s.Choice.ReportsEnabled = true;
  Source(Point(1) + Point(2) + Point(3));
  Run();
  EXPECT_EQ(session_.Output.Text(3, 0), "P3");
  const std::string northName = session_.Output.TargetZoneName();
  Source("");
  // A different target zone must also change the grid's zone name.
  s.Choice.TargetZone = zones::CentralStatePlaneNad83;
  Run();
  for (int row = 0; row <= 3; ++row) EXPECT_EQ(session_.Output.Text(row, 0), "") << row;
  EXPECT_NE(session_.Output.TargetZoneName(), northName);
}

// The output window's plot keeps every point of the job, not only the grid's
// last 999, with its target coordinates and whether it lies far outside the
// zone; a batch job shows no window and keeps none.
TEST_F(ConversionJobTest, ThePlotKeepsEveryPointOfAJobWithItsWindow) {
  ConversionSettings& s = session_.Settings;
  s.Choice.ReportsEnabled = true;
  s.Choice.BatchMode = BatchMode::Interactive;
  std::string points;
  for (int i = 1; i <= 1500; ++i) points += Point(i);
  // The last point, at longitude -130, lies far west of the zone.
  Source(points + "472530.5,-1300000.0,West,,,,,\r\n");
  // The delimited layouts of source and target, as the utility accepts them.
  ui_.UtilityAnswers = {{true, 0}, {true, 0}};
  Run();
  const PlotPoints& plot = session_.Plot;
  ASSERT_EQ(plot.Size(), 1501u) << err_.str();
  EXPECT_EQ(plot.Name(0), "P1");
  EXPECT_EQ(plot.Name(1500), "West");
  EXPECT_FALSE(plot.FarOutside(0));
  EXPECT_TRUE(plot.FarOutside(1500));
  EXPECT_EQ(plot.FarOutsideCount(), 1u);
  EXPECT_LT(plot.X(1500), 0);
  EXPECT_EQ(plot.UnitsLabel(), "ft");
  // The grid was cleared at point 1000, leaving points 1000 to 1501, which is 502 rows.
  EXPECT_EQ(session_.Output.FilledRows(), 1501 - 999);

  s.Choice.BatchMode = BatchMode::Batch;
  Run();
  // A batch job shows no window, so it leaves the plot empty.
  EXPECT_EQ(session_.Plot.Size(), 0u);
}

// The plot's exhibit names the job: the report's description as its title,
// the systems as the output window's captions, the units and the file's name.
TEST_F(ConversionJobTest, ThePlotNamesTheJobForItsExhibit) {
  ConversionSettings& s = session_.Settings;
  s.Choice.ReportsEnabled = true;
  s.Choice.BatchMode = BatchMode::Interactive;
  // The title holds the Latin-1 byte 0xC9, and the plot must carry it as the Unicode character É.
  s.Choice.ReportTitle = "Lakeview \xC9tude";
  Source(Point(1));
  ui_.UtilityAnswers = {{true, 0}, {true, 0}};
  Run();
  ASSERT_EQ(session_.Plot.Size(), 1u) << err_.str();
  const PlotSource& about = session_.Plot.Source();
  EXPECT_EQ(about.Title, "Lakeview \u00C9tude");
  EXPECT_EQ(about.SourceSystem, session_.Output.SourceCaption());
  EXPECT_EQ(about.TargetSystem, session_.Output.TargetCaption());
  EXPECT_EQ(about.TargetDatum, "NAD83");
  EXPECT_EQ(about.Units, "U.S. survey feet");
  // Only the file's name is kept, not its folder.
  EXPECT_EQ(about.SourceFile, "in.csv");
}

TEST_F(ConversionJobTest, TheSummaryCountsPointsAndNamesTheFiles) {
  ConversionSettings& s = session_.Settings;
  s.Choice.ReportsEnabled = true;
  // The third point lies west of the zone's origin: a negative easting.
  Source(Point(1) + "no point here\r\n" + Point(2) + "472530.5,-1300000.0,West,,,,,\r\n");
  ConversionJob job(session_);
  job.Run();
  const JobSummary& summary = job.Summary();
  EXPECT_EQ(summary.Read, 3);
  EXPECT_EQ(summary.Converted, 3);
  EXPECT_EQ(summary.Skipped, 0);
  EXPECT_EQ(summary.FarOutside, 1);
  EXPECT_EQ(SummaryText(summary),
            "3 points read, 3 converted, 0 skipped. Written: out.csv and Ostrel.rpt. 1 point lies "
            "far outside the target zone (line 4).");
  // The output grid marks the point, and only it.
  EXPECT_EQ(session_.Output.Text(3, 0), "West");
  EXPECT_TRUE(session_.Output.FarOutside(3));
  EXPECT_FALSE(session_.Output.FarOutside(1));
  EXPECT_FALSE(session_.Output.FarOutside(2));
}

// Skipped points of a file are named by their source line, the keyboard's
// by their place among the points typed.
TEST_F(ConversionJobTest, TheSummaryNamesSkippedPointsByLineOrByPlace) {
  ConversionSettings& s = session_.Settings;
  s.Choice.ReportsEnabled = true;
  Source(Point(1) + "no point here\r\n950000,-932215,North95,,,,,\r\n" + Point(2) +
         "-910000,-932215,South91,,,,,\r\n");
  ConversionJob file(session_);
  file.Run();
  EXPECT_EQ(SummaryText(file.Summary()),
            "4 points read, 2 converted, 2 skipped (lines 3, 5). Written: out.csv and Ostrel.rpt.");

  s.Choice.BatchMode = BatchMode::Interactive;
  s.Choice.SourceFormat = SourceFormat::Keyboard;
  s.Choice.TargetFormat = TargetFormat::ScreenOnly;
  KeyboardEntry point;
  point.accepted = true;
  point.latitudeOrNorthing = "0.82";
  point.longitudeOrEasting = "-1.63";
  KeyboardEntry beyondThePole = point;
  // A latitude of 2 lies beyond the pole, so the second typed point is skipped. Its place among
  // the entries, not a line, names it in the summary. A screen-only target writes only the report.
  beyondThePole.latitudeOrNorthing = "2";
  ui_.KeyboardEntries = {point, beyondThePole, point};
  ConversionJob keyboard(session_);
  keyboard.Run();
  EXPECT_EQ(SummaryText(keyboard.Summary()),
            "3 points read, 2 converted, 1 skipped (point 2). Written: Ostrel.rpt.");
}

}  // namespace
}  // namespace ostrel
