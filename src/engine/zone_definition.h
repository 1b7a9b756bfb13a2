#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

// How a zone is computed. The same transverse Mercator projection is "T" on
// NAD83 and "UTM" on NAD27; the pipeline dispatches on (datum, type).
enum class ProjectionType : std::uint8_t { Geo, T, L, O, UTM, SP, Proj };

// The parameters of one coordinate system, filled by LookupZone. Angles are
// radians, lengths metres, except the project zones' constants (feet).
struct ZoneDefinition {
  std::int16_t Index = 0;     // row of the projection list (0..268)
  std::int16_t Datum = 83;    // 83 or 27
  std::string Name;           // full zone name as reports print it
  char StatePlaneZone = ' ';  // 'N', 'C', 'S', or ' ' for geographic and UTM
  ProjectionType Type = ProjectionType::Geo;
  double StandardParallel1 = 0;  // Lambert: southern parallel; oblique: azimuth of the central line
  double StandardParallel2 = 0;  // Lambert: northern parallel
  double CentralMeridian = 0;    // oblique: longitude of the centre
  double OriginLatitude = 0;     // oblique: latitude of the centre
  double SurfaceHeight = 0;      // county surface height h, metres
  double FalseNorthing = 0;      // project zones: the Y constant, feet
  double FalseEasting = 0;       // project zones: the X constant, feet
  double ScaleFactor = 0;        // TM: k0; oblique: k at the centre; project: combined factor
  double SemiMajorAxis = 6378137;
  double Flattening = 0.00335281068118364;
};

}  // namespace ostrel
