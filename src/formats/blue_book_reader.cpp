/*
 * Parses NGS Blue Book fixed-column files into point records. Prescan finds the first position
 * record and keeps it in line_. Each ReadPoint then parses that waiting line and reads ahead to
 * the next position record, so the "*86*" heights that follow a point are taken before the point
 * is returned. The waiting_ flag, line_ and lineNumber_ carry state between calls, so Prescan must
 * run first; parse failures go through Refuse with a message and a title.
 */
#include "formats/blue_book_reader.h"

#include <algorithm>
#include <cctype>

#include "formats/fixed_columns.h"
#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr const char* HeightsCode = "*86*";

// The code is columns 7-10 (offset 6, length 4); a line shorter than ten characters has no code
// and matches nothing.
std::string_view RecordCode(std::string_view line) {
  return line.size() >= 10 ? line.substr(6, 4) : std::string_view();
}

// Columns first..last as a number with its point put in before the last
// `decimals` of them.
std::string WithPoint(std::string_view line, std::size_t first, std::size_t last,
                      std::size_t decimals) {
  // For example, columns 45-55 with 5 decimals become columns 45-50, a point, then columns 51-55.
  return Columns(line, first, last - decimals) + "." + Columns(line, last - decimals + 1, last);
}

std::size_t BlanksAtRight(const std::string& text) {
  // An all-blank text has no non-blank character, so its whole size counts as trailing blanks.
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? text.size() : text.size() - 1 - last;
}

}  // namespace

BlueBookReader::BlueBookReader(const FormatContext& context)
    : positionCode_(context.SourceGeographic() ? "*80*" : "*81*"),
      geographic_(context.SourceGeographic()),
      nextDefaultNumber_(context.NextDefaultNumber) {}

bool BlueBookReader::Prescan(LineReader& source) {
  lineNumber_ = 0;
  std::string_view line;
  while (source.ReadLine(line)) {
    ++lineNumber_;
    if (RecordCode(line) == positionCode_) {
      line_.assign(line);
      waiting_ = true;
      return true;
    }
  }
  waiting_ = false;
  return Refuse("This NGS file does not contain any valid records.  Please correct this.",
                "Invalid NGS file");
}

ReadStatus BlueBookReader::ReadPoint(LineReader& source, PointRecord& record) {
  if (!waiting_) return ReadStatus::NoPoint;
  // The waiting position record is the last line read so far.
  recordLine_ = source.LinesRead();
  bool refused = !ReadPosition(record);
  // A point is PointRead only when another position record follows; the final point comes back as
  // LastPoint and a refused one as Failed, and both clear waiting_.
  if (!refused && ReadAhead(source, record, refused)) return ReadStatus::PointRead;
  waiting_ = false;
  return refused ? ReadStatus::Failed : ReadStatus::LastPoint;
}

bool BlueBookReader::RefuseRecord(std::string_view code) {
  return Refuse("Invalid " + std::string(code) + " Record Found", "Blue Book File Error");
}

