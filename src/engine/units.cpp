#include "engine/units.h"

#include "text/constants.h"

namespace ostrel {

void UnitsIn(bool sourceInFeet, int sourceIndex, PointCoordinates& p) {
  if (!sourceInFeet) return;
  if (!IsLatLongRow(sourceIndex)) {
    p.InLatNorthY /= FeetPerMetre;
    p.InLongEastX /= FeetPerMetre;
  }
  p.Elevation /= FeetPerMetre;
  p.EllipsoidHeight /= FeetPerMetre;
  p.GeoidHeight /= FeetPerMetre;
}

void UnitsOut(bool sourceInFeet, int sourceIndex, bool targetInFeet, int targetIndex,
              PointCoordinates& p) {
  if (sourceInFeet && !IsLatLongRow(sourceIndex)) {
    p.InLatNorthY *= FeetPerMetre;
    p.InLongEastX *= FeetPerMetre;
  }
  if (!targetInFeet) return;
  if (!IsLatLongRow(targetIndex)) {
    p.OutLatNorthY *= FeetPerMetre;
    p.OutLongEastX *= FeetPerMetre;
  }
  p.Elevation *= FeetPerMetre;
  p.EllipsoidHeight *= FeetPerMetre;
  p.GeoidHeight *= FeetPerMetre;
}

}  // namespace ostrel
