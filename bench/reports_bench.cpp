#include <benchmark/benchmark.h>

#include "reports/output_grid.h"
#include "reports/report_file.h"
#include "text/constants.h"

namespace {

ostrel::ReportContext GeographicToNorthStatePlane() {
  ostrel::ReportContext context;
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
  context.ConversionDate = "01/01/2026";
  return context;
}

// The report work of one point as the job does it: the grid row with its
// cycle, then the report file lines, written to /dev/null. Run long enough
// for ten million points (--benchmark_min_time=15) under /usr/bin/time -v to
// see that memory stays flat however many points the job reports.
void BM_ReportPoint(benchmark::State& state) {
  const ostrel::ReportContext context = GeographicToNorthStatePlane();
  ostrel::OutputGrid grid;
  ostrel::ReportFile report(context);
  if (!report.Create("/dev/null")) {
    state.SkipWithError("/dev/null cannot be written");
    return;
  }
  ostrel::PointRecord point;
  point.Number = "1001";
  point.Name = "Section corner 12";
  point.Elevation = 312.25;
  point.InLatNorthY = 46.5 * ostrel::RadiansPerDegree;
  point.InLongEastX = -93.25 * ostrel::RadiansPerDegree;
  point.OutLatNorthY = 512345.678;
  point.OutLongEastX = 2598765.432;
  ostrel::GeodeticState geodetic;
  geodetic.TargetConvergence = 0.0123;
  geodetic.TargetScaleFactor = 0.99991234;
  ostrel::PointReportTexts texts;
  int gridRow = -1;
  for (auto _ : state) {
    if (ostrel::AdvanceGridRow(gridRow)) ostrel::SetupOutputGrid(grid, context);
    ostrel::AddOutputRow(grid, gridRow, point, geodetic, context, texts);
    benchmark::DoNotOptimize(report.WriteReportPoint(point, texts));
  }
  report.WriteReportClosing();
  if (!report.Close()) state.SkipWithError(report.Failure().c_str());
}
BENCHMARK(BM_ReportPoint);

}  // namespace
