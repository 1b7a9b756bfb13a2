#include "formats/delimited_reader.h"

#include "formats/field_kind.h"
#include "text/number_text.h"

namespace ostrel {

DelimitedReader::DelimitedReader(const FormatSpec& format, const FormatContext& context)
    : delimiter_(format.Delimiter),
      kinds_(FieldKinds(format.FieldList)),
      switchToSemicolon_(format.Delimiter != ';' &&
                         format.FieldList.find("25") != std::string::npos),
      geographic_(context.SourceGeographic()),
      notation_(context.InputNotation) {}

ReadStatus DelimitedReader::ReadPoint(LineReader& source, PointRecord& record) {
  // A line feed that separates fields cannot also end lines.
  source.SetLineEnds(delimiter_ == '\n' ? LineReader::LineEnds::CarriageReturn
                                        : LineReader::LineEnds::Any);
  std::string_view line;
  for (;;) {
    record.ResetForDelimitedLine();
    if (!source.ReadLine(line)) {
      if (source.Failure().empty()) return ReadStatus::NoPoint;
      Refuse(source.Failure(), "File Error");
      return ReadStatus::Failed;
    }
    if (line.find(delimiter_) == std::string_view::npos) continue;
    recordLine_ = source.LinesRead();
    TakeFields(line, record);
    if (record.InLatNorthY != 0 && record.InLongEastX != 0) break;
  }
  if (geographic_) {
    record.InLatNorthY = AngleFromNotation(record.InLatNorthY, notation_, parts_);
    record.InLongEastX = AngleFromNotation(record.InLongEastX, notation_, parts_);
  }
  return ReadStatus::PointRead;
}

void DelimitedReader::TakeFields(std::string_view rest, PointRecord& r) const {
  char delimiter = delimiter_;
  bool maySwitch = switchToSemicolon_;
  std::size_t end = rest.find(delimiter);
  for (const int kind : kinds_) {
    const std::string_view field = rest.substr(0, end);
    switch (kind) {
      case YCoordNorthingLatitude: r.InLatNorthY = ParseLenient(field); break;
      case XCoordEastingLongitude: r.InLongEastX = ParseLenient(field); break;
      case NameField: r.Name.assign(StripQuotesView(field)); break;
      case NumberField: r.Number.assign(StripQuotesView(field)); break;
      case ElevationField: r.Elevation = ParseLenient(field); break;
      case GeoidHeightField: r.GeoidHeight = ParseLenient(field); break;
      case EllipsoidHeightField: r.EllipsoidHeight = ParseLenient(field); break;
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
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    end = rest.find(delimiter);
    if (end == std::string_view::npos && maySwitch) {
      delimiter = ';';
      maySwitch = false;
      end = rest.find(delimiter);
    }
  }
}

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
