#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// A text of the job (a point's name, the report's description) as the
// windows show it, one character a byte, in UTF-8.
std::string PlotText(std::string_view bytes);

// What an exhibit of the plot says about the job: the systems with their
// datums as the output window's captions name them, the target's datum and
// units in words, and the source file's name without its folder (empty for
// points typed in). UTF-8.
struct PlotSource {
  std::string Title;         // the report's description; may be empty
  std::string SourceSystem;  // "NAD83 Latitude and Longitude"
  std::string TargetSystem;  // "NAD83 Velmora State Plane North Zone"
  std::string TargetDatum;   // "NAD83"
  std::string Units;         // "U.S. survey feet", "metres", "degrees"
  std::string SourceFile;
};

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
  void StartJob(bool latLong, std::string unitsLabel, PlotSource source = {});

  // x is the easting (or longitude), y the northing (or latitude).
  void Add(double x, double y, std::string_view name, bool farOutside);

  std::size_t Size() const { return x_.size(); }
  double X(std::size_t i) const { return x_[i]; }
  double Y(std::size_t i) const { return y_[i]; }
  bool FarOutside(std::size_t i) const { return far_[i] != 0; }
  std::string_view Name(std::size_t i) const;
  // The name as the windows show it, one character a byte, in UTF-8.
  std::string NameText(std::size_t i) const;
  std::size_t FarOutsideCount() const { return farCount_; }

  bool LatLong() const { return latLong_; }
  const std::string& UnitsLabel() const { return unitsLabel_; }
  const PlotSource& Source() const { return source_; }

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
  PlotSource source_;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace ostrel
