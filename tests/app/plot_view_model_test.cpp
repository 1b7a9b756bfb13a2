/*
 * Tests the plot's models from points to paper. PlotPoints holds a job's points with their extent
 * and far-outside count. PlotViewModel fits, zooms and pans a pixel view over those points, then
 * draws either single marks with names or a grid of filled cells. PlaceLabels puts names beside
 * marks without overlap, and LayOutExhibit and ExhibitSvg turn a view into a sheet at a round
 * scale. Each view test builds points, then a view, and calls Resize before reading pixel figures,
 * a frame or an exhibit; round steps and figure text are also checked on their own.
 */
#include "app/plot_view_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/plot_exhibit.h"
#include "app/plot_labels.h"

namespace ostrel {
namespace {

// Builds a perSide by perSide lattice spanning size feet from (1000, 5000), so Square(3, 100) has
// x at 1000, 1050 and 1100. perSide must be at least 2 because the spacing divides by perSide - 1.
// Names carry three trailing blanks, and only the first point, the lower-left corner, is flagged
// far outside.
PlotPoints Square(int perSide, double size) {
  PlotPoints points;
  points.StartJob(false, "ft");
  for (int i = 0; i < perSide; ++i) {
    for (int j = 0; j < perSide; ++j) {
      // The name number i * perSide + j runs through the lattice in order, P0 to P8 for a 3 by 3
      // square.
      points.Add(1000 + size * i / (perSide - 1), 5000 + size * j / (perSide - 1),
                 "P" + std::to_string(i * perSide + j) + "   ", i == 0 && j == 0);
    }
  }
  return points;
}

TEST(PlotPoints, KeepsNamesWithoutTrailingBlanksAndTheExtent) {
  const PlotPoints points = Square(3, 100);
  EXPECT_EQ(points.Size(), 9u);
  EXPECT_EQ(points.Name(0), "P0");
  EXPECT_EQ(points.Name(8), "P8");
  // Only the (0, 0) point was added as far outside.
  EXPECT_EQ(points.FarOutsideCount(), 1u);
  EXPECT_DOUBLE_EQ(points.MinX(), 1000);
  EXPECT_DOUBLE_EQ(points.MaxY(), 5100);
}

TEST(PlotViewModel, FitShowsEveryPointWithNamesAndNorthUp) {
  const PlotPoints points = Square(3, 100);
  PlotViewModel view(points);
  view.Resize(500, 400);
  const PlotFrame frame = view.Frame();
  EXPECT_FALSE(frame.Cells);
  EXPECT_TRUE(frame.Names);
  EXPECT_EQ(frame.InView, 9u);
  // 100 ft over 80 % of the height; the centre point in the middle.
  EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 100.0 / 320);
  // The width alone would allow 100 / 400 ft a pixel, but the tighter height sets the scale; 1050,
  // the middle of 1000 to 1100, lands at half of 500 pixels.
  EXPECT_DOUBLE_EQ(view.PixelX(1050), 250);
  EXPECT_DOUBLE_EQ(view.PixelY(5050), 200);
  EXPECT_LT(view.PixelY(5100), view.PixelY(5000));  // north is up
  // The far-outside points are counted in a clause after the total.
  EXPECT_EQ(view.CountText(), "9 points, 1 far outside the zone");
}

TEST(PlotViewModel, ScaleBarIsARoundLengthInTheTargetUnits) {
  struct Case {
    double size;  // ft across the points
    double length;
    const char* label;
  } cases[] = {{100, 20, "20 ft"},
               {1000, 200, "200 ft"},
               {3000, 500, "500 ft"},
               {60000, 10000, "10,000 ft"},
               {600000, 100000, "100,000 ft"}};
  // Each square is fitted over 80 % of 500 pixels, so UnitsPerPixel is size / 400. The bar is the
  // largest round step within 100 pixels: for 3000 ft that is 7.5 ft a pixel, 750 ft in 100
  // pixels, rounded down to 500 ft.
  for (const Case& c : cases) {
    const PlotPoints points = Square(2, c.size);
    PlotViewModel view(points);
    view.Resize(500, 500);
    const PlotScaleBar bar = view.ScaleBar();
    EXPECT_DOUBLE_EQ(bar.Length, c.length) << c.size;
    EXPECT_EQ(bar.Label, c.label);
    EXPECT_DOUBLE_EQ(bar.Pixels, c.length / view.UnitsPerPixel());
    EXPECT_LE(bar.Pixels, 100.0 + 1e-9);
  }
  // In degrees the label carries the degree sign with no space: 0.1 degree over 400 pixels is
  // 0.025 degree in 100 pixels, rounded down to 0.02.
  PlotPoints degrees;
  degrees.StartJob(true, "");
  degrees.Add(-93.5, 45.0, "A", false);
  degrees.Add(-93.4, 45.1, "B", false);
  PlotViewModel view(degrees);
  view.Resize(500, 500);
  EXPECT_EQ(view.ScaleBar().Label, "0.02\u00B0");
}

TEST(PlotViewModel, ZoomKeepsTheSpotUnderThePointerAndPanMovesTheView) {
  const PlotPoints points = Square(3, 100);
  PlotViewModel view(points);
  view.Resize(500, 400);
  const double x = view.PixelX(1100);
  const double y = view.PixelY(5100);
  // Zooming by 2 halves the units per pixel and shifts the view so the corner point under (x, y)
  // stays where it was.
  view.ZoomAt(2, x, y);
  EXPECT_NEAR(view.PixelX(1100), x, 1e-9);
  EXPECT_NEAR(view.PixelY(5100), y, 1e-9);
  EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 100.0 / 640);
  // Pan moves the drawing by the given pixels; a negative y moves it up the screen.
  view.Pan(30, -20);
  EXPECT_NEAR(view.PixelX(1100), x + 30, 1e-9);
  EXPECT_NEAR(view.PixelY(5100), y - 20, 1e-9);
  // Fit drops the zoom and pan and centres the points again.
  view.Fit();
  EXPECT_DOUBLE_EQ(view.PixelX(1050), 250);
}

