/*
 * Shows one typed point in every catalogue coordinate system that can take it, and supplies the
 * reading, height and factor helpers other survey code calls. InspectPoint reads the typed text
 * through the keyboard entry model (ReadPoint) and turns the heights into one ellipsoid height in
 * metres (HeightMetres). It checks that the point converts into its own system and back, then
 * converts it into each catalogue row in turn. The NAD83 and NAD27 positions gathered in that loop
 * feed the USNG/MGRS row and decide which band project zones are listed. RankCounties orders the
 * county zones last, after all rows are built.
 */
#include "survey/point_inspector.h"

#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/keyboard_entry_model.h"
#include "engine/convert_point.h"
#include "engine/grid_scale.h"
#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"
#include "engine/zone_index.h"
#include "session/standard_error_ui.h"
#include "survey/grid_factors.h"
#include "text/angle_text.h"
#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// The inspector never looks up the user-defined zone, the only row that asks.
class NoUserZone : public UserDefinedZoneProvider {
 public:
  // Answers with an empty, default-built answer whenever a zone lookup asks for the user-defined
  // zone.
  UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
};

// The convergence is written as the reports write it: seconds to two decimals.
constexpr int ConvergenceAccuracy = 3;

// USNG/MGRS precision (digits per coordinate) for the accuracy rows .001 to 100.
constexpr std::array<int, 6> MgrsDigits = {8, 7, 6, 5, 4, 3};

// Joins the captured error messages into one line: trailing line breaks are dropped and each inner
// "\r\n" becomes one space.
std::string OneLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, 1, ' ');
  return text;
}

}  // namespace

// A fresh NoUserZone is handed to LookupZone on each call, so no row's lookup can reach a user
// dialogue.
ZoneDefinition Zone(int row) {
  NoUserZone none;
  ZoneDefinition zone;
  LookupZone(row, zone, none);
  return zone;
}

// The coordinate text goes through the same KeyboardEntryModel as the window, with its messages
// captured in a string stream instead of shown. The model's accepted entry texts are then parsed
// again as numbers.
bool ReadPoint(const InspectedPoint& point, PointCoordinates& coordinates, std::string& refusal) {
  ConversionSettings settings;
  settings.Choice.SourceZone = static_cast<std::int16_t>(point.SourceRow);
  settings.Choice.LatLongNotation = static_cast<std::int16_t>(point.Notation);
  settings.Choice.LatLongSelectorShown = true;
  std::ostringstream messages;
  StandardErrorUi ui(messages);
  KeyboardEntryModel entry(settings, ui);
  entry.LatitudeOrNorthing = point.NorthText;
  entry.LongitudeOrEasting = point.EastText;
  // On refusal the model's captured messages become the one-line refusal.
  if (!entry.Convert()) {
    refusal = OneLine(messages.str());
    return false;
  }
  if (!ParseStrict(entry.Entry().latitudeOrNorthing, coordinates.InLatNorthY) ||
      !ParseStrict(entry.Entry().longitudeOrEasting, coordinates.InLongEastX)) {
    refusal = "Data entry error: The coordinates are not numbers.";
    return false;
  }
  // Missing heights become 0 here; the checks on them belong to HeightMetres.
  coordinates.EllipsoidHeight = point.EllipsoidHeight.value_or(0);
  coordinates.Elevation = point.Elevation.value_or(0);
  coordinates.GeoidHeight = point.GeoidHeight.value_or(0);
  return true;
}

bool ComesBack(const PointCoordinates& typed, const PointCoordinates& converted) {
  const auto near = [](double a, double b) {
    // An absolute tolerance of 0.001 plus a relative part: for a typed easting of 500000 the
    // allowed difference is 0.001 + 0.0005 = 0.0015.
    return std::fabs(a - b) <= 0.001 + 1e-9 * std::fabs(a);
  };
  return near(typed.InLatNorthY, converted.OutLatNorthY) &&
         near(typed.InLongEastX, converted.OutLongEastX);
}

