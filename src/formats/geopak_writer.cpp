/*
 * Turns each point into one Geopak "STO POI" command. WritePoint picks northing-then-easting or
 * X-then-Y from the target fixed at construction. WriteLine builds the text in the reused buffer,
 * and WriteTrailer ends the file with the closing line.
 */
#include "formats/geopak_writer.h"

#include "text/number_text.h"

namespace ostrel {

GeopakWriter::GeopakWriter(GeopakTarget target, const FormatContext& context)
    : target_(target), accuracy_(context.Accuracy) {}

bool GeopakWriter::WritePoint(LineWriter& target, PointRecord& record) {
  return target_ == GeopakTarget::NE ? WriteGPN(target, record) : WriteGPX(target, record);
}

bool GeopakWriter::WriteTrailer(LineWriter& target) {
  target.WriteLine(GeopakEndLine);
  return target.Ok();
}

bool GeopakWriter::WriteGPN(LineWriter& target, const PointRecord& record) {
  return WriteLine(target, record, true);
}

bool GeopakWriter::WriteGPX(LineWriter& target, const PointRecord& record) {
  return WriteLine(target, record, false);
}

UnwritableValue GeopakWriter::Unwritable(const PointRecord& record) const {
  return UnwritableHeight(record, accuracy_, true);
}

void GeopakWriter::AppendLinear(std::string_view label, double value) {
  char text[NumberTextCapacity];
  line_ += label;
  // WriteToAccuracy fills the stack buffer and gives the count of characters it wrote, so only
  // those characters are appended, rounded to the context's accuracy.
  line_.append(text, WriteToAccuracy(text, value, accuracy_));
}

bool GeopakWriter::WriteLine(LineWriter& target, const PointRecord& r, bool northingFirst) {
  // Assigning rather than appending clears the previous point's text from the reused buffer.
  line_.assign("STO POI ");
  line_ += r.Number;
  if (northingFirst) {
    AppendLinear("  N ", r.OutLatNorthY);
    AppendLinear("  E ", r.OutLongEastX);
  } else {
    AppendLinear("  X ", r.OutLongEastX);
    AppendLinear("  Y ", r.OutLatNorthY);
  }
  // Geopak stores the elevation even when it is 0.
  AppendLinear("  EL ", r.Elevation);
  // An empty feature or name leaves out its whole labelled part, not just the value.
  if (!r.Feature.empty()) {
    line_ += "  FEA ";
    line_ += r.Feature;
  }
  if (!r.Name.empty()) {
    line_ += "  DES \"";
    line_ += r.Name;
    line_ += '"';
  }
  target.WriteLine(line_);
  return target.Ok();
}

}  // namespace ostrel