TEST(PlotViewModel, ManyPointsInViewAreDrawnAsCellsOfTheView) {
  const PlotPoints points = Square(100, 1000);  // 10,000 points
  PlotViewModel view(points);
  // With 10,000 points in view the frame switches to cells; at 300 by 200 pixels the grid is 150
  // by 100, two pixels a cell.
  view.Resize(300, 200);
  PlotFrame frame = view.Frame();
  EXPECT_EQ(frame.InView, 10000u);
  ASSERT_TRUE(frame.Cells);
  EXPECT_FALSE(frame.Names);
  EXPECT_TRUE(frame.Marks.empty());
  EXPECT_EQ(frame.CellColumns, 150);
  EXPECT_EQ(frame.CellRows, 100);
  // One cell holds the far-outside point; the middle of the square is filled.
  EXPECT_EQ(std::count(frame.CellFill.begin(), frame.CellFill.end(), 2), 1);
  // Value 1 marks a cell with in-zone points and 0 an empty one. Cell 0, the top-left corner, lies
  // outside the square, which fills only the middle 160 of the 200 pixels of height.
  EXPECT_EQ(frame.CellFill[50 * frame.CellColumns + 75], 1);
  EXPECT_EQ(frame.CellFill[0], 0);
  // Zoomed in on one corner: few points, each a mark.
  for (int i = 0; i < 14; ++i)
    view.ZoomAt(PlotViewModel::ZoomStep, view.PixelX(1000), view.PixelY(5000));
  // Fourteen zoom steps about the lower-left corner leave few enough points in view to draw as
  // marks, each listed in Marks and named.
  frame = view.Frame();
  EXPECT_FALSE(frame.Cells);
  EXPECT_LE(frame.InView, PlotViewModel::MarkLimit);
  EXPECT_TRUE(frame.Names);
  EXPECT_EQ(frame.Marks.size(), frame.InView);
}

TEST(PlotViewModel, ALonePointIsShownInTheMiddle) {
  PlotPoints points;
  points.StartJob(false, "m");
  points.Add(500, 700, "Only", false);
  PlotViewModel view(points);
  view.Resize(200, 100);
  // A lone point has no extent, so it is centred, not fitted. The count text is singular and has
  // no far-outside clause.
  EXPECT_DOUBLE_EQ(view.PixelX(500), 100);
  EXPECT_DOUBLE_EQ(view.PixelY(700), 50);
  EXPECT_EQ(view.Frame().InView, 1u);
  EXPECT_EQ(view.CountText(), "1 point");
}

