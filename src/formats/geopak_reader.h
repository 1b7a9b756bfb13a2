#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "formats/format_context.h"
#include "formats/point_format.h"
#include "text/angle_text.h"

namespace ostrel {

// The title of every message about a Geopak print points file.
inline constexpr std::string_view GeopakFileTitle = "Invalid Geopak File";

// Reads the points of a Geopak print points report. The columns are measured
// from the row of dashes under the column headings; a point line may be
// followed by continuation lines with its feature and description, and page
// headings between points are passed over. Reads one line ahead, so the last
// point comes with LastPoint.
class GeopakReader : public PointReader {
 public:
  explicit GeopakReader(const FormatContext& context);

  // Finds the column headings and leaves the first point line waiting.
  bool Prescan(LineReader& source) override;
  ReadStatus ReadPoint(LineReader& source, PointRecord& record) override;

 private:
  bool NextLine(LineReader& source, std::string_view& line);
  void FindColumns(std::string_view dashRow);
  bool TakeColumns(PointRecord& record);
  bool TakeNumber(std::string_view column, std::string_view field, bool blankIsZero, double& value);
  ReadStatus ReadAhead(LineReader& source, PointRecord& record);

  std::string sourceFile_;
  bool geographic_;
  int notation_;
  // Whether the first coordinate column is X (the easting).
  bool xFirst_ = false;
  // Where the coordinate, station and elevation columns start (from 0);
  // npos for the columns that the dash row does not have.
  std::array<std::size_t, 4> columns_{};
  std::string pointLine_;  // the point line waiting for ReadPoint
  std::size_t pointLineNumber_ = 0;
  std::size_t lineNumber_ = 0;  // lines read so far
  bool pointWaiting_ = false;
  bool readFailed_ = false;  // the look-ahead met a read error
  std::string readFailure_;
  DmsParts parts_;
};

}  // namespace ostrel
