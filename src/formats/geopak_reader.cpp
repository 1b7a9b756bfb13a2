#include "formats/geopak_reader.h"

#include <algorithm>
#include <cctype>

#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr std::size_t MarkWidth = 11;  // dashes of a dash line, blanks of a continuation line

bool StartsWithRun(std::string_view line, char c) {
  return line.size() >= MarkWidth &&
         std::all_of(line.begin(), line.begin() + MarkWidth, [c](char x) { return x == c; });
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

bool Contains(std::string_view line, std::string_view word) {
  return line.find(word) != std::string_view::npos;
}

// The characters from one column up to the next, as far as the line goes.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t to) {
  if (from >= line.size()) return {};
  return line.substr(from, to == std::string_view::npos ? to : to - from);
}

// The text after the first colon of a continuation line, trimmed; false when
// the line has no colon.
bool TextAfterColon(std::string_view line, std::string& text) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  text.assign(TrimBlanks(line.substr(colon + 1)));
  return true;
}

constexpr std::string_view FileErrorTitle = "File Error";

}  // namespace

GeopakReader::GeopakReader(const FormatContext& context)
    : sourceFile_(context.SourceFile),
      geographic_(context.SourceGeographic()),
      notation_(context.InputNotation) {}

bool GeopakReader::NextLine(LineReader& source, std::string_view& line) {
  if (!source.ReadLine(line)) return false;
  ++lineNumber_;
  return true;
}

void GeopakReader::FindColumns(std::string_view dashRow) {
  // Each column starts at the blank before its group of dashes.
  std::size_t from = 0;
  for (std::size_t& column : columns_) {
    column = from < dashRow.size() ? dashRow.find(" -", from) : std::string_view::npos;
    from = column == std::string_view::npos ? column : column + 2;
  }
}

bool GeopakReader::Prescan(LineReader& source) {
  lineNumber_ = 0;
  pointWaiting_ = false;
  readFailed_ = false;
  const auto refuse = [&] {
    if (!source.Failure().empty()) return Refuse(source.Failure(), std::string(FileErrorTitle));
    return Refuse("No Geopak Points Found in\r\n" + sourceFile_, std::string(GeopakFileTitle));
  };
  std::string_view line;
  do {
    if (!NextLine(source, line)) return refuse();
  } while (!(Contains(line, " Station") && Contains(line, " Point")));
  xFirst_ = Contains(line, "X");
  if (!NextLine(source, line)) return refuse();
  FindColumns(line);
  do {
    if (!NextLine(source, line)) return refuse();
  } while (StartsWithRun(line, '-') || IsBlank(line));
  // A point line that is the last line of the file is a point like any other.
  pointLine_.assign(line);
  pointLineNumber_ = lineNumber_;
  pointWaiting_ = true;
  return true;
}

bool GeopakReader::TakeNumber(std::string_view column, std::string_view field, bool blankIsZero,
                              double& value) {
  // A printed number may carry thousands separators, and every text that
  // ParseStrict accepts has the value getVal gives it. Anything else in a
  // number column is no number: reading it as 0 would invent a coordinate.
  if (blankIsZero && IsBlank(column)) {
    value = 0;
    return true;
  }
  if (ParseStrict(column, value)) return true;
  return Refuse("The " + std::string(field) + " on line " + std::to_string(pointLineNumber_) +
                    " is not a number in\r\n" + sourceFile_,
                std::string(GeopakFileTitle));
}

bool GeopakReader::TakeColumns(PointRecord& r) {
  const std::string_view line = pointLine_;
  const auto [c1, c2, c3, c4] = columns_;
  double first = 0;
  double second = 0;
  if (!TakeNumber(Columns(line, c1, c2), xFirst_ ? "Easting" : "Northing", false, first) ||
      !TakeNumber(Columns(line, c2, c3), xFirst_ ? "Northing" : "Easting", false, second) ||
      !TakeNumber(Columns(line, c4, std::string_view::npos), "Elevation", true, r.Elevation)) {
    return false;
  }
  r.InLongEastX = xFirst_ ? first : second;
  r.InLatNorthY = xFirst_ ? second : first;
  if (geographic_) {
    r.InLatNorthY = AngleFromNotation(r.InLatNorthY, notation_, parts_);
    r.InLongEastX = AngleFromNotation(r.InLongEastX, notation_, parts_);
  }
  r.Number.assign(TrimBlanks(Columns(line, 0, c1)));
  r.Station.assign(TrimBlanks(Columns(line, c3, c4)));
  r.Feature.clear();
  r.Name.clear();
  return true;
}

ReadStatus GeopakReader::ReadPoint(LineReader& source, PointRecord& record) {
  if (readFailed_) {
    readFailed_ = false;
    Refuse(readFailure_, std::string(FileErrorTitle));
    return ReadStatus::Failed;
  }
  if (!pointWaiting_) return ReadStatus::NoPoint;
  pointWaiting_ = false;
  recordLine_ = pointLineNumber_;
  if (!TakeColumns(record)) return ReadStatus::Failed;
  return ReadAhead(source, record);
}

ReadStatus GeopakReader::ReadAhead(LineReader& source, PointRecord& record) {
  std::string_view line;
  bool inHeading = false;
  while (NextLine(source, line)) {
    if (inHeading) {
      inHeading = !StartsWithRun(line, '-');
    } else if (!line.empty() && line.front() == '*') {
      inHeading = true;
    } else if (StartsWithRun(line, ' ')) {
      if (ContainsIgnoringCase(line, "feature")) {
        TextAfterColon(line, record.Feature);
      } else if (ContainsIgnoringCase(line, "description")) {
        TextAfterColon(line, record.Name);
      }
    } else if (!StartsWithRun(line, '-') && !IsBlank(line)) {
      pointLine_.assign(line);
      pointLineNumber_ = lineNumber_;
      pointWaiting_ = true;
      return ReadStatus::PointRead;
    }
  }
  if (source.Failure().empty()) return ReadStatus::LastPoint;
  // The point in hand is whole: it is written, and the next call reports the
  // read error.
  readFailed_ = true;
  readFailure_ = source.Failure();
  return ReadStatus::PointRead;
}

}  // namespace ostrel
