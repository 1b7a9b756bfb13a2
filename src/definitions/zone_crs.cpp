#include "definitions/zone_crs.h"

#include <proj_experimental.h>

#include <cmath>

#include "engine/state_plane27.h"
#include "text/constants.h"

namespace ostrel {

namespace {

// PROJ's degree and U.S. survey foot, as its own exporters write them.
constexpr const char* Degree = "degree";
constexpr double DegreeInRadians = 0.0174532925199433;
constexpr const char* SurveyFoot = "US survey foot";
constexpr double SurveyFootInMetres = 0.304800609601219;
constexpr const char* Metre = "metre";

constexpr double Grs80SemiMajorAxis = 6378137;
constexpr double Grs80Flattening = 0.00335281068118364;

// The catalogue's angles in degrees again: LookupZone multiplied them by the
// engine's own RadiansPerDegree, so dividing by it gives back the stored values.
double CatalogueDegrees(double radians) { return radians / RadiansPerDegree; }

// The catalogue's angles in radians as PROJ takes them from the degrees, with
// the true pi.
constexpr double Pi = 3.14159265358979323846;
double ProjRadians(double radians) { return CatalogueDegrees(radians) * Pi / 180; }

// A length of the engine (metres) or of the NAD27 formulas (feet) in the
// chosen unit.
double FromMetres(double metres, bool inFeet) { return inFeet ? metres * FeetPerMetre : metres; }
double FromFeet(double feet, bool inFeet) { return inFeet ? feet : feet / FeetPerMetre; }
const char* UnitName(bool inFeet) { return inFeet ? SurveyFoot : Metre; }
double UnitFactor(bool inFeet) { return inFeet ? SurveyFootInMetres : 1.0; }

bool OnGrs80(const ZoneDefinition& zone) {
  return zone.SemiMajorAxis == Grs80SemiMajorAxis && zone.Flattening == Grs80Flattening;
}

ZoneCrs Refused(std::string why) {
  ZoneCrs crs;
  crs.Refusal = std::move(why);
  return crs;
}

ZoneCrs Made(ProjObject object, const ZoneDefinition& zone) {
  ZoneCrs crs;
  if (!object) crs.Refusal = "PROJ could not build the definition of " + zone.Name + ".";
  crs.Crs = std::move(object);
  return crs;
}

}  // namespace

// The two datums, by their codes in PROJ's database and by their defining
// constants under the names the ESRI form writes for them.
struct DatumSource {
  const char* code;
  const char* esriName;
  const char* ellipsoid;
  double semiMajorAxis;
  double inverseFlattening;
};
constexpr DatumSource Nad83Source{"6269", "North American 1983", "GRS 1980", 6378137,
                                  298.257222101};
constexpr DatumSource Nad27Source{"6267", "North American 1927", "Clarke 1866", 6378206.4,
                                  294.978698213898};

ZoneCrsFactory::ZoneCrsFactory(Names names)
    : context_(proj_context_create()), withDatabase_(names == Names::FromDatabase) {
  if (!withDatabase_) {
    const char* const nowhere[] = {"/nonexistent/ostrel/no-database"};
    proj_context_set_search_paths(context_.get(), 1, nowhere);
  }
  proj_log_func(context_.get(), nullptr, [](void*, int, const char*) {});
  nad83_ = Geographic(withDatabase_ ? "NAD83" : Nad83Source.esriName, Nad83Source);
  nad27_ = Geographic(withDatabase_ ? "NAD27" : Nad27Source.esriName, Nad27Source);
}

ProjObject ZoneCrsFactory::Geographic(const char* name, const DatumSource& source) const {
  PJ_CONTEXT* context = context_.get();
  const ProjObject axes(proj_create_ellipsoidal_2D_cs(context, PJ_ELLPS2D_LATITUDE_LONGITUDE,
                                                      Degree, DegreeInRadians));
  if (!axes) return nullptr;
  if (!withDatabase_) {
    return ProjObject(proj_create_geographic_crs(
        context, name, source.esriName, source.ellipsoid, source.semiMajorAxis,
        source.inverseFlattening, "Greenwich", 0, Degree, DegreeInRadians, axes.get()));
  }
  const ProjObject datum(
      proj_create_from_database(context, "EPSG", source.code, PJ_CATEGORY_DATUM, 0, nullptr));
  if (!datum) return nullptr;
  return ProjObject(proj_create_geographic_crs_from_datum(context, name, datum.get(), axes.get()));
}

ProjObject ZoneCrsFactory::Projected(const ZoneDefinition& zone, const PJ* geodetic,
                                     const PJ* conversion, bool inFeet) const {
  PJ_CONTEXT* context = context_.get();
  const ProjObject axes(proj_create_cartesian_2D_cs(context, PJ_CART2D_EASTING_NORTHING,
                                                    UnitName(inFeet), UnitFactor(inFeet)));
  if (!geodetic || !conversion || !axes) return nullptr;
  return ProjObject(
      proj_create_projected_crs(context, zone.Name.c_str(), geodetic, conversion, axes.get()));
}

ZoneCrs ZoneCrsFactory::Build(const ZoneDefinition& zone, bool inFeet) const {
  switch (zone.Type) {
    case ProjectionType::Geo:
      return Made(Geographic(zone.Name.c_str(), zone.Datum == 27 ? Nad27Source : Nad83Source),
                  zone);
    case ProjectionType::T:
    case ProjectionType::UTM: return TransverseMercatorCrs(zone, inFeet);
    case ProjectionType::L: return LambertCrs(zone, inFeet);
    case ProjectionType::SP:
    case ProjectionType::Proj: return StatePlane27Crs(zone, inFeet);
    case ProjectionType::O:
      return Refused(
          zone.Name +
          " has no standard definition: its county height scales the grid offsets, counted "
          "from the natural origin thousands of kilometres away, by (N + h) / N with N taken "
          "at each point's latitude. No standard oblique Mercator carries a scale that changes "
          "with the latitude, and the closest one differs by up to 58 mm within the county.");
  }
  return Refused(zone.Name + " has no standard definition.");
}

// UTM rows in metres become PROJ's UTM conversions, which carry the
// conversion's code; in feet the same projection is written without it, so
// that no reader takes the metre system of that code for it. A county zone's height scale
// (R + h) / R, R = k0 a / W, depends on the point's latitude; it is taken at
// the origin latitude and folded into the scale factor and the false origin,
// which the zone scales with the rest (within 1 mm over a county, see the
// definition tests). A zone on an ellipsoid other than GRS 80 keeps it, on a
// datum tied to NAD83 by an identity transformation.
ZoneCrs ZoneCrsFactory::TransverseMercatorCrs(const ZoneDefinition& zone, bool inFeet) const {
  PJ_CONTEXT* context = context_.get();
  const PJ* geodetic = zone.Datum == 27 ? nad27_.get() : nad83_.get();
  const double lon0 = CatalogueDegrees(zone.CentralMeridian);
  const double utmZone = (lon0 + 183) / 6;
  const bool utm = zone.ScaleFactor == 0.9996 && zone.FalseEasting == 500000 &&
                   zone.FalseNorthing == 0 && zone.OriginLatitude == 0 && zone.SurfaceHeight == 0 &&
                   utmZone == std::floor(utmZone);
  const bool ownEllipsoid = zone.Datum == 83 && !OnGrs80(zone);
  if (utm && !ownEllipsoid && !inFeet) {
    const ProjObject conversion(proj_create_conversion_utm(context, static_cast<int>(utmZone), 1));
    return Made(Projected(zone, geodetic, conversion.get(), inFeet), zone);
  }

  const double e2 = zone.Flattening * (2 - zone.Flattening);
  const double sinPhi0 = std::sin(zone.OriginLatitude);
  const double w0 = std::sqrt(1 - e2 * sinPhi0 * sinPhi0);
  const double heightScale = 1 + zone.SurfaceHeight * w0 / (zone.ScaleFactor * zone.SemiMajorAxis);
  const ProjObject conversion(proj_create_conversion_transverse_mercator(
      context, CatalogueDegrees(zone.OriginLatitude), lon0, zone.ScaleFactor * heightScale,
      FromMetres(zone.FalseEasting * heightScale, inFeet),
      FromMetres(zone.FalseNorthing * heightScale, inFeet), Degree, DegreeInRadians,
      UnitName(inFeet), UnitFactor(inFeet)));
  if (!ownEllipsoid) return Made(Projected(zone, geodetic, conversion.get(), inFeet), zone);

  const ProjObject axes(proj_create_ellipsoidal_2D_cs(context, PJ_ELLPS2D_LATITUDE_LONGITUDE,
                                                      Degree, DegreeInRadians));
  const std::string datumName = "NAD83 on the " + zone.Name + " ellipsoid";
  const ProjObject own(proj_create_geographic_crs(
      context, datumName.c_str(), datumName.c_str(), (zone.Name + " ellipsoid").c_str(),
      zone.SemiMajorAxis, 1 / zone.Flattening, "Greenwich", 0, Degree, DegreeInRadians,
      axes.get()));
  const ProjObject projected = Projected(zone, own.get(), conversion.get(), inFeet);
  const PJ_PARAM_DESCRIPTION noOffsets[] = {
      {"Latitude offset", "EPSG", "8601", 0, Degree, DegreeInRadians, PJ_UT_ANGULAR},
      {"Longitude offset", "EPSG", "8602", 0, Degree, DegreeInRadians, PJ_UT_ANGULAR}};
  const ProjObject identity(proj_create_transformation(
      context, (datumName + " to NAD83").c_str(), nullptr, nullptr, own.get(), nad83_.get(),
      nullptr, "Geographic2D offsets", "EPSG", "9619", 2, noOffsets, 0));
  if (!projected || !identity) return Made(nullptr, zone);
  ZoneCrs crs = Made(
      ProjObject(proj_crs_create_bound_crs(context, projected.get(), nad83_.get(), identity.get())),
      zone);
  crs.BoundToNad83 = true;
  return crs;
}

// The state plane zones are plain Lambert zones with two standard parallels on
// GRS 80. A county zone's raised ellipsoid is GRS 80 scaled by K = a / 6378137,
// which scales every mapping radius r = a F t^n by K. That is the Lambert with
// one standard parallel at phi0 = asin n on GRS 80 itself, its scale factor
// K F n t0^n / m0 and its false northing moved from the false origin's latitude
// phiB to phi0 by the scaled radii rB - r0 (EPSG Guidance Note 7-2, 1.3.1):
// the same projection exactly, in the form every reader of WKT1 knows.
ZoneCrs ZoneCrsFactory::LambertCrs(const ZoneDefinition& zone, bool inFeet) const {
  PJ_CONTEXT* context = context_.get();
  if (zone.Flattening != Grs80Flattening) {
    return Refused(zone.Name + " has no standard definition: its ellipsoid is no scaled GRS 80.");
  }
  const double lon0 = CatalogueDegrees(zone.CentralMeridian);
  const double fe = FromMetres(zone.FalseEasting, inFeet);
  if (zone.SemiMajorAxis == Grs80SemiMajorAxis) {
    const ProjObject conversion(proj_create_conversion_lambert_conic_conformal_2sp(
        context, CatalogueDegrees(zone.OriginLatitude), lon0,
        CatalogueDegrees(zone.StandardParallel1), CatalogueDegrees(zone.StandardParallel2), fe,
        FromMetres(zone.FalseNorthing, inFeet), Degree, DegreeInRadians, UnitName(inFeet),
        UnitFactor(inFeet)));
    return Made(Projected(zone, nad83_.get(), conversion.get(), inFeet), zone);
  }
  const double e2 = Grs80Flattening * (2 - Grs80Flattening);
  const double e = std::sqrt(e2);
  const auto m = [&](double phi) {
    const double s = std::sin(phi);
    return std::cos(phi) / std::sqrt(1 - e2 * s * s);
  };
  const auto t = [&](double phi) {
    const double s = std::sin(phi);
    return std::tan(Pi / 4 - phi / 2) / std::pow((1 - e * s) / (1 + e * s), e / 2);
  };
  const double phi1 = ProjRadians(zone.StandardParallel1);
  const double phi2 = ProjRadians(zone.StandardParallel2);
  const double n = phi1 == phi2 ? std::sin(phi1)
                                : (std::log(m(phi1)) - std::log(m(phi2))) /
                                      (std::log(t(phi1)) - std::log(t(phi2)));
  const double aF = zone.SemiMajorAxis * m(phi1) / (n * std::pow(t(phi1), n));
  const double phi0 = std::asin(n);
  const double t0n = std::pow(t(phi0), n);
  const double k0 = aF * n * t0n / (Grs80SemiMajorAxis * m(phi0));
  const double northingAtPhi0 =
      zone.FalseNorthing + aF * (std::pow(t(ProjRadians(zone.OriginLatitude)), n) - t0n);
  const ProjObject conversion(proj_create_conversion_lambert_conic_conformal_1sp(
      context, phi0 / Pi * 180, lon0, k0, fe, FromMetres(northingAtPhi0, inFeet), Degree,
      DegreeInRadians, UnitName(inFeet), UnitFactor(inFeet)));
  return Made(Projected(zone, nad83_.get(), conversion.get(), inFeet), zone);
}

// The NAD27 state plane formulas take the meridian arc and the mapping radius
// from tabulated constants and truncated series. The exact Lambert conformal
// conic on Clarke 1866 that they approximate has one standard parallel at the
// central parallel (sine l), k0 there, the central meridian L1 and the origin's
// offsets C and Rb - R0; the two mapping radii differ by a function of the
// latitude alone, flat in the middle of a zone and growing towards its edges.
// Over the state's extent within the South zone a scale factor and a false
// northing fitted to the zone's own coordinates hold the difference to 0.79 mm
// (see the definition tests); in the North and Central zones no choice of the
// two holds it under 3.4 mm and 1.5 mm, and those zones have no definition.
// A project zone is its state plane zone divided by the combined factor and
// shifted by the constants: the factor divides k0 and the false origin and the
// constants are taken off it, the same method exactly.
constexpr double SouthScaleFit = 1 - 2.3e-9;
constexpr double SouthNorthingFitFeet = 0.00317;

ZoneCrs ZoneCrsFactory::StatePlane27Crs(const ZoneDefinition& zone, bool inFeet) const {
  if (zone.StatePlaneZone == 'N' || zone.StatePlaneZone == 'C') {
    return Refused(zone.Name +
                   " has no standard definition: the NAD27 state plane formulas, with their "
                   "tabulated constants and series, depart from the exact Lambert conformal "
                   "conic projection on Clarke 1866 towards the edges of the zone; with its scale "
                   "factor and false northing fitted the closest one still differs by 3.4 mm "
                   "within the North zone and 1.5 mm within the Central zone, more than the 1 mm "
                   "a definition is held to.");
  }
  if (zone.StatePlaneZone != 'S') return Refused(zone.Name + " refers to no state plane zone.");
  const StatePlane27Zone plane = StatePlane27Constants(zone.StatePlaneZone);
  double scale = plane.k0 * SouthScaleFit;
  double eastFeet = plane.C;
  double northFeet = plane.Rb - plane.R0 + SouthNorthingFitFeet;
  if (zone.Type == ProjectionType::Proj) {
    if (!(zone.ScaleFactor > 0)) return Refused(zone.Name + " has no combined factor above 0.");
    scale /= zone.ScaleFactor;
    eastFeet = eastFeet / zone.ScaleFactor - zone.FalseEasting;
    northFeet = northFeet / zone.ScaleFactor - zone.FalseNorthing;
  }
  const double degreesPerRadian = 180 / Pi;
  const ProjObject conversion(proj_create_conversion_lambert_conic_conformal_1sp(
      context_.get(), std::asin(plane.l) * degreesPerRadian, -plane.L1 / 3600, scale,
      FromFeet(eastFeet, inFeet), FromFeet(northFeet, inFeet), Degree, DegreeInRadians,
      UnitName(inFeet), UnitFactor(inFeet)));
  return Made(Projected(zone, nad27_.get(), conversion.get(), inFeet), zone);
}

}  // namespace ostrel
