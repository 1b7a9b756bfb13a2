/*
 * Reads delimited point lines. ReadPoint pulls lines from the LineReader and skips any without the
 * delimiter. TakeFields cuts each line into the record and a set of number texts, and TakeNumbers
 * parses those texts and decides whether the line is a point, passed over, or refused.
 * pointsBegun_ is the state shared between calls: once set by a point or a refused line, title
 * lines are no longer passed over. Geographic sources have their coordinates converted from the
 * input notation after reading. DelimitedFields repeats TakeFields' cutting, including the switch
 * to ';', to return the raw texts.
 */
#include "formats/delimited_reader.h"

#include <utility>

#include "formats/field_kind.h"
#include "text/number_text.h"

namespace ostrel {

// kinds_ is parsed once here and reused for every line. The ';' switch is armed only when the
// delimiter is not already ';' and the field list text contains "25".
DelimitedReader::DelimitedReader(const FormatSpec& format, const FormatContext& context)
    : delimiter_(format.Delimiter),
      kinds_(FieldKinds(format.FieldList)),
      switchToSemicolon_(format.Delimiter != ';' &&
                         format.FieldList.find("25") != std::string::npos),
      geographic_(context.SourceGeographic()),
      notation_(context.InputNotation),
      sourceFile_(context.SourceFile) {}

ReadStatus DelimitedReader::ReadPoint(LineReader& source, PointRecord& record) {
  // A line feed that separates fields cannot also end lines.
  source.SetLineEnds(delimiter_ == '\n' ? LineReader::LineEnds::CarriageReturn
                                        : LineReader::LineEnds::Any);
  std::string_view line;
  for (;;) {
    // The reset runs on every pass of the loop, because TakeFields may already have filled the
    // record from a line that is then passed over.
    record.ResetForDelimitedLine();
    if (!source.ReadLine(line)) {
      // An empty failure text means a normal end of input (NoPoint); any other failure is reported
      // and ends the read as Failed.
      if (source.Failure().empty()) return ReadStatus::NoPoint;
      Refuse(source.Failure(), "File Error");
      return ReadStatus::Failed;
    }
    // A line without the delimiter is skipped silently and does not set pointsBegun_.
    if (line.find(delimiter_) == std::string_view::npos) continue;
    // Kept for RefuseField, which adds linesBefore_ to it in its message.
    recordLine_ = source.LinesRead();
    NumberFields numbers;
    TakeFields(line, record, numbers);
    const LineKind kind = TakeNumbers(line, numbers, record);
    if (kind == LineKind::PassedOver) continue;
    // A refused line also counts as begun, so a later line of words is refused rather than taken
    // for a title.
    pointsBegun_ = true;
    if (kind == LineKind::Refused) return ReadStatus::Refused;
    break;
  }
  if (geographic_) {
    // Only a finished point is converted; parts_ is scratch space reused for each conversion.
    record.InLatNorthY = AngleFromNotation(record.InLatNorthY, notation_, parts_);
    record.InLongEastX = AngleFromNotation(record.InLongEastX, notation_, parts_);
  }
  return ReadStatus::PointRead;
}

// Each number field holds a number and nothing else, or (a height) nothing at
// all; none is read up to its first character that is not part of a number.
DelimitedReader::LineKind DelimitedReader::TakeNumbers(std::string_view line,
                                                       const NumberFields& fields, PointRecord& r) {
  // Each entry is empty when the layout has no such field, which is different from a field that is
  // present but blank.
  const auto& north = fields[NorthText];
  const auto& east = fields[EastText];
  // A layout without both coordinates reads no point.
  if (!north || !east) return LineKind::PassedOver;
  double northValue = 0;
  double eastValue = 0;
  const bool northNumber = ParseWholeLenient(*north, northValue);
  const bool eastNumber = ParseWholeLenient(*east, eastValue);
  // For example, "Name,North,East" before any point fails both parses and is passed over. After a
  // point, the same line is refused and names the north field, since north is reported whenever it
  // failed. When only one coordinate fails, that one is named.
  if (!northNumber || !eastNumber) {
    if (IsEmptyRow(line)) return LineKind::PassedOver;
    // Words where the coordinates stand, before the first point: a title line.
    if (!northNumber && !eastNumber && !pointsBegun_) return LineKind::PassedOver;
    return northNumber ? RefuseField(EastText, *east) : RefuseField(NorthText, *north);
  }
  // A coordinate of exactly 0 marks a line that holds no point (the datum
  // line of a WayPoints+ file).
  if (northValue == 0 || eastValue == 0) return LineKind::PassedOver;
  // Heights are parsed straight into the record. The coordinates are stored only after every
  // height has passed. A blank or absent height leaves the record's value as the reset set it.
  for (const auto& [which, value] :
       {std::pair{ElevationText, &r.Elevation}, std::pair{GeoidText, &r.GeoidHeight},
        std::pair{EllipsoidText, &r.EllipsoidHeight}}) {
    const auto& text = fields[which];
    if (text && !IsBlankField(*text) && !ParseWholeLenient(*text, *value)) {
      return RefuseField(which, *text);
    }
  }
  r.InLatNorthY = northValue;
  r.InLongEastX = eastValue;
  return LineKind::Point;
}

// Nothing but delimiters and blanks: an empty row, as spreadsheets write them.
bool DelimitedReader::IsEmptyRow(std::string_view line) const {
  for (const char c : line) {
    // With the switch armed, ';' also counts as a delimiter, so ",, ;" read with a ',' delimiter
    // is an empty row.
    if (c != ' ' && c != '\t' && c != delimiter_ && !(switchToSemicolon_ && c == ';')) {
      return false;
    }
  }
  return true;
}

// which indexes both name arrays in NumberText order. Geographic sources name the coordinates
// latitude and longitude.
DelimitedReader::LineKind DelimitedReader::RefuseField(int which, std::string_view text) {
  static constexpr const char* Projected[] = {"northing", "easting", "elevation", "geoid height",
                                              "ellipsoid height"};
  static constexpr const char* Geographic[] = {"latitude", "longitude", "elevation", "geoid height",
                                               "ellipsoid height"};
  // Enough of the field to find it by; a whole line's worth helps nobody.
  constexpr std::size_t Shown = 40;
  std::string message = "Line " + std::to_string(linesBefore_ + recordLine_) + " of " +
                        sourceFile_ + ": the " + (geographic_ ? Geographic : Projected)[which];
  // The text is trimmed before the blank test, so a field of only blanks is reported as missing. A
  // 50-character field shows its first 40 characters followed by "...".
  text = TrimBlanks(text);
  if (IsBlankField(text)) {
    message += " is missing.";
  } else {
    message += " \"" + std::string(text.substr(0, Shown)) + (text.size() > Shown ? "..." : "") +
               "\" is not a number.";
  }
  Refuse(message + "\r\nThis line will be skipped.", "Point Not Converted");
  return LineKind::Refused;
}

// Each kind takes one field, up to the current delimiter. Once the line runs out, the remaining
// kinds get empty views. Both comment kinds append to the same Comment. Kinds not listed take a
// field and store nothing.
void DelimitedReader::TakeFields(std::string_view rest, PointRecord& r,
                                 NumberFields& numbers) const {
  char delimiter = delimiter_;
  bool maySwitch = switchToSemicolon_;
  std::size_t end = rest.find(delimiter);
  for (const int kind : kinds_) {
    const std::string_view field = rest.substr(0, end);
    switch (kind) {
      case YCoordNorthingLatitude: numbers[NorthText] = field; break;
      case XCoordEastingLongitude: numbers[EastText] = field; break;
      case NameField: r.Name.assign(StripQuotesView(field)); break;
      case NumberField: r.Number.assign(StripQuotesView(field)); break;
      case ElevationField: numbers[ElevationText] = field; break;
      case GeoidHeightField: numbers[GeoidText] = field; break;
      case EllipsoidHeightField: numbers[EllipsoidText] = field; break;
      // The anything-else field takes the whole remainder, delimiters included, and ends the walk.
      case AnythingElseField: r.AnythingElse.assign(rest); return;
      case PhysicalField: r.Physical.assign(field); break;
      case OwnerField: r.Owner.assign(field); break;
      case ToPointField: r.ToPoint.assign(field); break;
      case FeatureField: r.Feature.assign(field); break;
      case FigureField: r.Figure.assign(field); break;
      case StationField: r.Station.assign(field); break;
      case OffsetField: r.Offset.assign(field); break;
      case CommentField:
      case GeopakCommentField: r.Comment.append(StripQuotesView(field)); break;
      default:
        if (kind >= Attribute1Field && kind <= Attribute9Field) {
          r.Attribute(kind - Attribute1Field + 1).assign(field);
        }
        break;
    }
    // When no delimiter is left, substr(0, npos) has already given the whole remainder as the last
    // field.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    end = rest.find(delimiter);
    // The switch happens at most once. For example, with ',' and "1,2;note", the field "1" leaves
    // "2;note"; no ',' remains, so ';' cuts "2" and then "note".
    if (end == std::string_view::npos && maySwitch) {
      delimiter = ';';
      maySwitch = false;
      end = rest.find(delimiter);
    }
  }
}

// Returns one string per kind, as TakeFields cuts them but unparsed. After an anything-else field,
// every later kind gets an empty string.
std::vector<std::string> DelimitedFields(std::string_view rest, const FormatSpec& format) {
  char delimiter = format.Delimiter;
  bool maySwitch = delimiter != ';' && format.FieldList.find("25") != std::string::npos;
  std::vector<std::string> fields;
  std::size_t end = rest.find(delimiter);
  for (const int kind : FieldKinds(format.FieldList)) {
    if (kind == AnythingElseField) {
      fields.emplace_back(rest);
      rest = {};
    } else {
      fields.emplace_back(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    end = rest.find(delimiter);
    if (end == std::string_view::npos && maySwitch) {
      delimiter = ';';
      maySwitch = false;
      end = rest.find(delimiter);
    }
  }
  return fields;
}

}  // namespace ostrel
