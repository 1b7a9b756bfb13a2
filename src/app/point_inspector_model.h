#pragma once

#include <string>
#include <vector>

namespace ostrel {

// One row of the inspector's table as the surveyor's tool reports it, the
// figures as texts written by it.
struct InspectorEntry {
  int Row = -1;  // catalogue row 0..268; -1 for USNG/MGRS, which no list holds
  std::string Name;
  std::string Datum;              // "NAD83"
  std::string Northing;           // grid rows; the latitude DDMMSS.sssss on geographic rows
  std::string Easting;            // grid rows; the longitude on geographic rows
  std::string Convergence;        // "D MM SS.ss"
  double ConvergenceDegrees = 0;  // for sorting
  std::string Scale;
  std::string ElevationFactor;
  std::string CombinedFactor;
  std::string CountyRank;  // county zones: "1" for the best fit
  bool BestFit = false;
  // Decimal degrees on geographic rows, the reference on the USNG/MGRS row,
  // why a row has no figures, "Best fit" on the best-fitting county zone.
  std::string Remark;
};

enum class InspectorHeight { None, Ellipsoid, ElevationAndGeoid };

// The Point Inspector without a window system: the point as typed, the
// command line that asks the surveyor's tool for its table, and the table as
// shown (filtered, sorted, copied).
class PointInspectorModel {
 public:
  enum Column {
    RowColumn,
    SystemColumn,
    DatumColumn,
    NorthingColumn,
    EastingColumn,
    ConvergenceColumn,
    ScaleColumn,
    ElevationColumn,
    CombinedColumn,
    RankColumn,
    RemarkColumn,
    ColumnCount
  };
  static const char* const Headings[ColumnCount];

  // The point is typed in catalogue row `sourceRow` in feet or metres, a
  // latitude and longitude in notation row `notation` (0..4).
  PointInspectorModel(int sourceRow, bool feet, int notation);

  void SetSourceRow(int row);
  void SetFeet(bool feet);
  void SetNotation(int row);
  void SetNorthText(std::string text);
  void SetEastText(std::string text);
  void SetHeightKind(InspectorHeight kind);
  void SetHeightText(std::string text);  // ellipsoid height
  void SetElevationText(std::string text);
  void SetGeoidText(std::string text);

  int SourceRow() const { return sourceRow_; }
  bool Feet() const { return feet_; }
  int Notation() const { return notation_; }
  InspectorHeight HeightKind() const { return heightKind_; }
  // The point is typed: both coordinates hold a text.
  bool Complete() const;
  // The surveyor's tool's arguments for the point: --inspect N E -SPn -SUE|-SUM
  // -Fn [--height H | --elevation E --geoid G] --json. A height box left
  // empty gives no height.
  std::vector<std::string> SurveyArguments() const;

  // The tool's answer: the table, or its message (the table is emptied).
  void ShowAnswer(std::vector<InspectorEntry> entries);
  void ShowRefusal(std::string message);
  const std::string& Message() const { return message_; }

  // Rows whose system name, datum or row number holds `text` (any case).
  void SetFilter(std::string text);
  // Sorts by a column (-1: the tool's order); numbers by value, rows without
  // one last.
  void SortBy(int column, bool ascending);
  int SortColumn() const { return sortColumn_; }
  bool SortAscending() const { return ascending_; }

  int RowCount() const { return static_cast<int>(shown_.size()); }
  const InspectorEntry& Entry(int shownRow) const { return entries_[shown_[shownRow]]; }
  std::string CellText(int shownRow, int column) const;
  // The shown row of the best-fitting county zone, -1 when it is not shown.
  int BestFitRow() const;

  // Tab-separated, one line of headings, then the row or every shown row;
  // lines end in "\n".
  std::string RowCopyText(int shownRow) const;
  std::string TableCopyText() const;

  // The catalogue row "Use as target" selects, -1 for a row no target list holds.
  int TargetRow(int shownRow) const;

 private:
  void Arrange();

  int sourceRow_;
  bool feet_;
  int notation_;
  std::string northText_;
  std::string eastText_;
  InspectorHeight heightKind_ = InspectorHeight::None;
  std::string heightText_;
  std::string elevationText_;
  std::string geoidText_;

  std::vector<InspectorEntry> entries_;  // in the tool's order
  std::vector<int> shown_;               // entries_ indexes, filtered and sorted
  std::string message_;
  std::string filter_;
  int sortColumn_ = -1;  // -1: the tool's order
  bool ascending_ = true;
};

}  // namespace ostrel
