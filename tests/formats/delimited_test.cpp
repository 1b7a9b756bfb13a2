#include <gtest/gtest.h>

#include "../test_files.h"
#include "formats/delimited_layouts.h"
#include "formats/delimited_reader.h"
#include "formats/delimited_writer.h"
#include "text/constants.h"

namespace ostrel {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::TempFolder;

FormatContext Projected() {
  FormatContext context;
  context.SourceType = ProjectionType::SP;
  context.TargetType = ProjectionType::SP;
  return context;
}

FormatContext Geographic() {
  FormatContext context;
  context.RunDate = "03/15/2010";
  context.RunTime = "09:30:00";
  return context;
}

FormatSpec Layout(const char* fieldList, char delimiter = ',') {
  FormatSpec layout;
  layout.FieldList = fieldList;
  layout.Delimiter = delimiter;
  return layout;
}

// Every point of the text read with the layout.
std::vector<PointRecord> ReadAll(const FormatSpec& layout, const FormatContext& context,
                                 std::string_view text) {
  LineReader source;
  source.OpenText(text);
  DelimitedReader reader(layout, context);
  std::vector<PointRecord> points;
  PointRecord record;
  while (reader.ReadPoint(source, record) == ReadStatus::PointRead) points.push_back(record);
  return points;
}

// The lines the writer makes of the points, as one text.
std::string WriteAll(const FormatSpec& layout, DelimitedTarget target, const FormatContext& context,
                     std::vector<PointRecord> points) {
  TempFolder folder("delimited_write");
  LineWriter out;
  EXPECT_TRUE(out.Create((folder / "out.txt").string()));
  DelimitedWriter writer(layout, target, context);
  EXPECT_TRUE(writer.WriteHeader(out));
  for (PointRecord& point : points) EXPECT_TRUE(writer.WritePoint(out, point));
  EXPECT_TRUE(out.Close());
  return ReadBytes(folder / "out.txt");
}

void CopySourceToTarget(std::vector<PointRecord>& points) {
  for (PointRecord& p : points) {
    p.OutLatNorthY = p.InLatNorthY;
    p.OutLongEastX = p.InLongEastX;
  }
}

TEST(DelimitedReader, StandardLayoutTakesEachFieldAndPassesOverNonPoints) {
  const auto points =
      ReadAll(StandardFormat(), Projected(), ReadBytes(Fixture("delimited/standard.txt")));
  ASSERT_EQ(points.size(), 3u);  // header, blank, title, zero and not-a-number lines passed over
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

TEST(DelimitedWriter, StandardFileWrittenBackByteForByte) {
  auto points =
      ReadAll(StandardFormat(), Projected(), ReadBytes(Fixture("delimited/standard.txt")));
  CopySourceToTarget(points);
  EXPECT_EQ(WriteAll(StandardFormat(), DelimitedTarget::UserDefined, Projected(), points),
            ReadBytes(Fixture("delimited/standard_expected.txt")));
}

TEST(Delimited, GeopakCommentFollowsASemicolon) {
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
  EXPECT_TRUE(ReadAll(Layout(""), Projected(), "1,2\r\n3,4\r\n").empty());
  PointRecord p;
  p.OutLatNorthY = 1.5;
  p.OutLongEastX = 2;
  EXPECT_EQ(WriteAll(Layout(""), DelimitedTarget::UserDefined, Projected(), {p}), "1.500\r\n");
}

TEST(Delimited, LineFeedDelimiterWithinCarriageReturnLines) {
  const FormatSpec layout = Layout(" 0~ 1~ 2~", '\n');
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
  EXPECT_EQ(WriteAll(MxfFormat(), DelimitedTarget::Mxf, Geographic(), {p}),
            "45.1234567,-93.1234567,\"A\",\"7\",\"\"\r\n");
}

TEST(Delimited, WayPointsOutputAndInput) {
  PointRecord p;
  p.OutLatNorthY = (45 + 21.0 / 60 + 30.12346 / 3600) * RadiansPerDegree;
  p.OutLongEastX = -(93 + 15.0 / 60 + 20.12346 / 3600) * RadiansPerDegree;
  p.Number = "7";
  p.Name = "P1";
  EXPECT_EQ(WriteAll(WayPointsOutputFormat(), DelimitedTarget::WayPoints, Geographic(), {p}),
            "Datum,North America 1983,GRS 80,0,-1.6E-7,0,0,0\r\n"
            "WP,DMS,,7,45.213012346,-93.152012346,03/15/201009:30:00,P1\r\n");

  FormatContext context = Geographic();
  context.InputNotation = SpacedDms;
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
  EXPECT_TRUE(HasTxtExtension("points.TXT"));
  EXPECT_TRUE(HasTxtExtension("a.txt"));
  EXPECT_FALSE(HasTxtExtension("points.csv"));
  EXPECT_FALSE(HasTxtExtension("txt"));
}

TEST(FieldKinds, TildeNotation) {
  EXPECT_EQ(FieldKinds(" 0~ 1~ 2~ 3~ 4~ 5~ 6~ 7~"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(FieldKinds(""), (std::vector<int>{0}));
  EXPECT_EQ(FieldKinds(" 98~ 3~"), (std::vector<int>{98, 3}));
  EXPECT_EQ(FieldKinds(" 12"), (std::vector<int>{12}));
  EXPECT_EQ(FieldKinds(" -4~ 1e99~"), (std::vector<int>{-1, -1}));
}

}  // namespace
}  // namespace ostrel
