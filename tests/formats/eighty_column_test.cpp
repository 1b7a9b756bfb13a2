/*
 * Checks the 80-column point format from both sides: the writer's column layout for control and
 * alignment records, the reader's split of fixed column ranges into PointRecord fields, its
 * refusals with their messages, and full read-then-write passes against fixtures. The helpers
 * build a FormatContext with state-plane projections on both sides and chosen unit tags, single
 * control points, and alignment lines. One EightyColumnStyle is handed first to the reader and
 * then to the writer, so what reading sets in it, such as Alignment, steers the writing. Tests
 * that write read points first call KeepCoordinates on them.
 */
#include <gtest/gtest.h>

#include "formats/eighty_column_reader.h"
#include "formats/eighty_column_writer.h"
#include "point_files.h"

namespace ostrel {
namespace {

using testing::Fixture;
using testing::KeepCoordinates;
using testing::ReadBytes;
using testing::ReadResult;
using testing::WriteText;

// Sixteen characters, the width of columns 65-80. A control point built without a trailer is
// written with this text, and the first record of control.txt reads back with it.
const std::string DefaultTrailer = "  MONTLVR23CXXXX";

// resize both pads and cuts to 30 characters, the name field of columns 5-34. Padding is needed
// because a name read back from a file keeps its trailing blanks, so records compare equal only
// when built the same way.
std::string Name(std::string text) {
  text.resize(30, ' ');
  return text;
}

// Accuracy 0 gives three decimals in the coordinate columns. Equal unit tags on both sides leave
// station and curve columns untouched, as the last StationAndCurve case shows.
FormatContext Context(int accuracy = 0, const char* sourceUnits = "(f)",
                      const char* targetUnits = "(f)") {
  FormatContext context;
  context.Accuracy = accuracy;
  context.SourceType = ProjectionType::SP;
  context.TargetType = ProjectionType::SP;
  context.SourceUnitsTag = sourceUnits;
  context.TargetUnitsTag = targetUnits;
  return context;
}

// The stop callback lets the reading loop end once the reader has met a TAB.
ReadResult ReadFile(const std::string& name, EightyColumnStyle& style) {
  EightyColumnReader reader(style);
  return testing::ReadText(reader, ReadBytes(Fixture(name)), [&] { return reader.TabFound(); });
}

// One control point as a reader would leave it.
PointRecord ControlPoint(const char* number, double easting, double northing, double elevation = 0,
                         int precision = 0) {
  // Precision is the count of blanks to the right of the elevation in columns 58-65. The writer
  // shows 3 minus that many decimals, so 256.1 with precision 1 is written as 256.10.
  PointRecord p;
  p.Number = number;
  p.Name = Name("CONTROL POINT A");
  p.OutLongEastX = easting;
  p.OutLatNorthY = northing;
  p.Elevation = elevation;
  p.ElevationPrecision = precision;
  return p;
}

std::string WriteOne(PointRecord point, const FormatContext& context = Context()) {
  EightyColumnStyle style;
  EightyColumnWriter writer(context, style);
  std::vector<PointRecord> points{point};
  return WriteText(writer, points);
}

TEST(EightyColumnWriter, ControlPointColumns) {
  // Number zero-filled in 1-4, easting 36-45, northing 46-55, trailer 65-80.
  EXPECT_EQ(WriteOne(ControlPoint("12", 512345.678, 123456.789)),
            "0012" + Name("CONTROL POINT A") + " 512345.678123456.789  " + "       " +
                DefaultTrailer + "\r\n");
  // 256.1 read with one blank at its right end: 256.10 in 59-64.
  EXPECT_EQ(WriteOne(ControlPoint("12", 512345.678, 123456.789, 256.1, 1)),
            "0012" + Name("CONTROL POINT A") + " 512345.678123456.789  " + " 256.10" +
                DefaultTrailer + "\r\n");
  // A third decimal takes column 65: the trailer loses its first character.
  EXPECT_EQ(WriteOne(ControlPoint("12", 512345.678, 123456.789, 256.125, 0)),
            "0012" + Name("CONTROL POINT A") + " 512345.678123456.789  " + " 256.125" +
                DefaultTrailer.substr(1) + "\r\n");
  // A wide northing: point at column 53, the code cut to column 57.
  PointRecord wide = ControlPoint("12", 512345.678, 1234567.891);
  // The wide northing fills columns 46-56, so only the first letter of the code fits before column
  // 58.
  wide.ColumnCode = "XY";
  EXPECT_EQ(WriteOne(wide), "0012" + Name("CONTROL POINT A") + " 512345.6781234567.891X" +
                                "       " + DefaultTrailer + "\r\n");
}

TEST(EightyColumnWriter, AccuracyAndElevationPatterns) {
  struct Case {
    int accuracy;
    double elevation;
    int precision;
    const char* columns35to64;
  };
  // Coordinates follow the accuracy: 0 gives three decimals, 1 two, 2 one, and 3 and 5 whole units
  // with a trailing point. The elevation's decimals follow its precision instead: at accuracy 5,
  // 0.25 with precision 1 still shows two. A zero elevation leaves its columns blank, and a value
  // below one is written without a leading zero.
  const Case cases[] = {
      {1, 0, 0, " 512345.68 123456.79          "},
      {2, 12.5, 2, " 512345.7  123456.8      12.5 "},
      {3, 12.5, 3, " 512346.   123457.       13.  "},
      {5, 0.25, 1, " 512346.   123457.         .25"},  // 5 writes whole units, like 3
      {0, 1.15, 0, " 512345.678123456.789     1.15"},  // 1.15 * 100 is no whole double
  };
  for (const Case& c : cases) {
    const std::string line = WriteOne(
        ControlPoint("1", 512345.678, 123456.789, c.elevation, c.precision), Context(c.accuracy));
    // Offset 34 is column 35, so the 30 characters run through column 64.
    EXPECT_EQ(line.substr(34, 30), c.columns35to64) << c.accuracy;
  }
}

// A 32-character name overruns the 30-column field. The easting then starts on a new line that is
// padded with 34 blanks, so it still begins at column 35.
TEST(EightyColumnWriter, OverlongNameStartsTheEastingOnANewLine) {
  PointRecord p = ControlPoint("1", 512345.678, 123456.789);
  p.Name = std::string(32, 'N');
  const std::string text = WriteOne(p);
  EXPECT_EQ(text, "0001" + std::string(32, 'N') + "\r\n" + std::string(34, ' ') +
                      " 512345.678123456.789  " + "       " + DefaultTrailer + "\r\n");
}

TEST(EightyColumnReader, ControlFileFields) {
  EightyColumnStyle style;
  const ReadResult read = ReadFile("eighty_column/control.txt", style);
  ASSERT_TRUE(read.PrescanPassed);
  // A control file does not set Alignment, so the writer later lays the records out as control
  // points.
  EXPECT_FALSE(style.Alignment);
  ASSERT_EQ(read.Points.size(), 5u);
  // The fifth record comes back as LastPoint, not as PointRead followed by a separate end status.
  EXPECT_EQ(read.Last, ReadStatus::LastPoint);

  const PointRecord& a = read.Points[0];
  EXPECT_EQ(a.Number, "0012");
  EXPECT_EQ(a.Name, Name("CONTROL POINT A"));
  EXPECT_EQ(a.InLongEastX, 512345.678);
  EXPECT_EQ(a.InLatNorthY, 123456.789);
  EXPECT_EQ(a.ColumnCode, "AB");
  EXPECT_EQ(a.Elevation, 256.1);
  EXPECT_EQ(a.ElevationPrecision, 1);
  EXPECT_EQ(a.ControlTrailer, DefaultTrailer);
  EXPECT_EQ(a.Physical, "MON");
  EXPECT_EQ(a.Owner, "TLVR");
  EXPECT_EQ(a.ToPoint, "XXXX");
  EXPECT_EQ(a.BlueBookTail, "BVL23");

  // Blank number columns: the default number; a capital at column 65 is the
  // elevation code; a line one column short reads as if blank there.
  const PointRecord& b = read.Points[1];
  EXPECT_EQ(b.Number, "1");
  EXPECT_EQ(b.InLongEastX, 512000.5);
  EXPECT_EQ(b.InLatNorthY, 123000.25);
  EXPECT_EQ(b.Elevation, 0);
  EXPECT_EQ(b.BlueBookTail, "DVL23");
  EXPECT_EQ(b.ControlTrailer, "D MONTLVR23CXXX ");
  EXPECT_EQ(b.ToPoint, "XXX ");

  // The wide northing takes column 56; text past column 80 is not read.
  const PointRecord& c = read.Points[2];
  EXPECT_EQ(c.InLatNorthY, 1234567.891);
  EXPECT_EQ(c.ColumnCode, "X");
  EXPECT_EQ(c.Elevation, 1234.5);
  EXPECT_EQ(c.ElevationPrecision, 1);
  EXPECT_EQ(c.ControlTrailer, "  PHYOWNRSUBTOPT");
  EXPECT_EQ(c.Physical, "PHY");
  EXPECT_EQ(c.Owner, "OWNR");
  EXPECT_EQ(c.ToPoint, "TOPT");

  // A line that ends after its northing.
  const PointRecord& d = read.Points[3];
  // Number columns that are not blank are kept as read, leading blanks included, not zero-filled.
  // A line that stops after the northing gives a blank code, a zero elevation and a trailer of 16
  // blanks.
  EXPECT_EQ(d.Number, "   7");
  EXPECT_EQ(d.ColumnCode, "  ");
  EXPECT_EQ(d.Elevation, 0);
  EXPECT_EQ(d.ControlTrailer, std::string(16, ' '));

  const PointRecord& e = read.Points[4];
  EXPECT_EQ(e.Elevation, 256.125);
  EXPECT_EQ(e.ElevationPrecision, 0);
}

TEST(EightyColumnReader, ElevationPrecisionFromBlanksAtTheRight) {
  struct Case {
    const char* columns58to65;
    double elevation;
    int precision;
  };
  // Worked case: " 256.1  " has two blanks at its right, so precision is 2. "    1.5E" gives 1
  // because the capital at column 65 counts as a blank, not as part of the number.
  const Case cases[] = {
      {" 256.125", 256.125, 0}, {" 256.12 ", 256.12, 1}, {" 256.1  ", 256.1, 2},
      {" 256.   ", 256, 3},     {"  256   ", 256, 3},    {"    1.5E", 1.5, 1},
  };
  for (const Case& c : cases) {
    // 4 + 30 + 11 + 10 + 2 characters bring the line to column 57, so each table entry fills
    // columns 58-65 exactly.
    const std::string line = "0001" + Name("P") + " 512345.678123456.789  " + c.columns58to65;
    EightyColumnStyle style;
    EightyColumnReader reader(style);
    const ReadResult read = testing::ReadText(reader, line);
    ASSERT_EQ(read.Points.size(), 1u) << c.columns58to65;
    EXPECT_EQ(read.Points[0].Elevation, c.elevation) << c.columns58to65;
    EXPECT_EQ(read.Points[0].ElevationPrecision, c.precision) << c.columns58to65;
  }
}

// Prescan is called directly on a LineReader. Both the fixture and empty text must fail there,
// before any point is read, with the same message.
TEST(EightyColumnReader, RefusesAFileWithoutRecords) {
  for (const std::string& text :
       {ReadBytes(Fixture("eighty_column/no_records.txt")), std::string()}) {
    EightyColumnStyle style;
    EightyColumnReader reader(style);
    LineReader source;
    source.OpenText(text);
    EXPECT_FALSE(reader.Prescan(source));
    EXPECT_EQ(reader.Failure().Text,
              "This UCC file does not contain any valid records.  Please correct this.");
    EXPECT_EQ(reader.Failure().Title, "Invalid UCC file");
  }
}

TEST(EightyColumnReader, StopsBeforeALineWithATab) {
  EightyColumnStyle style;
  EightyColumnReader reader(style);
  const ReadResult read = testing::ReadText(reader, ReadBytes(Fixture("eighty_column/tab.txt")),
                                            [&] { return reader.TabFound(); });
  ASSERT_EQ(read.Points.size(), 2u);
  // PointRead rather than LastPoint shows that reading stopped early at the TAB line. The two
  // points before it are still delivered.
  EXPECT_EQ(read.Last, ReadStatus::PointRead);
  EXPECT_TRUE(reader.TabFound());
  EXPECT_EQ(EightyColumnReader::TabMessage().Text,
            "This UCC file contains at least one TAB.  Please correct this.\r\n"
            "The output file will be complete to the first line with a TAB.");
  EXPECT_EQ(EightyColumnReader::TabMessage().Title, "Invalid UCC file");
}

TEST(EightyColumnReader, RefusesAColumnThatMustHoldANumber) {
  struct Case {
    std::string text;
    std::size_t pointsBefore;
    const char* message;
  };
  const std::string good = "0001" + Name("P") + " 512345.678123456.789\r\n";
  const Case cases[] = {
      {ReadBytes(Fixture("eighty_column/bad_northing.txt")), 1,
       "Line 2 of this UCC file does not hold a number in the northing columns 46-55.  Please "
       "correct this."},
      {good + "0002" + Name("P") + "           123456.789\r\n", 1,
       "Line 2 of this UCC file does not hold a number in the easting columns 35-45.  Please "
       "correct this."},
      {"$\r\n0002" + Name("P") + " 512345.678123456.789   256.x\r\n", 0,
       "Line 2 of this UCC file does not hold a number in the elevation columns 58-65.  Please "
       "correct this."},
      {"0002" + Name("P"), 0,
       "Line 1 of this UCC file does not hold a number in the easting columns 35-45.  Please "
       "correct this."},
  };
  for (const Case& c : cases) {
    EightyColumnStyle style;
    EightyColumnReader reader(style);
    const ReadResult read = testing::ReadText(reader, c.text);
    EXPECT_EQ(read.Points.size(), c.pointsBefore) << c.message;
    EXPECT_EQ(read.Last, ReadStatus::Failed) << c.message;
    EXPECT_EQ(reader.Failure().Text, c.message);
    EXPECT_EQ(reader.Failure().Title, "Invalid UCC file");
  }
}

TEST(EightyColumn, ControlFileThroughReaderAndWriter) {
  EightyColumnStyle style;
  ReadResult read = ReadFile("eighty_column/control.txt", style);
  KeepCoordinates(read.Points);
  EightyColumnWriter writer(Context(), style);
  // Compares the whole written text, line ends included, with the expected fixture.
  EXPECT_EQ(WriteText(writer, read.Points),
            ReadBytes(Fixture("eighty_column/control_expected.txt")));
}

TEST(EightyColumn, WrittenFileReadsBackTheSamePoints) {
  EightyColumnStyle style;
  ReadResult first = ReadFile("eighty_column/control.txt", style);
  KeepCoordinates(first.Points);
  EightyColumnWriter writer(Context(), style);
  const std::string written = WriteText(writer, first.Points);

  EightyColumnReader reader(style);
  const ReadResult second = testing::ReadText(reader, written);
  // Exact double equality holds only if every written column carries the same digits that were
  // read.
  ASSERT_EQ(second.Points.size(), first.Points.size());
  for (std::size_t i = 0; i < first.Points.size(); ++i) {
    const PointRecord& a = first.Points[i];
    const PointRecord& b = second.Points[i];
    EXPECT_EQ(b.Number, a.Number) << i;
    EXPECT_EQ(b.Name, a.Name) << i;
    EXPECT_EQ(b.InLongEastX, a.InLongEastX) << i;
    EXPECT_EQ(b.InLatNorthY, a.InLatNorthY) << i;
    EXPECT_EQ(b.ColumnCode, a.ColumnCode) << i;
    EXPECT_EQ(b.Elevation, a.Elevation) << i;
    EXPECT_EQ(b.ElevationPrecision, a.ElevationPrecision) << i;
    EXPECT_EQ(b.ControlTrailer, a.ControlTrailer) << i;
  }
}

// An alignment record with the given station (columns 10-22) and curve
// (23-34), written back by the writer with the units given.
std::string AlignmentLine(const std::string& station, const std::string& curve,
                          const std::string& code = "PC  ") {
  // "0001A1   " fills columns 1-9, so a 13-character station lands in 10-22 and a 12-character
  // curve in 23-34. The code then takes 56-59 and CURVE1 starts at 60.
  return "0001A1   " + station + curve + " 512345.678123456.789" + code + "CURVE1       MDOT0002";
}

std::string Rewrite(const std::string& text, const FormatContext& context) {
  EightyColumnStyle style;
  EightyColumnReader reader(style);
  ReadResult read = testing::ReadText(reader, text);
  // The reader, not the test, must set Alignment from these lines. The same style then makes the
  // writer use the alignment layout.
  EXPECT_TRUE(style.Alignment);
  KeepCoordinates(read.Points);
  EightyColumnWriter writer(context, style);
  return WriteText(writer, read.Points);
}

TEST(EightyColumnWriter, StationAndCurveBetweenFeetAndMetres) {
  struct Case {
    const char* station;
    const char* curve;
    const char* sourceUnits;
    const char* targetUnits;
    const char* columns10to34;
  };
  // Stations in feet are written as hundreds+feet (40+50.41) and in metres as thousands+metres
  // (0+367.151). A curve given as degrees, minutes and seconds is rewritten as a radius in the
  // target units.
  const Case cases[] = {
      // 1+234.567 m is 4050.409 ft; 12+04.56 ft is 367.151 m.
      {"   1+234.567 ", "            ", "(m)", "(f)", "    40+50.41             "},
      {"    12+04.56 ", "            ", "(f)", "(m)", "   0+367.151             "},
      // A 2 degree 30 minute curve has a radius of 2291.831 ft, 698.552 m.
      {"    12+04.56 ", "  2 30 00.00", "(f)", "(m)", "   0+367.151    698.552  "},
      // Radii with their point at column 29 keep the direction letter.
      {"    12+04.56 ", "  1432.394 R", "(f)", "(m)", "   0+367.151    436.595 R"},
      {"   1+234.567 ", "   436.600 L", "(m)", "(f)", "    40+50.41   1432.412 L"},
      // Rounded before it is split: never 40+100.00.
      {"   1+249.6823", "            ", "(m)", "(f)", "    41+00.00             "},
      // A curve that is neither a radius nor a degree of curve stays as read.
      {"    12+04.56 ", "   CURVE    ", "(f)", "(m)", "   0+367.151    CURVE    "},
      // The same units on both sides keep the columns character for character.
      {"    12+04.56 ", "  2 30 00.00", "(f)", "(f)", "    12+04.56   2 30 00.00"},
  };
  for (const Case& c : cases) {
    const std::string written =
        Rewrite(AlignmentLine(c.station, c.curve), Context(0, c.sourceUnits, c.targetUnits));
    // Offset 9 for 25 characters covers columns 10-34, the station and the curve.
    EXPECT_EQ(written.substr(9, 25), c.columns10to34) << c.station << c.curve;
  }
}

TEST(EightyColumnWriter, AlignmentCodeLengthFromTheFirstRecord) {
  struct Case {
    const char* code;  // columns 56-59
    const char* columns56to65;
  };
  const Case cases[] = {
      {"PISC", "PISCCURVE1"},  // four characters known
      {"pot ", "pot CURVE1"},  // letter case ignored
      {"PCCX", "PCC XCURVE"},  // three: the following text starts at column 59
      {"CCXY", "CC  XYCURV"},  // two: at column 58
      {"QQQQ", "QQQQCURVE1"},  // unknown: all four
  };
  for (const Case& c : cases) {
    const std::string written =
        Rewrite(AlignmentLine("    12+04.56 ", "            ", c.code), Context());
    // Offset 55 for 10 characters covers columns 56-65: the code and the start of the text after
    // it.
    EXPECT_EQ(written.substr(55, 10), c.columns56to65) << c.code;
  }
}

TEST(EightyColumn, AlignmentFileFromFeetToMetres) {
  // LF line ends and no line end after the last record.
  EXPECT_EQ(
      Rewrite(ReadBytes(Fixture("eighty_column/alignment_feet.txt")), Context(0, "(f)", "(m)")),
      ReadBytes(Fixture("eighty_column/alignment_metres_expected.txt")));
}

TEST(EightyColumn, AlignmentNorthingOfSevenDigitsIsRoundedToItsColumns) {
  // The style is built as an alignment style directly, with no reader run first.
  EightyColumnStyle style{true, 0};
  EightyColumnWriter writer(Context(), style);
  PointRecord p;
  p.AlignmentLine = AlignmentLine("    12+04.56 ", "            ");
  p.Station = "    12+04.56 ";
  p.OutLongEastX = 512345.678;
  p.OutLatNorthY = 1234567.896;
  std::vector<PointRecord> points{p};
  // Columns 46-55 hold ten characters. 1234567.896 with three decimals would need eleven, so it is
  // rounded to two: 1234567.90.
  EXPECT_EQ(WriteText(writer, points).substr(45, 10), "1234567.90");
}

}  // namespace
}  // namespace ostrel
