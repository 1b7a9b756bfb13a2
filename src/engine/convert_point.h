#pragma once

#include <variant>

#include "engine/datum_grid.h"
#include "engine/geodetic_state.h"
#include "engine/lambert_conformal_conic.h"
#include "engine/oblique_mercator.h"
#include "engine/point_coordinates.h"
#include "engine/state_plane27.h"
#include "engine/transverse_mercator.h"
#include "engine/zone_definition.h"

namespace ostrel {

enum class PointStatus {
  PointConverted,  // write and report the point
  PointSkipped,    // write and report nothing; go on with the next point
};

// What happened to a point besides its plain conversion. The engine shows
// nothing and leaves the point's name alone; the job shows the outcome's
// message, prefixes the name and applies the batch-mode rules.
enum class ConversionEvent {
  None,
  // The position lies outside 41..50 N, 87..100 W: converted without the
  // datum shift. The message names the point by its name before the prefix
  // and is shown in every batch mode.
  OutOfRangeForNad83,
  OutOfRangeForNad27,
  // The datum grid has no cell around the position: converted without the
  // shift; name prefixed first, message shown according to the batch mode.
  DataMissing,
  // NAD83 to NAD27 did not converge: skipped, message shown in every batch mode.
  IterationFailed,
  // The datum grid file is missing or unreadable: skipped; the message tells
  // DatumGrid::LoadFailure() and the program ends after it.
  GridFileError,
  // The position is no place on the earth (latitude beyond 90 degrees,
  // longitude beyond 180), grid coordinates have no position (their inverse
  // does not lead back to them through the forward) or the result is not a
  // finite number (input not a number, a point at a pole or too far from the
  // zone): skipped, the point and the working state are left as they were
  // before the call.
  NotConvertible,
};

struct ConversionOutcome {
  PointStatus Status = PointStatus::PointConverted;
  ConversionEvent Event = ConversionEvent::None;
};

// The box in which a datum shift is tried, bounds included: 41 to 50 degrees
// north, 87 to 100 degrees west, on the working position (radians, west
// negative).
bool InShiftRange(const GeodeticState& s);

// Converts points from one zone to another for one job. The projections'
// zone constants are computed once, here, not per point.
class PointConverter {
 public:
  PointConverter(const ZoneDefinition& source, bool sourceInFeet, const ZoneDefinition& target,
                 bool targetInFeet);

  // Source coordinates (in the source units) to target coordinates (in the
  // target units), through the working position in `s`; applies the datum
  // shift when the two zones differ in datum. The heights only change units.
  ConversionOutcome ConvertPoint(PointCoordinates& p, GeodeticState& s, DatumGrid& grid) const;

 private:
  struct Angles {};     // the coordinates are the latitude and longitude themselves
  struct Untouched {};  // a NAD27 target of no known type: target coordinates keep their values
  struct StatePlane {
    StatePlane27 plane;
  };
  struct Project {
    StatePlane27 plane;
  };
  using Projection = std::variant<Angles, Untouched, TransverseMercator, LambertConformalConic,
                                  ObliqueMercator, StatePlane, Project>;

  static Projection SourceProjection(const ZoneDefinition& zone);
  static Projection TargetProjection(const ZoneDefinition& zone);
  void ToGeodetic(const PointCoordinates& p, GeodeticState& s) const;
  void FromGeodetic(GeodeticState& s, PointCoordinates& p) const;
  // The source zone's forward of a position (radians, west negative) to its
  // coordinates in metres.
  void SourceForward(double latitude, double longitude, double& northing, double& easting) const;
  // Source coordinates (metres) that bound the zone's picture of a box around
  // the state (40 to 51 degrees north, 86 to 101 west), where every zone's
  // inverse gives back real positions; empty for a geographic source.
  struct Rectangle {
    double south, north, west, east;
  };
  Rectangle NearStateRectangle() const;
  // Whether grid source coordinates (metres) come back from the working
  // position that their inverse gave, within half the coarsest output step.
  bool ComesBack(const PointCoordinates& p, const GeodeticState& s) const;

  ZoneDefinition source_;
  ZoneDefinition target_;
  bool sourceInFeet_;
  bool targetInFeet_;
  Projection from_;
  Projection to_;
  bool checkRoundTrip_;  // the source is a grid, whose inverse can leave its domain
  Rectangle near_;       // source coordinates that need no round trip
};

}  // namespace ostrel
