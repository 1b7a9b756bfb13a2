/*
 * Runs the --inspect and --inverse commands from command-line arguments and writes their answers
 * as a text table or as JSON. RunSurveyCommand parses every option into one Options value, opens
 * the datum grid, then hands the Options to Inspect or Inverse. Those functions fill in the
 * coordinate texts, call InspectPoint or ComputeInverse and format the result. Exit codes follow
 * one pattern: 2 for a command-line or entry refusal, 1 when a point cannot be placed on the
 * earth, and 0 after output.
 */
#include "survey/survey_command.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "app/definition_launch.h"
#include "engine/list_rows.h"
#include "survey/inverse.h"
#include "survey/point_inspector.h"
#include "text/angle_text.h"
#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// Collects everything parsed from the arguments. point carries units, row, notation, accuracy and
// heights, while the coordinate texts stay in values until a command knows how many it needs.
struct Options {
  // Units default to feet; -SUE or -SUM replaces this.
  Options() { point.Feet = true; }  // the main window's units
  std::vector<std::string> values;  // the coordinates, in order
  InspectedPoint point;
  bool rowGiven = false;
  bool json = false;
  // Keys are canonical option names, so -SUE and -SUM share the key "-SU" and count as the same
  // option.
  std::set<std::string> given;  // the options seen, by their key
};

// An option may be given once: a second value would silently replace the
// first.
bool Once(Options& o, const std::string& key, std::string& error) {
  if (o.given.insert(key).second) return true;
  error = "The option " + key + " is given twice.";
  return false;
}

bool ParseCount(std::string_view text, int first, int last, int& value) {
  double number = 0;
  if (!ParseStrict(text, number) || number != std::floor(number) || number < first ||
      number > last) {
    return false;
  }
  value = static_cast<int>(number);
  return true;
}

// Reads the number after a height option and advances i past it, so the loop does not take that
// number as a coordinate. A missing or infinite value is refused.
bool ParseHeight(const std::vector<std::string>& args, std::size_t& i, std::optional<double>& to,
                 std::string& error) {
  double value = 0;
  if (i + 1 >= args.size() || !ParseStrict(args[i + 1], value) || !std::isfinite(value)) {
    error = "The option " + args[i] + " needs a number.";
    return false;
  }
  to = value;
  ++i;
  return true;
}

// Reads the options after the first argument; false with a message.
bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  // Index 0 is the command itself, so options start at 1. Options and coordinates may be mixed in
  // any order.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The text after a three-letter prefix such as -SP; empty when the argument has nothing after
    // it.
    const std::string_view rest = a.size() > 3 ? std::string_view(a).substr(3) : "";
    if (EqualsIgnoringCase(a, "--json")) {
      if (!Once(o, "--json", error)) return false;
      o.json = true;
    } else if (EqualsIgnoringCase(a, "--height")) {
      if (!Once(o, "--height", error) || !ParseHeight(args, i, o.point.EllipsoidHeight, error)) {
        return false;
      }
    } else if (EqualsIgnoringCase(a, "--elevation")) {
      if (!Once(o, "--elevation", error) || !ParseHeight(args, i, o.point.Elevation, error)) {
        return false;
      }
    } else if (EqualsIgnoringCase(a, "--geoid")) {
      if (!Once(o, "--geoid", error) || !ParseHeight(args, i, o.point.GeoidHeight, error)) {
        return false;
      }
    } else if (StartsWithIgnoringCase(a, "-SP")) {
      if (!Once(o, "-SP", error)) return false;
      int row = 0;
      // Rows are numbered from 1 on the command line and stored from 0: -SP5 gives SourceRow 4.
      if (!ParseCount(rest, 1, BatchFileRow + 1, row)) {
        error = "There is no projection row " + std::string(rest) + " to inspect.";
        return false;
      }
      // These two rows pass the range test but have no fixed zone to read a point in.
      if (row - 1 == UserDefinedRow || row - 1 == BatchFileRow) {
        error =
            "Projection row " + std::string(rest) + " is " +
            (row - 1 == UserDefinedRow ? "the user-defined zone" : "\"Determined by Batch File\"") +
            ", which is not available here.";
        return false;
      }
      o.point.SourceRow = row - 1;
      o.rowGiven = true;
    } else if (EqualsIgnoringCase(a, "-SUE") || EqualsIgnoringCase(a, "-SUM")) {
      if (!Once(o, "-SU", error)) return false;
      // Index 3 is the letter after "-SU": E for feet, M for metres.
      o.point.Feet = UpperLetter(a[3]) == 'E';
    } else if (StartsWithIgnoringCase(a, "-F") && a.size() > 2) {
      if (!Once(o, "-F", error)) return false;
      int notation = 0;
      if (!ParseCount(std::string_view(a).substr(2), 1, NotationRowCount, notation)) {
        error = "There is no notation row " + a.substr(2) + ".";
        return false;
      }
      o.point.Notation = notation - 1;
    } else if (StartsWithIgnoringCase(a, "-A") && a.size() > 2) {
      if (!Once(o, "-A", error)) return false;
      int accuracy = 0;
      if (!ParseCount(std::string_view(a).substr(2), 1, AccuracyRowCount, accuracy)) {
        error = "There is no accuracy row " + a.substr(2) + ".";
        return false;
      }
      o.point.Accuracy = accuracy - 1;
    } else if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1])) &&
               a[1] != '.') {
      error = "Unknown option " + a + ".";
      return false;
    } else {
      o.values.push_back(a);
    }
  }
  // The height rules are checked after all options are read, since the options may come in any
  // order.
  if (o.point.EllipsoidHeight && (o.point.Elevation || o.point.GeoidHeight)) {
    error = "Give either --height or --elevation and --geoid, not both.";
    return false;
  }
  if (o.point.Elevation.has_value() != o.point.GeoidHeight.has_value()) {
    error = o.point.Elevation
                ? "--elevation needs --geoid: the geoid height turns the elevation into the "
                  "ellipsoid height the factors use."
                : "--geoid needs --elevation: the ellipsoid height is the elevation plus the "
                  "geoid height.";
    return false;
  }
  return true;
}

