#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/plot_labels.h"
#include "reports/plot_points.h"

namespace ostrel {

// A round figure for the plot's scale bars and grid ticks: 1, 2 or 5 times a
// power of ten, and the decimals it is written with.
struct PlotStep {
  double Value = 0;
  int Decimals = 0;
};

// The largest round figure that is at most `limit` (> 0; 1 for a limit that
// is not a finite positive number).
PlotStep RoundStepAtMost(double limit);
// The smallest round figure that is at least `limit` (> 0).
PlotStep RoundStepAtLeast(double limit);

// A figure of the plot with `decimals` decimals and the thousands grouped:
// "2,557,500", "0.02", "-93.45". UTF-8.
std::string PlotFigure(double value, int decimals);

// The scale bar: a round length (1, 2 or 5 times a power of ten) in the
// target's units and its length on the screen.
struct PlotScaleBar {
  double Length = 0;  // target units (degrees on a latitude-longitude target)
  double Pixels = 0;
  std::string Label;  // "500 ft", "100,000 ft", "0.02°" (UTF-8)
};

// The text of a length in the target's units: "500 ft", "0.02°".
std::string PlotLengthText(const PlotPoints& points, const PlotStep& length);

// One point as drawn when few are in view.
struct PlotMark {
  std::uint32_t Index = 0;  // the point's place in the job
  float X = 0;              // pixels from the left
  float Y = 0;              // pixels from the top
};

// What one repaint draws. With few points in view each is a mark, named where
// its name fits (see PlaceLabels); with more, the view is cut into cells of CellPixels square
// and every cell that holds a point is drawn once, in the far-outside colour
// when one of its points lies far outside the zone. Either way the work is
// one pass over the points and the drawing is bounded by the view's size.
struct PlotFrame {
  bool Cells = false;
  bool Names = false;
  std::vector<PlotMark> Marks;
  std::vector<PlotLabel> Labels;  // pixels; only for a frame drawn with names
  int CellColumns = 0;
  int CellRows = 0;
  // Row-major, CellColumns x CellRows: 0 empty, 1 points, 2 a far-outside point.
  std::vector<std::uint8_t> CellFill;
  std::size_t InView = 0;
};

// The plot of a job's points without a window system: which part of the
// target's grid the view shows, zoom and pan, and what a repaint draws.
// Grid north is up; a unit is as long east as north.
class PlotViewModel {
 public:
  static constexpr std::size_t MarkLimit = 5000;  // more in view: cells
  static constexpr int CellPixels = 2;
  static constexpr double MarkRadius = 3;  // pixels
  static constexpr double ZoomStep = 1.25;

  explicit PlotViewModel(const PlotPoints& points) : points_(points) {}

  // The view's size in pixels. Until the user zooms or pans, every size shows
  // every point; after, the centre stays where it is.
  void Resize(int width, int height);
  // Every point in view, with a margin.
  void Fit();
  // Zoom by `factor` (> 1 closer) keeping the spot under pixel (px, py) still.
  void ZoomAt(double factor, double px, double py);
  void ZoomIn() { ZoomAt(ZoomStep, width_ / 2.0, height_ / 2.0); }
  void ZoomOut() { ZoomAt(1 / ZoomStep, width_ / 2.0, height_ / 2.0); }
  // Moves what is drawn by (dx, dy) pixels, as a drag does.
  void Pan(double dx, double dy);

  double PixelX(double x) const { return width_ / 2.0 + (x - centreX_) / unitsPerPixel_; }
  double PixelY(double y) const { return height_ / 2.0 - (y - centreY_) / unitsPerPixel_; }
  double UnitsPerPixel() const { return unitsPerPixel_; }
  // The target coordinates at the middle of the view.
  double CentreX() const { return centreX_; }
  double CentreY() const { return centreY_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const PlotPoints& Points() const { return points_; }

  // A bar about a fifth of the view's width.
  PlotScaleBar ScaleBar() const;
  // Where the north arrow and the scale bar are drawn, for text `textHeight`
  // pixels high: the arrow's tip is at the top middle of its box, its "N"
  // in the box's last text line; the bar's line runs along its box's bottom
  // text line from its left edge, its label in the line above.
  PlotRect NorthArrowBox(double textHeight) const;
  PlotRect ScaleBarBox(double textHeight, double labelWidth) const;
  // What to draw now; with `nameWidth` (the width of a name drawn
  // `textHeight` high, as PlotTextWidth) the names that fit are placed clear
  // of each other, of the marks, of the north arrow and of the scale bar.
  PlotFrame Frame(const PlotTextWidth& nameWidth = {}, double textHeight = 0) const;
  // "1,500 points, 3 far outside the zone"
  std::string CountText() const;

 private:
  const PlotPoints& points_;
  int width_ = 0;
  int height_ = 0;
  bool moved_ = false;  // zoomed or panned since the last fit
  double centreX_ = 0;
  double centreY_ = 0;
  double unitsPerPixel_ = 1;
};

}  // namespace ostrel
