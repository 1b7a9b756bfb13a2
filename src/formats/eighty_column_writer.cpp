#include "formats/eighty_column_writer.h"

#include <algorithm>
#include <cmath>

#include "formats/fixed_columns.h"
#include "text/constants.h"
#include "text/number_pattern.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr const char* EastingPatterns[] = {"#######.000", "#######.00", "#######.0", "#######."};
constexpr const char* NorthingPatterns[] = {"######.000", "######.00", "######.0", "######."};
constexpr const char* ElevationPatterns[] = {"####.00", "####.00", "####.0", "####."};

// The length of a degree-of-curve arc's radius: 100 feet of arc per degree.
constexpr double FeetRadiusOfOneDegree = 5729.577951308238;

bool IsFeet(const std::string& unitsTag) { return unitsTag.starts_with("(f"); }

// More than two decimals in the value's text: the elevation needs column 65.
// Decided on the text, as the value was read or will be shown, not on the
// binary product elevation * 100 (256.1 * 100 is not a whole double).
bool HasThirdDecimal(double value) {
  const std::string text = NumberText(value);
  const std::size_t point = text.find('.');
  return point != std::string::npos && text.size() - point - 1 > 2;
}

std::string EastingText(double easting, int pattern) {
  std::string text = FormatPattern(easting, EastingPatterns[pattern]);
  AlignPoint(text, 8);
  return text;
}

// The northing of a control record; `wide` when it has seven whole digits and
// takes column 56 too.
std::string NorthingText(double northing, int pattern, bool& wide) {
  std::string text = FormatPattern(northing, NorthingPatterns[pattern]);
  wide = northing > 0 && text.find('.') >= 7;
  AlignPoint(text, wide ? 8 : 7);
  return text;
}

// The elevation of a control record from column 58 (blanks without one);
// `shifted` when a third decimal takes column 65 too and moves the trailer on.
std::string ElevationText(const PointRecord& record, bool& shifted) {
  shifted = false;
  if (record.Elevation == 0) return std::string(7, ' ');
  shifted = HasThirdDecimal(record.Elevation);
  const int precision = std::clamp(record.ElevationPrecision, 0, 3);
  std::string text = FormatPattern(
      record.Elevation, precision == 0 && shifted ? "####.000" : ElevationPatterns[precision]);
  AlignPoint(text, 5);
  return text;
}

// A station a+b written as whole groups, "+", and the rest in the pattern:
// the value is rounded first, so 4099.996 feet is 41+00.00, never 40+100.00.
std::string StationText(double value, std::string_view pattern, std::size_t groupDigits,
                        std::string_view lead) {
  std::string text = FormatPattern(value, pattern);
  std::string sign;
  if (text.front() == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  if (whole.size() < groupDigits) whole.insert(0, groupDigits - whole.size(), '0');
  const std::size_t groups = whole.size() - groupDigits;
  std::string station(lead);
  station += sign;
  if (groups == 0) {
    station += '0';
  } else {
    station.append(whole, 0, groups);
  }
  station += '+';
  station.append(whole, groups);
  station.append(text, point);
  station += ' ';
  return station.substr(station.size() - std::min<std::size_t>(station.size(), 13));
}

}  // namespace

EightyColumnWriter::EightyColumnWriter(const FormatContext& context, const EightyColumnStyle& style)
    : accuracy_(std::clamp(context.Accuracy, 0, 5)),
      convertUnits_(IsFeet(context.SourceUnitsTag) != IsFeet(context.TargetUnitsTag)),
      targetFeet_(IsFeet(context.TargetUnitsTag)),
      style_(style) {}

bool EightyColumnWriter::WritePoint(LineWriter& target, PointRecord& record) {
  if (style_.Alignment) {
    WriteAlignmentRecord(target, record);
  } else {
    WriteControlRecord(target, record);
  }
  return target.Ok();
}

void EightyColumnWriter::WriteControlRecord(LineWriter& target, PointRecord& record) const {
  record.Number = FourColumnNumber(record.Number);
  const int pattern = std::min(accuracy_, 3);

  const std::string easting = EastingText(record.OutLongEastX, pattern);
  bool wide = false;
  const std::string northing = NorthingText(record.OutLatNorthY, pattern, wide);
  const std::string_view code =
      wide ? std::string_view(record.ColumnCode).substr(0, 1) : std::string_view(record.ColumnCode);
  bool trailerShifted = false;
  const std::string elevation = ElevationText(record, trailerShifted);

  ColumnLine line(target);
  line.At(1, record.Number);
  line.At(5, record.Name);
  line.At(35, easting);
  line.At(46, northing);
  line.At(wide ? 57 : 56, code);
  line.At(58, elevation);
  if (trailerShifted) {
    line.At(66, std::string_view(record.ControlTrailer)
                    .substr(std::min<std::size_t>(1, record.ControlTrailer.size())));
  } else {
    line.At(65, record.ControlTrailer);
  }
  line.End();
}

