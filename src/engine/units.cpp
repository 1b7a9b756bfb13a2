#include "engine/units.h"

#include "text/constants.h"

namespace ostrel {

namespace {

bool IsGeographicRow(int index) {
  return index == GeographicRowNad83 || index == GeographicRowNad27;
}

}  // namespace

void UnitsIn(bool sourceInFeet, int sourceIndex, PointCoordinates& p) {
  if (!sourceInFeet) return;
  if (!IsGeographicRow(sourceIndex)) {
    p.InLatNorthY /= FeetPerMetre;
    p.InLongEastX /= FeetPerMetre;
  }
  p.Elevation /= FeetPerMetre;
  p.EllipsoidHeight /= FeetPerMetre;
  p.GeoidHeight /= FeetPerMetre;
}

void UnitsOut(bool sourceInFeet, int sourceIndex, bool targetInFeet, int targetIndex,
              PointCoordinates& p) {
  if (sourceInFeet && !IsGeographicRow(sourceIndex)) {
    p.InLatNorthY *= FeetPerMetre;
    p.InLongEastX *= FeetPerMetre;
  }
  if (!targetInFeet) return;
  if (!IsGeographicRow(targetIndex)) {
    p.OutLatNorthY *= FeetPerMetre;
    p.OutLongEastX *= FeetPerMetre;
  }
  p.Elevation *= FeetPerMetre;
  p.EllipsoidHeight *= FeetPerMetre;
  p.GeoidHeight *= FeetPerMetre;
}

}  // namespace ostrel
