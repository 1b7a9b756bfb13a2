/*
 * Holds what the user types for one point, builds the command line that asks the surveying tool
 * for its table, and keeps the table's view state. The setters only store values, and
 * SurveyArguments reads them all. ShowAnswer, ShowRefusal, SetFilter and SortBy each end in
 * Arrange, which rebuilds shown_ as indexes into entries_. Every shown-row accessor therefore goes
 * through shown_ and is valid only for 0..RowCount()-1. Field gives one column's text and is
 * shared by the table cells, filtering, numeric sorting and the tab-separated copy texts.
 */
#include "app/point_inspector_model.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace ostrel {

// Indexed by the Column enum, so its order must match the enum's.
const char* const PointInspectorModel::Headings[ColumnCount] = {"Row",
                                                                "System",
                                                                "Datum",
                                                                "Northing / Latitude",
                                                                "Easting / Longitude",
                                                                "Convergence",
                                                                "Scale factor",
                                                                "Elevation factor",
                                                                "Combined factor",
                                                                "County rank",
                                                                "Remark"};

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts no leading blank or '+', so such texts give no number and sort last. Text
  // after the number is ignored: "0.99996 x" reads as 0.99996.
  if (error != std::errc() || ptr == text.data()) return std::nullopt;
  return value;
}

// An empty text counts as blank too.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string Field(const InspectorEntry& e, int column) {
  switch (column) {
    case PointInspectorModel::RowColumn:
      // Rows are shown 1-based; the -1 row shows an empty cell.
      return e.Row < 0 ? std::string() : std::to_string(e.Row + 1);
    case PointInspectorModel::SystemColumn: return e.Name;
    case PointInspectorModel::DatumColumn: return e.Datum;
    case PointInspectorModel::NorthingColumn: return e.Northing;
    case PointInspectorModel::EastingColumn: return e.Easting;
    case PointInspectorModel::ConvergenceColumn: return e.Convergence;
    case PointInspectorModel::ScaleColumn: return e.Scale;
    case PointInspectorModel::ElevationColumn: return e.ElevationFactor;
    case PointInspectorModel::CombinedColumn: return e.CombinedFactor;
    case PointInspectorModel::RankColumn: return e.CountyRank;
    case PointInspectorModel::RemarkColumn: return e.Remark;
    default: return {};
  }
}

// The value a numeric column sorts by; none for a row without the figure.
std::optional<double> SortNumber(const InspectorEntry& e, int column) {
  // Row and convergence sort by stored numbers, not their shown text. Convergence text is degrees,
  // minutes and seconds, so ConvergenceDegrees is used, and only when that text is non-empty.
  if (column == PointInspectorModel::RowColumn) {
    return e.Row < 0 ? std::nullopt : std::optional<double>(e.Row);
  }
  if (column == PointInspectorModel::ConvergenceColumn) {
    return e.Convergence.empty() ? std::nullopt : std::optional<double>(e.ConvergenceDegrees);
  }
  return Number(Field(e, column));
}

std::string Line(const InspectorEntry& e) {
  std::string line;
  for (int column = 0; column < PointInspectorModel::ColumnCount; ++column) {
    if (column > 0) line += '\t';
    line += Field(e, column);
  }
  return line + '\n';
}

std::string HeadingLine() {
  std::string line;
  for (int column = 0; column < PointInspectorModel::ColumnCount; ++column) {
    if (column > 0) line += '\t';
    line += PointInspectorModel::Headings[column];
  }
  return line + '\n';
}

}  // namespace

PointInspectorModel::PointInspectorModel(int sourceRow, bool feet, int notation)
    : sourceRow_(sourceRow), feet_(feet), notation_(notation) {}

void PointInspectorModel::SetSourceRow(int row) { sourceRow_ = row; }
void PointInspectorModel::SetFeet(bool feet) { feet_ = feet; }
void PointInspectorModel::SetNotation(int row) { notation_ = row; }
void PointInspectorModel::SetNorthText(std::string text) { northText_ = std::move(text); }
void PointInspectorModel::SetEastText(std::string text) { eastText_ = std::move(text); }
void PointInspectorModel::SetHeightKind(InspectorHeight kind) { heightKind_ = kind; }
void PointInspectorModel::SetHeightText(std::string text) { heightText_ = std::move(text); }
void PointInspectorModel::SetElevationText(std::string text) { elevationText_ = std::move(text); }
void PointInspectorModel::SetGeoidText(std::string text) { geoidText_ = std::move(text); }

