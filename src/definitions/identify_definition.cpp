#include "definitions/identify_definition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "definitions/proj_handle.h"
#include "definitions/proven_area.h"
#include "engine/convert_point.h"
#include "engine/zone_catalogue.h"
#include "text/constants.h"

namespace ostrel {

namespace {

constexpr double SurveyFootInMetres = 0.304800609601219;
constexpr double InternationalFootInMetres = 0.3048;
constexpr double DegreeInRadians = 0.0174532925199433;
// A definition that misses every row by more than this is no near miss.
constexpr double NearMiss = 10;
// The comparison points: an even grid of 11 x 11 over the row's area.
constexpr int Steps = 10;

// "AUTHORITY:CODE", the one kind of name PROJ looks up that is taken.
bool IsAuthorityCode(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == 0 || colon == std::string::npos || colon + 1 == text.size()) return false;
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), letter) &&
         std::all_of(text.begin() + static_cast<std::ptrdiff_t>(colon) + 1, text.end(), digit);
}

// A definition as PROJ reads it: PROJJSON, a PROJ string, WKT of either
// edition or ESRI's, or an authority code. Any other text (a name that PROJ
// would look up in its register) is no definition.
ProjObject ReadDefinition(PJ_CONTEXT* context, std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return nullptr;
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  const std::string definition(text.substr(start, end - start + 1));
  if (definition[0] == '{' || definition[0] == '+' || definition.rfind("proj=", 0) == 0 ||
      IsAuthorityCode(definition)) {
    return ProjObject(proj_create(context, definition.c_str()));
  }
  return ProjObject(proj_create_from_wkt(context, definition.c_str(), nullptr, nullptr, nullptr));
}

// A name in capitals with only its letters and digits, so that "NAD83
// (HARN)", "NAD83(HARN)" and "D_North_American_1983_HARN" compare alike.
std::string Squeezed(const char* name) {
  std::string squeezed;
  for (const char* c = name; c != nullptr && *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
      squeezed += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
  }
  return squeezed;
}

bool HasAny(const std::string& text, std::initializer_list<const char*> parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [&](const char* part) { return text.find(part) != std::string::npos; });
}

struct DatumOf {
  int Datum = 0;            // 83, 27, or 0 for any other
  std::string Realisation;  // of NAD83, when not NAD83 itself
};

// The datum by its name: NAD83 (any realisation) or NAD27. The realisations
// are named in Ostrel's own words.
DatumOf ClassifyDatum(const char* datumName) {
  const std::string name = Squeezed(datumName);
  DatumOf datum;
  if (HasAny(name, {"NAD27", "NAD1927", "NORTHAMERICAN1927", "NORTHAMERICANDATUM1927"})) {
    datum.Datum = 27;
    return datum;
  }
  if (!HasAny(name, {"NAD83", "NAD1983", "NORTHAMERICAN1983", "NORTHAMERICANDATUM1983"})) {
    return datum;
  }
  datum.Datum = 83;
  const struct {
    std::initializer_list<const char*> parts;
    const char* realisation;
  } realisations[] = {
      {{"HARN", "HPGN", "HIGHACCURACY"}, "NAD83(HARN)"},
      {{"CORS96", "REFERENCESTATION1996"}, "NAD83(CORS96)"},
      {{"NSRS2007", "SYSTEM2007"}, "NAD83(NSRS2007)"},
      {{"2011"}, "NAD83(2011)"},
      {{"CSRS"}, "NAD83(CSRS)"},
      {{"FBN", "FEDERALBASE"}, "NAD83(FBN)"},
      {{"MA11", "PA11", "CORS"}, "a realisation of NAD83"},
  };
  for (const auto& r : realisations) {
    if (HasAny(name, r.parts)) {
      datum.Realisation = r.realisation;
      break;
    }
  }
  return datum;
}

DatumOf DatumOfCrs(PJ_CONTEXT* context, const PJ* crs) {
  const ProjObject geodetic(proj_crs_get_geodetic_crs(context, crs));
  const ProjObject datum(geodetic ? proj_crs_get_datum_forced(context, geodetic.get()) : nullptr);
  return ClassifyDatum(datum ? proj_get_name(datum.get()) : nullptr);
}

// The unit of the first axis and its size in metres (or radians).
double AxisUnit(PJ_CONTEXT* context, const PJ* crs) {
  const ProjObject cs(proj_crs_get_coordinate_system(context, crs));
  double factor = 0;
  if (!cs || !proj_cs_get_axis_info(context, cs.get(), 0, nullptr, nullptr, nullptr, &factor,
                                    nullptr, nullptr, nullptr)) {
    return 0;
  }
  return factor;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); }

// The unit in words, when it is neither metres nor U.S. survey feet.
std::string OtherUnitWords(double metres) {
  if (Near(metres, InternationalFootInMetres)) return "international feet";
  char text[64];
  std::snprintf(text, sizeof text, "a unit of %.12g metres", metres);
  return text;
}

