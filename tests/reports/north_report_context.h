#pragma once

#include "reports/report_context.h"

namespace ostrel::testing {

// A job from NAD83 latitude and longitude to the North state plane zone in
// feet, with every value of the report headings fixed.
inline ReportContext LatLongToNorthStatePlane() {
  ReportContext context;
  context.Accuracy = 2;
  context.SourceRow = 0;
  context.TargetRow = 2;
  context.SourceZoneName = "Latitude and Longitude";
  context.TargetZoneName = "Velmora State Plane North Zone";
  context.SourceUnitsTag = "L-L";
  context.SourceUnitsLabel = "(ft)";
  context.TargetUnitsTag = "(f)";
  context.TargetUnitsLabel = "(ft)";
  context.SourceDatumLabel = "NAD83";
  context.TargetDatumLabel = "NAD83";
  context.SourceFile = "stations.csv";
  context.TargetFile = "north.csv";
  context.Version = {1, 0, 3};
  context.PrintDate = "02:05 PM  Mar 7, 2026";
  return context;
}

}  // namespace ostrel::testing
