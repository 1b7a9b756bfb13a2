/*
 * Tests the delimited-text reader and writer with their layouts. A FormatSpec gives the field
 * kinds as a tilde list plus the delimiter, and a FormatContext gives the coordinate types, source
 * file name and run details. ReadAll and Outcomes call ReadPoint until it returns something other
 * than PointRead or Refused. A refused line leaves its message in Failure and reading goes on.
 * WriteAll writes a header and each point through a LineWriter into a temporary file and returns
 * its bytes. The cases cover field cutting, number parsing, refusal messages, titles, line ends,
 * round trips and the fixed MXF and WayPoints layouts.
 */
#include <gtest/gtest.h>

#include "../test_files.h"
#include "formats/delimited_layouts.h"
#include "formats/delimited_reader.h"
#include "formats/delimited_writer.h"
#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::TempFolder;

// With SP on both sides, the messages name the coordinate fields northing and easting.
FormatContext Projected() {
  FormatContext context;
  context.SourceType = ProjectionType::SP;
  context.TargetType = ProjectionType::SP;
  return context;
}

// Left at the default types, which the title test shows are named latitude and longitude. RunDate
// and RunTime fill the WayPoints date and time field.
FormatContext Geographic() {
  FormatContext context;
  context.RunDate = "03/15/2010";
  context.RunTime = "09:30:00";
  return context;
}

// FieldList is a list of field kind numbers, each followed by a tilde, such as " 0~ 1~ 2~".
FormatSpec Layout(const char* fieldList, char delimiter = ',') {
  FormatSpec layout;
  layout.FieldList = fieldList;
  layout.Delimiter = delimiter;
  return layout;
}

// Every point of the text read with the layout; refused lines are passed by.
std::vector<PointRecord> ReadAll(const FormatSpec& layout, const FormatContext& context,
                                 std::string_view text) {
  LineReader source;
  source.OpenText(text);
  DelimitedReader reader(layout, context);
  std::vector<PointRecord> points;
  PointRecord record;
  // record is reused across calls, so each push_back keeps a copy taken at that moment.
  for (ReadStatus status = reader.ReadPoint(source, record);
       status == ReadStatus::PointRead || status == ReadStatus::Refused;
       status = reader.ReadPoint(source, record)) {
    if (status == ReadStatus::PointRead) points.push_back(record);
  }
  return points;
}

// What the reader makes of the text, one entry per point ("north east
// elevation geoid ellipsoid") or refused line (its message).
std::vector<std::string> Outcomes(const FormatSpec& layout, const FormatContext& context,
                                  std::string_view text) {
  LineReader source;
  source.OpenText(text);
  DelimitedReader reader(layout, context);
  std::vector<std::string> outcomes;
  PointRecord record;
  for (;;) {
    const ReadStatus status = reader.ReadPoint(source, record);
    if (status == ReadStatus::Refused) {
      outcomes.push_back(reader.Failure().Title + ": " + reader.Failure().Text);
    } else if (status == ReadStatus::PointRead) {
      std::string point;
      for (const double value : {record.InLatNorthY, record.InLongEastX, record.Elevation,
                                 record.GeoidHeight, record.EllipsoidHeight}) {
        // Each read point becomes five numbers in NumberText form; for example, " 2 000.5 " read
        // as the easting shows as 2000.5.
        point += (point.empty() ? "" : " ") + NumberText(value);
      }
      outcomes.push_back(point);
    } else {
      return outcomes;
    }
  }
}

// The lines the writer makes of the points, as one text.
std::string WriteAll(const FormatSpec& layout, DelimitedTarget target, const FormatContext& context,
                     std::vector<PointRecord> points) {
  // Writing to a real file exercises LineWriter's Create and Close. EXPECT rather than ASSERT is
  // used because the function returns a value.
  TempFolder folder("delimited_write");
  LineWriter out;
  EXPECT_TRUE(out.Create((folder / "out.txt").string()));
  DelimitedWriter writer(layout, target, context);
  EXPECT_TRUE(writer.WriteHeader(out));
  for (PointRecord& point : points) EXPECT_TRUE(writer.WritePoint(out, point));
  EXPECT_TRUE(out.Close());
  return ReadBytes(folder / "out.txt");
}

