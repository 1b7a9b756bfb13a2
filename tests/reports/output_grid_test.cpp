/*
 * Checks the on-screen output grid through four calls. SetupOutputGrid writes the row 0 headings
 * and the column widths from a ReportContext. AddOutputRow fills one row from a point and the
 * geodetic state, and it also fills the PointReportTexts. AdvanceGridRow moves the row on and says
 * when a fresh grid must be set up. Helpers build a minimal context and read a grid's headings and
 * widths back as arrays, so each case compares a whole row at once. The cycle tests call StartJob,
 * AdvanceGridRow, SetupOutputGrid and AddOutputRow in the order a job does, then read the
 * captions.
 */
#include "reports/output_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "text/constants.h"

namespace ostrel {
namespace {

// Sets only the system rows, the unit labels and accuracy 1. Every other field keeps its default,
// so no result here can depend on zone names, files or dates.
ReportContext Systems(int sourceRow, int targetRow, const char* sourceLabel,
                      const char* targetLabel) {
  ReportContext context;
  context.SourceRow = sourceRow;
  context.TargetRow = targetRow;
  context.SourceUnitsLabel = sourceLabel;
  context.TargetUnitsLabel = targetLabel;
  context.Accuracy = 1;
  return context;
}

// Row 0 is the heading row, so reading every column of it lets one EXPECT_EQ compare the whole
// heading line.
std::array<std::string, OutputGridColumns> Headings(const OutputGrid& grid) {
  std::array<std::string, OutputGridColumns> headings;
  for (int column = 0; column < OutputGridColumns; ++column)
    headings[column] = grid.Text(0, column);
  return headings;
}

std::array<int, OutputGridColumns> Widths(const OutputGrid& grid) {
  std::array<int, OutputGridColumns> widths{};
  for (int column = 0; column < OutputGridColumns; ++column)
    widths[column] = grid.ColumnWidth(column);
  return widths;
}

TEST(SetupOutputGrid, HeadingsAndWidthsFollowTheSystems) {
  // Named for the columns they stand in, counting from 0: when the target has no angle or no
  // scale, column 5 shows 11 blanks and column 6 shows 12.
  const std::string blank5(11, ' ');
  const std::string blank6(12, ' ');
  struct Case {
    const char* what;
    ReportContext context;
    std::array<std::string, OutputGridColumns> headings;
    std::array<int, OutputGridColumns> widths;
  };
  // Only the geographic target changes the widths: its target columns grow from 1275 to 1375 and
  // the last two shrink to 1175. Both layouts add up to 5100 across those four columns. The county
  // case keeps the angle heading but blanks the scale.
  const Case cases[] = {
      {"geographic to North State Plane in feet",
       Systems(0, 2, "(ft)", "(ft)"),
       {"Point Name", "Latitude", "Longitude", "Northing/Y (ft)", "Easting/X (ft)", "Theta Angle",
        "Scale Factor"},
       {2700, 1400, 1400, 1275, 1275, 1275, 1275}},
      {"state plane in metres to UTM",
       Systems(105, 1, "(m)", "(ft)"),
       {"Point Name", "Northing/Y (m)", "Easting/X (m)", "Northing/Y (ft)", "Easting/X (ft)",
        blank5, blank6},
       {2700, 1400, 1400, 1275, 1275, 1275, 1275}},
      {"county zone target",
       Systems(1, 268, "(ft)", "(m)"),
       {"Point Name", "Northing/Y (ft)", "Easting/X (ft)", "Northing/Y (m)", "Easting/X (m)",
        "Theta Angle", blank6},
       {2700, 1400, 1400, 1275, 1275, 1275, 1275}},
      {"geographic target",
       Systems(3, 103, "(m)", "(m)"),
       {"Point Name", "Northing/Y (m)", "Easting/X (m)", "Latitude", "Longitude", blank5, blank6},
       {2700, 1400, 1400, 1375, 1375, 1175, 1175}},
  };
  // SCOPED_TRACE tags any failure with the case's label. A fresh grid for each case keeps one
  // case's headings out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutputGrid grid;
    SetupOutputGrid(grid, c.context);
    EXPECT_EQ(Headings(grid), c.headings);
    EXPECT_EQ(Widths(grid), c.widths);
  }
}

TEST(OutputGrid, NamesLeftAlignedValueHeadingsCentred) {
  // Alignment is static and depends only on row and column. In heading row 0, the name column
  // keeps the grid default and a value column is centred. In data rows, the name column is
  // left-aligned and the last column keeps the default.
  EXPECT_EQ(OutputGrid::Alignment(0, 0), CellAlignment::GridDefault);
  EXPECT_EQ(OutputGrid::Alignment(0, 3), CellAlignment::Centre);
  EXPECT_EQ(OutputGrid::Alignment(7, 0), CellAlignment::Left);
  EXPECT_EQ(OutputGrid::Alignment(7, 6), CellAlignment::GridDefault);
}

TEST(AddOutputRow, WritesTheNameAndTheTextsItMakes) {
  // At accuracy 1, seconds get four decimals and projected values two. So 45.5 degrees prints as
  // 45 30 00.0000, and 512345.678 prints as 512345.68.
  const ReportContext context = Systems(0, 2, "(ft)", "(ft)");
  PointRecord point;
  point.Name = "Tower 12";
  point.InLatNorthY = 45.5 * RadiansPerDegree;
  point.InLongEastX = -93.25 * RadiansPerDegree;
  point.OutLatNorthY = 512345.678;
  point.OutLongEastX = 2598765.4321;
  GeodeticState state;
  // 0.01 radians is 0.5729578 degrees, or 0 degrees 34 minutes 22.648 seconds, which prints as 0
  // 34 22.65.
  state.TargetConvergence = 0.01;
  state.TargetScaleFactor = 0.99991;

  OutputGrid grid;
  SetupOutputGrid(grid, context);
  PointReportTexts texts;
  // Writes grid row 3 and the texts in one call. The last two checks show the texts hold the same
  // strings the row shows.
  AddOutputRow(grid, 3, point, state, context, texts);
  const std::array<std::string, OutputGridColumns> expected = {
      "Tower 12",   "45 30 00.0000", "-93 15 00.0000", "512345.68",
      "2598765.43", "0 34 22.65",    "0.999910000"};
  for (int column = 0; column < OutputGridColumns; ++column) {
    EXPECT_EQ(grid.Text(3, column), expected[column]) << column;
  }
  EXPECT_EQ(texts.TgtEastText, "2598765.43");
  EXPECT_EQ(texts.ScaleText, "0.999910000");
}

TEST(AddOutputRow, RowOutsideTheGridStillMakesTheTexts) {
  const ReportContext context = Systems(1, 1, "(m)", "(m)");
  PointRecord point;
  point.OutLatNorthY = 5000000.004;
  OutputGrid grid;
  SetupOutputGrid(grid, context);
  PointReportTexts texts;
  // Row 0 is the heading row, and rows 1000 and -1 lie outside the grid. None of the three may
  // crash, and each call still fills the texts: 5000000.004 becomes 5000000.00 at two decimals.
  for (int row : {0, 1000, -1}) AddOutputRow(grid, row, point, GeodeticState{}, context, texts);
  EXPECT_EQ(texts.TgtNorthText, "5000000.00");
  // The column 3 heading is still there after the call for row 0, so that call did not overwrite
  // it. Reading row 1000 gives an empty text.
  EXPECT_EQ(grid.Text(0, 3), "Northing/Y (m)");
  EXPECT_EQ(grid.Text(1000, 3), "");
}

// The job's cycle over 1500 points: the first grid takes points 1 to 999, the
// 1000th point opens a fresh grid, which ends with 501 rows filled.
TEST(OutputGridCycle, FifteenHundredPointsLeaveTheLast501OnAFreshGrid) {
  const ReportContext context = Systems(1, 1, "(m)", "(m)");
  OutputGrid grid;
  PointRecord point;
  PointReportTexts texts;
  // Starts at -1 so that the first AdvanceGridRow call reports a fresh grid. Going by the checks
  // below, rows run from 1 to 999, and advancing past 999 wraps to row 1 with another fresh grid.
  // That puts point 1000 on row 1 and point 1500 on row 501.
  int gridRow = -1;
  int freshGrids = 0;
  for (int n = 1; n <= 1500; ++n) {
    if (AdvanceGridRow(gridRow)) {
      SetupOutputGrid(grid, context);
      ++freshGrids;
      EXPECT_TRUE(n == 1 || n == 1000) << n;
    }
    point.Name = std::to_string(n);
    point.Name.insert(0, 1, 'P');
    AddOutputRow(grid, gridRow, point, GeodeticState{}, context, texts);
    // Checked here, before the wrap, because setting up the fresh grid at point 1000 empties row
    // 999, as the check after the loop shows.
    if (n == 999) {
      EXPECT_EQ(grid.Text(999, 0), "P999");
    }
  }
  EXPECT_EQ(freshGrids, 2);
  EXPECT_EQ(grid.Text(1, 0), "P1000");
  EXPECT_EQ(grid.Text(501, 0), "P1500");
  // Row 502 was never reached on the second grid, and row 999 was cleared by the second
  // SetupOutputGrid, which also rewrote the heading row.
  EXPECT_EQ(grid.Text(502, 0), "");
  EXPECT_EQ(grid.Text(999, 0), "");
  EXPECT_EQ(grid.Text(0, 0), "Point Name");
}

// The caption that says which points a grid holds: none while it holds all of
// the job's; the next job starts counting again. (U+2013 is the en dash.)
TEST(OutputGridCycle, CaptionSaysWhichPointsAreShown) {
  const ReportContext context = Systems(1, 1, "(m)", "(m)");
  OutputGrid grid;
  PointRecord point;
  PointReportTexts texts;
  // Runs one job. StartJob sets the captions and restarts the point count; then the same cycle as
  // above adds the given number of points, all left unnamed.
  const auto run = [&](int points) {
    grid.StartJob("Latitude and Longitude", "NAD83", "Velmora State Plane North Zone",
                  "NAD83(1996)");
    int gridRow = -1;
    for (int n = 1; n <= points; ++n) {
      if (AdvanceGridRow(gridRow)) SetupOutputGrid(grid, context);
      AddOutputRow(grid, gridRow, point, GeodeticState{}, context, texts);
    }
  };
  const struct {
    int points;
    const char* caption;
  } cases[] = {
      {999, ""},
      {1000, "Points 1,000\u20131,000 of 1,000"},
      {1500, "Points 1,000\u20131,500 of 1,500"},
      {300000, "Points 299,701\u2013300,000 of 300,000"},
      {3, ""},
  };
  for (const auto& c : cases) {
    run(c.points);
    EXPECT_EQ(grid.ShownPointsCaption(), c.caption) << c.points;
  }
  // After the final 3-point job, the grid holds three rows. Each caption joins the datum and the
  // zone passed to StartJob, datum first.
  EXPECT_EQ(grid.FilledRows(), 3);
  EXPECT_EQ(grid.SourceCaption(), "NAD83 Latitude and Longitude");
  EXPECT_EQ(grid.TargetCaption(), "NAD83(1996) Velmora State Plane North Zone");
}

}  // namespace
}  // namespace ostrel
