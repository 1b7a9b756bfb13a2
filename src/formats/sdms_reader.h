#pragma once

#include <string>
#include <string_view>

#include "formats/format_context.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// Reads SDMS files: one tagged record per line ("PN:17"), every point opened
// by an action record (AC). The records of the point fill the fields their
// codes name; records of codes no field takes travel with the point in
// ExtraLines, so that an SDMS target gets them back unchanged.
class SdmsReader : public PointReader {
 public:
  explicit SdmsReader(const FormatContext& context);

  // With an SDMS target the pre-scan copies the source's header records to it,
  // all but the datum, projection and units records, which the writer makes
  // anew for the target system.
  void CopyHeaderTo(LineWriter* target) { headerCopy_ = target; }

  // Refuses a file without an action record that opens a point; otherwise
  // stops on that record, which opens the first point.
  bool Prescan(LineReader& source) override;

  // Reads the records up to the next action record (PointRead) or the end of
  // the file (LastPoint). A record whose value must be a number but is not
  // stops the reader (Failed) with the line and the code in its message.
  ReadStatus ReadPoint(LineReader& source, PointRecord& record) override;

 private:
  bool NextLine(LineReader& source, std::string_view& line);
  bool TakeNumber(std::string_view code, std::string_view value, double& number);
  bool RefuseFile(std::string text);

  bool geographic_;
  LineWriter* headerCopy_ = nullptr;
  std::string nextAction_ = "AC:SS";  // the action record that opens the next point
  long lineNumber_ = 0;               // of the last line read, counted from 1
  DmsParts parts_;
};

}  // namespace ostrel
