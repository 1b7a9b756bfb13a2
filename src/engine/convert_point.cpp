#include "engine/convert_point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/datum_shift.h"
#include "engine/units.h"
#include "engine/zone_index.h"
#include "text/constants.h"

namespace ostrel {

namespace {

ConversionEvent ShiftEvent(ShiftStatus status) {
  switch (status) {
    case ShiftStatus::Shifted: return ConversionEvent::None;
    case ShiftStatus::DataMissing: return ConversionEvent::DataMissing;
    case ShiftStatus::IterationFailed: return ConversionEvent::IterationFailed;
    case ShiftStatus::FileError: return ConversionEvent::GridFileError;
  }
  return ConversionEvent::GridFileError;
}

// Everything a point's conversion may report to the job: its coordinates and
// the working values, convergences and scale factors included.
bool Finite(const PointCoordinates& p, const GeodeticState& s) {
  return std::isfinite(p.OutLatNorthY) && std::isfinite(p.OutLongEastX) &&
         std::isfinite(s.Latitude) && std::isfinite(s.Longitude) &&
         std::isfinite(s.SourceConvergence) && std::isfinite(s.SourceScaleFactor) &&
         std::isfinite(s.TargetConvergence) && std::isfinite(s.TargetScaleFactor);
}

// A position on the earth: latitude within 90 degrees of the equator,
// longitude within 180 degrees of Greenwich (west negative, as the working
// longitude always is here). The bounds themselves pass; a few units in the
// last place are allowed, so that 90 and 180 as any notation reads them pass.
bool OnTheEarth(const GeodeticState& s) {
  constexpr double Slack = 1 + 4 * std::numeric_limits<double>::epsilon();
  return std::fabs(s.Latitude) <= 90 * RadiansPerDegree * Slack &&
         s.Longitude >= -180 * RadiansPerDegree * Slack;
}

// How far (metres) grid coordinates may come back from their own inverse and
// forward and still be a position: half the coarsest output step (100 units).
// Coordinates past the inverse's domain (beyond the apex of a cone, past a
// pole, thousands of kilometres off the zone) come back kilometres away. The
// formulas' own round trip is finer but not exact, so a finer bound would
// skip real points: the Lambert zones come back within nanometres, the NAD27
// state plane and project zones within a millimetre, but the transverse
// Mercator, whose inverse starts from the previous point's latitude, only
// within 15 mm at 7.5 degrees off its meridian (UTM 15 at the state's edge),
// 1 m at 13 degrees (UTM 16 at the state's western edge) and 30 m at 20.
constexpr double RoundTripTolerance = 50;

// Lets std::visit take one lambda per alternative.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

bool InShiftRange(const GeodeticState& s) {
  return s.Latitude >= 41 * RadiansPerDegree && s.Latitude <= 50 * RadiansPerDegree &&
         s.Longitude >= -100 * RadiansPerDegree && s.Longitude <= -87 * RadiansPerDegree;
}

PointConverter::PointConverter(const ZoneDefinition& source, bool sourceInFeet,
                               const ZoneDefinition& target, bool targetInFeet)
    : source_(source),
      target_(target),
      sourceInFeet_(sourceInFeet),
      targetInFeet_(targetInFeet),
      from_(SourceProjection(source)),
      to_(TargetProjection(target)),
      checkRoundTrip_(!std::holds_alternative<Angles>(from_) &&
                      !std::holds_alternative<Untouched>(from_)),
      near_(NearStateRectangle()) {}

PointConverter::Projection PointConverter::SourceProjection(const ZoneDefinition& zone) {
  if (zone.Datum == 27) {
    switch (zone.Type) {
      case ProjectionType::Proj: return Project{StatePlane27(zone.StatePlaneZone)};
      case ProjectionType::SP: return StatePlane{StatePlane27(zone.StatePlaneZone)};
      case ProjectionType::UTM: return TransverseMercator(zone);
      default: return Angles{};
    }
  }
  switch (zone.Type) {
    case ProjectionType::L: return LambertConformalConic(zone);
    case ProjectionType::T: return TransverseMercator(zone);
    case ProjectionType::O: return ObliqueMercator(zone);
    default: return Angles{};
  }
}

PointConverter::Projection PointConverter::TargetProjection(const ZoneDefinition& zone) {
  if (zone.Datum == 27) {
    switch (zone.Type) {
      case ProjectionType::Geo: return Angles{};
      case ProjectionType::UTM: return TransverseMercator(zone);
      case ProjectionType::SP: return StatePlane{StatePlane27(zone.StatePlaneZone)};
      case ProjectionType::Proj: return Project{StatePlane27(zone.StatePlaneZone)};
      default: return Untouched{};
    }
  }
  return SourceProjection(zone);
}

void PointConverter::ToGeodetic(const PointCoordinates& p, GeodeticState& s) const {
  std::visit(Overloaded{
                 [&](const Angles&) {
                   s.Latitude = p.InLatNorthY;
                   s.Longitude = p.InLongEastX;
                 },
                 [](const Untouched&) {},
                 [&](const StatePlane& z) {
                   z.plane.Inverse(p.InLatNorthY * FeetPerMetre, p.InLongEastX * FeetPerMetre,
                                   s.Latitude, s.Longitude, s.SourceConvergence,
                                   s.SourceScaleFactor);
                 },
                 [&](const Project& z) {
                   double north = 0;
                   double east = 0;
                   ProjectToStatePlane27(source_, p.InLatNorthY * FeetPerMetre,
                                         p.InLongEastX * FeetPerMetre, north, east);
                   z.plane.Inverse(north, east, s.Latitude, s.Longitude, s.SourceConvergence,
                                   s.SourceScaleFactor);
                 },
                 [&](const LambertConformalConic& lambert) {
                   lambert.Inverse(p.InLatNorthY, p.InLongEastX, s.Latitude, s.Longitude,
                                   s.SourceConvergence, s.SourceScaleFactor);
                 },
                 // Transverse and oblique Mercator: the inverse starts from the
                 // latitude of the previous point.
                 [&](const auto& projection) {
                   const double previousLatitude = s.Latitude;
                   projection.Inverse(p.InLatNorthY, p.InLongEastX, previousLatitude, s.Latitude,
                                      s.Longitude, s.SourceConvergence);
                 },
             },
             from_);
  if (s.Longitude > 0) s.Longitude = -s.Longitude;
}

void PointConverter::SourceForward(double latitude, double longitude, double& northing,
                                   double& easting) const {
  double convergence = 0;
  double scale = 0;
  std::visit(Overloaded{
                 [&](const Angles&) {
                   northing = latitude;
                   easting = longitude;
                 },
                 [](const Untouched&) {},
                 [&](const StatePlane& z) {
                   double north = 0;
                   double east = 0;
                   z.plane.Forward(latitude, longitude, north, east, convergence, scale);
                   northing = north / FeetPerMetre;
                   easting = east / FeetPerMetre;
                 },
                 [&](const Project& z) {
                   double north = 0;
                   double east = 0;
                   z.plane.Forward(latitude, longitude, north, east, convergence, scale);
                   StatePlane27ToProject(source_, north, east, north, east);
                   northing = north / FeetPerMetre;
                   easting = east / FeetPerMetre;
                 },
                 [&](const LambertConformalConic& lambert) {
                   lambert.Forward(latitude, longitude, northing, easting, convergence, scale);
                 },
                 [&](const auto& projection) {
                   projection.Forward(latitude, longitude, northing, easting, convergence);
                 },
             },
             from_);
}

PointConverter::Rectangle PointConverter::NearStateRectangle() const {
  // Nine points of the box 40 to 51 degrees north, 86 to 101 west: its
  // corners, the middles of its sides and its centre.
  Rectangle near{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  if (!checkRoundTrip_) return near;
  for (const double latitude : {40.0, 45.5, 51.0}) {
    for (const double longitude : {-101.0, -93.5, -86.0}) {
      double northing = 0;
      double easting = 0;
      SourceForward(latitude * RadiansPerDegree, longitude * RadiansPerDegree, northing, easting);
      near.south = std::min(near.south, northing);
      near.north = std::max(near.north, northing);
      near.west = std::min(near.west, easting);
      near.east = std::max(near.east, easting);
    }
  }
  return near;
}

bool PointConverter::ComesBack(const PointCoordinates& p, const GeodeticState& s) const {
  // Near the state every zone's inverse is the forward's own; only farther
  // coordinates pay for the forward.
  if (p.InLatNorthY >= near_.south && p.InLatNorthY <= near_.north && p.InLongEastX >= near_.west &&
      p.InLongEastX <= near_.east) {
    return true;
  }
  double northing = 0;
  double easting = 0;
  SourceForward(s.Latitude, s.Longitude, northing, easting);
  // Written so that NaN fails too.
  return std::fabs(northing - p.InLatNorthY) <= RoundTripTolerance &&
         std::fabs(easting - p.InLongEastX) <= RoundTripTolerance;
}

void PointConverter::FromGeodetic(GeodeticState& s, PointCoordinates& p) const {
  std::visit(Overloaded{
                 [&](const Angles&) {
                   p.OutLatNorthY = s.Latitude;
                   p.OutLongEastX = s.Longitude;
                 },
                 [](const Untouched&) {},
                 [&](const StatePlane& z) {
                   double north = 0;
                   double east = 0;
                   z.plane.Forward(s.Latitude, s.Longitude, north, east, s.TargetConvergence,
                                   s.TargetScaleFactor);
                   p.OutLatNorthY = north / FeetPerMetre;
                   p.OutLongEastX = east / FeetPerMetre;
                 },
                 [&](const Project& z) {
                   double north = 0;
                   double east = 0;
                   z.plane.Forward(s.Latitude, s.Longitude, north, east, s.TargetConvergence,
                                   s.TargetScaleFactor);
                   StatePlane27ToProject(target_, north, east, north, east);
                   p.OutLatNorthY = north / FeetPerMetre;
                   p.OutLongEastX = east / FeetPerMetre;
                 },
                 [&](const LambertConformalConic& lambert) {
                   lambert.Forward(s.Latitude, s.Longitude, p.OutLatNorthY, p.OutLongEastX,
                                   s.TargetConvergence, s.TargetScaleFactor);
                 },
                 // Transverse and oblique Mercator give no scale factor: the
                 // previous one stays.
                 [&](const auto& projection) {
                   projection.Forward(s.Latitude, s.Longitude, p.OutLatNorthY, p.OutLongEastX,
                                      s.TargetConvergence);
                 },
             },
             to_);
}

ConversionOutcome PointConverter::ConvertPoint(PointCoordinates& p, GeodeticState& s,
                                               DatumGrid& grid) const {
  // A point that cannot be converted leaves no trace: the next point's
  // inverse starts from the working latitude, which must stay a number.
  const PointCoordinates pointBefore = p;
  const GeodeticState stateBefore = s;
  const auto notConvertible = [&] {
    p = pointBefore;
    s = stateBefore;
    return ConversionOutcome{PointStatus::PointSkipped, ConversionEvent::NotConvertible};
  };

  UnitsIn(sourceInFeet_, ZoneIndex(source_.Index), p);
  ToGeodetic(p, s);
  if (!OnTheEarth(s) || (checkRoundTrip_ && !ComesBack(p, s))) return notConvertible();

  ConversionEvent event = ConversionEvent::None;
  if (source_.Datum == 27 && target_.Datum != 27) {
    if (!InShiftRange(s)) {
      event = ConversionEvent::OutOfRangeForNad83;
    } else {
      event = ShiftEvent(Nad27ToNad83(grid, s));
    }
  } else if (source_.Datum != 27 && target_.Datum == 27) {
    if (!InShiftRange(s)) {
      event = ConversionEvent::OutOfRangeForNad27;
    } else {
      event = ShiftEvent(Nad83ToNad27(grid, s));
      if (event == ConversionEvent::IterationFailed) return {PointStatus::PointSkipped, event};
    }
  }
  if (event == ConversionEvent::GridFileError) return {PointStatus::PointSkipped, event};

  FromGeodetic(s, p);
  UnitsOut(sourceInFeet_, ZoneIndex(source_.Index), targetInFeet_, ZoneIndex(target_.Index), p);
  if (!Finite(p, s)) return notConvertible();
  return {PointStatus::PointConverted, event};
}

}  // namespace ostrel
