#pragma once

#include <string>

#include "formats/format_context.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// Writes one NGS Blue Book position record per point: "*80*" with latitude
// and longitude for a geographic target, "*81*" with northing, easting and
// zone code for a grid target, numbered 000010, 000020, ... in the run.
class BlueBookWriter : public PointWriter {
 public:
  explicit BlueBookWriter(const FormatContext& context);

  // Leaves Number zero-filled to four characters, ElevationPrecision at least
  // 1 when the point has an elevation, and BlueBookSequence the record's.
  bool WritePoint(LineWriter& target, PointRecord& record) override;
  UnwritableValue Unwritable(const PointRecord& record) const override;

 private:
  static std::string ElevationText(const PointRecord& record);
  std::string GridText(const PointRecord& record) const;
  std::string GeographicText(const PointRecord& record);
  std::string AngleText(double radians, std::size_t degreeDigits);

  int accuracy_;
  bool geographic_;
  std::string zoneCode_;
  long long sequence_ = 0;
  DmsParts parts_;
};

}  // namespace ostrel
