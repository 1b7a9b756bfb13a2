// Number fields through the real command line: a coordinate or height that
// only looks like a number is refused with its line, and a value too large for
// its field in the target or the report skips its point; the summary counts
// both as skipped, and no record is ever spread over several lines.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

const std::string Skipped = "\r\nThis line will be skipped.\n";

std::string LineRefused(int line, const std::string& what) {
  return "Point Not Converted: Line " + std::to_string(line) + " of in.csv: the " + what + Skipped;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// Seven lines, four of them no points: each is refused and named, the good
// points are converted, and one core or several give the same.
TEST(NumberFields, CoordinatesThatOnlyLookLikeNumbersAreRefusedByLine) {
  const TempFolder folder;
  WriteBytes(folder / "in.csv",
             "Latitude,Longitude,Name,Number,Elevation\r\n"
             "472530,-932215,good,1,,,,\r\n"
             "472530,-93153O.25,letter,2,,,,\r\n"
             "45013O.5,-932215,letter,3,,,,\r\n"
             "450130.5,,NOLON,3,,,,\r\n"
             "xx,yy,words,4,,,,\r\n"
             "472530,-932215,good,5,12O.5,,,\r\n"
             "472531,-932216,good,6,100.25,,,\r\n");
  const std::string messages = LineRefused(3, "longitude \"-93153O.25\" is not a number.") +
                               LineRefused(4, "latitude \"45013O.5\" is not a number.") +
                               LineRefused(5, "longitude is missing.") +
                               LineRefused(6, "latitude \"xx\" is not a number.") +
                               LineRefused(7, "elevation \"12O.5\" is not a number.");
  std::string first;
  for (const char* cores : {"-J1", "-J2"}) {
    SCOPED_TRACE(cores);
    const ProgramRun run = RunOstrel({"in.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3",
                                      "-SUE", "-TUE", cores, "-Rreport.rpt"},
                                     folder.Path());
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Err, messages);
    const std::vector<std::string> written = Lines(ReadBytes(folder / "out.csv"));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NE(written[0].find(",good,1,"), std::string::npos) << written[0];
    EXPECT_NE(written[1].find(",good,6,100.250,"), std::string::npos) << written[1];
    if (first.empty()) first = ReadBytes(folder / "out.csv");
    EXPECT_EQ(ReadBytes(folder / "out.csv"), first);
  }
  // Every line refused: the job failed.
  WriteBytes(folder / "in.csv", "472530,-93153O.25,letter,2,,,,\r\nxx,yy\r\n,,only a name\r\n");
  const ProgramRun none = RunOstrel(
      {"in.csv", "out.csv", "-Q", "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"}, folder.Path());
  EXPECT_EQ(none.ExitStatus, 1);
  EXPECT_EQ(none.Err,
            LineRefused(1, "longitude \"-93153O.25\" is not a number.") +
                LineRefused(2, "latitude \"xx\" is not a number.") +
                LineRefused(3, "latitude is missing.") +
                "Batch Mode Error: No points were converted.\r\nout.csv was left as it was.\n");
  EXPECT_EQ(ReadBytes(folder / "out.csv"), first);
}

// Heights too large for their field, in every text format that writes
// heights and in the report: the point is skipped with a message, the others
// are written, and every record keeps to its lines. A height that neither the
// target nor the report writes does not matter.
TEST(NumberFields, HeightsThatDoNotFitSkipTheirPoint) {
  const std::string source =
      "472530,-932215,good,1,100.5,,,\r\n"
      "472530,-932215,big,2,1e21,,,\r\n"
      "472530,-932215,huge,3,1e306,,,\r\n"
      "472530,-932215,nodata,4,-3.4028235e38,,,\r\n"
      "472530,-932215,wide,5,12345.678,,,\r\n"
      "472531,-932216,last,6,,-28.5,1e25,\r\n";
  const auto notFitting = [](int line, const std::string& what, const char* where) {
    return "Point Not Converted: Line " + std::to_string(line) + " of in.csv: the " + what +
           " does not fit in its field of the " + where + ".\r\nThis point will be skipped.\n";
  };
  const struct Format {
    const char* row;
    const char* what;
    bool report;                // with -R
    bool elevation;             // the target writes the elevation
    bool ellipsoid;             // and the ellipsoid height
    bool fixedColumns;          // 12345.68 is too wide for its columns
    std::size_t linesPerPoint;  // 0: not counted
  } formats[] = {
      {"-TF2", "comma delimited", false, true, true, false, 1},
      {"-TF3", "80 column", false, true, false, true, 1},
      {"-TF4", "NGS Blue Book", false, true, false, true, 1},
      {"-TF5", "SDMS", false, true, true, false, 0},
      {"-TF6", "Trimble waypoints", false, true, false, false, 1},
      {"-TF8", "Geodimeter control", false, true, false, false, 5},
      {"-TF13", "MXF", false, false, false, false, 1},
      {"-TF13", "MXF with a report", true, false, false, false, 1},
      {"-TF15", "Geopak XY", false, true, false, false, 0},
      {"-TF3", "80 column with a report", true, true, false, true, 1},
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.what);
    const TempFolder folder;
    WriteBytes(folder / "in.csv", source);
    std::string messages;
    int refused = 0;
    for (const auto& [line, what, inTarget] :
         {std::tuple{2, "elevation 1E+21", f.elevation},
          std::tuple{3, "elevation 1E+306", f.elevation},
          std::tuple{4, "elevation -3.4028235E+38", f.elevation}}) {
      if (inTarget || f.report) {
        messages += notFitting(line, what, inTarget ? "target file" : "report");
        ++refused;
      }
    }
    if (f.fixedColumns) {
      messages += notFitting(5, "elevation 12345.678", "target file");
      ++refused;
    }
    if (f.ellipsoid || f.report) {
      messages += notFitting(6, "ellipsoid height 1E+25", f.ellipsoid ? "target file" : "report");
      ++refused;
    }
    std::vector<std::string> arguments = {"in.csv", "out.txt", "-Q",   "-SF2", f.row,
                                          "-SP1",   "-TP3",    "-SUM", "-TUM"};
    if (f.report) arguments.push_back("-Rreport.rpt");
    const ProgramRun run = RunOstrel(arguments, folder.Path());
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Err, messages);
    const std::string written = ReadBytes(folder / "out.txt");
    if (f.elevation || f.report) {
      EXPECT_EQ(written.find("big"), std::string::npos) << written;
      EXPECT_EQ(written.find("nodata"), std::string::npos) << written;
    }
    const std::vector<std::string> lines = Lines(written);
    if (f.linesPerPoint > 0) {
      EXPECT_EQ(lines.size(), (6 - refused) * f.linesPerPoint) << written;
    }
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("E+"), std::string::npos) << line;
      EXPECT_LE(line.size(), 80u) << line;
    }
    if (f.report) {
      EXPECT_EQ(ReadBytes(folder / "report.rpt").find("E+"), std::string::npos);
    }
  }
}

