/*
 * Holds the output window's grid of text cells, with per-row far-outside marks and column widths
 * in twips. StartJob resets the job's counts; SetupOutputGrid empties the grid and writes headings
 * and widths chosen by the target system. PutOutputRow fills a point row, and AdvanceGridRow tells
 * the caller when a full grid must be set up again. Points from grids already given up are added
 * to earlierPoints_, so ShownPointsCaption can still number the points shown.
 */
#include "reports/output_grid.h"

#include <algorithm>
#include <string>

#include "engine/zone_index.h"
#include "reports/system_classes.h"

namespace ostrel {

namespace {

// Widths in twips for the seven columns when the target is projected; a geographic target uses the
// next set.
constexpr std::array<int, OutputGridColumns> ProjectedTargetWidths{2700, 1400, 1400, 1275,
                                                                   1275, 1275, 1275};
constexpr std::array<int, OutputGridColumns> LatLongTargetWidths{2700, 1400, 1400, 1375,
                                                                 1375, 1175, 1175};

// A lasting empty string, so Text can return a reference for cells outside the grid.
const std::string NoText;

}  // namespace

OutputGrid::OutputGrid() : cells_(OutputGridRows * OutputGridColumns), far_(OutputGridRows) {}

bool OutputGrid::FarOutside(int row) const {
  // Row 0 holds headings and is never reported as marked.
  return row >= 1 && row < OutputGridRows && far_[row] != 0;
}

bool OutputGrid::Inside(int row, int column) {
  return row >= 0 && row < OutputGridRows && column >= 0 && column < OutputGridColumns;
}

const std::string& OutputGrid::Text(int row, int column) const {
  // Row-major: row 2, column 3 is cell 2 * 7 + 3 = 17.
  return Inside(row, column) ? cells_[row * OutputGridColumns + column] : NoText;
}

void OutputGrid::SetText(int row, int column, std::string_view text) {
  if (Inside(row, column)) cells_[row * OutputGridColumns + column] = text;
}

int OutputGrid::ColumnWidth(int column) const {
  return column >= 0 && column < OutputGridColumns ? widths_[column] : 0;
}

void OutputGrid::SetColumnWidth(int column, int twips) {
  if (column >= 0 && column < OutputGridColumns) widths_[column] = twips;
}

CellAlignment OutputGrid::Alignment(int row, int column) {
  if (row == 0) return column == 0 ? CellAlignment::GridDefault : CellAlignment::Centre;
  return column == 0 ? CellAlignment::Left : CellAlignment::GridDefault;
}

void OutputGrid::StartJob(std::string_view sourceName, std::string_view sourceDatum,
                          std::string_view targetName, std::string_view targetDatum) {
  sourceZoneName_ = sourceName;
  targetZoneName_ = targetName;
  sourceDatum_ = sourceDatum;
  targetDatum_ = targetDatum;
  filledRows_ = 0;
  // Both are zero, so the job's first SetupOutputGrid adds nothing to earlierPoints_.
  earlierPoints_ = 0;
}

namespace {

std::string Caption(const std::string& datum, const std::string& name) {
  if (datum.empty()) return name;
  return datum + ' ' + name;
}

// 1234567 as "1,234,567".
std::string Grouped(std::int64_t number) {
  std::string digits = std::to_string(number);
  // Commas go in from the right every three digits: "1500" has four digits, so one comma goes at
  // 1, giving "1,500".
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

}  // namespace

std::string OutputGrid::SourceCaption() const { return Caption(sourceDatum_, sourceZoneName_); }

std::string OutputGrid::TargetCaption() const { return Caption(targetDatum_, targetZoneName_); }

std::string OutputGrid::ShownPointsCaption() const {
  // Empty for the job's first grid, and for a fresh grid before its first row.
  if (earlierPoints_ == 0 || filledRows_ == 0) return {};
  // With 1998 earlier points and 3 rows, this gives "Points 1,999–2,001 of 2,001".
  const std::int64_t total = earlierPoints_ + filledRows_;
  constexpr std::string_view EnDash = "\u2013";
  return "Points " + Grouped(earlierPoints_ + 1) + std::string(EnDash) + Grouped(total) + " of " +
         Grouped(total);
}

void OutputGrid::Clear() {
  for (auto& cell : cells_) cell.clear();
  std::fill(far_.begin(), far_.end(), 0);
  widths_.fill(0);
}

void SetupOutputGrid(OutputGrid& grid, const ReportContext& context) {
  // The rows of the grid being given up are counted before Clear forgets them.
  grid.earlierPoints_ += grid.filledRows_;
  grid.filledRows_ = 0;
  grid.Clear();
  const bool targetLatLong = ZoneIndex(context.TargetRow).IsGeographic();
  const auto& widths = targetLatLong ? LatLongTargetWidths : ProjectedTargetWidths;
  for (int column = 0; column < OutputGridColumns; ++column) {
    grid.SetColumnWidth(column, widths[column]);
  }

  grid.SetText(0, 0, "Point Name");
  // Blank headings that the theta and scale headings below may replace.
  grid.SetText(0, 5, std::string(11, ' '));
  grid.SetText(0, 6, std::string(12, ' '));
  if (ZoneIndex(context.SourceRow).IsGeographic()) {
    grid.SetText(0, 1, "Latitude");
    grid.SetText(0, 2, "Longitude");
  } else {
    grid.SetText(0, 1, "Northing/Y " + context.SourceUnitsLabel);
    grid.SetText(0, 2, "Easting/X " + context.SourceUnitsLabel);
  }
  if (targetLatLong) {
    grid.SetText(0, 3, "Latitude");
    grid.SetText(0, 4, "Longitude");
    // A geographic target never gets the theta or scale headings, so columns 5 and 6 keep the
    // blanks.
    return;
  }
  grid.SetText(0, 3, "Northing/Y " + context.TargetUnitsLabel);
  grid.SetText(0, 4, "Easting/X " + context.TargetUnitsLabel);
  if (IsConvergenceTarget(context.TargetRow)) grid.SetText(0, 5, "Theta Angle");
  if (IsScaleTarget(context.TargetRow)) grid.SetText(0, 6, "Scale Factor");
}

void AddOutputRow(OutputGrid& grid, int row, const PointRecord& point, const GeodeticState& state,
                  const ReportContext& context, PointReportTexts& texts) {
  MakePointReportTexts(point, state, context, texts);
  PutOutputRow(grid, row, point.Name, texts, context);
}

void PutOutputRow(OutputGrid& grid, int row, const std::string& name, const PointReportTexts& texts,
                  const ReportContext& context) {
  if (row < 1 || row >= OutputGridRows) return;
  // The highest row written, so rewriting an earlier row never lowers the count.
  grid.filledRows_ = std::max(grid.filledRows_, row);
  // A reused row loses any mark a previous point left on it.
  grid.far_[row] = 0;
  grid.SetText(row, 0, name);
  grid.SetText(row, 1, texts.SrcNorthText);
  grid.SetText(row, 2, texts.SrcEastText);
  grid.SetText(row, 3, texts.TgtNorthText);
  grid.SetText(row, 4, texts.TgtEastText);
  if (IsConvergenceTarget(context.TargetRow)) grid.SetText(row, 5, texts.ThetaText);
  if (IsScaleTarget(context.TargetRow)) grid.SetText(row, 6, texts.ScaleText);
}

void MarkFarOutside(OutputGrid& grid, int row) {
  if (row >= 1 && row < OutputGridRows) grid.far_[row] = 1;
}

bool AdvanceGridRow(int& gridRow) {
  ++gridRow;
  if (gridRow > 0 && gridRow < OutputGridRows) return false;
  // From -1, the row becomes 0 and so 1, a fresh grid; from 999 it becomes 1000 and so 1 again;
  // from 5 it is simply 6.
  gridRow = 1;
  return true;
}

}  // namespace ostrel
