#pragma once

#include <string>

#include "formats/format_context.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// Writes a DeLorme import file: one labelled point per line, latitude and
// longitude packed DDMMSS.ss with two decimals of seconds, the name padded to
// 30 characters, then the label's symbol, size and colour. The target
// coordinates are always latitude and longitude in radians. No header.
class DelormeWriter : public PointWriter {
 public:
  explicit DelormeWriter(const FormatContext& context);

  // Also pads Name in the record to 30 characters.
  bool WritePoint(LineWriter& target, PointRecord& record) override;

 private:
  void AppendAngle(double radians);

  std::string symbology_;  // ",symbol,size,colour" ending every line
  std::string line_;       // reused for every point
  DmsParts parts_;
};

}  // namespace ostrel
