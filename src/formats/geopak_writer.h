#pragma once

#include <string>
#include <string_view>

#include "formats/format_context.h"
#include "formats/point_format.h"

namespace ostrel {

// Which Geopak input file is written: points stored by X and Y, or by
// northing and easting.
enum class GeopakTarget { XY, NE };

// The line that closes every Geopak input file.
inline constexpr std::string_view GeopakEndLine = "$ END";

// Writes Geopak input commands that store points, one "STO POI" line each,
// with the feature and description when the point has them, and "$ END"
// after the last point.
class GeopakWriter : public PointWriter {
 public:
  GeopakWriter(GeopakTarget target, const FormatContext& context);

  bool WritePoint(LineWriter& target, PointRecord& record) override;
  UnwritableValue Unwritable(const PointRecord& record) const override;
  bool WriteTrailer(LineWriter& target) override;

  // The point stored by northing and easting, and by X and Y.
  bool WriteGPN(LineWriter& target, const PointRecord& record);
  bool WriteGPX(LineWriter& target, const PointRecord& record);

 private:
  void AppendLinear(std::string_view label, double value);
  bool WriteLine(LineWriter& target, const PointRecord& record, bool northingFirst);

  GeopakTarget target_;
  int accuracy_;
  std::string line_;  // reused for every point
};

}  // namespace ostrel
