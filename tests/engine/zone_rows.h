/*
 * Builds ZoneDefinition values for tests without going through the catalogue. Two helpers fill the
 * fields that a transverse Mercator or Lambert zone uses, converting degrees to radians with
 * RadiansPerDegree. Named functions call them with the figures of particular rows. Fields a helper
 * does not set keep the values of a default-constructed ZoneDefinition.
 */
#pragma once

#include "engine/zone_definition.h"
#include "text/constants.h"

namespace ostrel::test {

// Zone definitions filled by hand from rows of data/zones.csv, angles turned
// into radians as the catalogue does.
inline ZoneDefinition TransverseMercatorRow(std::int16_t index, std::int16_t datum,
                                            double centralMeridianDeg, double originLatitudeDeg,
                                            double surfaceHeight, double falseNorthing,
                                            double falseEasting, double scaleFactor,
                                            double semiMajorAxis, double flattening) {
  ZoneDefinition z;
  z.Index = index;
  z.Datum = datum;
  // Datum 27 rows are typed UTM and all others T, as the catalogue labels the two datums.
  z.Type = datum == 27 ? ProjectionType::UTM : ProjectionType::T;
  z.CentralMeridian = centralMeridianDeg * RadiansPerDegree;
  z.OriginLatitude = originLatitudeDeg * RadiansPerDegree;
  z.SurfaceHeight = surfaceHeight;
  z.FalseNorthing = falseNorthing;
  z.FalseEasting = falseEasting;
  z.ScaleFactor = scaleFactor;
  z.SemiMajorAxis = semiMajorAxis;
  z.Flattening = flattening;
  return z;
}

inline ZoneDefinition LambertRow(std::int16_t index, double parallel1Deg, double parallel2Deg,
                                 double centralMeridianDeg, double originLatitudeDeg,
                                 double surfaceHeight, double falseNorthing, double falseEasting,
                                 double semiMajorAxis) {
  ZoneDefinition z;
  z.Index = index;
  z.Datum = 83;
  // Lambert rows are always NAD83 with GRS 80 flattening; the axis is a parameter so that county
  // rows can enlarge it by their surface height.
  z.Type = ProjectionType::L;
  z.StandardParallel1 = parallel1Deg * RadiansPerDegree;
  z.StandardParallel2 = parallel2Deg * RadiansPerDegree;
  z.CentralMeridian = centralMeridianDeg * RadiansPerDegree;
  z.OriginLatitude = originLatitudeDeg * RadiansPerDegree;
  z.SurfaceHeight = surfaceHeight;
  z.FalseNorthing = falseNorthing;
  z.FalseEasting = falseEasting;
  z.SemiMajorAxis = semiMajorAxis;
  z.Flattening = 0.00335281068118364;
  return z;
}

// Universal Transverse Mercator Zone 15E, NAD83.
inline ZoneDefinition Utm15Nad83() {
  // UTM rows use origin latitude 0, false northing 0, false easting 500000 and scale 0.9996.
  return TransverseMercatorRow(1, 83, -93, 0, 0, 0, 500000, 0.9996, 6378137, 0.00335281068118364);
}
// Alder County: transverse Mercator on a surface 377.953 m above GRS 80.
inline ZoneDefinition AlderCounty() {
  return TransverseMercatorRow(5, 83, -93.4325, 46.1541666666667, 377.953, 30480.061, 152400.3048,
                               1, 6378137, 0.00335281068118364);
}
// Saint Aubin County Transverse Mercator 96, on its own ellipsoid.
inline ZoneDefinition SaintAubinCountyTm96() {
  // 0.00335260778390914 is 1 / 298.275272401235, the flattening the catalogue row states.
  return TransverseMercatorRow(84, 83, -92.45, 46.6166666666667, 0, 1000000, 1450000, 0.99998529,
                               6378523, 0.00335260778390914);
}
// Universal Transverse Mercator Zone 15E, NAD27 (Clarke 1866).
inline ZoneDefinition Utm15Nad27() {
  // Clarke 1866 has an axis of 6378206.4 m and a flattening of 1 / 294.978698.
  return TransverseMercatorRow(104, 27, -93, 0, 0, 0, 500000, 0.9996, 6378206.4,
                               0.00339007530638704);
}

// State plane North, Central and South, NAD83.
inline ZoneDefinition NorthStatePlaneNad83() {
  // State plane rows have no surface height and use the plain GRS 80 axis.
  return LambertRow(2, 47.0333333333333, 48.6333333333333, -93.1, 46.5, 0, 100000, 800000, 6378137);
}
inline ZoneDefinition CentralStatePlaneNad83() {
  return LambertRow(3, 45.6166666666667, 47.05, -94.25, 45, 0, 100000, 800000, 6378137);
}
inline ZoneDefinition SouthStatePlaneNad83() {
  return LambertRow(4, 43.7833333333333, 45.2166666666667, -94, 43, 0, 100000, 800000, 6378137);
}
// Ambrose County: Lambert on a = 6378137 + 281.941 m.
inline ZoneDefinition AmbroseCounty() {
  return LambertRow(6, 45.0666666666667, 45.3666666666667, -93.2666666666667, 45.0352777777778,
                    281.941, 30480.061, 152400.3048, 6378418.941);
}

}  // namespace ostrel::test