// The reader fills the In fields and the writer prints the Out fields, so a read-then-write round
// trip must copy one to the other.
void CopySourceToTarget(std::vector<PointRecord>& points) {
  for (PointRecord& p : points) {
    p.OutLatNorthY = p.InLatNorthY;
    p.OutLongEastX = p.InLongEastX;
  }
}

TEST(DelimitedReader, StandardLayoutTakesEachFieldAndPassesOverNonPoints) {
  const auto points =
      ReadAll(StandardFormat(), Projected(), ReadBytes(Fixture("delimited/standard.txt")));
  // Header, blank, title and zero lines passed over; the overflow and not-a-number lines refused.
  ASSERT_EQ(points.size(), 3u);
  // Text fields keep their blanks as read ("   ", " 9 "), while the AnythingElse field takes the
  // rest of the line, commas included.
  const PointRecord& p = points[0];
  EXPECT_EQ(p.InLatNorthY, 4567.89);
  EXPECT_EQ(p.InLongEastX, 1234.56);
  EXPECT_EQ(p.Name, "A B");
  EXPECT_EQ(p.Number, "17");
  EXPECT_EQ(p.Elevation, 250.5);
  EXPECT_EQ(p.GeoidHeight, 0);
  EXPECT_EQ(p.EllipsoidHeight, 0);
  EXPECT_EQ(p.AnythingElse, "rest,of,line");
  EXPECT_EQ(p.Feature, "");
  EXPECT_EQ(p.Physical, "   ");
  EXPECT_EQ(points[1].AnythingElse, "");
  EXPECT_EQ(points[2].Number, " 9 ");
}

// A number field holds a number and nothing else (blanks join its digits), or,
// for a height, nothing at all. Any other line with the delimiter is refused
// with its line number, except an empty row, a line with a coordinate of 0
// and, before the first point, a title line without a number in either
// coordinate field.
TEST(DelimitedReader, RefusesALineWhoseNumberFieldHoldsAnythingButANumber) {
  const std::string skipped = "\r\nThis line will be skipped.";
  const auto refused = [&](const char* what) {
    return "Point Not Converted: Line 2 of in.csv: the " + std::string(what) + skipped;
  };
  // Numbers may use D as well as e for the exponent, so -2D1 is -20. A sign is allowed, and blanks
  // inside join the digits. "1e999" overflows and "1.2.3" is malformed, so both are refused. A
  // value over 40 characters is quoted as its first 40 characters plus "...". An empty or
  // all-blank row, or a coordinate of 0, is passed over silently.
  const struct {
    std::string line;     // after the line of a first point
    std::string outcome;  // empty: passed over
  } cases[] = {
      {"-93153O.25,2000,P,1", refused("northing \"-93153O.25\" is not a number.")},
      {"1000,45013O.5,P,1", refused("easting \"45013O.5\" is not a number.")},
      {"450130.5,,NOLON,3", refused("easting is missing.")},
      {"xx,yy,P,4", refused("northing \"xx\" is not a number.")},
      {",,Name,7", refused("northing is missing.")},
      {"  ,2000", refused("northing is missing.")},
      {"1.2.3,2000", refused("northing \"1.2.3\" is not a number.")},
      {"1e999,2000", refused("northing \"1e999\" is not a number.")},
      {"1000,2000,P,5,12O.5", refused("elevation \"12O.5\" is not a number.")},
      {"1000,2000,P,5,,abc", refused("geoid height \"abc\" is not a number.")},
      {"1000,2000,P,5,,,1e", refused("ellipsoid height \"1e\" is not a number.")},
      {"1000,2000,P,5,x" + std::string(50, 'y'),
       refused(("elevation \"x" + std::string(39, 'y') + "...\" is not a number.").c_str())},
      {"1000, 2 000.5 ,P,5, 12.5 ,,", "1000 2000.5 12.5 0 0"},
      {"1e3,-2D1,P,5,,-1.5,+2", "1000 -20 0 -1.5 2"},
      {",,,,", ""},
      {" , ,\t, ", ""},
      {"0,2000,zero", ""},
      {"1000,0,zero", ""},
  };
  FormatContext context = Projected();
  context.SourceFile = "in.csv";
  for (const auto& c : cases) {
    // Each case is the line after a valid first point, so title rules no longer apply and the line
    // number is always 2.
    const std::vector<std::string> outcomes =
        Outcomes(StandardFormat(), context, "10,20,first\r\n" + c.line + "\r\n");
    ASSERT_FALSE(outcomes.empty()) << c.line;
    // Empty height fields read as 0, so the first point is always "10 20 0 0 0".
    EXPECT_EQ(outcomes[0], "10 20 0 0 0") << c.line;
    if (c.outcome.empty()) {
      EXPECT_EQ(outcomes.size(), 1u) << c.line;
    } else {
      ASSERT_EQ(outcomes.size(), 2u) << c.line;
      EXPECT_EQ(outcomes[1], c.outcome) << c.line;
    }
  }
}

