/*
 * Formats each point as one fixed-column Blue Book position record through ColumnLine, with a
 * per-writer sequence counter that steps by 10. Coordinates become either packed
 * degree-minute-second text with N and W letters, or a northing and easting with three implied
 * decimals plus a zone code chosen from the target row. Unwritable builds the same texts that
 * WritePoint writes, to report a value that would overflow its columns.
 */
#include "formats/blue_book_writer.h"

#include <algorithm>

#include "formats/fixed_columns.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// The zone code of a grid record by target projection row.
std::string ZoneCode(int targetRow) {
  // Any other row, a geographic target included, gets "2203".
  switch (targetRow) {
    case 1: return "0015";  // UTM 15E
    case 2: return "2201";  // state plane North
    case 3: return "2202";  // state plane Central
    default: return "2203";
  }
}

// A value rounded as text with `decimals` implied decimals: the point taken
// out, short decimals filled with blanks, blanks in front to the width.
std::string ImpliedDecimals(std::string text, std::size_t decimals, std::size_t width) {
  // For example, "12.5" with 3 decimals and width 10 becomes "12.5  ", then "125  ", then gains
  // five leading blanks to make ten characters; a text already wider than the width stays long.
  const std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text.append(decimals, ' ');
  } else {
    const std::size_t have = text.size() - point - 1;
    if (have < decimals) text.append(decimals - have, ' ');
    text.erase(point, 1);
  }
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

BlueBookWriter::BlueBookWriter(const FormatContext& context)
    : accuracy_(context.Accuracy),
      geographic_(context.TargetGeographic()),
      zoneCode_(ZoneCode(context.TargetRow)) {}

std::string BlueBookWriter::GridText(const PointRecord& record) const {
  return ImpliedDecimals(FormatToAccuracy(record.OutLatNorthY, accuracy_), 3, 10) +
         ImpliedDecimals(FormatToAccuracy(record.OutLongEastX, accuracy_), 3, 11) + zoneCode_;
}

std::string BlueBookWriter::AngleText(double radians, std::size_t degreeDigits) {
  SplitAngleToParts(radians, accuracy_, parts_);
  std::string degrees = parts_.Degrees;
  degrees.erase(std::remove(degrees.begin(), degrees.end(), '-'), degrees.end());
  // Any minus sign is dropped and the degrees are zero-filled to 2 or 3 digits, while the seconds
  // lose their point and are blank-padded to at least seven characters.
  if (degrees.size() < degreeDigits) degrees.insert(0, degreeDigits - degrees.size(), '0');
  std::string seconds = parts_.Seconds;
  seconds.erase(std::remove(seconds.begin(), seconds.end(), '.'), seconds.end());
  seconds.resize(std::max<std::size_t>(seconds.size(), 7), ' ');
  return degrees + parts_.Minutes + seconds;
}

std::string BlueBookWriter::GeographicText(const PointRecord& record) {
  std::string text = AngleText(record.OutLatNorthY, 2);
  text += 'N';
  text += AngleText(record.OutLongEastX, 3);
  text += 'W';
  return text;
}

std::string BlueBookWriter::ElevationText(const PointRecord& record) {
  // A zero elevation is written as six blanks, so a height of exactly zero looks the same as no
  // height.
  if (record.Elevation == 0) return std::string(6, ' ');
  return ImpliedDecimals(
      FormatToAccuracy(record.Elevation, std::clamp(record.ElevationPrecision, 1, 3)), 2, 6);
}

// The grid coordinates and the elevation must end within their columns, or
// the record would run onto another line.
UnwritableValue BlueBookWriter::Unwritable(const PointRecord& record) const {
  // Grid texts are checked against the widths WritePoint uses, 10 for the northing and 11 for the
  // easting; a geographic target skips this check.
  if (!geographic_) {
    if (!FitsToAccuracy(record.OutLatNorthY, accuracy_) ||
        ImpliedDecimals(FormatToAccuracy(record.OutLatNorthY, accuracy_), 3, 10).size() > 10) {
      return {"northing", record.OutLatNorthY};
    }
    if (!FitsToAccuracy(record.OutLongEastX, accuracy_) ||
        ImpliedDecimals(FormatToAccuracy(record.OutLongEastX, accuracy_), 3, 11).size() > 11) {
      return {"easting", record.OutLongEastX};
    }
  }
  if (!FitsToAccuracy(record.Elevation, std::clamp(record.ElevationPrecision, 1, 3)) ||
      ElevationText(record).size() > 6) {
    return {"elevation", record.Elevation};
  }
  return {};
}

bool BlueBookWriter::WritePoint(LineWriter& target, PointRecord& record) {
  record.Number = FourColumnNumber(record.Number);
  const std::string coordinates = geographic_ ? GeographicText(record) : GridText(record);

  // Clamping only when there is an elevation leaves a zero elevation's precision as it was.
  if (record.Elevation != 0) {
    record.ElevationPrecision = std::clamp(record.ElevationPrecision, 1, 3);
  }
  const std::string elevation = ElevationText(record);

  sequence_ += 10;
  record.BlueBookSequence = std::to_string(sequence_);
  // The sequence is zero-filled to six digits; from 1000000 on, the longer text is written as it
  // is.
  if (record.BlueBookSequence.size() < 6) {
    record.BlueBookSequence.insert(0, 6 - record.BlueBookSequence.size(), '0');
  }

  // The columns match the reader: sequence 1-6, code 7-10, number 11-14, name 15-44, coordinates
  // from 45, elevation 70-75, tail 76-80.
  ColumnLine line(target);
  line.At(1, record.BlueBookSequence);
  line.At(7, geographic_ ? "*80*" : "*81*");
  line.At(11, record.Number);
  line.At(15, record.Name);
  line.At(45, coordinates);
  line.At(70, elevation);
  line.At(76, record.BlueBookTail);
  line.End();
  return target.Ok();
}

}  // namespace ostrel
