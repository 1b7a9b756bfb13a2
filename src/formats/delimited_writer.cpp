/*
 * Builds each output line in line_ by walking the layout's field kinds. Coordinates are written in
 * the layout's notation or to the accuracy, heights only when nonzero, and texts trimmed (or
 * quoted for MXF). Each field is followed by the delimiter, or by ';' before a Geopak comment.
 * WriteHeader writes the WayPoints+ datum line or the user's header. Unwritable walks the same
 * kinds to find a height the accuracy cannot write.
 */
#include "formats/delimited_writer.h"

#include "formats/field_kind.h"
#include "text/angle_text.h"
#include "text/number_text.h"

namespace ostrel {

DelimitedWriter::DelimitedWriter(const FormatSpec& format, DelimitedTarget target,
                                 const FormatContext& context)
    : format_(format),
      target_(target),
      kinds_(FieldKinds(format.FieldList)),
      geographic_(context.TargetGeographic()),
      accuracy_(context.Accuracy) {
  // Date and time are joined with no separator after each is trimmed.
  runDateTime_.assign(TrimBlanks(context.RunDate));
  runDateTime_.append(TrimBlanks(context.RunTime));
}

bool DelimitedWriter::WriteHeader(LineWriter& target) {
  // Only WayPoints+ and user layouts with IncludeHeader set and a non-empty header write a line;
  // MXF writes none.
  if (target_ == DelimitedTarget::WayPoints) {
    target.WriteLine(WayPointsDatumLine);
  } else if (target_ == DelimitedTarget::UserDefined && format_.IncludeHeader &&
             !format_.Header.empty()) {
    // The stored header ends with the delimiter, which the line leaves out.
    target.WriteLine(std::string_view(format_.Header).substr(0, format_.Header.size() - 1));
  }
  return target.Ok();
}

UnwritableValue DelimitedWriter::Unwritable(const PointRecord& record) const {
  // Follows what WritePoint writes: nothing after the anything-else field is written, and zero
  // heights are left out. The first height that does not fit is returned; the result is empty when
  // all fit.
  for (const int kind : kinds_) {
    if (kind == AnythingElseField) break;  // it ends the line
    if (kind < ElevationField || kind > EllipsoidHeightField) continue;
    const double height = kind == ElevationField     ? record.Elevation
                          : kind == GeoidHeightField ? record.GeoidHeight
                                                     : record.EllipsoidHeight;
    if (height != 0 && !FitsToAccuracy(height, accuracy_)) {
      return {kind == ElevationField     ? "elevation"
              : kind == GeoidHeightField ? "geoid height"
                                         : "ellipsoid height",
              height};
    }
  }
  return {};
}

void DelimitedWriter::AppendLinear(double value) {
  char text[NumberTextCapacity];
  // WriteToAccuracy returns the number of characters it wrote into text.
  line_.append(text, WriteToAccuracy(text, value, accuracy_));
}

void DelimitedWriter::AppendCoordinate(double value) {
  if (geographic_) {
    char text[LatLongTextCapacity];
    line_.append(text, WriteLatLong(text, value, format_.LatLongNotation, accuracy_));
  } else {
    AppendLinear(value);
  }
}

void DelimitedWriter::AppendText(const std::string& text, bool quoted) {
  // Quoted texts keep their blanks; only unquoted ones are trimmed.
  if (quoted) {
    line_ += '"';
    line_ += text;
    line_ += '"';
  } else {
    line_ += TrimBlanks(text);
  }
}

bool DelimitedWriter::WritePoint(LineWriter& target, PointRecord& r) {
  const bool mxf = target_ == DelimitedTarget::Mxf;
  line_.clear();
  bool endedWithRest = false;
  for (std::size_t i = 0; i < kinds_.size() && !endedWithRest; ++i) {
    const int kind = kinds_[i];
    switch (kind) {
      case YCoordNorthingLatitude: AppendCoordinate(r.OutLatNorthY); break;
      case XCoordEastingLongitude: AppendCoordinate(r.OutLongEastX); break;
      case NameField: AppendText(r.Name, mxf); break;
      case NumberField: AppendText(r.Number, mxf); break;
      case CommentField: AppendText(r.Comment, mxf); break;
      case ElevationField:
        if (r.Elevation != 0) AppendLinear(r.Elevation);
        break;
      case GeoidHeightField:
        if (r.GeoidHeight != 0) AppendLinear(r.GeoidHeight);
        break;
      case EllipsoidHeightField:
        if (r.EllipsoidHeight != 0) AppendLinear(r.EllipsoidHeight);
        break;
      case AnythingElseField:
        // The rest of the source line ends the line. Without it, the field
        // and the delimiter before it go.
        if (r.AnythingElse.empty()) {
          // For example, kinds Name and anything-else with ',' give "A," so far; dropping the last
          // character leaves "A".
          if (!line_.empty()) line_.pop_back();
        } else {
          line_ += r.AnythingElse;
        }
        endedWithRest = true;
        // Skips the delimiter append below, since the appended rest already ends the line.
        continue;
      case PhysicalField: AppendText(r.Physical, false); break;
      case OwnerField: AppendText(r.Owner, false); break;
      case ToPointField: AppendText(r.ToPoint, false); break;
      case FeatureField: AppendText(r.Feature, false); break;
      case FigureField: AppendText(r.Figure, false); break;
      case StationField: AppendText(r.Station, false); break;
      case OffsetField: AppendText(r.Offset, false); break;
      case GeopakCommentField: AppendText(r.Comment, false); break;
      // Replaces the line built so far with the prefix.
      case WayPointsPrefixField: line_.assign("WP,DMS,"); break;
      case RunDateTimeField: line_ += runDateTime_; break;
      default:
        if (kind >= Attribute1Field && kind <= Attribute9Field) {
          AppendText(r.Attribute(kind - Attribute1Field + 1), false);
        }
        break;
    }
    // For example, kinds North, East and Geopak comment with ',' give "100,200;note".
    const bool commentFollows = i + 1 < kinds_.size() && kinds_[i + 1] == GeopakCommentField;
    line_ += commentFollows ? ';' : format_.Delimiter;
  }
  // Drops the delimiter left after the last field. A line ended by the rest has no trailing
  // delimiter to drop.
  if (!endedWithRest) line_.pop_back();
  target.WriteLine(line_);
  return target.Ok();
}

}  // namespace ostrel
