#pragma once

#include <cmath>
#include <cstddef>
#include <string>

#include "text/constants.h"
#include "text/fifteen_digits.h"
#include "text/number_text.h"

namespace ostrel {

// The numbers of an angle split into degrees, minutes and seconds.
struct DmsValues {
  double Degrees = 0;
  double Minutes = 0;
  double Seconds = 0;
  double TotalMinutes = 0;  // Degrees * 60 + Minutes
  double TotalSeconds = 0;  // Degrees * 3600 + Minutes * 60 + Seconds
};

// The working texts of the last splitting or formatting call, which writers
// read right after it. Each caller owns its own instance.
struct DmsParts {
  std::string Degrees;
  std::string Minutes;
  std::string Seconds;
  double TotalMinutes = 0;
  double TotalSeconds = 0;
};

inline constexpr double SplitCarryThreshold = 59.999995;
inline constexpr double SplitZeroThreshold = 0.000005;
inline constexpr double SplitNegligibleSeconds = 1e-8;

// Splits an angle in radians into whole degrees, whole minutes and seconds
// (seconds kept to 15 significant digits), carrying 59.999995 seconds or
// minutes into the next unit and clearing values below 0.000005. Returns the
// packed value (D * 10000 + M * 100 + S) with the angle's sign. Allocates
// nothing and is inline: the engine's hot paths use this form.
inline double SplitAngleValues(double radians, DmsValues& v) {
  const double sign = radians < 0 ? -1.0 : 1.0;
  const double d = std::fabs(radians * DegreesPerRadian);
  double degrees = std::floor(d);
  double minutes = std::floor((d - degrees) * 60);
  // The seconds pass through their number text, so they keep 15 significant
  // digits; seconds of 1 and more start the rounding at their decade. Below
  // 10^-8 they round to a value that is cleared as zero below anyway, so they
  // skip the rounding, which is slow for such small values.
  const double rawSeconds = ((d - degrees) * 60 - minutes) * 60;
  double seconds = 0;
  if (rawSeconds >= 1 && rawSeconds < 100) {
    seconds = fifteen_digits::RoundSeconds(rawSeconds);
  } else if (rawSeconds >= SplitNegligibleSeconds) {
    seconds = fifteen_digits::InScaledRange(rawSeconds) ? fifteen_digits::RoundMagnitude(rawSeconds)
                                                        : RoundToNumberText(rawSeconds);
  }
  if (seconds >= SplitCarryThreshold) {
    seconds -= 60;
    minutes += 1;
  }
  if (minutes >= SplitCarryThreshold) {
    minutes -= 60;
    degrees += 1;
  }
  if (minutes < SplitZeroThreshold) minutes = 0;
  if (seconds < SplitZeroThreshold) seconds = 0;
  v.Degrees = degrees;
  v.Minutes = minutes;
  v.Seconds = seconds;
  v.TotalMinutes = degrees * 60 + minutes;
  v.TotalSeconds = degrees * 3600 + minutes * 60 + seconds;
  return (degrees * 10000 + minutes * 100 + seconds) * sign;
}

// The same, filling the texts of DmsParts with the number texts of D, M, S.
double SplitAngle(double radians, DmsParts& parts);

}  // namespace ostrel

namespace ostrel {

// Latitude-longitude notations (input 0..4, output 0..3).
enum LatLongNotation : int {
  PackedDms = 0,             // DDMMSS.ss
  DottedDms = 1,             // DD.MMSSss
  SpacedDms = 2,             // DD MM SS.ss
  DecimalDegrees = 3,        // DD.ddddddd
  DegreesDecimalMinutes = 4  // DDMM.mmm (input only)
};

// Formats a packed DDMMSS value with the seconds decimals of the accuracy row,
// at least six digits before the point; fills Degrees, Minutes and Seconds.
std::string FormatPackedAngle(double packed, int accuracy, DmsParts& parts);

// Fills parts as FormatPackedAngle(SplitAngle(radians, parts), accuracy,
// parts) does, without making SplitAngle's texts, which FormatPackedAngle
// replaces at once.
void SplitAngleToParts(double radians, int accuracy, DmsParts& parts);

// Reads a latitude or longitude written in a notation; returns radians. For
// the packed notations fills Degrees, Minutes and Seconds with D, M, S.
double AngleFromNotation(double value, int notation, DmsParts& parts);

// Room for the text of WriteLatLong.
inline constexpr std::size_t LatLongTextCapacity = NumberTextCapacity + 16;

// An angle in radians written in an output notation at the accuracy row;
// nothing for a notation that is not an output notation.
std::string FormatLatLong(double radians, int notation, int accuracy);
// The same text written to out (LatLongTextCapacity bytes); returns its length.
std::size_t WriteLatLong(char* out, double radians, int notation, int accuracy);

}  // namespace ostrel
