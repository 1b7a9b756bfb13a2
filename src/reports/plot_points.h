#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// Every point a job converted, for the output window's plot: the target
// coordinates, the name without its trailing blanks and whether the point lies
// far outside the target zone. Unlike the output grid this keeps the whole job,
// so it is kept compact: two doubles, one flag and the name's characters per
// point, the names in one buffer.
class PlotPoints {
 public:
  // A job starts: no point kept. `latLong` is true for a latitude-longitude
  // target (x the longitude, y the latitude, in degrees), `unitsLabel` the
  // target's length units ("ft", "m"), empty for degrees.
  void StartJob(bool latLong, std::string unitsLabel);

  // x is the easting (or longitude), y the northing (or latitude).
  void Add(double x, double y, std::string_view name, bool farOutside);

  std::size_t Size() const { return x_.size(); }
  double X(std::size_t i) const { return x_[i]; }
  double Y(std::size_t i) const { return y_[i]; }
  bool FarOutside(std::size_t i) const { return far_[i] != 0; }
  std::string_view Name(std::size_t i) const;
  std::size_t FarOutsideCount() const { return farCount_; }

  bool LatLong() const { return latLong_; }
  const std::string& UnitsLabel() const { return unitsLabel_; }

  // The smallest rectangle holding every point; all zero without points.
  double MinX() const { return minX_; }
  double MaxX() const { return maxX_; }
  double MinY() const { return minY_; }
  double MaxY() const { return maxY_; }

 private:
  std::vector<double> x_;
  std::vector<double> y_;
  std::vector<std::uint8_t> far_;
  std::vector<std::uint32_t> nameEnds_;  // end of point i's name in names_
  std::string names_;
  std::size_t farCount_ = 0;
  bool latLong_ = false;
  std::string unitsLabel_;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace ostrel
