/*
 * Converts a point between U.S. survey feet and the engine's metres: UnitsIn divides before the
 * conversion and UnitsOut multiplies after it.
 */
#include "engine/units.h"

#include "engine/zone_index.h"
#include "text/constants.h"

namespace ostrel {

void UnitsIn(bool sourceInFeet, ZoneIndex source, PointCoordinates& p) {
  if (!sourceInFeet) return;
  if (!source.IsGeographic()) {
    p.InLatNorthY /= FeetPerMetre;
    p.InLongEastX /= FeetPerMetre;
  }
  p.Elevation /= FeetPerMetre;
  p.EllipsoidHeight /= FeetPerMetre;
  p.GeoidHeight /= FeetPerMetre;
}

void UnitsOut(bool sourceInFeet, ZoneIndex source, bool targetInFeet, ZoneIndex target,
              PointCoordinates& p) {
  // The source coordinates are restored according to the source flag, but the heights follow only
  // the target flag, so feet in and metres out leaves the heights in metres.
  if (sourceInFeet && !source.IsGeographic()) {
    p.InLatNorthY *= FeetPerMetre;
    p.InLongEastX *= FeetPerMetre;
  }
  if (!targetInFeet) return;
  if (!target.IsGeographic()) {
    p.OutLatNorthY *= FeetPerMetre;
    p.OutLongEastX *= FeetPerMetre;
  }
  p.Elevation *= FeetPerMetre;
  p.EllipsoidHeight *= FeetPerMetre;
  p.GeoidHeight *= FeetPerMetre;
}

}  // namespace ostrel
