#pragma once

#include <cstddef>
#include <string>

#include "formats/format_context.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// Values of the last position read that the Blue Book database job uses
// beside the point record.
struct BlueBookExtras {
  std::string LatText;     // "*80*" latitude as DDMMSS.sssss
  std::string LonText;     // "*80*" longitude as DDDMMSS.sssss
  std::string LatRounded;  // the packed latitude to two decimals
  std::string LonRounded;
  std::string ElevText;  // the position record's elevation with its point put in
  std::string County;    // from the "*86*" record, trimmed
  bool Oblique = false;  // "OBLIQUE" in the "*86*" record from column 74 on
  bool G88 = false;      // "*86*" column 24 "G" with "88" in 28-29
};

// Reads NGS Blue Book files: one point per position record ("*80*" geodetic,
// "*81*" grid, as the source system is), its heights from the first "*86*"
// record after it. Other records are passed over.
class BlueBookReader : public PointReader {
 public:
  explicit BlueBookReader(const FormatContext& context);

  bool Prescan(LineReader& source) override;
  ReadStatus ReadPoint(LineReader& source, PointRecord& record) override;

  const BlueBookExtras& Extras() const { return extras_; }

 private:
  // Reads up to the next position record (false at the end of the file),
  // taking the heights of the first "*86*" record on the way.
  bool ReadAhead(LineReader& source, PointRecord& record, bool& refused);
  bool ReadPosition(PointRecord& record);
  bool ReadHeights(std::string_view line, PointRecord& record);
  bool ReadHeight(std::string_view line, std::size_t first, const char* field, double& value);
  bool RefuseRecord(std::string_view code);

  const char* positionCode_;  // "*80*" or "*81*"
  bool geographic_;
  std::function<std::string()> nextDefaultNumber_;
  std::string line_;  // the position record waiting to be read
  bool waiting_ = false;
  std::size_t lineNumber_ = 0;  // of the line last read, counted from 1
  BlueBookExtras extras_;
  DmsParts parts_;
};

}  // namespace ostrel