TEST(PlotViewModel, RoundFiguresAndTheirText) {
  struct Step {
    double limit, atMost, atLeast;
    int decimalsAtMost;
  } steps[] = {{1, 1, 1, 0},
               {7, 5, 10, 0},
               {190, 100, 200, 0},
               {250, 200, 500, 0},
               {0.03, 0.02, 0.05, 2},
               {100000, 100000, 100000, 0},
               {999.999, 500, 1000, 0},
               {0, 1, 1, 0}};
  // RoundStepAtMost gives the largest 1, 2 or 5 times a power of ten not above the limit;
  // RoundStepAtLeast gives the smallest not below it. A limit of 0 gives 1 both ways, and Decimals
  // is the places needed to write the step, 2 for 0.02.
  for (const Step& c : steps) {
    EXPECT_DOUBLE_EQ(RoundStepAtMost(c.limit).Value, c.atMost) << c.limit;
    EXPECT_EQ(RoundStepAtMost(c.limit).Decimals, c.decimalsAtMost) << c.limit;
    EXPECT_DOUBLE_EQ(RoundStepAtLeast(c.limit).Value, c.atLeast) << c.limit;
  }
  struct Figure {
    double value;
    int decimals;
    const char* text;
  } figures[] = {{100000, 0, "100,000"},      {2557500, 0, "2,557,500"}, {1234.5, 1, "1,234.5"},
                 {-1234567, 0, "-1,234,567"}, {0.02, 2, "0.02"},         {-93.45, 2, "-93.45"},
                 {-0.001, 2, "0.00"},         {999, 0, "999"},           {-100, 0, "-100"}};
  // PlotFigure groups thousands with commas. A negative value that rounds to zero at the given
  // decimals loses its sign, so -0.001 gives 0.00.
  for (const Figure& c : figures) EXPECT_EQ(PlotFigure(c.value, c.decimals), c.text) << c.value;
}

// Every name drawn lies inside the view, clear of every other name, of every
// mark and of the north arrow and the scale bar.
void ExpectClear(const std::vector<PlotLabel>& labels, const std::vector<PlotSpot>& marks,
                 double radius, const PlotRect& bounds, const std::vector<PlotRect>& obstacles) {
  // Each pair of labels is checked once, j after i, and each mark counts as a square of side 2 *
  // radius centred on it.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const PlotRect& box = labels[i].Box;
    EXPECT_TRUE(box.Inside(bounds)) << labels[i].Index;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(box.Overlaps(labels[j].Box)) << labels[i].Index << " " << labels[j].Index;
    }
    for (const PlotSpot& mark : marks) {
      EXPECT_FALSE(box.Overlaps({mark.X - radius, mark.Y - radius, 2 * radius, 2 * radius}))
          << labels[i].Index << " over mark " << mark.Index;
    }
    for (const PlotRect& obstacle : obstacles) EXPECT_FALSE(box.Overlaps(obstacle));
  }
}

