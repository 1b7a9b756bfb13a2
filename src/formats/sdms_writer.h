#pragma once

#include <string>

#include "formats/format_context.h"
#include "formats/point_format.h"

namespace ostrel {

// Writes SDMS files: the target's datum, projection and units as header
// records, then every point as its action record followed by one record per
// field in a fixed order, with the point's unrecognised source records kept.
class SdmsWriter : public PointWriter {
 public:
  explicit SdmsWriter(const FormatContext& context);

  bool WriteHeader(LineWriter& target) override;
  bool WritePoint(LineWriter& target, PointRecord& record) override;
  UnwritableValue Unwritable(const PointRecord& record) const override;

 private:
  void WriteRecord(LineWriter& target, std::string_view code, std::string_view value);
  void WriteLinear(LineWriter& target, std::string_view code, double value);
  void WriteAngle(LineWriter& target, std::string_view code, double radians);

  std::string datumLabel_;
  std::string zoneName_;
  bool feet_;
  bool geographic_;
  int accuracy_;
  std::string line_;  // reused for every record
};

}  // namespace ostrel
