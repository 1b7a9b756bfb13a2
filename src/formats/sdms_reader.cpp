/*
 * Reads SDMS tagged records into a PointRecord, one point per call. Prescan skips to the first
 * action record that opens a point, copying the header records an SDMS target keeps, and leaves
 * that record in nextAction_. Each ReadPoint takes the waiting action record as the point's
 * ActionLine, then reads records until the next action record, which it stores for the following
 * call. Whether the source is geographic decides which coordinate codes are read and which are
 * ignored, and every line read is counted so that a number error can name its line.
 */
#include "formats/sdms_reader.h"

#include "formats/field_code.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr std::string_view InvalidFileTitle = "Invalid SDMS file";
constexpr std::string_view NoCoordinates =
    "This SDMS file does not contain valid coordinates.  Please correct this.";
constexpr std::string_view ProjectHeader = "AC:PR";

// The project header is an action record too, but it opens no point.
bool OpensPoint(std::string_view line) {
  return line != ProjectHeader && line.starts_with(FieldCode::Action);
}

// Datum, projection and units records describe the source system; the writer
// puts the target's in their place.
bool CopiedToTarget(std::string_view line) {
  // The only action record copied is the project header; a point's own action record never reaches
  // the copy here.
  if (line.starts_with(FieldCode::Action)) return line == ProjectHeader;
  if (line.starts_with(FieldCode::Datum)) return false;
  return !(line.starts_with(FieldCode::Comment) &&
           (line.find("Units=") != std::string_view::npos ||
            line.find("Projection=") != std::string_view::npos));
}

// Blank positions at the right end of a fixed-column elevation stand for
// missing decimals; a tagged value tells the same by its decimals.
int ElevationPrecisionOf(std::string_view value) {
  // For example "12.3" gives 2 blank positions, "12.34" gives 1, "12" gives 3, and "12.345" gives
  // 0.
  const auto point = value.find('.');
  if (point == std::string_view::npos) return 3;
  switch (value.size() - point - 1) {
    case 1: return 2;
    case 2: return 1;
    default: return 0;
  }
}

}  // namespace

SdmsReader::SdmsReader(const FormatContext& context) : geographic_(context.SourceGeographic()) {}

// Only lines read through here are counted, so lineNumber_ names the line a message refers to.
bool SdmsReader::NextLine(LineReader& source, std::string_view& line) {
  if (!source.ReadLine(line)) return false;
  ++lineNumber_;
  return true;
}

bool SdmsReader::RefuseFile(std::string text) {
  return Refuse(std::move(text), std::string(InvalidFileTitle));
}

// An empty file and a file with only header records are both refused with the same message; a read
// failure is reported as a file error instead.
bool SdmsReader::Prescan(LineReader& source) {
  std::string_view raw;
  if (!NextLine(source, raw)) {
    if (!source.Failure().empty()) return Refuse(source.Failure(), "File Error");
    return RefuseFile(std::string(NoCoordinates));
  }
  // Records are tested trimmed, as ReadPoint reads them.
  while (!OpensPoint(TrimBlanks(raw))) {
    if (!NextLine(source, raw)) {
      if (!source.Failure().empty()) return Refuse(source.Failure(), "File Error");
      return RefuseFile(std::string(NoCoordinates));
    }
    // The first line is read before the loop and is not passed to the copy here.
    if (headerCopy_ != nullptr && CopiedToTarget(TrimBlanks(raw))) headerCopy_->WriteLine(raw);
  }
  nextAction_.assign(TrimBlanks(raw));
  return true;
}

// The whole value of a numeric record must be a number: a value that only
// starts with one ("47253O.1") is a typing fault, not a coordinate.
bool SdmsReader::TakeNumber(std::string_view code, std::string_view value, double& number) {
  // A blank value gives nothing, like a missing record.
  if (TrimBlanks(value).empty()) {
    number = 0;
    return true;
  }
  if (ParseStrict(value, number)) return true;
  return RefuseFile("Line " + std::to_string(lineNumber_) +
                    " of this SDMS file does not contain a valid number in its " +
                    std::string(code) + " record.  Please correct this.");
}

