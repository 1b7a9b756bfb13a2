#pragma once

#include <string>
#include <string_view>

#include "formats/format_context.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// Reads the Coords.log report of a Trimble data collector. The pre-scan
// checks the report's datum, coordinate system and zone against the source
// system; each point block is a line with the number and name, value lines
// recognised by their label, and a blank line.
class TrimbleCoordsReader : public PointReader {
 public:
  // numberInName: the point number is the first four characters of the name
  // ("PN in PD" files) whenever they read as a number above 0.
  TrimbleCoordsReader(const FormatContext& context, bool numberInName);

  // Refuses a report for another datum or system; otherwise stops after the
  // line that follows the column heading.
  bool Prescan(LineReader& source) override;

  // NoPoint when no block with values follows. A coordinate or height that is
  // not a number stops the reader (Failed) with the line in its message.
  ReadStatus ReadPoint(LineReader& source, PointRecord& record) override;

 private:
  enum class ValueLine { None, Taken, NotANumber };

  bool NextLine(LineReader& source, std::string_view& line);
  bool RefuseFile(std::string_view text);
  ValueLine NotANumber(std::string_view label);
  bool CheckHeaderLine(std::string_view line);
  ValueLine TakeValueLine(std::string_view line);

  bool geographic_;
  int sourceRow_;
  bool numberInName_;
  long lineNumber_ = 0;  // of the last line read, counted from 1
  // The values of the point being read, as their lines give them.
  std::string latitude_, longitude_, northing_, easting_;
  std::string ellipsoidHeight_, orthometricHeight_, geoidHeight_;
  DmsParts parts_;
};

}  // namespace ostrel
