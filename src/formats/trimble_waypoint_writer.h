#pragma once

#include <string>

#include "formats/format_context.h"
#include "formats/point_format.h"

namespace ostrel {

// Writes the waypoints import file of Trimble software: one line per point,
// easting (or longitude), northing (or latitude), elevation, and a quoted
// name of at most 11 characters. There is no header.
class TrimbleWaypointWriter : public PointWriter {
 public:
  explicit TrimbleWaypointWriter(const FormatContext& context);

  bool WritePoint(LineWriter& target, PointRecord& record) override;
  UnwritableValue Unwritable(const PointRecord& record) const override;

 private:
  void AppendCoordinate(double value);
  std::string_view WaypointName(const PointRecord& record) const;

  bool geographic_;
  int accuracy_;
  std::string nameSource_;        // "PN", "PD" or "ST"
  std::string defaultElevation_;  // for a point without elevation
  std::string line_;              // reused for every point
};

}  // namespace ostrel