bool BlueBookReader::ReadPosition(PointRecord& record) {
  extras_ = BlueBookExtras{};
  record.BlueBookSequence = Columns(line_, 1, 6);
  const std::string number = Columns(line_, 11, 14);
  if (!IsBlank(number)) {
    record.Number = number;
  } else if (nextDefaultNumber_) {
    record.Number = nextDefaultNumber_();
  }
  record.Name = Columns(line_, 15, 44);

  if (geographic_) {
    extras_.LatText = WithPoint(line_, 45, 55, 5);
    extras_.LonText = WithPoint(line_, 57, 68, 5);
    double latitude = 0;
    double longitude = 0;
    if (!ParseStrict(extras_.LatText, latitude) || !ParseStrict(extras_.LonText, longitude)) {
      return RefuseRecord(positionCode_);
    }
    extras_.LatRounded = FormatToAccuracy(latitude, 1);
    extras_.LonRounded = FormatToAccuracy(longitude, 1);
    record.InLatNorthY = AngleFromNotation(latitude, 0, parts_);
    record.InLongEastX = AngleFromNotation(longitude, 0, parts_);
  } else {
    // The northing stands first, as the writer puts it.
    if (!ParseStrict(WithPoint(line_, 45, 54, 3), record.InLatNorthY) ||
        !ParseStrict(WithPoint(line_, 55, 65, 3), record.InLongEastX)) {
      return RefuseRecord(positionCode_);
    }
  }

  const std::string elevation = Columns(line_, 70, 75);
  if (!IsBlank(elevation)) {
    extras_.ElevText = WithPoint(line_, 70, 75, 2);
    if (!ParseStrict(extras_.ElevText, record.Elevation)) {
      return Refuse("Invalid " + std::string(positionCode_) + " Record Found on line " +
                        std::to_string(lineNumber_) +
                        ": the elevation in columns 70-75 is not a number.",
                    "Blue Book File Error");
    }
    // Column 75 filled gives 1, column 75 blank with column 74 filled gives 2, and both blank
    // gives 3.
    record.ElevationPrecision = elevation[5] != ' ' ? 1 : elevation[4] != ' ' ? 2 : 3;
  }

  const std::string tail = Columns(line_, 76, 80);
  // Blank tail columns take defaults: "B" for column 76, "VL" for columns 77-78 and "23" for
  // columns 79-80.
  record.BlueBookTail = tail[0] == ' ' ? "B" : tail.substr(0, 1);
  record.BlueBookTail += IsBlank(tail.substr(1, 2)) ? "VL" : tail.substr(1, 2);
  record.BlueBookTail += IsBlank(tail.substr(3, 2)) ? "23" : tail.substr(3, 2);
  return true;
}

bool BlueBookReader::ReadAhead(LineReader& source, PointRecord& record, bool& refused) {
  bool heightsTaken = false;
  std::string_view line;
  while (source.ReadLine(line)) {
    ++lineNumber_;
    const std::string_view code = RecordCode(line);
    if (code == positionCode_) {
      line_.assign(line);
      return true;
    }
    // Only the first "*86*" record after a position counts; later ones and all other codes before
    // the next position record are passed over.
    if (code == HeightsCode && !heightsTaken) {
      heightsTaken = true;
      if (!ReadHeights(line, record)) {
        refused = true;
        return false;
      }
    }
  }
  // End of file: the point just parsed is the last one.
  return false;
}

bool BlueBookReader::ReadHeight(std::string_view line, std::size_t first, const char* field,
                                double& value) {
  // A blank field leaves the height as it was and is not an error.
  if (IsBlank(Columns(line, first, first + 6))) return true;
  // Three implied decimals: columns 36-42 reading "0012345" become "0012.345".
  if (ParseStrict(WithPoint(line, first, first + 6, 3), value)) return true;
  return Refuse("Invalid *86* Record Found on line " + std::to_string(lineNumber_) + ": the " +
                    field + " in columns " + std::to_string(first) + "-" +
                    std::to_string(first + 6) + " is not a number.",
                "Blue Book File Error");
}

bool BlueBookReader::ReadHeights(std::string_view line, PointRecord& record) {
  const std::string orthometric = Columns(line, 17, 23);
  if (!IsBlank(orthometric)) {
    if (!ParseStrict(WithPoint(line, 17, 23, 3), record.Elevation))
      return RefuseRecord(HeightsCode);
    // The precision is the count of trailing blanks, capped at 3; for example, "12345  " gives 2.
    record.ElevationPrecision =
        static_cast<int>(std::min<std::size_t>(BlanksAtRight(orthometric), 3));
  }
  if (!ReadHeight(line, 36, "geoid height", record.GeoidHeight)) return false;
  if (!ReadHeight(line, 46, "ellipsoid height", record.EllipsoidHeight)) return false;
  // The county and both flags go only to extras_, which ReadPosition cleared for this point.
  extras_.County = std::string(TrimBlanks(Columns(line, 57, 73)));
  extras_.Oblique = line.size() > 73 && ContainsIgnoringCase(line.substr(73), "OBLIQUE");
  extras_.G88 = Columns(line, 24, 24) == "G" && Columns(line, 28, 29) == "88";
  return true;
}

}  // namespace ostrel
