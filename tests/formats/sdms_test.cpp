/*
 * Checks SdmsReader and SdmsWriter on files of two-letter-code records such as "XC:512345.678",
 * one per line, grouped into points by AC action records. Grid and Geographic build target
 * contexts for a projected and a latitude-longitude conversion. Records builds CR LF files, Read
 * drains an SdmsReader with ReadAll, and Write runs SdmsWriter over points without a header. The
 * tests cover alternate coordinate records, elevation precision, joined comments, refused files,
 * errors naming line and code, header records, a full SDMS-to-SDMS run and a write-read round
 * trip.
 */
#include <gtest/gtest.h>

#include "formats/sdms_reader.h"
#include "formats/sdms_writer.h"
#include "point_file_run.h"
#include "text/constants.h"

namespace ostrel {
namespace {

using testing::ConvertText;
using testing::Fixture;
using testing::ReadAll;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WithLineFeeds;

// A state plane target in feet. Its "(f)" tag gives the header record "CM:Units=FEET".
FormatContext Grid() {
  FormatContext context;
  context.SourceType = ProjectionType::L;
  context.TargetType = ProjectionType::L;
  context.TargetDatumLabel = "NAD83(2007)";
  context.TargetZoneName = "Velmora State Plane Central Zone";
  context.TargetUnitsTag = "(f)";
  return context;
}

// Only the zone name is set, and the projection types keep their defaults. Under this context the
// reader takes LT and LG records as latitude and longitude.
FormatContext Geographic() {
  FormatContext context;
  context.TargetZoneName = "Latitude and Longitude";
  return context;
}

// The records joined into a CR LF file.
std::string Records(std::initializer_list<const char*> records) {
  std::string text;
  // Every record, the last included, is followed by CR LF.
  for (const char* record : records) (text += record) += "\r\n";
  return text;
}

testing::ReadOutcome Read(const std::string& text, const FormatContext& context = Grid()) {
  SdmsReader reader(context);
  return ReadAll(reader, text);
}

// No header is written, so the result holds only point records. The writer reads the Out
// coordinates, which these tests set from In where needed.
std::string Write(std::vector<PointRecord> points, const FormatContext& context = Grid()) {
  TempFolder folder("sdms_write");
  LineWriter out;
  EXPECT_TRUE(out.Create((folder / "out.sdm").string()));
  SdmsWriter writer(context);
  for (PointRecord& point : points) EXPECT_TRUE(writer.WritePoint(out, point));
  EXPECT_TRUE(out.Close());
  return ReadBytes(folder / "out.sdm");
}

TEST(SdmsReader, TakesTheRecordsOfAPointAndKeepsUnknownOnesForTheWriter) {
  const auto read = Read(Records({"AC:SS", "PN:12", "PD:MON A", "XC:512345.678", "YC:123456.789",
                                  "ZC:256.1", "FE:CTL", "XY:7"}));
  ASSERT_TRUE(read.Accepted);
  ASSERT_EQ(read.Points.size(), 1u);
  EXPECT_EQ(read.Last, ReadStatus::LastPoint);
  PointRecord p = read.Points[0];
  EXPECT_EQ(p.ActionLine, "AC:SS");
  EXPECT_EQ(p.Number, "12");
  EXPECT_EQ(p.Name, "MON A");
  EXPECT_EQ(p.InLongEastX, 512345.678);
  EXPECT_EQ(p.InLatNorthY, 123456.789);
  EXPECT_EQ(p.Elevation, 256.1);
  EXPECT_EQ(p.ElevationPrecision, 2);
  EXPECT_EQ(p.Feature, "CTL");
  // XY is no code the reader knows, so the line is kept whole for the writer.
  EXPECT_EQ(p.ExtraLines, std::vector<std::string>{"XY:7"});

  p.OutLongEastX = p.InLongEastX;
  p.OutLatNorthY = p.InLatNorthY;
  p.Figure = "F1";
  // The writer has its own order: YC before XC, ZC with three decimals, the kept extra lines, then
  // PD last, so the file differs from the one read.
  EXPECT_EQ(Write({p}), Records({"AC:SS", "PN:12", "YC:123456.789", "XC:512345.678", "ZC:256.100",
                                 "FE:CTL", "FG:F1", "XY:7", "PD:MON A"}));
}

TEST(SdmsReader, AlternateRecordsAndElevationPrecision) {
  struct Case {
    std::initializer_list<const char*> records;
    double easting, northing, elevation;
    int precision;
  };
  const Case cases[] = {
      {{"XX:5", "XC:0"}, 0, 0, 0, 0},  // XC comes later and replaces the alternate
      {{"XC:0", "XX:5"}, 5, 0, 0, 0},
      {{"XC:7", "XX:5"}, 7, 0, 0, 0},
      {{"XC:", "XX:5"}, 5, 0, 0, 0},  // a blank XC gives nothing
      {{"YC:0", "YY:9.5"}, 0, 9.5, 0, 0},
      {{"YC:3", "YY:9.5"}, 0, 3, 0, 0},
      {{"ZC:0", "ZZ:12.345"}, 0, 0, 12.345, 0},
      {{"ZC:5", "ZZ:12.345"}, 0, 0, 5, 3},
      {{"ZC:256.12"}, 0, 0, 256.12, 1},
      {{"ZC:256"}, 0, 0, 256, 3},
      {{"ZC:256."}, 0, 0, 256, 0},
      {{"ZC:1.2345"}, 0, 0, 1.2345, 0},
      {{"ZC:"}, 0, 0, 0, 3},  // a blank height is no height
      {{"XC: 1,234.5 ", "YC:-2E3"}, 1234.5, -2000, 0, 0},
  };
  for (const Case& c : cases) {
    std::string text = Records({"AC:SS", "PN:1"});
    for (const char* record : c.records) (text += record) += "\r\n";
    const auto read = Read(text);
    ASSERT_EQ(read.Points.size(), 1u) << text;
    const PointRecord& p = read.Points[0];
    EXPECT_EQ(p.InLongEastX, c.easting) << text;
    EXPECT_EQ(p.InLatNorthY, c.northing) << text;
    EXPECT_EQ(p.Elevation, c.elevation) << text;
    EXPECT_EQ(p.ElevationPrecision, c.precision) << text;
  }
}

TEST(SdmsReader, CommentsJoinIntoOneRecord) {
  const auto read = Read(Records({"AC:SS", "PN:4", "CM:first", "CM:second", "XC:1", "YC:2"}));
  ASSERT_EQ(read.Points.size(), 1u);
  PointRecord p = read.Points[0];
  // Several CM records join into one comment with a single space between them.
  EXPECT_EQ(p.Comment, "first second");
  // An empty Name makes the writer leave out PD. The unset Out coordinates are written as 0.000.
  p.Name.clear();
  EXPECT_EQ(Write({p}),
            Records({"AC:SS", "PN:4", "YC:0.000", "XC:0.000", "FE:CTL", "CM:first second"}));
}

TEST(SdmsReader, ActionRecordsEndPointsAndOneWithoutRecordsOpensNone) {
  // A last action record, and one followed at once by another, make no point
  // at coordinates 0; the later action record opens the point.
  const auto read = Read(Records({"AC:PR", "JN:7", "AC:SS", "PN:1", "XC:10", "YC:20", "AC:XX",
                                  "AC:ST", "  ", "PN:2", "XC:30", "YC:40", "AC:SS"}));
  ASSERT_TRUE(read.Accepted);
  // The blank "  " line inside the second point is skipped without stopping the reader.
  ASSERT_EQ(read.Points.size(), 2u);
  EXPECT_EQ(read.Points[0].ActionLine, "AC:SS");
  EXPECT_EQ(read.Points[1].ActionLine, "AC:ST");
  EXPECT_EQ(read.Points[1].InLongEastX, 30);
  // NoPoint rather than LastPoint, because the file ends on an action record with nothing after
  // it.
  EXPECT_EQ(read.Last, ReadStatus::NoPoint);
}

TEST(SdmsReader, GeographicSourceReadsPackedLatitudeAndLongitude) {
  FormatContext context = Geographic();
  const auto read = Read(Records({"AC:SS", "PN:1", "LT:452130.5", "LG:931520.25", "HE:-20.5",
                                  "HG:-32.8", "XC:not used", "YY:either"}),
                         context);
  ASSERT_EQ(read.Points.size(), 1u);
  const PointRecord& p = read.Points[0];
  // LT and LG are packed DDMMSS.ss: 452130.5 is 45 degrees, 21 minutes, 30.5 seconds, read as
  // radians.
  EXPECT_DOUBLE_EQ(p.InLatNorthY, (45 + 21 / 60.0 + 30.5 / 3600) * RadiansPerDegree);
  EXPECT_DOUBLE_EQ(p.InLongEastX, (93 + 15 / 60.0 + 20.25 / 3600) * RadiansPerDegree);
  EXPECT_EQ(p.EllipsoidHeight, -20.5);
  EXPECT_EQ(p.GeoidHeight, -32.8);
  // In this context XC and YY are neither used nor kept as extra lines.
  EXPECT_TRUE(p.ExtraLines.empty());
}

TEST(SdmsReader, PrescanRefusesAFileWithoutAPoint) {
  for (const std::string& text : {std::string(), Records({"AC:PR", "JN:7", "CM:x"}),
                                  Records({"AC:PR", "AC:PR"}), std::string("AC:PR")}) {
    const auto read = Read(text);
    EXPECT_FALSE(read.Accepted) << text;
    EXPECT_EQ(read.Failure.Text,
              "This SDMS file does not contain valid coordinates.  Please correct this.");
    EXPECT_EQ(read.Failure.Title, "Invalid SDMS file");
  }
}

TEST(SdmsReader, ARecordThatMustHoldANumberButDoesNotStopsTheReader) {
  struct Case {
    const char* record;
    bool geographic;
    const char* code;
  };
  const Case cases[] = {
      {"XC:abc", false, "XC"},  {"YC:N/A", false, "YC"},     {"XX:12a", false, "XX"},
      {"ZC:high", false, "ZC"}, {"ZZ:1.2.3", false, "ZZ"},   {"HE:-", false, "HE"},
      {"HG:.", false, "HG"},    {"LT:north", true, "LT"},    {"LG:x1", true, "LG"},
      {"XC:12a", false, "XC"},  {"LT:47253O.1", true, "LT"}, {"YC:1 2", false, "YC"},
  };
  for (const Case& c : cases) {
    const std::string text = Records({"AC:SS", "PN:1", "XC:1", "YC:2", "LT:450000", "LG:930000",
                                      "AC:SS", "PN:2", c.record, "XC:3"});
    const auto read = Read(text, c.geographic ? Geographic() : Grid());
    EXPECT_EQ(read.Last, ReadStatus::Failed) << c.record;
    EXPECT_EQ(read.Points.size(), 1u) << c.record;  // the point before stays
    EXPECT_EQ(read.Failure.Text, std::string("Line 9 of this SDMS file does not contain a valid "
                                             "number in its ") +
                                     c.code + " record.  Please correct this.");
    EXPECT_EQ(read.Failure.Title, "Invalid SDMS file");
  }
}

TEST(SdmsWriter, WritesRecordsUnderTheirConditions) {
  PointRecord fromElsewhere;  // a point of a format without names
  fromElsewhere.Number = "7";
  fromElsewhere.OutLatNorthY = 1000.0005;
  fromElsewhere.OutLongEastX = -2.5;
  fromElsewhere.Physical = "MON";
  fromElsewhere.Owner = "STAT";
  fromElsewhere.ToPoint = "0012";
  fromElsewhere.EllipsoidHeight = 0.25;
  fromElsewhere.Feature.clear();
  PointRecord hidden;
  hidden.Number = "8";
  hidden.ToPoint = "XXXX";
  hidden.Name.clear();
  FormatContext context = Grid();
  context.Accuracy = 1;
  // Accuracy 1 gives two decimals (1000.0005 becomes 1000.00), against three by default. PH, OW
  // and OD are written only when set, and HE only for a non-zero ellipsoid height. An emptied
  // Feature still gives "FE:", and a 30-blank Name still gives PD. For the second point, ToPoint
  // "XXXX", blank codes and an empty name write nothing.
  EXPECT_EQ(Write({fromElsewhere, hidden}, context),
            Records({"AC:SS", "PN:7", "PH:MON", "OW:STAT", "OD:0012", "YC:1000.00", "XC:-2.50",
                     "HE:0.25", "FE:", "PD:                              ", "AC:SS", "PN:8",
                     "YC:0.00", "XC:0.00", "FE:CTL"}));
}

TEST(SdmsWriter, GeographicPointsAndHeaders) {
  PointRecord p;
  p.Number = "1";
  p.Name = "BM";
  p.OutLatNorthY = (45 + 21 / 60.0 + 30.123456 / 3600) * RadiansPerDegree;
  p.OutLongEastX = -(93 + 15 / 60.0 + 20.5 / 3600) * RadiansPerDegree;
  EXPECT_EQ(Write({p}, Geographic()),
            Records({"AC:SS", "PN:1", "LT:452130.12346", "LG:-931520.50000", "FE:CTL", "PD:BM"}));

  const auto header = [](const FormatContext& context) {
    TempFolder folder("sdms_header");
    LineWriter out;
    EXPECT_TRUE(out.Create((folder / "h.sdm").string()));
    SdmsWriter writer(context);
    EXPECT_TRUE(writer.WriteHeader(out));
    out.Close();
    return ReadBytes(folder / "h.sdm");
  };
  FormatContext metres = Grid();
  metres.TargetUnitsTag = "(m)";
  // The tag "(f)" writes FEET and "(m)" writes METERS. The geographic header writes XD:NAD83
  // without a datum label and writes no units record.
  EXPECT_EQ(header(Grid()),
            Records({"XD:NAD83(2007)", "CM:Projection=Velmora State Plane Central Zone",
                     "CM:Units=FEET"}));
  EXPECT_EQ(header(metres),
            Records({"XD:NAD83(2007)", "CM:Projection=Velmora State Plane Central Zone",
                     "CM:Units=METERS"}));
  EXPECT_EQ(header(Geographic()), Records({"XD:NAD83", "CM:Projection=Latitude and Longitude"}));
}

// SDMS to SDMS: the source's header records (but its datum, projection and
// units) come first, then the target's, then the points.
TEST(SdmsFile, ConvertsToSdmsWithTheSourceHeaderWhateverTheLineEnds) {
  const std::string source = ReadBytes(Fixture("sdms/survey.sdm"));
  const std::string expected = ReadBytes(Fixture("sdms/survey_expected.sdm"));
  std::string withoutLastEnd = WithLineFeeds(source);
  withoutLastEnd.pop_back();
  // CR LF, LF only, and LF with the final line end removed must all give the same target.
  for (const std::string& text : {source, WithLineFeeds(source), withoutLastEnd}) {
    SdmsReader reader(Grid());
    SdmsWriter writer(Grid());
    EXPECT_EQ(ConvertText(reader, writer, text, false,
                          [&](LineWriter& target) { reader.CopyHeaderTo(&target); }),
              expected);
  }
}

TEST(SdmsFile, PointsWrittenAndReadBackAreTheSame) {
  std::vector<PointRecord> points(3);
  for (std::size_t i = 0; i < points.size(); ++i) {
    PointRecord& p = points[i];
    // The points vary action, elevation, heights, physical code, station and comment, so each
    // field is checked both set and unset.
    p.ActionLine = i == 1 ? "AC:ST" : "AC:SS";
    p.Number = std::to_string(100 + i);
    p.Name = "POINT " + std::to_string(i);
    p.OutLatNorthY = 123456.789 + i;
    p.OutLongEastX = 512345.125 - i;
    p.Elevation = i == 2 ? 0 : 250.5 + i;
    p.GeoidHeight = i == 0 ? -32.75 : 0;
    p.EllipsoidHeight = i == 0 ? -20.125 : 0;
    p.Physical = i == 1 ? "IRP" : "   ";
    p.Station = i == 2 ? "10+00.00" : "";
    p.Comment = i == 0 ? "found it" : "";
    p.ExtraLines = {"JK:" + std::to_string(i)};
  }
  const std::string file = Write(points);
  const auto read = Read(Records({"AC:PR"}) + file);
  ASSERT_EQ(read.Points.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PointRecord& a = points[i];
    const PointRecord& b = read.Points[i];
    EXPECT_EQ(b.ActionLine, a.ActionLine);
    EXPECT_EQ(b.Number, a.Number);
    EXPECT_EQ(b.Name, a.Name);
    // The written Out coordinates come back as the In coordinates of the points read.
    EXPECT_EQ(b.InLatNorthY, a.OutLatNorthY);
    EXPECT_EQ(b.InLongEastX, a.OutLongEastX);
    EXPECT_EQ(b.Elevation, a.Elevation);
    EXPECT_EQ(b.GeoidHeight, a.GeoidHeight);
    EXPECT_EQ(b.EllipsoidHeight, a.EllipsoidHeight);
    EXPECT_EQ(b.Physical, a.Physical);
    EXPECT_EQ(b.Station, a.Station);
    EXPECT_EQ(b.Comment, a.Comment);
    EXPECT_EQ(b.ExtraLines, a.ExtraLines);
  }
}

TEST(SdmsReader, LongAndShortLines) {
  const std::string longName(200000, 'N');
  // "P" is too short for a code and is kept as an extra line. Both "PN" and "PN:" give an empty
  // number. The 200000-character PD stands on the last line, with no line end.
  const auto read = Read(Records({"AC:SS", "P", "PN", "PN:", "XC:1", "YC:2"}) + "PD:" + longName);
  ASSERT_EQ(read.Points.size(), 1u);
  EXPECT_EQ(read.Points[0].ExtraLines, std::vector<std::string>{"P"});
  EXPECT_EQ(read.Points[0].Number, "");
  EXPECT_EQ(read.Points[0].Name, longName);
}

}  // namespace
}  // namespace ostrel
