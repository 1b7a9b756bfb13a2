#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ostrel {

// A rectangle on the plot's page or screen, y downwards.
struct PlotRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;

  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  bool Overlaps(const PlotRect& other) const {
    return Left < other.Right() && other.Left < Right() && Top < other.Bottom() &&
           other.Top < Bottom();
  }
  bool Inside(const PlotRect& other) const {
    return Left >= other.Left && Top >= other.Top && Right() <= other.Right() &&
           Bottom() <= other.Bottom();
  }
};

// The width of a UTF-8 text drawn one unit high (a text `height` high is
// Width(text) * height wide).
using PlotTextWidth = std::function<double(std::string_view)>;

// A point's name where it is drawn.
struct PlotLabel {
  std::uint32_t Index = 0;  // the point's place in the job
  PlotRect Box;
};

// A point's mark where it is drawn.
struct PlotSpot {
  std::uint32_t Index = 0;
  double X = 0;
  double Y = 0;
};

// Places each mark's name, in the marks' order, at the first of eight places
// around its mark (right, left, above right, below right, above, below, above
// left, below left) that lies within `bounds` and clears every name placed
// before it, every mark and every obstacle (north arrow, scale bar). A name
// with no such place is left out, so no two names ever overlap and none is
// cut at an edge. `widths[i]` is the width of marks[i]'s name.
std::vector<PlotLabel> PlaceLabels(const std::vector<PlotSpot>& marks,
                                   const std::vector<double>& widths, double height,
                                   double markRadius, const PlotRect& bounds,
                                   const std::vector<PlotRect>& obstacles);

}  // namespace ostrel
