#include "reports/point_report_texts.h"

#include <cmath>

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
  constexpr std::size_t decimals = 9;
  std::string text = NumberText(std::floor(scaleFactor * 1e9 + 0.5) / 1e9);
  const auto point = text.find('.');
  if (point == std::string::npos) {
    text += '.';
    text.append(decimals, '0');
  } else if (const auto written = text.size() - point - 1; written < decimals) {
    text.append(decimals - written, '0');
  }
  return text;
}

}  // namespace ostrel