TEST(PlotLabels, NamesGoWhereTheyFitAndNeverOverlap) {
  const PlotRect bounds{0, 0, 200, 100};
  const PlotRect arrow{170, 0, 30, 40};
  // A name beside a mark at the top edge goes below it, at the right edge to
  // its left, and one that fits nowhere is left out.
  struct Case {
    double x, y, width;
    bool placed;
    double left, top;
  } cases[] = {
      {50, 50, 30, true, 54.8, 45},    // right of the mark
      {50, 1, 30, true, 51.8, 5.8},    // at the top: below right
      {195, 60, 30, true, 160.2, 55},  // at the right edge: left
      {150, 20, 30, true, 115.2, 15},  // the arrow on its right: left
      {100, 50, 250, false, 0, 0},     // wider than the view
  };
  // Each box is centred on its mark's height (50 - 10 / 2 = 45) and sits 4.8 from the mark on the
  // side taken: right at 50 + 4.8 = 54.8, left at 195 - 4.8 - 30 = 160.2. The mark at 150 also
  // goes left, since 154.8 + 30 would reach the arrow at 170.
  for (const Case& c : cases) {
    const std::vector<PlotSpot> marks = {{7, c.x, c.y}};
    const auto labels = PlaceLabels(marks, {c.width}, 10, 3, bounds, {arrow});
    ASSERT_EQ(labels.size(), c.placed ? 1u : 0u) << c.x << "," << c.y;
    if (!c.placed) continue;
    EXPECT_EQ(labels[0].Index, 7u);
    EXPECT_NEAR(labels[0].Box.Left, c.left, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(labels[0].Box.Top, c.top, 1e-9) << c.x << "," << c.y;
  }
  // A crowd: a 20 x 10 lattice 9 units apart with names 25 wide.
  std::vector<PlotSpot> crowd;
  for (std::uint32_t i = 0; i < 200; ++i)
    crowd.push_back({i, 5 + 9.0 * (i % 20), 5 + 9.0 * (i / 20)});
  const std::vector<double> widths(crowd.size(), 25);
  // Names 25 wide on a 9-unit pitch cannot all fit, so only some of the 200 are placed, and none
  // may collide.
  const auto labels = PlaceLabels(crowd, widths, 8, 2, bounds, {arrow});
  EXPECT_GT(labels.size(), 5u);
  EXPECT_LT(labels.size(), crowd.size());
  ExpectClear(labels, crowd, 2, bounds, {arrow});
}

TEST(PlotViewModel, NamesOfManyPointsInViewAreDrawnWhereTheyFit) {
  const PlotPoints points = Square(40, 1000);  // 1,600 points
  PlotViewModel view(points);
  view.Resize(800, 600);
  const double textHeight = 12;
  // PlotTextWidth gives a width in text heights, so a box is width(name) * textHeight across, as
  // the last loop checks.
  const PlotTextWidth width = [](std::string_view text) { return 0.6 * double(text.size()); };
  const PlotFrame frame = view.Frame(width, textHeight);
  EXPECT_TRUE(frame.Names);
  EXPECT_GT(frame.Labels.size(), 50u);
  std::vector<PlotSpot> marks;
  for (const PlotMark& mark : frame.Marks) marks.push_back({mark.Index, mark.X, mark.Y});
  // The north arrow and the scale bar are obstacles the names must avoid, and both must lie within
  // the 800 by 600 view.
  const PlotRect arrow = view.NorthArrowBox(textHeight);
  const PlotRect bar = view.ScaleBarBox(textHeight, width(view.ScaleBar().Label) * textHeight);
  EXPECT_GE(arrow.Left, 0);
  EXPECT_LE(arrow.Right(), 800);
  EXPECT_LE(bar.Bottom(), 600);
  ExpectClear(frame.Labels, marks, PlotViewModel::MarkRadius, {0, 0, 800, 600}, {arrow, bar});
  for (const PlotLabel& label : frame.Labels) {
    EXPECT_NEAR(label.Box.Width, width(points.Name(label.Index)) * textHeight, 1e-9);
  }
}

// Texts measured as a fixed-pitch font: 0.6 of the height a character.
PlotExhibit Exhibit(const PlotViewModel& view, std::size_t paper = 0) {
  // The paper index selects from ExhibitPapers(), and a fixed date makes the date text
  // predictable.
  ExhibitRequest request;
  request.Paper = ExhibitPapers()[paper];
  request.Date = "2026-12-17";
  request.TextWidth = [](std::string_view text) { return 0.6 * double(text.size()); };
  return LayOutExhibit(view, request);
}

std::vector<std::string> Texts(const PlotExhibit& exhibit) {
  // Flattens the exhibit's texts so Has can look one up by its string.
  std::vector<std::string> texts;
  for (const ExhibitText& text : exhibit.Texts) texts.push_back(text.Text);
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

PlotPoints Subdivision(bool latLong = false, const char* units = "ft") {
  PlotPoints points;
  PlotSource source;
  source.Title = "Lakeview Subdivision";
  source.SourceSystem = "NAD83 Latitude and Longitude";
  source.TargetSystem = "NAD83 Velmora State Plane North Zone";
  source.TargetDatum = "NAD83";
  source.Units = "U.S. survey feet";
  source.SourceFile = "lots.csv";
  points.StartJob(latLong, units, source);
  // Points lie on a 6 by 6 lattice 1000 ft (or 0.01 degree) across, a fifth of that apart, so 200
  // ft. Only the last, the top-right point, is far outside.
  const double size = latLong ? 0.01 : 1000;
  const double x0 = latLong ? -93.5 : 2557000;
  const double y0 = latLong ? 45.0 : 665000;
  for (int i = 0; i < 36; ++i) {
    points.Add(x0 + size * (i % 6) / 5, y0 + size * (i / 6) / 5, "LC" + std::to_string(100 + i),
               i == 35);
  }
  return points;
}

TEST(PlotExhibit, TheTitleBlockNamesTheJobAndTheLegendItsMarks) {
  const PlotPoints points = Subdivision();
  PlotViewModel view(points);
  // Paper 0 gives a landscape sheet of 279.4 by 215.9 mm; the legend counts 35 in zone and 1 far
  // outside.
  view.Resize(859, 242);
  const PlotExhibit exhibit = Exhibit(view);
  EXPECT_DOUBLE_EQ(exhibit.Width, 279.4);
  EXPECT_DOUBLE_EQ(exhibit.Height, 215.9);
  EXPECT_EQ(exhibit.Title, "Lakeview Subdivision");
  const auto texts = Texts(exhibit);
  for (const char* text :
       {"Lakeview Subdivision", "36 points, 1 far outside the zone", "Target system", "NAD83",
        "Units", "U.S. survey feet", "Source system", "Source file", "lots.csv", "Date",
        "2026-12-17", "Legend", "In zone (35)", "Far outside the zone (1)", "Grid north", "N",
        "Easting (ft)", "Northing (ft)"}) {
    EXPECT_TRUE(Has(texts, text)) << text;
  }
  ASSERT_EQ(exhibit.LegendDots.size(), 2u);
  EXPECT_FALSE(exhibit.LegendDots[0].FarOutside);
  EXPECT_TRUE(exhibit.LegendDots[1].FarOutside);
  EXPECT_EQ(exhibit.NorthArrow.size(), 4u);
  // Every text lies on the sheet.
  for (const ExhibitText& text : exhibit.Texts) {
    // The text's top, Y - Size, must stay on or below the sheet's top edge, and Y on or above its
    // bottom.
    EXPECT_GE(text.Y - text.Size, 0) << text.Text;
    EXPECT_LE(text.Y, exhibit.Height) << text.Text;
  }
}

// The scale is a round one that holds the points in view; the map is centred
// on them, its ticks fall on round figures inside the frame, each point is
// where the scale puts it and no two names overlap.
TEST(PlotExhibit, RoundScaleTicksAndMarks) {
  struct Case {
    bool latLong;
    const char* units;
    std::size_t paper;
    const char* scale;
    double perUnit;  // mm
    double step;     // between ticks
  } cases[] = {
      // 1,200 ft across in a map frame 157 mm wide: at most 0.1308 mm to the foot.
      {false, "ft", 0, "1 in = 200 ft (1:2,400)", 25.4 / 200, 200},
      {false, "ft", 3, "1 in = 200 ft (1:2,400)", 25.4 / 200, 500},
      {false, "m", 0, "1:10,000", 0.1, 500},
      {true, "", 0, "1\u00B0 = 10,000 mm, a degree drawn as long east as north", 10000, 0.005},
  };
  for (const Case& c : cases) {
    const PlotPoints points = Subdivision(c.latLong, c.units);
    PlotViewModel view(points);
    view.Resize(859, 600);
    const PlotExhibit exhibit = Exhibit(view, c.paper);
    EXPECT_EQ(exhibit.Scale, c.scale);
    EXPECT_DOUBLE_EQ(exhibit.MillimetresPerUnit, c.perUnit) << c.scale;
    const PlotRect& map = exhibit.Map;
    // The points in view, with a tenth of their extent on every side, fit
    // the map, centred.
    const double across = (points.MaxX() - points.MinX()) * 1.2 * c.perUnit;
    EXPECT_LE(across, std::min(map.Width, map.Height) + 1e-9) << c.scale;
    EXPECT_NEAR(exhibit.PageX((points.MinX() + points.MaxX()) / 2), map.Left + map.Width / 2, 1e-9);
    EXPECT_NEAR(exhibit.PageY((points.MinY() + points.MaxY()) / 2), map.Top + map.Height / 2, 1e-9);
    EXPECT_TRUE(Has(Texts(exhibit), "Scale")) << c.scale;
    ASSERT_EQ(exhibit.Marks.size(), points.Size());
    for (const PlotSpot& mark : exhibit.Marks) {
      EXPECT_NEAR(mark.X, exhibit.PageX(points.X(mark.Index)), 1e-9);
      EXPECT_NEAR(mark.Y, exhibit.PageY(points.Y(mark.Index)), 1e-9);
    }
    // The ticks on the bottom edge: round figures, `step` apart, inside the frame.
    std::vector<double> ticks;
    // Ticks are vertical segments starting on the map's bottom edge. Each page position is turned
    // back into ground through GroundLeft, the ground x at the map's left edge.
    for (const ExhibitLine& line : exhibit.Lines) {
      if (line.X1 == line.X2 && line.Y1 == map.Bottom()) ticks.push_back(line.X1);
    }
    ASSERT_GE(ticks.size(), 3u) << c.scale;
    for (const double px : ticks) {
      const double x = exhibit.GroundLeft + (px - map.Left) / c.perUnit;
      EXPECT_NEAR(x / c.step, std::round(x / c.step), 1e-6) << c.scale << " " << x;
      EXPECT_GE(px, map.Left);
      EXPECT_LE(px, map.Right());
    }
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i] - ticks[i - 1], c.step * c.perUnit, 1e-6) << c.scale;
    }
    EXPECT_GT(exhibit.Labels.size(), points.Size() / 2) << c.scale;
    ExpectClear(exhibit.Labels, exhibit.Marks, exhibit.MarkRadius, map, {});
  }
}

