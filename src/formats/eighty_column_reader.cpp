#include "formats/eighty_column_reader.h"

#include <algorithm>
#include <cctype>

#include "formats/fixed_columns.h"
#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr const char* InvalidTitle = "Invalid UCC file";

// The point-type codes of alignment records, searched by position.
constexpr std::string_view AlignmentPointCodes =
    "POT ~PI0R~PC  ~PI  ~PT  ~TS  ~PISC~SC  ~PICC~CS  ~PICS~ST  ~CC  ~PCC ~PRC ";

bool PassedOver(std::string_view line) { return IsBlank(line) || line.front() == '$'; }

bool IsAlignmentRecord(std::string_view line) {
  return (Columns(line, 16, 16) == "+" && Columns(line, 19, 19) == ".") ||
         (Columns(line, 14, 14) == "+" && Columns(line, 18, 18) == ".");
}

bool KnownCode(std::string_view code) {
  return AlignmentPointCodes.find(UpperCase(code)) != std::string_view::npos;
}

// How many characters of the point-type code at column 56 to drop: the
// longest of the 4, 3 and 2 characters there that is a known code.
int CodeTrim(std::string_view line) {
  if (KnownCode(Columns(line, 56, 59))) return 0;
  if (KnownCode(Columns(line, 56, 58))) return 1;
  if (KnownCode(Columns(line, 56, 57))) return 2;
  return 0;
}

}  // namespace

Message EightyColumnReader::TabMessage() {
  return {InvalidTitle,
          "This UCC file contains at least one TAB.  Please correct this.\r\n"
          "The output file will be complete to the first line with a TAB.",
          MessageIcon::Warning};
}

bool EightyColumnReader::Prescan(LineReader& source) {
  style_ = EightyColumnStyle{};
  lineNumber_ = 0;
  tabFound_ = false;
  if (!ReadAhead(source)) {
    return Refuse("This UCC file does not contain any valid records.  Please correct this.",
                  InvalidTitle);
  }
  if (IsAlignmentRecord(line_)) {
    style_.Alignment = true;
    style_.CodeTrim = CodeTrim(line_);
  }
  return true;
}

bool EightyColumnReader::ReadAhead(LineReader& source) {
  std::string_view line;
  while (source.ReadLine(line)) {
    ++lineNumber_;
    if (PassedOver(line)) continue;
    line_.assign(line);
    waiting_ = true;
    // A TAB shifts every column after it: the line is not read as a record.
    if (line.find('\t') != std::string_view::npos) tabFound_ = true;
    return true;
  }
  waiting_ = false;
  return false;
}

ReadStatus EightyColumnReader::ReadPoint(LineReader& source, PointRecord& record) {
  if (!waiting_ || tabFound_) return ReadStatus::NoPoint;
  // The waiting record is the last line read so far.
  recordLine_ = source.LinesRead();
  const bool read = style_.Alignment ? ReadAlignmentRecord(record) : ReadControlRecord(record);
  if (!read) {
    waiting_ = false;
    return ReadStatus::Failed;
  }
  return ReadAhead(source) ? ReadStatus::PointRead : ReadStatus::LastPoint;
}

bool EightyColumnReader::ReadNumber(std::string_view text, std::size_t first, std::size_t last,
                                    const char* field, double& value) {
  if (ParseStrict(text, value)) return true;
  return Refuse("Line " + std::to_string(lineNumber_) +
                    " of this UCC file does not hold a number in the " + field + " columns " +
                    std::to_string(first) + "-" + std::to_string(last) + ".  Please correct this.",
                InvalidTitle);
}

bool EightyColumnReader::ReadControlRecord(PointRecord& record) {
  const std::string number = Columns(line_, 1, 4);
  if (!IsBlank(number)) record.Number = number;
  record.Name = Columns(line_, 5, 34);
  if (!ReadNumber(Columns(line_, 35, 45), 35, 45, "easting", record.InLongEastX)) return false;
  if (!ReadNumber(Columns(line_, 46, 55), 46, 55, "northing", record.InLatNorthY)) return false;
  // A northing of seven whole digits takes column 56 as well; when that column
  // does not continue the number it belongs to the code.
  double wide = 0;
  const bool wideNorthing =
      record.InLatNorthY >= 1000000 && ParseStrict(Columns(line_, 46, 56), wide);
  if (wideNorthing) record.InLatNorthY = wide;
  record.ColumnCode = wideNorthing ? Columns(line_, 57, 57) : Columns(line_, 56, 57);

  // Column 65 closes the elevation and opens the trailer; a capital letter
  // there is the elevation code, not part of the number.
  std::string elevation = Columns(line_, 58, 65);
  const char code = elevation.back();
  if (code >= 'A' && code <= 'Z') {
    record.BlueBookTail[0] = code;
    elevation.back() = ' ';
  }
  if (!IsBlank(elevation)) {
    if (!ReadNumber(elevation, 58, 65, "elevation", record.Elevation)) return false;
    const std::size_t blanks = elevation.size() - 1 - elevation.find_last_not_of(' ');
    record.ElevationPrecision = static_cast<int>(std::min<std::size_t>(blanks, 3));
  }
  record.ControlTrailer = Columns(line_, 65, 80);
  record.Physical = Columns(line_, 67, 69);
  record.Owner = Columns(line_, 70, 73);
  record.ToPoint = Columns(line_, 77, 80);
  return true;
}

bool EightyColumnReader::ReadAlignmentRecord(PointRecord& record) {
  record.Number = Columns(line_, 1, 4);
  record.Name = Columns(line_, 5, 34);
  record.Station = Columns(line_, 10, 22);
  record.Radius = Columns(line_, 23, 34);
  if (!ReadNumber(Columns(line_, 35, 45), 35, 45, "easting", record.InLongEastX)) return false;
  if (!ReadNumber(Columns(line_, 46, 55), 46, 55, "northing", record.InLatNorthY)) return false;
  record.Physical = Columns(line_, 56, 59);
  record.Owner = Columns(line_, 73, 76);
  record.ToPoint = Columns(line_, 77, 80);
  record.AlignmentLine = line_;
  record.Elevation = 0;
  return true;
}

}  // namespace ostrel