// GPX: a lat or lon that is not a number, or missing, is refused with its
// line, never read as far as it looks like a number ("45,1" as 45) or as 0.
TEST(NumberFields, GpxCoordinatesAreNumbersOrTheirPointIsRefused) {
  const TempFolder folder;
  WriteBytes(folder / "in.gpx",
             "<?xml version=\"1.0\"?>\n"
             "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
             "<wpt lat=\"47.4\" lon=\"-93.3\"><name>1</name></wpt>\n"
             "<wpt lat=\"abc\" lon=\"-93.3\"><name>2</name></wpt>\n"
             "<wpt lat=\"45,1\" lon=\"-93.3\"><name>3</name></wpt>\n"
             "<wpt lon=\"-93.3\"><name>4</name></wpt>\n"
             "<wpt lat=\"47.5\" lon=\"-93.3O\"><name>5</name></wpt>\n"
             "<!-- <wpt lat=\"x\" lon=\"y\"/> -->\n"
             "<wpt lat=\" 47.6 \"\n lon='-93.4'><name>6</name></wpt>\n"
             "<wpt lat=\"\" lon=\"-93.4\"><name>7</name></wpt>\n"
             "</gpx>\n");
  const auto refused = [](int line, const std::string& what) {
    return "Point Not Converted: Line " + std::to_string(line) + " of in.gpx: the " + what +
           "\r\nThis point will be skipped.\n";
  };
  const ProgramRun run = RunOstrel(
      {"in.gpx", "out.csv", "-Q", "-SF19", "-TF2", "-SP1", "-TP1", "-SUM", "-TUM"}, folder.Path());
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err, refused(4, "latitude \"abc\" is not a number.") +
                         refused(5, "latitude \"45,1\" is not a number.") +
                         refused(6, "latitude is missing.") +
                         refused(7, "longitude \"-93.3O\" is not a number.") +
                         refused(11, "latitude \"\" is not a number."));
  const std::vector<std::string> written = Lines(ReadBytes(folder / "out.csv"));
  ASSERT_EQ(written.size(), 2u);
  EXPECT_NE(written[0].find(",1,"), std::string::npos) << written[0];
  EXPECT_NE(written[1].find(",6,"), std::string::npos) << written[1];
  EXPECT_EQ(written[1].substr(0, 7), "473600.") << written[1];
}

// GeoJSON: a coordinate that is no JSON number leaves its feature without a
// geometry, which stops the job with the feature's number; one too large for
// a double is no position, and its point is skipped with a message.
TEST(NumberFields, GeoJsonCoordinatesThatAreNoNumbersAreRefused) {
  const auto collection = [](const std::string& coordinates) {
    return "{\"type\":\"FeatureCollection\",\"features\":[\n"
           "{\"type\":\"Feature\",\"properties\":{\"number\":\"1\"},\"geometry\":"
           "{\"type\":\"Point\",\"coordinates\":[-93.2,47.1]}},\n"
           "{\"type\":\"Feature\",\"properties\":{\"number\":\"2\"},\"geometry\":"
           "{\"type\":\"Point\",\"coordinates\":" +
           coordinates + "}}\n]}\n";
  };
  const struct {
    const char* coordinates;
    int exitStatus;
    std::string err;  // a part of standard error
  } cases[] = {
      {"[\"-93.2\",47.1]", 1, "holds no geometry in feature 2"},
      {"[-93.2,\"47,1\"]", 1, "holds no geometry in feature 2"},
      {"[true,47.1]", 1, "holds no geometry in feature 2"},
      {"[-93.2]", 1, "holds no geometry in feature 2"},
      {"[-93.2,1e400]", 0, "cannot be converted to the target projection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coordinates);
    const TempFolder folder;
    WriteBytes(folder / "in.geojson", collection(c.coordinates));
    WriteBytes(folder / "out.csv", "old\r\n");
    const ProgramRun run =
        RunOstrel({"in.geojson", "out.csv", "-Q", "-SF17", "-TF2", "-SP1", "-TP1", "-SUM", "-TUM"},
                  folder.Path());
    EXPECT_EQ(run.ExitStatus, c.exitStatus);
    EXPECT_NE(run.Err.find(c.err), std::string::npos) << run.Err;
    const std::string written = ReadBytes(folder / "out.csv");
    EXPECT_EQ(written == "old\r\n", c.exitStatus != 0) << written;
  }
}

}  // namespace
}  // namespace ostrel::e2e
