#include "app/parallel_conversion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <utility>

#include "../scripted_ui.h"
#include "../test_files.h"
#include "app/conversion_job.h"
#include "formats/delimited_layouts.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Notes every progress report, which the job makes once per point.
class ProgressUi : public testing::ScriptedUi {
 public:
  using ScriptedUi::ScriptedUi;
  bool ReportProgress(std::int64_t pointsDone, int percentRead) override {
    Progress.emplace_back(pointsDone, percentRead);
    return true;
  }
  std::vector<std::pair<std::int64_t, int>> Progress;
};

// Everything a job leaves behind that a user or a later job can see.
struct JobTrace {
  std::string Target;
  std::string Report;
  std::vector<std::string> Messages;
  std::vector<std::pair<std::int64_t, int>> Progress;
  std::string Summary;
  std::string ResultMessage;
  BatchMode Mode = BatchMode::Interactive;
  std::int64_t NextNumber = 0;
  std::vector<std::string> Grid;
  int GridsDiscarded = 0;
  GeodeticState State;
};

// Packed DDDMMSS.sssss of an angle in degrees, signed.
std::string Packed(double degrees) {
  const bool west = degrees < 0;
  degrees = std::abs(degrees);
  const int d = static_cast<int>(degrees);
  const int m = static_cast<int>((degrees - d) * 60);
  const double s = ((degrees - d) * 60 - m) * 60;
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(5);
  text << (west ? "-" : "") << d * 10000 + m * 100 + s;
  return text.str();
}

// Points over the state and a little beyond it in packed latitude and
// longitude, with the lines a reader passes over, points that are no place
// on earth, and (with `unnumbered`) a run of points without a number.
std::string LatLongSource(int points, bool unnumbered) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> latitude(40.5, 50.5);
  std::uniform_real_distribution<double> longitude(86.5, 100.5);
  std::string text;
  for (int i = 0; i < points; ++i) {
    if (i % 997 == 5) text += "a title without the delimiter\r\n";
    if (i % 1009 == 7) text += "north,east,name,number,,,,\r\n";
    double lat = latitude(random);
    const double lon = -longitude(random);
    if (i % 1499 == 11) lat = 95;
    // Lines refused by the reader, and a height no file can hold.
    if (i % 1201 == 9) text += Packed(lat) + ",-93153O.25,letter O,,,,,\r\n";
    if (i % 1301 == 3) text += ",,no coordinates,,,,,\r\n";
    if (i % 1409 == 13) text += Packed(lat) + "," + Packed(lon) + ",high,,1e21,,,\r\n";
    const bool numbered = !unnumbered || i < 9000 || i >= 9100;
    text += Packed(lat) + "," + Packed(lon) + "," +
            (i % 3 ? "P" : "A long point description beyond 25 ") + std::to_string(i) + "," +
            (numbered ? std::to_string(i + 1) : "") + "," + (i % 4 ? "" : "312.25") + ",,,code " +
            std::to_string(i % 97) + "\r\n";
  }
  return text;
}

// A first chunk of nothing but title lines: the workers of the chunks after it
// take it that points came before them, so the job reads the second one itself.
std::string TitledSource(int points) {
  std::string text;
  for (int line = 0; line < ChunkPipeline::ChunkLines + 5; ++line) {
    text += "Latitude,Longitude,Name,Number,,,,\r\n";
  }
  return text + LatLongSource(points, false);
}

// UTM zone 15 points in metres. The inverse starts from the latitude of the
// point before, so the blank lines just before the second chunk leave its
// worker without that latitude: the job must convert that chunk itself.
std::string UtmSource(int points) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> northing(4500000, 5600000);
  std::uniform_real_distribution<double> easting(150000, 850000);
  std::string text;
  for (int line = 1; line <= points; ++line) {
    if (line > ChunkPipeline::ChunkLines - 12 && line <= ChunkPipeline::ChunkLines) {
      text += "\r\n";
      continue;
    }
    std::ostringstream point;
    point.setf(std::ios::fixed);
    point.precision(4);
    point << northing(random) << "," << easting(random) << ",U" << line << "," << line
          << ",,,,\r\n";
    text += point.str();
  }
  return text;
}

struct ParallelCase {
  const char* name;
  int sourceZone;
  UnitOption sourceUnits;
  TargetFormat targetFormat;
  int targetZone;
  UnitOption targetUnits;
  BatchMode mode;
  bool reports;
  std::string (*source)();
};

constexpr int Points = 20000;  // three chunks

