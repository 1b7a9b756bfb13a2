/*
 * Projects NAD83 latitudes and longitudes into catalogue zones. It keeps one PointConverter per
 * row in converters_, each built from the NAD83 geographic zone to that row's zone in the chosen
 * units.
 */
#include "batch/station_projector.h"

#include "batch/county_search.h"
#include "engine/list_rows.h"
#include "engine/units.h"

namespace ostrel {

StationProjector::StationProjector(Session& session, bool inFeet)
    : session_(session), inFeet_(inFeet), geographic_(CatalogueZone(LatLongNad83Row)) {}

bool StationProjector::Project(int row, double latitude, double longitude, double& northing,
                               double& easting) {
  auto converter = converters_.find(row);
  // try_emplace builds the converter in place on a row's first use; later calls for the same row
  // reuse it.
  if (converter == converters_.end()) {
    converter = converters_.try_emplace(row, geographic_, false, CatalogueZone(row), inFeet_).first;
  }
  PointCoordinates point;
  point.InLatNorthY = latitude;
  point.InLongEastX = longitude;
  // Both zones are NAD83: no datum shift, so the grid is never read.
  const ConversionOutcome outcome =
      converter->second.ConvertPoint(point, session_.Geodetic, session_.Grid);
  // On any other status, northing and easting keep the values the caller passed in.
  if (outcome.Status != PointStatus::PointConverted) return false;
  northing = point.OutLatNorthY;
  easting = point.OutLongEastX;
  return true;
}

}  // namespace ostrel
