#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/format_context.h"
#include "formats/format_spec.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// Reads one point per line of a delimited file: the user's layouts, MXF and
// WayPoints+. Passed over are lines without the delimiter, lines of nothing
// but delimiters and blanks, lines with a coordinate of 0 (the WayPoints+
// datum line), and, before the first point, lines with no number in either
// coordinate field (titles, headers). Any other line whose coordinate fields
// are not both numbers, or whose height field holds something that is not a
// number, is Refused with its line number. There is no pre-scan.
class DelimitedReader : public PointReader {
 public:
  DelimitedReader(const FormatSpec& format, const FormatContext& context);

  ReadStatus ReadPoint(LineReader& source, PointRecord& record) override;

  // Whether a point (or a refused line) came before the next line read:
  // title lines are passed over only before the first one. A reader that
  // starts in the middle of a file is told so.
  void SetPointsBegun(bool begun) { pointsBegun_ = begun; }
  // Lines of the source before the text it reads, added to the line numbers
  // of its messages (RecordLine() counts in the text read).
  void SetLinesBefore(std::int64_t lines) { linesBefore_ = lines; }

 private:
  enum class LineKind { Point, PassedOver, Refused };
  // The number fields of a line, as cut from it; empty when the layout has none.
  enum NumberText { NorthText, EastText, ElevationText, GeoidText, EllipsoidText };
  using NumberFields = std::array<std::optional<std::string_view>, 5>;

  void TakeFields(std::string_view line, PointRecord& record, NumberFields& numbers) const;
  LineKind TakeNumbers(std::string_view line, const NumberFields& numbers, PointRecord& record);
  bool IsEmptyRow(std::string_view line) const;
  LineKind RefuseField(int which, std::string_view text);

  char delimiter_;
  std::vector<int> kinds_;
  bool switchToSemicolon_;  // the list names a Geopak comment, written after a ";"
  bool geographic_;
  int notation_;
  std::string sourceFile_;
  bool pointsBegun_ = false;
  std::int64_t linesBefore_ = 0;
  DmsParts parts_;
};

// The texts a DelimitedReader cuts from `line` for the layout's fields, one per
// kind of its field list, in order (blanks and quotes kept): for showing a
// file's lines as the layout reads them.
std::vector<std::string> DelimitedFields(std::string_view line, const FormatSpec& format);

}  // namespace ostrel