// Before the first point a line of words is a title; one coordinate that is a
// number makes it a point line that is refused. Latitude and longitude are
// named so.
TEST(DelimitedReader, TitlesComeBeforeTheFirstPoint) {
  FormatContext context = Geographic();
  context.SourceFile = "ll.csv";
  const FormatSpec layout = StandardFormat();
  // The three lines before the first point are titles and are passed over. "Latitude,Longitude"
  // after the point is refused, so there are 2 outcomes: the point and one refusal.
  EXPECT_EQ(Outcomes(layout, context,
                     "Latitude,Longitude,Name\r\nN,E\r\n,,Name\r\n450000,-931530,P\r\n"
                     "Latitude,Longitude\r\n")
                .size(),
            2u);
  // "Lat" beside a numeric longitude makes the first line a point line, so it is refused even
  // before any point.
  const std::vector<std::string> outcomes =
      Outcomes(layout, context, "Lat,-931530,P\r\n450000,-93153O.25,P\r\n");
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0],
            "Point Not Converted: Line 1 of ll.csv: the latitude \"Lat\" is not a number.\r\n"
            "This line will be skipped.");
  EXPECT_EQ(outcomes[1],
            "Point Not Converted: Line 2 of ll.csv: the longitude \"-93153O.25\" is not a "
            "number.\r\nThis line will be skipped.");
  // A reader that starts in the middle of a file, told so, counts its lines on.
  LineReader source;
  source.OpenText("xx,yy\r\n");
  DelimitedReader reader(layout, context);
  reader.SetPointsBegun(true);
  reader.SetLinesBefore(41);
  PointRecord record;
  EXPECT_EQ(reader.ReadPoint(source, record), ReadStatus::Refused);
  EXPECT_EQ(reader.RecordLine(), 1);
  EXPECT_EQ(reader.Failure().Text.substr(0, 19), "Line 42 of ll.csv: ");
}

TEST(DelimitedReader, LineFeedEndsReadTheSameAsCarriageReturnLineFeed) {
  const auto crlf =
      ReadAll(StandardFormat(), Projected(), ReadBytes(Fixture("delimited/standard.txt")));
  const auto lf =
      ReadAll(StandardFormat(), Projected(), ReadBytes(Fixture("delimited/standard_lf.txt")));
  ASSERT_EQ(lf.size(), crlf.size());
  for (std::size_t i = 0; i < lf.size(); ++i) {
    EXPECT_EQ(lf[i].Name, crlf[i].Name);
    EXPECT_EQ(lf[i].AnythingElse, crlf[i].AnythingElse);
    EXPECT_EQ(lf[i].EllipsoidHeight, crlf[i].EllipsoidHeight);
  }
}

// Reading then writing with the UserDefined target must reproduce the expected fixture byte for
// byte.
TEST(DelimitedWriter, StandardFileWrittenBackByteForByte) {
  auto points =
      ReadAll(StandardFormat(), Projected(), ReadBytes(Fixture("delimited/standard.txt")));
  CopySourceToTarget(points);
  EXPECT_EQ(WriteAll(StandardFormat(), DelimitedTarget::UserDefined, Projected(), points),
            ReadBytes(Fixture("delimited/standard_expected.txt")));
}

