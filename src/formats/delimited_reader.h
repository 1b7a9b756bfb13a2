#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/format_context.h"
#include "formats/format_spec.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// Reads one point per line of a delimited file: the user's layouts, MXF and
// WayPoints+. Lines without the delimiter, and lines whose coordinates read
// as 0 (titles, headers), are passed over. There is no pre-scan.
class DelimitedReader : public PointReader {
 public:
  DelimitedReader(const FormatSpec& format, const FormatContext& context);

  ReadStatus ReadPoint(LineReader& source, PointRecord& record) override;

 private:
  void TakeFields(std::string_view line, PointRecord& record) const;

  char delimiter_;
  std::vector<int> kinds_;
  bool switchToSemicolon_;  // the list names a Geopak comment, written after a ";"
  bool geographic_;
  int notation_;
  DmsParts parts_;
};

// The texts a DelimitedReader cuts from `line` for the layout's fields, one per
// kind of its field list, in order (blanks and quotes kept): for showing a
// file's lines as the layout reads them.
std::vector<std::string> DelimitedFields(std::string_view line, const FormatSpec& format);

}  // namespace ostrel