void JsonString(std::ostream& out, std::string_view text) {
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char Hex[] = "0123456789abcdef";
      out << "\\u00" << Hex[(c >> 4) & 0xF] << Hex[c & 0xF];
    } else {
      out << c;
    }
  }
  out << '"';
}

// A figure as a JSON number, or null when the row has none.
void JsonNumber(std::ostream& out, std::string_view text) {
  // The text is written unquoted, so callers pass only formatted numbers or an empty string.
  if (text.empty()) {
    out << "null";
  } else {
    out << text;
  }
}

// A distance in metres as kilometres to one decimal.
std::string Kilometres(double metres) { return FormatToAccuracy(metres / 1000, 2); }

// Decimal degrees at accuracy row 0, used for the JSON angles.
std::string DegreesText(double radians) { return FormatLatLong(radians, DecimalDegrees, 0); }

// The ellipsoid height the factors use, in the units of -SU: given, or the
// elevation plus the geoid height, or 0 without either.
double UsedHeight(const InspectedPoint& p) {
  // Unlike HeightMetres, this keeps the -SU units, since the value is only written out. Example:
  // elevation 300 and geoid height -28.5 give 271.5.
  if (p.EllipsoidHeight) return *p.EllipsoidHeight;
  return p.Elevation.value_or(0) + p.GeoidHeight.value_or(0);
}

// "Ellipsoid height H: 271.500 m (elevation 300.000 m + geoid height -28.500 m)."
std::string HeightLine(const InspectedPoint& p) {
  const std::string units = p.Feet ? " ft" : " m";
  const auto length = [&](double v) { return FormatToAccuracy(v, p.Accuracy) + units; };
  std::string text = "Ellipsoid height H: " + length(UsedHeight(p));
  // A given elevation and geoid height are shown as the parts of the sum; with no height at all,
  // the line says the ellipsoid itself is used.
  if (p.Elevation && p.GeoidHeight) {
    text +=
        " (elevation " + length(*p.Elevation) + " + geoid height " + length(*p.GeoidHeight) + ")";
  } else if (!p.EllipsoidHeight) {
    text += " (no height given: the ellipsoid)";
  }
  return text + ".";
}