// Each number must end within its columns: a wider one would push the rest of
// the record onto another line (a control record) or out of its columns.
UnwritableValue EightyColumnWriter::Unwritable(const PointRecord& record) const {
  const int pattern = style_.Alignment ? 0 : std::min(accuracy_, 3);
  // A value too large for the rounding would read as 0 and fit.
  if (!FitsToAccuracy(record.OutLongEastX, 0) ||
      EastingText(record.OutLongEastX, pattern).size() > 11) {
    return {"easting", record.OutLongEastX};
  }
  // An alignment record rounds its northing to fit and has no elevation.
  if (style_.Alignment) return {};
  bool wide = false;
  if (!FitsToAccuracy(record.OutLatNorthY, 0) ||
      NorthingText(record.OutLatNorthY, pattern, wide).size() > (wide ? 11u : 10u)) {
    return {"northing", record.OutLatNorthY};
  }
  bool shifted = false;
  if (!FitsToAccuracy(record.Elevation, 0) ||
      ElevationText(record, shifted).size() > (shifted ? 8u : 7u)) {
    return {"elevation", record.Elevation};
  }
  return {};
}

std::string EightyColumnWriter::Station(const PointRecord& record) const {
  const std::string station = Columns(record.Station, 1, 13);
  if (!convertUnits_ || station.find('+') == std::string::npos) return station;
  std::string digits = station;
  digits.erase(std::remove(digits.begin(), digits.end(), '+'), digits.end());
  const double value = ParseLenient(digits);
  if (targetFeet_) return StationText(value * FeetPerMetre, "0.00", 2, "     ");
  return StationText(value / FeetPerMetre, "0.000", 3, "   ");
}

std::string EightyColumnWriter::Curve(const PointRecord& record) const {
  const std::string curve = Columns(record.Radius, 1, 12);
  if (!convertUnits_ || IsBlank(curve)) return curve;
  const char last = curve[curve.find_last_not_of(' ')];
  const char direction = last == 'L' || last == 'R' ? last : ' ';

  const std::string_view line = record.AlignmentLine;
  double radius = 0;
  const bool degreeOfCurve =
      Columns(line, 26, 26) == " " && Columns(line, 29, 29) == " " && Columns(line, 32, 32) == ".";
  if (degreeOfCurve && !targetFeet_) {
    const double degrees = ParseLenient(Columns(line, 23, 25)) +
                           ParseLenient(Columns(line, 27, 28)) / 60 +
                           ParseLenient(Columns(line, 30, 34)) / 3600;
    if (degrees > 0) radius = FeetRadiusOfOneDegree / degrees;
  } else if (Columns(line, 29, 29) == ".") {
    radius = ParseLenient(Columns(line, 23, 34));
  }
  if (!(radius > 0) || !std::isfinite(radius)) return curve;
  radius = targetFeet_ ? radius * FeetPerMetre : radius / FeetPerMetre;
  const std::string text = FormatPattern(radius, "     0.000 ");
  return text.substr(text.size() - 11) + direction;
}

void EightyColumnWriter::WriteAlignmentRecord(LineWriter& target, const PointRecord& record) const {
  const std::string_view line = record.AlignmentLine;
  const std::size_t trim = static_cast<std::size_t>(std::clamp(style_.CodeTrim, 0, 2));
  std::string code = Columns(line, 56, 59 - trim);
  code.append(trim, ' ');

  const std::string easting = EastingText(record.OutLongEastX, 0);
  // Ten columns hold the northing: a northing of seven whole digits is
  // rounded to the decimals that fit rather than cut.
  std::string northing;
  for (const char* pattern : {"#######.000", "#######.00", "#######.0", "#######."}) {
    northing = FormatPattern(record.OutLatNorthY, pattern);
    AlignPoint(northing, 7);
    if (northing.size() <= 10) break;
  }
  northing.resize(std::min<std::size_t>(northing.size(), 10));

  std::string text = Columns(line, 1, 9);
  text += Station(record);
  text += Curve(record);
  text += easting;
  text += northing;
  text += code;
  text += Columns(line, 60 - trim, 65 - trim);
  if (line.size() > 65) text += line.substr(65);
  target.WriteLine(text);
}

}  // namespace ostrel