TEST(PlotExhibit, TheScaleBarIsOfRoundFigures) {
  struct Case {
    bool latLong;
    const char* units;
    std::vector<std::string> figures;  // at 0, half and the whole, and the units
    double part;                       // a quarter of the bar, in target units
  } cases[] = {
      {false, "ft", {"0", "100", "200", "ft"}, 50},
      {false, "m", {"0", "250", "500", "m"}, 125},
      {true, "", {"0", "0.0025\u00B0", "0.005\u00B0"}, 0.00125},
  };
  // The bar is labelled at 0, half and whole. For feet, 200 ft at 0.127 mm is 25.4 mm, in four 50
  // ft parts of 6.35 mm; degree figures carry their own sign, with no separate unit text.
  for (const Case& c : cases) {
    const PlotPoints points = Subdivision(c.latLong, c.units);
    PlotViewModel view(points);
    view.Resize(859, 600);
    const PlotExhibit exhibit = Exhibit(view);
    const auto texts = Texts(exhibit);
    for (const std::string& text : c.figures) EXPECT_TRUE(Has(texts, text)) << text;
    int parts = 0;
    for (const ExhibitBox& box : exhibit.Boxes) {
      // Boxes over 2 mm high are not bar parts; the four parts alternate, starting filled.
      if (box.Box.Height > 2) continue;
      EXPECT_EQ(box.Filled, parts % 2 == 0);
      EXPECT_NEAR(box.Box.Width, c.part * exhibit.MillimetresPerUnit, 1e-9) << c.units;
      ++parts;
    }
    EXPECT_EQ(parts, 4);
  }
}