bool PointInspectorModel::Complete() const { return !Blank(northText_) && !Blank(eastText_); }

std::vector<std::string> PointInspectorModel::SurveyArguments() const {
  // Catalogue and notation rows are 0-based here but written 1-based: sourceRow 4 and notation 0
  // give "-SP5" and "-F1".
  std::vector<std::string> arguments{"--inspect",
                                     northText_,
                                     eastText_,
                                     "-SP" + std::to_string(sourceRow_ + 1),
                                     feet_ ? "-SUE" : "-SUM",
                                     "-F" + std::to_string(notation_ + 1)};
  // Adds the option and its text only when the text is not blank, so an empty box adds neither.
  const auto height = [&](const char* option, const std::string& text) {
    if (Blank(text)) return;
    arguments.push_back(option);
    arguments.push_back(text);
  };
  // With InspectorHeight::None no height option is added.
  if (heightKind_ == InspectorHeight::Ellipsoid) {
    height("--height", heightText_);
  } else if (heightKind_ == InspectorHeight::ElevationAndGeoid) {
    height("--elevation", elevationText_);
    height("--geoid", geoidText_);
  }
  arguments.push_back("--json");
  return arguments;
}

void PointInspectorModel::ShowAnswer(std::vector<InspectorEntry> entries) {
  entries_ = std::move(entries);
  message_.clear();
  Arrange();
}

void PointInspectorModel::ShowRefusal(std::string message) {
  entries_.clear();
  message_ = std::move(message);
  Arrange();
}

void PointInspectorModel::SetFilter(std::string text) {
  // The filter is lowercased once here; Arrange lowercases each name and datum to compare.
  filter_ = Lower(std::move(text));
  Arrange();
}

void PointInspectorModel::SortBy(int column, bool ascending) {
  // An out-of-range column becomes -1, the tool's order.
  sortColumn_ = column >= 0 && column < ColumnCount ? column : -1;
  ascending_ = ascending;
  Arrange();
}

void PointInspectorModel::Arrange() {
  shown_.clear();
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    const InspectorEntry& e = entries_[i];
    // An empty filter shows every entry. Name and datum match on any substring, but the row number
    // must equal the whole 1-based number: "2" shows row 2, not row 12.
    if (filter_.empty() || Lower(e.Name).find(filter_) != std::string::npos ||
        Lower(e.Datum).find(filter_) != std::string::npos || Field(e, RowColumn) == filter_) {
      shown_.push_back(i);
    }
  }
  // Without a sort column, shown_ keeps the tool's order.
  if (sortColumn_ < 0) return;
  const int column = sortColumn_;
  const bool ascending = ascending_;
  const bool textual = column == SystemColumn || column == DatumColumn || column == RemarkColumn;
  // stable_sort keeps the tool's order among equal keys.
  std::stable_sort(shown_.begin(), shown_.end(), [&](int a, int b) {
    const InspectorEntry& ea = entries_[a];
    const InspectorEntry& eb = entries_[b];
    if (textual) {
      const std::string ta = Lower(Field(ea, column));
      const std::string tb = Lower(Field(eb, column));
      return ascending ? ta < tb : tb < ta;
    }
    const std::optional<double> na = SortNumber(ea, column);
    const std::optional<double> nb = SortNumber(eb, column);
    // Rows lacking a number go last in both directions: a with a number before b without returns
    // true, and two without compare equal.
    if (!na || !nb) return na.has_value() && !nb.has_value();
    return ascending ? *na < *nb : *nb < *na;
  });
}

std::string PointInspectorModel::CellText(int shownRow, int column) const {
  return Field(Entry(shownRow), column);
}

int PointInspectorModel::BestFitRow() const {
  for (int i = 0; i < RowCount(); ++i) {
    // The result is a shown-row index, so a best fit that is filtered out gives -1.
    if (Entry(i).BestFit) return i;
  }
  return -1;
}

std::string PointInspectorModel::RowCopyText(int shownRow) const {
  return HeadingLine() + Line(Entry(shownRow));
}

std::string PointInspectorModel::TableCopyText() const {
  std::string text = HeadingLine();
  for (int i = 0; i < RowCount(); ++i) text += Line(Entry(i));
  return text;
}

int PointInspectorModel::TargetRow(int shownRow) const {
  // Out-of-range rows give -1, the same as an entry whose Row is -1.
  if (shownRow < 0 || shownRow >= RowCount()) return -1;
  return Entry(shownRow).Row;
}

}  // namespace ostrel