TEST(Delimited, GeopakCommentFollowsASemicolon) {
  // Kind 25 is the text after a semicolon. On output the writer prints the coordinates with three
  // decimals.
  const FormatSpec layout = Layout(" 0~ 1~ 2~ 25~");
  auto points = ReadAll(layout, Projected(), "100,200,P1;note\r\n");
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].Name, "P1");
  EXPECT_EQ(points[0].Comment, "note");
  CopySourceToTarget(points);
  EXPECT_EQ(WriteAll(layout, DelimitedTarget::UserDefined, Projected(), points),
            "100.000,200.000,P1;note\r\n");
}

TEST(Delimited, FieldsLeftOverAreEmptyAndTextBeyondTheListIsIgnored) {
  // The first line lacks fields for the later kinds, so they come out empty. The two kind-24
  // fields are joined with their quotes removed, so "c1" and c2 give c1c2. "ignored" lies beyond
  // the list.
  const auto points = ReadAll(Layout(" 3~ 0~ 1~ 8~ 16~ 24~ 24~"), Projected(),
                              "7,10,20,AB\r\n8,10,20,ABCD,x,\"c1\",c2,ignored\r\n");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].Physical, "AB");
  EXPECT_EQ(points[0].Attribute2, "");
  EXPECT_EQ(points[1].Physical, "ABCD");
  EXPECT_EQ(points[1].Attribute2, "x");
  EXPECT_EQ(points[1].Comment, "c1c2");
}

// The texts the reader takes for each field, as the layout dialog's preview
// shows them.
TEST(DelimitedFields, CutsTheLineAsTheReaderDoes) {
  const struct {
    const char* fieldList;
    char delimiter;
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {" 0~ 1~ 2~ 3~", ',', "100, 200,\"P 1\",7", {"100", " 200", "\"P 1\"", "7"}},
      {" 0~ 1~ 2~ 3~", ',', "100,200", {"100", "200", "", ""}},  // fields left over
      {" 0~ 1~ 7~ 2~", ',', "1,2,rest,of,line", {"1", "2", "rest,of,line", ""}},
      {" 0~ 1~ 2~ 25~", ',', "1,2,P1;note", {"1", "2", "P1", "note"}},  // Geopak comment
      {" 0~ 1~", '\t', "1\t2\t3", {"1", "2"}},
      {"", ',', "4,5", {"4"}},  // kind 0 alone
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DelimitedFields(c.line, Layout(c.fieldList, c.delimiter)), c.fields) << c.line;
  }
}

TEST(Delimited, EmptyFieldListIsKindZeroAloneAndReadsNoPoint) {
  // An empty list is kind 0 alone, so no point is read. The writer prints only that one
  // coordinate, 1.5 as "1.500".
  EXPECT_TRUE(ReadAll(Layout(""), Projected(), "1,2\r\n3,4\r\n").empty());
  PointRecord p;
  p.OutLatNorthY = 1.5;
  p.OutLongEastX = 2;
  EXPECT_EQ(WriteAll(Layout(""), DelimitedTarget::UserDefined, Projected(), {p}), "1.500\r\n");
}

TEST(Delimited, LineFeedDelimiterWithinCarriageReturnLines) {
  const FormatSpec layout = Layout(" 0~ 1~ 2~", '\n');
  // Lines still end at CRLF; a bare LF inside a line is taken as the delimiter and written back as
  // one.
  auto points = ReadAll(layout, Projected(), "10\n20\nP\r\n30\n40\nQ\r\n");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].Name, "Q");
  CopySourceToTarget(points);
  EXPECT_EQ(WriteAll(layout, DelimitedTarget::UserDefined, Projected(), points),
            "10.000\n20.000\nP\r\n30.000\n40.000\nQ\r\n");
}

TEST(DelimitedWriter, HeaderLineOnlyWhenAskedForWithoutItsLastDelimiter) {
  FormatSpec layout = StandardFormat();
  EXPECT_EQ(WriteAll(layout, DelimitedTarget::UserDefined, Projected(), {}), "");
  layout.IncludeHeader = true;
  // Header names are joined with " , " and have no delimiter after the last name; the trailing
  // space comes from the name text. The MXF layout writes no header here.
  EXPECT_EQ(WriteAll(layout, DelimitedTarget::UserDefined, Projected(), {}),
            "Y Coordinate , X Coordinate , Point Name , Point Number , Elevation , Geoid Height , "
            "Ellipsoid Height , Anything Else \r\n");
  EXPECT_EQ(WriteAll(MxfFormat(), DelimitedTarget::Mxf, Geographic(), {}), "");
}

