/*
 * Checks PrintedReport against a RecordingPrinter, which keeps each printed item with its page,
 * line, column and font. LineText flattens one printed line into "@column text" items, so a whole
 * heading or point line compares as one string. LineOf and LastLine find where items landed. A Job
 * owns the printer and the report together. The tests drive the report through PrintReportPoint,
 * PrintPageHeader and EndPrintJob as a print run would, then check layout, fonts, page breaks, the
 * closing rule and note, and PrintedDateText's date format.
 */
#include "reports/printed_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "north_report_context.h"
#include "recording_printer.h"

namespace ostrel {
namespace {

const std::string Dash = "\xE2\x80\x94";  // U+2014

// Dashes(54) is the rule under the logo, and Dashes(64) is the wider rule used in the heading and
// before the closing note.
std::string Dashes(int n) {
  std::string rule;
  for (int i = 0; i < n; ++i) rule += Dash;
  return rule;
}

// One printed line as "@column text" items; "@+" marks text that follows
// the previous item.
std::string LineText(const RecordingPrinter& printer, int page, int line) {
  std::string text;
  for (const RecordingPrinter::Item& item : printer.Items) {
    // Items are kept in print order, so joining the matches keeps their order within the line.
    if (item.Page != page || item.Line != line) continue;
    if (!text.empty()) text += ' ';
    // Column 0 comes from Print, which continues after the previous item; it shows as "@+".
    text += (item.Column == 0 ? std::string("@+") : "@" + std::to_string(item.Column)) + " " +
            item.Text;
  }
  return text;
}

// The line that holds an item with this text, or -1.
int LineOf(const RecordingPrinter& printer, int page, const std::string& text) {
  for (const RecordingPrinter::Item& item : printer.Items) {
    // Returns the first match, so a text printed on several lines gives its earliest line.
    if (item.Page == page && item.Text == text) return item.Line;
  }
  return -1;
}

int LastLine(const RecordingPrinter& printer, int page) {
  int last = -1;
  for (const RecordingPrinter::Item& item : printer.Items) {
    // Items are in print order, so the last match holds the page's highest line.
    if (item.Page == page) last = item.Line;
  }
  return last;
}

using testing::LatLongToNorthStatePlane;

// Members are constructed in declaration order, and the report is built with the printer, so the
// printer must be declared first.
struct Job {
  explicit Job(ReportContext context) : report(std::move(context), printer) {}
  RecordingPrinter printer;
  PrintedReport report;
};

PointRecord Point(int number) {
  PointRecord point;
  point.Number = std::to_string(number);
  point.Name = "STA " + std::to_string(number);
  return point;
}

const PointReportTexts StatePlaneTexts{"46 30 30.12346", "-93 15 00.00000", "512345.500",
                                       "2598123.250",    "-0 30 15.50",     "0.999912345"};

TEST(PrintedReport, HeadingOfTheFirstPage) {
  ReportContext context = LatLongToNorthStatePlane();
  context.Description = "Pine Ridge control survey";  // 25 characters: 54.5 rounds to 54
  Job job(context);
  // Printing the first point also prints the page heading before it.
  job.report.PrintReportPoint(Point(1), StatePlaneTexts);
  const RecordingPrinter& p = job.printer;

  EXPECT_EQ(p.Logo.Left, 960);
  EXPECT_EQ(p.Logo.Top, 600);
  EXPECT_EQ(p.Logo.Width, 1000);
  EXPECT_EQ(p.Logo.Height, 1000);
  const std::vector<std::string> expected = {
      "@960 <logo> @+  ",
      "@9 " + Dashes(54),
      "@13   Ostrel @52 Ostrel  (Version 1.0.3) @114 Page:  1",
      "@+  ",
      "@29 Source Projection: @52 NAD83 Latitude and Longitude",
      "@29 Target Projection: @52 NAD83 Velmora State Plane North Zone",
      "@29 Conversion Date: @52 02:05 PM  Mar 7, 2026",
      "@29 Input File Name: @52 stations.csv",
      "@29 Output File Name: @52 north.csv",
      "@9 " + Dashes(64),
      "@54 Pine Ridge control survey",
      "@9 " + Dashes(64),
      "@9 PN @21 Point Description @46 Source L-L @64 | @69 Vertical (f) @83 | @90 Target (f)",
  };
  for (std::size_t line = 0; line < expected.size(); ++line) {
    EXPECT_EQ(LineText(p, 1, static_cast<int>(line)), expected[line]) << "line " << line;
  }
  // The title alone is large and bold; the heading's other texts are Arial 10.
  for (const RecordingPrinter::Item& item : p.Items) {
    // Lines past 12 belong to the point. The logo item carries whatever font was current, so it is
    // skipped as well.
    if (item.Line > 12 || item.Text == "<logo>") continue;
    const PrinterFont font =
        item.Text == "  Ostrel" ? PrinterFont{"Arial", 20, 700} : PrinterFont{};
    EXPECT_EQ(item.Font, font) << item.Text;
  }
}

// The description is centred on column 67, halves rounding to the even
// column; without one there is neither the centred line nor its rule.
TEST(PrintedReport, DescriptionLine) {
  struct Case {
    std::string description;
    int column;
  };
  // The column is 67 minus half the length. 20 characters give 57. 21 give 56.5 and 23 give 55.5,
  // and both of those land on the even column 56.
  for (const Case& c : {Case{std::string(20, 'D'), 57}, Case{std::string(21, 'D'), 56},
                        Case{std::string(23, 'D'), 56}, Case{"", 0}}) {
    ReportContext context = LatLongToNorthStatePlane();
    context.Description = c.description;
    Job job(context);
    // Prints the heading alone, with no point lines after it.
    job.report.PrintPageHeader();
    if (c.column == 0) {
      EXPECT_EQ(LineText(job.printer, 1, 9), "@9 " + Dashes(64));
      EXPECT_EQ(LineText(job.printer, 1, 10).substr(0, 6), "@9 PN ");
    } else {
      EXPECT_EQ(LineText(job.printer, 1, 10), "@" + std::to_string(c.column) + " " + c.description)
          << c.description.size();
      EXPECT_EQ(LineText(job.printer, 1, 11), "@9 " + Dashes(64));
    }
  }
}

TEST(PrintedReport, SixteenPointsFillPageOneAndOpenPageTwo) {
  Job job(LatLongToNorthStatePlane());
  for (int i = 1; i <= 16; ++i) job.report.PrintReportPoint(Point(i), StatePlaneTexts);
  EXPECT_TRUE(job.report.EndPrintJob());
  const RecordingPrinter& p = job.printer;

  for (int i = 1; i <= 16; ++i) {
    EXPECT_NE(LineOf(p, i <= 15 ? 1 : 2, "STA " + std::to_string(i)), -1) << i;
  }
  // STA 16 appears only on page 2, so the break comes before a point's lines and never splits
  // them.
  EXPECT_EQ(LineOf(p, 1, "STA 16"), -1);
  // Each page ends with the rule and the small units note.
  for (int page : {1, 2}) {
    const int last = LastLine(p, page);
    EXPECT_EQ(LineText(p, page, last - 1), "@9 " + Dashes(64));
    EXPECT_EQ(LineText(p, page, last), "@73 1 meter = 3.280833333 (39.37/12) U.S. Survey feet");
  }
  // The last item is the units note, printed in Arial 7 at weight 400.
  EXPECT_EQ(p.Items.back().Font, (PrinterFont{"Arial", 7, 400}));
  // Page 2 opens with a full heading: logo, title and its own page number.
  EXPECT_EQ(LineText(p, 2, 0), "@960 <logo> @+  ");
  EXPECT_EQ(LineText(p, 2, 2), "@13   Ostrel @52 Ostrel  (Version 1.0.3) @114 Page:  2");
  EXPECT_EQ(LineText(p, 2, 10).substr(0, 6), "@9 PN ");
  EXPECT_EQ(LineText(p, 2, 11), "@17 " + std::string(323, '-'));
  // EndPrintJob ends the document exactly once, after the note on the last page.
  EXPECT_EQ(p.DocumentsEnded, 1);
}

TEST(PrintedReport, JobWithoutPointsPrintsOnlyTheClosingRuleAndNote) {
  Job job(LatLongToNorthStatePlane());
  // With no point, no heading is printed; only the closing rule and the note reach page 1.
  EXPECT_TRUE(job.report.EndPrintJob());
  ASSERT_EQ(job.printer.Items.size(), 2u);
  EXPECT_EQ(LineText(job.printer, 1, 0), "@9 " + Dashes(64));
  EXPECT_EQ(LineText(job.printer, 1, 1), "@73 1 meter = 3.280833333 (39.37/12) U.S. Survey feet");
  EXPECT_EQ(job.printer.DocumentsEnded, 1);
}

// The four lines of a point (after the 13 heading lines of a page without
// description) for each class of source and target.
TEST(PrintedReport, PointLines) {
  struct Case {
    const char* what;
    int sourceRow;
    int targetRow;
    double elevation, geoid, ellipsoid;
    PointReportTexts texts;
    std::vector<std::string> lines;
  };
  // Each point opens with 323 hyphens at column 17; the next test shows they are printed in a
  // 5-point font.
  const std::string separator = "@17 " + std::string(323, '-');
  // Heights sit between the bars at columns 64 and 83 and are rounded to the context's accuracy:
  // 312.456 gives 312.5. A height of 0 prints nothing, so only the bars remain. A missing angle or
  // scale text leaves a short blank item instead.
  const std::vector<Case> cases = {
      {"state plane target: theta and scale; all heights at accuracy 0.1",
       0,
       2,
       312.456,
       -27.5,
       285.0,
       StatePlaneTexts,
       {separator, "@9 7 @21 STA 7 @64 | @66 ZC: @71      312.5 @83 |",
        "@41 LT: @46  46 30 30.12346 @64 | @66 HG: @71      -27.5 @83 | @85 YC: @90   "
        "512345.500 @105 Theta= -0 30 15.50",
        "@41 LG: @46 -93 15 00.00000 @64 | @66 HE: @71      285.0 @83 | @85 XC: @90  "
        "2598123.250 @105 Scale=  0.999912345"}},
      {"county target: theta only; elevation 0 leaves only the bars",
       0,
       40,
       0,
       0,
       0,
       StatePlaneTexts,
       {separator, "@9 7 @21 STA 7 @64 | @83 |",
        "@41 LT: @46  46 30 30.12346 @64 | @83 | @85 YC: @90   512345.500 @105 Theta= "
        "-0 30 15.50",
        "@41 LG: @46 -93 15 00.00000 @64 | @83 | @85 XC: @90  2598123.250 @+  "}},
      {"UTM target from state plane: one blank after each target value",
       2,
       1,
       0,
       0,
       0,
       {"512345.500", "2598123.250", "5151234.12", "456789.01", "", ""},
       {separator, "@9 7 @21 STA 7 @64 | @83 |",
        "@41 YC: @46   512345.500 @64 | @83 | @85 YC: @90   5151234.12 @+  ",
        "@41 XC: @46  2598123.250 @64 | @83 | @85 XC: @90    456789.01 @+  "}},
      {"latitude and longitude target: LT and LG in 15",
       2,
       103,
       0,
       0,
       0,
       {"512345.500", "2598123.250", "46 30 30.12", "-93 15 00.00", "", ""},
       {separator, "@9 7 @21 STA 7 @64 | @83 |",
        "@41 YC: @46   512345.500 @64 | @83 | @85 LT: @90     46 30 30.12",
        "@41 XC: @46  2598123.250 @64 | @83 | @85 LG: @90    -93 15 00.00"}},
  };
  for (const Case& c : cases) {
    ReportContext context = LatLongToNorthStatePlane();
    context.SourceRow = c.sourceRow;
    context.TargetRow = c.targetRow;
    Job job(context);
    PointRecord point = Point(7);
    point.Elevation = c.elevation;
    point.GeoidHeight = c.geoid;
    point.EllipsoidHeight = c.ellipsoid;
    job.report.PrintReportPoint(point, c.texts);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(LineText(job.printer, 1, 11 + static_cast<int>(i)), c.lines[i])
          << c.what << ", line " << i;
    }
    // Each case prints exactly four lines, 11 to 14: the separator and three lines for the point.
    EXPECT_EQ(LastLine(job.printer, 1), 11 + 3) << c.what;
  }
}

TEST(PrintedReport, SeparatorIsSmallAndPointLinesStandard) {
  Job job(LatLongToNorthStatePlane());
  job.report.PrintReportPoint(Point(1), StatePlaneTexts);
  for (const RecordingPrinter::Item& item : job.printer.Items) {
    if (item.Line < 11) continue;
    const double size = item.Line == 11 ? 5 : 10;
    EXPECT_EQ(item.Font, (PrinterFont{"Arial", size, 400})) << item.Text;
  }
}

TEST(PrintedReport, DateTextFromTheRunsDateAndTime) {
  struct Case {
    const char* date;
    const char* time;
    const char* text;
  };
  // The date is read as month/day/year and the time as 24-hour. The result is a 12-hour time with
  // AM or PM, two blanks, then the month's short name, the day without a leading zero, and the
  // year. So 00:30 becomes 12:30 AM, and 12:00 becomes 12:00 PM.
  for (const Case& c : {Case{"03/07/2026", "14:05:00", "02:05 PM  Mar 7, 2026"},
                        Case{"12/16/2026", "00:30:00", "12:30 AM  Dec 16, 2026"},
                        Case{"01/01/2027", "12:00:00", "12:00 PM  Jan 1, 2027"},
                        Case{"10/31/2026", "09:59:00", "09:59 AM  Oct 31, 2026"}}) {
    EXPECT_EQ(PrintedDateText(c.date, c.time), c.text);
  }
}

}  // namespace
}  // namespace ostrel
