#pragma once

#include <string>
#include <string_view>

#include "formats/eighty_column_style.h"
#include "formats/format_context.h"
#include "formats/point_format.h"

namespace ostrel {

// Writes one 80-column record per point: a control-point record, or an
// alignment record when the source was an 80-column alignment file (its
// station and curve converted when the two sides' units differ).
class EightyColumnWriter : public PointWriter {
 public:
  EightyColumnWriter(const FormatContext& context, const EightyColumnStyle& style);

  // Leaves Number zero-filled to four characters (control-point records).
  bool WritePoint(LineWriter& target, PointRecord& record) override;
  UnwritableValue Unwritable(const PointRecord& record) const override;

 private:
  void WriteControlRecord(LineWriter& target, PointRecord& record) const;
  void WriteAlignmentRecord(LineWriter& target, const PointRecord& record) const;
  std::string Station(const PointRecord& record) const;
  std::string Curve(const PointRecord& record) const;

  int accuracy_;
  bool convertUnits_;  // source and target lengths differ
  bool targetFeet_;
  const EightyColumnStyle& style_;
};

}  // namespace ostrel
