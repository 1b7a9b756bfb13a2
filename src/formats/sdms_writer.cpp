/*
 * Writes an SDMS target. WriteHeader writes the target's datum and projection records, and a units
 * record only when the target is not geographic. WritePoint writes the point's action record as it
 * was read, then one "CODE:value" record per field in a fixed order. Coordinates come from the Out
 * fields and heights from the record, formatted to the job's accuracy.
 */
#include "formats/sdms_writer.h"

#include "formats/field_code.h"
#include "text/angle_text.h"
#include "text/number_text.h"

namespace ostrel {

// Feet are chosen only when the target units tag is exactly "(f)"; any other tag writes meters.
SdmsWriter::SdmsWriter(const FormatContext& context)
    : datumLabel_(context.TargetDatumLabel),
      zoneName_(context.TargetZoneName),
      feet_(context.TargetUnitsTag == "(f)"),
      geographic_(context.TargetGeographic()),
      accuracy_(context.Accuracy) {}

// For example code "PN" and value "17" give the line "PN:17".
void SdmsWriter::WriteRecord(LineWriter& target, std::string_view code, std::string_view value) {
  target.Write(code);
  target.Put(':');
  target.WriteLine(value);
}

void SdmsWriter::WriteLinear(LineWriter& target, std::string_view code, double value) {
  char text[NumberTextCapacity];
  WriteRecord(target, code, std::string_view(text, WriteToAccuracy(text, value, accuracy_)));
}

// The angle is given in radians and written in packed DMS notation.
void SdmsWriter::WriteAngle(LineWriter& target, std::string_view code, double radians) {
  char text[LatLongTextCapacity];
  WriteRecord(target, code,
              std::string_view(text, WriteLatLong(text, radians, PackedDms, accuracy_)));
}

bool SdmsWriter::WriteHeader(LineWriter& target) {
  WriteRecord(target, FieldCode::Datum, datumLabel_);
  WriteRecord(target, FieldCode::Comment, "Projection=" + zoneName_);
  if (!geographic_) {
    WriteRecord(target, FieldCode::Comment, feet_ ? "Units=FEET" : "Units=METERS");
  }
  return target.Ok();
}

UnwritableValue SdmsWriter::Unwritable(const PointRecord& record) const {
  return UnwritableHeight(record, accuracy_);
}

bool SdmsWriter::WritePoint(LineWriter& target, PointRecord& r) {
  namespace Code = FieldCode;
  target.WriteLine(r.ActionLine);
  WriteRecord(target, Code::Number, r.Number);
  // These blank-filled values are the record's defaults and mean the field is unset, so no record
  // is written; ToPoint "XXXX" is skipped too.
  if (r.Physical != "   ") WriteRecord(target, Code::Physical, r.Physical);
  if (r.Owner != "    ") WriteRecord(target, Code::Owner, r.Owner);
  if (r.ToPoint != "    " && r.ToPoint != "XXXX") WriteRecord(target, Code::ToPoint, r.ToPoint);
  if (geographic_) {
    WriteAngle(target, Code::Latitude, r.OutLatNorthY);
    WriteAngle(target, Code::Longitude, r.OutLongEastX);
  } else {
    WriteLinear(target, Code::Northing, r.OutLatNorthY);
    WriteLinear(target, Code::Easting, r.OutLongEastX);
  }
  // A height of exactly 0 is not written, like a missing record.
  if (r.Elevation != 0) WriteLinear(target, Code::Elevation, r.Elevation);
  if (r.GeoidHeight != 0) WriteLinear(target, Code::GeoidHeight, r.GeoidHeight);
  if (r.EllipsoidHeight != 0) WriteLinear(target, Code::EllipsoidHeight, r.EllipsoidHeight);
  WriteRecord(target, Code::Feature, r.Feature);
  if (!r.Figure.empty()) WriteRecord(target, Code::Figure, r.Figure);
  // Records no field took are written back unchanged, between the figure and the station records.
  for (const std::string& extra : r.ExtraLines) target.WriteLine(extra);
  if (!r.Station.empty()) WriteRecord(target, Code::Station, r.Station);
  if (!r.Offset.empty()) WriteRecord(target, Code::Offset, r.Offset);
  if (!r.Name.empty()) WriteRecord(target, Code::Name, r.Name);
  if (!r.Comment.empty()) WriteRecord(target, Code::Comment, r.Comment);
  return target.Ok();
}

}  // namespace ostrel
