#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrel {

// The two shifts of one node of the datum grid, in arc-seconds.
struct ShiftNode {
  double LatitudeShift;   // NAD83 minus NAD27, positive north
  double LongitudeShift;  // positive west: NAD83 longitude = NAD27 longitude - shift / 3600
};

// A line of the grid text that is not a node.
struct GridLineError {
  std::size_t LineNumber = 0;  // counted from 1
  std::string Reason;          // what is wrong with it, as a clause: "its latitude is not a number"
};

// The nodes of the datum grid text ("latitude,longitude,latitude shift,longitude shift" per line),
// held as a dense array over the quarter-degree lattice that the file covers.
//
// A lookup gives exactly what a scan of the text from its first line would give: the block of a
// latitude starts at the first line carrying it, and from there the first line carrying the wanted
// longitude decides; when that line belongs to another latitude, the node is not found. The array
// stores the outcome of that scan for every lattice point, so a lookup is two index computations.
class ShiftNodeTable {
 public:
  // A table without nodes: every lookup is not found.
  ShiftNodeTable() = default;

  // Reads the whole text. Every line must be a node whose latitude (-90 to 90) and longitude
  // (-180 to 180) are multiples of 0.25 degree and whose four fields are finite decimal numbers;
  // blanks around a field and a CR before the LF are allowed, and so are empty lines at the end.
  static std::variant<ShiftNodeTable, GridLineError> Parse(std::string_view text);

  friend std::optional<ShiftNode> ReadShiftNode(const ShiftNodeTable& nodes, double latitude,
                                                double longitude);

 private:
  double southLatitude_ = 0;  // degrees, the lattice row 0
  double westLongitude_ = 0;  // degrees, the lattice column 0
  std::size_t rows_ = 0;
  std::size_t columns_ = 0;
  // rows_ x columns_, row by row; a NaN latitude shift marks a node the scan does not find
  // (parsed shifts are always finite).
  std::vector<ShiftNode> nodes_;
};

// The shifts of the node at exactly (latitude, longitude), in degrees, longitude negative west.
inline std::optional<ShiftNode> ReadShiftNode(const ShiftNodeTable& nodes, double latitude,
                                              double longitude) {
  const double row = (latitude - nodes.southLatitude_) * 4;
  const double column = (longitude - nodes.westLongitude_) * 4;
  // Written so that NaN fails too.
  if (!(row >= 0 && row < static_cast<double>(nodes.rows_) && column >= 0 &&
        column < static_cast<double>(nodes.columns_))) {
    return std::nullopt;
  }
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(column);
  // Lattice values are exact in binary, so only a wanted value that is the lattice value itself
  // passes; anything between two lattice values is no node.
  if (nodes.southLatitude_ + 0.25 * static_cast<double>(r) != latitude ||
      nodes.westLongitude_ + 0.25 * static_cast<double>(c) != longitude) {
    return std::nullopt;
  }
  const ShiftNode& node = nodes.nodes_[r * nodes.columns_ + c];
  if (std::isnan(node.LatitudeShift)) return std::nullopt;
  return node;
}

}  // namespace ostrel
