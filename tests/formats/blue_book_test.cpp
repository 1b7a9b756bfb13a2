/*
 * Exercises BlueBookReader and BlueBookWriter on fixture files and on hand-built records. A reader
 * runs either through testing::ReadText or through Prescan followed by ReadPoint on a LineReader,
 * and its Failure holds the title and text of a refusal. A writer prints each record's Out
 * coordinates and stores the sequence number and elevation precision it used back into the record.
 * The helpers build a FormatContext with the same projection type on both sides, optionally with a
 * default-number counter, and pad names to the 30-column name field. The last two tests chain
 * reader and writer to check that the two sides agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "formats/blue_book_reader.h"
#include "formats/blue_book_writer.h"
#include "point_files.h"
#include "text/constants.h"

namespace ostrel {
namespace {

using testing::Fixture;
using testing::KeepCoordinates;
using testing::ReadBytes;
using testing::ReadResult;
using testing::WriteText;

// resize both pads and truncates to 30 characters, the width of the name field, so "ALPHA" becomes
// ALPHA followed by 25 blanks.
std::string Name(std::string text) {
  text.resize(30, ' ');
  return text;
}

// Geographic or grid on both sides; unnumbered stations numbered from 41.
FormatContext Context(bool geographic, int accuracy = 0, std::int32_t* next = nullptr) {
  FormatContext context;
  context.Accuracy = accuracy;
  context.SourceType = context.TargetType = geographic ? ProjectionType::Geo : ProjectionType::SP;
  // Grid output uses TargetRow 3, which the writer tests show is written as zone code "2202".
  context.TargetRow = geographic ? 0 : 3;
  // The lambda captures the pointer, so each call draws from the caller's counter. In GeodeticFile
  // the two unnumbered stations get 41 and 42 and leave the counter at 43.
  if (next != nullptr) context.NextDefaultNumber = [next] { return TakeDefaultNumber(*next, 1); };
  return context;
}

// Sign is left to the caller. For example, 45°21'30.12345" is 45 + 0.35 + 0.008367625 =
// 45.358367625 degrees, times RadiansPerDegree.
double Radians(double degrees, double minutes, double seconds) {
  return (degrees + minutes / 60 + seconds / 3600) * RadiansPerDegree;
}

TEST(BlueBookReader, GeodeticFile) {
  std::int32_t next = 41;
  BlueBookReader reader(Context(true, 0, &next));
  const ReadResult read = testing::ReadText(reader, ReadBytes(Fixture("blue_book/geodetic.txt")));
  // Prescan must pass before any point is read; it is the step that refuses a file without
  // positions of the source kind.
  ASSERT_TRUE(read.PrescanPassed);
  ASSERT_EQ(read.Points.size(), 3u);
  EXPECT_EQ(read.Last, ReadStatus::LastPoint);

  const PointRecord& a = read.Points[0];
  EXPECT_EQ(a.BlueBookSequence, "000020");
  EXPECT_EQ(a.Number, "0001");
  EXPECT_EQ(a.Name, Name("STATION ALPHA"));
  EXPECT_NEAR(a.InLatNorthY, Radians(45, 21, 30.12345), 1e-15);
  EXPECT_NEAR(a.InLongEastX, Radians(93, 15, 20.12345), 1e-15);  // west kept positive
  // The first "*86*" only: its heights replace the position's elevation.
  EXPECT_EQ(a.Elevation, 256.123);
  EXPECT_EQ(a.ElevationPrecision, 0);
  EXPECT_EQ(a.GeoidHeight, -31.456);
  EXPECT_EQ(a.EllipsoidHeight, 224.667);
  EXPECT_EQ(a.BlueBookTail, "BVL23");

  // Blank serial numbers take consecutive default numbers; a blank "*86*"
  // height is no height; blank tail columns take their defaults.
  const PointRecord& b = read.Points[1];
  // The blank serial number draws the first default number, 41; the next unnumbered station gets
  // 42.
  EXPECT_EQ(b.Number, "41");
  EXPECT_EQ(b.Elevation, 0);
  EXPECT_EQ(b.GeoidHeight, -31.4);
  EXPECT_EQ(b.EllipsoidHeight, 0);
  EXPECT_EQ(b.BlueBookTail, "BVL23");

  // No "*86*": the position's elevation, heights none.
  const PointRecord& c = read.Points[2];
  EXPECT_EQ(c.Number, "42");
  EXPECT_EQ(c.Elevation, 256.1);
  EXPECT_EQ(c.ElevationPrecision, 2);
  EXPECT_EQ(c.GeoidHeight, 0);
  EXPECT_EQ(c.BlueBookTail, "AMN07");
  // Only the two blank-numbered stations drew from the counter, so it moved from 41 to 43.
  EXPECT_EQ(next, 43);
}

// Besides the PointRecord, the reader keeps in Extras the text of the last point's fields. This
// covers the full latitude and longitude text, both rounded to hundredths of a second (the rounded
// longitude loses its leading zero), the elevation text and the county.
TEST(BlueBookReader, KeepsTheValuesOfTheDatabaseJob) {
  BlueBookReader reader(Context(true));
  LineReader source;
  source.OpenText(ReadBytes(Fixture("blue_book/geodetic.txt")));
  ASSERT_TRUE(reader.Prescan(source));
  PointRecord record;
  ASSERT_EQ(reader.ReadPoint(source, record), ReadStatus::PointRead);
  const BlueBookExtras& extras = reader.Extras();
  EXPECT_EQ(extras.LatText, "452130.12345");
  EXPECT_EQ(extras.LonText, "0931520.12345");
  EXPECT_EQ(extras.LatRounded, "452130.12");
  EXPECT_EQ(extras.LonRounded, "931520.12");
  EXPECT_EQ(extras.ElevText, " 256.10");
  EXPECT_EQ(extras.County, "VELMORA");
  EXPECT_TRUE(extras.Oblique);
  EXPECT_TRUE(extras.G88);
}

TEST(BlueBookReader, GridFileNorthingFirst) {
  // LF line ends, no line end after the last record.
  BlueBookReader reader(Context(false));
  const ReadResult read = testing::ReadText(reader, ReadBytes(Fixture("blue_book/grid.txt")));
  ASSERT_EQ(read.Points.size(), 2u);
  EXPECT_EQ(read.Points[0].InLatNorthY, 123456.789);
  EXPECT_EQ(read.Points[0].InLongEastX, 512345.678);
  EXPECT_EQ(read.Points[0].Elevation, 25.61);
  EXPECT_EQ(read.Points[1].InLatNorthY, 5012345.678);
  EXPECT_EQ(read.Points[1].InLongEastX, 412345.678);
  EXPECT_EQ(read.Points[1].Elevation, 25.61);
  // The second grid point still reads 25.61 even though its precision comes back as 1.
  EXPECT_EQ(read.Points[1].ElevationPrecision, 1);
}

// Prescan passes only if the file holds a position record of the context's source kind. A geodetic
// fixture read as grid, or a grid fixture read as geographic, is refused with the same message as
// a file with no positions at all.
TEST(BlueBookReader, RefusesAFileWithoutPositionsOfTheSourceKind) {
  struct Case {
    const char* fixture;
    bool geographic;
  };
  for (const Case c : {Case{"blue_book/no_positions.txt", true},
                       Case{"blue_book/geodetic.txt", false}, Case{"blue_book/grid.txt", true}}) {
    BlueBookReader reader(Context(c.geographic));
    LineReader source;
    source.OpenText(ReadBytes(Fixture(c.fixture)));
    EXPECT_FALSE(reader.Prescan(source)) << c.fixture;
    EXPECT_EQ(reader.Failure().Text,
              "This NGS file does not contain any valid records.  Please correct this.");
    EXPECT_EQ(reader.Failure().Title, "Invalid NGS file");
  }
}

TEST(BlueBookReader, RefusesARecordThatDoesNotHoldItsNumbers) {
  const std::string alpha =
      "000020*80*0001" + Name("ALPHA") + "45213012345N093152012345W 25610BVL23\r\n";
  struct Case {
    std::string text;
    std::size_t pointsBefore;
    const char* message;
  };
  // pointsBefore counts the points delivered before the failure. A bad *80* after alpha lets
  // alpha's point through, but a bad *86* after alpha yields none. This shows a position is held
  // back until the *86* records that follow it are read. Some messages add the line and columns; a
  // record cut short without a line end gets the bare message.
  const Case cases[] = {
      {alpha + "000030*80*0002" + Name("BRAVO") + "4521301234XN093152012345W\r\n", 1,
       "Invalid *80* Record Found"},
      {alpha + "000030*86*      02X6123\r\n", 0, "Invalid *86* Record Found"},
      {ReadBytes(Fixture("blue_book/bad_geoid.txt")), 0,
       "Invalid *86* Record Found on line 2: the geoid height in columns 36-42 is not a number."},
      {alpha + "000030*86*" + std::string(35, ' ') + "12.4567\r\n", 0,
       "Invalid *86* Record Found on line 2: the ellipsoid height in columns 46-52 is not a "
       "number."},
      {"000020*80*0001" + Name("ALPHA") + "45213012345N093152012345W 2X610BVL23\r\n", 0,
       "Invalid *80* Record Found on line 1: the elevation in columns 70-75 is not a number."},
      {"000020*80*0001" + Name("CUT SHORT") + "452130", 0, "Invalid *80* Record Found"},
  };
  // Every case must end the read with Failed, not Refused, under the title "Blue Book File Error".
  for (const Case& c : cases) {
    BlueBookReader reader(Context(true));
    const ReadResult read = testing::ReadText(reader, c.text);
    EXPECT_EQ(read.Points.size(), c.pointsBefore) << c.message;
    EXPECT_EQ(read.Last, ReadStatus::Failed) << c.message;
    EXPECT_EQ(reader.Failure().Text, c.message);
    EXPECT_EQ(reader.Failure().Title, "Blue Book File Error");
  }
}

// Only Out coordinates are set, since those are what the writer prints; the In fields stay at
// their defaults.
PointRecord Station(double north, double east, double elevation = 0, int precision = 0) {
  PointRecord p;
  p.Number = "1";
  p.Name = Name("STATION ALPHA");
  p.OutLatNorthY = north;
  p.OutLongEastX = east;
  p.Elevation = elevation;
  p.ElevationPrecision = precision;
  return p;
}

// point is taken by value, so the sequence and precision the writer stores into it do not reach
// the caller.
std::string WriteOne(const FormatContext& context, PointRecord point) {
  BlueBookWriter writer(context);
  std::vector<PointRecord> points{point};
  return WriteText(writer, points);
}

TEST(BlueBookWriter, PositionRecords) {
  const double lat = Radians(45, 21, 30.12345);
  const double lon = -Radians(93, 15, 20.12345);
  // A negative (west) longitude is written as positive digits followed by W. With accuracy 0 the
  // seconds keep five decimals, so 30.12345 is written as 3012345. The writer numbers the first
  // record 000010.
  EXPECT_EQ(WriteOne(Context(true, 0), Station(lat, lon)),
            "000010*80*0001" + Name("STATION ALPHA") + "45213012345N093152012345W      BVL23\r\n");
  // Seconds 30.12 without the point, filled to seven characters.
  EXPECT_EQ(WriteOne(Context(true, 3), Station(lat, lon, 256.1, 2)),
            "000010*80*0001" + Name("STATION ALPHA") + "45213012   N093152012   W 2561 BVL23\r\n");
  // Northing in 45-54, easting in 55-65, zone code in 66-69.
  EXPECT_EQ(WriteOne(Context(false, 1), Station(123456.78, 512345.67)),
            "000010*81*0001" + Name("STATION ALPHA") + " 12345678   51234567 2202      BVL23\r\n");
  // Whole metres: the implied decimals are blanks.
  EXPECT_EQ(WriteOne(Context(false, 3), Station(123456.78, 512345.67, 256.125)),
            "000010*81*0001" + Name("STATION ALPHA") + " 123457     512346   2202 25613BVL23\r\n");
}

// As the cases show, precision 1 writes two implied decimals, 2 writes one and 3 writes whole
// metres, with unused places left blank. A nonzero elevation with precision 0 is written as
// precision 1 and its record is set to 1, so 256.125 gives " 25613". A zero elevation with
// precision 0 leaves the field blank.
TEST(BlueBookWriter, ElevationTextByPrecision) {
  struct Case {
    double elevation;
    int precision;
    const char* columns70to75;
    int precisionAfter;
  };
  const Case cases[] = {
      {256.1, 2, " 2561 ", 2}, {256.125, 0, " 25613", 1}, {256.1, 1, " 25610", 1},
      {256.4, 3, " 256  ", 3}, {0, 0, "      ", 0},       {-12.5, 2, " -125 ", 2},
  };
  for (const Case& c : cases) {
    BlueBookWriter writer(Context(false));
    std::vector<PointRecord> points{Station(1, 1, c.elevation, c.precision)};
    // Columns count from 1, so substr(69, 6) is columns 70-75.
    EXPECT_EQ(WriteText(writer, points).substr(69, 6), c.columns70to75) << c.elevation;
    EXPECT_EQ(points[0].ElevationPrecision, c.precisionAfter) << c.elevation;
  }
}

// The zone code in columns 66-69 follows TargetRow; row 104 gives the same code as row 4.
TEST(BlueBookWriter, ZoneCodeByTargetRowAndSequenceCounter) {
  const std::pair<int, const char*> zones[] = {
      {1, "0015"}, {2, "2201"}, {3, "2202"}, {4, "2203"}, {104, "2203"}};
  for (const auto& [row, code] : zones) {
    FormatContext context = Context(false);
    context.TargetRow = row;
    EXPECT_EQ(WriteOne(context, Station(1, 1)).substr(65, 4), code) << row;
  }
  // Each record is 82 bytes (80 columns plus CRLF), so records start at offsets 0, 82 and 164.
  // Sequence numbers go up in steps of 10 and are stored back into each record.
  BlueBookWriter writer(Context(false));
  std::vector<PointRecord> points(3, Station(1, 1));
  const std::string text = WriteText(writer, points);
  EXPECT_EQ(text.substr(0, 6), "000010");
  EXPECT_EQ(text.substr(82, 6), "000020");
  EXPECT_EQ(text.substr(164, 6), "000030");
  EXPECT_EQ(points[2].BlueBookSequence, "000030");
}

TEST(BlueBook, GeodeticFileThroughReaderAndWriter) {
  std::int32_t next = 41;
  BlueBookReader reader(Context(true, 0, &next));
  ReadResult read = testing::ReadText(reader, ReadBytes(Fixture("blue_book/geodetic.txt")));
  // The engine gives west longitudes negative.
  for (PointRecord& p : read.Points) p.InLongEastX = -p.InLongEastX;
  KeepCoordinates(read.Points);
  BlueBookWriter writer(Context(true));
  EXPECT_EQ(WriteText(writer, read.Points), ReadBytes(Fixture("blue_book/geodetic_expected.txt")));
}

// Round trip for both kinds. The geographic seconds chosen fit within five decimals, so only
// floating-point rounding separates them, hence 1e-12 radians. Grid values are compared exactly.
// The reader keeps west positive, so the written longitude comes back negated.
TEST(BlueBook, WrittenFileReadsBackTheSamePoints) {
  for (const bool geographic : {true, false}) {
    std::vector<PointRecord> points = {
        geographic ? Station(Radians(45, 21, 30.12345), -Radians(93, 15, 20.12345), 256.1, 2)
                   : Station(5012345.678, 412345.678, 256.12, 1),
        geographic ? Station(Radians(44, 0, 0.5), -Radians(92, 30, 0), 0)
                   : Station(123456.789, 512345.678, 0),
    };
    BlueBookWriter writer(Context(geographic));
    const std::string written = WriteText(writer, points);

    BlueBookReader reader(Context(geographic));
    const ReadResult read = testing::ReadText(reader, written);
    ASSERT_EQ(read.Points.size(), points.size()) << written;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PointRecord& a = points[i];
      const PointRecord& b = read.Points[i];
      EXPECT_EQ(b.Number, a.Number);
      EXPECT_EQ(b.Name, a.Name);
      if (geographic) {
        EXPECT_NEAR(b.InLatNorthY, a.OutLatNorthY, 1e-12);
        EXPECT_NEAR(b.InLongEastX, -a.OutLongEastX, 1e-12);
      } else {
        EXPECT_EQ(b.InLatNorthY, a.OutLatNorthY);
        EXPECT_EQ(b.InLongEastX, a.OutLongEastX);
      }
      EXPECT_EQ(b.Elevation, a.Elevation);
      EXPECT_EQ(b.ElevationPrecision, a.ElevationPrecision);
      // The writer stored each sequence number into points, and the reader must read the same
      // number back from the file.
      EXPECT_EQ(b.BlueBookSequence, a.BlueBookSequence);
    }
  }
}

}  // namespace
}  // namespace ostrel