// The height fields of the JSON output, each preceded by ", ".
void WriteJsonHeights(std::ostream& out, const InspectedPoint& p) {
  const auto optional = [&](const std::optional<double>& v) {
    return v ? FormatToAccuracy(*v, p.Accuracy) : std::string();
  };
  // ellipsoid_height is always a number (0 when none was given); elevation and geoid_height are
  // null when not given.
  out << ", \"ellipsoid_height\": " << FormatToAccuracy(UsedHeight(p), p.Accuracy)
      << ", \"elevation\": ";
  JsonNumber(out, optional(p.Elevation));
  out << ", \"geoid_height\": ";
  JsonNumber(out, optional(p.GeoidHeight));
}

// Writes one row as a JSON object. Grid figures appear only for rows that have figures and are not
// latitude and longitude; otherwise they are null.
void WriteJsonRow(std::ostream& out, const InspectorRow& r, const InspectedPoint& p) {
  const bool figures = r.Note.empty();
  const bool grid = figures && !r.Geographic;
  out << "{\"row\": ";
  // Catalogue rows are written 1-based, matching -SP; the MGRS row has no catalogue number.
  if (r.Row == MgrsRow) {
    out << "null";
  } else {
    out << r.Row + 1;
  }
  out << ", \"name\": ";
  JsonString(out, r.Name);
  out << ", \"datum\": \"NAD" << r.Datum << "\", \"northing\": ";
  JsonNumber(out, r.Northing);
  out << ", \"easting\": ";
  JsonNumber(out, r.Easting);
  out << ", \"convergence\": ";
  JsonNumber(out, grid ? DegreesText(r.Convergence) : "");
  out << ", \"convergence_dms\": ";
  if (grid) {
    JsonString(out, r.ConvergenceDms);
  } else {
    out << "null";
  }
  out << ", \"scale\": ";
  JsonNumber(out, grid ? FactorText(r.Scale) : "");
  out << ", \"elevation_factor\": ";
  JsonNumber(out, grid ? FactorText(r.ElevationFactor) : "");
  out << ", \"combined_factor\": ";
  JsonNumber(out, grid ? FactorText(r.CombinedFactor) : "");
  out << ", \"best_fit\": " << (r.BestFit ? "true" : "false");
  // far_outside is written only for grid rows, and the county fields only for county zones.
  if (grid) out << ", \"far_outside\": " << (r.FarOutside ? "true" : "false");
  if (r.County) {
    out << ", \"county_rank\": ";
    // Unranked county zones (FarOutside or with a note) have rank 0 and get null.
    JsonNumber(out, r.CountyRank > 0 ? std::to_string(r.CountyRank) : "");
    out << ", \"origin_distance_km\": ";
    JsonNumber(out, grid ? Kilometres(r.OriginDistance) : "");
  }
  if (r.Geographic) {
    out << ", \"latitude\": ";
    JsonNumber(out, r.LatitudeDegrees);
    out << ", \"longitude\": ";
    JsonNumber(out, r.LongitudeDegrees);
    out << ", \"latitude_dms\": ";
    figures ? JsonString(out, r.LatitudeDms) : void(out << "null");
    out << ", \"longitude_dms\": ";
    figures ? JsonString(out, r.LongitudeDms) : void(out << "null");
  }
  if (r.Row == MgrsRow) {
    out << ", \"mgrs\": ";
    figures ? JsonString(out, r.Mgrs) : void(out << "null");
  }
  if (!figures) {
    out << ", \"note\": ";
    JsonString(out, r.Note);
  }
  // Each row repeats the point's height fields.
  WriteJsonHeights(out, p);
  out << '}';
}

// Left- or right-aligns text in width columns and always adds one space as a separator. Longer
// text is not cut, only followed by the space. Example: Padded("12", 4, true) gives "  12 ".
std::string Padded(std::string text, std::size_t width, bool right = false) {
  if (text.size() >= width) return text + ' ';
  const std::string fill(width - text.size(), ' ');
  return right ? fill + text + ' ' : text + fill + ' ';
}

