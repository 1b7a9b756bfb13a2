/*
 * Maps a job's points between target units and screen pixels through a centre and a
 * units-per-pixel scale, then turns that view into what a repaint draws. Resize, Fit, ZoomAt and
 * Pan change centreX_, centreY_ and unitsPerPixel_. moved_ records whether the user has left the
 * fitted view, and Resize refits only while it is false. Frame projects every point once and keeps
 * marks when at most MarkLimit are in view, or a cell grid otherwise. For a mark frame it asks
 * PlaceLabels for name positions clear of the north arrow and scale bar boxes. The rounding
 * helpers pick 1, 2 or 5 times a power of ten for the scale bar and write its figures.
 */
#include "app/plot_view_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/number_text.h"

namespace ostrel {

namespace {

// The span shown around a single point (or points all in one place).
double LoneSpan(const PlotPoints& points) { return points.LatLong() ? 0.01 : 1000; }

// 1234567 -> "1,234,567"
std::string Grouped(std::size_t count) {
  std::string digits = std::to_string(count);
  // Commas are inserted from the right end backwards: for "1234567" `at` is first 4, giving
  // "1234,567", then 1, giving "1,234,567". The `at > 0` test keeps a comma off the front.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

// `mantissa` (1, 2 or 5) times 10^exponent.
PlotStep Step(int mantissa, int exponent) {
  // Decimals are the digits after the point that the figure needs: 2×10^-2 = 0.02 gets 2, and any
  // non-negative exponent gets 0.
  return {mantissa * std::pow(10.0, exponent), std::max(0, -exponent)};
}

// The largest round figure at most `limit`, as its mantissa and exponent.
std::pair<int, int> AtMost(double limit) {
  // Zero, negative, NaN and infinite limits all fall back to mantissa 1, exponent 0.
  if (!(limit > 0) || !std::isfinite(limit)) return {1, 0};
  const double tolerant = limit * (1 + 1e-12);  // log10 may land a hair off a power of ten
  int exponent = static_cast<int>(std::floor(std::log10(tolerant)));
  if (std::pow(10.0, exponent) > tolerant) --exponent;
  // The largest mantissa is tried first. For 730 the exponent is 2, and 5×100 = 500 ≤ 730 is
  // taken. For 180 both 500 and 200 exceed it, so the loop falls through to 1×100.
  for (const int mantissa : {5, 2}) {
    if (mantissa * std::pow(10.0, exponent) <= tolerant) return {mantissa, exponent};
  }
  return {1, exponent};
}

}  // namespace

PlotStep RoundStepAtMost(double limit) {
  const auto [mantissa, exponent] = AtMost(limit);
  return Step(mantissa, exponent);
}

// Starts from the round figure at most `limit` and, unless that already equals `limit` within a
// relative 1e-12, steps to the next figure in 1, 2, 5. For 730, `below` is 500, so the result is
// 1×10^3 = 1000. For 180, `below` is 100, so the result is 200.
PlotStep RoundStepAtLeast(double limit) {
  const auto [mantissa, exponent] = AtMost(limit);
  const PlotStep below = Step(mantissa, exponent);
  if (below.Value >= limit * (1 - 1e-12)) return below;
  if (mantissa == 5) return Step(1, exponent + 1);
  return Step(mantissa == 1 ? 2 : 5, exponent);
}

std::string PlotFigure(double value, int decimals) {
  char buffer[NumberTextCapacity];
  // Decimals are clamped to 0..9, and the count WriteRoundedDecimals returns is used as the text's
  // length.
  std::string text(buffer, WriteRoundedDecimals(buffer, value, std::clamp(decimals, 0, 9)));
  // A figure that rounds to zero has no sign.
  if (text.find_first_not_of("-0.") == std::string::npos)
    text.erase(0, text.find_first_not_of('-'));
  // Commas go every three digits leftwards from the decimal point, stopping before a minus sign.
  // "-2557500.5" (point at 8, digits 1) gets a comma at 5, then at 2: "-2,557,500.5".
  const std::size_t digits = text[0] == '-' ? 1 : 0;
  // When there is no '.', find returns npos and min turns it into the text's end.
  const std::size_t point = std::min(text.find('.'), text.size());
  for (std::size_t at = point; at > digits + 3; at -= 3) text.insert(at - 3, ",");
  return text;
}

std::string PlotLengthText(const PlotPoints& points, const PlotStep& length) {
  const std::string figure = PlotFigure(length.Value, length.Decimals);
  // A latitude-longitude target gets a degree sign; any other target gets its units label after a
  // space.
  return points.LatLong() ? figure + "\u00B0" : figure + " " + points.UnitsLabel();
}

void PlotViewModel::Resize(int width, int height) {
  // Sizes are held at one pixel or more so the divisions in Fit and Frame never divide by zero.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (!moved_) Fit();
}

void PlotViewModel::Fit() {
  moved_ = false;
  double spanX = points_.MaxX() - points_.MinX();
  double spanY = points_.MaxY() - points_.MinY();
  // With no extent in either direction (one point, or all coincident), a fixed span stands in so
  // unitsPerPixel_ stays positive.
  if (spanX <= 0 && spanY <= 0) spanX = spanY = LoneSpan(points_);
  // The centre is the middle of the points' box. The scale takes the larger of the two ratios so
  // both spans fit within 80% of the view: 8000 by 2000 units in 1000 by 500 pixels gives max(10,
  // 5) = 10 units per pixel.
  centreX_ = (points_.MinX() + points_.MaxX()) / 2;
  centreY_ = (points_.MinY() + points_.MaxY()) / 2;
  // A margin of a tenth on every side, for the marks and their names.
  unitsPerPixel_ = std::max(spanX / (width_ * 0.8), spanY / (height_ * 0.8));
}

void PlotViewModel::ZoomAt(double factor, double px, double py) {
  // Zero, negative and NaN factors are ignored.
  if (!(factor > 0)) return;
  // The target point under (px, py) is found before the scale changes, and the centre is then
  // moved so that same point lands back under the pixel. Y is subtracted because pixel rows grow
  // downward while northings grow upward.
  const double x = centreX_ + (px - width_ / 2.0) * unitsPerPixel_;
  const double y = centreY_ - (py - height_ / 2.0) * unitsPerPixel_;
  const double next = unitsPerPixel_ / factor;
  // Past these the figures of the view lose their meaning.
  if (next < 1e-9 || next > 1e12) return;
  // moved_ is set only once a zoom is accepted, so a refused zoom leaves Resize still refitting.
  moved_ = true;
  unitsPerPixel_ = next;
  centreX_ = x - (px - width_ / 2.0) * unitsPerPixel_;
  centreY_ = y + (py - height_ / 2.0) * unitsPerPixel_;
}

void PlotViewModel::Pan(double dx, double dy) {
  moved_ = true;
  // Dragging right (dx > 0) moves the centre west so the drawing follows the pointer; dy is added
  // because screen y runs down.
  centreX_ -= dx * unitsPerPixel_;
  centreY_ += dy * unitsPerPixel_;
}

PlotScaleBar PlotViewModel::ScaleBar() const {
  // A fifth of the view's width in units, rounded down to a round figure. At 10 units per pixel
  // and 1000 pixels, 2000 units gives a 200-pixel bar.
  const PlotStep length = RoundStepAtMost(unitsPerPixel_ * width_ / 5);
  PlotScaleBar bar;
  bar.Length = length.Value;
  bar.Pixels = length.Value / unitsPerPixel_;
  bar.Label = PlotLengthText(points_, length);
  return bar;
}

PlotRect PlotViewModel::NorthArrowBox(double textHeight) const {
  const double u = textHeight;
  return {width_ - 2.5 * u, 0.8 * u, 2 * u, 3 * u};
}

PlotRect PlotViewModel::ScaleBarBox(double textHeight, double labelWidth) const {
  const double u = textHeight;
  // The box is as wide as the longer of the bar and its label.
  return {u, height_ - 2 * u - u / 3, std::max(ScaleBar().Pixels, labelWidth), u + 2 * u / 3};
}

PlotFrame PlotViewModel::Frame(const PlotTextWidth& nameWidth, double textHeight) const {
  PlotFrame frame;
  // Cell counts round up so a partial cell at the right or bottom edge still exists: 1001 pixels
  // gives 501 columns.
  frame.CellColumns = (width_ + CellPixels - 1) / CellPixels;
  frame.CellRows = (height_ + CellPixels - 1) / CellPixels;
  frame.CellFill.assign(static_cast<std::size_t>(frame.CellColumns) * frame.CellRows, 0);
  const double left = centreX_ - width_ / 2.0 * unitsPerPixel_;
  const double top = centreY_ + height_ / 2.0 * unitsPerPixel_;
  const double perUnit = 1 / unitsPerPixel_;
  const std::size_t count = points_.Size();
  for (std::size_t i = 0; i < count; ++i) {
    const double px = (points_.X(i) - left) * perUnit;
    const double py = (top - points_.Y(i)) * perUnit;
    // The negated test also drops points whose pixel position is NaN.
    if (!(px >= 0 && px < width_ && py >= 0 && py < height_)) continue;
    ++frame.InView;
    // Marks stop growing past MarkLimit, while counting and cell filling go on for every point in
    // view.
    if (frame.Marks.size() <= MarkLimit) {
      frame.Marks.push_back({static_cast<std::uint32_t>(i), float(px), float(py)});
    }
    std::uint8_t& cell =
        frame.CellFill[static_cast<std::size_t>(py / CellPixels) * frame.CellColumns +
                       static_cast<std::size_t>(px / CellPixels)];
    // A value of 2 outranks 1, so one far-outside point colours its whole cell.
    cell = std::max<std::uint8_t>(cell, points_.FarOutside(i) ? 2 : 1);
  }
  // Only one output survives: the marks when at most MarkLimit points are in view, the cells
  // otherwise.
  frame.Cells = frame.InView > MarkLimit;
  if (frame.Cells) {
    frame.Marks.clear();
  } else {
    frame.CellFill.clear();
    frame.CellColumns = frame.CellRows = 0;
  }
  frame.Names = !frame.Cells;
  // Names are placed only for a mark frame, and only when a width function and a positive text
  // height are given. Each width is the function's result times textHeight.
  if (frame.Names && nameWidth && textHeight > 0) {
    std::vector<PlotSpot> spots;
    std::vector<double> widths;
    spots.reserve(frame.Marks.size());
    widths.reserve(frame.Marks.size());
    for (const PlotMark& mark : frame.Marks) {
      spots.push_back({mark.Index, mark.X, mark.Y});
      widths.push_back(nameWidth(points_.NameText(mark.Index)) * textHeight);
    }
    const PlotRect view{0, 0, double(width_), double(height_)};
    // The scale bar's box must fit its label, so the label's width is measured first.
    const double barLabel = nameWidth(ScaleBar().Label) * textHeight;
    frame.Labels = PlaceLabels(spots, widths, textHeight, MarkRadius, view,
                               {NorthArrowBox(textHeight), ScaleBarBox(textHeight, barLabel)});
  }
  return frame;
}

std::string PlotViewModel::CountText() const {
  const std::size_t count = points_.Size();
  // One point gives "1 point"; 1500 points with 3 far outside give "1,500 points, 3 far outside
  // the zone".
  std::string text = Grouped(count) + (count == 1 ? " point" : " points");
  if (points_.FarOutsideCount() > 0) {
    text += ", " + Grouped(points_.FarOutsideCount()) + " far outside the zone";
  }
  return text;
}

}  // namespace ostrel
