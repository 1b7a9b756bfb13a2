#pragma once

#include <string>

#include "engine/geodetic_state.h"
#include "engine/point_coordinates.h"
#include "reports/report_context.h"

namespace ostrel {

// The display texts of the current point, made once per point for the
// screen grid and reused by the report file and the printed report.
struct PointReportTexts {
  std::string SrcNorthText;  // source first coordinate
  std::string SrcEastText;   // source second coordinate
  std::string TgtNorthText;  // target first coordinate
  std::string TgtEastText;   // target second coordinate
  std::string ThetaText;     // convergence angle; set only for a convergence target
  std::string ScaleText;     // grid scale factor; set only for a scale target
};

// Makes the texts of a converted point. Projected coordinates are rounded to
// the accuracy row; latitudes and longitudes are written "D MM SS.ss" with the
// seconds decimals of the row. ThetaText and ScaleText are written only when
// the target shows them and otherwise keep the previous point's texts, which
// the reports read only under the same conditions.
void MakePointReportTexts(const PointCoordinates& point, const GeodeticState& state,
                          const ReportContext& context, PointReportTexts& texts);

// A grid scale factor rounded to nine decimals and written with exactly nine
// (0.999910000, 1.000000000).
std::string ScaleFactorText(double scaleFactor);

}  // namespace ostrel
