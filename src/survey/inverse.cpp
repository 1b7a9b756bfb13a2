#include "survey/inverse.h"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>

#include "engine/convert_point.h"
#include "engine/list_rows.h"
#include "engine/zone_index.h"
#include "survey/grid_factors.h"
#include "text/constants.h"

namespace ostrel {

namespace {

constexpr double TwoPi = 2 * 3.14159265358979323846;

// The longest piece of the line that one Simpson step (its ends and its
// middle) integrates: within 0.5 mm of the exact integral at 300 m height.
constexpr double SimpsonPieceMetres = 100000;

double Turn(double angle) {
  angle = std::fmod(angle, TwoPi);
  return angle < 0 ? angle + TwoPi : angle;
}

// The geodesic's ellipsoid: the defining values of the row's datum.
GeographicLib::Geodesic DatumGeodesic(int datum) {
  if (datum == 27) return GeographicLib::Geodesic(6378206.4, 1 / 294.978698214);
  return GeographicLib::Geodesic(6378137, 1 / 298.257222101);
}

// The point in its own row: the working position, convergence and factors.
struct Placed {
  GeodeticState state;
  double combinedFactor = 0;
};

bool Place(const ZoneDefinition& zone, const InspectedPoint& point, const PointCoordinates& typed,
           double height, DatumGrid& grid, Placed& placed) {
  PointCoordinates p = typed;
  const PointConverter own(zone, point.Feet, zone, point.Feet);
  if (own.ConvertPoint(p, placed.state, grid).Status != PointStatus::PointConverted) return false;
  if (!ZoneIndex(zone.Index).IsGeographic()) {
    if (!ComesBack(typed, p)) return false;
    placed.combinedFactor =
        GridScaleFactor(zone, placed.state) * ElevationFactor(zone, placed.state.Latitude, height);
  }
  return true;
}

// The ground length of the straight grid line from `from` to `to`: the
// integral of ds / c(s) along it, c the combined factor at the height, by
// Simpson's rule over pieces of at most SimpsonPieceMetres. False when a point
// of the line is no place in the zone.
bool GroundLength(const ZoneDefinition& zone, const InspectedPoint& point,
                  const PointCoordinates& from, const PointCoordinates& to, double gridLength,
                  double height, DatumGrid& grid, double c1, double c2, double& ground) {
  const double metres = point.Feet ? gridLength / FeetPerMetre : gridLength;
  const int pieces = std::max(1, static_cast<int>(std::ceil(metres / SimpsonPieceMetres)));
  const int steps = 2 * pieces;
  double sum = 1 / c1 + 1 / c2;
  for (int i = 1; i < steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    PointCoordinates p = from;
    p.InLatNorthY = from.InLatNorthY + t * (to.InLatNorthY - from.InLatNorthY);
    p.InLongEastX = from.InLongEastX + t * (to.InLongEastX - from.InLongEastX);
    Placed at;
    if (!Place(zone, point, p, height, grid, at)) return false;
    sum += (i % 2 == 1 ? 4 : 2) / at.combinedFactor;
  }
  ground = gridLength * sum / (3 * steps);
  return true;
}

}  // namespace

InverseResult ComputeInverse(const InverseQuestion& question, DatumGrid& grid) {
  InverseResult result;
  InspectedPoint second = question.From;
  second.NorthText = question.NorthText2;
  second.EastText = question.EastText2;
  PointCoordinates typed1, typed2;
  double height = 0;
  if (!ReadPoint(question.From, typed1, result.Refusal) ||
      !ReadPoint(second, typed2, result.Refusal) ||
      !HeightMetres(question.From, height, result.Refusal)) {
    return result;
  }
  if (typed1.InLatNorthY == typed2.InLatNorthY && typed1.InLongEastX == typed2.InLongEastX) {
    result.Refusal =
        "Data entry error: The two points are the same: they have no distance or azimuth.";
    return result;
  }
  const ZoneDefinition zone = Zone(question.From.SourceRow);
  Placed one, two;
  if (!Place(zone, question.From, typed1, height, grid, one) ||
      !Place(zone, question.From, typed2, height, grid, two)) {
    result.NotConvertible = true;
    return result;
  }
  if (!ZoneIndex(zone.Index).IsGeographic() &&
      (!NearTheState(one.state) || !NearTheState(two.state))) {
    result.Refusal = FarFromTheState;
    return result;
  }

  const double toUnits = question.From.Feet ? FeetPerMetre : 1;
  double s12 = 0, azi1 = 0, azi2 = 0;
  DatumGeodesic(zone.Datum)
      .Inverse(one.state.Latitude * DegreesPerRadian, one.state.Longitude * DegreesPerRadian,
               two.state.Latitude * DegreesPerRadian, two.state.Longitude * DegreesPerRadian, s12,
               azi1, azi2);
  result.GeodesicDistance = s12 * toUnits;
  result.ForwardAzimuth = Turn(azi1 * RadiansPerDegree);
  result.BackAzimuth = Turn(azi2 * RadiansPerDegree + TwoPi / 2);
  if (ZoneIndex(zone.Index).IsGeographic()) return result;

  // The grid figures come from the coordinates as typed, in the row's units.
  const double dN = typed2.InLatNorthY - typed1.InLatNorthY;
  const double dE = typed2.InLongEastX - typed1.InLongEastX;
  result.Grid = true;
  result.GridDistance = std::hypot(dN, dE);
  result.GridAzimuth = Turn(std::atan2(dE, dN));
  result.CombinedFactor1 = one.combinedFactor;
  result.CombinedFactor2 = two.combinedFactor;
  if (!GroundLength(zone, question.From, typed1, typed2, result.GridDistance, height, grid,
                    one.combinedFactor, two.combinedFactor, result.GroundDistance)) {
    result.NotConvertible = true;
    return result;
  }
  result.Convergence1 = GridConvergence(zone, one.state);
  result.Convergence2 = GridConvergence(zone, two.state);
  return result;
}

}  // namespace ostrel
