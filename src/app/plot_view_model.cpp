#include "app/plot_view_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ostrel {

namespace {

// The span shown around a single point (or points all in one place).
double LoneSpan(const PlotPoints& points) { return points.LatLong() ? 0.01 : 1000; }

// 1234567 -> "1,234,567"
std::string Grouped(std::size_t count) {
  std::string digits = std::to_string(count);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string LengthText(double length) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, length).ptr;
  return std::string(buffer, end);
}

}  // namespace

void PlotViewModel::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (!moved_) Fit();
}

void PlotViewModel::Fit() {
  moved_ = false;
  double spanX = points_.MaxX() - points_.MinX();
  double spanY = points_.MaxY() - points_.MinY();
  if (spanX <= 0 && spanY <= 0) spanX = spanY = LoneSpan(points_);
  centreX_ = (points_.MinX() + points_.MaxX()) / 2;
  centreY_ = (points_.MinY() + points_.MaxY()) / 2;
  // A margin of a tenth on every side, for the marks and their names.
  unitsPerPixel_ = std::max(spanX / (width_ * 0.8), spanY / (height_ * 0.8));
}

void PlotViewModel::ZoomAt(double factor, double px, double py) {
  if (!(factor > 0)) return;
  const double x = centreX_ + (px - width_ / 2.0) * unitsPerPixel_;
  const double y = centreY_ - (py - height_ / 2.0) * unitsPerPixel_;
  const double next = unitsPerPixel_ / factor;
  // Past these the figures of the view lose their meaning.
  if (next < 1e-9 || next > 1e12) return;
  moved_ = true;
  unitsPerPixel_ = next;
  centreX_ = x - (px - width_ / 2.0) * unitsPerPixel_;
  centreY_ = y + (py - height_ / 2.0) * unitsPerPixel_;
}

void PlotViewModel::Pan(double dx, double dy) {
  moved_ = true;
  centreX_ -= dx * unitsPerPixel_;
  centreY_ += dy * unitsPerPixel_;
}

PlotScaleBar PlotViewModel::ScaleBar() const {
  const double wanted = unitsPerPixel_ * width_ / 5;
  double length = std::pow(10.0, std::floor(std::log10(wanted)));
  for (const double step : {5.0, 2.0}) {
    if (length * step <= wanted) {
      length *= step;
      break;
    }
  }
  PlotScaleBar bar;
  bar.Length = length;
  bar.Pixels = length / unitsPerPixel_;
  bar.Label =
      LengthText(length) + (points_.LatLong() ? std::string("\u00B0") : " " + points_.UnitsLabel());
  return bar;
}

PlotFrame PlotViewModel::Frame() const {
  PlotFrame frame;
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
    if (!(px >= 0 && px < width_ && py >= 0 && py < height_)) continue;
    ++frame.InView;
    if (frame.Marks.size() <= MarkLimit) {
      frame.Marks.push_back({static_cast<std::uint32_t>(i), float(px), float(py)});
    }
    std::uint8_t& cell =
        frame.CellFill[static_cast<std::size_t>(py / CellPixels) * frame.CellColumns +
                       static_cast<std::size_t>(px / CellPixels)];
    cell = std::max<std::uint8_t>(cell, points_.FarOutside(i) ? 2 : 1);
  }
  frame.Cells = frame.InView > MarkLimit;
  if (frame.Cells) {
    frame.Marks.clear();
  } else {
    frame.CellFill.clear();
    frame.CellColumns = frame.CellRows = 0;
  }
  frame.Names = frame.InView <= NameLimit;
  return frame;
}

std::string PlotViewModel::CountText() const {
  const std::size_t count = points_.Size();
  std::string text = Grouped(count) + (count == 1 ? " point" : " points");
  if (points_.FarOutsideCount() > 0) {
    text += ", " + Grouped(points_.FarOutsideCount()) + " far outside the zone";
  }
  return text;
}

}  // namespace ostrel