void WriteTableRow(std::ostream& out, const InspectorRow& r) {
  out << Padded(r.Row == MgrsRow ? "-" : std::to_string(r.Row + 1), 4, true) << Padded(r.Name, 44)
      << "NAD" << r.Datum << ' ';
  // A row with a note shows only the note after the datum.
  if (!r.Note.empty()) {
    out << r.Note << '\n';
    return;
  }
  if (r.Geographic) {
    out << Padded(r.LatitudeDms, 16, true) << Padded(r.LongitudeDms, 16, true) << "  "
        << r.LatitudeDegrees << ' ' << r.LongitudeDegrees << '\n';
    return;
  }
  // The MGRS reference takes the rest of the first line. Its figures go on a second line indented
  // by 5 + 51 = 56 columns, the width of the row, name and datum columns before them.
  if (r.Row == MgrsRow) out << r.Mgrs << "\n" << Padded("", 4) << Padded("", 50);
  out << Padded(r.Northing, 16, true) << Padded(r.Easting, 16, true)
      << Padded(r.ConvergenceDms, 14, true) << Padded(FactorText(r.Scale), 12, true)
      << Padded(FactorText(r.ElevationFactor), 12, true)
      << Padded(FactorText(r.CombinedFactor), 12, true);
  if (r.County) {
    out << ' ' << Kilometres(r.OriginDistance) << " km from origin";
    if (r.CountyRank > 0) out << " #" << r.CountyRank << (r.BestFit ? " best fit" : "");
  }
  if (r.FarOutside) out << " far outside";
  out << '\n';
}

// Needs exactly two coordinate values. Refusals from InspectPoint are written as they come,
// already in "Title: text" form.
int Inspect(Options& o, DatumGrid& grid, std::ostream& out, std::ostream& err) {
  if (o.values.size() != 2) {
    err << "Command Line Error: --inspect takes two coordinates (latitude and longitude, or "
           "northing and easting), then its options.\n";
    return 2;
  }
  o.point.NorthText = o.values[0];
  o.point.EastText = o.values[1];
  const Inspection inspection = InspectPoint(o.point, grid);
  if (!inspection.Refusal.empty()) {
    err << inspection.Refusal << '\n';
    return 2;
  }
  if (inspection.NotConvertible) {
    err << "Inspect Error: The point is no place on the earth in its own system.\n";
    return 1;
  }
  // JSON output is an array with one object per row and commas only between objects.
  if (o.json) {
    out << "[\n";
    for (std::size_t i = 0; i < inspection.Rows.size(); ++i) {
      out << "  ";
      WriteJsonRow(out, inspection.Rows[i], o.point);
      out << (i + 1 < inspection.Rows.size() ? ",\n" : "\n");
    }
    out << "]\n";
    return 0;
  }
  const char* units = o.point.Feet ? "U.S. survey feet" : "metres";
  // Header lines, then a column heading padded to the same widths that WriteTableRow uses.
  out << "Lengths in " << units << "; convergence D MM SS.ss; latitude and longitude "
      << "DDMMSS.sssss and decimal degrees.\n"
      << HeightLine(o.point) << '\n'
      << Padded("Row", 4, true) << Padded("System", 44) << "Datum " << Padded("Northing", 16, true)
      << Padded("Easting", 16, true) << Padded("Convergence", 14, true) << Padded("Scale", 12, true)
      << Padded("Elev. factor", 12, true) << Padded("Combined", 12, true) << '\n';
  for (const InspectorRow& row : inspection.Rows) WriteTableRow(out, row);
  return 0;
}

