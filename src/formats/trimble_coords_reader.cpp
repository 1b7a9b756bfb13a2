#include "formats/trimble_coords_reader.h"

#include <algorithm>

#include "formats/fixed_columns.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr std::string_view InvalidFileTitle = "Invalid Trimble Coords.log file";
constexpr std::string_view NoCoordinates =
    "This Trimble Coords.log file does not contain valid coordinates.  Please correct this.";
constexpr std::string_view NotNad83 =
    "This Trimble Coords.log file is not for the North American Datum of 1983.  Please correct "
    "this.";
constexpr std::string_view NoLatLong =
    "This Trimble Coords.log file does not contain latitudes and longitudes.  Please correct "
    "this.";
constexpr std::string_view NoStatePlane =
    "This Trimble Coords.log file does not contain state plane coordinates.  Please correct "
    "this.";

// The NAD83 state plane zones of the source projection list, with the zone
// name the report must give for each.
struct StatePlaneZone {
  int Row;
  std::string_view ZoneName;
  std::string_view Refusal;
};
constexpr StatePlaneZone StatePlaneZones[] = {
    {2, "Velmora North",
     "This Trimble Coords.log file does not contain Velmora North state plane coordinates.  "
     "Please correct this."},
    {3, "Velmora Central",
     "This Trimble Coords.log file does not contain Velmora Central state plane coordinates.  "
     "Please correct this."},
    {4, "Velmora South",
     "This Trimble Coords.log file does not contain Velmora South state plane coordinates.  "
     "Please correct this."},
};

const StatePlaneZone* StatePlaneZoneOfRow(int row) {
  for (const StatePlaneZone& zone : StatePlaneZones) {
    if (zone.Row == row) return &zone;
  }
  return nullptr;
}

// Columns first to the end of the line, trimmed.
std::string TrimmedFrom(std::string_view line, std::size_t first) {
  return std::string(TrimBlanks(Columns(line, first, std::max(line.size(), first))));
}

// Columns first..last, trimmed.
std::string Trimmed(std::string_view line, std::size_t first, std::size_t last) {
  return std::string(TrimBlanks(Columns(line, first, last)));
}

bool Contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

// Every value of a point block starts in this column.
constexpr std::size_t ValueColumn = 47;

}  // namespace

TrimbleCoordsReader::TrimbleCoordsReader(const FormatContext& context, bool numberInName)
    : geographic_(context.SourceGeographic()),
      sourceRow_(context.SourceZoneRow),
      numberInName_(numberInName) {}

bool TrimbleCoordsReader::NextLine(LineReader& source, std::string_view& line) {
  if (!source.ReadLine(line)) return false;
  ++lineNumber_;
  return true;
}

bool TrimbleCoordsReader::RefuseFile(std::string_view text) {
  return Refuse(std::string(text), std::string(InvalidFileTitle));
}

TrimbleCoordsReader::ValueLine TrimbleCoordsReader::NotANumber(std::string_view label) {
  RefuseFile("Line " + std::to_string(lineNumber_) +
             " of this Trimble Coords.log file does not contain a valid number in its " +
             std::string(label) + " value.  Please correct this.");
  return ValueLine::NotANumber;
}

bool TrimbleCoordsReader::CheckHeaderLine(std::string_view line) {
  const StatePlaneZone* statePlane = StatePlaneZoneOfRow(sourceRow_);
  if (Contains(line, "Datum")) {
    if (Columns(line, 9, 14) != "NAD-83") return RefuseFile(NotNad83);
  } else if (Contains(line, "System")) {
    const std::string system = TrimmedFrom(line, 21);
    if (system != "Geographic" && geographic_) return RefuseFile(NoLatLong);
    if (system != "1983 State Plane Lambert" && statePlane != nullptr) {
      return RefuseFile(NoStatePlane);
    }
  } else if (Contains(line, "Zone")) {
    const std::string zone = TrimmedFrom(line, 8);
    if (zone != "Global" && geographic_) return RefuseFile(NoLatLong);
    if (statePlane != nullptr && zone != statePlane->ZoneName) {
      return RefuseFile(statePlane->Refusal);
    }
  }
  return true;
}

bool TrimbleCoordsReader::Prescan(LineReader& source) {
  std::string_view line;
  while (NextLine(source, line)) {
    if (Contains(line, "POINT")) {
      // The column heading; the line under it is passed over.
      if (NextLine(source, line)) return true;
      break;
    }
    if (!CheckHeaderLine(line)) return false;
  }
  if (!source.Failure().empty()) return Refuse(source.Failure(), "File Error");
  return RefuseFile(NoCoordinates);
}

