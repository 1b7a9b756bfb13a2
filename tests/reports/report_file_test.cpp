/*
 * Checks ReportFile, which writes a job's text report. Create opens the file, WriteReportPoint
 * adds each point with its page headings and breaks, WriteReportClosing adds the units line, and
 * Close finishes the file. WriteReport runs that whole sequence into a temporary file for each
 * test and returns the bytes. The tests compare those bytes with fixture files, or cut them down
 * with PointLines to the point lines alone. Lines end in CRLF. Failures show through the bool
 * results, Ok and Failure.
 */
#include "reports/report_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "../test_files.h"

namespace ostrel {
namespace {

using testing::ReadBytes;

// The units note ends every report; a job with no points writes only this line.
const std::string ClosingLine =
    "               1 meter = 3.280833333 (39.37/12) U.S. Survey feet\r\n";

std::string Fixture(const char* name) {
  // OSTREL_FIXTURES names the fixture folder; the report fixtures sit in its reports subfolder and
  // are read as raw bytes, CRLFs included.
  return ReadBytes(std::string(OSTREL_FIXTURES) + "/reports/" + name);
}

// Each test writes its own file, so the tests may run side by side.
std::string TempPath(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ::testing::TempDir() + test->test_suite_name() + "." + test->name() + "." + name;
}

struct ReportPoint {
  PointRecord point;
  PointReportTexts texts;
};

// Writes a whole report of these points and returns the file's bytes.
std::string WriteReport(const ReportContext& context, const std::vector<ReportPoint>& points) {
  // Every call in one test uses this same path, so each report replaces the test's previous one.
  const std::string path = TempPath("report_file_test.rpt");
  ReportFile report(context);
  // EXPECT rather than ASSERT, so a failing step still lets the bytes be returned and compared.
  EXPECT_TRUE(report.Create(path));
  for (const ReportPoint& p : points) EXPECT_TRUE(report.WriteReportPoint(p.point, p.texts));
  EXPECT_TRUE(report.WriteReportClosing());
  EXPECT_TRUE(report.Close());
  return ReadBytes(path);
}

// The lines of the points alone: after the heading's last rule, before the
// closing line.
std::string PointLines(const std::string& report) {
  // The heading's rules are 74 hyphens. rfind takes the last one, which in a one-page report is
  // the rule that closes the heading.
  const std::string rule = std::string(74, '-') + "\r\n";
  const auto start = report.rfind(rule) + rule.size();
  // Drops exactly ClosingLine.size() bytes from the end, which only removes the units note because
  // the note always ends the report.
  return report.substr(start, report.size() - start - ClosingLine.size());
}

// Fills every optional heading field (description, both file names and a date), so the heading
// shows all its lines.
ReportContext GeographicToNorthStatePlane() {
  ReportContext context;
  context.Accuracy = 2;
  context.SourceRow = 0;
  context.TargetRow = 2;
  context.SourceZoneName = "Latitude and Longitude";
  context.TargetZoneName = "Velmora State Plane North Zone";
  context.SourceUnitsTag = "L-L";
  context.SourceUnitsLabel = "(ft)";
  context.TargetUnitsTag = "(f)";
  context.TargetUnitsLabel = "(ft)";
  context.SourceDatumLabel = "NAD83(1996)";
  context.TargetDatumLabel = "NAD83(1996)";
  context.SourceFile = "stations.csv";
  context.TargetFile = "north.csv";
  context.Description = "Pine Ridge control survey";
  context.Version = {1, 2, 3};
  context.ConversionDate = "03/07/2026";
  return context;
}

// Leaves the file names and the description empty, so their heading lines are left out. The source
// and target also differ in datum.
ReportContext CentralStatePlaneToUtmInFeet() {
  ReportContext context;
  context.Accuracy = 1;
  context.SourceRow = 106;
  context.TargetRow = 1;
  context.SourceZoneName = "Velmora State Plane Central Zone";
  context.TargetZoneName = "Universal Transverse Mercator Zone 15E";
  context.SourceUnitsTag = "(m)";
  context.SourceUnitsLabel = "(m)";
  context.TargetUnitsTag = "(f)";
  context.TargetUnitsLabel = "(ft)";
  context.SourceDatumLabel = "NAD27";
  context.TargetDatumLabel = "NAD83";
  context.Version = {2, 0, 11};
  context.ConversionDate = "12.16.2026";
  return context;
}

// Pads n on the left with zeros, so ZeroFilled(7, 3) is "007". The width must be at least the
// number of digits.
std::string ZeroFilled(int n, std::size_t width) {
  std::string text = std::to_string(n);
  text.insert(0, width - text.size(), '0');
  return text;
}

// Page 1 opens with the first point ("Page:1" and five blanks, no form feed
// before it); the 14th point opens page 2 after the units note and a form feed.
TEST(ReportFile, FourteenPointsFillPageOneAndOpenPageTwo) {
  std::vector<ReportPoint> points(14);
  for (int i = 1; i <= 14; ++i) {
    ReportPoint& p = points[i - 1];
    p.point.Number = std::to_string(i);
    p.point.Name = "STA " + std::to_string(i);
    if (i % 2 == 0) p.point.Elevation = 100 + i * 0.125;  // rounded to 0.1, then three decimals
    // Each point's texts carry its number, so every line of the fixture differs from its
    // neighbours.
    p.texts.SrcNorthText = "46 " + ZeroFilled(i, 2) + " 30.12346";
    p.texts.SrcEastText = "-93 15 " + ZeroFilled(i, 2) + ".00000";
    p.texts.TgtNorthText = "512" + ZeroFilled(i, 3) + ".500";
    p.texts.TgtEastText = "2598" + ZeroFilled(i, 3) + ".250";
    p.texts.ThetaText = "-0 30 15.50";
    p.texts.ScaleText = "0.999912345";
  }
  EXPECT_EQ(WriteReport(GeographicToNorthStatePlane(), points),
            Fixture("state_plane_two_pages.rpt"));
}

// Without source and target file names and description their heading lines
// are left out; UTM values in feet take twelve characters and no empty line
// separates the points.
TEST(ReportFile, UtmInFeetTargetLeavesNoEmptyLineBetweenPoints) {
  std::vector<ReportPoint> points(2);
  points[0].point.Number = "101";
  points[0].point.Name = "GPS 1";
  points[0].texts = {"152345.67", "801234.56", "16412345.67", "1640123.45", "", ""};
  points[1].point.Number = "102";
  points[1].point.Name = "GPS 2";
  points[1].texts = {"152400.01", "801299.99", "16412525.12", "1640336.78", "", ""};
  EXPECT_EQ(WriteReport(CentralStatePlaneToUtmInFeet(), points),
            Fixture("utm_feet_no_empty_lines.rpt"));
}

TEST(ReportFile, JobWithoutPointsHoldsOnlyTheClosingLine) {
  // Nothing but the closing line: when no point is written, no heading is written either.
  EXPECT_EQ(WriteReport(GeographicToNorthStatePlane(), {}), ClosingLine);
}

TEST(ReportFile, PointLineHeightsNumberAndName) {
  struct Case {
    const char* what;
    int accuracy;
    const char* number;
    std::string name;
    double elevation, geoidHeight, ellipsoidHeight;
    const char* expected;
  };
  // Heights print as ZC, HG and HE only when they are nonzero. Each is rounded to the accuracy and
  // then written with three decimals. At accuracy 3, 123.456 becomes 123.000, and -0.4 becomes
  // 0.000, still printed because the input was nonzero. At accuracy 0, 1.2346 becomes 1.235. Names
  // start at column 14, so 26 characters reach column 40.
  const Case cases[] = {
      {"geoid height only", 0, "7", "Bench 7", 0, -27.5, 0,
       "           7  Bench 7                                              HG:-27.500\r\n"},
      {"heights rounded to the accuracy first", 3, "8", "Bench 8", 123.456, 0, -0.4,
       "           8  Bench 8                                    ZC:123.000  HE:0.000\r\n"},
      {"all three heights", 0, "9", "Bench 9", 1.2346, -27.5, 1234.5678,
       "           9  Bench 9                       ZC:1.235  HG:-27.500  HE:1234.568\r\n"},
      {"no heights: 37 blanks", 0, "10", "Bench 10", 0, 0, 0,
       "          10  Bench 10                                                       \r\n"},
      {"a name of 26 characters reaches column 40", 0, "11", std::string(26, 'N'), 5, 0, 0,
       "          11  NNNNNNNNNNNNNNNNNNNNNNNNNN                             ZC:5.000\r\n"},
      {"a longer name pushes the heights to a new line", 0, "12", std::string(27, 'N'), 5, 0, 0,
       "          12  NNNNNNNNNNNNNNNNNNNNNNNNNNN\r\n"
       "                                                                     ZC:5.000\r\n"},
      {"a number of 11 characters reaches column 14", 0, "12345678901", "Short", 0, 0, 0,
       "   12345678901Short                                                          \r\n"},
      {"a longer number pushes the name to a new line", 0, "123456789012", "Short", 0, 0, 0,
       "   123456789012\r\n"
       "              Short                                                          \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext context = GeographicToNorthStatePlane();
    context.Accuracy = c.accuracy;
    ReportPoint p;
    p.point.Number = c.number;
    p.point.Name = c.name;
    p.point.Elevation = c.elevation;
    p.point.GeoidHeight = c.geoidHeight;
    p.point.EllipsoidHeight = c.ellipsoidHeight;
    const std::string lines = PointLines(WriteReport(context, {p}));
    // Each coordinate line starts with 23 blanks before "LT:". Cutting 23 characters before that
    // label keeps only the number, name and height lines.
    EXPECT_EQ(lines.substr(0, lines.find("LT:") - 23), c.expected);
  }
}

TEST(ReportFile, CoordinateLinesFollowTheSystems) {
  struct Case {
    const char* what;
    int sourceRow, targetRow;
    const char* sourceLabel;
    const char* sourceZone;
    const char* targetZone;
    PointReportTexts texts;
    const char* expected;
  };
  // The source pair comes first, as YC and XC for projected values or LT and LG for geographic
  // ones, then the target's pair. A county target adds Theta on the first line only. In these
  // cases each point ends with an empty line.
  const Case cases[] = {
      {"UTM source in feet, county target with the angle only",
       1,
       5,
       "(ft)",
       "Universal Transverse Mercator Zone 15E",
       "Alder County",
       {"16412345.67", "1640123.45", "152345.67", "801234.56", "1 02 03.46", "0.999912345"},
       "                       YC: 16412345.67     YC:  152345.67  Theta:  1 02 03.46\r\n"
       "                       XC:  1640123.45     XC:  801234.56\r\n"
       "\r\n"},
      {"projected source, geographic target",
       3,
       103,
       "(ft)",
       "Velmora State Plane South Zone",
       "Latitude and Longitude",
       {"152345.67", "801234.56", "46 01 30.1235", "-93 15 01.0000", "", ""},
       "                       YC:  152345.67      LT:  46 01 30.1235\r\n"
       "                       XC:  801234.56      LG: -93 15 01.0000\r\n"
       "\r\n"},
      {"geographic source, UTM target in metres",
       0,
       266,
       "(ft)",
       "Latitude and Longitude",
       "Universal Transverse Mercator Zone 14",
       {"46 01 30.1235", "-93 15 01.0000", "5098765.43", "498765.12", "", ""},
       "                       LT:  46 01 30.1235  YC: 5098765.43\r\n"
       "                       LG: -93 15 01.0000  XC:  498765.12\r\n"
       "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext context = GeographicToNorthStatePlane();
    context.SourceRow = c.sourceRow;
    context.TargetRow = c.targetRow;
    context.SourceUnitsLabel = c.sourceLabel;
    context.SourceZoneName = c.sourceZone;
    context.TargetUnitsLabel = "(m)";
    context.TargetZoneName = c.targetZone;
    ReportPoint p;
    p.point.Name = "P";
    p.texts = c.texts;
    const std::string lines = PointLines(WriteReport(context, {p}));
    // Skips the point's first line and keeps the two coordinate lines and the empty line after
    // them.
    EXPECT_EQ(lines.substr(lines.find("\r\n") + 2), c.expected);
  }
}

TEST(ReportFile, NonFiniteAndHugeHeightsKeepTheFileWhole) {
  ReportPoint p;
  p.point.Name = "P";
  p.point.Elevation = std::numeric_limits<double>::quiet_NaN();
  p.point.GeoidHeight = -1e300;
  p.point.EllipsoidHeight = std::numeric_limits<double>::infinity();
  // Two points with NaN, -1e300 and infinity as heights must still give a complete file, ending
  // with the closing line. The infinite ellipsoid height still gets its HE label.
  const std::string report = WriteReport(GeographicToNorthStatePlane(), {p, p});
  EXPECT_EQ(report.substr(report.size() - ClosingLine.size()), ClosingLine);
  EXPECT_NE(PointLines(report).find("HE:"), std::string::npos);
}

TEST(ReportFile, FailuresToCreateOrWriteAreReported) {
  ReportFile missingFolder(GeographicToNorthStatePlane());
  // Create fails for a folder that does not exist, and leaves a message in Failure.
  EXPECT_FALSE(missingFolder.Create(TempPath("no such folder/Ostrel.rpt")));
  EXPECT_FALSE(missingFolder.Failure().empty());

  ReportFile fullDisk(GeographicToNorthStatePlane());
  // /dev/full opens but fails every write for lack of space. Writes may be buffered, so the write
  // results are ignored; the failure must show by Close at the latest and then stay in Ok and
  // Failure.
  if (!fullDisk.Create("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  ReportPoint p;
  p.point.Name = "P";
  fullDisk.WriteReportPoint(p.point, p.texts);
  fullDisk.WriteReportClosing();
  EXPECT_FALSE(fullDisk.Close());
  EXPECT_FALSE(fullDisk.Ok());
  EXPECT_FALSE(fullDisk.Failure().empty());
}

}  // namespace
}  // namespace ostrel
