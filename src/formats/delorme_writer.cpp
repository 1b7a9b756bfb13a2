/*
 * Writes one line per point: latitude and longitude packed from degree, minute and second parts,
 * then the padded name, then the symbology suffix built once from the context.
 */
#include "formats/delorme_writer.h"

namespace ostrel {

namespace {

// Seconds with two decimals, whatever the accuracy row of the job.
constexpr int SecondsToHundredths = 3;
constexpr std::size_t LabelWidth = 30;

}  // namespace

DelormeWriter::DelormeWriter(const FormatContext& context) {
  // Builds ",symbol,size,colour", which is appended unchanged to every line.
  for (const int value : {context.DelormeSym, context.DelormeSize, context.DelormeColor}) {
    symbology_ += ',';
    symbology_ += std::to_string(value);
  }
}

void DelormeWriter::AppendAngle(double radians) {
  SplitAngleToParts(radians, SecondsToHundredths, parts_);
  line_ += parts_.Degrees;
  line_ += parts_.Minutes;
  line_ += parts_.Seconds;
}

bool DelormeWriter::WritePoint(LineWriter& target, PointRecord& r) {
  // Pads the caller's record in place; names of 30 characters or more are kept whole, not cut.
  if (r.Name.size() < LabelWidth) r.Name.resize(LabelWidth, ' ');
  line_.clear();
  AppendAngle(r.OutLatNorthY);
  line_ += ',';
  AppendAngle(r.OutLongEastX);
  line_ += ',';
  line_ += r.Name;
  line_ += symbology_;
  target.WriteLine(line_);
  return target.Ok();
}

}  // namespace ostrel
