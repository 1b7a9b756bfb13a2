// Build-time tool: compiles data/zones.csv and data/zone_split_rules.csv into
// the C++ tables of engine/zone_table.h, so the program needs no catalogue
// file at run time. Any fault in the data stops the build with its line.
//
// Usage: generate_zone_table zones.csv zone_split_rules.csv output.cpp

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/list_rows.h"
#include "engine/zone_table.h"

namespace {

using Record = std::vector<std::string>;

// This single exception type carries every data fault, with its file and line in the text. main
// catches it, prints it and returns 1, which stops the build.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// RFC 4180: fields separated by commas; a field in double quotes may hold
// commas, line ends and doubled quotes. Records end with LF or CR LF.
std::vector<Record> ParseCsv(const std::string& text, const std::string& fileName) {
  std::vector<Record> records;
  Record record;
  std::string field;
  // line counts physical lines, including line ends inside quoted fields, so messages point at the
  // real line in the file.
  std::size_t i = 0;
  int line = 1;
  auto fail = [&](const std::string& what) {
    throw DataError(fileName + ":" + std::to_string(line) + ": " + what);
  };
  // Closes the current field and record. A record made of one empty field is a blank line and is
  // dropped, so blank lines anywhere add no rows.
  auto endRecord = [&] {
    record.push_back(std::move(field));
    field.clear();
    if (!(record.size() == 1 && record[0].empty())) records.push_back(std::move(record));
    record.clear();
    ++line;
  };
  while (i < text.size()) {
    // A quote starts a quoted field only when nothing has been added to the field yet; anywhere
    // else it is rejected below.
    if (text[i] == '"' && field.empty()) {
      ++i;
      for (;;) {
        if (i >= text.size()) fail("quoted field not closed");
        if (text[i] == '"') {
          // A doubled quote inside quotes is one literal quote: "a""b" gives a"b.
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        // A line end inside quotes stays in the field but still moves the line count on.
        if (text[i] == '\n') ++line;
        field += text[i++];
      }
      // After a closing quote only a comma, a line end or the end of the text may follow. The
      // continue leaves that character for the plain branch to handle.
      if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
        fail("text after a closing quote");
      continue;
    }
    const char c = text[i++];
    if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
    } else if (c == '\r' && i < text.size() && text[i] == '\n') {
      ++i;
      endRecord();
    } else if (c == '\n') {
      endRecord();
    } else if (c == '"') {
      fail("quote inside an unquoted field");
    } else {
      field += c;
    }
  }
  // Closes a last record that has no line end after it. A text ending in a line end has nothing
  // left here.
  if (!field.empty() || !record.empty()) endRecord();
  return records;
}

std::string ReadFile(const std::string& path) {
  // Binary mode passes CR LF to the parser unchanged on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A CSV file whose cells are reached by column name.
class Table {
 public:
  Table(const std::string& path, const std::vector<std::string>& columns) : path_(path) {
    records_ = ParseCsv(ReadFile(path), path);
    // The first record is the header, so a file holding only blank lines has none.
    if (records_.empty()) throw DataError(path + ": no header row");
    const Record& header = records_.front();
    for (const std::string& name : columns) {
      std::size_t k = 0;
      while (k < header.size() && header[k] != name) ++k;
      if (k == header.size()) throw DataError(path + ": no column " + name);
      columns_[name] = k;
    }
    // Each data row must have as many fields as the header, so Cell never indexes past the end of
    // a row.
    for (std::size_t r = 1; r < records_.size(); ++r)
      if (records_[r].size() != header.size())
        throw DataError(Where(r - 1) + ": " + std::to_string(records_[r].size()) + " fields, " +
                        std::to_string(header.size()) + " expected");
  }

  std::size_t Rows() const { return records_.size() - 1; }
  const std::string& Cell(std::size_t row, const std::string& column) const {
    // row counts data rows from 0, so row 0 reads record 1. at() throws for a column that was not
    // given to the constructor.
    return records_[row + 1][columns_.at(column)];
  }
  // Line of the file, counting the header as line 1.
  std::string Where(std::size_t row) const { return path_ + ":" + std::to_string(row + 2); }
  std::string Where(std::size_t row, const std::string& column) const {
    return Where(row) + ", " + column;
  }

  // An empty cell is 0; anything else must be a complete finite number.
  double Number(std::size_t row, const std::string& column) const {
    const std::string& text = Cell(row, column);
    if (text.empty()) return 0;
    double value = 0;
    // from_chars takes no leading spaces or '+' and must use the whole cell. It does accept inf
    // and nan, so isfinite rejects those.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
      throw DataError(Where(row, column) + ": not a number: \"" + text + "\"");
    return value;
  }

  int Integer(std::size_t row, const std::string& column, int low, int high) const {
    const std::string& text = Cell(row, column);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Unlike Number, an empty cell is an error here, and the value must also fall within
    // low..high.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
        value > high)
      throw DataError(Where(row, column) + ": \"" + text + "\" is not a whole number from " +
                      std::to_string(low) + " to " + std::to_string(high));
    return value;
  }

  // A row number that may be empty (-1).
  int OptionalRow(std::size_t row, const std::string& column) const {
    if (Cell(row, column).empty()) return -1;
    // -1 means no row; any value given must be a catalogue index from 0 to ZoneCatalogueSize - 1.
    return Integer(row, column, 0, ostrel::ZoneCatalogueSize - 1);
  }

 private:
  std::string path_;
  std::vector<Record> records_;
  std::map<std::string, std::size_t> columns_;
};

// Turns text into a C++ string literal. Quotes and backslashes are escaped, and control or
// non-ASCII bytes become three-digit octal escapes, so byte 0xE9 becomes \351. An octal escape
// ends after three digits, so a digit character after it cannot join it.
std::string Literal(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Shortest fixed-point text that reads back as the same double.
std::string DoubleText(double value) {
  char buffer[64];
  // Fixed format with no precision gives the shortest text that reads back as the same value, so
  // 0.1 stays 0.1.
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
  std::string text(buffer, end);
  // A whole number gains ".0" so that the generated source holds a double literal: 500000 becomes
  // 500000.0.
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

// The catalogue stores the flattening of an ellipsoid defined by its inverse
// flattening rounded to 15 significant digits; the zones use the defining value.
std::string FlatteningText(double stored) {
  static constexpr std::string_view DefiningInverseFlattenings[] = {
      "294.978698",        // Clarke 1866
      "298.275272401235",  // the county ellipsoid of the Transverse Mercator 96 zone
  };
  for (const std::string_view inverse : DefiningInverseFlattenings) {
    double value = 0;
    std::from_chars(inverse.data(), inverse.data() + inverse.size(), value);
    char rounded[32];
    const auto end =
        std::to_chars(rounded, rounded + sizeof rounded, 1 / value, std::chars_format::general, 15)
            .ptr;
    double roundedValue = 0;
    std::from_chars(rounded, end, roundedValue);
    if (roundedValue == stored) return "1 / " + std::string(inverse);
  }
  return DoubleText(stored);
}

const char* TypeName(const std::string& text, const std::string& where) {
  // The map's values are string literals with static storage, so the returned pointer outlives the
  // call. The same text is emitted after ProjectionType::, so it must match an enumerator.
  static const std::map<std::string, const char*> types = {
      {"Geo", "Geo"}, {"T", "T"},   {"L", "L"},      {"O", "O"},
      {"UTM", "UTM"}, {"SP", "SP"}, {"Proj", "Proj"}};
  const auto found = types.find(text);
  if (found == types.end()) throw DataError(where + ": unknown projection type \"" + text + "\"");
  return found->second;
}

// County details gathered by county number while the zone rows are written. FirstRow -1 means no
// row has named the county yet.
struct County {
  std::string Name;
  int FirstRow = -1;
  int ZoneCount = 0;
  bool HasNorthShoreZone = false;
};

void WriteZones(const Table& zones, std::ostream& out, std::vector<County>& counties) {
  // The count must equal ZoneCatalogueSize exactly, because the output fills a std::array of that
  // size.
  if (zones.Rows() != ostrel::ZoneCatalogueSize)
    throw DataError("zones.csv holds " + std::to_string(zones.Rows()) + " rows, " +
                    std::to_string(ostrel::ZoneCatalogueSize) + " expected");
  out << "const std::array<ZoneRow, ZoneCatalogueSize> ZoneRows{{\n";
  for (std::size_t r = 0; r < zones.Rows(); ++r) {
    const int index = static_cast<int>(r);
    // The index column must equal the row's position, so catalogue row r ends up at ZoneRows[r].
    if (zones.Integer(r, "index", 0, ostrel::ZoneCatalogueSize - 1) != index)
      throw DataError(zones.Where(r, "index") + ": rows must be numbered 0, 1, 2, ... in order");
    // The range only bounds the parse; the next test keeps just the two datums.
    const int datum = zones.Integer(r, "datum", 27, 83);
    if (datum != 27 && datum != 83) throw DataError(zones.Where(r, "datum") + ": not 27 or 83");
    const std::string& letter = zones.Cell(r, "state_plane_zone");
    // One blank is a valid letter. An empty cell is allowed only on the user-defined row, and it
    // is written out as a blank.
    const bool letterValid = letter == "N" || letter == "C" || letter == "S" || letter == " " ||
                             (letter.empty() && index == ostrel::UserDefinedRow);
    if (!letterValid)
      throw DataError(zones.Where(r, "state_plane_zone") + ": not N, C, S or one blank");
    const char* type =
        TypeName(zones.Cell(r, "projection_type"), zones.Where(r, "projection_type"));
    const std::string& name = zones.Cell(r, "name");
    const std::string& label = zones.Cell(r, "list_label");
    if (name.empty() || label.empty())
      throw DataError(zones.Where(r) + ": empty name or list label");
    const int tabs = zones.Integer(r, "list_tabs", 1, 3);
    // An empty county cell means the row belongs to no county and is written as 0.
    const int county = zones.Cell(r, "county_number").empty()
                           ? 0
                           : zones.Integer(r, "county_number", 1, ostrel::CountyCount);
    if (zones.Number(r, "semi_major_axis_m") <= 0 || zones.Cell(r, "flattening").empty())
      throw DataError(zones.Where(r) + ": no ellipsoid");

    // Only county-zone rows feed the county table. The county's name is the part of the row name
    // before " County".
    if (ostrel::CountyZoneRange.Contains(index)) {
      if (county == 0)
        throw DataError(zones.Where(r) + ": county zone row without a county number");
      const std::size_t end = name.find(" County");
      if (end == std::string::npos) throw DataError(zones.Where(r, "name") + ": no \" County\"");
      const std::string countyName = name.substr(0, end);
      County& c = counties[county - 1];
      // County k's first row is accepted only after county k-1 has a row, so county numbers rise
      // with row order.
      if (c.FirstRow < 0) {
        if (county > 1 && counties[county - 2].FirstRow < 0)
          throw DataError(zones.Where(r) + ": counties are not numbered in row order");
        c.Name = countyName;
        c.FirstRow = index;
      } else if (c.Name != countyName) {
        throw DataError(zones.Where(r) + ": county " + std::to_string(county) + " is named both " +
                        c.Name + " and " + countyName);
      }
      ++c.ZoneCount;
      // An O-type row in a county marks that county as having a north-shore zone, which adds a
      // second row for it in DefaultCountyList.
      if (std::string_view(type) == "O") c.HasNorthShoreZone = true;
    }

    // The fields are written in aggregate-initializer order, so this sequence must follow the
    // order of ZoneRow's members.
    out << "    {" << datum << ", " << Literal(name) << ", '" << (letter.empty() ? ' ' : letter[0])
        << "', ProjectionType::" << type;
    for (const char* column :
         {"standard_parallel_1_deg", "standard_parallel_2_deg", "central_meridian_deg",
          "origin_latitude_deg", "surface_height_m", "false_northing", "false_easting",
          "scale_factor", "semi_major_axis_m"})
      out << ", " << DoubleText(zones.Number(r, column));
    out << ", " << FlatteningText(zones.Number(r, "flattening")) << ", " << Literal(label) << ", "
        << tabs << ", " << Literal(zones.Cell(r, "source_tag")) << ", " << county << "},\n";
  }
  out << "}};\n\n";
}

void WriteCounties(const std::vector<County>& counties, std::ostream& out) {
  out << "const std::array<CountyRow, CountyCount> CountyRows{{\n";
  for (std::size_t k = 0; k < counties.size(); ++k) {
    const County& c = counties[k];
    // Every county from 1 to CountyCount needs at least one zone row; the vector is indexed by
    // county number minus 1.
    if (c.FirstRow < 0)
      throw DataError("zones.csv: county " + std::to_string(k + 1) + " has no zone row");
    out << "    {" << Literal(c.Name) << ", " << c.FirstRow << ", " << c.ZoneCount << ", "
        << (c.HasNorthShoreZone ? "true" : "false") << "},\n";
  }
  out << "}};\n\n";
}

void WriteSplitRules(const Table& rules, std::ostream& out) {
  static const std::map<std::string, const char*> kinds = {
      {"split", "Split"},
      {"split_north_shore", "SplitNorthShore"},
      {"north_shore_only", "NorthShoreOnly"},
      {"three_way_north_shore", "ThreeWayNorthShore"}};
  // The count must equal ZoneSplitRuleCount exactly, to fill the fixed-size array.
  if (rules.Rows() != ostrel::ZoneSplitRuleCount)
    throw DataError("zone_split_rules.csv holds " + std::to_string(rules.Rows()) + " rows, " +
                    std::to_string(ostrel::ZoneSplitRuleCount) + " expected");
  out << "const std::array<ZoneSplitRule, ZoneSplitRuleCount> ZoneSplitRuleRows{{\n";
  for (std::size_t r = 0; r < rules.Rows(); ++r) {
    const auto kind = kinds.find(rules.Cell(r, "kind"));
    if (kind == kinds.end()) throw DataError(rules.Where(r, "kind") + ": unknown kind");
    const std::string& atStart = rules.Cell(r, "key_at_start");
    // The cell is copied verbatim as a C++ bool literal, so only the exact words true and false
    // are allowed.
    if (atStart != "true" && atStart != "false")
      throw DataError(rules.Where(r, "key_at_start") + ": not true or false");
    if (rules.Cell(r, "county").empty() || rules.Cell(r, "key").empty())
      throw DataError(rules.Where(r) + ": empty county or key");
    // order is checked only against the range 1 to ZoneSplitRuleCount. Latitudes are written in
    // degrees and multiplied by RadiansPerDegree in the generated code.
    out << "    {" << rules.Integer(r, "order", 1, ostrel::ZoneSplitRuleCount) << ", "
        << Literal(rules.Cell(r, "county")) << ", " << Literal(rules.Cell(r, "key")) << ", "
        << atStart << ", ZoneSplitKind::" << kind->second << ", "
        << DoubleText(rules.Number(r, "dividing_latitude_1_deg")) << " * RadiansPerDegree, "
        << DoubleText(rules.Number(r, "dividing_latitude_2_deg")) << " * RadiansPerDegree, "
        << Literal(rules.Cell(r, "output_name"));
    // Each row column becomes a catalogue index, or -1 when the cell is empty.
    for (const char* column : {"north_row", "central_row", "south_row", "north_shore_row"})
      out << ", " << rules.OptionalRow(r, column);
    out << "},\n";
  }
  out << "}};\n\n";
}

}  // namespace

// Exit codes: 2 for a wrong number of arguments, 1 for any data or write fault, 0 once the output
// is written.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: generate_zone_table zones.csv zone_split_rules.csv output.cpp\n";
    return 2;
  }
  try {
    const Table zones(
        argv[1],
        {"index", "datum", "name", "state_plane_zone", "projection_type", "standard_parallel_1_deg",
         "standard_parallel_2_deg", "central_meridian_deg", "origin_latitude_deg",
         "surface_height_m", "false_northing", "false_easting", "scale_factor", "semi_major_axis_m",
         "flattening", "list_label", "list_tabs", "source_tag", "county_number"});
    const Table rules(argv[2], {"order", "county", "key", "key_at_start", "kind",
                                "dividing_latitude_1_deg", "dividing_latitude_2_deg", "output_name",
                                "north_row", "central_row", "south_row", "north_shore_row"});
    // All output is built in memory first, so a data fault throws before the output file is opened
    // and no partial file is left.
    std::ostringstream out;
    out << "// Generated at build time from data/zones.csv and data/zone_split_rules.csv.\n"
           "// Edit the data files, not this file.\n\n"
           "#include \"engine/zone_table.h\"\n"
           "#include \"text/constants.h\"\n\n"
           "namespace ostrel {\n\n";
    // One entry per county. WriteZones fills it and WriteCounties checks and writes it, so the
    // zone table must be written first.
    std::vector<County> counties(ostrel::CountyCount);
    WriteZones(zones, out, counties);
    WriteCounties(counties, out);
    WriteSplitRules(rules, out);
    out << "}  // namespace ostrel\n";

    std::ofstream file(argv[3], std::ios::binary);
    file << out.str();
    // flush fails if the file could not be opened or the write failed, and either case is reported
    // as a write fault.
    if (!file.flush()) throw DataError(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "generate_zone_table: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
