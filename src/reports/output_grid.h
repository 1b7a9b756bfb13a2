#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geodetic_state.h"
#include "formats/point_record.h"
#include "reports/point_report_texts.h"
#include "reports/report_context.h"

namespace ostrel {

// The output window's grid: a fixed heading row 0 and rows 1..999 for points,
// seven columns. It never grows: a longer job starts a fresh grid (see
// AdvanceGridRow), so a job of any length keeps at most these rows.
inline constexpr int OutputGridRows = 1000;
inline constexpr int OutputGridColumns = 7;

enum class CellAlignment { GridDefault, Left, Centre };

class OutputGrid {
 public:
  OutputGrid();

  // "" for a cell outside the grid.
  const std::string& Text(int row, int column) const;
  // A cell outside the grid is left alone.
  void SetText(int row, int column, std::string_view text);

  // Width in twips; 0 until set, meaning the grid control's own default.
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int twips);

  // Names are left-aligned, headings of the value columns centred; every
  // other cell keeps the grid control's default.
  static CellAlignment Alignment(int row, int column);

  // A job starts: the names and datum labels of its source and target
  // systems, shown above the grid, and no point of an earlier job counted.
  void StartJob(std::string_view sourceName, std::string_view sourceDatum,
                std::string_view targetName, std::string_view targetDatum);
  const std::string& SourceZoneName() const { return sourceZoneName_; }
  const std::string& TargetZoneName() const { return targetZoneName_; }
  // The captions above the grid: the datum label, a blank and the name
  // ("NAD83 Latitude and Longitude").
  std::string SourceCaption() const;
  std::string TargetCaption() const;

  // Which of the job's points the grid holds, when earlier grids of the same
  // job were given up to make room ("Points 1,000–1,500 of 1,500", UTF-8 for
  // the screen alone); empty while the grid holds every point of the job.
  std::string ShownPointsCaption() const;
  // The number of point rows filled (rows 1 to this).
  int FilledRows() const { return filledRows_; }

  // Point rows whose point lies far outside the target zone (MarkFarOutside);
  // the window shows them marked.
  bool FarOutside(int row) const;

  // Empties every cell and forgets the widths and marks, as a freshly loaded
  // window.
  void Clear();

 private:
  static bool Inside(int row, int column);

  std::vector<std::string> cells_;  // row-major, OutputGridRows x OutputGridColumns
  std::vector<std::uint8_t> far_;   // one per row, 1 when marked far outside
  std::array<int, OutputGridColumns> widths_{};
  std::string sourceZoneName_;
  std::string targetZoneName_;
  std::string sourceDatum_;
  std::string targetDatum_;
  int filledRows_ = 0;
  std::int64_t earlierPoints_ = 0;  // points of the job in grids given up before this one

  friend void SetupOutputGrid(OutputGrid&, const ReportContext&);
  friend void PutOutputRow(OutputGrid&, int, const std::string&, const PointReportTexts&,
                           const ReportContext&);
  friend void MarkFarOutside(OutputGrid&, int);
};

// Starts a fresh grid for the job's systems: every cell emptied, then the
// heading row and the column widths.
void SetupOutputGrid(OutputGrid& grid, const ReportContext& context);

// Makes the point's texts (MakePointReportTexts) and writes them with the
// point's name into grid row `row` (1..999; any other row writes no cell but
// still makes the texts, which the report file and printer need).
void AddOutputRow(OutputGrid& grid, int row, const PointRecord& point, const GeodeticState& state,
                  const ReportContext& context, PointReportTexts& texts);

// Writes a point's name and the texts MakePointReportTexts made for it into
// grid row `row` (1..999; any other row writes no cell).
void PutOutputRow(OutputGrid& grid, int row, const std::string& name, const PointReportTexts& texts,
                  const ReportContext& context);

// Marks grid row `row` (1..999; any other row is left alone) as a point far
// outside the target zone.
void MarkFarOutside(OutputGrid& grid, int row);

// The job's grid cycle. GridRow is -1 when a job starts; every reported point
// advances it. Returns true when the point opens a fresh grid (the first
// point, and every 999th after it): the caller then calls SetupOutputGrid and
// the point goes to row 1. Any GridRow outside -1..999 also opens a fresh grid.
bool AdvanceGridRow(int& gridRow);

}  // namespace ostrel