bool HeightMetres(const InspectedPoint& point, double& height, std::string& refusal) {
  // Heights are typed in the point's units; feet are divided by FeetPerMetre so that the limit and
  // the result are in metres.
  const double toMetres = point.Feet ? 1 / FeetPerMetre : 1;
  const auto bad = [&](const char* what) {
    refusal = std::string("Data entry error: The ") + what +
              " must be a number between -10000 and 10000 m.";
    return false;
  };
  // The pairing is checked first, so an unpaired elevation is refused even when its value is in
  // range.
  if (point.Elevation.has_value() != point.GeoidHeight.has_value()) {
    refusal =
        "Data entry error: An elevation becomes an ellipsoid height only with its geoid "
        "height: give both.";
    return false;
  }
  for (const auto& [value, what] :
       {std::pair{point.EllipsoidHeight, "ellipsoid height"},
        std::pair{point.Elevation, "elevation"}, std::pair{point.GeoidHeight, "geoid height"}}) {
    // Written as !(x < limit) so that a NaN also fails the test; each given height is tested alone
    // before the sum is formed.
    if (value && !(std::fabs(*value * toMetres) < HeightLimit)) return bad(what);
  }
  // Example: elevation 300 and geoid height -28.5 in metres give 271.5. With neither of them and
  // no ellipsoid height the result is 0.
  height = point.EllipsoidHeight
               ? *point.EllipsoidHeight * toMetres
               : (point.Elevation.value_or(0) + point.GeoidHeight.value_or(0)) * toMetres;
  // The sum of two in-range values can still exceed the limit, so it is tested again.
  if (!(std::fabs(height) < HeightLimit)) return bad("ellipsoid height (elevation + geoid height)");
  return true;
}

