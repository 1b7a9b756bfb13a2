/*
 * Builds one header-less line per point in a reused buffer: the easting and northing (or longitude
 * and latitude, in decimal degrees) to the chosen accuracy, the elevation or a configured default
 * text, and a quoted name cut to eleven bytes. The name comes from the user's chosen field unless
 * that field holds only blanks.
 */
#include "formats/trimble_waypoint_writer.h"

#include "formats/field_code.h"
#include "text/angle_text.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// The name is cut to this many bytes after its outer quotes are dropped.
constexpr std::size_t WaypointNameLength = 11;

bool IsBlank(const std::string& text) { return TrimBlanks(text).empty(); }

}  // namespace

TrimbleWaypointWriter::TrimbleWaypointWriter(const FormatContext& context)
    : geographic_(context.TargetGeographic()),
      accuracy_(context.Accuracy),
      nameSource_(context.WaypointNameSource),
      defaultElevation_(context.DefaultWaypointElevation) {}

void TrimbleWaypointWriter::AppendCoordinate(double value) {
  if (geographic_) {
    char text[LatLongTextCapacity];
    line_.append(text, WriteLatLong(text, value, DecimalDegrees, accuracy_));
  } else {
    char text[NumberTextCapacity];
    line_.append(text, WriteToAccuracy(text, value, accuracy_));
  }
}

// The field the user chose, or else the first of number, name and station
// that holds more than blanks: a waypoint needs a name to be told apart.
std::string_view TrimbleWaypointWriter::WaypointName(const PointRecord& r) const {
  const std::string& chosen = nameSource_ == FieldCode::Station ? r.Station
                              : nameSource_ == FieldCode::Name  ? r.Name
                                                                : r.Number;
  // The chosen field is tried first; when all are blank the chosen one is returned anyway.
  for (const std::string* name : {&chosen, &r.Number, &r.Name, &r.Station}) {
    if (!IsBlank(*name)) return *name;
  }
  return chosen;
}

UnwritableValue TrimbleWaypointWriter::Unwritable(const PointRecord& record) const {
  return UnwritableHeight(record, accuracy_, true);
}

bool TrimbleWaypointWriter::WritePoint(LineWriter& target, PointRecord& r) {
  line_.clear();
  AppendCoordinate(r.OutLongEastX);
  line_ += ',';
  AppendCoordinate(r.OutLatNorthY);
  line_ += ',';
  // A zero elevation counts as none and gets the default text, written as given.
  if (r.Elevation != 0) {
    char text[NumberTextCapacity];
    line_.append(text, WriteToAccuracy(text, r.Elevation, accuracy_));
  } else {
    line_ += defaultElevation_;
  }
  line_ += ',';
  std::string_view name = WaypointName(r);
  // One quote at each end is dropped so the wrapping quotes below are not doubled; inner quotes
  // stay.
  if (!name.empty() && name.front() == '"') name.remove_prefix(1);
  if (!name.empty() && name.back() == '"') name.remove_suffix(1);
  line_ += '"';
  line_ += name.substr(0, WaypointNameLength);
  line_ += '"';
  target.WriteLine(line_);
  return target.Ok();
}

}  // namespace ostrel
