/*
 * Keeps every point of a job for the plot in parallel arrays: StartJob clears them and records the
 * target's kind, units and captions, then each Add appends the coordinates, a far-outside flag and
 * the trimmed name while widening the bounding rectangle. All names share one buffer, and
 * nameEnds_ holds where each one ends.
 */
#include "reports/plot_points.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ostrel {

void PlotPoints::StartJob(bool latLong, std::string unitsLabel, PlotSource source) {
  x_.clear();
  y_.clear();
  far_.clear();
  nameEnds_.clear();
  names_.clear();
  farCount_ = 0;
  latLong_ = latLong;
  unitsLabel_ = std::move(unitsLabel);
  source_ = std::move(source);
  minX_ = maxX_ = minY_ = maxY_ = 0;
}

void PlotPoints::Add(double x, double y, std::string_view name, bool farOutside) {
  // The first point seeds the rectangle, so the zeros StartJob set never enlarge it.
  if (x_.empty()) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
  } else {
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
  }
  x_.push_back(x);
  y_.push_back(y);
  far_.push_back(farOutside ? 1 : 0);
  if (farOutside) ++farCount_;
  // An empty or all-blank name keeps an empty slice, so its end equals the previous point's end.
  const std::size_t end = name.find_last_not_of(' ');
  const std::string_view kept =
      end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
  // The offsets are 32 bits: past 4 GB of names a point is drawn without one.
  if (names_.size() + kept.size() <= UINT32_MAX) names_.append(kept);
  nameEnds_.push_back(static_cast<std::uint32_t>(names_.size()));
}

std::string_view PlotPoints::Name(std::size_t i) const {
  // Point 0 starts at offset 0; any other starts where the previous name ended.
  const std::size_t begin = i == 0 ? 0 : nameEnds_[i - 1];
  return std::string_view(names_).substr(begin, nameEnds_[i] - begin);
}

std::string PlotPoints::NameText(std::size_t i) const { return PlotText(Name(i)); }

std::string PlotText(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // A byte of 0x80 or more becomes its two-byte UTF-8 form: 0xE9 gives 0xC3 then 0xA9.
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

}  // namespace ostrel
