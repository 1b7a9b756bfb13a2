/*
 * Checks GeopakReader on printed point listings. A heading row and a dash row are found during
 * Prescan, and the dash groups set the column bounds that each point line is cut at. Indented
 * lines after a point add its feature and description. Files with no heading or no points are
 * refused, as is any number column that does not parse, with a message naming the source file. A
 * geographic source reads packed degrees-minutes-seconds and gives radians. One test writes the
 * read points back as Geopak commands.
 */
#include "formats/geopak_reader.h"

#include <gtest/gtest.h>

#include "../test_files.h"
#include "formats/geopak_writer.h"
#include "text/constants.h"
#include "written_text.h"

namespace ostrel {
namespace {

using testing::Fixture;
using testing::ReadBytes;

// SourceFile is echoed verbatim in refusal messages, full path included, as the refusal test
// shows.
FormatContext Grid(std::string sourceFile = "pts.txt") {
  FormatContext context;
  context.SourceType = ProjectionType::SP;
  context.TargetType = ProjectionType::SP;
  context.SourceFile = std::move(sourceFile);
  return context;
}

struct ReadResult {
  bool accepted = false;
  Message refusal;
  std::vector<PointRecord> points;
  // Holds every status returned, including the final one that ends the loop.
  std::vector<ReadStatus> statuses;
};

// Pre-scans the text and reads points as the job does: a fresh record each
// time, until the reader stops returning PointRead.
ReadResult ReadAll(std::string_view text, const FormatContext& context = Grid()) {
  LineReader source;
  source.OpenText(text);
  GeopakReader reader(context);
  ReadResult result;
  result.accepted = reader.Prescan(source);
  if (!result.accepted) {
    result.refusal = reader.Failure();
    return result;
  }
  PointRecord record;
  for (;;) {
    // Resetting before each read keeps fields of the previous point from carrying over into a
    // point that lacks them.
    record.Reset();
    const ReadStatus status = reader.ReadPoint(source, record);
    result.statuses.push_back(status);
    // A LastPoint status still carries a point. A Failed status does not, and it ends the loop
    // like LastPoint.
    if (status == ReadStatus::PointRead || status == ReadStatus::LastPoint) {
      result.points.push_back(record);
    }
    if (status != ReadStatus::PointRead) break;
  }
  result.refusal = reader.Failure();
  return result;
}

// The dash groups are 11, 12, 12, 11 and 10 wide, separated by single blanks. They set the point,
// northing, easting, station and elevation columns.
constexpr std::string_view Heading =
    "  Point       Northing     Easting      Station     Elevation\r\n"
    "----------- ------------ ------------ ----------- ----------\r\n";

TEST(GeopakReader, CutsPointLinesAtTheDashGroupsAndTakesContinuationLines) {
  const ReadResult r = ReadAll(ReadBytes(Fixture("geopak/print_points.txt")));
  ASSERT_TRUE(r.accepted);
  ASSERT_EQ(r.points.size(), 3u);  // the page break between 102 and A17 gives none
  EXPECT_EQ(r.statuses,
            (std::vector{ReadStatus::PointRead, ReadStatus::PointRead, ReadStatus::LastPoint}));
  const PointRecord& curb = r.points[0];
  EXPECT_EQ(curb.Number, "101");
  EXPECT_EQ(curb.InLatNorthY, 1234567.891);  // printed with thousands separators
  EXPECT_EQ(curb.InLongEastX, 512345.678);
  EXPECT_EQ(curb.Station, "12+34.56");
  EXPECT_EQ(curb.Elevation, 256.125);
  EXPECT_EQ(curb.Feature, "CURB");
  EXPECT_EQ(curb.Name, "EDGE OF PAVEMENT");
  const PointRecord& plain = r.points[1];
  EXPECT_EQ(plain.Number, "102");
  EXPECT_EQ(plain.InLatNorthY, 123456.789);  // printed without separators
  EXPECT_EQ(plain.InLongEastX, 2512345.678);
  EXPECT_EQ(plain.Station, "");
  EXPECT_EQ(plain.Elevation, 0);
  EXPECT_EQ(plain.Feature + plain.Name, "");  // the Note line is passed over
  const PointRecord& last = r.points[2];
  EXPECT_EQ(last.Number, "A17");
  EXPECT_EQ(last.InLatNorthY, 99999.999);
  EXPECT_EQ(last.InLongEastX, 1000);
  EXPECT_EQ(last.Station, "1+000.000");
  EXPECT_EQ(last.Elevation, 0);   // the line ends before the elevation column
  EXPECT_EQ(last.Feature, "EP");  // "feature" in any letter case
}

TEST(GeopakReader, PrintPointsBecomeNorthingEastingCommands) {
  ReadResult r = ReadAll(ReadBytes(Fixture("geopak/print_points.txt")));
  for (PointRecord& p : r.points) {
    // No projection step runs here, so the read coordinates are copied to the output fields the
    // writer uses.
    p.OutLatNorthY = p.InLatNorthY;
    p.OutLongEastX = p.InLongEastX;
  }
  GeopakWriter writer(GeopakTarget::NE, Grid());
  EXPECT_EQ(testing::WrittenText(writer, r.points, true),
            ReadBytes(Fixture("geopak/print_points_ne_expected.txt")));
}

TEST(GeopakReader, AnXHeadingPutsTheEastingFirst) {
  // Line feeds only, and no line end after the last point.
  const ReadResult r = ReadAll(ReadBytes(Fixture("geopak/print_points_xy_lf.txt")));
  ASSERT_TRUE(r.accepted);
  ASSERT_EQ(r.points.size(), 2u);
  EXPECT_EQ(r.statuses.back(), ReadStatus::LastPoint);
  EXPECT_EQ(r.points[0].InLongEastX, 512345.678);
  EXPECT_EQ(r.points[0].InLatNorthY, 123456.789);
  EXPECT_EQ(r.points[0].Elevation, 100.5);
  EXPECT_EQ(r.points[1].Number, "2");
  EXPECT_EQ(r.points[1].InLongEastX, 512400);
  EXPECT_EQ(r.points[1].Station, "10+50.00");
  EXPECT_EQ(r.points[1].Elevation, 101.25);
}

TEST(GeopakReader, RefusesAFileWithoutHeadingOrPoints) {
  const std::string headingOnly = std::string(Heading) + "\r\n-----------\r\n   \r\n";
  // The four texts are: empty, a heading with no dash row, a heading with no line end, and a
  // heading and dash row with no point line. All fail in Prescan with the same message.
  for (const std::string& text : {std::string(), std::string("Point Station\r\n101 1 2 3 4\r\n"),
                                  std::string("  Point  Station"), headingOnly}) {
    const ReadResult r = ReadAll(text, Grid("C:\\survey\\pts.txt"));
    EXPECT_FALSE(r.accepted) << text;
    EXPECT_EQ(r.refusal.Text, "No Geopak Points Found in\r\nC:\\survey\\pts.txt");
    EXPECT_EQ(r.refusal.Title, "Invalid Geopak File");
  }
}

TEST(GeopakReader, AFileWhoseOnlyPointIsItsLastLineGivesThatPoint) {
  // No line end follows the point, yet it is still read and reported as LastPoint.
  const ReadResult r = ReadAll(std::string(Heading) + "5             1000.5       2000.25");
  ASSERT_TRUE(r.accepted);
  ASSERT_EQ(r.points.size(), 1u);
  EXPECT_EQ(r.statuses, std::vector{ReadStatus::LastPoint});
  EXPECT_EQ(r.points[0].Number, "5");
  EXPECT_EQ(r.points[0].InLatNorthY, 1000.5);
  EXPECT_EQ(r.points[0].InLongEastX, 2000.25);
}

TEST(GeopakReader, StopsAtANumberColumnThatHoldsNoNumberAfterTheGoodPoints) {
  struct Case {
    const char* badLine;
    const char* message;
  };
  const Case cases[] = {
      {"2             12a.5        2000.0       1+00.00     10.0",
       "The Northing on line 4 is not a number in\r\npts.txt"},
      {"2             1000.0", "The Easting on line 4 is not a number in\r\npts.txt"},
      {"2             1000.0       2000.0       1+00.00     N/A",
       "The Elevation on line 4 is not a number in\r\npts.txt"},
      {"2             1,00.0.5     2000.0", "The Northing on line 4 is not a number in\r\npts.txt"},
  };
  for (const Case& c : cases) {
    const ReadResult r = ReadAll(std::string(Heading) + "1             1000.0       2000.0\r\n" +
                                 c.badLine + "\r\n3             1.0          2.0\r\n");
    ASSERT_TRUE(r.accepted);
    ASSERT_EQ(r.points.size(), 1u) << c.badLine;
    EXPECT_EQ(r.statuses.back(), ReadStatus::Failed);
    EXPECT_EQ(r.refusal.Text, c.message);
    EXPECT_EQ(r.refusal.Title, "Invalid Geopak File");
  }
}

TEST(GeopakReader, ColumnsMissingFromTheDashRowReadAsEmpty) {
  // No elevation group: the station runs to the end of the line.
  const ReadResult r = ReadAll(
      "  Point       Northing     Easting      Station\n"
      "----------- ------------ ------------ -----------\n"
      "9             1000.0       2000.0      3+00.00 PC\n");
  ASSERT_EQ(r.points.size(), 1u);
  // With no fifth group the station group runs to the line end and takes the trailing " PC" with
  // it.
  EXPECT_EQ(r.points[0].Station, "3+00.00 PC");
  EXPECT_EQ(r.points[0].Elevation, 0);
}

TEST(GeopakReader, LongLinesAndBlankLinesBetweenPoints) {
  const std::string longDescription(100000, 'D');
  // A 100000-character description, 5000 trailing blanks and blank lines between points must not
  // cut off or lose a point.
  const ReadResult r =
      ReadAll(std::string(Heading) + "1             1000.0       2000.0\r\n" +
              "           Description: " + longDescription + "\r\n\r\n  \r\n" +
              "2             1001.0       2001.0" + std::string(5000, ' ') + "\r\n\r\n");
  ASSERT_EQ(r.points.size(), 2u);
  EXPECT_EQ(r.points[0].Name, longDescription);
  EXPECT_EQ(r.points[1].InLatNorthY, 1001);
  EXPECT_EQ(r.statuses.back(), ReadStatus::LastPoint);
}

TEST(GeopakReader, AGeographicSourceGivesRadians) {
  FormatContext context = Grid();
  context.SourceType = ProjectionType::Geo;
  const ReadResult r =
      ReadAll(std::string(Heading) + "1             452130.5     931520.0\r\n", context);
  ASSERT_EQ(r.points.size(), 1u);
  // Worked number: 452130.5 is read as 45 degrees, 21 minutes, 30.5 seconds, then multiplied by
  // RadiansPerDegree.
  EXPECT_DOUBLE_EQ(r.points[0].InLatNorthY, (45 + 21 / 60.0 + 30.5 / 3600) * RadiansPerDegree);
  EXPECT_DOUBLE_EQ(r.points[0].InLongEastX, (93 + 15 / 60.0 + 20.0 / 3600) * RadiansPerDegree);
}

}  // namespace
}  // namespace ostrel