// Needs four coordinate values, N1 E1 N2 E2, and a -SP row, since both points are read in that one
// system.
int Inverse(Options& o, DatumGrid& grid, std::ostream& out, std::ostream& err) {
  if (o.values.size() != 4 || !o.rowGiven) {
    err << "Command Line Error: --inverse takes the two points' coordinates N1 E1 N2 E2 and the "
           "projection row -SPn.\n";
    return 2;
  }
  // Elevation and geoid height are refused here; only --height reaches ComputeInverse.
  if (o.point.Elevation || o.point.GeoidHeight) {
    err << "Command Line Error: --inverse takes the ellipsoid height --height only.\n";
    return 2;
  }
  InverseQuestion question;
  // Units, row, notation, accuracy and height come from the options; only the coordinate texts
  // differ between the two points.
  question.From = o.point;
  question.From.NorthText = o.values[0];
  question.From.EastText = o.values[1];
  question.NorthText2 = o.values[2];
  question.EastText2 = o.values[3];
  const InverseResult r = ComputeInverse(question, grid);
  if (!r.Refusal.empty()) {
    err << r.Refusal << '\n';
    return 2;
  }
  if (r.NotConvertible) {
    err << "Inverse Error: A point is no place on the earth in this system.\n";
    return 1;
  }
  const int a = o.point.Accuracy;
  const auto length = [&](double v) { return FormatToAccuracy(v, a); };
  // Angles are written as spaced degrees, minutes and seconds at accuracy row 3, the same accuracy
  // the inspector uses for convergence.
  const auto angle = [](double v) { return FormatLatLong(v, SpacedDms, 3); };
  if (o.json) {
    // A grid-only figure becomes empty text when the result has no grid figures, and JsonNumber
    // writes that as null.
    const auto grid_ = [&](const std::string& text) { return r.Grid ? text : std::string(); };
    out << "{\"grid_distance\": ";
    JsonNumber(out, grid_(length(r.GridDistance)));
    out << ", \"grid_azimuth\": ";
    JsonNumber(out, grid_(DegreesText(r.GridAzimuth)));
    out << ", \"ground_distance\": ";
    JsonNumber(out, grid_(length(r.GroundDistance)));
    // The geodesic figures are present for every row type, so they are written without the grid
    // test.
    out << ", \"geodesic_distance\": " << length(r.GeodesicDistance)
        << ", \"forward_azimuth\": " << DegreesText(r.ForwardAzimuth)
        << ", \"back_azimuth\": " << DegreesText(r.BackAzimuth) << ", \"convergence_1\": ";
    JsonNumber(out, grid_(DegreesText(r.Convergence1)));
    out << ", \"convergence_2\": ";
    JsonNumber(out, grid_(DegreesText(r.Convergence2)));
    // The same angles as the table writes them, and its combined factors.
    const auto dms = [&](const char* key, double radians, bool present) {
      out << ", \"" << key << "\": ";
      present ? JsonString(out, angle(radians)) : void(out << "null");
    };
    dms("grid_azimuth_dms", r.GridAzimuth, r.Grid);
    dms("forward_azimuth_dms", r.ForwardAzimuth, true);
    dms("back_azimuth_dms", r.BackAzimuth, true);
    dms("convergence_1_dms", r.Convergence1, r.Grid);
    dms("convergence_2_dms", r.Convergence2, r.Grid);
    out << ", \"combined_factor_1\": ";
    JsonNumber(out, grid_(FactorText(r.CombinedFactor1)));
    out << ", \"combined_factor_2\": ";
    JsonNumber(out, grid_(FactorText(r.CombinedFactor2)));
    WriteJsonHeights(out, o.point);
    out << "}\n";
    return 0;
  }
  const char* units = o.point.Feet ? " ft" : " m";
  // A latitude and longitude row has no grid figures, so its text answer starts at the geodesic
  // distance and omits the height line.
  if (r.Grid) {
    out << HeightLine(o.point) << '\n'
        << "Grid distance:      " << length(r.GridDistance) << units << '\n'
        << "Grid azimuth:       " << angle(r.GridAzimuth) << '\n'
        << "Combined factors:   " << FactorText(r.CombinedFactor1) << "  "
        << FactorText(r.CombinedFactor2) << '\n'
        << "Ground distance:    " << length(r.GroundDistance) << units << '\n';
  }
  out << "Geodesic distance:  " << length(r.GeodesicDistance) << units << '\n'
      << "Forward azimuth:    " << angle(r.ForwardAzimuth) << '\n'
      << "Back azimuth:       " << angle(r.BackAzimuth) << '\n';
  if (r.Grid) {
    out << "Convergence 1:      " << angle(r.Convergence1) << '\n'
        << "Convergence 2:      " << angle(r.Convergence2) << '\n';
  }
  return 0;
}

}  // namespace

int RunSurveyCommand(const std::vector<std::string>& arguments,
                     const std::vector<std::filesystem::path>& gridPlaces, std::ostream& out,
                     std::ostream& err) {
  // Returns 2 without output when the arguments do not ask for a survey tool.
  if (!AsksForSurveyTool(arguments)) return 2;
  // Any first argument other than --inspect that AsksForSurveyTool accepts runs the inverse.
  const bool inspect = EqualsIgnoringCase(arguments[0], "--inspect");
  Options o;
  std::string error;
  if (!ParseOptions(arguments, o, error)) {
    err << "Command Line Error: " << error << '\n';
    return 2;
  }
  // The grid is opened from the given places only after the options have parsed.
  DatumGrid grid(gridPlaces);
  return inspect ? Inspect(o, grid, out, err) : Inverse(o, grid, out, err);
}

}  // namespace ostrel
