#pragma once

namespace ostrel {

// U.S. survey feet per metre (39.37 / 12). Metres are always feet divided by
// this factor, never feet multiplied by its reciprocal.
inline constexpr double FeetPerMetre = 39.37 / 12.0;

// The angle factors derived from pi taken as 3.14159265358979. They are not the
// correctly rounded pi/180 and 180/pi; every digit of the output depends on them.
inline constexpr double RadiansPerDegree = 0.017453292519943278;
inline constexpr double DegreesPerRadian = 57.29577951308238;

}  // namespace ostrel