TEST(PlotExhibit, TheSvgHoldsThePointsInGroundUnits) {
  PlotPoints points = Subdivision();
  // This name mixes XML special characters with a control byte. The specials must come out as
  // entities and the byte as U+FFFD.
  points.Add(2557500, 665500, "A<&>\"B\x01", false);
  PlotViewModel view(points);
  view.Resize(859, 600);
  const PlotExhibit exhibit = Exhibit(view);
  const std::string svg = ExhibitSvg(exhibit, points);
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("width=\"279.4mm\" height=\"215.9mm\" viewBox=\"0 0 279.4 215.9\""),
            std::string::npos);
  // The group's transform takes the target's coordinates to the sheet at the scale.
  const std::string k = "0.127";
  EXPECT_NE(svg.find("<g id=\"points\" transform=\"matrix(" + k + " 0 0 -" + k + " "),
            std::string::npos);
  // Circles keep ground coordinates, here the lattice point one step east and two north: 2557000 +
  // 200, 665000 + 400.
  EXPECT_NE(svg.find("<circle cx=\"2557200\" cy=\"665400\""), std::string::npos);
  EXPECT_NE(svg.find("1 in = 200 ft (1:2,400): 0.127 mm to one unit"), std::string::npos);
  EXPECT_NE(svg.find(">A&lt;&amp;&gt;&quot;B\uFFFD</text>"), std::string::npos);
  EXPECT_EQ(svg.find('\x01'), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(PlotExhibit, AnExportedNameGetsItsExtension) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  } cases[] = {
      {"/tmp/plot", ".png", "/tmp/plot.png"},
      {"/tmp/plot.png", ".png", "/tmp/plot.png"},
      {"/tmp/PLOT.PNG", ".png", "/tmp/PLOT.PNG"},
      {"/tmp/plot.", ".svg", "/tmp/plot.svg"},
      {"/tmp/plot.svg", ".png", "/tmp/plot.svg.png"},
      {"/tmp/v1.2/plot", ".svg", "/tmp/v1.2/plot.svg"},
      {"/tmp/.png", ".png", "/tmp/.png"},
      {"", ".png", ""},
  };
  // The extension is added unless the name already ends in it, in any letter case. A trailing dot
  // is not doubled, a different extension stays before the new one, dots in folder names don't
  // count, and an empty path stays empty.
  for (const Case& c : cases) EXPECT_EQ(WithExtension(c.path, c.extension), c.expected) << c.path;
}

}  // namespace
}  // namespace ostrel
