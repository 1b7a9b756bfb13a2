#include "reports/point_report_texts.h"

#include "engine/zone_index.h"
#include "reports/system_classes.h"
#include "text/angle_text.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// The convergence angle always shows seconds with two decimals, the
// seconds decimals of accuracy row 3, whatever the job's accuracy.
constexpr int ThetaAccuracy = 3;

// The text of a coordinate written over the previous point's text, which
// keeps the string's room: no allocation per point.
void AssignCoordinateText(std::string& out, double value, bool latLong, int accuracy) {
  char text[LatLongTextCapacity];
  const std::size_t length = latLong ? WriteLatLong(text, value, SpacedDms, accuracy)
                                     : WriteToAccuracy(text, value, accuracy);
  out.assign(text, length);
}

}  // namespace

void MakePointReportTexts(const PointCoordinates& point, const GeodeticState& state,
                          const ReportContext& context, PointReportTexts& texts) {
  const bool sourceLatLong = ZoneIndex(context.SourceRow).IsGeographic();
  const bool targetLatLong = ZoneIndex(context.TargetRow).IsGeographic();
  AssignCoordinateText(texts.SrcNorthText, point.InLatNorthY, sourceLatLong, context.Accuracy);
  AssignCoordinateText(texts.SrcEastText, point.InLongEastX, sourceLatLong, context.Accuracy);
  AssignCoordinateText(texts.TgtNorthText, point.OutLatNorthY, targetLatLong, context.Accuracy);
  AssignCoordinateText(texts.TgtEastText, point.OutLongEastX, targetLatLong, context.Accuracy);
  if (IsConvergenceTarget(context.TargetRow)) {
    AssignCoordinateText(texts.ThetaText, state.TargetConvergence, true, ThetaAccuracy);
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
