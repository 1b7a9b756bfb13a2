/*
 * Places point names so that no name collides with another name, a mark or an obstacle. Occupancy
 * keeps each taken rectangle in a list and files its index in every grid cell that the rectangle
 * touches, so Free tests only the rectangles filed in the cells a candidate covers. PlaceLabels
 * adds the obstacles and every mark first, so a name never covers a mark, even one whose own name
 * comes later. It then adds each chosen place before trying the next name, which makes the marks'
 * order a priority.
 */
#include "app/plot_labels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ostrel {

namespace {

// The taken rectangles, bucketed in square cells over the bounds so that a
// test looks only at its neighbours: the work grows with the marks, not with
// their square.
class Occupancy {
 public:
  // Example: bounds 100 wide with cells 8 give ceil(12.5) = 13 columns. The grid always has at
  // least one column and one row.
  Occupancy(const PlotRect& bounds, double cell)
      : bounds_(bounds),
        cell_(cell),
        columns_(std::max(1, static_cast<int>(std::ceil(bounds.Width / cell)))),
        rows_(std::max(1, static_cast<int>(std::ceil(bounds.Height / cell)))),
        buckets_(static_cast<std::size_t>(columns_) * rows_) {}

  // A box spanning several cells is filed in each of them, so Free may test the same box more than
  // once, which only costs time.
  void Add(const PlotRect& box) {
    const std::size_t at = boxes_.size();
    boxes_.push_back(box);
    ForCells(box, [&](std::vector<std::size_t>& bucket) {
      bucket.push_back(at);
      return true;
    });
  }

  // Returns false at the first overlap found. Overlaps is strict, so boxes that only share an edge
  // do not clash.
  bool Free(const PlotRect& box) {
    return ForCells(box, [&](std::vector<std::size_t>& bucket) {
      for (const std::size_t at : bucket) {
        if (boxes_[at].Overlaps(box)) return false;
      }
      return true;
    });
  }

 private:
  // Clamping files any part of a box that lies outside the bounds, such as an obstacle, in the
  // edge cells.
  int Column(double x) const {
    return std::clamp(static_cast<int>(std::floor((x - bounds_.Left) / cell_)), 0, columns_ - 1);
  }
  int Row(double y) const {
    return std::clamp(static_cast<int>(std::floor((y - bounds_.Top) / cell_)), 0, rows_ - 1);
  }

  template <typename Visit>
  bool ForCells(const PlotRect& box, Visit visit) {
    for (int row = Row(box.Top); row <= Row(box.Bottom()); ++row) {
      for (int column = Column(box.Left); column <= Column(box.Right()); ++column) {
        if (!visit(buckets_[static_cast<std::size_t>(row) * columns_ + column])) return false;
      }
    }
    return true;
  }

  PlotRect bounds_;
  double cell_;
  int columns_;
  int rows_;
  std::vector<std::vector<std::size_t>> buckets_;
  std::vector<PlotRect> boxes_;
};

}  // namespace

std::vector<PlotLabel> PlaceLabels(const std::vector<PlotSpot>& marks,
                                   const std::vector<double>& widths, double height,
                                   double markRadius, const PlotRect& bounds,
                                   const std::vector<PlotRect>& obstacles) {
  std::vector<PlotLabel> labels;
  // Written as !(x > 0) so that a NaN size also gives no labels.
  if (!(height > 0) || !(bounds.Width > 0) || !(bounds.Height > 0)) return labels;
  // The cell is the larger of two name heights and four mark radii; for example, height 2.5 and
  // radius 1 give 5.
  Occupancy taken(bounds, std::max(height * 2, markRadius * 4));
  for (const PlotRect& obstacle : obstacles) taken.Add(obstacle);
  for (const PlotSpot& mark : marks) {
    taken.Add({mark.X - markRadius, mark.Y - markRadius, 2 * markRadius, 2 * markRadius});
  }
  const double gap = markRadius * 0.6;
  // Example: radius 1 gives a gap of 0.6 and a side of 1.6. A name on the right then starts 1.6
  // right of the centre and is centred on the mark vertically.
  const double side = markRadius + gap;  // from the mark's centre to a name beside it
  // Marks past the end of widths get no name.
  for (std::size_t i = 0; i < marks.size() && i < widths.size(); ++i) {
    const double x = marks[i].X;
    const double y = marks[i].Y;
    const double w = widths[i];
    // Zero, negative and NaN widths are skipped.
    if (!(w > 0)) continue;
    // The first place that fits wins, so this order is the preference. With y downwards, above
    // means a top of y − side − height. The above and below places are offset sideways by the gap
    // only.
    const PlotRect places[] = {
        {x + side, y - height / 2, w, height},       {x - side - w, y - height / 2, w, height},
        {x + gap, y - side - height, w, height},     {x + gap, y + side, w, height},
        {x - w / 2, y - side - height, w, height},   {x - w / 2, y + side, w, height},
        {x - gap - w, y - side - height, w, height}, {x - gap - w, y + side, w, height},
    };
    for (const PlotRect& place : places) {
      if (place.Inside(bounds) && taken.Free(place)) {
        taken.Add(place);
        labels.push_back({marks[i].Index, place});
        break;
      }
    }
  }
  return labels;
}

}  // namespace ostrel
