/*
 * Tests reading Trimble Coords.log reports and writing Trimble waypoint files. Read builds a
 * TrimbleCoordsReader from a FormatContext made by Source and passes text through ReadAll, which
 * returns the points, the last read status and any failure message. Value and Lines build report
 * text in the column layout and CR LF line ends the reader expects. WriteWaypoints sends points
 * through a LineWriter into a temporary file and returns its bytes. The last two tests convert
 * whole fixture reports with ConvertText and compare the result with expected fixture files.
 */
#include <gtest/gtest.h>

#include "engine/list_rows.h"
#include "formats/sdms_writer.h"
#include "formats/trimble_coords_reader.h"
#include "formats/trimble_waypoint_writer.h"
#include "point_file_run.h"
#include "text/constants.h"

namespace ostrel {
namespace {

using testing::ConvertText;
using testing::Fixture;
using testing::ReadAll;
using testing::ReadBytes;
using testing::TempFolder;

// Zone rows given to Source as SourceZoneRow; the prescan cases pair North, Central and South with
// the zone headers they expect, and CountyRow accepts any zone.
constexpr int NorthRow = 2;
constexpr int CentralRow = 3;
constexpr int SouthRow = 4;
constexpr int CountyRow = 5;

// LatLongNad83Row makes the source geographic and any other row Lambert; the target type copies
// it, so no projection type changes between reading and writing.
FormatContext Source(int row) {
  FormatContext context;
  context.SourceZoneRow = row;
  context.SourceType = row == LatLongNad83Row ? ProjectionType::Geo : ProjectionType::L;
  context.TargetType = context.SourceType;
  return context;
}

// A value line: its label, then the value from column 47.
std::string Value(std::string label, const std::string& value) {
  // Value("X=", "5") is four blanks, then "X=", then 40 more blanks to make 46 characters, so the
  // value starts in column 47.
  label.insert(0, "    ");
  label.resize(46, ' ');
  return label + value;
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  // Every line gets CR LF, the last one too: Lines({"a", "b"}) is "a\r\nb\r\n".
  for (const std::string& line : lines) (text += line) += "\r\n";
  return text;
}

// The reader needs both heading lines, each ended, before any point: a header that stops at "POINT
// NAME" with no line end is refused.
const std::string Heading = Lines({"POINT  NAME", "-----  ----"});

testing::ReadOutcome Read(const std::string& text, int row = NorthRow, bool numberInName = false) {
  TrimbleCoordsReader reader(Source(row), numberInName);
  return ReadAll(reader, text);
}

TEST(TrimbleCoordsReader, PrescanChecksDatumSystemAndZone) {
  const std::string none =
      "This Trimble Coords.log file does not contain valid coordinates.  Please correct this.";
  const std::string latLong =
      "This Trimble Coords.log file does not contain latitudes and longitudes.  Please correct "
      "this.";
  const std::string north =
      "This Trimble Coords.log file does not contain Velmora North state plane coordinates.  "
      "Please correct this.";
  const std::string south =
      "This Trimble Coords.log file does not contain Velmora South state plane coordinates.  "
      "Please correct this.";
  struct Case {
    std::string header;
    int row;
    std::string message;  // empty: accepted
  };
  // The message names the zone of the chosen row, not the zone in the file: a Velmora South header
  // read with NorthRow gets the North message. "Datum :NAD-83", with no blank after the colon, is
  // refused as a datum other than 1983.
  const Case cases[] = {
      {"", NorthRow, none},
      {Lines({"Datum : NAD-83", "Zone : Velmora North"}), NorthRow, none},  // no heading
      {Lines({"Datum : NAD-83"}) + "POINT  NAME", NorthRow, none},          // heading is last
      {Lines({"Datum : NAD-27"}) + Heading, NorthRow,
       "This Trimble Coords.log file is not for the North American Datum of 1983.  Please "
       "correct this."},
      {Lines({"Datum :NAD-83"}) + Heading, NorthRow,
       "This Trimble Coords.log file is not for the North American Datum of 1983.  Please "
       "correct this."},
      {Lines({"Coordinate System : Geographic"}) + Heading, CentralRow,
       "This Trimble Coords.log file does not contain state plane coordinates.  Please correct "
       "this."},
      {Lines({"Coordinate System : 1983 State Plane Lambert"}) + Heading, LatLongNad83Row, latLong},
      {Lines({"Zone : Velmora North"}) + Heading, LatLongNad83Row, latLong},
      {Lines({"Zone : Velmora South"}) + Heading, NorthRow, north},
      {Lines({"Zone : Velmora Central"}) + Heading, SouthRow, south},
      {Lines({"Coordinate System : Geographic", "Zone : Global"}) + Heading, LatLongNad83Row, ""},
      {Lines({"Coordinate System : 1983 State Plane Lambert", "Zone : Velmora South"}) + Heading,
       SouthRow, ""},
      {Lines({"Coordinate System : Anything", "Zone : Any"}) + Heading, CountyRow, ""},
      {Lines({"Datum : NAD-83", "Zone : Velmora North"}) + Heading, NorthRow, ""},
  };
  for (const Case& c : cases) {
    const auto read = Read(c.header, c.row);
    // The failure text is compared even when the read is accepted, so an accepted read must leave
    // it empty.
    EXPECT_EQ(read.Accepted, c.message.empty()) << c.header;
    EXPECT_EQ(read.Failure.Text, c.message) << c.header;
    if (!c.message.empty()) {
      EXPECT_EQ(read.Failure.Title, "Invalid Trimble Coords.log file");
    }
  }
}

TEST(TrimbleCoordsReader, NumberAndName) {
  struct Case {
    std::string line;
    bool numberInName;
    std::string number;
    std::string name;
  };
  const std::string longName(100000, 'N');
  // Without numberInName the leading digits split from the name and the blanks around both are
  // trimmed; with it, "TREE 17" keeps no number and stays whole as the name, and a
  // 100000-character name comes through uncut.
  const Case cases[] = {
      {"0017TREE", false, "0017", "TREE"},
      {"  17  TREE  ", false, "17", "TREE"},
      {"    0017 TREE", true, "0017", "TREE"},
      {"    TREE 17", true, "", "TREE 17"},
      {"  5 12  OAK", true, "12", "OAK"},
      {"0017TREE", true, "0017", "TREE"},  // a name starting with letters leaves both as read
      {"12", false, "12", ""},
      {"0001" + longName, false, "0001", longName},
  };
  for (const Case& c : cases) {
    // Each case is one block: the number line, an X value, and the blank line that ends the block.
    const auto read =
        Read(Heading + Lines({c.line, Value("X=", "1"), ""}), NorthRow, c.numberInName);
    ASSERT_EQ(read.Points.size(), 1u) << c.line;
    EXPECT_EQ(read.Points[0].Number, c.number) << c.line;
    EXPECT_EQ(read.Points[0].Name, c.name) << c.line;
  }
}

TEST(TrimbleCoordsReader, BlocksAndMissingValues) {
  // The northing line is missing (northing 0); blank lines between blocks are
  // passed over; the last block ends with the file and still counts, while a
  // lone line at the end (a footer) makes no point.
  const std::string text = Heading +
                           Lines({"1", Value("X=", "800000.5"), Value("ELL HT=", ""), "", "", "  ",
                                  "2", Value("Y=", "1,234.5"), Value("X=", "2")}) +
                           Value("ORTHO HT=", "12.5 ft");
  // "1,234.5" reads as 1234.5 and "12.5 ft" as 12.5, while the empty ELL HT value gives 0.
  const auto read = Read(text);
  ASSERT_EQ(read.Points.size(), 2u);
  EXPECT_EQ(read.Points[0].InLatNorthY, 0);
  EXPECT_EQ(read.Points[0].InLongEastX, 800000.5);
  EXPECT_EQ(read.Points[0].EllipsoidHeight, 0);
  EXPECT_EQ(read.Points[1].InLatNorthY, 1234.5);
  EXPECT_EQ(read.Points[1].Elevation, 12.5);
  EXPECT_EQ(read.Last, ReadStatus::NoPoint);

  // A footer after the blank line that closes the last block adds no point.
  EXPECT_EQ(Read(Heading + Lines({"1", Value("X=", "5"), ""}) + "End of report").Points.size(), 1u);
}

TEST(TrimbleCoordsReader, LatitudeAndLongitudeFromTheirColumns) {
  struct Case {
    std::string value;  // from column 47
    double degrees;
  };
  // Each expected value is degrees plus minutes over 60 plus seconds over 3600; 45, 21 and
  // 30.12345 give about 45.3583676 degrees, which the reader returns in radians.
  const Case cases[] = {
      {"45\xb0 21' 30.12345\"N", 45 + 21 / 60.0 + 30.12345 / 3600},
      {" 9\xb0 05' 07.5\"", 9 + 5 / 60.0 + 7.5 / 3600},
      {"45\xb0  5'  7.5", 45 + 5 / 60.0 + 7.5 / 3600},  // blank-padded minutes and seconds
      {"45\xb0 00' 0.5     \"N", 45 + 0.5 / 3600},
  };
  for (const Case& c : cases) {
    const auto read =
        Read(Heading + Lines({"1", Value("LAT=", c.value), Value("LON=", c.value), ""}),
             LatLongNad83Row);
    ASSERT_EQ(read.Points.size(), 1u) << c.value;
    EXPECT_NEAR(read.Points[0].InLatNorthY, c.degrees * RadiansPerDegree, 1e-15) << c.value;
    // LAT and LON read the same text here, so equal results show that both use one parsing rule
    // and that a missing hemisphere letter leaves the value positive.
    EXPECT_EQ(read.Points[0].InLongEastX, read.Points[0].InLatNorthY) << c.value;
  }
}

TEST(TrimbleCoordsReader, AValueThatMustBeANumberButIsNotStopsTheReader) {
  struct Case {
    std::string line;
    int row;
    const char* label;
  };
  const Case cases[] = {
      {Value("Y=", "12x"), NorthRow, "Y="},
      {Value("X=", ""), NorthRow, "X="},  // shorter than the field
      {"    X=", NorthRow, "X="},
      {Value("ORTHO HT=", "n/a"), NorthRow, "ORTHO HT="},
      {Value("LAT=", "45\xb0 21'"), LatLongNad83Row, "LAT="},  // no seconds
      {Value("LON=", "xx\xb0 21' 30.0\"W"), LatLongNad83Row, "LON="},
      {Value("LAT=", "45\xb0 2O' 30.0\"N"), LatLongNad83Row, "LAT="},
  };
  for (const Case& c : cases) {
    const auto read = Read(Heading + Lines({"1", Value("X=", "5"), Value("LAT=", "45\xb0 00' 00\""),
                                            Value("LON=", "93\xb0 00' 00\""), "", "2", c.line, ""}),
                           c.row);
    EXPECT_EQ(read.Last, ReadStatus::Failed) << c.line;
    EXPECT_EQ(read.Points.size(), 1u) << c.line;
    EXPECT_EQ(read.Failure.Text, std::string("Line 9 of this Trimble Coords.log file does not "
                                             "contain a valid number in its ") +
                                     c.label + " value.  Please correct this.")
        << c.line;
    EXPECT_EQ(read.Failure.Title, "Invalid Trimble Coords.log file");
  }
}

// Points are taken by value because WritePoint takes a non-const reference; the bytes are read
// back before the temporary folder is removed.
std::string WriteWaypoints(std::vector<PointRecord> points, const FormatContext& context) {
  TempFolder folder("waypoints");
  LineWriter out;
  EXPECT_TRUE(out.Create((folder / "w.txt").string()));
  TrimbleWaypointWriter writer(context);
  EXPECT_TRUE(writer.WriteHeader(out));
  for (PointRecord& point : points) EXPECT_TRUE(writer.WritePoint(out, point));
  out.Close();
  return ReadBytes(folder / "w.txt");
}

TEST(TrimbleWaypointWriter, CoordinatesElevationAndName) {
  FormatContext geographic;
  PointRecord p;
  p.Number = "P1";
  // A default context writes longitude before latitude, in degrees with seven decimals, puts 300
  // in place of the unset elevation, and quotes the number.
  p.OutLatNorthY = 45 * RadiansPerDegree;
  p.OutLongEastX = -93.25 * RadiansPerDegree;
  EXPECT_EQ(WriteWaypoints({p}, geographic), "-93.2500000,45.0000000,300,\"P1\"\r\n");

  FormatContext grid;
  grid.TargetType = ProjectionType::L;
  // Accuracy 1 writes two decimals, so 123456.785 becomes 123456.79 and 256.125 becomes 256.13; r
  // has an elevation of 0, so it takes the "1000" default as written.
  grid.Accuracy = 1;
  grid.DefaultWaypointElevation = "1000";
  PointRecord q;
  q.Number = "7";
  q.OutLatNorthY = 123456.785;
  q.OutLongEastX = 800123.004;
  q.Elevation = 256.125;
  PointRecord r = q;
  r.Elevation = 0;
  EXPECT_EQ(WriteWaypoints({q, r}, grid),
            "800123.00,123456.79,256.13,\"7\"\r\n800123.00,123456.79,1000,\"7\"\r\n");
}

TEST(TrimbleWaypointWriter, NameSourceFallBackQuotesAndCut) {
  struct Case {
    const char* source;
    const char* number;
    const char* name;
    const char* station;
    const char* written;
  };
  // PN writes the number, PD the name and ST the station; an empty station falls back to the
  // number, an empty number to the name, and a blank-only name to the number. Names are cut to
  // eleven characters after their quotes are removed, and a lone quote writes an empty name.
  const Case cases[] = {
      {"PN", "12", "MON A", "1+00", "12"},
      {"PD", "12", "MON A", "1+00", "MON A"},
      {"ST", "12", "MON A", "1+00", "1+00"},
      {"ST", "12", "MON A", "", "12"},
      {"ST", "", "MON A", "", "MON A"},
      {"PD", "12", "                              ", "", "12"},  // no name but blanks
      {"PD", "12", "A NAME LONGER THAN ELEVEN", "", "A NAME LONG"},
      {"PD", "12", "\"QUOTED NAME LONG\"", "", "QUOTED NAME"},
      {"PD", "12", "\"Q\"", "", "Q"},
      {"PN", "\"", "", "", ""},
  };
  for (const Case& c : cases) {
    FormatContext context;
    context.TargetType = ProjectionType::L;
    context.Accuracy = 3;
    context.WaypointNameSource = c.source;
    PointRecord p;
    p.Number = c.number;
    p.Name = c.name;
    p.Station = c.station;
    EXPECT_EQ(WriteWaypoints({p}, context), std::string("0,0,300,\"") + c.written + "\"\r\n")
        << c.source << ' ' << c.name;
  }
}

TEST(TrimbleFile, StatePlaneReportToWaypoints) {
  FormatContext context = Source(NorthRow);
  context.Accuracy = 1;
  context.DefaultWaypointElevation = "1000";
  context.WaypointNameSource = "PD";
  TrimbleCoordsReader reader(context, false);
  TrimbleWaypointWriter writer(context);
  // A state plane report becomes waypoints named from their names, with accuracy 1 and a default
  // elevation of 1000.
  EXPECT_EQ(ConvertText(reader, writer, ReadBytes(Fixture("trimble/state_plane.log")), false),
            ReadBytes(Fixture("trimble/state_plane_waypoints.txt")));
}

TEST(TrimbleFile, GeographicReportWithNumbersInNamesToSdms) {
  FormatContext context = Source(LatLongNad83Row);
  context.TargetZoneName = "Latitude and Longitude";
  TrimbleCoordsReader reader(context, true);
  SdmsWriter writer(context);
  // The reader takes point numbers from inside the names (true) and writes the points in SDMS form
  // for a latitude and longitude target.
  EXPECT_EQ(
      ConvertText(reader, writer, ReadBytes(Fixture("trimble/geographic_pn_in_pd.log")), true),
      ReadBytes(Fixture("trimble/geographic_pn_in_pd.sdm")));
}

}  // namespace
}  // namespace ostrel
