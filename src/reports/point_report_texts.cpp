#include "reports/point_report_texts.h"

#include "reports/system_classes.h"
#include "text/angle_text.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// The convergence angle always shows seconds with two decimals, the
// seconds decimals of accuracy row 3, whatever the job's accuracy.
constexpr int ThetaAccuracy = 3;

std::string CoordinateText(double value, bool latLong, int accuracy, DmsParts& parts) {
  if (latLong) return FormatLatLong(value, SpacedDms, accuracy, parts);
  return FormatToAccuracy(value, accuracy);
}

}  // namespace

void MakePointReportTexts(const PointCoordinates& point, const GeodeticState& state,
                          const ReportContext& context, PointReportTexts& texts) {
  DmsParts parts;
  const bool sourceLatLong = IsLatLongRow(context.SourceRow);
  const bool targetLatLong = IsLatLongRow(context.TargetRow);
  texts.SrcNorthText = CoordinateText(point.InLatNorthY, sourceLatLong, context.Accuracy, parts);
  texts.SrcEastText = CoordinateText(point.InLongEastX, sourceLatLong, context.Accuracy, parts);
  texts.TgtNorthText = CoordinateText(point.OutLatNorthY, targetLatLong, context.Accuracy, parts);
  texts.TgtEastText = CoordinateText(point.OutLongEastX, targetLatLong, context.Accuracy, parts);
  if (IsConvergenceTarget(context.TargetRow)) {
    texts.ThetaText = FormatLatLong(state.TargetConvergence, SpacedDms, ThetaAccuracy, parts);
  }
  if (IsScaleTarget(context.TargetRow)) texts.ScaleText = ScaleFactorText(state.TargetScaleFactor);
}

std::string ScaleFactorText(double scaleFactor) {
  // The text of the factor rounded to nine decimals, with all nine: below
  // 10^6 these are the digits of the rounded whole number of 10^-9 units.
  char text[NumberTextCapacity];
  return std::string(text, WriteRoundedDecimals(text, scaleFactor, 9));
}

}  // namespace ostrel