TEST(DelimitedWriter, MxfQuotesNameNumberAndComment) {
  PointRecord p;
  p.OutLatNorthY = 45.1234567 * RadiansPerDegree;
  p.OutLongEastX = -93.1234567 * RadiansPerDegree;
  p.Name = "A";
  p.Number = "7";
  p.Comment = "";
  // MXF writes degrees to seven decimals and quotes name, number and comment even when they are
  // empty.
  EXPECT_EQ(WriteAll(MxfFormat(), DelimitedTarget::Mxf, Geographic(), {p}),
            "45.1234567,-93.1234567,\"A\",\"7\",\"\"\r\n");
}

TEST(Delimited, WayPointsOutputAndInput) {
  PointRecord p;
  p.OutLatNorthY = (45 + 21.0 / 60 + 30.12346 / 3600) * RadiansPerDegree;
  p.OutLongEastX = -(93 + 15.0 / 60 + 20.12346 / 3600) * RadiansPerDegree;
  p.Number = "7";
  p.Name = "P1";
  // The Datum line comes first. Coordinates are packed degrees, minutes and seconds, so
  // 45°21'30.12346" is written as 45.213012346. Date and time are written without a separator.
  EXPECT_EQ(WriteAll(WayPointsOutputFormat(), DelimitedTarget::WayPoints, Geographic(), {p}),
            "Datum,North America 1983,GRS 80,0,-1.6E-7,0,0,0\r\n"
            "WP,DMS,,7,45.213012346,-93.152012346,03/15/201009:30:00,P1\r\n");

  FormatContext context = Geographic();
  context.InputNotation = SpacedDms;
  // With SpacedDms, "45 21 30.12" reads as degrees, minutes and seconds; the unsigned longitude
  // stays positive. The leading WP and DMS fields and the date and time go to Attribute1 to
  // Attribute4.
  const auto points = ReadAll(WayPointsInputFormat(), context,
                              "Datum,North America 1983,GRS 80,0,-1.6E-7,0,0,0\r\n"
                              "WP,DMS,7,45 21 30.12,93 15 20.12,03/15/2010,09:30:00,P1\r\n");
  ASSERT_EQ(points.size(), 1u);
  const PointRecord& q = points[0];
  EXPECT_EQ(q.Number, "7");
  EXPECT_NEAR(q.InLatNorthY, (45 + 21.0 / 60 + 30.12 / 3600) * RadiansPerDegree, 1e-15);
  EXPECT_NEAR(q.InLongEastX, (93 + 15.0 / 60 + 20.12 / 3600) * RadiansPerDegree, 1e-15);
  EXPECT_EQ(q.Attribute1, "WP");
  EXPECT_EQ(q.Attribute2, "DMS");
  EXPECT_EQ(q.Attribute3, "03/15/2010");
  EXPECT_EQ(q.Attribute4, "09:30:00");
  EXPECT_EQ(q.Name, "P1");
}

TEST(DelimitedLayouts, WayPointsNeedsATxtName) {
  // The extension match ignores case, and a name without a dot fails even if it is "txt".
  EXPECT_TRUE(HasTxtExtension("points.TXT"));
  EXPECT_TRUE(HasTxtExtension("a.txt"));
  EXPECT_FALSE(HasTxtExtension("points.csv"));
  EXPECT_FALSE(HasTxtExtension("txt"));
}

TEST(FieldKinds, TildeNotation) {
  EXPECT_EQ(FieldKinds(" 0~ 1~ 2~ 3~ 4~ 5~ 6~ 7~"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // An empty list gives kind 0, and a final entry without a tilde is still taken. A negative or
  // out-of-range entry becomes -1.
  EXPECT_EQ(FieldKinds(""), (std::vector<int>{0}));
  EXPECT_EQ(FieldKinds(" 98~ 3~"), (std::vector<int>{98, 3}));
  EXPECT_EQ(FieldKinds(" 12"), (std::vector<int>{12}));
  EXPECT_EQ(FieldKinds(" -4~ 1e99~"), (std::vector<int>{-1, -1}));
}

}  // namespace
}  // namespace ostrel