namespace {

// Maps a conversion event to the note a row shows instead of figures; None gives an empty view,
// which InspectPoint reads as a row with figures.
std::string_view ShiftNote(ConversionEvent event, int datum) {
  switch (event) {
    case ConversionEvent::OutOfRangeForNad27:
    case ConversionEvent::OutOfRangeForNad83:
    case ConversionEvent::DataMissing:
      return datum == 27 ? "Outside the datum grid: no NAD27 position"
                         : "Outside the datum grid: no NAD83 position";
    case ConversionEvent::IterationFailed: return "The datum shift did not converge";
    case ConversionEvent::GridFileError: return "VlDatum.dat could not be read";
    case ConversionEvent::NotConvertible: return "Too far from this zone to be converted";
    case ConversionEvent::None: break;
  }
  return {};
}

// A band project zone's name begins "LL-DDMM".
bool InBand(const ZoneDefinition& zone, double latitude, double longitude) {
  const std::string& name = zone.Name;
  int west = 0, ddmm = 0;
  // The name needs at least seven characters, a '-' at index 2 and digits filling both fields
  // entirely; otherwise the zone is treated as holding no point.
  if (name.size() < 7 || name[2] != '-' ||
      std::from_chars(name.data(), name.data() + 2, west).ptr != name.data() + 2 ||
      std::from_chars(name.data() + 3, name.data() + 7, ddmm).ptr != name.data() + 7) {
    return false;
  }
  const double westFrom = west;
  // Example: a name beginning "82-4030" gives west 82 and ddmm 4030, so northFrom is 40 + 30/60 =
  // 40.5. The band then runs from 40.5 to 40.75 north and from 82 to 83 west, with the lower edges
  // inside and the upper edges outside.
  const double northFrom = ddmm / 100 + (ddmm % 100) / 60.0;
  const double north = latitude * DegreesPerRadian;
  const double westOf = -longitude * DegreesPerRadian;
  return north >= northFrom && north < northFrom + 0.25 && westOf >= westFrom &&
         westOf < westFrom + 1;
}

// Fills the grid figures of one row from the converted position; row.County must already be set,
// since only county rows get an origin distance.
void SetFactors(InspectorRow& row, const ZoneDefinition& zone, const PointCoordinates& p,
                const GeodeticState& s, double height) {
  row.Convergence = GridConvergence(zone, s);
  row.Scale = GridScaleFactor(zone, s);
  row.ElevationFactor = ElevationFactor(zone, s.Latitude, height);
  // The combined factor is the product of the grid scale factor and the elevation factor at the
  // point's ellipsoid height.
  row.CombinedFactor = row.Scale * row.ElevationFactor;
  row.FarOutside = FarOutsideZone(zone, p.OutLatNorthY, p.OutLongEastX, s, row.Scale);
  if (row.County) row.OriginDistance = DistanceFromOrigin(zone, s.Latitude, s.Longitude);
}

// Builds the USNG/MGRS row from the NAD83 position with GeographicLib, which takes degrees.
InspectorRow MgrsFigures(const GeodeticState& nad83, const InspectedPoint& point, double height) {
  InspectorRow row;
  row.Row = MgrsRow;
  row.Name = "USNG/MGRS (on NAD83)";
  const double lat = nad83.Latitude * DegreesPerRadian;
  const double lon = nad83.Longitude * DegreesPerRadian;
  int zone = 0;
  bool north = true;
  double x = 0, y = 0, gamma = 0, k = 0;
  try {
    // A position on a zone boundary belongs to the zone east of it; the
    // boundary must not be lost to the last bit of the conversion to degrees.
    const double boundaryLon = std::round(lon * 1e9) / 1e9;
    // The zone is chosen from the rounded longitude, so a point on a boundary whose longitude came
    // out a hair west still lands in the eastern zone. The projection itself uses the unrounded
    // longitude.
    GeographicLib::UTMUPS::Forward(lat, lon, zone, north, x, y, gamma, k,
                                   GeographicLib::UTMUPS::StandardZone(lat, boundaryLon));
    // MgrsDigits is indexed by accuracy row, so row 0 gives 8 digits per coordinate and row 5
    // gives 3.
    GeographicLib::MGRS::Forward(zone, north, x, y, lat,
                                 MgrsDigits[static_cast<std::size_t>(point.Accuracy)], row.Mgrs);
  } catch (const GeographicLib::GeographicErr&) {
    row.Note = "No USNG/MGRS reference for this position";
    return row;
  }
  // GeographicLib returns metres; feet output multiplies them by FeetPerMetre.
  const double units = point.Feet ? FeetPerMetre : 1;
  row.Northing = FormatToAccuracy(y * units, point.Accuracy);
  row.Easting = FormatToAccuracy(x * units, point.Accuracy);
  // GeographicLib's convergence gamma is in degrees; the row stores radians like the other rows.
  row.Convergence = gamma * RadiansPerDegree;
  row.ConvergenceDms = FormatLatLong(row.Convergence, SpacedDms, ConvergenceAccuracy);
  row.Scale = k;
  // The elevation factor uses the definition of the NAD83 latitude and longitude row, since the
  // MGRS row has no catalogue zone of its own.
  row.ElevationFactor = ElevationFactor(Zone(LatLongNad83Row), nad83.Latitude, height);
  row.CombinedFactor = k * row.ElevationFactor;
  return row;
}

// Ranks the county zones that have figures and are not FarOutside by how close their combined
// factor is to 1; rank 1 also gets BestFit.
void RankCounties(std::vector<InspectorRow>& rows) {
  std::vector<InspectorRow*> counties;
  for (InspectorRow& row : rows) {
    if (row.County && row.Note.empty() && !row.FarOutside) counties.push_back(&row);
  }
  // The sort is stable, so county zones equally far from 1 keep their catalogue order. Example:
  // factors 0.99998 and 1.00001 lie 0.00002 and 0.00001 from 1, so the second ranks first.
  std::stable_sort(counties.begin(), counties.end(),
                   [](const InspectorRow* a, const InspectorRow* b) {
                     return std::fabs(a->CombinedFactor - 1) < std::fabs(b->CombinedFactor - 1);
                   });
  for (std::size_t i = 0; i < counties.size(); ++i) {
    counties[i]->CountyRank = static_cast<int>(i + 1);
  }
  if (!counties.empty()) counties.front()->BestFit = true;
}

}  // namespace

// Compares in degrees, with the longitude turned positive west, against the bounds of the
// near-the-state window.
bool NearTheState(const GeodeticState& s) {
  // The window's edges count in, to the last bits of the conversion.
  constexpr double Edge = 1e-9;
  const double north = s.Latitude * DegreesPerRadian;
  const double west = -s.Longitude * DegreesPerRadian;
  return north >= NearStateLatitudeFrom - Edge && north <= NearStateLatitudeTo + Edge &&
         west >= NearStateLongitudeFrom - Edge && west <= NearStateLongitudeTo + Edge;
}

std::string FactorText(double factor) {
  char text[NumberTextCapacity];
  // WriteRoundedDecimals returns the written length, which sizes the string.
  return std::string(text, WriteRoundedDecimals(text, factor, 9));
}

