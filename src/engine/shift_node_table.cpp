#include "engine/shift_node_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ostrel {
namespace {

struct GridLine {
  double Latitude;
  double Longitude;
  ShiftNode Shifts;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole field, apart from blanks at either end, must be one finite decimal number.
bool ReadNumber(std::string_view field, double& value) {
  field = Trim(field);
  if (field.empty()) return false;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  return error == std::errc() && stop == end && std::isfinite(value);
}

// A node coordinate must lie on the quarter-degree lattice, or no cell could ever use it.
bool OnLattice(double degrees, double limit) {
  return degrees >= -limit && degrees <= limit && std::floor(degrees * 4) == degrees * 4;
}

// The reason the line is not a node, or an empty text when it is one.
std::string ReadLine(std::string_view line, GridLine& node) {
  std::string_view fields[4];
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return "it does not hold four fields separated by commas";
    fields[i] = line.substr(0, comma);
    line.remove_prefix(comma + 1);
  }
  // The longitude shift is the whole rest of the line.
  fields[3] = line;

  static constexpr const char* names[4] = {"latitude", "longitude", "latitude shift",
                                           "longitude shift"};
  double values[4];
  for (int i = 0; i < 4; ++i) {
    if (!ReadNumber(fields[i], values[i])) {
      return std::string("its ") + names[i] + " is not a number";
    }
  }
  if (!OnLattice(values[0], 90)) {
    return "its latitude is not a multiple of 0.25 degree from -90 to 90";
  }
  if (!OnLattice(values[1], 180)) {
    return "its longitude is not a multiple of 0.25 degree from -180 to 180";
  }
  node = {values[0], values[1], {values[2], values[3]}};
  return {};
}

}  // namespace

std::variant<ShiftNodeTable, GridLineError> ShiftNodeTable::Parse(std::string_view text) {
  std::vector<GridLine> lines;
  std::size_t lineNumber = 0;
  std::size_t firstEmptyLine = 0;  // an empty line is only allowed when no node follows it
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (Trim(line).empty()) {
      if (firstEmptyLine == 0) firstEmptyLine = lineNumber;
      continue;
    }
    if (firstEmptyLine != 0) return GridLineError{firstEmptyLine, "it is empty"};
    GridLine node;
    std::string reason = ReadLine(line, node);
    if (!reason.empty()) return GridLineError{lineNumber, std::move(reason)};
    lines.push_back(node);
  }

  ShiftNodeTable table;
  if (lines.empty()) return table;

  const auto [south, north] = std::minmax_element(
      lines.begin(), lines.end(),
      [](const GridLine& a, const GridLine& b) { return a.Latitude < b.Latitude; });
  const auto [west, east] = std::minmax_element(
      lines.begin(), lines.end(),
      [](const GridLine& a, const GridLine& b) { return a.Longitude < b.Longitude; });
  table.southLatitude_ = south->Latitude;
  table.westLongitude_ = west->Longitude;
  // Differences of lattice values within the globe are exact, so these are whole numbers.
  table.rows_ = static_cast<std::size_t>((north->Latitude - south->Latitude) * 4) + 1;
  table.columns_ = static_cast<std::size_t>((east->Longitude - west->Longitude) * 4) + 1;
  const double missing = std::numeric_limits<double>::quiet_NaN();
  table.nodes_.assign(table.rows_ * table.columns_, ShiftNode{missing, missing});

  const auto rowOf = [&](const GridLine& line) {
    return static_cast<std::size_t>((line.Latitude - table.southLatitude_) * 4);
  };
  const auto columnOf = [&](const GridLine& line) {
    return static_cast<std::size_t>((line.Longitude - table.westLongitude_) * 4);
  };

  // The line at which the scan for each latitude starts: the first line carrying it.
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> blockStart(table.rows_, none);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::size_t& start = blockStart[rowOf(lines[i])];
    if (start == none) start = i;
  }

  // Walking backwards, nextWithLongitude[c] is the first line at or after i that carries the
  // longitude of column c: the line at which a scan started at i stops. The node is found only
  // when that line still carries the scanned latitude.
  std::vector<std::size_t> nextWithLongitude(table.columns_, none);
  for (std::size_t i = lines.size(); i-- > 0;) {
    nextWithLongitude[columnOf(lines[i])] = i;
    const std::size_t row = rowOf(lines[i]);
    if (blockStart[row] != i) continue;
    for (std::size_t c = 0; c < table.columns_; ++c) {
      const std::size_t stop = nextWithLongitude[c];
      if (stop != none && rowOf(lines[stop]) == row) {
        table.nodes_[row * table.columns_ + c] = lines[stop].Shifts;
      }
    }
  }
  return table;
}

}  // namespace ostrel
