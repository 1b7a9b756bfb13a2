#pragma once

#include <string>

#include "formats/format_context.h"
#include "formats/point_format.h"

namespace ostrel {

// The two kinds of Geodimeter raw file the program writes.
enum class GeodimeterFile { Control, Alignment };

// Writes Geodimeter raw label records, one "label=value" line each: number
// (5), name (4), northing (37), easting (38) and elevation (39) for control
// points; station (80), northing, easting and radius (64) for alignment
// points. The coordinates are linear values at the accuracy row. No header.
class GeodimeterWriter : public PointWriter {
 public:
  GeodimeterWriter(GeodimeterFile file, const FormatContext& context);

  bool WritePoint(LineWriter& target, PointRecord& record) override;
  UnwritableValue Unwritable(const PointRecord& record) const override;

 private:
  void WriteLabel(LineWriter& target, std::string_view label, std::string_view value);
  void WriteLinear(LineWriter& target, std::string_view label, double value);

  GeodimeterFile file_;
  int accuracy_;
};

}  // namespace ostrel
