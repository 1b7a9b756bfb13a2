#pragma once

#include <string>
#include <vector>

#include "formats/delimited_layouts.h"
#include "formats/format_context.h"
#include "formats/format_spec.h"
#include "formats/point_format.h"

namespace ostrel {

// Writes one point per line in a delimited layout: coordinates to the
// accuracy (or latitude and longitude in the layout's notation), heights
// only when the point has them, texts trimmed (quoted for MXF).
class DelimitedWriter : public PointWriter {
 public:
  DelimitedWriter(const FormatSpec& format, DelimitedTarget target, const FormatContext& context);

  bool WriteHeader(LineWriter& target) override;
  bool WritePoint(LineWriter& target, PointRecord& record) override;
  UnwritableValue Unwritable(const PointRecord& record) const override;

 private:
  void AppendCoordinate(double value);
  void AppendLinear(double value);
  void AppendText(const std::string& text, bool quoted);

  FormatSpec format_;
  DelimitedTarget target_;
  std::vector<int> kinds_;
  bool geographic_;
  int accuracy_;
  std::string runDateTime_;
  std::string line_;  // reused for every point
};

}  // namespace ostrel
