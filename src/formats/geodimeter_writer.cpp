/*
 * Writes each point as a run of label=value lines, choosing the control or alignment labels by the
 * file kind fixed at construction. WriteLinear formats a coordinate at the job's accuracy row into
 * a stack buffer and passes it to WriteLabel, which writes one line.
 */
#include "formats/geodimeter_writer.h"

#include "text/number_text.h"

namespace ostrel {

GeodimeterWriter::GeodimeterWriter(GeodimeterFile file, const FormatContext& context)
    : file_(file), accuracy_(context.Accuracy) {}

void GeodimeterWriter::WriteLabel(LineWriter& target, std::string_view label,
                                  std::string_view value) {
  target.Write(label);
  target.Put('=');
  target.WriteLine(value);
}

void GeodimeterWriter::WriteLinear(LineWriter& target, std::string_view label, double value) {
  char text[NumberTextCapacity];
  // The count returned by WriteToAccuracy bounds the view, so only the characters it wrote are
  // passed on.
  WriteLabel(target, label, std::string_view(text, WriteToAccuracy(text, value, accuracy_)));
}

UnwritableValue GeodimeterWriter::Unwritable(const PointRecord& record) const {
  // Alignment files check nothing here and accept every point.
  if (file_ != GeodimeterFile::Control) return {};
  return UnwritableHeight(record, accuracy_, true);
}

bool GeodimeterWriter::WritePoint(LineWriter& target, PointRecord& r) {
  if (file_ == GeodimeterFile::Control) {
    WriteLabel(target, "5", r.Number);
    WriteLabel(target, "4", r.Name);
    WriteLinear(target, "37", r.OutLatNorthY);
    WriteLinear(target, "38", r.OutLongEastX);
    // A point without elevation still has its label, left empty.
    if (r.Elevation != 0) {
      WriteLinear(target, "39", r.Elevation);
    } else {
      WriteLabel(target, "39", "");
    }
  } else {
    // An empty station or radius drops its line altogether, unlike the control record's elevation
    // label.
    if (!r.Station.empty()) WriteLabel(target, "80", r.Station);
    WriteLinear(target, "37", r.OutLatNorthY);
    WriteLinear(target, "38", r.OutLongEastX);
    if (!r.Radius.empty()) WriteLabel(target, "64", r.Radius);
  }
  return target.Ok();
}

}  // namespace ostrel