// Returns early with Refusal or NotConvertible set and no rows. Otherwise Rows holds one entry per
// listed system, and failed conversions are kept as rows carrying a Note.
Inspection InspectPoint(const InspectedPoint& point, DatumGrid& grid) {
  Inspection result;
  PointCoordinates typed;
  double height = 0;
  if (!ReadPoint(point, typed, result.Refusal) || !HeightMetres(point, height, result.Refusal)) {
    return result;
  }
  const ZoneDefinition source = Zone(point.SourceRow);
  {
    // A point that is no place on the earth in its own system has no row.
    PointCoordinates p = typed;
    GeodeticState s;
    // Converting from the source row into itself gives the geodetic position s used by the
    // near-the-state test.
    const PointConverter own(source, point.Feet, source, point.Feet);
    // A geographic source row only has to convert; a grid row must also come back to its typed
    // coordinates.
    if (own.ConvertPoint(p, s, grid).Status != PointStatus::PointConverted ||
        (!ZoneIndex(point.SourceRow).IsGeographic() && !ComesBack(typed, p))) {
      result.NotConvertible = true;
      return result;
    }
    if (!ZoneIndex(point.SourceRow).IsGeographic() && !NearTheState(s)) {
      result.Refusal = FarFromTheState;
      return result;
    }
  }

  // The NAD83 and NAD27 positions decide the MGRS row and the project bands.
  std::optional<GeodeticState> nad83, nad27;
  // Every row from 0 through BadCountyRow is tried, except the user-defined zone and the county
  // project zones.
  for (int row = 0; row <= BadCountyRow; ++row) {
    if (row == UserDefinedRow || CountyProjectRange.Contains(row)) continue;
    const ZoneDefinition zone = Zone(row);
    const PointConverter converter(source, point.Feet, zone, point.Feet);
    PointCoordinates p = typed;
    GeodeticState s;
    const ConversionOutcome outcome = converter.ConvertPoint(p, s, grid);
    InspectorRow out;
    out.Row = row;
    out.Name = zone.Name;
    out.Datum = zone.Datum;
    out.Geographic = ZoneIndex(row).IsGeographic();
    out.County = CountyZoneRange.Contains(row);
    // Empty when the conversion succeeded; a non-empty note means the row keeps no figures.
    out.Note = ShiftNote(outcome.Event, zone.Datum);
    // The band test comes before the note check. A band zone is therefore dropped entirely, even
    // with a failure note, unless an earlier pass of this loop already recorded a NAD27 position
    // that lies in its band.
    if (BandProjectRange.Contains(row) &&
        (!nad27 || !InBand(zone, nad27->Latitude, nad27->Longitude))) {
      continue;
    }
    if (!out.Note.empty()) {
      result.Rows.push_back(std::move(out));
      continue;
    }
    // Only successful conversions are recorded, so nad83 and nad27 stay empty when those rows
    // fail.
    if (row == LatLongNad83Row) nad83 = s;
    if (row == LatLongNad27Row) nad27 = s;
    // Geographic rows get angle texts only; grid rows get coordinates and factors.
    if (out.Geographic) {
      out.LatitudeDms = FormatLatLong(p.OutLatNorthY, PackedDms, point.Accuracy);
      out.LongitudeDms = FormatLatLong(p.OutLongEastX, PackedDms, point.Accuracy);
      out.LatitudeDegrees = FormatLatLong(p.OutLatNorthY, DecimalDegrees, point.Accuracy);
      out.LongitudeDegrees = FormatLatLong(p.OutLongEastX, DecimalDegrees, point.Accuracy);
    } else {
      out.Northing = FormatToAccuracy(p.OutLatNorthY, point.Accuracy);
      out.Easting = FormatToAccuracy(p.OutLongEastX, point.Accuracy);
      SetFactors(out, zone, p, s, height);
      out.ConvergenceDms = FormatLatLong(out.Convergence, SpacedDms, ConvergenceAccuracy);
    }
    result.Rows.push_back(std::move(out));
  }
  // Without a NAD83 position the MGRS row is still listed, with the outside-the-grid note.
  if (nad83) {
    result.Rows.push_back(MgrsFigures(*nad83, point, height));
  } else {
    InspectorRow none;
    none.Row = MgrsRow;
    none.Name = "USNG/MGRS (on NAD83)";
    none.Note = "Outside the datum grid: no NAD83 position";
    result.Rows.push_back(std::move(none));
  }
  // Ranking runs last, over the finished rows.
  RankCounties(result.Rows);
  return result;
}

}  // namespace ostrel
