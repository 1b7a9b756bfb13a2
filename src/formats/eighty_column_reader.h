#pragma once

#include <cstddef>
#include <string>

#include "formats/eighty_column_style.h"
#include "formats/point_format.h"

namespace ostrel {

// Reads the 80-column ("UCC") point file: one control-point or alignment
// record per line; blank lines and lines starting with "$" are passed over.
// The record in hand is always the line read ahead, so the last point comes
// back as LastPoint.
class EightyColumnReader : public PointReader {
 public:
  explicit EightyColumnReader(EightyColumnStyle& style) : style_(style) {}

  // Finds the first record and decides the style of the file.
  bool Prescan(LineReader& source) override;
  ReadStatus ReadPoint(LineReader& source, PointRecord& record) override;

  // The record waiting to be read holds a TAB: the job stops before it with
  // TabMessage() and finishes normally.
  bool TabFound() const { return tabFound_; }
  static Message TabMessage();

 private:
  // Reads up to the next record (false at the end of the file).
  bool ReadAhead(LineReader& source);
  bool ReadControlRecord(PointRecord& record);
  bool ReadAlignmentRecord(PointRecord& record);
  // Reads a field that must hold a number; refuses the record when it does not.
  bool ReadNumber(std::string_view text, std::size_t first, std::size_t last, const char* field,
                  double& value);

  EightyColumnStyle& style_;
  std::string line_;  // the record waiting to be read
  bool waiting_ = false;
  bool tabFound_ = false;
  std::size_t lineNumber_ = 0;  // of the waiting record, counted from 1
};

}  // namespace ostrel
