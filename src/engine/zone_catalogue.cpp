/*
 * Fills a ZoneDefinition from the compiled catalogue row of a projection-list index and converts
 * the row's four angles from degrees to radians. For the user-defined row it then overlays the
 * constants that the provider's dialog returns. The LookupOutcome tells the caller whether to go
 * on, stop or show an error.
 */
#include "engine/zone_catalogue.h"

#include "engine/zone_index.h"
#include "engine/zone_table.h"
#include "text/constants.h"

namespace ostrel {

namespace {

// The user-defined row takes its name, letter and constants from the dialog;
// everything else comes from its catalogue row.
LookupOutcome FillUserDefinedZone(const UserDefinedZoneAnswer& answer, ZoneDefinition& zone) {
  // An empty dialog name keeps the catalogue row's name, and the state plane suffix is appended
  // either way.
  if (!answer.ProjZoneName.empty()) zone.Name = answer.ProjZoneName;
  zone.StatePlaneZone = answer.StatePlane;
  zone.Type = ProjectionType::Proj;
  zone.FalseNorthing = answer.YConst;
  zone.FalseEasting = answer.XConst;
  zone.ScaleFactor = answer.CombFact;
  switch (zone.StatePlaneZone) {
    case 'N': zone.Name += " (North SP)"; break;
    case 'C': zone.Name += " (Central SP)"; break;
    // Any letter other than 'N' or 'C', the blank default included, is labelled South.
    default: zone.Name += " (South SP)"; break;
  }
  return {answer.Back ? LookupStatus::EndOfData : LookupStatus::ZoneFound, {}, {}};
}

}  // namespace

LookupOutcome LookupZone(int index, ZoneDefinition& zone, UserDefinedZoneProvider& provider) {
  // The reset runs before the range check, so an out-of-range index cannot leave an earlier zone's
  // ellipsoid, angles or scale factor in place.
  const ZoneDefinition defaults;
  zone.SemiMajorAxis = defaults.SemiMajorAxis;
  zone.Flattening = defaults.Flattening;
  zone.Datum = static_cast<std::int16_t>(ZoneIndex(index).Datum());
  zone.StandardParallel1 = 0;
  zone.StandardParallel2 = 0;
  zone.CentralMeridian = 0;
  zone.OriginLatitude = 0;
  zone.ScaleFactor = 0;
  // -1 (no row selected) has no row either.
  if (index < 0 || index >= ZoneCatalogueSize)
    return {LookupStatus::NoProjectionData,
            "Contact programmer -- No map projection data associated with choice", "Error"};

  const ZoneRow& row = ZoneRows[index];
  zone.Index = static_cast<std::int16_t>(index);
  zone.Datum = row.Datum;
  zone.Name = row.Name;
  zone.StatePlaneZone = row.StatePlaneZone;
  zone.Type = row.Type;
  // For example, a parallel of 45 degrees in the row becomes about 0.7854 radians here.
  zone.StandardParallel1 = row.StandardParallel1 * RadiansPerDegree;
  zone.StandardParallel2 = row.StandardParallel2 * RadiansPerDegree;
  zone.CentralMeridian = row.CentralMeridian * RadiansPerDegree;
  zone.OriginLatitude = row.OriginLatitude * RadiansPerDegree;
  zone.SurfaceHeight = row.SurfaceHeight;
  zone.FalseNorthing = row.FalseNorthing;
  zone.FalseEasting = row.FalseEasting;
  zone.ScaleFactor = row.ScaleFactor;
  zone.SemiMajorAxis = row.SemiMajorAxis;
  zone.Flattening = row.Flattening;
  // The answers are applied after the catalogue values are copied, so they overwrite the name, the
  // letter, the false origin and the scale factor.
  if (index == UserDefinedRow) return FillUserDefinedZone(provider.AskUserDefinedZone(), zone);
  return {};
}

}  // namespace ostrel