ReadStatus SdmsReader::ReadPoint(LineReader& source, PointRecord& record) {
  namespace Code = FieldCode;
  // The action record that opens this point was read by Prescan or by the previous ReadPoint.
  record.ActionLine = nextAction_;
  // The waiting action record is the last line read so far.
  recordLine_ = source.LinesRead();
  // Elevation and the local coordinates start at 0 for every point, so the zero tests of the
  // alternate codes apply to this point alone.
  record.Elevation = 0;
  record.ExtraLines.clear();
  double easting = 0, northing = 0, latitude = 0, longitude = 0, ellipsoid = 0, geoid = 0;
  bool anyRecord = false;
  bool atAction = false;
  std::string_view raw;
  while (!atAction && NextLine(source, raw)) {
    const std::string_view line = TrimBlanks(raw);
    if (line.empty()) continue;
    const std::string_view code = line.substr(0, 2);
    // The value follows the two-letter code and its colon: "PN:17" gives "17", and "PN:" gives an
    // empty value.
    const std::string_view value = line.size() > 3 ? line.substr(3) : std::string_view();
    bool ok = true;
    if (code == Code::Action) {
      nextAction_.assign(line);
      // An action record with no record after it opens no point: a trailing
      // one would otherwise make a point at coordinates 0.
      if (anyRecord)
        atAction = true;
      else
        record.ActionLine = nextAction_;
      continue;
    }
    anyRecord = true;
    if (code == Code::Number) {
      record.Number.assign(value);
    } else if (code == Code::Name) {
      record.Name.assign(value);
    } else if (code == Code::Station) {
      record.Station.assign(value);
    } else if (code == Code::Offset) {
      record.Offset.assign(value);
    } else if (code == Code::Radius) {
      record.Radius.assign(value);
    } else if (code == Code::Comment) {
      // Several comment records join into one comment, separated by single spaces.
      if (!record.Comment.empty()) record.Comment += ' ';
      record.Comment.append(value);
    } else if (code == Code::Easting) {
      if (!geographic_) ok = TakeNumber(code, value, easting);
    } else if (code == Code::AlternateEasting) {
      // An alternate easting only fills an easting still at 0; a later primary easting record
      // overwrites it.
      if (!geographic_ && easting == 0) ok = TakeNumber(code, value, easting);
    } else if (code == Code::Northing) {
      if (!geographic_) ok = TakeNumber(code, value, northing);
    } else if (code == Code::AlternateNorthing) {
      if (!geographic_ && northing == 0) ok = TakeNumber(code, value, northing);
    } else if (code == Code::Elevation) {
      ok = TakeNumber(code, value, record.Elevation);
      record.ElevationPrecision = ElevationPrecisionOf(value);
    } else if (code == Code::AlternateElevation) {
      if (record.Elevation == 0) {
        ok = TakeNumber(code, value, record.Elevation);
        record.ElevationPrecision = ElevationPrecisionOf(value);
      }
    } else if (code == Code::EllipsoidHeight) {
      ok = TakeNumber(code, value, ellipsoid);
    } else if (code == Code::GeoidHeight) {
      ok = TakeNumber(code, value, geoid);
    } else if (code == Code::Physical) {
      record.Physical.assign(value);
    } else if (code == Code::Owner) {
      record.Owner.assign(value);
    } else if (code == Code::ToPoint) {
      record.ToPoint.assign(value);
    } else if (code == Code::Latitude) {
      if (geographic_) ok = TakeNumber(code, value, latitude);
    } else if (code == Code::Longitude) {
      if (geographic_) ok = TakeNumber(code, value, longitude);
    } else if (code == Code::Feature) {
      record.Feature.assign(value);
    } else if (code == Code::Figure) {
      record.Figure.assign(value);
    } else {
      record.ExtraLines.emplace_back(line);
    }
    // TakeNumber has already refused the file with its message.
    if (!ok) return ReadStatus::Failed;
  }
  // The loop ends both at the end of the file and on a read failure; only the failure is reported.
  if (!source.Failure().empty()) {
    Refuse(source.Failure(), "File Error");
    return ReadStatus::Failed;
  }
  // Only blank lines or action records followed the opening record, so no point is made.
  if (!anyRecord) return ReadStatus::NoPoint;
  if (geographic_) {
    // Geographic sources give latitude and longitude in packed DMS notation, converted to angles
    // here.
    record.InLatNorthY = AngleFromNotation(latitude, PackedDms, parts_);
    record.InLongEastX = AngleFromNotation(longitude, PackedDms, parts_);
  } else {
    record.InLatNorthY = northing;
    record.InLongEastX = easting;
  }
  record.EllipsoidHeight = ellipsoid;
  record.GeoidHeight = geoid;
  // LastPoint tells the caller that the file ended and no action record waits.
  return atAction ? ReadStatus::PointRead : ReadStatus::LastPoint;
}

}  // namespace ostrel