// Takes the value of a line that carries one. Latitude and longitude are
// packed DDMMSS.ss texts made of the degrees, minutes and seconds columns;
// minutes and seconds written with one digit or blank-padded get their
// leading zero, or the joined text would shift them into the degrees.
// Values the source system does not use are kept unchecked.
TrimbleCoordsReader::ValueLine TrimbleCoordsReader::TakeValueLine(std::string_view line) {
  double number = 0;
  const auto angle = [&](std::string_view label, std::string& text) {
    const std::string parts[] = {Trimmed(line, ValueColumn, ValueColumn + 1), Trimmed(line, 51, 52),
                                 Trimmed(line, 55, 63)};
    text.clear();
    for (const std::string& digits : parts) {
      // Degrees and minutes fill their columns; the seconds may carry the
      // seconds mark after them.
      const bool seconds = &digits == &parts[2];
      if (geographic_ &&
          !(seconds ? ParseLenientNumber(digits, number) : ParseStrict(digits, number))) {
        return NotANumber(label);
      }
      if (&digits != &parts[0]) {
        const std::size_t whole =
            std::min<std::size_t>(digits.find_first_not_of("0123456789"), digits.size());
        if (whole < 2) text.append(2 - whole, '0');
      }
      text.append(digits);
    }
    return ValueLine::Taken;
  };
  const auto coordinate = [&](std::string_view label, std::string& text) {
    text = Trimmed(line, ValueColumn, ValueColumn + 14);
    if (!geographic_ && !ParseStrict(text, number)) return NotANumber(label);
    return ValueLine::Taken;
  };
  const auto height = [&](std::string_view label, std::string& text) {
    // A blank height is no height.
    text = Trimmed(line, ValueColumn, ValueColumn + 16);
    if (!text.empty() && !ParseLenientNumber(text, number)) return NotANumber(label);
    return ValueLine::Taken;
  };
  if (Contains(line, "LAT=")) return angle("LAT=", latitude_);
  if (Contains(line, "Y=")) return coordinate("Y=", northing_);
  if (Contains(line, "LON=")) return angle("LON=", longitude_);
  if (Contains(line, "X=")) return coordinate("X=", easting_);
  if (Contains(line, "ELL HT=")) return height("ELL HT=", ellipsoidHeight_);
  if (Contains(line, "ORTHO HT=")) return height("ORTHO HT=", orthometricHeight_);
  if (Contains(line, "GEOID HT=")) return height("GEOID HT=", geoidHeight_);
  return ValueLine::None;
}

ReadStatus TrimbleCoordsReader::ReadPoint(LineReader& source, PointRecord& record) {
  for (std::string* text : {&latitude_, &longitude_, &northing_, &easting_, &ellipsoidHeight_,
                            &orthometricHeight_, &geoidHeight_}) {
    text->assign(1, '0');
  }
  const auto endOfFile = [&](ReadStatus status) {
    if (source.Failure().empty()) return status;
    Refuse(source.Failure(), "File Error");
    return ReadStatus::Failed;
  };

  std::string_view line;
  do {
    if (!NextLine(source, line)) return endOfFile(ReadStatus::NoPoint);
  } while (IsBlank(line));
  recordLine_ = source.LinesRead();
  const std::string name = TrimmedFrom(line, 5);
  const std::string_view lead = std::string_view(name).substr(0, 4);
  if (numberInName_ && ParseLenient(lead) > 0) {
    record.Number.assign(TrimBlanks(lead));
    record.Name = TrimmedFrom(name, 5);
  } else {
    record.Number = Trimmed(line, 1, 4);
    record.Name = name;
  }

  // The blank line ends the block. A last block without one is still a
  // point when it has values; a lone line at the end (a footer) is not.
  bool anyValue = false;
  for (;;) {
    if (!NextLine(source, line)) {
      if (!anyValue || !source.Failure().empty()) return endOfFile(ReadStatus::NoPoint);
      break;
    }
    if (IsBlank(line)) break;
    switch (TakeValueLine(line)) {
      case ValueLine::None: break;
      case ValueLine::Taken: anyValue = true; break;
      case ValueLine::NotANumber: return ReadStatus::Failed;
    }
  }

  record.EllipsoidHeight = ParseLenient(ellipsoidHeight_);
  record.Elevation = ParseLenient(orthometricHeight_);
  record.GeoidHeight = ParseLenient(geoidHeight_);
  if (geographic_) {
    record.InLatNorthY = AngleFromNotation(ParseLenient(latitude_), PackedDms, parts_);
    record.InLongEastX = AngleFromNotation(ParseLenient(longitude_), PackedDms, parts_);
  } else {
    double value = 0;
    record.InLatNorthY = ParseStrict(northing_, value) ? value : 0;
    record.InLongEastX = ParseStrict(easting_, value) ? value : 0;
  }
  return ReadStatus::PointRead;
}

}  // namespace ostrel