const ParallelCase Cases[] = {
    // Report, passed-over lines, points off the earth, unnumbered points.
    {"StatePlaneWithReport", LatLongNad83Row, UnitOption::Feet, TargetFormat::CommaDelimited, 2,
     UnitOption::Feet, BatchMode::Batch, true, [] { return LatLongSource(Points, true); }},
    // Out-of-range messages and name prefixes, quiet.
    {"Nad27MessagesMxfQuiet", LatLongNad83Row, UnitOption::Feet, TargetFormat::Maptech,
     LatLongNad27Row, UnitOption::Feet, BatchMode::Quiet, true,
     [] { return LatLongSource(Points, false); }},
    // The inverse starts from the latitude of the point before.
    {"UtmInverseFromThePointBefore", Utm15Nad83Row, UnitOption::Meters,
     TargetFormat::CommaDelimited, LatLongNad83Row, UnitOption::Meters, BatchMode::Batch, true,
     [] { return UtmSource(Points); }},
    {"DelormeWithoutReport", LatLongNad83Row, UnitOption::Feet, TargetFormat::Delorme,
     LatLongNad83Row, UnitOption::Feet, BatchMode::Batch, false,
     [] { return LatLongSource(Points, false); }},
    {"TitlesFillTheFirstChunk", LatLongNad83Row, UnitOption::Feet, TargetFormat::CommaDelimited, 2,
     UnitOption::Feet, BatchMode::Quiet, true, [] { return TitledSource(Points); }},
    {"SdmsUtmFeet", LatLongNad83Row, UnitOption::Feet, TargetFormat::Sdms, Utm15Nad83Row,
     UnitOption::Feet, BatchMode::Batch, true, [] { return LatLongSource(Points, true); }},
};

class ParallelConversionTest : public ::testing::TestWithParam<ParallelCase> {
 protected:
  ParallelConversionTest() {
    std::string pattern = (fs::temp_directory_path() / "ostrel-parallel-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~ParallelConversionTest() override {
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  // One job on the source with the given cores, in a session of its own.
  JobTrace Run(const std::string& source, int threads) {
    const ParallelCase& c = GetParam();
    std::ostringstream err;
    ProgressUi ui(err);
    Session session(ui, fs::path(OSTREL_DATUM_GRID).parent_path());
    session.Formats.Add(StandardFormat());
    ConversionSettings& s = session.Settings;
    s.Choice.SourceFormat = SourceFormat::CommaDelimited;
    s.Choice.TargetFormat = c.targetFormat;
    s.Choice.SourceZone = static_cast<std::int16_t>(c.sourceZone);
    s.Choice.TargetZone = static_cast<std::int16_t>(c.targetZone);
    s.Choice.SourceUnits = c.sourceUnits;
    s.Choice.TargetUnits = c.targetUnits;
    s.Choice.BatchMode = c.mode;
    s.Choice.ReportsEnabled = c.reports;
    s.Facts.RunDate = "12/17/2026";
    s.Facts.RunTime = "05:40:00";
    s.Choice.SourceFile = (folder_ / "in.csv").string();
    s.Choice.TargetFile = (folder_ / "out.txt").string();
    s.Choice.ReportFile = (folder_ / "Ostrel.rpt").string();
    s.Choice.Threads = threads;
    s.Choice.ParallelFromBytes = 0;
    testing::WriteBytes(s.Choice.SourceFile, source);
    fs::remove(s.Choice.TargetFile);
    fs::remove(s.Choice.ReportFile);

    ConversionJob job(session);
    const JobResult result = job.Run();
    JobTrace trace;
    trace.Target = testing::ReadBytes(s.Choice.TargetFile);
    if (c.reports) trace.Report = testing::ReadBytes(s.Choice.ReportFile);
    for (const auto& message : ui.Messages) {
      trace.Messages.push_back(message.Title + "|" + message.Text + "|" +
                               std::to_string(static_cast<int>(message.Icon)));
    }
    trace.Progress = ui.Progress;
    trace.Summary = SummaryText(job.Summary());
    trace.ResultMessage = result.Message;
    trace.Mode = s.Choice.BatchMode;
    trace.NextNumber = s.Dialogs.NextPointNumber;
    for (int row = 0; row < OutputGridRows; ++row) {
      for (int column = 0; column < OutputGridColumns; ++column) {
        trace.Grid.push_back(session.Output.Text(row, column));
      }
    }
    trace.GridsDiscarded = ui.OutputWindowDiscarded;
    trace.State = session.Geodetic;
    return trace;
  }

  fs::path folder_;
};

TEST_P(ParallelConversionTest, TwoCoresLeaveWhatOneLeaves) {
  const std::string source = GetParam().source();
  const JobTrace one = Run(source, 1);
  ASSERT_FALSE(one.Target.empty());
  for (const int threads : {2, 3}) {
    SCOPED_TRACE(threads);
    const JobTrace several = Run(source, threads);
    EXPECT_TRUE(several.Target == one.Target);
    EXPECT_TRUE(several.Report == one.Report);
    EXPECT_EQ(several.Messages, one.Messages);
    EXPECT_TRUE(several.Progress == one.Progress);
    EXPECT_EQ(several.Summary, one.Summary);
    EXPECT_EQ(several.ResultMessage, one.ResultMessage);
    EXPECT_EQ(several.Mode, one.Mode);
    EXPECT_EQ(several.NextNumber, one.NextNumber);
    EXPECT_TRUE(several.Grid == one.Grid);
    EXPECT_EQ(several.GridsDiscarded, one.GridsDiscarded);
    EXPECT_TRUE(SameState(several.State, one.State));
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, ParallelConversionTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