class NoUserZone : public UserDefinedZoneProvider {
 public:
  UserDefinedZoneAnswer AskUserDefinedZone() override { return {}; }
};

// The largest distance, in metres, between Ostrel's coordinates of the row
// (in metres) and the definition's (`operation` from its own latitude and
// longitude in degrees, longitude first, to its grid in `unit` metres) at
// the comparison points of the row's area.
double LargestDifference(const ZoneDefinition& zone, const PJ* operation, double unit) {
  NoUserZone provider;
  ZoneDefinition geographic;
  LookupZone(zone.Datum == 27 ? 103 : 0, geographic, provider);
  const PointConverter ostrel(geographic, false, zone, false);
  DatumGrid noGrid("/nonexistent/ostrel/VlDatum.dat");  // one datum: never read
  GeodeticState state;
  const GeographicArea area = ProvenArea(zone);
  double largest = 0;
  for (int i = 0; i <= Steps; ++i) {
    for (int j = 0; j <= Steps; ++j) {
      const double lat = area.South + (area.North - area.South) * i / Steps;
      const double lon = area.West + (area.East - area.West) * j / Steps;
      PointCoordinates p;
      p.InLatNorthY = lat * RadiansPerDegree;
      p.InLongEastX = lon * RadiansPerDegree;
      if (ostrel.ConvertPoint(p, state, noGrid).Event == ConversionEvent::NotConvertible) continue;
      const PJ_COORD grid =
          proj_trans(const_cast<PJ*>(operation), PJ_FWD, proj_coord(lon, lat, 0, 0));
      const double difference =
          std::hypot(grid.v[0] * unit - p.OutLongEastX, grid.v[1] * unit - p.OutLatNorthY);
      if (!(difference <= largest)) largest = difference;  // NaN and infinity stay the largest
    }
  }
  return largest;
}

}  // namespace

Identification IdentifyDefinition(PJ_CONTEXT* context, std::string_view text,
                                  const std::vector<ZoneDefinition>& candidates) {
  Identification result;
  const ProjObject given = ReadDefinition(context, text);
  if (!given || !proj_is_crs(given.get())) {
    result.Error = "PROJ cannot read it as a coordinate reference system.";
    return result;
  }
  // A system bound to another datum by a transformation is compared as the
  // system it binds; its datum is that system's, or else the one it is bound to.
  const bool bound = proj_get_type(given.get()) == PJ_TYPE_BOUND_CRS;
  const ProjObject plain(bound ? proj_get_source_crs(context, given.get())
                               : proj_clone(context, given.get()));
  DatumOf datum = DatumOfCrs(context, plain.get());
  if (datum.Datum == 0 && bound) {
    const ProjObject hub(proj_get_target_crs(context, given.get()));
    if (hub) datum = DatumOfCrs(context, hub.get());
  }
  const PJ_TYPE type = proj_get_type(plain.get());
  const bool geographic = type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
  const double unit = AxisUnit(context, plain.get());
  ProjObject operation;
  if (type == PJ_TYPE_PROJECTED_CRS) {
    const ProjObject base(proj_crs_get_geodetic_crs(context, plain.get()));
    const ProjObject found(
        base ? proj_create_crs_to_crs_from_pj(context, base.get(), plain.get(), nullptr, nullptr)
             : nullptr);
    operation.reset(found ? proj_normalize_for_visualization(context, found.get()) : nullptr);
    if (!operation) {
      result.Error = "PROJ cannot compute coordinates with it.";
      return result;
    }
  }
  const bool ownUnit = Near(unit, 1) || Near(unit, SurveyFootInMetres);
  for (std::size_t candidate = 0; candidate < candidates.size(); ++candidate) {
    const ZoneDefinition& zone = candidates[candidate];
    if (zone.Datum != datum.Datum) continue;
    IdentifiedRow row;
    row.Candidate = candidate;
    if (zone.Type == ProjectionType::Geo) {
      if (!geographic) continue;
      if (Near(unit, DegreeInRadians)) {
        result.Rows.push_back(row);
      } else {
        result.InOtherUnits.push_back(row);
        result.OtherUnit = "a unit of " + std::to_string(unit / DegreeInRadians) + " degrees";
      }
      continue;
    }
    if (!operation) continue;
    row.Largest = LargestDifference(zone, operation.get(), unit);
    row.InFeet = Near(unit, SurveyFootInMetres);
    if (row.Largest <= IdentifyTolerance) {
      if (ownUnit) {
        result.Rows.push_back(row);
      } else {
        result.InOtherUnits.push_back(row);
        result.OtherUnit = OtherUnitWords(unit);
      }
    } else if (row.Largest < NearMiss &&
               (!result.Closest || row.Largest < result.Closest->Largest)) {
      result.Closest = row;
    }
  }
  if (!result.Rows.empty() || !result.InOtherUnits.empty()) {
    result.Closest.reset();
    result.Realisation = datum.Realisation;
  }
  return result;
}

}  // namespace ostrel
