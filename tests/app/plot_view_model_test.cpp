#include "app/plot_view_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrel {
namespace {

PlotPoints Square(int perSide, double size) {
  PlotPoints points;
  points.StartJob(false, "ft");
  for (int i = 0; i < perSide; ++i) {
    for (int j = 0; j < perSide; ++j) {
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
  EXPECT_DOUBLE_EQ(view.PixelX(1050), 250);
  EXPECT_DOUBLE_EQ(view.PixelY(5050), 200);
  EXPECT_LT(view.PixelY(5100), view.PixelY(5000));  // north is up
  EXPECT_EQ(view.CountText(), "9 points, 1 far outside the zone");
}

TEST(PlotViewModel, ScaleBarIsARoundLengthInTheTargetUnits) {
  struct Case {
    double size;  // ft across the points
    double length;
    const char* label;
  } cases[] = {
      {100, 20, "20 ft"}, {1000, 200, "200 ft"}, {3000, 500, "500 ft"}, {60000, 10000, "10000 ft"}};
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
  view.ZoomAt(2, x, y);
  EXPECT_NEAR(view.PixelX(1100), x, 1e-9);
  EXPECT_NEAR(view.PixelY(5100), y, 1e-9);
  EXPECT_DOUBLE_EQ(view.UnitsPerPixel(), 100.0 / 640);
  view.Pan(30, -20);
  EXPECT_NEAR(view.PixelX(1100), x + 30, 1e-9);
  EXPECT_NEAR(view.PixelY(5100), y - 20, 1e-9);
  view.Fit();
  EXPECT_DOUBLE_EQ(view.PixelX(1050), 250);
}

TEST(PlotViewModel, ManyPointsInViewAreDrawnAsCellsOfTheView) {
  const PlotPoints points = Square(100, 1000);  // 10,000 points
  PlotViewModel view(points);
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
  EXPECT_EQ(frame.CellFill[50 * frame.CellColumns + 75], 1);
  EXPECT_EQ(frame.CellFill[0], 0);
  // Zoomed in on one corner: few points, each a mark.
  for (int i = 0; i < 14; ++i)
    view.ZoomAt(PlotViewModel::ZoomStep, view.PixelX(1000), view.PixelY(5000));
  frame = view.Frame();
  EXPECT_FALSE(frame.Cells);
  EXPECT_LE(frame.InView, PlotViewModel::NameLimit);
  EXPECT_TRUE(frame.Names);
  EXPECT_EQ(frame.Marks.size(), frame.InView);
}

TEST(PlotViewModel, ALonePointIsShownInTheMiddle) {
  PlotPoints points;
  points.StartJob(false, "m");
  points.Add(500, 700, "Only", false);
  PlotViewModel view(points);
  view.Resize(200, 100);
  EXPECT_DOUBLE_EQ(view.PixelX(500), 100);
  EXPECT_DOUBLE_EQ(view.PixelY(700), 50);
  EXPECT_EQ(view.Frame().InView, 1u);
  EXPECT_EQ(view.CountText(), "1 point");
}

}  // namespace
}  // namespace ostrel
